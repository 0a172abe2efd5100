// Queue of byte blocks with a save point.
#include "foundation/system/VCLBufferDynamique.h"

#include <sys/ioctl.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>

namespace cy {

TBufferDynamique::TBufferDynamique(Integer) {}

TBufferDynamique::~TBufferDynamique() { Clear(); }

bool TBufferDynamique::ReleaseRef() {
  if (FRefCount < 1) return false;
  if (--FRefCount == 0) {
    delete this;
    return true;
  }
  return false;
}

TypeBufferAvecEntete* TBufferDynamique::NouveauBloc(Cardinal ATaille) {
  void* P = std::malloc(offsetof(TypeBufferAvecEntete, Donnees) + (ATaille ? ATaille : 1));
  if (!P) throw std::bad_alloc();
  auto* B = static_cast<TypeBufferAvecEntete*>(P);
  B->Suivant = nullptr;
  B->TailleDonnees = ATaille;
  return B;
}

void TBufferDynamique::LibererJusqua(TypeBufferAvecEntete* ABloc) {
  while (FSauvePremier && FSauvePremier != ABloc) {
    TypeBufferAvecEntete* S = FSauvePremier->Suivant;
    std::free(FSauvePremier);
    FSauvePremier = S;
  }
}

bool TBufferDynamique::Put(const void* ABuf, Cardinal ACount) {
  if (ACount == 0) return true;
  TypeBufferAvecEntete* B = NouveauBloc(ACount);
  std::memcpy(B->Donnees, ABuf, ACount);
  if (FDernier) FDernier->Suivant = B;
  FDernier = B;
  if (!FSauvePremier) FSauvePremier = B;
  if (!FPremier) {
    FPremier = B;
    FSrc = 0;
  }
  return true;
}

UInt64 TBufferDynamique::Taille() const {
  UInt64 N = 0;
  for (const TypeBufferAvecEntete* B = FPremier; B; B = B->Suivant) N += B->TailleDonnees;
  return FPremier ? N - FSrc : 0;
}

bool TBufferDynamique::Get(void* ABuf, Cardinal ACount) {
  if (Taille() < ACount) return false;
  Byte* P = static_cast<Byte*>(ABuf);
  while (ACount > 0) {
    const Cardinal LDispo = FPremier->TailleDonnees - FSrc;
    const Cardinal N = ACount < LDispo ? ACount : LDispo;
    std::memcpy(P, FPremier->Donnees + FSrc, N);
    P += N;
    ACount -= N;
    FSrc += N;
    if (FSrc == FPremier->TailleDonnees) {
      FPremier = FPremier->Suivant;
      FSrc = 0;
    }
  }
  // Without a save point, blocks already read are released at once.
  if (FSauveSrc < 0) LibererJusqua(FPremier);
  if (!FSauvePremier) FDernier = nullptr;
  return true;
}

void TBufferDynamique::Sauver() {
  LibererJusqua(FPremier);
  FSauveSrc = static_cast<Integer>(FSrc);
  FSauveBloc = FPremier;
}

void TBufferDynamique::Restaurer() {
  if (FSauveSrc < 0) return;
  FPremier = FSauveBloc;
  FSrc = static_cast<Cardinal>(FSauveSrc);
  FSauveSrc = -1;
  FSauveBloc = nullptr;
}

void TBufferDynamique::ReInitSauvegarde() {
  LibererJusqua(FPremier);
  FSauveSrc = -1;
  FSauveBloc = nullptr;
  if (!FPremier) {
    FDernier = nullptr;
    FSauvePremier = nullptr;
  }
}

void TBufferDynamique::Clear() {
  LibererJusqua(nullptr);
  FPremier = FDernier = FSauvePremier = FSauveBloc = nullptr;
  FSauveSrc = -1;
  FSrc = 0;
}

bool TBufferDynamique::LireSocket(int ASocket) {
  int LAttente = 0;
  if (::ioctl(ASocket, FIONREAD, &LAttente) != 0 || LAttente <= 0) return false;
  TypeBufferAvecEntete* B = NouveauBloc(static_cast<Cardinal>(LAttente));
  ssize_t N;
  do {
    N = ::recv(ASocket, B->Donnees, static_cast<std::size_t>(LAttente), 0);
  } while (N < 0 && errno == EINTR);
  if (N <= 0) {
    std::free(B);
    return true;
  }
  // The block keeps exactly the bytes received.
  const bool LOk = Put(B->Donnees, static_cast<Cardinal>(N));
  std::free(B);
  return LOk;
}

bool TBufferDynamique::EcrireSocket(int ASocket) {
  Byte LBuffer[1024];
  while (!EstVide()) {
    const UInt64 LReste = Taille();
    const Cardinal LPiece = static_cast<Cardinal>(LReste < sizeof LBuffer ? LReste : sizeof LBuffer);
    Sauver();
    Get(LBuffer, LPiece);
    long LEnvoye;
    if (FEnvoi) {
      LEnvoye = FEnvoi(ASocket, LBuffer, LPiece);
    } else {
      do {
        LEnvoye = ::send(ASocket, LBuffer, LPiece, MSG_NOSIGNAL | MSG_DONTWAIT);
      } while (LEnvoye < 0 && errno == EINTR);
    }
    if (LEnvoye == static_cast<long>(LPiece)) {
      ReInitSauvegarde();
      continue;
    }
    Restaurer();
    if (LEnvoye > 0) {
      Sauver();
      Get(LBuffer, static_cast<Cardinal>(LEnvoye));
      ReInitSauvegarde();
    }
    break;
  }
  return true;
}

}  // namespace cy
