// Hour labels and sequence labels: the generated default day, places of
// uneven minutes, labels past midnight, visibility switches, completion of
// sequence labels, recorded changes with their indices, byte form, and the
// refusal of places and hours outside the tables.
#include <gtest/gtest.h>

#include "dataengine/BaseXi.h"
#include "dataengine/CommandeModification.h"
#include "domain/base/ParametresLibelleHeure.h"
#include "domain/base/ParametresTemps.h"
#include "foundation/base/DateUtils.h"
#include "foundation/base/Stream.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/CustomParametre.h"

using namespace cy;

namespace test_ParametresLibelleHeureTest {

class TBaseLibellesEssai : public TBaseXi {
  CY_CLASSE(TBaseLibellesEssai, TBaseXi)
 public:
  TBaseLibellesEssai() : TBaseXi(0) {}
  void CreerTables() override {}
};

class TPersistanceLibelles : public TObjetInterfacable, public virtual IPersistanceParametresBase {
  CY_CLASSE(TPersistanceLibelles, TObjetInterfacable)
  CY_INTERFACES(IPersistanceParametresBase)
 public:
  TPersistanceLibelles() : TObjetInterfacable(true) {}
  void ModifierParametre(Integer AIndice, const TDictionnaireParametres& AArguments, Integer) override {
    String L = IntToStr(AIndice);
    for (const auto& [N, V] : AArguments.Elements()) L += u" " + N;
    Journal.push_back(L);
    Derniers = AArguments.Elements();
  }
  Boolean EstModificationLocale() override { return false; }
  Integer GetRangBase() override { return 0; }
  String GetNomFichierBase() override { return String(); }
  Boolean EstBaseChargee() override { return true; }
  std::vector<String> Journal;
  std::vector<std::pair<String, IPtr<ICustomParametre>>> Derniers;
};

// A time grid and both label blocks in a base.
struct TLibelles {
  TLibelles(Integer APlacesParHeure = 2, Integer AHeures = 10, Double ASequence = 1.0 / 24)
      : Base(Construire<TBaseLibellesEssai>()) {
    Temps = Construire<TParametresTemps>(nullptr);
    Base->AjouterParametres(Temps);
    Temps->Reinitialiser({EncodeDate(2025, 9, 1), TJourCY::CardinalEnEnsembleJoursCY(126), APlacesParHeure, AHeures, 52,
                          TypeDuree(ASequence)});
    Heures = Construire<TParametresLibelleHeure>(Temps);
    Base->AjouterParametres(Heures);
    Sequences = Construire<TParametresLibelleSequence>(Temps);
    Base->AjouterParametres(Sequences);
    Persistance = IPtr<TPersistanceLibelles>(Construire<TPersistanceLibelles>());
    Heures->SetPersistance(IPtr<IPersistanceParametresBase>(Persistance.get()));
    Sequences->SetPersistance(IPtr<IPersistanceParametresBase>(Persistance.get()));
  }
  ~TLibelles() {
    Heures->SetPersistance(nullptr);
    Sequences->SetPersistance(nullptr);
    Base->Free();
  }
  TBaseLibellesEssai* Base;
  TParametresTemps* Temps;
  TParametresLibelleHeure* Heures;
  TParametresLibelleSequence* Sequences;
  IPtr<TPersistanceLibelles> Persistance;
};

// The tests stay inside the file's namespace, so that files batched together never
// see each other's helpers.

TEST(LibellesHeures, JourParDefaut) {
  TLibelles L;
  L.Heures->Reinitialiser();
  TParametresLibelleHeure* H = L.Heures;
  EXPECT_EQ(H->GetHoraire(H_Debut, 0), u"08h00");
  EXPECT_EQ(H->GetHoraire(H_Fin, 0), u"08h30");
  EXPECT_EQ(H->GetHoraire(H_Debut, 1), u"08h30");
  EXPECT_EQ(H->GetHoraire(H_Fin, 19), u"18h00");
  EXPECT_EQ(H->GetHoraire(H_Debut, 20), u"18h00");
  EXPECT_EQ(H->GetHoraire(H_Fin, 20), u"18h30");
  EXPECT_EQ(H->GetHoraire(H_Debut, 21), String());
  // Starts and ends on a whole hour are shown.
  EXPECT_TRUE(H->GetVisibleEcranZir(H_Debut, 0));
  EXPECT_FALSE(H->GetVisibleEcranZir(H_Debut, 1));
  EXPECT_FALSE(H->GetVisibleImpressionPlanning(H_Fin, 0));
  EXPECT_TRUE(H->GetVisibleImpressionPlanning(H_Fin, 1));
  EXPECT_EQ(H->PlacesDebutVisiblesEcranZir(), (TArray<Integer>{0, 2, 4, 6, 8, 10, 12, 14, 16, 18}));
  // The reset records nothing.
  EXPECT_TRUE(L.Persistance->Journal.empty());
}

TEST(LibellesHeures, MinutesDesPlacesEtMinuit) {
  struct TCas {
    Integer PlacesParHeure;
    Double Sequence;
    const char16_t* Depart;
    Integer Place;
    const char16_t* Debut;
    const char16_t* Fin;
  };
  for (const TCas& K : {
           TCas{3, 1.0 / 24, u"8h", 1, u"08h20", u"08h40"},          // places of 20 minutes
           TCas{2, 55.0 / 1440, u"8h", 1, u"08h27", u"08h54"},       // 27 minutes, the remainder dropped
           TCas{2, 1.0 / 24, u"23h30", 2, u"00h30", u"01h00"},       // past midnight, modulo 24
           TCas{2, 1.0 / 24, u"7h45", 0, u"07h45", u"08h15"},
       }) {
    TLibelles L(K.PlacesParHeure, 10, K.Sequence);
    L.Heures->GenererLibelles(0, K.Depart);
    EXPECT_EQ(L.Heures->GetHoraire(H_Debut, static_cast<TypePlaceLibelleHeure>(K.Place)), K.Debut) << K.Place;
    EXPECT_EQ(L.Heures->GetHoraire(H_Fin, static_cast<TypePlaceLibelleHeure>(K.Place)), K.Fin) << K.Place;
  }
}

TEST(LibellesHeures, HeureDebutParDefaut) {
  for (const auto& [Heures, Debut] : {std::pair{10, 8}, std::pair{16, 8}, std::pair{18, 6}, std::pair{24, 0}}) {
    TLibelles L(1, Heures);
    EXPECT_EQ(L.Heures->HeureDebutParDefaut(), Debut) << Heures;
  }
  TParametresLibelleHeure* Seul = Construire<TParametresLibelleHeure>(nullptr);
  EXPECT_EQ(Seul->HeureDebutParDefaut(), 8);
  Seul->Reinitialiser();  // no grid: nothing to write
  EXPECT_EQ(Seul->GetHoraire(H_Debut, 0), String());
  Seul->Free();
}

TEST(LibellesHeures, HarmoniserVisibilites) {
  TLibelles L;
  TParametresLibelleHeure* H = L.Heures;
  H->Reinitialiser();
  H->SetVisibleEcranZir(H_Debut, 0, false);
  H->SetVisibleEcranZir(H_Debut, 5, true);
  H->SetVisibleEcranZir(H_Fin, 19, false);
  H->HarmoniserVisibilites();
  EXPECT_TRUE(H->GetVisibleEcranZir(H_Debut, 0));
  EXPECT_TRUE(H->GetVisibleEcranZir(H_Fin, 19));
  for (TypePlaceLibelleHeure I = 0; I < 19; ++I)
    for (auto Genre : {vlEcranZir, vlImpressionZir, vlEcranPlanning, vlImpressionPlanning})
      EXPECT_EQ(H->Visible(Genre, H_Fin, I), H->Visible(Genre, H_Debut, static_cast<TypePlaceLibelleHeure>(I + 1)))
          << I;
  EXPECT_TRUE(H->GetVisibleEcranZir(H_Fin, 4));
}

TEST(LibellesHeures, SettersEnregistresEtIndicesRefuses) {
  TLibelles L;
  TParametresLibelleHeure* H = L.Heures;
  H->Reinitialiser();
  H->SetHoraire(H_Debut, 0, u"08h00");
  EXPECT_TRUE(L.Persistance->Journal.empty());
  H->SetHoraire(H_Fin, 3, u"10h05");
  H->SetVisibleImpressionZir(H_Debut, 288, true);
  EXPECT_EQ(L.Persistance->Journal,
            (std::vector<String>{u"0 APositionHoraire APlaceHoraire AHoraire",
                                 u"2 APositionVisibleImpressionZir APlaceVisibleImpressionZir AVisibleImpressionZir"}));
  EXPECT_EQ(H->GetHoraire(H_Fin, 3), u"10h05");
  EXPECT_THROW(H->SetHoraire(H_Debut, 289, u"x"), ERangeError);
  EXPECT_THROW(H->GetHoraire(H_Debut, 289), ERangeError);
  // A replayed change with a place outside the tables stores nothing.
  TDictionnaireParametres A;
  A.Ajouter(u"APositionHoraire", CreerParametreInteger(0, u"APositionHoraire"));
  A.Ajouter(u"APlaceHoraire", CreerParametreInteger(70000, u"APlaceHoraire"));
  A.Ajouter(u"AHoraire", CreerParametreString(u"x", u"AHoraire"));
  EXPECT_THROW(H->AppliquerModification(0, A), ERangeError);
  TDictionnaireParametres B;
  B.Ajouter(u"APositionVisibleEcranPlanning", CreerParametreInteger(2, u"APositionVisibleEcranPlanning"));
  B.Ajouter(u"APlaceVisibleEcranPlanning", CreerParametreInteger(1, u"APlaceVisibleEcranPlanning"));
  B.Ajouter(u"AVisibleEcranPlanning", CreerParametreBooleen(true, u"AVisibleEcranPlanning"));
  EXPECT_THROW(H->AppliquerModification(3, B), ERangeError);
  TDictionnaireParametres C;
  C.Ajouter(u"APositionVisibleEcranPlanning", CreerParametreInteger(1, u"APositionVisibleEcranPlanning"));
  C.Ajouter(u"APlaceVisibleEcranPlanning", CreerParametreInteger(2, u"APlaceVisibleEcranPlanning"));
  C.Ajouter(u"AVisibleEcranPlanning", CreerParametreBooleen(true, u"AVisibleEcranPlanning"));
  H->AppliquerModification(3, C);
  EXPECT_TRUE(H->GetVisibleEcranPlanning(H_Fin, 2));
  EXPECT_EQ(L.Persistance->Journal.size(), 3u);
  H->AppliquerModification(7, C);  // no such number
  EXPECT_EQ(L.Persistance->Journal.size(), 3u);
}

TEST(LibellesHeures, FormeEnOctets) {
  TLibelles L;
  L.Heures->Reinitialiser();
  TBytesStream Flux;
  TBinaryFormatter F(nullptr, &Flux, false);
  L.Heures->EcrireValeurs(&F);
  const TBytes O = Flux.Bytes();
  // 2 x 289 labels (21 filled of 5 bytes per position), then 4 x 2 x 289 switches.
  EXPECT_EQ(O.size(), 2u * 289 * 4 + 2u * 21 * 5 + 4u * 2 * 289);
  EXPECT_EQ(TBytes(O.begin(), O.begin() + 9), (TBytes{5, 0, 0, 0, '0', '8', 'h', '0', '0'}));
  // Read back into another block: the same bytes again.
  TLibelles M;
  TBytesStream Lu(O);
  TBinaryFormatter G(nullptr, &Lu, false);
  M.Heures->LireValeurs(&G);
  TBytesStream Flux2;
  TBinaryFormatter F2(nullptr, &Flux2, false);
  M.Heures->EcrireValeurs(&F2);
  EXPECT_EQ(Flux2.Bytes(), O);
  // A truncated block stores nothing.
  TLibelles N;
  TBytesStream Court(TBytes(O.begin(), O.end() - 1));
  TBinaryFormatter H(nullptr, &Court, false);
  EXPECT_THROW(N.Heures->LireValeurs(&H), Exception);
  EXPECT_EQ(N.Heures->GetHoraire(H_Debut, 0), String());
}

TEST(LibellesSequences, CompleterEtVisibilites) {
  TLibelles L;  // 10 hours a day
  TParametresLibelleSequence* S = L.Sequences;
  S->SetHoraire(0, u"M1");
  S->SetHoraire(1, u"M2");
  S->SetHoraire(2, u"M3");
  L.Persistance->Journal.clear();
  S->CompleterLibelles();
  EXPECT_EQ(S->GetHoraire(0), u"M1");
  EXPECT_EQ(S->GetHoraire(2), u"M3");
  EXPECT_FALSE(S->GetVisibleEcranZir(0));  // kept as it was
  for (Integer I = 3; I < 10; ++I) {
    EXPECT_EQ(S->GetHoraire(static_cast<TypePlaceLibelleSequence>(I)), IntToStr(I + 1));
    EXPECT_TRUE(S->GetVisibleImpressionPlanning(static_cast<TypePlaceLibelleSequence>(I)));
  }
  EXPECT_EQ(S->GetHoraire(10), String());
  EXPECT_TRUE(L.Persistance->Journal.empty());
  EXPECT_EQ(S->HeuresVisiblesEcranZir(), (TArray<Integer>{3, 4, 5, 6, 7, 8, 9}));
  S->SetVisibleEcranPlanning(0, true);
  EXPECT_EQ(L.Persistance->Journal, std::vector<String>{u"3 AHeureVisibleEcranPlanning AVisibleEcranPlanning"});
  EXPECT_EQ(S->HeuresVisiblesEcranPlanning(), (TArray<Integer>{0, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_THROW(S->SetHoraire(24, u"x"), ERangeError);
  TDictionnaireParametres A;
  A.Ajouter(u"AHeureHoraire", CreerParametreInteger(24, u"AHeureHoraire"));
  A.Ajouter(u"AHoraire", CreerParametreString(u"x", u"AHoraire"));
  EXPECT_THROW(S->AppliquerModification(0, A), ERangeError);
}

}  // namespace test_ParametresLibelleHeureTest
