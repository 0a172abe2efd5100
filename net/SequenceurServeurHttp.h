// The HTTP server sequencer: drives one URL prefix from the HTTP server
// thread on the operation loop. It keeps receives posted on its request
// queue and walks each request through a fixed chain: headers handed to the
// service side, body read and handed over unless the headers phase already
// set a status, response handed over with the exchange given back (its
// write then ends on its own). It never builds a response itself.
#pragma once

#include <memory>

#include "foundation/base/Interfaces.h"
#include "foundation/base/ResourceString.h"
#include "net/ApiServeurHttp.h"
#include "net/SequenceurOperationsOverlapped.h"

namespace cy {

class TEchangeServeurHttp;

CY_RESOURCESTRING(SequenceurServeurHttp, SErreurServeurHttp, u"Erreur du serveur HTTP (%2:s, 0x%0:.8x) : %1:s.");
CY_RESOURCESTRING(SequenceurServeurHttp, SRaisonsEchecPrefixe,
                  u"Les raisons possibles sont :\r\n- Le préfixe d'URL %s n'est pas réservé ou vous n'avez pas les "
                  u"droits nécessaires\r\n- Une autre application écoute actuellement sur la même adresse");
CY_RESOURCESTRING(SequenceurServeurHttp, SRequeteAbandonnee, u"Requête abandonnée car la connexion est fermée");
CY_RESOURCESTRING(SequenceurServeurHttp, SReponsePrete, u"Réponse prête à être envoyée");
CY_RESOURCESTRING(SequenceurServeurHttp, SReponseEnvoyee, u"Réponse envoyée (%d octets)");
CY_RESOURCESTRING(SequenceurServeurHttp, SSignalementInattendu, u"Signalement inattendu de fin d'opération overlapped");

// Creates and takes back exchange objects; called on the server thread.
struct IFabriqueEchangesServeurHttp : virtual IInterface {
  CY_INTERFACE(IFabriqueEchangesServeurHttp, "{998C6C39-DA1A-5E69-9648-35332E722550}")
  virtual TEchangeServeurHttp* CreerEchange() = 0;
  virtual void LibererEchange(TEchangeServeurHttp* AEchange) = 0;
};

// Receives the end of the start-up, traces and errors of the sequencer.
struct IAbonneSequenceurServeurHttp : virtual IInterface {
  CY_INTERFACE(IAbonneSequenceurServeurHttp, "{2F146E62-F24D-5B49-988B-6054105FEA12}")
  virtual void TraiterFinInitialisation() = 0;
  virtual void TraiterTrace(const String& ATrace) = 0;
  virtual void TraiterErreur(const String& AErreur) = 0;
};

// Receives the hand-over of headers and bodies. True: the work is finished
// (the sequencer posts APtr itself); False: the other side posts APtr later
// (SignalerPtrOverlapped on the sequencer).
struct IGestionOverlappedServeurHttp : virtual IInterface {
  CY_INTERFACE(IGestionOverlappedServeurHttp, "{BACB5141-F234-53DD-9C65-385F30D4A95E}")
  virtual Boolean TraiterEntetesRequete(TEchangeServeurHttp* AEchange, TypeOverlapped* APtr) = 0;
  virtual Boolean TraiterCorpsRequete(TEchangeServeurHttp* AEchange, TypeOverlapped* APtr) = 0;
  virtual void AnnulerTraitementsEnCours() = 0;
};

class TSequenceurServeurHttp : public TSequenceurOperationsOverlapped {
  CY_CLASSE(TSequenceurServeurHttp, TSequenceurOperationsOverlapped)
 public:
  // Exchanges at most in the hands of the service side at once; further
  // requests wait in the queue, and their connections read nothing more.
  // An answer being written holds none.
  static constexpr Integer cNombreReceptions = 10;

  // AApi: the process's HTTP server when none is given.
  TSequenceurServeurHttp(const String& APrefixeUrl, IFabriqueEchangesServeurHttp* AFabriqueEchanges,
                         IAbonneSequenceurServeurHttp* AAbonne, IGestionOverlappedServeurHttp* AGestion,
                         TApiServeurHttp* AApi = nullptr);
  // Gives back every exchange still held.
  ~TSequenceurServeurHttp() override;

  // Registers the prefix and posts the receives; a failure is reported to
  // the subscriber, and then nothing is posted (Boucler returns at once).
  void Initialiser();
  // Withdraws the prefix; always run after the loop.
  void Finaliser();
  // The stop, run on the loop's thread by the command packet: pending
  // operations are cancelled, the service side is asked to give back what
  // it holds, and the loop ends once every operation is gone.
  void DemanderArret();

  // Before Initialiser: the sequencer serves its prefix from a server of its
  // own whose sockets work on this loop's context, so that the server thread
  // reads and writes itself; with ALimites.NombreThreads above 1, further
  // I/O threads of that server share the connections and hand their
  // requests over. The prefix then has its address and port to itself.
  void UtiliserServeurSurBoucle(const TypeLimitesServeurHttp& ALimites);
  // The server the prefix is registered with (none before Initialiser,
  // unless given or made on the loop).
  TApiServeurHttp* Api() const;

  // Any thread: gives a handed-over phase back (the record the service side
  // was given), as SignalerPtrOverlapped does; the records given back in a
  // burst reach the loop together, with one wake-up of its thread.
  void RendrePtrOverlapped(TypeOverlapped* APtr);

  const String& PrefixeUrl() const;
  // Exchanges between their hand-over and their give-back (loop thread).
  Integer NombreEchangesEnCours() const;

  // ---- The request chain (loop thread; called by the operation packets) ----
  void TraiterFinReception(TEchangeServeurHttp* AEchange, Cardinal ACode);
  void TraiterFinEntetes(TEchangeServeurHttp* AEchange);
  void TraiterFinReceptionCorps(TEchangeServeurHttp* AEchange, Cardinal ACode, Cardinal ANbOctets);
  void TraiterFinCorps(TEchangeServeurHttp* AEchange);
  // The write of an answer ended (its exchange is already given back).
  void TraiterFinEnvoi(Cardinal ACode, Cardinal ANbOctets);

 protected:
  void TraiterOverlappedInconnu(TypeOverlapped* APtr, Cardinal ACode, Cardinal ANbOctets) override;

 private:
  void NouvelleReception();
  void CompleterReceptions();
  void TransmettreEntetes(TEchangeServeurHttp* AEchange);
  void LancerReceptionCorps(TEchangeServeurHttp* AEchange);
  void TransmettreCorps(TEchangeServeurHttp* AEchange);
  void EnvoyerReponse(TEchangeServeurHttp* AEchange);
  void LibererEchange(TEchangeServeurHttp* AEchange);
  void Erreur(Cardinal ACode, const char16_t* AFonction, const String& ASuite = String());

  struct TEtat;
  std::unique_ptr<TEtat> FEtat;
};

}  // namespace cy
