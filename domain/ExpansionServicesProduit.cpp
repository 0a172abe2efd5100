// The service interfaces of the product expanded once: client proxies,
// server-side dispatch and descriptions, with the enumerations of their modules.
#include "domain/ServiceCY_Academie.h"
#include "domain/ServiceCY_AdministreUtilisateur.h"
#include "domain/ServiceCY_CompteExpediteur.h"
#include "domain/ServiceCY_CursusParallele.h"
#include "domain/ServiceCY_DecisionCompetence.h"
#include "domain/ServiceCY_DerniereAnneeClasseSuivie.h"
#include "domain/ServiceCY_DiplomeNiveau.h"
#include "domain/ServiceCY_DiplomeTitre.h"
#include "domain/ServiceCY_EcoleDoctorale.h"
#include "domain/ServiceCY_EmargementImpression.h"
#include "domain/ServiceCY_EmployeurParticulier.h"
#include "domain/ServiceCY_EtatDeValidationCVEC.h"
#include "domain/ServiceCY_ExonerationDroitsInscription.h"
#include "domain/ServiceCY_FormatImpression.h"
#include "domain/ServiceCY_IdentifiantICal.h"
#include "domain/ServiceCY_IdentifiantICalSync.h"
#include "domain/ServiceCY_InformationBase.h"
#include "domain/ServiceCY_JourFerie.h"
#include "domain/ServiceCY_LibelleSequence.h"
#include "domain/ServiceCY_Logo.h"
#include "domain/ServiceCY_ModeContractuelApprentissage.h"
#include "domain/ServiceCY_ModificationTraduction.h"
#include "domain/ServiceCY_ParametresConfiguration.h"
#include "domain/ServiceCY_ParametresPropriete.h"
#include "domain/ServiceCY_PartitionHistorique.h"
#include "domain/ServiceCY_PublicationSurInternet.h"
#include "domain/ServiceCY_SignatureEMail.h"
#include "domain/ServiceCY_SituationAvantContrat.h"
#include "domain/ServiceCY_SourceIdentifiant.h"
#include "domain/ServiceCY_LangueOptionnelle.h"
#include "domain/ServiceCY_Tests.h"
#include "domain/ServiceCY_TokenAuthentificationAsync.h"
#include "domain/ServiceCY_TypeContrat.h"
#include "domain/ServiceCY_TypeDerogation.h"
#include "domain/ServiceCY_TypeEmployeur.h"
#include "domain/ServiceCY_TypologiePeriode.h"
#include "domain/ServiceCY_ValidationECTS.h"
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
