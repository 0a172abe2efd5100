#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/base/DictionnaireObjetParClasse.h"
#include "foundation/base/Exception.h"
#include "foundation/base/OptionsLibrairies.h"
#include "foundation/base/PileObjetsEmpilables.h"

using namespace cy;

namespace test_ObjetsParClasseEtPilesTest {

std::vector<std::string> gLiberes;

class TServiceA : public TObject {
  CY_CLASSE(TServiceA, TObject)
 public:
  ~TServiceA() override { gLiberes.push_back("A"); }
};
class TServiceB : public TObject {
  CY_CLASSE(TServiceB, TObject)
 public:
  ~TServiceB() override { gLiberes.push_back("B"); }
};
class TServiceC : public TObject {
  CY_CLASSE(TServiceC, TObject)
 public:
  ~TServiceC() override { gLiberes.push_back("C"); }
};

// ---- Objects by class ------------------------------------------------------

TEST(DictionnaireObjetParClasseTest, EnregistrementEtRecherche) {
  auto* D = Construire<TDictionnaireObjetParClasse>(false);
  TServiceA* A = Construire<TServiceA>();
  D->Enregistrer(A, true);
  EXPECT_EQ(D->Get<TServiceA>(), A);
  TServiceA* LTrouve = nullptr;
  EXPECT_TRUE(D->TryGet(LTrouve));
  EXPECT_EQ(LTrouve, A);

  // A class registered twice: refused, the first object stays.
  auto* A2 = Construire<TServiceA>();
  try {
    D->EnregistrerObjet(&TServiceA::ClassInfo(), A2, true);
    FAIL();
  } catch (const EListError& E) {
    EXPECT_EQ(E.Message(), u"Doublons non autorisés");
  }
  EXPECT_EQ(D->Get<TServiceA>(), A);
  A2->Free();

  // Missing class: raises unless one of the two permissive flags is set.
  try {
    D->Get<TServiceB>();
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.ClassType(), &Exception::ClassInfo());
    EXPECT_EQ(E.Message(), u"Classe non recensée TServiceB");
  }
  EXPECT_EQ(D->Get<TServiceB>(true), nullptr);
  TServiceB* LB = nullptr;
  EXPECT_FALSE(D->TryGet(LB));
  auto* LPermissif = Construire<TDictionnaireObjetParClasse>(true);
  EXPECT_EQ(LPermissif->Get_(&TServiceB::ClassInfo(), false), nullptr);
  LPermissif->Free();
  gLiberes.clear();
  D->Free();
  EXPECT_EQ(gLiberes, (std::vector<std::string>{"A"}));
}

TEST(DictionnaireObjetParClasseTest, ViderLibereLesPossedesDuDernierAuPremier) {
  gLiberes.clear();
  auto* D = Construire<TDictionnaireObjetParClasse>(false);
  TServiceC C;  // not owned: only forgotten
  D->Enregistrer(Construire<TServiceA>(), true);
  D->Enregistrer(&C, false);
  D->Enregistrer(Construire<TServiceB>(), true);
  D->Vider();
  EXPECT_EQ(gLiberes, (std::vector<std::string>{"B", "A"}));
  EXPECT_EQ(D->Get<TServiceC>(true), nullptr);
  // Registering again after Vider works.
  D->Enregistrer(&C, false);
  D->Free();
  EXPECT_EQ(gLiberes, (std::vector<std::string>{"B", "A"}));
}

TEST(DictionnaireObjetParClasseTest, DeEnregistrer) {
  gLiberes.clear();
  auto* D = Construire<TDictionnaireObjetParClasse>(false);
  auto* A = Construire<TServiceA>();
  D->Enregistrer(A, true);
  D->Enregistrer(Construire<TServiceB>(), true);
  // Owned, not freed: removed, and no longer freed by Vider.
  D->DeEnregistrerObjet(&TServiceA::ClassInfo(), false);
  EXPECT_TRUE(gLiberes.empty());
  EXPECT_EQ(D->Get<TServiceA>(true), nullptr);
  // Owned and freed.
  D->DeEnregistrerObjet(&TServiceB::ClassInfo(), true);
  EXPECT_EQ(gLiberes, (std::vector<std::string>{"B"}));
  // Unregistered: nothing happens.
  D->DeEnregistrerObjet(&TServiceC::ClassInfo(), true);
  D->Free();
  EXPECT_EQ(gLiberes, (std::vector<std::string>{"B"}));
  A->Free();
}

// ---- Object queues ---------------------------------------------------------

class TPaquet : public TObjetEmpilable {
  CY_CLASSE(TPaquet, TObjetEmpilable)
 public:
  explicit TPaquet(std::string ANom = {}) : Nom(std::move(ANom)) {}
  ~TPaquet() override { gLiberes.push_back(Nom); }
  std::string Nom;
};

