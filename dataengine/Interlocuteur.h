// What the data engine sees of the client-server link: the interlocutor of a
// base (where its service calls run), the process-wide register of published
// interlocutors, the subscriber of an interlocutor's events and the marker of
// exceptions after which a link must stop. The link itself is built above this
// layer; until it registers its register, asking for it raises.
#pragma once

#include <memory>

#include "foundation/base/Exception.h"
#include "foundation/base/ObjetInterfacable.h"
#include "foundation/base/ResourceString.h"

namespace cy {

class TListeProxiesServicesInvocables;
class TGestionnaireInvocateursMultiplesCS;
struct IContexteSerialisation;
struct IInterlocuteur;

CY_RESOURCESTRING(Interlocuteur, SInterlocuteurNonTrouve, u"Interlocuteur non trouvé.");
CY_RESOURCESTRING(Interlocuteur, SRolePartage,
                  u"Deux interlocuteurs partageant le même rôle ne peuvent pas être publiés simultanément.");
CY_RESOURCESTRING(Interlocuteur, SServiceNonDisponible, u"Service non disponible dans ce programme : %s");
CY_RESOURCESTRING(Interlocuteur, SNomGestionnaireInterlocuteurs,
                  u"gestionnaire des interlocuteurs de la communication client-serveur");

// A service of a layer that this program has not (yet) built or registered:
// raised instead of answering as if the work had been done.
class EServiceNonDisponible : public Exception {
  CY_EXCEPTION(EServiceNonDisponible, Exception)
};

// The subscriber of an interlocutor's events. The interlocutor itself raises
// the connection, image-identifier, constraint-check and send events; the
// channel raises the trace, error and connector events.
struct IAbonneInterlocuteur : virtual IInterface {
  CY_INTERFACE(IAbonneInterlocuteur, "{9E81C8CE-FD73-4EB6-B124-7D4A04DD4EAD}")
  virtual void SurConnexion(IInterlocuteur* AInterlocuteur) = 0;
  virtual void SurDeconnexion(IInterlocuteur* AInterlocuteur) = 0;
  // A subscriber refuses by leaving an exception in AException (the caller raises it).
  virtual void SurVerificationContraintesApplicatives(const TGUID& AIdInterlocuteurImage,
                                                      std::unique_ptr<Exception>& AException) = 0;
  virtual void SurAjoutIdentifiantImage(const TGUID& AIdentifiant) = 0;
  virtual void SurSuppressionIdentifiantImage(const TGUID& AIdentifiant) = 0;
  virtual void SurTrace(const String& AMessage) = 0;
  virtual void SurErreur(IInterlocuteur* AInterlocuteur, const String& AMessage, Boolean AFatale) = 0;
  // A subscriber forbids the send by setting AAutoriserEnvoi to False.
  virtual void SurEnvoiNotification(IInterlocuteur* AInterlocuteur, const TGUID& AIdCible, Integer AAutorisations,
                                    Boolean& AAutoriserEnvoi) = 0;
  virtual void SurActivationConnecteur() = 0;
  virtual void SurDesactivationConnecteur() = 0;
};

// One end of the client-server link as a base uses it. No GUID is given for it
// by the system: the name-based (version 5) GUID of "cy:IInterlocuteur" under
// the URL namespace.
struct IInterlocuteur : virtual IInterface {
  CY_INTERFACE(IInterlocuteur, "{7E36A290-F7D0-5D49-A249-2119EBC47026}")
  // The role mask given at creation (the product base's own interlocutor has 4096).
  virtual Integer GetRoles() = 0;
  // The registry of the services reachable through it (local service objects
  // or proxies of the remote party's services).
  virtual TListeProxiesServicesInvocables& GetListeProxies() = 0;
  // Its batched invokers, which the in-memory base is given.
  virtual TGestionnaireInvocateursMultiplesCS& GetGestionnaireInvocateurs() = 0;
  virtual IPtr<IContexteSerialisation> GetContexteSerialisationBase() = 0;
  // Nil clears it.
  virtual void SetContexteSerialisationBase(IContexteSerialisation* AContexte) = 0;
  virtual Boolean EstActif() = 0;
  virtual void SetActif(Boolean AActif) = 0;
  // Fixed at creation: it stands for an interlocutor announced by the other
  // side of a link (a base reached through it is a remote base).
  virtual Boolean EstImage() = 0;
  virtual TGUID GetIdentifiant() = 0;
  // The interlocutors reachable through it, in connection order.
  virtual TArray<IPtr<IInterlocuteur>> GetInterlocuteursConnectes() = 0;
  // False when already subscribed.
  virtual Boolean AjouterAbonne(IAbonneInterlocuteur* AAbonne) = 0;
  // True when it was subscribed.
  virtual Boolean EnleverAbonne(IAbonneInterlocuteur* AAbonne) = 0;
  // Loads the proxies of the services the remote party offers, and unloads them.
  virtual void ConnecterServices() = 0;
  virtual void DeconnecterServices() = 0;
  virtual Boolean ServicesConnectes() = 0;
};

// The process-wide register of published interlocutors. No GUID is given for
// it by the system: the name-based (version 5) GUID of
// "cy:IGestionnaireInterlocuteurs" under the URL namespace.
struct IGestionnaireInterlocuteurs : virtual IInterface {
  CY_INTERFACE(IGestionnaireInterlocuteurs, "{612532C9-0708-59FA-B8DD-DE7C14D8C37F}")
  // Raises SRolePartage when a published interlocutor shares a role with it.
  virtual void Publier(IInterlocuteur* AInterlocuteur) = 0;
  virtual void Retirer(IInterlocuteur* AInterlocuteur) = 0;
  // The first published interlocutor whose roles meet ARoles; nil when none,
  // or SInterlocuteurNonTrouve when AObligatoire.
  virtual IPtr<IInterlocuteur> Chercher(Integer ARoles, Boolean AObligatoire) = 0;
  // The same among the interlocutors reachable through the published
  // interlocutor of ARoleRepli.
  virtual IPtr<IInterlocuteur> ChercherParRepli(Integer ARoles, Integer ARoleRepli, Boolean AObligatoire) = 0;
};

// Marker by which the communication layer recognises the exceptions after
// which the link must stop.
struct IArretCommunicationNecessaire : virtual IInterface {
  CY_INTERFACE(IArretCommunicationNecessaire, "{511D0675-E0BC-4961-9430-12E78C7B8C2E}")
};

// The register published in the process-wide extension dictionary by the
// communication layer; raises EServiceNonDisponible when none is published.
IPtr<IGestionnaireInterlocuteurs> GestionnaireInterlocuteurs();

}  // namespace cy
