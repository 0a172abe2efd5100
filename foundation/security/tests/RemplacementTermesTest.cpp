#include <gtest/gtest.h>

#include "foundation/security/RemplacementTermes.h"

namespace cy {
namespace test_RemplacementTermesTest {

String Substituer(const String& AMot, const String& ARemplacement, bool AEntreCrochets, String ATexte) {
  RemplacerTerme(AMot, ARemplacement, AEntreCrochets, ATexte);
  return ATexte;
}

TEST(RemplacementTermes, Substitution) {
  struct Cas {
    const char16_t* Texte;
    bool Crochets;
    const char16_t* Attendu;
  } const cCas[] = {
      // The text is only the term: the replacement in the term's case style.
      {u"professeur", false, u"enseignant"},
      {u"PROFESSEUR", false, u"ENSEIGNANT"},
      {u"Professeur", true, u"Enseignant"},
      // Inside a sentence: old term kept, new one in brackets.
      {u"Le professeur arrive.", false, u"Le professeur [enseignant] arrive."},
      {u"Le Professeur arrive.", false, u"Le Professeur [enseignant] arrive."},
      {u"LE PROFESSEUR ARRIVE", false, u"LE PROFESSEUR [ENSEIGNANT] ARRIVE"},
      {u"Professeur principal", true, u"[Enseignant] principal"},
      {u"(professeur)/Professeur", true, u"([enseignant])/[Enseignant]"},
      // Not whole words: glued to letters or digits, or followed by a hyphen.
      {u"professeurs du lycée", false, u"professeurs du lycée"},
      {u"Sous-professeur2 ici", false, u"Sous-professeur2 ici"},
      {u"professeur-adjoint et professeur", false, u"professeur-adjoint et professeur [enseignant]"},
      // No occurrence at all.
      {u"Élève", false, u"Élève"},
  };
  for (const auto& C : cCas) EXPECT_EQ(Substituer(u"Professeur", u"Enseignant", C.Crochets, C.Texte), C.Attendu);
}

TEST(RemplacementTermes, CasseAdaptee) {
  EXPECT_EQ(AdapterCasse(u"TD", u"Travaux dirigés"), u"Travaux dirigés");
  EXPECT_EQ(AdapterCasse(u"Td", u"travaux dirigés"), u"Travaux dirigés");
  EXPECT_EQ(AdapterCasse(u"td", u"Travaux Dirigés"), u"travaux dirigés");
  EXPECT_EQ(AdapterCasse(u"ÉLÈVE", u"étudiant"), u"ÉTUDIANT");
  EXPECT_EQ(AdapterCasse(u"Élève", u"élève [étudiant]"), u"Élève [étudiant]");
  EXPECT_EQ(AdapterCasse(u"Élève", u"[étudiant]"), u"[Étudiant]");
  EXPECT_EQ(AdapterCasse(u"Élève", u"a[b]"), u"A[B]");
  // The exact "TD" occurrence keeps the replacement's own case.
  EXPECT_EQ(Substituer(u"td", u"Séance", true, u"Le TD commence"), u"Le [Séance] commence");
}

TEST(RemplacementTermes, Separateurs) {
  const String T = u"a b!c\"d'e(f)g,h.i/j:k;l<m>n?o-p";
  for (Integer P = 1; P <= static_cast<Integer>(T.size()); ++P)
    EXPECT_EQ(EstSeparateur(T, P), P % 2 == 0 && T[static_cast<std::size_t>(P - 1)] != u'-') << P;
  EXPECT_FALSE(EstSeparateur(T, 0));
  EXPECT_FALSE(EstSeparateur(T, static_cast<Integer>(T.size()) + 1));
  EXPECT_TRUE(EstMotEntier(1, u"mot", u"mot"));
  EXPECT_TRUE(EstMotEntier(3, u"a mot.", u"mot"));
  EXPECT_FALSE(EstMotEntier(2, u"amot", u"mot"));
}

TEST(RemplacementTermes, CasLimites) {
  EXPECT_EQ(RemplacerMotsEntiers(u"abc", u"", u"x"), u"abc");  // an empty term changes nothing
  EXPECT_EQ(Substituer(u"", u"x", false, u"abc"), u"abc");
  // Without overlap: "aa" in "aaa" is found once, at the start, not whole.
  EXPECT_EQ(RemplacerMotsEntiers(u"aaa aa", u"aa", u"b"), u"aaa b");
  // A text whose upper case is longer (ß) keeps occurrences in place.
  EXPECT_EQ(Substituer(u"classe", u"division", false, u"Straße classe"), u"Straße classe [division]");
  String T = u"a$R\u00A7b$R\u00A7";
  SupprimerMarqueurRemplacement(T);
  EXPECT_EQ(T, u"ab");
}

}  // namespace test_RemplacementTermesTest
}  // namespace cy
