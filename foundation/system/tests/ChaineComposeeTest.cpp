#include <gtest/gtest.h>

#include <string>

#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"
#include "foundation/system/ChaineComposee.h"

using namespace cy;

namespace {

const String cUne = u"La clé de matière $1 n'est pas valide.";
const String cDeux = u"Les clés de matières $1 et $2 ne sont pas valides.";
const String cTrois = u"Les clés de matières $1, $2 et $3 ne sont pas valides.";

CY_RESOURCESTRING(ChaineComposeeTest, SUneTest, u"Impossible de supprimer le retard de clé $1.");
CY_RESOURCESTRING(ChaineComposeeTest, SDeuxTest, u"Impossible de supprimer les retards de clés $1 et $2.");
CY_RESOURCESTRING(ChaineComposeeTest, STroisTest, u"Impossible de supprimer les retards de clés $1, $2 et $3.");

TEST(ChaineComposeeTest, SelonLeNombreDeFragments) {
  const struct {
    TArray<String> Fragments;
    const char16_t* Attendu;
  } LCas[] = {
      {{}, u""},
      {{u"12"}, u"La clé de matière 12 n'est pas valide."},
      {{u"12", u"15"}, u"Les clés de matières 12 et 15 ne sont pas valides."},
      {{u"12", u"15", u"17"}, u"Les clés de matières 12, 15 et 17 ne sont pas valides."},
      {{u"12", u"15", u"17", u"20"}, u"Les clés de matières 12, 15, 17 et 20 ne sont pas valides."},
      {{u"1", u"2", u"3", u"4", u"5"}, u"Les clés de matières 1, 2, 3, 4 et 5 ne sont pas valides."},
      {{u"", u"2"}, u"Les clés de matières  et 2 ne sont pas valides."},
      {{u"1", u"", u"3", u""}, u"Les clés de matières 1, , 3 et  ne sont pas valides."},
  };
  for (const auto& C : LCas) {
    TypeChaineComposee L(cUne, cDeux, cTrois);
    for (const String& F : C.Fragments) L.AjouterFragment(F);
    EXPECT_EQ(L.EnChaine(), C.Attendu);
    EXPECT_EQ(L.FNombreDeFragments, C.Fragments.size());
  }
}

TEST(ChaineComposeeTest, SeparateursDistinctsEtTexteAutour) {
  // Text before the first marker and after the last; the repeated separator
  // differs from the two-item separator.
  TypeChaineComposee L(u"<$1>", u"[$1|$2]", u"{$1; $2 & $3}!");
  for (const char16_t* F : {u"a", u"b", u"c", u"d", u"e"}) L.AjouterFragment(F);
  EXPECT_EQ(L.EnChaine(), u"{a; b; c; d & e}!");
  EXPECT_EQ(L.FChaine1, u"a; b; c");
  EXPECT_EQ(L.FChaine2, u"d");
  EXPECT_EQ(L.FChaine3, u"e");

  TypeChaineComposee L2(u"$1", u"$1$2", u"$1$2$3");
  L2.AjouterFragment(u"x");
  EXPECT_EQ(L2.EnChaine(), u"x");
  L2.AjouterFragment(u"y");
  EXPECT_EQ(L2.EnChaine(), u"xy");
  // Other "$" texts are not interpreted.
  TypeChaineComposee L3(u"$0 $1 $4", u"$1 $$2", u"$1 $2 $3 $");
  L3.AjouterFragment(u"k");
  EXPECT_EQ(L3.EnChaine(), u"$0 k $4");
}

TEST(ChaineComposeeTest, ValeurCopiee) {
  TypeChaineComposee A(cUne, cDeux, cTrois);
  A.AjouterFragment(u"1");
  TypeChaineComposee B = A;
  B.AjouterFragment(u"2");
  EXPECT_EQ(A.EnChaine(), u"La clé de matière 1 n'est pas valide.");
  EXPECT_EQ(B.EnChaine(), u"Les clés de matières 1 et 2 ne sont pas valides.");
}

TEST(ChaineComposeeTest, Exception) {
  TypeChaineComposee L(SUneTest, SDeuxTest, STroisTest);
  EXPECT_NO_THROW(L.DeclencherExceptionSiNecessaire());
  for (const char16_t* F : {u"A1", u"B2", u"C3"}) L.AjouterFragment(F);
  try {
    L.DeclencherExceptionSiNecessaire();
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.ClassType(), &Exception::ClassInfo());
    EXPECT_EQ(E.Message(), u"Impossible de supprimer les retards de clés A1, B2 et C3.");
  }
}

TEST(ChaineComposeeTest, FormatsMalFormes) {
  const struct {
    String Une, Deux, Trois, Fautif;
  } LCas[] = {
      {u"sans marqueur", cDeux, cTrois, u"sans marqueur"},
      {cUne, u"Les clés $2 et $1.", cTrois, u"Les clés $2 et $1."},
      {cUne, u"Les clés $1 seulement.", cTrois, u"Les clés $1 seulement."},
      {cUne, cDeux, u"$1, $3 et $2", u"$1, $3 et $2"},
      {cUne, cDeux, u"$1 et $2", u"$1 et $2"},
      {cUne, cDeux, u"$2 $1 $3", u"$2 $1 $3"},
      {cUne, u"", cTrois, u""},
  };
  for (const auto& C : LCas) {
    try {
      TypeChaineComposee L(C.Une, C.Deux, C.Trois);
      ADD_FAILURE() << UTF8Encode(C.Fautif);
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message(), u"Erreur de format de chaine composée \"" + C.Fautif + u"\"");
    }
  }
}

}  // namespace
