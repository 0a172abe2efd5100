// Guarded operations of a client-server table with a stored binding attached:
// the change goes through the binding, which makes it in the table itself.
#include <gtest/gtest.h>

#include "TablesEssaiCS.h"

using namespace cy;

namespace test_PersistanceXiTest {

// A binding as the stored one behaves: Ident handed out, change made in the
// table at once, refusal raised. It records each call.
class TLiaisonEssai : public TObjetInterfacable, public virtual IPersistanceXi {
  CY_CLASSE(TLiaisonEssai, TObjetInterfacable)
  CY_INTERFACES(IPersistanceXi)
 public:
  explicit TLiaisonEssai(TTableMatieresEssaiCS* ATable) : FTable(ATable) {}
  Cardinal Creer(const void* ALigne) override {
    Journal.push_back(u"Creer");
    TypeMatiereEssaiCS L = *static_cast<const TypeMatiereEssaiCS*>(ALigne);
    L.Ident = FTable->ProchainIdent();
    const Cardinal N = FTable->CreerArticle(&L);
    if (N == 0) {
      FTable->SetCompteurIdent(L.Ident - 1);
      throw Exception(String(u"refus de la liaison"));
    }
    return N;
  }
  void Modifier(Cardinal N, const void* ALigne) override {
    Journal.push_back(u"Modifier");
    if (!FTable->ModifierArticleControle(N, ALigne, 1)) throw Exception(String(u"refus de la liaison"));
  }
  void Supprimer(const std::vector<Cardinal>& ANumeros) override {
    Journal.push_back(u"Supprimer");
    if (!FTable->SupprimerArticles(ANumeros)) throw Exception(String(u"refus de la liaison"));
  }
  String GetNom() override { return u"Matieres"; }
  std::vector<String> Journal;

 private:
  TTableMatieresEssaiCS* FTable;
};

}  // namespace test_PersistanceXiTest

using namespace test_PersistanceXiTest;

TEST(PersistanceXi, OperationsGardeesPassentParLaLiaison) {
  TTableMatieresEssaiCS T;
  TTablesXi L;
  L.Ajouter(&T);
  L.DeclarerReferencements();
  TLiaisonEssai* LLiaison = Construire<TLiaisonEssai>(&T);
  T.SetPersistance(IPtr<IPersistanceXi>(LLiaison));
  EXPECT_EQ(T.GetPersistance()->GetNom(), u"Matieres");

  TypeMatiereEssaiCS M;
  M.Nom = u"Maths";
  const Cardinal N = T.Creer(M);
  EXPECT_TRUE(T.ExisteArticle(N));  // in the table when Creer returns
  EXPECT_EQ(T.NumeroEnIdent(N), 1u);
  EXPECT_EQ(M.Ident, 1u);
  EXPECT_EQ(T.CompteurIdent(), 1u);  // advanced by exactly one

  M.Nom = u"Maths";
  EXPECT_THROW(T.Creer(M), Exception);  // the binding's refusal
  EXPECT_EQ(T.CompteurIdent(), 1u);

  M = T.GetValeur(N);
  M.Nom = u"Mathématiques";
  T.Modifier(N, M);
  EXPECT_EQ(T.GetValeur(N).Nom, u"Mathématiques");
  // The table's own checks come first: a changed Ident never reaches the binding.
  M.Ident = 5;
  EXPECT_THROW(T.Modifier(N, M), EExceptionModificationIdent);

  // With the binding, a number that designates no article is refused by it.
  EXPECT_THROW(T.Supprimer({N + 10}), Exception);
  T.Supprimer({N});
  EXPECT_FALSE(T.ExisteArticle(N));
  EXPECT_EQ(LLiaison->Journal,
            (std::vector<String>{u"Creer", u"Creer", u"Modifier", u"Supprimer", u"Supprimer"}));
  T.SetPersistance(nullptr);
}
