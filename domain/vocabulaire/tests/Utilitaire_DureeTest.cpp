#include <gtest/gtest.h>

#include <limits>

#include "domain/vocabulaire/Utilitaire_Duree.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/DateUtils.h"
#include "foundation/base/Format.h"
#include "foundation/base/RoutinesDemarrage.h"
#include "foundation/system/FormatsDateHeure.h"

using namespace cy;

namespace test_Utilitaire_DureeTest {

constexpr Double kMinUd = 1.0 / 1440.0;
constexpr Double kHeureUd = 1.0 / 24.0;

}  // namespace test_Utilitaire_DureeTest

using namespace test_Utilitaire_DureeTest;

TEST(Utilitaire_Duree, HoursAndMinutesFromText) {
  struct Cas {
    const char16_t* Texte;
    Integer H, M;
  };
  for (const Cas& C : {Cas{u"8h", 8, 0}, Cas{u"8h30", 8, 30}, Cas{u"10", 10, 0}, Cas{u"xh", 0, 0},
                       Cas{u" 8 h 05 ", 8, 5}, Cas{u"", 0, 0}, Cas{u"8h3x", 8, 0}, Cas{u"$10", 0, 0},
                       Cas{u"99999999999h5", 0, 5}, Cas{u"-1h", -1, 0}}) {
    Integer H = -7, M = -7;
    ChaineEnHeuresEtMinutes(C.Texte, H, M);
    EXPECT_EQ(H, C.H) << UTF8Encode(C.Texte);
    EXPECT_EQ(M, C.M) << UTF8Encode(C.Texte);
  }
  EXPECT_DOUBLE_EQ(HeuresMinutesEnDuree(u"8h30").Valeur, 510 * kMinUd);
  EXPECT_DOUBLE_EQ(HeuresMinutesEnDuree(u"bad").Valeur, 0.0);
}

TEST(Utilitaire_Duree, HourMinuteTexts) {
  EXPECT_EQ(HeureMinuteEnChaine(8, 5, false), u"08h05");
  EXPECT_EQ(HeureMinuteEnChaine(23, 75, true), u"00h15");
  EXPECT_EQ(HeureMinuteEnChaine(23, 75, false), u"24h15");
  EXPECT_EQ(HeureMinuteEnChaine(-1, 0, false), u"23h00");
  EXPECT_EQ(HeureMinuteEnChaine(0, -15, false), u"23h45");
  EXPECT_EQ(HeureMinuteEnChaine(12, 0, true), u"12h00");
  EXPECT_EQ(HeureMinuteEnChaineAvecRemplissage(8, 5, u' ', false), u"8h05");
  EXPECT_EQ(HeureMinuteEnChaineAvecRemplissage(8, 5, u'*', false), u"*8h05");
  // No overflow at the ends of the range.
  EXPECT_FALSE(HeureMinuteEnChaine(std::numeric_limits<Integer>::max(), 75, false).empty());
  EXPECT_FALSE(HeureMinuteEnChaine(std::numeric_limits<Integer>::min(), -75, true).empty());
}

TEST(Utilitaire_Duree, MonthsStarted) {
  auto D = [](Word A, Word M, Word J) { return EncodeDate(A, M, J); };
  struct Cas {
    TDateTime Debut, Fin;
    Integer Attendu;
  };
  for (const Cas& C : {Cas{D(2026, 1, 15), D(2026, 3, 20), 3}, Cas{D(2026, 1, 31), D(2026, 2, 28), 1},
                       Cas{D(2026, 1, 15), D(2026, 1, 15), 0}, Cas{D(2026, 1, 15), D(2026, 1, 16), 1},
                       Cas{D(2025, 9, 1), D(2026, 6, 30), 10}, Cas{D(2025, 11, 20), D(2026, 2, 10), 4},
                       Cas{D(2027, 1, 1), D(2026, 1, 1), 0}}) {
    EXPECT_EQ(NombreMoisEntamesEntreDates(C.Debut, C.Fin), C.Attendu);
  }
}

