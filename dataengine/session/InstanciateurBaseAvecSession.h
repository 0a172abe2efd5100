// The base instantiator of this program's bases whose callers have user
// sessions: the session-related extensions every instantiator takes, and a
// serialisation context that knows the user-session manager.
#pragma once

#include "dataengine/CustomInstanciateurBase.h"
#include "foundation/runtime/AfficheurTrace.h"
#include "foundation/runtime/I_DossiersProgramme.h"
#include "foundation/runtime/InformationApplication.h"
#include "foundation/security/GestionSecretChiffrementSymetrique.h"
#include "dataengine/session/BaseXiAvecSession.h"

namespace cy {

// The six interfaces handed to an instantiator's constructor.
struct TypeExtensionsBaseAvecSession {
  IPtr<IDossierSpecial> FDossierSpecial;
  IPtr<IInformationApplication> FInformationApplication;
  IPtr<IGestionSessionsUtilisateurs> FGestionSessions;
  IPtr<IAfficheurTrace> FAfficheurTrace;
  IPtr<IInterface> FNotifieurEventImpactantSession;
  IPtr<IGestionChiffrementAsymSecretChiffrementSymetrique> FGestionChiffrementAsymSecretNetBase;

  static TypeExtensionsBaseAvecSession Create(IInformationApplication* AInformationApplication,
                                              IDossierSpecial* ADossierSpecial, IAfficheurTrace* AAfficheurTrace,
                                              IGestionSessionsUtilisateurs* AGestionSessions,
                                              IInterface* ANotifieurEventImpactantSession,
                                              IGestionChiffrementAsymSecretChiffrementSymetrique*
                                                  AGestionChiffrementAsymSecretNetBase);
};

class TInstanciateurBaseAvecSession : public TCustomInstanciateurBase {
  CY_CLASSE(TInstanciateurBaseAvecSession, TCustomInstanciateurBase)
 public:
  explicit TInstanciateurBaseAvecSession(const TypeExtensionsBaseAvecSession& AExtensions);

  // The context also holds the user-session manager.
  IPtr<IContexteSerialisation> CreerContexteSerialisation(TNetBase* ANetBase) override;

  const IPtr<IDossierSpecial>& GetDossierSpecial() const noexcept { return FDossierSpecial; }
  const IPtr<IInterface>& GetNotifieurEventImpactantSession() const noexcept { return FNotifieurEventImpactantSession; }
  const IPtr<IGestionChiffrementAsymSecretChiffrementSymetrique>& GetGestionChiffrementAsymSecretNetBase() const noexcept {
    return FGestionChiffrementAsymSecretNetBase;
  }
  const IPtr<IGestionSessionsUtilisateurs>& GetGestionSessions() const noexcept { return FGestionSessions; }

 private:
  IPtr<IDossierSpecial> FDossierSpecial;
  IPtr<IInterface> FNotifieurEventImpactantSession;
  IPtr<IGestionChiffrementAsymSecretChiffrementSymetrique> FGestionChiffrementAsymSecretNetBase;
  IPtr<IGestionSessionsUtilisateurs> FGestionSessions;
};

}  // namespace cy