std::vector<std::string> Depiler(TPileObjetsEmpilables& P, bool ALiberer = true) {
  std::vector<std::string> R;
  TObjetEmpilable* L = nullptr;
  while (P.TryDepiler(L)) {
    EXPECT_EQ(L->Suivant(), nullptr);
    R.push_back(static_cast<TPaquet*>(L)->Nom);
    if (ALiberer) L->Free();
  }
  return R;
}

TEST(PileObjetsEmpilablesTest, PremierEntrePremierSorti) {
  TPileObjetsEmpilables P;
  EXPECT_TRUE(P.EstVide());
  P.Empiler(nullptr);
  EXPECT_TRUE(P.EstVide());
  for (const char* N : {"A", "B", "C"}) P.Empiler(Construire<TPaquet>(N));
  EXPECT_EQ(Depiler(P), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_TRUE(P.EstVide());
  EXPECT_EQ(P.Dernier(), nullptr);
  // Taking the only object empties the queue; the next one becomes first and last.
  P.Empiler(Construire<TPaquet>("D"));
  EXPECT_EQ(Depiler(P), (std::vector<std::string>{"D"}));
  P.Empiler(Construire<TPaquet>("E"));
  EXPECT_EQ(P.Premier(), P.Dernier());
}

TEST(PileObjetsEmpilablesTest, PasLuiBloqueLaTete) {
  TPileObjetsEmpilables P;
  auto* A = Construire<TPaquet>("A");
  P.Empiler(A);
  P.Empiler(Construire<TPaquet>("B"));
  TPaquet LSentinelle("sentinelle"), LAutre("autre");
  TObjetEmpilable* L = &LSentinelle;  // must stay untouched on failure
  EXPECT_FALSE(P.TryDepiler(L, A));
  EXPECT_EQ(L, &LSentinelle);
  EXPECT_TRUE(P.TryDepiler(L, &LAutre));  // another object does not block
  EXPECT_EQ(L, A);
  L->Free();
  TPileObjetsEmpilables LVide;
  EXPECT_FALSE(LVide.TryDepiler(L));
  EXPECT_EQ(L, A);
}

TEST(PileObjetsEmpilablesTest, Transfert) {
  TPileObjetsEmpilables P, Q, LVide;
  for (const char* N : {"A", "B"}) Q.Empiler(Construire<TPaquet>(N));
  TObjetEmpilable* LPremierQ = Q.Premier();
  TObjetEmpilable* LDernierQ = Q.Dernier();
  P.TransfererDepuis(Q);  // into an empty queue
  EXPECT_EQ(P.Premier(), LPremierQ);
  EXPECT_EQ(P.Dernier(), LDernierQ);
  EXPECT_TRUE(Q.EstVide());
  EXPECT_EQ(Q.Dernier(), nullptr);

  for (const char* N : {"C", "D"}) Q.Empiler(Construire<TPaquet>(N));
  P.Empiler(Construire<TPaquet>("X"));
  P.TransfererDepuis(Q);
  P.TransfererDepuis(LVide);  // nothing changes
  P.TransfererDepuis(P);      // nothing changes, no ring
  EXPECT_EQ(Depiler(P), (std::vector<std::string>{"A", "B", "X", "C", "D"}));
}

TEST(PileObjetsEmpilablesTest, ViderEtDestruction) {
  gLiberes.clear();
  {
    TPileObjetsEmpilables P;
    for (const char* N : {"A", "B", "C"}) P.Empiler(Construire<TPaquet>(N));
    P.Vider(true);
    EXPECT_EQ(gLiberes, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_TRUE(P.EstVide());

    // Without destruction the objects are only detached, and can be queued again.
    auto* D = Construire<TPaquet>("D");
    auto* E = Construire<TPaquet>("E");
    P.Empiler(D);
    P.Empiler(E);
    P.Vider(false);
    EXPECT_TRUE(P.EstVide());
    EXPECT_EQ(D->Suivant(), nullptr);
    P.Empiler(E);
    P.Empiler(D);
    gLiberes.clear();
  }
  // The queue owns what it holds when it goes.
  EXPECT_EQ(gLiberes, (std::vector<std::string>{"E", "D"}));
}

TEST(PileObjetsEmpilablesTest, ObjetEncoreChaineRefuse) {
  TPileObjetsEmpilables P, Q;
  auto* A = Construire<TPaquet>("A");
  P.Empiler(A);
  P.Empiler(Construire<TPaquet>("B"));
  EXPECT_THROW(Q.Empiler(A), EArgumentException);  // still linked to B
  EXPECT_THROW(P.Empiler(P.Dernier()), EArgumentException);  // already last here
  EXPECT_EQ(Depiler(P), (std::vector<std::string>{"A", "B"}));
}

// ---- Library options -------------------------------------------------------

TEST(OptionsLibrairiesTest, ValeursParDefaut) {
  const TypeOptionsLibrairies O;
  EXPECT_FALSE(O.debug);
  EXPECT_FALSE(O.trace.actif);
  EXPECT_EQ(O.trace.tracerblocs, 0u);
  EXPECT_EQ(O.xi.decalagenumeros, cDecalageAucun);
  EXPECT_TRUE(O.xi.IgnoreCheckCurrent);
  EXPECT_TRUE(O.xi.autoriseZeroDansMasqueRecherche);
  EXPECT_EQ(O.xi.SeuilSuppressionMultiple, 20);
  EXPECT_FALSE(O.xi.autoriseErreurGenreDansMasqueRecherche);
  EXPECT_EQ(O.assertions.OptionAssertThreadPrincipal, cAssertStd);
  EXPECT_EQ(O.assertions.OptionAssertAutreThread, cAssertStd);
  EXPECT_EQ(O.resultatbase.profondeurpileappels, -1);
  EXPECT_TRUE(O.serveurhttp.ActiverKeepAlive);
  EXPECT_EQ(O.reseau.TaillePaquetsFlux, 64u);
  EXPECT_EQ(O.Interlocuteur.DelaiAttenteMax, 300000);
  EXPECT_FALSE(O.GestionTransfertFlux.CalculEmpreinteFluxComplet);
  EXPECT_TRUE(O.GestionTransfertFlux.OptimisationCacheActivee);
  EXPECT_EQ(O.GuiBrenva.DelaiEditabiliteDoubleClicMultilignes, 160u);
  EXPECT_FALSE(O.ServiceWeb.ValiderRequetes);
  EXPECT_FALSE(O.ServiceWeb.ValiderReponses);
  EXPECT_TRUE(O.ComparaisonsParIcu);
  EXPECT_EQ(O.TempsRalentissementArretServiceWindows, 0);
  EXPECT_TRUE(O.GestionThemesVCL.themeactif);
  EXPECT_FALSE(O.GestionThemesVCL.fichier.empty());
  EXPECT_TRUE(O.SuggestionSaisieFormatRNVP.Afficher);
  EXPECT_TRUE(O.AutoriserParseurListeAutomatique);
  EXPECT_FALSE(O.ForcerParseurListeAutomatique);
  EXPECT_EQ(O.LimiteBlocsRangeurOnglets, 3000);
  EXPECT_EQ(OptionsLibrairies().reseau.TaillePaquetsFlux, 64u);
}

TEST(OptionsLibrairiesTest, DescriptionDeType) {
  PTypeInfo T = TypeInfo<TypeOptionsLibrairies>();
  ASSERT_EQ(T->Kind, tkRecord);
  std::vector<String> LNoms;
  for (const TChampInfo& C : T->Champs) LNoms.push_back(C.Nom);
  const std::vector<String> LAttendus = {
      u"debug", u"trace", u"xi", u"assertions", u"netbase", u"database", u"resultatbase", u"serveurhttp",
      u"reseau", u"Interlocuteur", u"GestionTransfertFlux", u"GuiBrenva", u"ServiceWeb", u"ComparaisonsParIcu",
      u"TolererInenxistenceJetonLogin", u"AffichagesToujoursVisibles", u"EspionStructureIndex",
      u"TempsRalentissementArretServiceWindows", u"GestionThemesVCL", u"SuggestionSaisieFormatRNVP",
      u"AutoriserParseurListeAutomatique", u"ForcerParseurListeAutomatique", u"GestionDeconnexions",
      u"DemarrerSurPlusPetitEcran", u"LimiteBlocsRangeurOnglets"};
  EXPECT_EQ(LNoms, LAttendus);
  const TChampInfo* LXi = T->ChercherChamp(u"xi");
  ASSERT_NE(LXi, nullptr);
  const TChampInfo* LDecalage = LXi->Type->ChercherChamp(u"decalagenumeros");
  ASSERT_NE(LDecalage, nullptr);
  EXPECT_EQ(LDecalage->Type->Kind, tkEnumeration);
  EXPECT_EQ(LDecalage->Type->Taille, 1u);
  EXPECT_EQ(LDecalage->Type->NomValeur(2), u"cDecalageFixe");
  EXPECT_EQ(TypeInfo<TypeOptionAssert>()->NomValeur(1), u"cAssertAsmInt3");

  DeclOption LOption(u"Taille des paquets");
  EXPECT_EQ(LOption.Description(), u"Taille des paquets");
  DeclNomOptions LNom(u"reseau");
  EXPECT_EQ(LNom.Nom(), u"reseau");
}

}  // namespace test_ObjetsParClasseEtPilesTest