TEST(Utilitaire_Duree, PlacesAndDurations) {
  EXPECT_EQ(DureeEnNombreDePlaces(TypeDuree(45 * kMinUd), TypeDuree(kHeureUd), 2), 1);
  EXPECT_EQ(DureeEnNombreDePlaces(TypeDuree(60 * kMinUd), TypeDuree(kHeureUd), 2), 2);
  EXPECT_EQ(DureeEnNombreDePlaces(TypeDuree(29 * kMinUd), TypeDuree(kHeureUd), 2), 0);
  EXPECT_EQ(DureeEnNombreDePlaces(TypeDuree(-45 * kMinUd), TypeDuree(kHeureUd), 2), -1);
  EXPECT_DOUBLE_EQ(NombreDePlacesEnDuree(3, TypeDuree(kHeureUd), 2).Valeur * 86400, 5400.0);
  EXPECT_DOUBLE_EQ(NombreDePlacesEnDuree(1.5, TypeDuree(kHeureUd), 4).Valeur * 86400, 1350.0);
  EXPECT_DOUBLE_EQ(NombreDePlacesEnDuree(1, TypeDuree(7.0 / 86400), 2).Valeur * 86400, 3.0);  // whole seconds
  // Zero divisors give 0, never a division by zero.
  EXPECT_EQ(DureeEnNombreDePlaces(TypeDuree(45 * kMinUd), TypeDuree(0.0), 2), 0);
  EXPECT_EQ(DureeEnNombreDePlaces(TypeDuree(45 * kMinUd), TypeDuree(0.1 / 86400), 2), 0);
  EXPECT_EQ(DureeEnNombreDePlaces(TypeDuree::Vide(), TypeDuree(kHeureUd), 2), 0);
  EXPECT_EQ(DureeEnNombreDePlaces(TypeDuree(kHeureUd), TypeDuree::Vide(), 2), 0);
  EXPECT_DOUBLE_EQ(NombreDePlacesEnDuree(3, TypeDuree(kHeureUd), 0).Valeur, 0.0);
  EXPECT_DOUBLE_EQ(NombreDePlacesEnDuree(std::numeric_limits<Double>::quiet_NaN(), TypeDuree(kHeureUd), 2).Valeur, 0.0);
}

TEST(Utilitaire_Duree, SafeNumbers) {
  EXPECT_EQ(RegleDeTrois(2, 3, 0), 0.0);
  EXPECT_EQ(RegleDeTrois(2, 3, 4), 1.5);
  EXPECT_EQ(DivisionSure(1, 0), 0.0);
  EXPECT_EQ(DivisionSure(1, 4), 0.25);
  const Double T = CToleranceDuree;
  EXPECT_EQ(AnnulerSiNegligeable(TypeDuree(T / 2)).Valeur, 0.0);
  EXPECT_EQ(AnnulerSiNegligeable(TypeDuree(T)).Valeur, T);  // the bound itself is kept
  EXPECT_EQ(AnnulerSiNegligeable(TypeDuree(-0.4), 0.5).Valeur, 0.0);
  EXPECT_TRUE(EstNegligeable(TypeDuree(T)));
  EXPECT_TRUE(EstNegligeable(TypeDuree(-T)));
  EXPECT_FALSE(EstNegligeable(TypeDuree(2 * T)));
  EXPECT_FALSE(EstNegligeable(TypeDuree::Vide()));
}

TEST(Utilitaire_Duree, Initials) {
  struct Cas {
    const char16_t* Prenom;
    const char16_t* Initiales;
  };
  for (const Cas& C : {Cas{u"Jean-pierre Marie", u"J.-P."}, Cas{u"", u""}, Cas{u"   ", u""}, Cas{u"marie", u"M."},
                       Cas{u"--anne", u"A."}, Cas{u"jean--paul", u"J.--P."}, Cas{u"jean-", u"J.-"},
                       Cas{u"  élodie ", u"É."}, Cas{u"-", u""}}) {
    EXPECT_EQ(PrenomEnInitiales(C.Prenom), C.Initiales) << UTF8Encode(C.Prenom);
  }
}

