#include <gtest/gtest.h>

#include "foundation/base/Exception.h"
#include "foundation/base/Stream.h"
#include "foundation/base/TypeInfo.h"

namespace cy {
CY_ENUM(TypeCouleurTest, ctRouge, ctVert, ctBleu);
CY_ENUM_W(TypeLargeTest, Word, ltA, ltB);
// Forty values: the platform's set takes five bytes, this declaration asks for eight.
CY_ENUM(TypeQuaranteTest, q00, q01, q02, q03, q04, q05, q06, q07, q08, q09, q10, q11, q12, q13, q14, q15, q16, q17,
        q18, q19, q20, q21, q22, q23, q24, q25, q26, q27, q28, q29, q30, q31, q32, q33, q34, q35, q36, q37, q38, q39);
constexpr std::size_t OctetsEnsemble(const TypeQuaranteTest*) { return 8; }
CY_ENUM(TypeQuaranteNatifTest, n00, n01, n02, n03, n04, n05, n06, n07, n08, n09, n10, n11, n12, n13, n14, n15, n16,
        n17, n18, n19, n20, n21, n22, n23, n24, n25, n26, n27, n28, n29, n30, n31, n32, n33, n34, n35, n36, n37, n38,
        n39);

#define CY_CHAMPS_TypeRecordTest(C)    \
  C(Integer, FNumero)                  \
  C(String, FNom)                      \
  C(TSet<TypeCouleurTest>, FCouleurs)  \
  C(std::vector<Cardinal>, FListe)
CY_DECLARER_RECORD(TypeRecordTest);
CY_DEFINIR_RECORD(TypeRecordTest)
}  // namespace cy

using namespace cy;

TEST(TypeInfo, Enumerations) {
  PTypeInfo T = TypeInfo<TypeCouleurTest>();
  EXPECT_EQ(T->Kind, tkEnumeration);
  EXPECT_EQ(T->Nom, u"TypeCouleurTest");
  EXPECT_EQ(T->Taille, 1u);
  EXPECT_EQ(T->OrdType, otUByte);
  EXPECT_EQ(T->MaxValue, 2);
  EXPECT_EQ(T->NomValeur(1), u"ctVert");
  EXPECT_EQ(T->NomValeur(3), u"");
  Int64 V;
  ASSERT_TRUE(T->ValeurDeNom(u"ctbleu", V));
  EXPECT_EQ(V, 2);
  EXPECT_EQ(TypeInfo<TypeLargeTest>()->Taille, 2u);
  EXPECT_EQ(TypeInfo<TypeLargeTest>()->OrdType, otUWord);
  EXPECT_EQ(TypeInfo<bool>()->Kind, tkEnumeration);
  EXPECT_EQ(TypeInfo<bool>()->NomValeur(1), u"True");
  EXPECT_EQ(NomGenreType(tkRecord), u"tkRecord");
}

TEST(TypeInfo, SetsKeepTheirByteLayout) {
  TSet<TypeCouleurTest> S{ctRouge, ctBleu};
  EXPECT_EQ(sizeof S, 1u);
  EXPECT_EQ(S.Octets[0], 0b101);
  EXPECT_TRUE(S.Contains(ctBleu));
  EXPECT_FALSE(S.Contains(ctVert));
  EXPECT_TRUE((TSet<TypeCouleurTest>{ctBleu} <= S));
  EXPECT_EQ(TailleEnsemble(7), 1u);
  EXPECT_EQ(TailleEnsemble(8), 2u);
  EXPECT_EQ(TailleEnsemble(20), 4u);  // three bytes take four
  EXPECT_EQ(TailleEnsemble(40), 6u);
  PTypeInfo T = TypeInfo<TSet<TypeCouleurTest>>();
  EXPECT_EQ(T->Kind, tkSet);
  EXPECT_EQ(T->TypeElement, TypeInfo<TypeCouleurTest>());
}

TEST(TypeInfo, ASetTakesTheWidthItsEnumerationGives) {
  static_assert(sizeof(TSet<TypeQuaranteNatifTest>) == 5);
  static_assert(sizeof(TSet<TypeQuaranteTest>) == 8);
  EXPECT_EQ(TypeInfo<TSet<TypeQuaranteTest>>()->Taille, 8u);
  TSet<TypeQuaranteTest> S{q00, q39};
  EXPECT_EQ(S.Octets[0], 0x01);
  EXPECT_EQ(S.Octets[4], 0x80);
  EXPECT_EQ(S.Octets[5] | S.Octets[6] | S.Octets[7], 0);  // padding stays clear
  EXPECT_TRUE(S.Contains(q39));
  S.Exclude(q39);
  EXPECT_TRUE(S == TSet<TypeQuaranteTest>{q00});
}

TEST(TypeInfo, RecordsListTheirFieldsWithOffsets) {
  PTypeInfo T = TypeInfo<TypeRecordTest>();
  ASSERT_EQ(T->Kind, tkRecord);
  ASSERT_EQ(T->Champs.size(), 4u);
  EXPECT_EQ(T->Champs[1].Nom, u"FNom");
  EXPECT_EQ(T->Champs[1].Type, TypeInfo<String>());
  EXPECT_EQ(T->Champs[1].Offset, offsetof(TypeRecordTest, FNom));
  EXPECT_EQ(T->Champs[3].Type->Kind, tkDynArray);
  EXPECT_EQ(T->Champs[3].Type->TypeElement, TypeInfo<Cardinal>());
  // Value operations work through the descriptor.
  TypeRecordTest A{1, u"un", {}, {1, 2}}, B;
  T->Operations.Copier(&B, &A);
  EXPECT_EQ(B.FNom, u"un");
  auto* LListe = T->Champs[3].Type;
  EXPECT_EQ(LListe->OperationsTableau.Longueur(&B.FListe), 2u);
  static_assert(detail_typeinfo::NombreChamps<TypeRecordTest>() == 4);
}

TEST(Stream, MemoryStreamGrowsAndReadsBack) {
  TBytesStream S;
  S.AjusterCapacite(100);
  EXPECT_GE(S.Capacite(), 100);
  EXPECT_EQ(S.GetSize(), 0);
  const Integer V = 0x01020304;
  S.WriteBuffer(&V, 4);
  S.SetPosition(0);
  Integer W = 0;
  S.ReadBuffer(&W, 4);
  EXPECT_EQ(W, V);
  EXPECT_THROW(S.ReadBuffer(&W, 1), EReadError);
  EXPECT_EQ(S.Bytes(), (TBytes{4, 3, 2, 1}));
  try {
    S.ReadBuffer(&W, 1);
  } catch (const EReadError& E) {
    EXPECT_EQ(E.Message(), u"Erreur de lecture du flux");
  }
}

TEST(Classe, IdentityAndCreationByName) {
  EXPECT_EQ(EReadError::ClassInfo().ClassName(), u"EReadError");
  EXPECT_TRUE(EReadError::ClassInfo().HeriteDe(&EStreamError::ClassInfo()));
  TClass C = TRegistreClasses::Chercher(u"ERangeError");
  ASSERT_NE(C, nullptr);
  std::unique_ptr<TObject> O(C->Creer());
  EXPECT_EQ(O->ClassName(), u"ERangeError");
  // Raised again as its own class through a base reference.
  ERangeError E(SRangeError);
  const Exception& LBase = E;
  EXPECT_THROW(LBase.Relancer(), ERangeError);
  EXPECT_STREQ(E.what(), "Erreur de vérification d'étendue");
}
