#include "foundation/security/ComparaisonTextes.h"

#include <unicode/coll.h>
#include <unicode/locid.h>

#include <memory>

namespace cy {

namespace {

// One collator per thread and per strength: ICU collators are not meant to be
// shared between threads without care, and building one is costly.
icu::Collator* Collateur(int AIndex) {
  thread_local std::unique_ptr<icu::Collator> sCollateurs[4];
  auto& LCollateur = sCollateurs[AIndex];
  if (!LCollateur) {
    UErrorCode LStatut = U_ZERO_ERROR;
    LCollateur.reset(icu::Collator::createInstance(icu::Locale("fr"), LStatut));
    if (U_FAILURE(LStatut) || !LCollateur) {
      LStatut = U_ZERO_ERROR;
      LCollateur.reset(icu::Collator::createInstance(icu::Locale::getRoot(), LStatut));
    }
    if (!LCollateur) return nullptr;
    LStatut = U_ZERO_ERROR;
    switch (AIndex) {
      case 0:  // exact
        LCollateur->setStrength(icu::Collator::TERTIARY);
        break;
      case 1:  // ignore case: accents still count
        LCollateur->setStrength(icu::Collator::SECONDARY);
        break;
      case 2:  // ignore accents: case still counts
        LCollateur->setStrength(icu::Collator::PRIMARY);
        LCollateur->setAttribute(UCOL_CASE_LEVEL, UCOL_ON, LStatut);
        break;
      default:  // ignore both
        LCollateur->setStrength(icu::Collator::PRIMARY);
        break;
    }
  }
  return LCollateur.get();
}

Integer CodeUnites(const String& A, const String& B) {
  const int R = A.compare(B);
  return R < 0 ? -1 : (R > 0 ? 1 : 0);
}

}  // namespace

Integer ComparerTextesLocale(const String& AGauche, const String& ADroite, const TypeModeComparaison& AMode) {
  const int LIndex = (AMode.Contains(ocIgnorerCasse) ? 1 : 0) | (AMode.Contains(ocIgnorerAccents) ? 2 : 0);
  icu::Collator* LCollateur = Collateur(LIndex);
  if (!LCollateur) return CodeUnites(AGauche, ADroite);
  UErrorCode LStatut = U_ZERO_ERROR;
  const UCollationResult R =
      LCollateur->compare(AGauche.data(), static_cast<int32_t>(AGauche.size()), ADroite.data(),
                          static_cast<int32_t>(ADroite.size()), LStatut);
  if (U_FAILURE(LStatut)) return CodeUnites(AGauche, ADroite);
  if (R == UCOL_LESS) return -1;
  if (R == UCOL_GREATER) return 1;
  return LIndex == 0 ? CodeUnites(AGauche, ADroite) : 0;
}

}  // namespace cy
