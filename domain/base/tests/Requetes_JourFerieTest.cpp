// The public-holiday queries over a holiday table of the product's row
// (Ident, DateDebut, DateFin, indexed by DateFin) and a time grid whose year
// starts on Monday 7 September 2026, working days Monday to Saturday.
#include <gtest/gtest.h>

#include "dataengine/XiClientServeur.h"
#include "domain/base/ParametresTemps.h"
#include "domain/base/Requetes_JourFerie.h"
#include "domain/base/RequetesVisu_LibelleHeure.h"
#include "domain/vocabulaire/SupJour.h"
#include "foundation/base/DateUtils.h"

namespace cy {
namespace test_Requetes_JourFerieTest {

#define CY_CHAMPS_TypeJourFerieEssai(C) C(Cardinal, Ident) C(TDateTime, DateDebut) C(TDateTime, DateFin)
CY_DECLARER_RECORD(TypeJourFerieEssai);
#define CY_TABLE_TXiJourFerieEssai(I, R, G) \
  I(IndexDateDebut, NonUnique, "", "DateDebut") I(IndexDateFin, NonUnique, "", "DateFin")
CY_DECLARER_TABLE_CS(TXiJourFerieEssai, TypeJourFerieEssai);

// A row without a start date.
#define CY_CHAMPS_TypeSansDebutEssai(C) C(Cardinal, Ident) C(TDateTime, DateFin)
CY_DECLARER_RECORD(TypeSansDebutEssai);
#define CY_TABLE_TXiSansDebutEssai(I, R, G)
CY_DECLARER_TABLE_CS(TXiSansDebutEssai, TypeSansDebutEssai);

CY_DEFINIR_RECORD(TypeJourFerieEssai)
CY_DEFINIR_TABLE_CS(TXiJourFerieEssai)
CY_DEFINIR_RECORD(TypeSansDebutEssai)
CY_DEFINIR_TABLE_CS(TXiSansDebutEssai)

class TGrilleEssai : public TGrilleJoursFeries {
 public:
  explicit TGrilleEssai(TDateTime APremierLundi) : FPremierLundi(APremierLundi) {}
  TDateTime DateDuJourCYEtDeLaSemaineNumero(TypeJourCY AJourCY, Integer ASemaine) const override {
    return TDateTime(FPremierLundi.Valeur + (ASemaine - 1) * 7 + (static_cast<Integer>(AJourCY.Valeur) - 1));
  }
  Boolean EstUnJourOuvre(TDateTime ADate) const override { return TJourCY::JourCYDuJourDeDate(ADate) != CY_Dimanche; }

 private:
  TDateTime FPremierLundi;
};

TDateTime D(Word A, Word M, Word J, Word H = 0, Word Mi = 0) { return EncodeDateTime(A, M, J, H, Mi, 0, 0); }

class Requetes_JourFerieTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Table = Construire<TXiJourFerieEssai>();
    Requetes = Construire<TRequetesJourFerie>(Table, std::make_shared<TGrilleEssai>(PremierLundi));
  }
  void TearDown() override {
    Requetes->Free();
    Table->Free();
  }
  void Ferie(TDateTime ADebut, TDateTime AFin) {
    TypeJourFerieEssai L;
    L.DateDebut = ADebut;
    L.DateFin = AFin;
    Table->Creer(L);
  }
  // The Monday of week W.
  TDateTime Lundi(Integer W) const { return TDateTime(PremierLundi.Valeur + (W - 1) * 7); }
  static TypeDomaine Semaines(std::initializer_list<Integer> AListe) {
    TypeDomaine R;
    for (Integer W : AListe) R.AjouterCycle(W);
    return R;
  }

  const TDateTime PremierLundi = D(2026, 9, 7);
  TXiJourFerieEssai* Table = nullptr;
  TRequetesJourFerie* Requetes = nullptr;
};

