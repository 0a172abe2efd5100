#include <gtest/gtest.h>

#include "domain/vocabulaire/EnumerationsStages.h"
#include "foundation/base/Format.h"

using namespace cy;

// ---- Internships, money --------------------------------------------------------------------------

TEST(EnumerationsStages, MontantsEtDevises) {
  const TFormatSettings LAvant = FormatSettings();
  FormatSettings().DecimalSeparator = u',';
  FormatSettings().ThousandSeparator = u' ';
  const struct {
    Double Montant;
    TypeDevise Devise;
    bool GrandEspace;
    const char16_t* Texte;
  } cCas[] = {{1, DCH_EuroEnLettres, false, u"1,00 euro"},
              {0, DCH_EuroEnLettres, false, u"0,00 euros"},
              {2, DCH_EuroEnLettres, false, u"2,00 euros"},
              {0.5, DCH_EuroEnLettres, false, u"0,50 euro"},
              {-1, DCH_EuroEnLettres, false, u"-1,00 euros"},
              {1234.5, DCH_Euro, false, u"1 234,50 €"},
              {1234.5, DCH_Euro, true, u"1 234,50   €"},
              {3, DCH_Dollar, false, u"3,00 $"},
              {3, DCH_LivreSterling, false, u"3,00 £"},
              {3, DCH_FrancSuisse, false, u"3,00 CHF"},
              {3, DCH_FrancPacifique, false, u"3,00 XPF"},
              {3, DCH_RoupieIndienne, false, u"3,00 rupee"},
              {3, DCH_RealBresilien, true, u"3,00   R$"},
              {3, static_cast<TypeDevise>(8), false, u"3,00 "}};  // no currency text
  for (const auto& C : cCas)
    EXPECT_EQ(MontantEnTexte(C.Montant, C.Devise, C.GrandEspace), C.Texte) << C.Montant << " " << int(C.Devise);
  FormatSettings() = LAvant;
}

TEST(EnumerationsStages, Textes) {
  EXPECT_EQ(TexteTypeContratAlternance(TCA_Professionnalisation), u"Professionnalisation");
  EXPECT_EQ(TexteTypeContratAlternance(TCA_Apprentissage), u"Apprentissage");
  EXPECT_EQ(TexteTypeContratAlternance(TCA_Indefini), u"Indéfini");
  EXPECT_EQ(TexteTypeContratAlternance(TCA_Autre), u"Autre contrat");
  EXPECT_EQ(TexteRuptureALInitiative(RI_Entreprise), u"Entreprise");
  EXPECT_EQ(TexteRuptureALInitiative(RI_Etudiant), u"Etudiant");
  EXPECT_EQ(TexteCotisation(TC_Sans), u"");
  EXPECT_EQ(TexteCotisation(TC_Oui), u"Oui");
  EXPECT_EQ(TexteCotisation(TC_Non), u"Non");
  EXPECT_EQ(TexteRemuneration(RemuNourriture), u"RemuNourriture");
  EXPECT_EQ(TexteRemuneration(RemuDivers), u"RemuDivers");
  // Two lists with the same value names, each with its own.
  EXPECT_EQ(TypeInfo<TypeEntrepriseUtilisationApi>()->NomValeur(EUA_Oui), u"TC_Oui");
  EXPECT_EQ(TypeInfo<TypeCotisation>()->NomValeur(TC_Oui), u"TC_Oui");
  EXPECT_EQ(TexteFormeNom(EUA_Non), u"Non");
  EXPECT_EQ(ValeurFormeNom<TypeEntrepriseUtilisationApi>(u"Sans"), EUA_Sans);
  EXPECT_EQ(NombreValeurs<TypeRaisonEchec>(), 14);
}
