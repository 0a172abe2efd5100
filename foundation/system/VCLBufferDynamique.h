// TBufferDynamique: a growable queue of byte blocks with a save point, used
// by the socket side of the main-server link to accumulate received bytes and
// to send pending bytes without losing what the socket did not accept.
#pragma once

#include <cstddef>
#include <functional>

#include "foundation/base/Types.h"

namespace cy {

// One block: the next block and the data bytes, allocated as one piece.
struct TypeBufferAvecEntete {
  TypeBufferAvecEntete* Suivant;
  Cardinal TailleDonnees;
  Byte Donnees[1];  // open-ended
};

class TBufferDynamique {
 public:
  // The initial size is not used: blocks are allocated as data arrives.
  explicit TBufferDynamique(Integer ATailleInitiale = 0);
  ~TBufferDynamique();
  TBufferDynamique(const TBufferDynamique&) = delete;
  TBufferDynamique& operator=(const TBufferDynamique&) = delete;

  void AddRef() { ++FRefCount; }
  // Below 1 does nothing and answers false; destroys the buffer at 0 and answers true then.
  bool ReleaseRef();
  Integer RefCount() const { return FRefCount; }

  // Appends a copy of the bytes as a new block (nothing for 0).
  bool Put(const void* ABuf, Cardinal ACount);
  // False, reading nothing, when fewer than ACount unread bytes exist.
  bool Get(void* ABuf, Cardinal ACount);
  UInt64 Taille() const;
  bool EstVide() const { return FPremier == nullptr; }

  // The save point: committed by ReInitSauvegarde or rolled back by Restaurer.
  void Sauver();
  void Restaurer();
  void ReInitSauvegarde();
  void Clear();

  // Receives the bytes waiting on the socket as a new block; false when none wait.
  bool LireSocket(int ASocket);
  // Sends the unread bytes in pieces of at most 1024 bytes; what the socket
  // did not accept stays queued, in order.
  bool EcrireSocket(int ASocket);

  // The send function used by EcrireSocket (tests replace it; none restores send(2)).
  using TFonctionEnvoi = std::function<long(int, const void*, std::size_t)>;
  void DefinirEnvoi(TFonctionEnvoi AEnvoi) { FEnvoi = std::move(AEnvoi); }

 private:
  static TypeBufferAvecEntete* NouveauBloc(Cardinal ATaille);
  void LibererJusqua(TypeBufferAvecEntete* ABloc);

  TypeBufferAvecEntete* FPremier = nullptr;
  TypeBufferAvecEntete* FDernier = nullptr;
  TypeBufferAvecEntete* FSauvePremier = nullptr;  // head of the chain
  Integer FSauveSrc = -1;
  Cardinal FSrc = 0;
  Integer FRefCount = 1;
  TFonctionEnvoi FEnvoi;
  // Block and offset of the save point (the head may be earlier when no save is set).
  TypeBufferAvecEntete* FSauveBloc = nullptr;
};

}  // namespace cy
