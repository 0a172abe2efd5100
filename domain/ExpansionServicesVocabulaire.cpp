// The service interfaces of the institution, grading settings, two-factor
// authentication, outside identifiers, mail types, teaching services and sites
// expanded once: client proxies, server-side dispatch and descriptions.
#include "domain/ServiceCY_Etablissement.h"
#include "domain/ServiceCY_GenreNotation.h"
#include "domain/ServiceCY_GestionDoubleAuthentification.h"
#include "domain/ServiceCY_IdSourceIdentifiant.h"
#include "domain/ServiceCY_IdSourceIdentifiantAsync.h"
#include "domain/ServiceCY_MailType.h"
#include "domain/ServiceCY_ModuleNotation.h"
#include "domain/ServiceCY_NiveauAcquisition.h"
#include "domain/ServiceCY_NiveauMention.h"
#include "domain/ServiceCY_ParametresCompetences.h"
#include "domain/ServiceCY_ParametresNotation.h"
#include "domain/ServiceCY_ParametresStatutProfesseur.h"
#include "domain/ServiceCY_ParametresTemps.h"
#include "domain/ServiceCY_ServiceEnseignement.h"
#include "domain/ServiceCY_Site.h"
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
