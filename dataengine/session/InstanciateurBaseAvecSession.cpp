#include "dataengine/session/InstanciateurBaseAvecSession.h"

#include "dataengine/ContexteSerialisationNetBase.h"
#include "foundation/runtime/AfficheurTrace.h"
#include "foundation/runtime/I_DossiersProgramme.h"
#include "foundation/runtime/InformationApplication.h"
#include "foundation/security/GestionSecretChiffrementSymetrique.h"

namespace cy {

TypeExtensionsBaseAvecSession TypeExtensionsBaseAvecSession::Create(
    IInformationApplication* AInformationApplication, IDossierSpecial* ADossierSpecial,
    IAfficheurTrace* AAfficheurTrace, IGestionSessionsUtilisateurs* AGestionSessions,
    IInterface* ANotifieurEventImpactantSession,
    IGestionChiffrementAsymSecretChiffrementSymetrique* AGestionChiffrementAsymSecretNetBase) {
  TypeExtensionsBaseAvecSession R;
  R.FDossierSpecial = IPtr<IDossierSpecial>(ADossierSpecial);
  R.FInformationApplication = IPtr<IInformationApplication>(AInformationApplication);
  R.FGestionSessions = IPtr<IGestionSessionsUtilisateurs>(AGestionSessions);
  R.FAfficheurTrace = IPtr<IAfficheurTrace>(AAfficheurTrace);
  R.FNotifieurEventImpactantSession = IPtr<IInterface>(ANotifieurEventImpactantSession);
  R.FGestionChiffrementAsymSecretNetBase =
      IPtr<IGestionChiffrementAsymSecretChiffrementSymetrique>(AGestionChiffrementAsymSecretNetBase);
  return R;
}

TInstanciateurBaseAvecSession::TInstanciateurBaseAvecSession(const TypeExtensionsBaseAvecSession& AExtensions)
    : TCustomInstanciateurBase(AExtensions.FInformationApplication.get(), AExtensions.FAfficheurTrace.get()),
      FDossierSpecial(AExtensions.FDossierSpecial),
      FNotifieurEventImpactantSession(AExtensions.FNotifieurEventImpactantSession),
      FGestionChiffrementAsymSecretNetBase(AExtensions.FGestionChiffrementAsymSecretNetBase),
      FGestionSessions(AExtensions.FGestionSessions) {}

IPtr<IContexteSerialisation> TInstanciateurBaseAvecSession::CreerContexteSerialisation(TNetBase* ANetBase) {
  return IPtr<IContexteSerialisation>(Construire<TContexteSerialisationNetBase>(
      static_cast<IGestionSessionsUtilisateurs*>(FGestionSessions.get()), ANetBase));
}

}  // namespace cy