TEST_F(Requetes_JourFerieTest, SemainesFerieesPourJour) {
  const TypeDomaine L1a10 = TypeDomaine().AjouterIntervalle(1, 10);
  // No holiday at all, or none after the Monday of week 1: none.
  EXPECT_TRUE(Requetes->SemainesFerieesPourJour(CY_Lundi, L1a10).EstVide());
  Ferie(TDateTime(Lundi(1).Valeur - 10), TDateTime(Lundi(1).Valeur - 3));
  EXPECT_TRUE(Requetes->SemainesFerieesPourJour(CY_Lundi, L1a10).EstVide());
  // One period covering the Monday of week 3.
  Ferie(TDateTime(Lundi(3).Valeur - 2), TDateTime(Lundi(3).Valeur + 1));
  EXPECT_EQ(Requetes->SemainesFerieesPourJour(CY_Lundi, L1a10), Semaines({3}));
  EXPECT_EQ(Requetes->SemainesFerieesPourJour(CY_Mardi, L1a10), Semaines({3}));
  EXPECT_TRUE(Requetes->SemainesFerieesPourJour(CY_Mercredi, L1a10).EstVide());
  // Only the weeks of the domain are looked at; an empty domain gives none.
  EXPECT_TRUE(Requetes->SemainesFerieesPourJour(CY_Lundi, Semaines({1, 2, 4, 9})).EstVide());
  EXPECT_TRUE(Requetes->SemainesFerieesPourJour(CY_Lundi, TypeDomaine()).EstVide());
  // A period on one day whose bounds carry a time of day: whole days compared.
  Ferie(D(2026, 10, 19, 12), D(2026, 10, 19, 12));  // Monday of week 7
  EXPECT_EQ(Requetes->SemainesFerieesPourJour(CY_Lundi, L1a10), Semaines({3, 7}));
}

// A day inside a long period that a shorter period, ending earlier, overlaps
// after that day: the week counts (it lies in the long one).
TEST_F(Requetes_JourFerieTest, SemainesFerieesAvecPeriodesQuiSeChevauchent) {
  Ferie(Lundi(2), Lundi(5));                                              // Monday week 2 to Monday week 5
  Ferie(TDateTime(Lundi(2).Valeur + 3), TDateTime(Lundi(2).Valeur + 5));  // Thursday to Saturday of week 2
  Ferie(Lundi(9), TDateTime(Lundi(9).Valeur + 20));                        // weeks 9 to 11 from Monday
  Ferie(TDateTime(Lundi(9).Valeur + 1), TDateTime(Lundi(9).Valeur + 2));  // inside the latter, ending first
  const TypeDomaine L1a12 = TypeDomaine().AjouterIntervalle(1, 12);
  EXPECT_EQ(Requetes->SemainesFerieesPourJour(CY_Lundi, L1a12), Semaines({2, 3, 4, 5, 9, 10, 11}));
  EXPECT_EQ(Requetes->SemainesFerieesPourJour(CY_Vendredi, L1a12), Semaines({2, 3, 4, 9, 10, 11}));
  // Weeks up to 63 are looked at.
  Ferie(Lundi(63), Lundi(63));
  EXPECT_EQ(Requetes->SemainesFerieesPourJour(CY_Lundi, Semaines({62, 63})), Semaines({63}));
}

