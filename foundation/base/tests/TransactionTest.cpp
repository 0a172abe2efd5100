#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>
#include <vector>

#include "foundation/base/CollectionTransactionnelle.h"
#include "foundation/base/Exception.h"
#include "foundation/base/ObjetTransactionnel.h"

using namespace cy;

namespace {
std::vector<Cardinal> Contenu(const TCollection_Transactionnelle_Cardinal& C) {
  std::vector<Cardinal> v;
  for (Integer i = 0; i < C.Count(); ++i) v.push_back(C[i]);
  return v;
}

class TCollectionTest : public TCollection_Transactionnelle_Cardinal {
 public:
  Boolean SupprimerValeur(Cardinal) override { return false; }
};
}  // namespace

TEST(CollectionTransactionnelle, GrowsFromTwentyByHalfPlusOne) {
  TCollectionTest C;
  C.Inserer(0, 7);
  EXPECT_EQ(C.Capacite(), 20);
  for (Cardinal i = 1; i < 21; ++i) C.Inserer(C.Count(), i);
  EXPECT_EQ(C.Capacite(), 31);
  C.Deplacer(0, 20);
  EXPECT_EQ(C[20], 7u);
  EXPECT_EQ(C[0], 1u);
  EXPECT_EQ(C.Supprimer(20), 7u);
}

TEST(CollectionTransactionnelle, PositionsOutOfRangeRaiseRangeError) {
  TCollectionTest C;
  C.Inserer(0, 1);
  C.Inserer(1, 2);
  const struct { const char* nom; std::function<void()> op; } cas[] = {
      {"Inserer -1", [&] { C.Inserer(-1, 5); }},     {"Inserer past end", [&] { C.Inserer(3, 5); }},
      {"Supprimer count", [&] { C.Supprimer(2); }},  {"Supprimer -1", [&] { C.Supprimer(-1); }},
      {"Deplacer to 2", [&] { C.Deplacer(0, 2); }},  {"Deplacer from 5", [&] { C.Deplacer(5, 0); }},
      {"Item 2", [&] { (void)C[2]; }},               {"SetItem -1", [&] { C.SetItem(-1, 0); }},
  };
  for (const auto& c : cas) {
    try {
      c.op();
      ADD_FAILURE() << c.nom;
    } catch (const ERangeError& e) {
      EXPECT_EQ(e.Message(), u"Erreur de vérification d'étendue") << c.nom;
    }
  }
  EXPECT_EQ(Contenu(C), (std::vector<Cardinal>{1, 2}));
}

TEST(EnsembleTransactionnel, RollbackUndoesNewestFirstAndCommitKeeps) {
  TEnsemble_Transactionnel E;
  for (Cardinal v : {1u, 3u, 9u}) E.Ajouter(v);
  E.DebuterTransaction();
  EXPECT_TRUE(E.Ajouter(5));
  EXPECT_FALSE(E.Ajouter(5));
  EXPECT_TRUE(E.Enlever(5));
  EXPECT_TRUE(E.Enlever(1));
  E.AnnulerTransaction();
  EXPECT_EQ(Contenu(E), (std::vector<Cardinal>{1, 3, 9}));
  EXPECT_EQ(E.Journal(), nullptr);

  E.DebuterTransaction();
  E.Ajouter(4);
  E.DebuterTransaction();
  E.Enlever(9);
  E.ValiderTransaction();
  EXPECT_EQ(E.NbTransactions(), 1);
  E.ValiderTransaction();
  EXPECT_EQ(Contenu(E), (std::vector<Cardinal>{1, 3, 4}));
  EXPECT_EQ(E.Journal(), nullptr);
}

TEST(CollectionTransactionnelle, MovesAndOverwritesAreUndone) {
  TCollectionTest C;
  for (Cardinal v : {10u, 20u, 30u, 40u}) C.Inserer(C.Count(), v);
  C.DebuterTransaction();
  C.Deplacer(0, 3);
  C.SetItem(1, 99);
  C.Deplacer(2, 1);
  C.AnnulerTransaction();
  EXPECT_EQ(Contenu(C), (std::vector<Cardinal>{10, 20, 30, 40}));
}

TEST(CollectionTransactionnelle, EmptyingKeepsTheOldArrayAsFullBackup) {
  TEnsemble_Transactionnel E;
  for (Cardinal v = 1; v <= 30; ++v) E.Ajouter(v);
  E.DebuterTransaction();
  E.Vider();
  EXPECT_EQ(E.Count(), 0);
  EXPECT_EQ(E.Journal()->NbBackups(), 1);
  E.Ajouter(100);
  E.Vider();  // the first content stays the one to restore
  EXPECT_EQ(E.Journal()->NbBackups(), 1);
  E.Ajouter(200);
  E.AnnulerTransaction();
  ASSERT_EQ(E.Count(), 30);
  EXPECT_EQ(E[0], 1u);
  EXPECT_EQ(E[29], 30u);
}

