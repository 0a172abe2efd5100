// The base classes of the product's per-article checks: the check that knows
// the product base, and the corrections by deletion and by modification of
// the article.
#pragma once

#include "dataengine/Verification.h"
#include "foundation/serialisation/Resultat.h"

namespace cy {

class TBaseXiCY;

class TVerificationArticleCY : public TVerificationArticle {
  CY_CLASSE(TVerificationArticleCY, TVerificationArticle)
 public:
  // The inherited initialisation; the base kept as the product base (nil
  // for another base).
  void Init(TBaseXi* ABaseXi, TXiClientServeur_* AXi) override;
  TBaseXiCY* GetBaseXiCY() const noexcept { return FBaseXiCY; }

 protected:
  TBaseXiCY* FBaseXiCY = nullptr;
};

// The correction deletes the article.
class TVerificationArticleCYCorrectionSuppression : public TVerificationArticleCY {
  CY_CLASSE(TVerificationArticleCYCorrectionSuppression, TVerificationArticleCY)
 public:
  IPtr<IResultat> Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle* AOptions) override;
};

// The correction changes a work copy of the article through
// CorrigerArticleNumero and, when it answers True, writes it back.
class TVerificationArticleCYCorrectionModificationAvecNumero : public TVerificationArticleCY {
  CY_CLASSE(TVerificationArticleCYCorrectionModificationAvecNumero, TVerificationArticleCY)
 public:
  IPtr<IResultat> Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle* AOptions) override;
  virtual Boolean CorrigerArticleNumero(void* AArticle, Cardinal ANumeroArticle) {
    (void)AArticle;
    (void)ANumeroArticle;
    return false;
  }
};

class TVerificationArticleCYCorrectionModification : public TVerificationArticleCYCorrectionModificationAvecNumero {
  CY_CLASSE(TVerificationArticleCYCorrectionModification, TVerificationArticleCYCorrectionModificationAvecNumero)
 public:
  // CorrigerArticle, then True.
  Boolean CorrigerArticleNumero(void* AArticle, Cardinal ANumeroArticle) override;
  virtual void CorrigerArticle(void* AArticle) { (void)AArticle; }
};

}  // namespace cy