TEST_F(Requetes_JourFerieTest, JoursFeriesDansIntervalles) {
  const TIntervalDatetimeDynArray LMai = {TypeIntervalDateTime::Create(D(2026, 5, 1), D(2026, 5, 31))};
  EXPECT_TRUE(Requetes->JoursFeriesDansIntervalles(LMai, false).empty());  // no holiday yet
  // 1 May 2026 is a Friday, 10 May a Sunday (not a working day).
  Ferie(D(2026, 5, 1), D(2026, 5, 1));
  Ferie(D(2026, 5, 10), D(2026, 5, 10));
  Ferie(D(2026, 12, 24), D(2027, 1, 2));
  EXPECT_EQ(Requetes->JoursFeriesDansIntervalles(LMai, false), (TArray<TDateTime>{D(2026, 5, 1), D(2026, 5, 10)}));
  EXPECT_EQ(Requetes->JoursFeriesDansIntervalles(LMai, true), (TArray<TDateTime>{D(2026, 5, 1)}));
  EXPECT_EQ(Requetes->NombreJoursFeriesDansIntervalles(LMai, false), 2);
  EXPECT_EQ(Requetes->NombreJoursFeriesDansIntervalles(LMai, true), 1);
  EXPECT_TRUE(Requetes->JoursFeriesDansIntervalles({}, false).empty());

  struct TCas {
    const char* Nom;
    TIntervalDatetimeDynArray Intervalles;
    TArray<TDateTime> Attendu;
  };
  const TCas LCas[] = {
      {"a morning from 08:00", {TypeIntervalDateTime::Create(D(2026, 5, 1, 8), D(2026, 5, 1, 12))}, {D(2026, 5, 1)}},
      {"overnight into a holiday", {TypeIntervalDateTime::Create(D(2026, 4, 30, 8), D(2026, 5, 1, 7))}, {D(2026, 5, 1)}},
      {"the day before only", {TypeIntervalDateTime::Create(D(2026, 4, 30, 8), D(2026, 4, 30, 23, 59))}, {}},
      {"overlapping intervals, no repetition",
       {TypeIntervalDateTime::Create(D(2026, 4, 1), D(2026, 5, 5)), TypeIntervalDateTime::Create(D(2026, 5, 1, 9), D(2026, 5, 12))},
       {D(2026, 5, 1), D(2026, 5, 10)}},
      {"part of a long period", {TypeIntervalDateTime::Create(D(2027, 1, 1, 10), D(2027, 1, 31))}, {D(2027, 1, 1), D(2027, 1, 2)}},
      {"intervals out of order",
       {TypeIntervalDateTime::Create(D(2026, 12, 31), D(2026, 12, 31)), TypeIntervalDateTime::Create(D(2026, 5, 10), D(2026, 5, 10))},
       {D(2026, 5, 10), D(2026, 12, 31)}},
      {"an open end", {TypeIntervalDateTime::Create(D(2026, 12, 30).Valeur, TypeIntervalDateTime::CFinOuverte)},
       {D(2026, 12, 30), D(2026, 12, 31), D(2027, 1, 1), D(2027, 1, 2)}},
      {"an end before the start", {TypeIntervalDateTime::Create(D(2026, 5, 31), D(2026, 5, 1))}, {}},
  };
  for (const TCas& C : LCas) EXPECT_EQ(Requetes->JoursFeriesDansIntervalles(C.Intervalles, false), C.Attendu) << C.Nom;
}

// The same questions asked of the base's time parameters.
TEST(Requetes_JourFerie, SurLesParametresDeTemps) {
  TParametresTemps* T = Construire<TParametresTemps>(nullptr);
  TypeDescriptionGrille G;
  G.PremierLundi = D(2026, 9, 7);
  for (TypeJourCY_Base J = CY_Lundi; J <= CY_Vendredi; J = static_cast<TypeJourCY_Base>(J + 1)) G.JoursOuvres.Include(J);
  G.PlacesParHeure = 2;
  G.HeuresParJour = 10;
  G.NombreSemaines = 40;
  G.DureeSequence = TypeDuree(1.0 / 24);
  T->Reinitialiser(G);
  TXiJourFerieEssai* Table = Construire<TXiJourFerieEssai>();
  TypeJourFerieEssai L;
  L.DateDebut = D(2026, 10, 24);  // Saturday 24 October to Monday 2 November
  L.DateFin = D(2026, 11, 2);
  Table->Creer(L);
  {
    TRequetesJourFerie R(Table, T);
    EXPECT_EQ(R.SemainesFerieesPourJour(CY_Lundi, TypeDomaine().AjouterIntervalle(1, 10)),
              TypeDomaine().AjouterCycle(8).AjouterCycle(9));
    const TIntervalDatetimeDynArray LOctobre = {TypeIntervalDateTime::Create(D(2026, 10, 1), D(2026, 10, 31))};
    EXPECT_EQ(R.NombreJoursFeriesDansIntervalles(LOctobre, false), 8);  // 24 to 31 October
    EXPECT_EQ(R.NombreJoursFeriesDansIntervalles(LOctobre, true), 5);   // Monday 26 to Friday 30
  }
  Table->Free();
  T->Free();
}

TEST(Requetes_JourFerie, TableSansDateDeDebutRefusee) {
  TXiSansDebutEssai* T = Construire<TXiSansDebutEssai>();
  try {
    TRequetesJourFerie LRequetes(T, std::make_shared<TGrilleEssai>(D(2026, 9, 7)));
    ADD_FAILURE() << "a table without DateDebut was accepted";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Table des jours fériés sans champ date DateDebut");
  }
  T->Free();
}

TEST(RequetesVisu_LibelleHeure, GardeSesParametres) {
  TRequetesVisuLibelleHeure L(nullptr, nullptr);
  EXPECT_EQ(L.GetParametresTemps(), nullptr);
  EXPECT_EQ(L.ClassName(), u"TRequetesVisuLibelleHeure");
}

}  // namespace test_Requetes_JourFerieTest
}  // namespace cy
