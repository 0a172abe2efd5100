#include <gtest/gtest.h>

#include <functional>

#include "domain/EnumerationsCours.h"
#include "foundation/base/Exception.h"
#include "foundation/base/Stream.h"
#include "foundation/serialisation/BinaryFormatter.h"

using namespace cy;

namespace test_EnumerationsCours {

String Message(const std::function<void()>& A) {
  try {
    A();
  } catch (const Exception& E) {
    return E.Message();
  }
  return u"(pas d'exception)";
}

TBytes OctetsDe(TBytesStream& F) {
  return TBytes(static_cast<const Byte*>(F.Memory()), static_cast<const Byte*>(F.Memory()) + F.GetSize());
}

// ---- Days --------------------------------------------------------------------------

TEST(EnumerationsCours, JourCYNeTientQueLesSeptJours) {
  PTypeInfo B = TypeInfo<TypeJourCY_Base>();
  EXPECT_EQ(B->MinValue, 0);
  EXPECT_EQ(B->MaxValue, 7);
  EXPECT_EQ(B->NomValeur(0), u"CY_Bidon");
  PTypeInfo J = TypeInfo<TypeJourCY>();
  ASSERT_NE(J, B);
  EXPECT_EQ(J->Kind, tkEnumeration);
  EXPECT_EQ(J->Taille, 1u);
  EXPECT_EQ(J->MinValue, 1);
  EXPECT_EQ(J->MaxValue, 7);
  EXPECT_EQ(J->NomValeur(0), u"");  // CY_Bidon belongs to the base type alone
  EXPECT_EQ(J->NomValeur(1), u"CY_Lundi");
  EXPECT_EQ(J->NomValeur(7), u"CY_Dimanche");
  Int64 V = -1;
  EXPECT_TRUE(J->ValeurDeNom(u"CY_Mercredi", V));
  EXPECT_EQ(V, 3);
  EXPECT_FALSE(J->ValeurDeNom(u"CY_Bidon", V));
  // Converts freely, as a subrange.
  const TypeJourCY LJour = CY_Vendredi;
  const TypeJourCY_Base LBase = LJour;
  EXPECT_EQ(LBase, CY_Vendredi);
  EXPECT_EQ(static_cast<int>(LJour), 5);
  EXPECT_EQ(TypeJourCY().Valeur, CY_Lundi);
  const TInfoEnumeration* I = ChercherInfoEnumeration(J);
  ASSERT_NE(I, nullptr);
  EXPECT_EQ(String(I->Module), u"Type_JourCY");
}

TEST(EnumerationsCours, JourCYBinaireRefuseCYBidon) {
  TBytesStream LFlux;
  TBinaryFormatter* F = Construire<TBinaryFormatter>(nullptr, &LFlux, false);
  TypeJourCY LJour = CY_Dimanche;
  EcrireValeur(F, LJour);
  const TypeJourCY LBidon = CY_Bidon;
  EXPECT_EQ(Message([&] { EcrireValeur(F, LBidon); }), u"Erreur d'écriture dans le flux");
  F->Free();
  EXPECT_EQ(OctetsDe(LFlux), (TBytes{7, 0, 0, 0}));

  TBytesStream LLu(TBytes{2, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 0});
  TBinaryFormatter* G = Construire<TBinaryFormatter>(nullptr, &LLu, false);
  TypeJourCY R;
  LireValeur(G, R);
  EXPECT_EQ(R, CY_Mardi);
  EXPECT_EQ(Message([&] { LireValeur(G, R); }), u"Erreur de lecture du flux");
  LireValeur(G, R, CY_OPTION_TOLERANT);
  EXPECT_EQ(R, CY_Lundi);  // the lowest day, not CY_Bidon
  G->Free();
}

TEST(EnumerationsCours, EnsembleDeJoursSurUnOctet) {
  static_assert(sizeof(TypeEnsembleJoursCY) == 1);
  const TypeEnsembleJoursCY LSemaine{CY_Lundi, CY_Mardi, CY_Mercredi, CY_Jeudi, CY_Vendredi, CY_Samedi};
  EXPECT_EQ(LSemaine.Octets[0], 126);
  TypeEnsembleJoursCY LTous = LSemaine;
  LTous.Include(CY_Dimanche);
  EXPECT_EQ(LTous.Octets[0], 254);
  EXPECT_TRUE(LTous.Contains(CY_Dimanche));
  EXPECT_FALSE(LSemaine.Contains(CY_Dimanche));

  TBytesStream LFlux;
  TBinaryFormatter* F = Construire<TBinaryFormatter>(nullptr, &LFlux, false);
  EcrireValeur(F, LTous);
  F->Free();
  EXPECT_EQ(OctetsDe(LFlux), (TBytes{254}));
  // Bit 0 (CY_Bidon) is outside the set's type.
  TBytesStream LLu(TBytes{0x06, 0x07});
  TBinaryFormatter* G = Construire<TBinaryFormatter>(nullptr, &LLu, false);
  TypeEnsembleJoursCY R;
  LireValeur(G, R);
  EXPECT_TRUE(R == (TypeEnsembleJoursCY{CY_Lundi, CY_Mardi}));
  EXPECT_EQ(Message([&] { LireValeur(G, R); }), u"Erreur de lecture du flux");
  G->Free();
}

}  // namespace test_EnumerationsCours