TEST(CollectionTransactionnelle, CommittedInnerEmptyingIsRestoredByOuterRollback) {
  TEnsemble_Transactionnel E;
  for (Cardinal v : {1u, 2u, 3u}) E.Ajouter(v);
  E.DebuterTransaction();
  E.Ajouter(10);  // outer operation before the inner transaction
  E.DebuterTransaction();
  E.Ajouter(11);
  E.Vider();
  E.Ajouter(50);
  E.ValiderTransaction();
  EXPECT_EQ(Contenu(E), (std::vector<Cardinal>{50}));
  EXPECT_EQ(E.Journal()->NbBackups(), 1);  // handed to the outer transaction
  E.Ajouter(60);
  E.AnnulerTransaction();
  EXPECT_EQ(Contenu(E), (std::vector<Cardinal>{1, 2, 3}));
}

TEST(CollectionTransactionnelle, NestedBackupsAreReleasedOnCommit) {
  TEnsemble_Transactionnel E;
  for (Cardinal v : {1u, 2u}) E.Ajouter(v);
  E.DebuterTransaction();
  E.Vider();
  E.Ajouter(7);
  E.DebuterTransaction();
  E.Vider();
  EXPECT_EQ(E.Journal()->NbBackups(), 2);
  E.ValiderTransaction();
  EXPECT_EQ(E.Journal()->NbBackups(), 1);  // the outer backup already describes the state
  E.AnnulerTransaction();
  EXPECT_EQ(Contenu(E), (std::vector<Cardinal>{1, 2}));
}

TEST(EnsembleTransactionnel, RandomOperationsMatchModelAtEveryLevel) {
  std::mt19937 rng(1234);
  TEnsemble_Transactionnel E;
  std::vector<std::set<Cardinal>> pile{{}};
  for (int etape = 0; etape < 20000; ++etape) {
    const int r = int(rng() % 100);
    const Cardinal v = rng() % 200;
    if (r < 40) {
      EXPECT_EQ(E.Ajouter(v), pile.back().insert(v).second);
    } else if (r < 75) {
      EXPECT_EQ(E.Enlever(v), pile.back().erase(v) == 1);
    } else if (r < 77) {
      E.Vider();
      pile.back().clear();
    } else if (r < 85 && pile.size() < 6) {
      E.DebuterTransaction();
      pile.push_back(pile.back());
    } else if (r < 92 && pile.size() > 1) {
      E.ValiderTransaction();
      auto s = pile.back();
      pile.pop_back();
      pile.back() = s;
    } else if (pile.size() > 1) {
      E.AnnulerTransaction();
      pile.pop_back();
    }
    ASSERT_EQ(Contenu(E), std::vector<Cardinal>(pile.back().begin(), pile.back().end())) << etape;
    ASSERT_EQ(E.NbTransactions(), Integer(pile.size() - 1));
  }
}

namespace {
class TCompteur : public TObjetTransactionnel {
  CY_CLASSE(TCompteur, TObjetTransactionnel)
 public:
  TCompteur() : TObjetTransactionnel(false) {}
  void SetValeur(Integer V) {
    AvantModification();
    FValeur = V;
  }
  Integer Valeur() const { return FValeur; }
  void CopierEtat(const TObjetTransactionnel& S) override {
    inherited::CopierEtat(S);
    FValeur = static_cast<const TCompteur&>(S).FValeur;
  }
  void LibererEtat() override { ++gLiberes; }
  static inline int gLiberes = 0;

 private:
  Integer FValeur = 0;
};
}  // namespace

TEST(ObjetTransactionnel, CopyGoesToEnclosingTransactionOnCommit) {
  TCompteur* O = Construire<TCompteur>();
  O->SetValeur(1);
  O->DebuterTransaction();
  O->DebuterTransaction();
  O->SetValeur(2);
  O->SetValeur(3);  // one copy per transaction
  EXPECT_EQ(O->Sauvegarde()->Sauvegarde(), nullptr);
  O->ValiderTransaction();
  EXPECT_EQ(O->Valeur(), 3);
  EXPECT_TRUE(O->EnTransaction());
  O->AnnulerTransaction();
  EXPECT_EQ(O->Valeur(), 1);
  EXPECT_FALSE(O->EnTransaction());
  O->Free();
}

TEST(ObjetTransactionnel, InnerRollbackLeavesOuterOpen) {
  TCompteur* O = Construire<TCompteur>();
  O->SetValeur(1);
  O->DebuterTransaction();
  O->SetValeur(5);
  O->DebuterTransaction();
  O->SetValeur(6);
  O->AnnulerTransaction();
  EXPECT_EQ(O->Valeur(), 5);
  EXPECT_TRUE(O->EnTransaction());
  O->AnnulerTransaction();
  EXPECT_EQ(O->Valeur(), 1);
  EXPECT_FALSE(O->EnTransaction());
  O->Free();
}

TEST(ObjetTransactionnel, DestroyRollsBackOpenTransactions) {
  TCompteur::gLiberes = 0;
  TListeObjetsTransactionnels L;
  TCompteur* O = Construire<TCompteur>();
  L.Ajouter(O);
  L.DebuterTransaction();
  O->SetValeur(4);
  L.DebuterTransaction();
  O->SetValeur(8);
  L.DebuterTransaction();
  EXPECT_EQ(O->Profondeur(), 1);
  L.Retirer(O);
  O->Free();
  EXPECT_EQ(TCompteur::gLiberes, 2);  // both copies released
}
