// The service interfaces of the product expanded once: client proxies,
// server-side dispatch and descriptions, with the enumerations of their modules.
#include "domain/interfaces/ServiceCY_Academie.h"
#include "domain/interfaces/ServiceCY_AdministreUtilisateur.h"
#include "domain/interfaces/ServiceCY_CompteExpediteur.h"
#include "domain/interfaces/ServiceCY_CursusParallele.h"
#include "domain/interfaces/ServiceCY_DecisionCompetence.h"
#include "domain/interfaces/ServiceCY_DerniereAnneeClasseSuivie.h"
#include "domain/interfaces/ServiceCY_DiplomeNiveau.h"
#include "domain/interfaces/ServiceCY_DiplomeTitre.h"
#include "domain/interfaces/ServiceCY_EcoleDoctorale.h"
#include "domain/interfaces/ServiceCY_EmargementImpression.h"
#include "domain/interfaces/ServiceCY_EmployeurParticulier.h"
#include "domain/interfaces/ServiceCY_EtatDeValidationCVEC.h"
#include "domain/interfaces/ServiceCY_ExonerationDroitsInscription.h"
#include "domain/interfaces/ServiceCY_FormatImpression.h"
#include "domain/interfaces/ServiceCY_IdentifiantICal.h"
#include "domain/interfaces/ServiceCY_IdentifiantICalSync.h"
#include "domain/interfaces/ServiceCY_InformationBase.h"
#include "domain/interfaces/ServiceCY_JourFerie.h"
#include "domain/interfaces/ServiceCY_LibelleSequence.h"
#include "domain/interfaces/ServiceCY_Logo.h"
#include "domain/interfaces/ServiceCY_ModeContractuelApprentissage.h"
#include "domain/interfaces/ServiceCY_ModificationTraduction.h"
#include "domain/interfaces/ServiceCY_ParametresConfiguration.h"
#include "domain/interfaces/ServiceCY_ParametresPropriete.h"
#include "domain/interfaces/ServiceCY_PartitionHistorique.h"
#include "domain/interfaces/ServiceCY_PublicationSurInternet.h"
#include "domain/interfaces/ServiceCY_SignatureEMail.h"
#include "domain/interfaces/ServiceCY_SituationAvantContrat.h"
#include "domain/interfaces/ServiceCY_SourceIdentifiant.h"
#include "domain/interfaces/ServiceCY_LangueOptionnelle.h"
#include "domain/interfaces/ServiceCY_Tests.h"
#include "domain/interfaces/ServiceCY_TokenAuthentificationAsync.h"
#include "domain/interfaces/ServiceCY_TypeContrat.h"
#include "domain/interfaces/ServiceCY_TypeDerogation.h"
#include "domain/interfaces/ServiceCY_TypeEmployeur.h"
#include "domain/interfaces/ServiceCY_TypologiePeriode.h"
#include "domain/interfaces/ServiceCY_ValidationECTS.h"
#include "foundation/serialisation/ExpansionServiceInvocable.h"

namespace cy {

CY_DEFINIR_ENUMERATIONS(CY_ENUMERATIONS_SERVICECY_TESTS)

CY_IMPLEMENTER_SERVICE(IServiceAcademie)
CY_IMPLEMENTER_SERVICE(IServiceAdministreUtilisateur)
CY_IMPLEMENTER_SERVICE(IServiceCompteExpediteur)
CY_IMPLEMENTER_SERVICE(IServiceCursusParallele)
CY_IMPLEMENTER_SERVICE(IServiceDecisionCompetence)
CY_IMPLEMENTER_SERVICE(IServiceDerniereAnneeClasseSuivie)
CY_IMPLEMENTER_SERVICE(IServiceDiplomeNiveau)
CY_IMPLEMENTER_SERVICE(IServiceDiplomeTitre)
CY_IMPLEMENTER_SERVICE(IServiceEcoleDoctorale)
CY_IMPLEMENTER_SERVICE(IServiceEmargementImpression)
CY_IMPLEMENTER_SERVICE(IServiceEmployeurSpecifique)
CY_IMPLEMENTER_SERVICE(IServiceEtatDeValidationCVEC)
CY_IMPLEMENTER_SERVICE(IServiceExonerationDroitsInscription)
CY_IMPLEMENTER_SERVICE(IServiceJourFerie)
CY_IMPLEMENTER_SERVICE(IServiceLibelleSequence)
CY_IMPLEMENTER_SERVICE(IServiceModeContractuelApprentissage)
CY_IMPLEMENTER_SERVICE(IServiceModificationTraduction)
CY_IMPLEMENTER_SERVICE(IServiceParametresPropriete)
CY_IMPLEMENTER_SERVICE(IServicePublicationSurInternet)
CY_IMPLEMENTER_SERVICE(IServiceSituationAvantContrat)
CY_IMPLEMENTER_SERVICE(IServiceSourceIdentifiant)
CY_IMPLEMENTER_SERVICE(IServiceSpecialiteLangue)
CY_IMPLEMENTER_SERVICE(IServiceTests)
CY_IMPLEMENTER_SERVICE(IServiceTokenAuthentificationAsync)
CY_IMPLEMENTER_SERVICE(IServiceTypeContrat)
CY_IMPLEMENTER_SERVICE(IServiceTypeDerogation)
CY_IMPLEMENTER_SERVICE(IServiceTypeEmployeur)
CY_IMPLEMENTER_SERVICE(IServiceValidationECTS)
CY_IMPLEMENTER_SERVICE(IServiceParametresConfiguration)
CY_IMPLEMENTER_SERVICE(IServiceTypologiePeriode)
CY_IMPLEMENTER_SERVICE(IServiceFormatImpression)
CY_IMPLEMENTER_SERVICE(IServiceIdentifiantICal)
CY_IMPLEMENTER_SERVICE(IServiceIdentifiantICalSync)
CY_IMPLEMENTER_SERVICE(IServiceLogo)
CY_IMPLEMENTER_SERVICE(IServiceSignatureEMail)
CY_IMPLEMENTER_SERVICE(IServicePartitionHistorique)
CY_IMPLEMENTER_SERVICE(IServiceInformationBase)

}  // namespace cy
