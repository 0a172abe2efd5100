// The digest of a base by the Idents of its articles, and its text.
#include <gtest/gtest.h>

#include "BaseEssai.h"
#include "dataengine/EmpreinteBaseXi.h"
#include "foundation/base/CodageLE.h"
#include "foundation/base/Hexadecimal.h"
#include "foundation/system/Hachage.h"

using namespace cy;

namespace test_EmpreinteBaseXiTest {

// The stream of the digest assembled by hand: Idents, then "STBX" per table.
TBytes FluxEmpreinte(std::initializer_list<std::vector<Cardinal>> ATables) {
  TBytes S;
  for (const auto& T : ATables) {
    for (Cardinal I : T) AjouterLE<Cardinal>(S, I);
    for (Byte B : {0x53, 0x54, 0x42, 0x58}) S.push_back(B);
  }
  return S;
}

Cardinal MatiereEmpreinte(TBaseXiEssai& B, const String& ANom, Cardinal AIdentForce = 0) {
  TypeMatiereEssaiCS M;
  M.Nom = ANom;
  const Cardinal N = B.Matieres->Creer(M);
  if (AIdentForce) {
    M = B.Matieres->GetValeur(N);
    M.Ident = AIdentForce;
    B.Matieres->ModifierArticleControle(N, &M, 2);
  }
  return N;
}

}  // namespace test_EmpreinteBaseXiTest

using namespace test_EmpreinteBaseXiTest;

TEST(EmpreinteBaseXi, BaseVideEtOrdreDesIdents) {
  auto B = NouvelleBaseEssai();
  // Three empty tables: the separator three times.
  EXPECT_EQ(CalculerEmpreinteBaseXiMinimale(*B), CalculerSHA256(HexaEnOctets(u"53544258" u"53544258" u"53544258")));
  // Tables in registration order (courses, subjects, rooms), Idents in Ident order.
  MatiereEmpreinte(*B, u"Maths", 9);
  MatiereEmpreinte(*B, u"Latin", 4);
  TypeSalleEssaiCS S;
  S.Nom = u"B12";
  const Cardinal LIdentSalle = B->Salles->GetValeur(B->Salles->Creer(S)).Ident;
  EXPECT_EQ(CalculerEmpreinteBaseXiMinimale(*B), CalculerSHA256(FluxEmpreinte({{}, {4, 9}, {LIdentSalle}})));
}

// Only the Idents count; which table holds an Ident does; local Idents do not.
TEST(EmpreinteBaseXi, CeQuiChangeLEmpreinte) {
  auto B = NouvelleBaseEssai();
  const Cardinal N = MatiereEmpreinte(*B, u"Maths", 5);
  const TBytes E0 = CalculerEmpreinteBaseXiMinimale(*B);
  EXPECT_EQ(E0.size(), 32u);

  TypeMatiereEssaiCS M = B->Matieres->GetValeur(N);
  M.Nom = u"Mathématiques";  // a field other than the Ident
  B->Matieres->Modifier(N, M);
  EXPECT_EQ(CalculerEmpreinteBaseXiMinimale(*B), E0);

  M.Ident = 6;  // the Ident field of one row
  B->Matieres->ModifierArticleControle(N, &M, 2);
  EXPECT_NE(CalculerEmpreinteBaseXiMinimale(*B), E0);
  M.Ident = 5;
  B->Matieres->ModifierArticleControle(N, &M, 2);
  EXPECT_EQ(CalculerEmpreinteBaseXiMinimale(*B), E0);

  // An article made locally exists on this copy only.
  MatiereEmpreinte(*B, u"Locale", cPremierIdentLocal);
  EXPECT_EQ(CalculerEmpreinteBaseXiMinimale(*B), E0);

  // The same Ident in another table gives another digest.
  auto B2 = NouvelleBaseEssai();
  TypeSalleEssaiCS S;
  S.Nom = u"B12";
  const Cardinal NS = B2->Salles->Creer(S);
  S = B2->Salles->GetValeur(NS);
  S.Ident = 5;
  B2->Salles->ModifierArticleControle(NS, &S, 2);
  EXPECT_NE(CalculerEmpreinteBaseXiMinimale(*B2), E0);
}

TEST(EmpreinteBaseXi, DescriptionDuContenu) {
  auto B = NouvelleBaseEssai();
  MatiereEmpreinte(*B, u"Maths", 9);
  MatiereEmpreinte(*B, u"Latin", 4);
  EXPECT_EQ(DecrireContenuBaseXi(*B),
            u"TTableCoursEssaiCS\r\nFin de TTableCoursEssaiCSTTableCoursEssaiCS\r\n"
            u"TTableMatieresEssaiCS\r\n4\r\n9\r\nFin de TTableMatieresEssaiCSTTableMatieresEssaiCS\r\n"
            u"TTableSallesEssaiCS\r\nFin de TTableSallesEssaiCSTTableSallesEssaiCS\r\n");
  // An article of Ident 0 is shown with its content between two lines of stars.
  const Cardinal N = MatiereEmpreinte(*B, u"Sans ident");
  TypeMatiereEssaiCS M = B->Matieres->GetValeur(N);
  M.Ident = 0;
  B->Matieres->ModifierArticleControle(N, &M, 2);
  const String T = DecrireContenuBaseXi(*B);
  const String LEtoiles(24, u'*');
  const auto P = T.find(u"TTableMatieresEssaiCS\r\n0\r\n" + LEtoiles + u"\r\n");
  ASSERT_NE(P, String::npos) << UTF8Encode(T);
  EXPECT_NE(T.find(u"Sans ident", P), String::npos);
  EXPECT_NE(T.find(LEtoiles + u"\r\n4\r\n9\r\nFin de TTableMatieresEssaiCS", P), String::npos);
}
