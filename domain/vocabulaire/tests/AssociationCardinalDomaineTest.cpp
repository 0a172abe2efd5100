#include <gtest/gtest.h>

#include "domain/vocabulaire/AssociationCardinalDomaine.h"
#include "foundation/base/Ensemble.h"
#include "foundation/base/Exception.h"
#include "foundation/base/Liste.h"

using namespace cy;

namespace test_AssociationCardinalDomaineTest {

TypeDomaine DAcd(std::initializer_list<Integer> A) { return TypeDomaine::De(A); }

// Records the values it is told about.
class TAssociationEspionAcd : public TAssociationCardinalDomaine_BASE {
 public:
  TAssociationEspionAcd(TypeDomaine ADefaut, bool AClesUniques, bool ANotifier, bool AIndexValeurs, TArray<TypeDomaine>& AVues)
      : TAssociationCardinalDomaine_BASE(ADefaut, AClesUniques, ANotifier, AIndexValeurs), FVues(AVues) {}
  void ElementModifie(TypeDomaine AValeur) override { FVues.push_back(AValeur); }

 private:
  TArray<TypeDomaine>& FVues;
};

struct TComparerPaireAcd : IComparer<TypeCardinalDomaine> {
  Integer Compare(const TypeCardinalDomaine& A, const TypeCardinalDomaine& B) const override {
    return ComparerCardinalDomaine(A, B);
  }
};

// Frees an association as its owner does.
struct LibererAcd {
  void operator()(TAssociationCardinalDomaine_BASE* A) const { A->Free(); }
};
template <class T>
using PtrAcd = std::unique_ptr<T, LibererAcd>;

TArray<Cardinal> ClesAcd(TAssociationCardinalDomaine_BASE& A) {
  TArray<Cardinal> R;
  Cardinal K;
  for (bool B = A.PremiereCle(K); B; B = A.CleSuivante(K)) R.push_back(K);
  return R;
}

}  // namespace test_AssociationCardinalDomaineTest

using namespace test_AssociationCardinalDomaineTest;

TEST(AssociationCardinalDomaine, OrderOfWeekSetsByFirstDifferingWeek) {
  EXPECT_EQ(ComparerDomainesParCycles(DAcd({1, 3}), DAcd({2})), -1);
  EXPECT_EQ(ComparerDomainesParCycles(DAcd({2}), DAcd({1, 3})), 1);
  EXPECT_EQ(ComparerDomainesParCycles(DAcd({4, 5}), DAcd({4, 5})), 0);
  EXPECT_EQ(ComparerDomainesParCycles(DAcd({4}), DAcd({4, 5})), 1);
  EXPECT_EQ(ComparerDomainesParCycles(DAcd({0, 63}), DAcd({})), 0);  // bits 0 and 63 are not weeks
  EXPECT_EQ(TypeDomaine::Comparer(DAcd({1, 3}), DAcd({2})), 1);       // the other order differs
}

TEST(AssociationCardinalDomaine, SetGetAddAndRemoveByDefault) {
  PtrAcd<TAssociationCardinalDomaine> A(Construire<TAssociationCardinalDomaine>());
  A->SetValeur(7, DAcd({2}));
  EXPECT_EQ(A->GetValeur(7), DAcd({2}));
  A->SetValeur(7, DAcd({}));
  EXPECT_EQ(A->NombreEntrees(), 0);
  EXPECT_TRUE(A->GetValeur(7).EstVide());
  EXPECT_EQ(A->AjouterDomaine(3, DAcd({1})), DAcd({1}));
  EXPECT_EQ(A->AjouterDomaine(3, DAcd({4})), DAcd({1, 4}));
  EXPECT_EQ(A->NombreEntrees(), 1);
  EXPECT_EQ(A->NombreCles(), 1);
  EXPECT_EQ(A->SupprimerCle(3), 1);
  EXPECT_EQ(A->SupprimerCle(3), 0);
  Cardinal K = 99;
  EXPECT_FALSE(A->PremiereCle(K));
  EXPECT_EQ(K, 99u);
  EXPECT_FALSE(A->CleSuivante(K));
}

TEST(AssociationCardinalDomaine, RemoveWeeksFromAll) {
  PtrAcd<TAssociationCardinalDomaine> A(Construire<TAssociationCardinalDomaine>());
  A->SetValeur(3, DAcd({1, 2}));
  A->SetValeur(5, DAcd({2, 6}));
  EXPECT_EQ(A->EnleverDomaineDeTous(DAcd({1, 2})), 1);
  EXPECT_EQ(A->EnTableau(), (TArray<TypeCardinalDomaine>{TypeCardinalDomaine::Create(5, DAcd({6}))}));
  EXPECT_EQ(A->EnleverDomaineDeTous(DAcd({})), 0);
}

TEST(AssociationCardinalDomaine, FreedSlotsAreReusedAndOrderKept) {
  PtrAcd<TAssociationCardinalDomaine> A(Construire<TAssociationCardinalDomaine>());
  for (Cardinal K : {40u, 10u, 30u, 4294967295u, 20u}) A->SetValeur(K, DAcd({static_cast<Integer>(K % 60) + 1}));
  EXPECT_EQ(A->NombreSlots(), 5);
  A->SetValeur(30, DAcd({}));
  A->SetValeur(10, DAcd({}));
  A->SetValeur(25, DAcd({7}));
  A->SetValeur(0, DAcd({8}));
  EXPECT_EQ(A->NombreSlots(), 5);  // both freed slots reused
  A->SetValeur(1, DAcd({9}));
  EXPECT_EQ(A->NombreSlots(), 6);
  EXPECT_EQ(ClesAcd(*A), (TArray<Cardinal>{0, 1, 20, 25, 40, 4294967295u}));
  const auto T = A->EnTableau();
  ASSERT_EQ(T.size(), 6u);
  EXPECT_EQ(T[3], TypeCardinalDomaine::Create(25, DAcd({7})));
  // Pair walk on the same cursor: starting a key walk restarts it.
  Cardinal K;
  TypeDomaine V;
  ASSERT_TRUE(A->PremierCouple(K, V));
  ASSERT_TRUE(A->CoupleSuivant(K, V));
  EXPECT_EQ(K, 1u);
  ASSERT_TRUE(A->PremiereCle(K));
  EXPECT_EQ(K, 0u);
  ASSERT_TRUE(A->CoupleSuivant(K, V));
  EXPECT_EQ(K, 1u);
  EXPECT_EQ(V, DAcd({9}));
}

