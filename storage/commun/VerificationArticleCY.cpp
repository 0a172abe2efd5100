#include "storage/commun/VerificationArticleCY.h"

#include "dataengine/XiClientServeur.h"
#include "domain/base/CYBaseXi.h"

namespace cy {

void TVerificationArticleCY::Init(TBaseXi* ABaseXi, TXiClientServeur_* AXi) {
  TVerificationArticle::Init(ABaseXi, AXi);
  FBaseXiCY = dynamic_cast<TBaseXiCY*>(ABaseXi);
}

IPtr<IResultat> TVerificationArticleCYCorrectionSuppression::Corriger(Cardinal ANumeroArticle,
                                                                       TOptionsVerificationArticle* AOptions) {
  IPtr<IResultat> R = SuppressionArticle(ANumeroArticle);
  if (AOptions) ++AOptions->FCorrections;
  return R;
}

IPtr<IResultat> TVerificationArticleCYCorrectionModificationAvecNumero::Corriger(
    Cardinal ANumeroArticle, TOptionsVerificationArticle* AOptions) {
  if (!FXiObj) return nullptr;
  // The work copy is released whatever the correction does.
  TContenuTmpXi LCopie(*FXiObj);
  FXiObj->Lire(ANumeroArticle, LCopie.Ligne());
  if (!CorrigerArticleNumero(LCopie.Ligne(), ANumeroArticle)) return nullptr;
  IPtr<IResultat> R = ModificationArticle(ANumeroArticle, LCopie.Ligne());
  if (AOptions) ++AOptions->FCorrections;
  return R;
}

Boolean TVerificationArticleCYCorrectionModification::CorrigerArticleNumero(void* AArticle, Cardinal) {
  CorrigerArticle(AArticle);
  return true;
}

}  // namespace cy
