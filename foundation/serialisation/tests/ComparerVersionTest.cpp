#include <gtest/gtest.h>

#include "foundation/base/Chaine.h"
#include "foundation/serialisation/ComparerVersion.h"
#include "foundation/serialisation/InfosChamps.h"

using namespace cy;

namespace {

struct CasVersion {
  TypeVersion Gauche, Droite;
  Integer Attendu;
};
const CasVersion kCasVersions[] = {
    {{1, 9}, {1, 10}, -1}, {{1, 2}, {1, 2, 0}, -1}, {{}, {0}, -1}, {{}, {}, 0}, {{0xFFFFFFFFu}, {1}, 1},
};

TEST(ComparerVersion, FonctionEtComparateurDeLaDeclaration) {
  const IPtr<IComparateurNonType> C = ClasseDeclaration<TComparerVersion>()->GetComparateur();
  ASSERT_TRUE(C);
  for (const CasVersion& K : kCasVersions) {
    SCOPED_TRACE(UTF8Encode(K.Gauche.EnChaine() + u" / " + K.Droite.EnChaine()));
    EXPECT_EQ(TComparerVersion::ComparerVersion(&K.Gauche, &K.Droite), K.Attendu);
    EXPECT_EQ(C->Comparer(&K.Gauche, &K.Droite), K.Attendu);
    EXPECT_EQ(C->Comparer(&K.Droite, &K.Gauche), -K.Attendu);
  }
  // Each call gives a new comparer.
  EXPECT_NE(C.get(), ClasseDeclaration<TComparerVersion>()->GetComparateur().get());
}

TEST(ComparerVersion, AttributDuTypeEtComparateurDesChamps) {
  // The comparer a version field gets is the one of the type's attribute: it
  // orders 1.9 before 1.10, which no byte or text comparison of the value would.
  const IPtr<IComparateurNonType> C = TInfosGlobalesComparateurs::GetInfo(TypeInfo<TypeVersion>(), sizeof(TypeVersion));
  ASSERT_TRUE(C);
  for (const CasVersion& K : kCasVersions) EXPECT_EQ(C->Comparer(&K.Gauche, &K.Droite), K.Attendu);

  const DefaultComparer* A = PremierAttribut<DefaultComparer>(TypeInfo<TypeVersion>());
  ASSERT_NE(A, nullptr);
  ASSERT_TRUE(A->Comparateur());
  const TypeVersion V1{1, 9}, V2{1, 10};
  EXPECT_EQ(A->Comparateur()->Comparer(&V1, &V2), -1);
  // Declaring again changes nothing: one attribute.
  DeclarerComparateurVersion();
  Integer N = 0;
  for (const TObject* O : TypeInfo<TypeVersion>()->Attributs())
    if (O && O->InheritsFrom(&DefaultComparer::ClassInfo())) ++N;
  EXPECT_EQ(N, 1);
}

}  // namespace
