// The synchronisation checks between the main data server and a copy of its
// base: the server's requests to the copy (a fingerprint, the article
// numbers, a saved copy) and the service through which the copy answers; and
// the notification of the features the server activates.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

// No GUID is given for it by the system: the name-based (version 5) GUID of
// "cy:IServiceVerificationsSynchronisationBaseAsync"; our stand-in server uses
// the same table. No answer is awaited.
#define CY_SERVICE_IServiceVerificationsSynchronisationBaseAsync(M)                                        \
  M(3, LancerSauvegardesPourVerification, void, (const, String, ARepertoire))                             \
  M(4, DemanderEmpreintesBases, void)                                                                     \
  M(5, EnvoyerEmpreinteBase, void, (val, Boolean, ABaseServeur), (const, String, ADateAppel),              \
    (const, TBytes, AEmpreinteBase), (const, String, AInformations))                                      \
  M(6, DemanderDetailsIdentsBase, void)                                                                   \
  M(7, EnvoyerDetailsIdentsBase, void, (val, Boolean, ABaseServeur), (const, String, ADateAppel),          \
    (const, String, ADetails))
CY_DECLARER_SERVICE(IServiceVerificationsSynchronisationBaseAsync, "{485183A9-FEB1-571D-8C7D-F3F399E9607F}");

// The server's requests, received on the copy. No GUID is given for it by the
// system: the name-based GUID of "cy:INotifieurVerificationsSynchronisationBase".
#define CY_SERVICE_INotifieurVerificationsSynchronisationBase(M)                                           \
  M(3, SurDemandeSauvegardeBaseClient, void, (const, String, ARepertoire), (const, String, ASuffixe))    \
  M(4, SurDemandeEmpreinteBase, void, (const, String, ADateAppel))                                        \
  M(5, SurDemandeDetailIdentsBase, void, (const, String, ADateAppel))
CY_DECLARER_SERVICE(INotifieurVerificationsSynchronisationBase, "{9691D245-DD91-554E-9485-79B3C8A2453C}");

// The features the server activates, sent whole on each change. No GUID is
// given for it by the system: the name-based GUID of "cy:INotifCSActivationFonctionnalite".
#define CY_SERVICE_INotifCSActivationFonctionnalite(M) \
  M(3, SurModification, void, (const, TArray<String>, AFonctionnalitesActives))
CY_DECLARER_SERVICE(INotifCSActivationFonctionnalite, "{13A38831-0B23-5675-8924-10E7EAFFF4C3}");

}  // namespace cy
