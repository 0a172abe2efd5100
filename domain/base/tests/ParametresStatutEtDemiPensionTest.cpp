// Teacher status, default unavailability and translation-change blocks
// (defaults, local property, arrays by instance, places by resource kind),
// and the lunch break (defaults from the grid and the labels, byte form,
// recorded pause changes, refused pause numbers).
#include <gtest/gtest.h>

#include "OctetsParametresEssai.h"

#include "dataengine/BaseXi.h"
#include "dataengine/CommandeModification.h"
#include "domain/base/ParametresDemiPension.h"
#include "domain/base/ParametresLibelleHeure.h"
#include "domain/base/ParametresStatutProfesseur.h"
#include "domain/base/ParametresTemps.h"
#include "foundation/base/CodageLE.h"
#include "foundation/base/DateUtils.h"
#include "foundation/base/Stream.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/CustomParametre.h"

using namespace cy;

namespace test_ParametresStatutEtDemiPensionTest {

using test_OctetsParametres::Ecrire;
using test_OctetsParametres::Lire;
using test_OctetsParametres::TOctets;

class TBaseStatutEssai : public TBaseXi {
  CY_CLASSE(TBaseStatutEssai, TBaseXi)
 public:
  TBaseStatutEssai() : TBaseXi(0) {}
  void CreerTables() override {}
};

class TJournalEssai : public TObjetInterfacable, public virtual IPersistanceParametresBase {
  CY_CLASSE(TJournalEssai, TObjetInterfacable)
  CY_INTERFACES(IPersistanceParametresBase)
 public:
  TJournalEssai() : TObjetInterfacable(true) {}
  void ModifierParametre(Integer AIndice, const TDictionnaireParametres& AArguments, Integer) override {
    String L = IntToStr(AIndice);
    for (const auto& [N, V] : AArguments.Elements()) {
      L += u" " + N;
      IPtr<IParametreInteger> I;
      if (Supports<IParametreInteger>(V, I)) L += u"=" + IntToStr(I->GetValeur());
    }
    Journal.push_back(L);
  }
  Boolean EstModificationLocale() override { return false; }
  Integer GetRangBase() override { return 0; }
  String GetNomFichierBase() override { return String(); }
  Boolean EstBaseChargee() override { return true; }
  std::vector<String> Journal;
};

struct TEcoute {
  void Recevoir(TPublisher*, const TArray<String>& AEvenement, void* AArg) {
    Recus.push_back(AEvenement.back());
    Arguments.push_back(AArg);
  }
  TypeCallbackNotification Callback() { return TypeCallbackNotification::De<TEcoute, &TEcoute::Recevoir>(this); }
  std::vector<String> Recus;
  std::vector<void*> Arguments;
};

// A base with a grid of APlacesParJour places (2 per hour) and its labels from 8h.
struct TBase {
  explicit TBase(Integer AHeures = 10) : Base(Construire<TBaseStatutEssai>()) {
    Temps = Construire<TParametresTemps>(nullptr);
    Base->AjouterParametres(Temps);
    Temps->Reinitialiser({EncodeDate(2025, 9, 1), TJourCY::CardinalEnEnsembleJoursCY(126), 2, AHeures, 52,
                          TypeDuree(1.0 / 24)});
    Libelles = Construire<TParametresLibelleHeure>(Temps);
    Base->AjouterParametres(Libelles);
    Libelles->Reinitialiser();
    Journal = IPtr<TJournalEssai>(Construire<TJournalEssai>());
    Base->GetPublisher()->Abonner(Ecoute.Callback(), {});
  }
  template <class T>
  T* Ajouter(T* ABloc) {
    Base->AjouterParametres(ABloc);
    ABloc->SetPersistance(IPtr<IPersistanceParametresBase>(Journal.get()));
    Blocs.push_back(ABloc);
    return ABloc;
  }
  ~TBase() {
    Base->GetPublisher()->Desabonner(Ecoute.Callback(), {});
    for (TParametresBase* B : Blocs) B->SetPersistance(nullptr);
    Base->Free();
  }
  TBaseStatutEssai* Base;
  TParametresTemps* Temps;
  TParametresLibelleHeure* Libelles;
  IPtr<TJournalEssai> Journal;
  std::vector<TParametresBase*> Blocs;
  TEcoute Ecoute;
};


// The tests stay inside the file's namespace, so that files batched together never
// see each other's helpers.

TEST(ParametresStatutProfesseur, DefautsEtProprieteLocale) {
  TBase B;
  auto* S = B.Ajouter(Construire<TParametresStatutProfesseur>());
  S->Reinitialiser();
  EXPECT_EQ(S->GetNbMoisParDefaut(), 12);
  EXPECT_EQ(S->GetT3MinParDefaut().Valeur, 184.5 / 24);
  EXPECT_EQ(S->GetSeuilHSA().Valeur, 1435.0 / 24);
  EXPECT_EQ(S->GetCycleT1(), 3);
  EXPECT_TRUE(B.Journal->Journal.empty());
  // The local contribution is never recorded, but a rollback restores it.
  TInfosRollbackParametresBase Instantane(TInfosRollbackParametresBase::NomPour(S), S);
  Instantane.SerialiserParametres();
  S->SetAncienApportParDefautProfesseur(TypeDuree(0.5));
  EXPECT_TRUE(B.Journal->Journal.empty());
  Instantane.Rollback(cRollbackHorsSimu);
  EXPECT_EQ(S->GetAncienApportParDefautProfesseur().Valeur, 0);
  // Integer, Double, Integer, then four Doubles; the rollback form adds the contribution.
  const TBytes V = TOctets()
                       .Int(12)
                       .Dbl(184.5 / 24)
                       .Int(3)
                       .Dbl(35.0 / 24)
                       .Dbl(3.0 / 24)
                       .Dbl(1435.0 / 24)
                       .Dbl(130.0 / 24)
                       .B;
  EXPECT_EQ(Ecrire([&](IFormatter* F) { S->EcrireValeurs(F); }), V);
  EXPECT_EQ(Ecrire([&](IFormatter* F) { S->EcrireValeursRollback(F); }), TOctets{V}.Dbl(0).B);
  S->SetMaxHSS(TypeDuree(4.0 / 24));
  EXPECT_EQ(B.Journal->Journal, std::vector<String>{u"6 AMaxHSS"});
  // The change numbers 0 and 1 belong to no property.
  TDictionnaireParametres A;
  A.Ajouter(u"ANbMoisParDefaut", CreerParametreInteger(10, u"ANbMoisParDefaut"));
  S->AppliquerModification(1, A);
  EXPECT_EQ(S->GetNbMoisParDefaut(), 12);
  S->AppliquerModification(2, A);
  EXPECT_EQ(S->GetNbMoisParDefaut(), 10);
}

TEST(ParametresIndispoParDefaut, PlacesParGenreEtTableauxParInstance) {
  TBase B;
  auto* I = B.Ajouter(Construire<TParametresIndispoParDefaut>());
  I->Reinitialiser();
  I->SetPlacesIndispoParDefautProfesseur({1, 2, 3});
  I->SetPlacesVoeuParDefautClasse({40});
  EXPECT_EQ(I->PlacesIndispoParDefaut(ProfesseurEx), (TArray<TypePlace>{1, 2, 3}));
  EXPECT_EQ(I->PlacesVoeuParDefaut(ClasseEx), (TArray<TypePlace>{40}));
  EXPECT_TRUE(I->PlacesIndispoParDefaut(SalleEx).empty());
  EXPECT_TRUE(I->PlacesIndispoParDefaut(GroupeEx).empty());
  EXPECT_TRUE(I->PlacesVoeuParDefaut(SalleEx).empty());
  // The same content again is a new array: recorded again.
  I->SetPlacesIndispoParDefautProfesseur({1, 2, 3});
  EXPECT_EQ(B.Journal->Journal,
            (std::vector<String>{u"0 AIndispoParDefautProfesseur", u"3 AVoeuParDefautClasse",
                                 u"0 AIndispoParDefautProfesseur"}));
  // Four arrays, each as its count and elements.
  EXPECT_EQ(Ecrire([&](IFormatter* F) { I->EcrireValeurs(F); }),
            TOctets().Int(3).Int(1).Int(2).Int(3).Int(0).Int(0).Int(1).Int(40).B);
  auto* T = B.Ajouter(Construire<TParametresModificationTraduction>());
  T->Reinitialiser();
  EXPECT_TRUE(T->GetAvecRemplacement());
  EXPECT_EQ(Ecrire([&](IFormatter* F) { T->EcrireValeursRollback(F); }), TOctets().Bool(true).B);
}

TEST(ParametresDemiPension, DefautsSelonLaGrille) {
  struct TCas {
    Integer Heures;  // places per day = 2 x hours
    bool SansMidi;
    Integer Debut, Fin, Duree;
  };
  for (const TCas& K : {TCas{10, false, 8, 12, 2},   // the label 12h00 at place 8
                        TCas{10, true, 8, 12, 2},    // no "12": 10 - 2
                        TCas{2, true, 2, 3, 1}}) {   // 4 places: 4 div 2 is not above 2
    TBase B(K.Heures);
    if (K.SansMidi)
      for (TypePlaceLibelleHeure P = 0; P < 30; ++P) B.Libelles->SetHoraire(H_Debut, P, u"x");
    auto* D = B.Ajouter(Construire<TParametresDemiPension>(B.Libelles, B.Temps));
    D->Reinitialiser();
    EXPECT_EQ(D->GetDebut(), K.Debut) << K.Heures;
    EXPECT_EQ(D->GetFin(), K.Fin) << K.Heures;
    EXPECT_EQ(D->GetDuree(), K.Duree) << K.Heures;
    EXPECT_FALSE(D->DemiPensionActive());
    EXPECT_TRUE(D->GetRegroupementAutourDP());
  }
  TBase B;
  auto* D = B.Ajouter(Construire<TParametresDemiPension>(B.Libelles, B.Temps));
  D->SetDebut(18);
  EXPECT_EQ(D->FinParDefaut(), 19);  // 18 + 4 passes the last place 19
  D->SetFin(19);
  EXPECT_EQ(D->DureeParDefaut(), 1);  // a window of one place
  D->SetDebut(10);
  EXPECT_EQ(D->DureeParDefaut(), 2);
  EXPECT_TRUE(D->EstDeuxiemeDemiJournee(10));
  EXPECT_FALSE(D->EstDeuxiemeDemiJournee(9));
}

TEST(ParametresDemiPension, FormeEnOctetsEtChangements) {
  TBase B;
  auto* D = B.Ajouter(Construire<TParametresDemiPension>(B.Libelles, B.Temps));
  D->Reinitialiser();
  B.Ecoute.Recus.clear();
  D->SetGenresRessources(TypeGenresRessourcesEx{ProfesseurEx, ClasseEx, MaterielEx});
  D->SetPauseActive(2, true);
  D->SetPausePlace(4, 17);
  D->SetDuree(3);
  // The kinds as a Cardinal holding the two bytes, the four switches, then the four places.
  EXPECT_EQ(Ecrire([&](IFormatter* F) { D->EcrireValeurs(F); }),
            TOctets()
                .Int(8)
                .Int(12)
                .Int(3)
                .Card((1u << 0) | (1u << 2) | (1u << 10))
                .Bool(true)
                .Int(0)
                .Int(0)
                .Bool(false)
                .Bool(true)
                .Bool(false)
                .Bool(false)
                .Int(0)
                .Int(0)
                .Int(0)
                .Int(17)
                .B);
  B.Journal->Journal.clear();
  B.Ecoute.Recus.clear();
  D->SetPausePlace(2, 9);
  D->SetDuree(4);
  EXPECT_EQ(B.Journal->Journal, (std::vector<String>{u"10 APausePausePlace=2 APausePlace=9", u"3 ADuree=4"}));
  EXPECT_EQ(B.Ecoute.Recus, std::vector<String>{u"PAUSEPLACE"});
  EXPECT_TRUE(D->DemiPensionActive());
  // Pause numbers outside 1 to 4 are refused, set or replayed.
  EXPECT_THROW(D->SetPausePlace(5, 1), ERangeError);
  EXPECT_THROW(D->SetPauseActive(0, true), ERangeError);
  TDictionnaireParametres A;
  A.Ajouter(u"APausePausePlace", CreerParametreInteger(7, u"APausePausePlace"));
  A.Ajouter(u"APausePlace", CreerParametreInteger(3, u"APausePlace"));
  EXPECT_THROW(D->AppliquerModification(10, A), ERangeError);
  TDictionnaireParametres C;
  C.Ajouter(u"APausePausePlace", CreerParametreInteger(3, u"APausePausePlace"));
  C.Ajouter(u"APausePlace", CreerParametreInteger(11, u"APausePlace"));
  D->AppliquerModification(10, C);
  EXPECT_EQ(D->GetPausePlace(3), 11);
  D->AppliquerModification(8, C);  // no such number
  EXPECT_EQ(B.Journal->Journal.size(), 3u);
}

}  // namespace test_ParametresStatutEtDemiPensionTest
