// The service interfaces of the institution, grading settings, two-factor
// authentication, outside identifiers, mail types, teaching services and sites
// expanded once: client proxies, server-side dispatch and descriptions.
#include "domain/interfaces/ServiceCY_Etablissement.h"
#include "domain/interfaces/ServiceCY_GenreNotation.h"
#include "domain/interfaces/ServiceCY_GestionDoubleAuthentification.h"
#include "domain/interfaces/ServiceCY_IdSourceIdentifiant.h"
#include "domain/interfaces/ServiceCY_IdSourceIdentifiantAsync.h"
#include "domain/interfaces/ServiceCY_MailType.h"
#include "domain/interfaces/ServiceCY_ModuleNotation.h"
#include "domain/interfaces/ServiceCY_NiveauAcquisition.h"
#include "domain/interfaces/ServiceCY_NiveauMention.h"
#include "domain/interfaces/ServiceCY_ParametresCompetences.h"
#include "domain/interfaces/ServiceCY_ParametresNotation.h"
#include "domain/interfaces/ServiceCY_ParametresStatutProfesseur.h"
#include "domain/interfaces/ServiceCY_ParametresTemps.h"
#include "domain/interfaces/ServiceCY_ServiceEnseignement.h"
#include "domain/interfaces/ServiceCY_Site.h"
#include "foundation/serialisation/ExpansionServiceInvocable.h"

namespace cy {

CY_IMPLEMENTER_SERVICE(IServiceEtablissement)
CY_IMPLEMENTER_SERVICE(IServiceGenreNotation)
CY_IMPLEMENTER_SERVICE(IServiceGestionDoubleAuthentification)
CY_IMPLEMENTER_SERVICE(IServiceIdSourceIdentifiant)
CY_IMPLEMENTER_SERVICE(IServiceIdSourceIdentifiantAsync)
CY_IMPLEMENTER_SERVICE(IServiceMailType)
CY_IMPLEMENTER_SERVICE(IServiceModuleNotation)
CY_IMPLEMENTER_SERVICE(IServiceNiveauAcquisition)
CY_IMPLEMENTER_SERVICE(IServiceNiveauMention)
CY_IMPLEMENTER_SERVICE(IServiceParametresCompetences)
CY_IMPLEMENTER_SERVICE(IServiceParametresNotation)
CY_IMPLEMENTER_SERVICE(IServiceParametresStatutProfesseur)
CY_IMPLEMENTER_SERVICE(IServiceParametresTemps)
CY_IMPLEMENTER_SERVICE(IServiceServiceEnseignement)
CY_IMPLEMENTER_SERVICE(IServiceSite)

}  // namespace cy
