// In-memory base transactions: nesting levels and simulation cases, rows and
// indexes restored by a rollback at each level, subscribers told of starts,
// commits and rollbacks, supplementary information and post-commit
// treatments, and the handling of transactions ended out of order.
#include <gtest/gtest.h>

#include "TransactionsEssai.h"
#include "foundation/serialisation/InvocateurMultiple.h"

using namespace cy;

namespace test_TransactionBaseMemoireTest {

Cardinal MatiereTransactionMemoire(TBaseXiEssai& B, const String& ANom) {
  TypeMatiereEssaiCS M;
  M.Nom = ANom;
  return B.Matieres->Creer(M);
}

std::vector<String> NomsMatieres(TBaseXiEssai& B) {
  std::vector<String> R;
  for (Cardinal N : B.Matieres->NumerosArticles()) R.push_back(B.Matieres->Ligne(N).Nom);
  std::sort(R.begin(), R.end());
  return R;
}

// Records what it is told, into a journal shared with the test.
class TInfoEssai : public TInfosTransactionSupplementaire {
  CY_CLASSE(TInfoEssai, TInfosTransactionSupplementaire)
 public:
  TInfoEssai(String ANom, std::vector<String>* AJournal) : TInfosTransactionSupplementaire(std::move(ANom)), FJournal(AJournal) {}
  ~TInfoEssai() override { FJournal->push_back(FNom + u" libere"); }
  void Rollback(TypeCasSimuRollback ACas) override { FJournal->push_back(FNom + u" rollback " + IntToStr(static_cast<int>(ACas))); }
  void Commit() override { FJournal->push_back(FNom + u" commit"); }

 private:
  std::vector<String>* FJournal;
};

class TTraitementEssai : public TTraitementPostCommit {
  CY_CLASSE(TTraitementEssai, TTraitementPostCommit)
 public:
  TTraitementEssai(String ANom, std::vector<String>* AJournal) : TTraitementPostCommit(std::move(ANom)), FJournal(AJournal) {}
  ~TTraitementEssai() override { FJournal->push_back(FNom + u" libere"); }
  void Traiter() override { FJournal->push_back(FNom + u" traite"); }

 private:
  std::vector<String>* FJournal;
};

struct TFixtureTransactionsMemoire {
  TFixtureTransactionsMemoire() : Base(NouvelleBaseEssai()), Porte(InstallerPorte(*Base)), Abonne(Construire<TAbonneTransactionsEssai>()) {
    Porte->GetGestionnaireEvenements().GetInvocateur<INotifEvenementTransaction>()->Abonner(
        static_cast<INotifEvenementTransaction*>(Abonne.get()), false);
  }
  ~TFixtureTransactionsMemoire() {
    Porte->GetGestionnaireEvenements().GetInvocateur<INotifEvenementTransaction>()->Desabonner(
        static_cast<INotifEvenementTransaction*>(Abonne.get()));
  }
  TBaseXiEssaiTenue Base;
  IPtr<TPorteTransactionsEssai> Porte;
  IPtr<TAbonneTransactionsEssai> Abonne;
};

}  // namespace test_TransactionBaseMemoireTest

using namespace test_TransactionBaseMemoireTest;

TEST(TransactionBaseMemoire, NiveauxParentsEtCasDeSimulation) {
  TFixtureTransactionsMemoire F;
  struct TCas {
    Boolean SimulationExterne, SimulationInterne;
    TypeCasSimuRollback CasExterne, CasInterne;
  };
  for (const TCas& C : {TCas{false, false, cRollbackHorsSimu, cRollbackHorsSimu},
                        TCas{true, false, cRollBackSortieSimu, cRollbackRestantSimu},
                        TCas{false, true, cRollbackHorsSimu, cRollBackSortieSimu},
                        TCas{true, true, cRollBackSortieSimu, cRollbackRestantSimu}}) {
    IPtr<ITransactionBase> T0 = F.Base->DemarrerTransaction(C.SimulationExterne);
    IPtr<ITransactionBase> T1 = F.Porte->DemarrerTransaction(C.SimulationInterne);
    EXPECT_EQ(T0->GetNiveau(), 0);
    EXPECT_EQ(T1->GetNiveau(), 1);
    EXPECT_FALSE(T0->GetTransactionParente());
    EXPECT_EQ(T1->GetTransactionParente(), T0);
    EXPECT_EQ(F.Porte->GetTransactionEnCours(), T1);
    EXPECT_EQ(dynamic_cast<TTransactionBaseMemoire*>(T0.get())->GetCasSimulation(), C.CasExterne);
    EXPECT_EQ(dynamic_cast<TTransactionBaseMemoire*>(T1.get())->GetCasSimulation(), C.CasInterne);
    EXPECT_EQ(T1->EstSimulation(), C.CasInterne != cRollbackHorsSimu);
    // DemarrerTransaction of a transaction never asks for a simulation.
    IPtr<ITransactionBase> T2 = T1->DemarrerTransaction();
    EXPECT_EQ(T2->GetNiveau(), 2);
    EXPECT_EQ(T2->EstSimulation(), T1->EstSimulation());
    T2->Commit();
    EXPECT_EQ(F.Porte->GetTransactionEnCours(), T1);
    T1->Commit();
    T0->Rollback();
    EXPECT_FALSE(F.Porte->GetTransactionEnCours());
  }
}

