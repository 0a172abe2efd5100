#include <gtest/gtest.h>

#include <set>
#include <string>

#include "foundation/base/AllocateurParBloc.h"

using namespace cy;

TEST(AllocateurParBloc, SlotsAreRoundedToEightBytes) {
  TAllocateurParBloc A(20, 16);
  EXPECT_EQ(A.TailleBloc(), 24);
  void* P1 = A.Allouer();
  void* P2 = A.Allouer();
  EXPECT_EQ(static_cast<Byte*>(P2) - static_cast<Byte*>(P1), 24);
}

TEST(AllocateurParBloc, BlocksGrowByHalfPlusOne) {
  TAllocateurParBloc A(8, 16);
  const struct { int allocations; Integer prochaine; } cas[] = {{16, 25}, {17, 38}, {41, 38}, {42, 58}};
  int faites = 0;
  for (const auto& c : cas) {
    while (faites < c.allocations) {
      A.Allouer();
      ++faites;
    }
    EXPECT_EQ(A.NbElementsProchaineAlloc(), c.prochaine) << c.allocations;
  }
  EXPECT_EQ(A.NbElemsAlloues(), 42);
}

TEST(AllocateurParBloc, GivenBackElementIsServedNextAndClearRestartsAtInitialCount) {
  TAllocateurParBloc A(16, 16);
  std::set<void*> vus;
  for (int i = 0; i < 60; ++i) EXPECT_TRUE(vus.insert(A.Allouer()).second);  // three blocks, all distinct
  void* E = *std::next(vus.begin(), 7);
  A.Restituer(E);
  EXPECT_EQ(A.NbElemsAlloues(), 59);
  EXPECT_EQ(A.Allouer(), E);
  A.Clear();
  EXPECT_EQ(A.NbElementsProchaineAlloc(), 16);
  EXPECT_EQ(A.OctetsReserves(), 0u);
  A.Allouer();
  EXPECT_EQ(A.NbElementsProchaineAlloc(), 25);
}

namespace {
int gDestructions = 0;

class TObjetAvecChaine : public TObject {
  CY_CLASSE(TObjetAvecChaine, TObject)
 public:
  TObjetAvecChaine() = default;
  explicit TObjetAvecChaine(const std::string& ATexte) : FTexte(ATexte) {}
  ~TObjetAvecChaine() override { ++gDestructions; }
  std::string FTexte;
};

// A class whose destruction hands its element back to its allocator itself.
class TObjetRestituant : public TObject {
  CY_CLASSE(TObjetRestituant, TObject)
 public:
  explicit TObjetRestituant(TAllocateurParBloc* A = nullptr) : FAlloc(A) {}
  ~TObjetRestituant() override {
    ++gDestructions;
    if (FAlloc) FAlloc->Restituer(this);
  }
  TAllocateurParBloc* FAlloc;
};
}  // namespace

TEST(AllocateurRawObjects, ClearFinalisesLiveObjectsOnceWithoutDestructorFlag) {
  gDestructions = 0;
  {
    TAllocateurRawObjects A(&TObjetAvecChaine::ClassInfo(), 4, false);
    TObjetAvecChaine* objets[10];
    // Long texts live on the heap: a missed finalisation is a leak the sanitizers see.
    for (int i = 0; i < 10; ++i) objets[i] = A.Creer<TObjetAvecChaine>(std::string(100, char('a' + i)));
    EXPECT_EQ(objets[3]->FTexte[0], 'd');
    A.DetruireObjet(objets[2]);
    A.DetruireObjet(objets[5]);
    EXPECT_EQ(gDestructions, 2);
    EXPECT_EQ(A.NbElemsAlloues(), 8);
    A.Clear();
    EXPECT_EQ(gDestructions, 10);  // the two destroyed ones are not touched again
    EXPECT_EQ(A.NbElemsAlloues(), 0);
  }
  EXPECT_EQ(gDestructions, 10);
}

TEST(AllocateurRawObjects, DestructorThatGivesBackItsElementIsNotGivenBackTwice) {
  gDestructions = 0;
  TAllocateurRawObjects A(&TObjetRestituant::ClassInfo(), 20, true);
  auto* O1 = A.Creer<TObjetRestituant>(&A);
  auto* O2 = A.Creer<TObjetRestituant>(nullptr);
  A.DetruireObjet(O1);
  A.DetruireObjet(O2);
  EXPECT_EQ(gDestructions, 2);
  EXPECT_EQ(A.NbElemsAlloues(), 0);
  // The free list holds each element once: two allocations give two distinct elements.
  void* P1 = A.AllouerObjet();
  void* P2 = A.AllouerObjet();
  EXPECT_NE(P1, P2);
  A.Restituer(P1);
  A.Restituer(P2);
}

TEST(AllocateurParBloc, BlocsLimitesNeGrandissentPlus) {
  TAllocateurParBloc A(16, 10);
  A.LimiterTailleBlocs(40);
  std::vector<void*> L;
  // 10, 16, 25, then 38 (below the limit), then 40 for every further block.
  for (int i = 0; i < 10 + 16 + 25 + 38 + 40 * 3; ++i) L.push_back(A.Allouer());
  EXPECT_EQ(A.NbElementsProchaineAlloc(), 40);
  EXPECT_EQ(A.OctetsReserves(), UInt64((10 + 16 + 25 + 38 + 40 * 3) * 16 + 7 * 32));
  L.push_back(A.Allouer());  // one more block, of the limit
  EXPECT_EQ(A.OctetsReserves(), UInt64((10 + 16 + 25 + 38 + 40 * 4) * 16 + 8 * 32));
  for (void* P : L) A.Restituer(P);
  A.Clear();
  EXPECT_EQ(A.NbElementsProchaineAlloc(), 10);  // back to the first block's count
}
