// The enumerations the averages engine reads: how averages are calculated,
// which options apply, how credits were obtained and which kind of table a
// promotion comes from. One byte each, numbered in declaration order.
#pragma once

#include "domain/vocabulaire/EnumerationsApplication.h"  // TypeGenreTableHistorique
#include "foundation/base/TypeInfo.h"

namespace cy {

CY_ENUM(TypeObtentionECTS, TOECTS_SelonMoyenne, TOECTS_EnAttente, TOECTS_Obtenus, TOECTS_Refuses);
CY_ENUM(TypeOptionCalculMoyenne, TOCM_MoyennesToutesPeriodes, TOCM_MoyennesCalendrier, TOCM_MoyennesPartielles,
        TOCM_VerifierPublication, TOCM_AvecCorrection, TOCM_SansRattrapage, TOCM_AvecCorrectionAnnuelle,
        TOCM_AvecBonusFinal);
using TypeOptionsCalculMoyenne = TSet<TypeOptionCalculMoyenne>;
CY_ENUM(TypeMethodeCalculMoyenneGenerale, MCMG_MoyenneDesModules, MCMG_MoyenneDesServices);
CY_ENUM(TypeMethodeCalculMoyenneAnnuelle, MCMA_CommeMoyenneGenerale, MCMA_MoyenneDesPeriodes);
CY_ENUM(TypeMethodeCalculMoyenneFinale, MCMF_MoyennesGeneralesAnnuelles, MCMF_MoyennesAnnuellesDesModules);

}  // namespace cy
