#include <gtest/gtest.h>

#include "OutilsTest.h"
#include "foundation/serialisation/DescripteursDomaine.h"
#include "foundation/serialisation/InfosChamps.h"

using namespace cy;

TEST(DescripteursDomaine, DescriptorCarriesComparerSerialiserAndText) {
  const PTypeInfo T = TypeInfo<TypeDomaine>();
  ASSERT_NE(T, nullptr);
  EXPECT_EQ(T->Nom, u"TypeDomaine");
  EXPECT_EQ(T->Kind, tkInt64);
  EXPECT_EQ(T->Taille, 8u);
  EXPECT_EQ(T->MinValue, 0);  // unsigned

  const TypeDomaine A = TypeDomaine::De({2}), B = TypeDomaine::De({1, 3}), C = TypeDomaine::De({63});
  IPtr<IComparateurNonType> LComp = GetComparateurType(T, 8);
  ASSERT_TRUE(LComp);
  EXPECT_EQ(LComp->Comparer(&A, &B), -1);
  EXPECT_EQ(LComp->Comparer(&B, &A), 1);
  EXPECT_EQ(LComp->Comparer(&C, &B), 1);  // unsigned order
  EXPECT_EQ(LComp->Comparer(&A, &A), 0);

  EXPECT_EQ(GetSerialiseurType(T, 8), &SerialiserDomaine);

  const TClassStringReprDecl LRepr = GetStringReprType(T, 8);
  ASSERT_NE(LRepr, nullptr);
  const TypeDomaine LTexte = TypeDomaine::De({1, 2, 3, 5});
  EXPECT_EQ(LRepr->ToStringRepr(&LTexte), u"[1..3,5]");
  TypeDomaine LLu = TypeDomaine::De({9});
  EXPECT_FALSE(LRepr->FromStrinRepr(&LLu, u"[1..3]"));
  EXPECT_EQ(LLu, TypeDomaine::De({9}));  // nothing read back
}

TEST(DescripteursDomaine, FormattersWriteOneUnsigned64BitNumberKeepingBits0And63) {
  TypeDomaine A = TypeDomaine::De({0, 1, 62, 63});
  // The serialiser and the type-driven write give the same eight bytes,
  // least significant first.
  const TBytes LAttendu = test::Octets{0x03, 0, 0, 0, 0, 0, 0, 0xC0};
  const TBytes LParSerialiseur = test::EcrireBinaire([&](TBinaryFormatter& F) { SerialiserDomaine(mSerialise, &A, &F); });
  EXPECT_EQ(test::Hexa(LParSerialiseur), test::Hexa(LAttendu));
  const TBytes LParType =
      test::EcrireBinaire([&](TBinaryFormatter& F) { F.Write(&A, 0, TypeInfo<TypeDomaine>()); });
  EXPECT_EQ(test::Hexa(LParType), test::Hexa(LAttendu));

  TypeDomaine B, C;
  test::LireBinaire(LAttendu, [&](TBinaryFormatter& F) { SerialiserDomaine(mDeserialise, &B, &F); });
  test::LireBinaire(LAttendu, [&](TBinaryFormatter& F) { F.Read(&C, 0, TypeInfo<TypeDomaine>()); });
  EXPECT_EQ(B, A);
  EXPECT_EQ(C, A);
  EXPECT_EQ(C.Valeur, 0xC000000000000003ULL);
}
