#include <gtest/gtest.h>

#include <set>

#include "foundation/base/AssociationObjet.h"

using namespace cy;

namespace {
std::multiset<int> gLiberes;

class TSuivi : public TObject {
  CY_CLASSE(TSuivi, TObject)
 public:
  explicit TSuivi(int AId = 0) : FId(AId) {}
  ~TSuivi() override { gLiberes.insert(FId); }
  int FId;
};
}  // namespace

TEST(AssociationObjet, OwningAssociationFreesObjectWhenKeySetToNone) {
  gLiberes.clear();
  auto* A = Construire<TAssociationCardinalObjet>(true, false);
  auto* O1 = Construire<TSuivi>(1);
  A->SetValue(10, O1);
  A->SetValue(10, O1);  // already held: nothing changes
  EXPECT_EQ(A->Count(), 1);
  EXPECT_EQ(A->GetValue(10), O1);
  A->SetValue(10, nullptr);
  EXPECT_EQ(gLiberes, (std::multiset<int>{1}));
  EXPECT_EQ(A->GetValue(10), nullptr);
  A->Free();
}

TEST(AssociationObjet, SharedObjectIsFreedWithItsLastKeyAndOnceByClear) {
  for (Boolean inverse : {true, false}) {
    gLiberes.clear();
    auto* A = Construire<TAssociationCardinalObjet>(true, inverse);
    auto* O = Construire<TSuivi>(7);
    A->SetValue(1, O);
    A->SetValue(2, O);
    A->SetValue(1, nullptr);
    EXPECT_TRUE(gLiberes.empty()) << inverse;
    A->SetValue(2, nullptr);
    EXPECT_EQ(gLiberes, (std::multiset<int>{7}));
    gLiberes.clear();
    auto* P = Construire<TSuivi>(8);
    A->SetValue(3, P);
    A->SetValue(4, P);
    A->SetValue(5, Construire<TSuivi>(9));
    A->Clear();
    EXPECT_EQ(gLiberes, (std::multiset<int>{8, 9})) << inverse;
    A->Free();
  }
}

TEST(AssociationObjet, HolesAreReusedAndWalksFollowKeyOrder) {
  auto* A = Construire<TAssociationCardinalObjet>(false, true);
  TSuivi a(1), b(2), c(3);
  A->SetValue(30, &a);
  A->SetValue(10, &b);
  A->SetValue(20, &c);
  A->SetValue(10, nullptr);
  A->SetValue(5, &b);
  EXPECT_EQ(A->NbAssocs(), 3);  // the freed slot was taken again
  Cardinal k;
  TObject* o;
  std::vector<Cardinal> cles;
  for (Boolean ok = A->Premier(k, o); ok; ok = A->Suivant(k, o)) cles.push_back(k);
  EXPECT_EQ(cles, (std::vector<Cardinal>{5, 20, 30}));
  A->SetValue(40, &a);
  int objets = 0;
  for (Boolean ok = A->PremierObjet(o); ok; ok = A->ObjetSuivant(o)) ++objets;
  EXPECT_EQ(objets, 3);  // a under two keys counts once
  A->Free();
}

TEST(AssociationObjet, StringKeysAreCaseSensitiveAndNullObjectIsAbsence) {
  TSuivi nul(0), x(1);
  auto* A = Construire<TAssociationStringObject_BASE>(&nul, false, false, false);
  A->SetValue(u"a", &x);
  EXPECT_EQ(A->GetValue(u"A"), &nul);
  A->Ajouter(u"a", &nul);
  TSuivi y(2);
  A->Ajouter(u"a", &y);
  A->Ajouter(u"B", &y);
  EXPECT_EQ(A->Count(), 3);
  EXPECT_EQ(A->NombreCles(), 2);
  String cle;
  std::vector<String> cles;
  for (Boolean ok = A->PremiereCle(cle); ok; ok = A->CleSuivante(cle)) cles.push_back(cle);
  EXPECT_EQ(cles, (std::vector<String>{u"B", u"a"}));
  A->Free();
}