TEST(TransactionBaseMemoire, RollbackParNiveauLignesEtIndex) {
  TFixtureTransactionsMemoire F;
  const Cardinal LMaths = MatiereTransactionMemoire(*F.Base, u"Maths");
  IPtr<ITransactionBase> T0 = F.Base->DemarrerTransaction(false);
  MatiereTransactionMemoire(*F.Base, u"Physique");
  IPtr<ITransactionBase> T1 = T0->DemarrerTransaction();
  F.Base->Matieres->Supprimer({LMaths});
  TypeMatiereEssaiCS L = F.Base->Matieres->GetValeur(F.Base->Matieres->NumerosArticles()[0]);
  L.Nom = u"Chimie";
  F.Base->Matieres->Modifier(F.Base->Matieres->NumerosArticles()[0], L);
  MatiereTransactionMemoire(*F.Base, u"Maths");  // the name is free inside the nested level
  EXPECT_EQ(NomsMatieres(*F.Base), (std::vector<String>{u"Chimie", u"Maths"}));
  T1->Rollback();
  EXPECT_EQ(NomsMatieres(*F.Base), (std::vector<String>{u"Maths", u"Physique"}));
  EXPECT_TRUE(F.Base->Matieres->ExisteArticle(LMaths));
  // The unique name index is back too: both names are taken again, "Chimie" is free.
  EXPECT_ANY_THROW(MatiereTransactionMemoire(*F.Base, u"Maths"));
  EXPECT_ANY_THROW(MatiereTransactionMemoire(*F.Base, u"Physique"));
  const Cardinal LChimie = MatiereTransactionMemoire(*F.Base, u"Chimie");
  T0->Rollback();
  EXPECT_EQ(NomsMatieres(*F.Base), std::vector<String>{u"Maths"});
  EXPECT_FALSE(F.Base->Matieres->ExisteArticle(LChimie));
  EXPECT_NO_THROW(MatiereTransactionMemoire(*F.Base, u"Physique"));

  // Committed at every level: everything stays.
  T0 = F.Base->DemarrerTransaction(false);
  T1 = T0->DemarrerTransaction();
  MatiereTransactionMemoire(*F.Base, u"Latin");
  T1->Commit();
  T0->Commit();
  EXPECT_EQ(NomsMatieres(*F.Base), (std::vector<String>{u"Latin", u"Maths", u"Physique"}));
  EXPECT_FALSE(F.Base->Matieres->EnTransaction());
  // Nested committed, then the parent rolled back: back to before the parent.
  T0 = F.Base->DemarrerTransaction(false);
  T1 = T0->DemarrerTransaction();
  MatiereTransactionMemoire(*F.Base, u"Grec");
  T1->Commit();
  T0->Rollback();
  EXPECT_EQ(NomsMatieres(*F.Base), (std::vector<String>{u"Latin", u"Maths", u"Physique"}));
}

