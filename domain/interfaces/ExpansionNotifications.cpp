// The notification interfaces and the described callbacks expanded once:
// client proxies, server-side dispatch, descriptions and their records.
#include "domain/interfaces/I_CallbackFinFabricationFlux.h"
#include "domain/interfaces/I_InfosPublicationEnCours.h"
#include "domain/interfaces/NotifAS_AdministrationApplicatifServeur.h"
#include "domain/interfaces/NotifAS_ConfirmationConnexionPosteDifferent.h"
#include "domain/interfaces/NotifCP_NotificationApplicative.h"
#include "domain/interfaces/NotifCY_CompactageFractionnementCS.h"
#include "domain/interfaces/NotifCY_DeconnexionDuServeurAuControleur.h"
#include "domain/interfaces/NotifCY_IndispoRessourceCS.h"
#include "domain/interfaces/NotifCY_ModificationParametreBaseLibelle.h"
#include "domain/interfaces/NotifCY_ParametresTemps.h"
#include "domain/interfaces/NotifUTI_ModificationsBaseUTI.h"
#include "foundation/serialisation/ExpansionServiceInvocable.h"

namespace cy {

CY_DEFINIR_RECORD(TypeInfosPublicationEnCours)

CY_IMPLEMENTER_SERVICE(INotifCSInfosPublicationEnCours)
CY_IMPLEMENTER_SERVICE(INotifNotificationApplicative)
CY_IMPLEMENTER_SERVICE(INotifCompactageFractionnementCS)
CY_IMPLEMENTER_SERVICE(INotifieurCSAdministrationApplicatifServeur)
CY_IMPLEMENTER_SERVICE(ICallbackFinFabricationFlux)
CY_IMPLEMENTER_SERVICE(INotificationCSConfirmationConnexionPosteDifferent)
CY_IMPLEMENTER_SERVICE(INotifCYDeconnexionDuServeurAuControleur)
CY_IMPLEMENTER_SERVICE(INotifIndispoRessourceCS)
CY_IMPLEMENTER_SERVICE(INotifieurModificationParametreBaseLibelle)
CY_IMPLEMENTER_SERVICE(INotifParametreTemps)
CY_IMPLEMENTER_SERVICE(INotifieurCSBesoinSynchroUTIBaseProduit)
CY_IMPLEMENTER_SERVICE(INotifieurCSGestionJetonsUTI)
CY_IMPLEMENTER_SERVICE(INotifieurCSModificationDonneesRAMUTI)
CY_IMPLEMENTER_SERVICE(INotifieurCSChangementEtatServeursUTI)

}  // namespace cy
