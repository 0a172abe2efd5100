// A link between two programs of the same machine over a Unix stream
// socket, carrying service calls both ways in channel frames. Each side
// publishes the services of its proxy list and calls the other side's through
// proxies bound to the link's invoker.
//
// Messages (inside each frame, written with the binary formatter):
//   1 call:        number, service GUID, method index, options, no-answer flag, parameter bytes
//   2 answer:      number, result bytes
//   3 failure:     number, the exception as EcrireException writes it
//   4 declaration: the GUIDs of the services this side offers
// The peer is checked (SO_PEERCRED) before anything it sends is read: its
// user must be root or the one allowed.
#pragma once

#include <functional>
#include <memory>

#include "foundation/base/Exception.h"
#include "foundation/serialisation/InfoServiceInvocableAuto.h"
#include "foundation/serialisation/ListeProxies.h"

namespace cy {

class ELiaisonLocale : public Exception { CY_EXCEPTION(ELiaisonLocale, Exception) };

class TLiaisonLocaleServices {
 public:
  // Bytes of one message at most; a larger frame closes the link.
  static constexpr std::size_t CTailleMaxMessage = 16u << 20;

  // Connects to the socket at AChemin and checks the peer: raises
  // ELiaisonLocale when the connection fails, is not made within
  // ADelaiConnexion milliseconds (a listener that does not accept), or the
  // peer's user is neither root nor AUtilisateurAutorise. ALocaux: the
  // services offered to the peer (kept by the caller for the link's life).
  static std::unique_ptr<TLiaisonLocaleServices> Connecter(const String& AChemin, Cardinal AUtilisateurAutorise,
                                                           TListeProxiesServicesInvocables* ALocaux,
                                                           Int64 ADelaiConnexion);
  // Takes an accepted socket whose peer the caller has checked.
  TLiaisonLocaleServices(int ASocket, TListeProxiesServicesInvocables* ALocaux);
  ~TLiaisonLocaleServices();
  TLiaisonLocaleServices(const TLiaisonLocaleServices&) = delete;
  TLiaisonLocaleServices& operator=(const TLiaisonLocaleServices&) = delete;

  // The user id of the socket's peer; false when the system cannot tell.
  static bool UtilisateurPair(int ASocket, Cardinal& AUtilisateur);

  // Starts reading and running received calls, then sends the declaration of
  // the local services.
  void Demarrer();
  // The invoker to bind to proxies of the peer's services.
  IPtr<IInvocateurService> Invocateur();
  // The typed proxy of a peer's service, bound to this link.
  template <class I>
  IPtr<I> ServiceDistant() {
    return InterfaceDe<I>(ProxyDistant(TInfoServiceInvocableAuto::Creer<I>()));
  }
  // Whether the peer has declared that service (false until its declaration arrives).
  bool ServiceDeclare(const TGUID& AGuid) const;
  bool EstOuverte() const;
  // Closes the socket and fails the calls waiting for an answer; the
  // received calls still queued are dropped.
  void Fermer();
  // Called once, on the link's thread, when the link closes (peer gone, bad frame, Fermer).
  void SurFermeture(std::function<void()> AProcedure);
  // Called on the link's thread when the peer's declaration arrives.
  void SurDeclaration(std::function<void()> AProcedure);
  // The longest wait for an answer (milliseconds); 30 s by default.
  void SetDelaiReponse(Int64 ADelai);

  // The link's state, shared with its threads and invokers.
  struct TDonnees;

 private:
  IPtr<IInterface> ProxyDistant(const IPtr<IInfoServiceInvocable>& AInfo);
  std::shared_ptr<TDonnees> FDonnees;
};

CY_RESOURCESTRING(LiaisonLocaleServices, SConnexionLocaleImpossible, u"Connexion impossible à %s : %s");
CY_RESOURCESTRING(LiaisonLocaleServices, SPairNonAutorise,
                  u"Le programme à l'autre bout de %s (utilisateur %d) n'est pas autorisé.");
CY_RESOURCESTRING(LiaisonLocaleServices, SLiaisonFermee, u"La liaison avec le service est fermée.");
CY_RESOURCESTRING(LiaisonLocaleServices, SDelaiReponseDepasse, u"Le service n'a pas répondu à temps.");

}  // namespace cy