TEST(TransactionBaseMemoire, EvenementsEtObjetsTransactionnels) {
  TFixtureTransactionsMemoire F;
  F.Base->Journal.clear();
  IPtr<ITransactionBase> T0 = F.Base->DemarrerTransaction(false);
  IPtr<ITransactionBase> T1 = T0->DemarrerTransaction();
  T1->Commit();
  IPtr<ITransactionBase> T2 = T0->DemarrerTransaction();
  T2->Rollback();
  T0->Commit();
  EXPECT_EQ(F.Abonne->Journal, (std::vector<String>{u"0 debut", u"1 debut", u"1 commit", u"1 debut", u"1 rollback",
                                                    u"0 commit"}));
  EXPECT_EQ(F.Base->Journal, (std::vector<String>{u"objet debut", u"objet debut", u"objet validation", u"objet debut",
                                                  u"objet annulation", u"objet validation"}));
}

TEST(TransactionBaseMemoire, InformationsSupplementairesEtTraitementsPostCommit) {
  TFixtureTransactionsMemoire F;
  std::vector<String> J;
  {
    IPtr<ITransactionBase> T = F.Base->DemarrerTransaction(true);
    auto* A = Construire<TInfoEssai>(u"a", &J);
    auto* A2 = Construire<TInfoEssai>(u"a", &J);
    T->AjouterInfosSupplementaires({A, A2});
    T->AjouterInfosSupplementaires({});
    EXPECT_EQ(T->ChercherInfoSupplementaire(u"a"), A);  // the first attached
    EXPECT_FALSE(T->ChercherInfoSupplementaire(u"A"));
    T->AjouterTraitementPostCommit(Construire<TTraitementEssai>(u"p", &J));
    EXPECT_TRUE(T->ChercherTraitementPostCommit(u"p"));
    T->Rollback();
    // Rolled back with the simulation case; no post-commit work.
    EXPECT_EQ(J, (std::vector<String>{u"a rollback 2", u"a rollback 2"}));
  }
  EXPECT_EQ(J.size(), 5u);  // freed with the transaction: treatments then information
  EXPECT_EQ(J[2], u"p libere");
  J.clear();
  {
    IPtr<ITransactionBase> T = F.Base->DemarrerTransaction(false);
    T->AjouterInfosSupplementaires({Construire<TInfoEssai>(u"i", &J)});
    T->AjouterTraitementPostCommit(Construire<TTraitementEssai>(u"p1", &J));
    T->AjouterTraitementPostCommit(Construire<TTraitementEssai>(u"p2", &J));
    T->Commit();
  }
  EXPECT_EQ(J, (std::vector<String>{u"i commit", u"p1 traite", u"p2 traite", u"p1 libere", u"p2 libere", u"i libere"}));
}

TEST(TransactionBaseMemoire, FinHorsOrdre) {
  TFixtureTransactionsMemoire F;
  MatiereTransactionMemoire(*F.Base, u"Maths");
  IPtr<ITransactionBase> T0 = F.Base->DemarrerTransaction(false);
  MatiereTransactionMemoire(*F.Base, u"Physique");
  IPtr<ITransactionBase> T1 = T0->DemarrerTransaction();
  MatiereTransactionMemoire(*F.Base, u"Chimie");
  IPtr<ITransactionBase> T2 = T1->DemarrerTransaction();
  F.Abonne->Journal.clear();
  // Committing the outer one while inner ones are open: all rolled back, then an error.
  try {
    T0->Commit();
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"GestionOubliFinTransaction");
  }
  EXPECT_EQ(F.Abonne->Journal, (std::vector<String>{u"2 rollback", u"1 rollback", u"0 rollback"}));
  EXPECT_FALSE(F.Porte->GetTransactionEnCours());
  EXPECT_EQ(NomsMatieres(*F.Base), std::vector<String>{u"Maths"});
  for (auto* T : {T0.get(), T1.get(), T2.get()})
    EXPECT_TRUE(dynamic_cast<TTransactionBaseMemoire*>(T)->EstTerminee());

  // An ended transaction ended again raises and leaves the open ones alone.
  T0 = F.Base->DemarrerTransaction(false);
  T1 = T0->DemarrerTransaction();
  MatiereTransactionMemoire(*F.Base, u"Grec");
  T1->Commit();
  F.Abonne->Journal.clear();
  EXPECT_THROW(T1->Commit(), Exception);
  EXPECT_THROW(T1->Rollback(), Exception);
  EXPECT_TRUE(F.Abonne->Journal.empty());
  EXPECT_EQ(F.Porte->GetTransactionEnCours(), T0);
  T0->Commit();
  EXPECT_EQ(NomsMatieres(*F.Base), (std::vector<String>{u"Grec", u"Maths"}));
}