TEST(AssociationCardinalDomaine, NotificationsOfLeavingValues) {
  TArray<TypeDomaine> LVues;
  {
    PtrAcd<TAssociationEspionAcd> A(Construire<TAssociationEspionAcd>(TypeDomaine(), true, true, false, LVues));
    A->SetValeur(1, DAcd({2}));
    A->SetValeur(2, DAcd({2}));
    A->SetValeur(1, DAcd({5}));  // a replaced value is not passed on
    EXPECT_TRUE(LVues.empty());
    A->SetValeur(1, DAcd({5}));
    A->SetValeur(2, DAcd({}));
    EXPECT_EQ(LVues, (TArray<TypeDomaine>{DAcd({2})}));
    LVues.clear();
    A->SetValeur(2, DAcd({2}));
    A->SetValeur(3, DAcd({2}));
    A->Vider();
    EXPECT_EQ(LVues, (TArray<TypeDomaine>{DAcd({5}), DAcd({2}), DAcd({2})}));
    EXPECT_EQ(A->NombreEntrees(), 0);
    LVues.clear();
    A->SetValeur(9, DAcd({1}));
  }
  // Destruction empties the association through the subclass.
  EXPECT_EQ(LVues, (TArray<TypeDomaine>{DAcd({1})}));

  // With the value index: once per distinct value, only when no entry holds it any more.
  LVues.clear();
  PtrAcd<TAssociationEspionAcd> B(Construire<TAssociationEspionAcd>(TypeDomaine(), true, true, true, LVues));
  B->SetValeur(1, DAcd({2}));
  B->SetValeur(2, DAcd({2}));
  B->SetValeur(3, DAcd({1, 3}));
  B->SetValeur(1, DAcd({}));
  EXPECT_TRUE(LVues.empty());
  TypeDomaine V;
  TArray<TypeDomaine> LValeurs;
  for (bool Ok = B->PremiereValeur(V); Ok; Ok = B->ValeurSuivante(V)) LValeurs.push_back(V);
  EXPECT_EQ(LValeurs, (TArray<TypeDomaine>{DAcd({1, 3}), DAcd({2})}));
  B->Vider();
  EXPECT_EQ(LVues, (TArray<TypeDomaine>{DAcd({1, 3}), DAcd({2})}));
}

TEST(AssociationCardinalDomaine, RepeatedKeysAndAnotherDefault) {
  TArray<TypeDomaine> LVues;
  PtrAcd<TAssociationEspionAcd> A(Construire<TAssociationEspionAcd>(DAcd({60}), false, false, true, LVues));
  A->SetValeur(4, DAcd({1}));
  A->SetValeur(6, DAcd({2}));
  EXPECT_EQ(A->GetValeur(5), DAcd({60}));
  A->SetValeur(4, DAcd({3}));  // the key's first entry takes the value
  EXPECT_EQ(A->NombreCles(), 2);
  EXPECT_EQ(A->GetValeur(4), DAcd({3}));
  // An emptied entry that is not the default stays out of the way of the
  // others: only it leaves.
  A->SetValeur(8, DAcd({2, 3}));
  EXPECT_EQ(A->EnleverDomaineDeTous(DAcd({3})), 1);
  EXPECT_EQ(ClesAcd(*A), (TArray<Cardinal>{6, 8}));
  EXPECT_EQ(A->GetValeur(8), DAcd({2}));
  TypeDomaine V;
  TArray<TypeDomaine> LValeurs;
  for (bool Ok = A->PremiereValeur(V); Ok; Ok = A->ValeurSuivante(V)) LValeurs.push_back(V);
  EXPECT_EQ(LValeurs, (TArray<TypeDomaine>{DAcd({2})}));
}

TEST(AssociationCardinalDomaine, PairComparerInstalledForListsAndSets) {
  TypeEnsemble<TypeCardinalDomaine> E;
  E.Add(TypeCardinalDomaine::Create(2, DAcd({1})));
  E.Add(TypeCardinalDomaine::Create(1, DAcd({5})));
  E.Add(TypeCardinalDomaine::Create(2, DAcd({1})));
  E.Add(TypeCardinalDomaine::Create(4294967295u, DAcd({})));
  E.Add(TypeCardinalDomaine::Create(1, DAcd({1, 2})));
  EXPECT_EQ(E.Items(), (TArray<TypeCardinalDomaine>{TypeCardinalDomaine::Create(1, DAcd({1, 2})),
                                                    TypeCardinalDomaine::Create(1, DAcd({5})),
                                                    TypeCardinalDomaine::Create(2, DAcd({1})),
                                                    TypeCardinalDomaine::Create(4294967295u, DAcd({}))}));
  try {
    TypeEnsemble<TypeCardinalDomaine>::SetComparer(std::make_shared<TComparerPaireAcd>());
    FAIL();
  } catch (const cy::Exception& e) {
    EXPECT_EQ(e.Message(), u"Réaffectation double non autorisée");
  }
}
