// The service interfaces shared with the maker's other products expanded once:
// client proxies, server-side dispatch and descriptions.
#include "domain/interfaces/ServiceCP_Archivage.h"
#include "domain/interfaces/ServiceCP_FichierExempleInstallation.h"
#include "domain/interfaces/ServiceCP_FichierExterne.h"
#include "domain/interfaces/ServiceCP_FichierExterneServeur.h"
#include "domain/interfaces/ServiceCP_FichierParametreUtilisateur.h"
#include "domain/interfaces/ServiceCP_FondEcran.h"
#include "domain/interfaces/ServiceCP_FormatImportExport.h"
#include "domain/interfaces/ServiceCP_IdentifiantICal.h"
#include "domain/interfaces/ServiceCP_JetonOAuth2.h"
#include "domain/interfaces/ServiceCP_Logo.h"
#include "domain/interfaces/ServiceCP_MailType.h"
#include "domain/interfaces/ServiceCP_RapportDImport.h"
#include "domain/interfaces/ServiceCP_RelationArchivageDocumentFichier.h"
#include "domain/interfaces/ServiceCP_RelationUtilisateurClientRestOAuth2.h"
#include "domain/interfaces/ServiceCP_Sauvegarde.h"
#include "domain/interfaces/ServiceCP_ScenarioTest.h"
#include "domain/interfaces/ServiceCP_SeanceSignatureElectroniqueAsync.h"
#include "domain/interfaces/ServiceCP_SignalementNetBaseDistante.h"
#include "domain/interfaces/ServiceCP_Signature.h"
#include "domain/interfaces/ServiceCP_SignatureEMail.h"
#include "domain/interfaces/ServiceCP_SourceIdentifiant.h"
#include "domain/interfaces/ServiceCP_SourceImportAuto.h"
#include "foundation/serialisation/ExpansionServiceInvocable.h"

namespace cy {

CY_IMPLEMENTER_SERVICE(IServiceRelationArchivageDocumentFichierCP)
CY_IMPLEMENTER_SERVICE(IServiceRelationUtilisateurClientRestOAuth2CP)
CY_IMPLEMENTER_SERVICE(IServiceSeanceSignatureElectroniqueAsync)
CY_IMPLEMENTER_SERVICE(IServiceSignalementNetBaseDistante)
CY_IMPLEMENTER_SERVICE(IServiceSourceIdentifiantCP)
CY_IMPLEMENTER_SERVICE(IServiceFichierExempleInstallation)
CY_IMPLEMENTER_SERVICE(IServiceFichierExterne)
CY_IMPLEMENTER_SERVICE(IServiceFichierExterneServeur)
CY_IMPLEMENTER_SERVICE(IServiceFondEcranCP)
CY_IMPLEMENTER_SERVICE(IServiceFormatImportExport)
CY_IMPLEMENTER_SERVICE(IServiceLogoCP)
CY_IMPLEMENTER_SERVICE(IServiceRapportDImport)
CY_IMPLEMENTER_SERVICE(IServiceSignatureCP)
CY_IMPLEMENTER_SERVICE(IServiceSignatureEMailCP)
CY_IMPLEMENTER_SERVICE(IServiceScenarioTest)
CY_IMPLEMENTER_SERVICE(IServiceIdentifiantICalCP)
CY_IMPLEMENTER_SERVICE(IServiceArchivage)
CY_IMPLEMENTER_SERVICE(IServiceFichierParametreUtilisateur)
CY_IMPLEMENTER_SERVICE(IServiceJetonOAuth2)
CY_IMPLEMENTER_SERVICE(IServiceMailTypeCP)
CY_IMPLEMENTER_SERVICE(IServiceSauvegarde)
CY_IMPLEMENTER_SERVICE(IServiceSourceImportAuto)

}  // namespace cy
