// The widths of the stored set and mark types, as the record serialiser of a
// stored layout sees them through their descriptors.
#include <gtest/gtest.h>

#include "storage/commun/LargeursTypesStockesCY.h"

namespace cy {

TEST(LargeursTypesStockes, DescripteursDesTypesSansLargeurDeclaree) {
  const struct {
    const char* Nom;
    PTypeInfo Type;
    TTypeKind Genre;
    std::size_t Largeur;
  } LCas[] = {
      {"TypeEnsembleCompactabilite", TypeInfo<TypeEnsembleCompactabilite>(), tkSet, 1},
      {"TypeCaracteristiquesContexteVisio", TypeInfo<TypeCaracteristiquesContexteVisio>(), tkSet, 1},
      {"TypeEnsembleJoursCY", TypeInfo<TypeEnsembleJoursCY>(), tkSet, 1},
      {"TypeNote", TypeInfo<TypeNote>(), tkFloat, 8},
      {"TypeCoefficient", TypeInfo<TypeCoefficient>(), tkFloat, 8},
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Nom);
    EXPECT_EQ(C.Type->Kind, C.Genre);
    EXPECT_EQ(static_cast<std::size_t>(C.Type->Taille), C.Largeur);
  }
}

}  // namespace cy
