// The service interfaces of attendance, digital sign-in, historical resources,
// OAuth2 clients of users, lunch breaks, hour labels, default unavailabilities
// and the student's entry of an internship company expanded once: client
// proxies, server-side dispatch and descriptions.
#include "domain/interfaces/ServiceCY_AbsenceEleveAsync.h"
#include "domain/interfaces/ServiceCY_DemiPension.h"
#include "domain/interfaces/ServiceCY_Emargement.h"
#include "domain/interfaces/ServiceCY_LibelleHeure.h"
#include "domain/interfaces/ServiceCY_ParametresIndispoParDefaut.h"
#include "domain/interfaces/ServiceCY_RelationUtilisateurClientRestOAuth2.h"
#include "domain/interfaces/ServiceCY_RessourceHistorique.h"
#include "domain/interfaces/ServiceCY_RetardEleveAsync.h"
#include "domain/interfaces/ServiceCY_SaisieEleveEnEntreprise.h"
#include "foundation/serialisation/ExpansionServiceInvocable.h"

namespace cy {

CY_IMPLEMENTER_SERVICE(IServiceAbsenceEleveAsync)
CY_IMPLEMENTER_SERVICE(IServiceDemiPension)
CY_IMPLEMENTER_SERVICE(IServiceEmargement)
CY_IMPLEMENTER_SERVICE(IServiceLibelleHeure)
CY_IMPLEMENTER_SERVICE(IServiceParametresIndispoParDefaut)
CY_IMPLEMENTER_SERVICE(IServiceRetardEleveAsync)
CY_IMPLEMENTER_SERVICE(IServiceRelationUtilisateurClientRestOAuth2)
CY_IMPLEMENTER_SERVICE(IServiceRessourceHistorique)
CY_IMPLEMENTER_SERVICE(IServiceSaisieEleveEnEntreprise)

}  // namespace cy