TEST(Utilitaire_Duree, MemoModes) {
  Boolean T = true;
  EXPECT_EQ(AdapterTexteMemo(u"a\n\rb\r\nc\nd\re", 1, T, 0, u" / "), u"a / b / c / d / e");
  EXPECT_FALSE(T);
  EXPECT_EQ(AdapterTexteMemo(u"un\ndeux\ntrois", 2, T), u"un");
  EXPECT_TRUE(T);
  EXPECT_EQ(AdapterTexteMemo(u"un\r\ndeux", 2, T), u"un");
  EXPECT_TRUE(T);
  EXPECT_EQ(AdapterTexteMemo(u"seul", 2, T), u"seul");
  EXPECT_FALSE(T);
  EXPECT_EQ(AdapterTexteMemo(u"a\r\nb\rc\nd", 3, T, 0), u"a");
  EXPECT_EQ(AdapterTexteMemo(u"a\r\nb\rc\nd", 3, T, 1), u"b");
  EXPECT_EQ(AdapterTexteMemo(u"a\r\nb\rc\nd", 3, T, 3), u"d");
  EXPECT_EQ(AdapterTexteMemo(u"a\r\nb\rc\nd", 3, T, 4), u"a\r\nb\rc\nd");
  EXPECT_EQ(AdapterTexteMemo(u"a\n", 3, T, 1), u"a\n");
  EXPECT_EQ(AdapterTexteMemo(u"a\n\nb", 3, T, 1), u"");
  EXPECT_EQ(AdapterTexteMemo(u"a\nb", 7, T), u"a\nb");
}

TEST(Utilitaire_Duree, FormatManagerChoosesItsFormatter) {
  const TFormatSettings LAncien = FormatSettings();
  FormatSettings().DecimalSeparator = u',';
  FormatSettings().ThousandSeparator = u'.';
  {
    IPtr<IGestionFormatDuree> G(static_cast<IGestionFormatDuree*>(Construire<TImplGestionFormatDuree>()));
    EXPECT_EQ(G->DureeEnChaine(TypeDuree(65 * kMinUd)), u"1h05");
    EXPECT_EQ(G->DureeEnTexte(TypeDuree(1200 * 60 * kMinUd)), u"1.200h00");
    TypeDuree D;
    EXPECT_FALSE(G->TryChaineEnDuree(u"2h30", D));
    EXPECT_DOUBLE_EQ(D.Valeur, 150 * kMinUd);
    IPtr<IOutilDureeCP> O(static_cast<IOutilDureeCP*>(G.get()));
    EXPECT_EQ(O->DureeEnChaine(TypeDuree(kHeureUd)), u"1h00");

    auto* L = Construire<TImplGestionFormatDuree>(1, u"h", u"", u"", TypeDuree(kHeureUd));
    IPtr<IGestionFormatDuree> G1(static_cast<IGestionFormatDuree*>(L));
    EXPECT_EQ(G1->DureeEnChaine(TypeDuree(kMinUd)), u"0,02");
    L->ChoisirFormat(2, u"h", u"", u"", TypeDuree(55.4 * kMinUd));
    EXPECT_EQ(G1->DureeEnChaine(TypeDuree(110 * kMinUd)), u"2,00");
    L->ChoisirFormat(7, u":", u"", u"", TypeDuree(kHeureUd));
    EXPECT_EQ(G1->DureeEnChaine(TypeDuree(65 * kMinUd)), u"1:05");
    // A sequence shorter than a minute: the formatter has no length and writes nothing.
    L->ChoisirFormat(2, u"h", u"", u"", TypeDuree(0.2 * kMinUd));
    EXPECT_EQ(G1->DureeEnChaine(TypeDuree(110 * kMinUd)), u"");
    EXPECT_TRUE(G1->TryChaineEnDuree(u"1", D));
    EXPECT_TRUE(D.EstIndefinie());
    L->ChoisirFormat(2, u"h", u"", u"", TypeDuree::Vide());
    EXPECT_EQ(G1->DureeEnChaine(TypeDuree(110 * kMinUd)), u"");
  }
  FormatSettings() = LAncien;
}

TEST(Utilitaire_Duree, MinuteUnitSetAtStartUp) {
  EXPECT_TRUE(TRoutinesDemarrage::Contient(&detail_utilitaireduree::AppliquerUniteMinute));
  ReglagesHeures().AbreviationMinutes = u"min";
  detail_utilitaireduree::AppliquerUniteMinute();
  EXPECT_EQ(ReglagesHeures().AbreviationMinutes, u"mn");
}
