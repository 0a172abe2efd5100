// Site parameters: defaults from the grid, limits of site changes by kind of
// resource, byte form, recorded changes with their indices, and indices or
// ordinals outside their types refused.
#include <gtest/gtest.h>

#include <tuple>

#include "dataengine/CommandeModification.h"
#include "domain/base/ParametresSite.h"
#include "domain/base/ParametresTemps.h"
#include "foundation/base/CodageLE.h"
#include "foundation/base/DateUtils.h"
#include "foundation/base/Stream.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/CustomParametre.h"

using namespace cy;

namespace test_ParametresSiteTest {

class TJournalSite : public TObjetInterfacable, public virtual IPersistanceParametresBase {
  CY_CLASSE(TJournalSite, TObjetInterfacable)
  CY_INTERFACES(IPersistanceParametresBase)
 public:
  TJournalSite() : TObjetInterfacable(true) {}
  void ModifierParametre(Integer AIndice, const TDictionnaireParametres& AArguments, Integer) override {
    String L = IntToStr(AIndice);
    for (const auto& [N, V] : AArguments.Elements()) L += u" " + N;
    Journal.push_back(L);
  }
  Boolean EstModificationLocale() override { return false; }
  Integer GetRangBase() override { return 0; }
  String GetNomFichierBase() override { return String(); }
  Boolean EstBaseChargee() override { return true; }
  std::vector<String> Journal;
};

struct TSite {
  explicit TSite(Integer AHeures) : Temps(Construire<TParametresTemps>(nullptr)) {
    Temps->Reinitialiser({EncodeDate(2025, 9, 1), TJourCY::CardinalEnEnsembleJoursCY(126), 2, AHeures, 52,
                          TypeDuree(1.0 / 24)});
    Site = Construire<TParametresSite>(Temps);
    Journal = IPtr<TJournalSite>(Construire<TJournalSite>());
    Site->SetPersistance(IPtr<IPersistanceParametresBase>(Journal.get()));
    Site->Reinitialiser();
  }
  ~TSite() {
    Site->SetPersistance(nullptr);
    Site->Free();
    Temps->Free();
  }
  TParametresTemps* Temps;
  TParametresSite* Site;
  IPtr<TJournalSite> Journal;
};

TEST(ParametresSite, DefautsEtLimitesParGenre) {
  for (const auto& [Heures, P2, P3] : {std::tuple{10, 10, 19}, std::tuple{2, 3, 5}}) {
    TSite S(Heures);
    for (TypeGenreRessourceSite G : {grsProfesseur, grsEleve}) {
      EXPECT_EQ(S.Site->GetPositionPause(G, gpsPause1), 1);
      EXPECT_EQ(S.Site->GetPositionPause(G, gpsPause2), P2);
      EXPECT_EQ(S.Site->GetPositionPause(G, gpsPause3), P3);
      EXPECT_EQ(S.Site->GetMaxChangements(G), 3);
      EXPECT_FALSE(S.Site->GetActivationPause(G, gpsPause2));
    }
    EXPECT_FALSE(S.Site->GestionSitesActive());
    EXPECT_FALSE(S.Site->ActivationSurPauses());
    EXPECT_TRUE(S.Journal->Journal.empty());
  }
  TSite S(10);
  S.Site->SetMaxChangements(grsEleve, 2);
  S.Site->SetMaxChangements(grsProfesseur, 1);
  EXPECT_EQ(S.Site->MaxChangementsPourGenreRessource(Professeur), 1);
  for (TypeGenreRessource G : {Groupe, Classe, TD, Option}) EXPECT_EQ(S.Site->MaxChangementsPourGenreRessource(G), 2);
  EXPECT_EQ(S.Site->MaxChangementsPourGenreRessource(Salle), 20);
  S.Site->SetGenreActivation(grsProfesseur, SurPauses);
  EXPECT_TRUE(S.Site->GestionSitesActive());
  EXPECT_TRUE(S.Site->ActivationSurPauses());
}

TEST(ParametresSite, FormeChangementsEtRefus) {
  TSite S(10);
  S.Site->SetGenreActivation(grsEleve, ToutMoment);
  S.Site->SetActivationPause(grsProfesseur, gpsPause3, true);
  S.Site->SetMaxChangementsCycle(grsEleve, 7);
  S.Site->SetActivationSites(true);
  EXPECT_EQ(S.Journal->Journal,
            (std::vector<String>{u"0 AGenreRessourceGenreActivation AGenreActivation",
                                 u"1 AGenreRessourceActivationPause AGenrePauseActivationPause AActivationPause",
                                 u"4 AGenreMaxChangementsCycle AMaxChangementsCycle", u"5 AActivationSites"}));
  TBytes A;
  for (Integer V : {0, 1}) AjouterLE<Integer>(A, V);
  for (Byte V : {0, 0, 1, 0, 0, 0}) A.push_back(V);
  for (Integer V : {1, 10, 19, 1, 10, 19, 3, 3, 0, 7}) AjouterLE<Integer>(A, V);
  A.push_back(1);
  TBytesStream Flux;
  TBinaryFormatter F(nullptr, &Flux, false);
  S.Site->EcrireValeurs(&F);
  EXPECT_EQ(Flux.Bytes(), A);
  // An activation ordinal outside its type in a stored block is refused whole.
  TBytes B = A;
  B[0] = 9;
  TSite T(10);
  TBytesStream Lu(B);
  TBinaryFormatter G(nullptr, &Lu, false);
  EXPECT_THROW(T.Site->LireValeurs(&G), ERangeError);
  EXPECT_EQ(T.Site->GetMaxChangementsCycle(grsEleve), 0);
  // Replayed changes with a kind or pause outside their types are refused.
  TDictionnaireParametres R;
  R.Ajouter(u"AGenreMaxChangements", CreerParametreInteger(2, u"AGenreMaxChangements"));
  R.Ajouter(u"AMaxChangements", CreerParametreInteger(5, u"AMaxChangements"));
  EXPECT_THROW(S.Site->AppliquerModification(3, R), ERangeError);
  TDictionnaireParametres P;
  P.Ajouter(u"AGenreRessourcePositionPause", CreerParametreInteger(0, u"AGenreRessourcePositionPause"));
  P.Ajouter(u"AGenrePositionPause", CreerParametreInteger(2, u"AGenrePositionPause"));
  P.Ajouter(u"APositionPause", CreerParametreInteger(12, u"APositionPause"));
  S.Site->AppliquerModification(2, P);
  EXPECT_EQ(S.Site->GetPositionPause(grsProfesseur, gpsPause3), 12);
  EXPECT_THROW(S.Site->GetMaxChangements(static_cast<TypeGenreRessourceSite>(2)), ERangeError);
}

}  // namespace test_ParametresSiteTest
