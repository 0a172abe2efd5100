// Who objects: the base behaviour, the anonymous server administrator and
// the ownership by the session rather than by interface references.
#include <gtest/gtest.h>

#include "foundation/security/Qui.h"

namespace cy {
namespace test_QuiTest {

// A who object that only gives the abstract operations, to show the base behaviour.
class TQuiMinimal : public TQui {
  CY_CLASSE(TQuiMinimal, TQui)
 public:
  explicit TQuiMinimal(bool* ADetruit) : FDetruit(ADetruit) {}
  ~TQuiMinimal() override {
    if (FDetruit) *FDetruit = true;
  }
  Integer GetNumero() override { return 12; }
  Cardinal GetNumeroArticle() override { return 3; }
  Byte GetGenre() override { return GIAU_Professeur; }
  String GetLibelle() override { return u"M. Essai"; }
  TypeLoginOffusque GetLogin() override { return TypeLoginOffusque::Create(u"essai"); }
  TypeMotDePasseOffusque GetMotDePasse() override { return TypeMotDePasseOffusque::Create(u"secret"); }

 private:
  bool* FDetruit;
};

TEST(Qui, ComportementDeBase) {
  bool LDetruit = false;
  TQui* Q = Construire<TQuiMinimal>(&LDetruit);
  EXPECT_EQ(Q->GetIdentifiant(), u"");
  EXPECT_FALSE(Q->EstValide());
  Q->Reinitialiser();  // does nothing
  EXPECT_EQ(Q->GetNumero(), 12);
  Q->Free();
  EXPECT_TRUE(LDetruit);
}

TEST(Qui, AdminServeur) {
  TQuiAdminServeur* Q = Construire<TQuiAdminServeur>(NumeroAdminServeurAnonyme);
  EXPECT_EQ(Q->GetNumero(), -2);
  EXPECT_EQ(Q->GetNumeroArticle(), 0u);
  EXPECT_EQ(Q->GetGenre(), 255);
  EXPECT_EQ(Q->GetLibelle(), u"Admin");
  EXPECT_EQ(Q->GetLogin().EnClair(), u"");
  EXPECT_EQ(Q->GetMotDePasse().EnClair(), u"");
  EXPECT_EQ(Q->GetIdentifiant(), u"");
  EXPECT_FALSE(Q->EstValide());
  Q->Free();

  // Any number given at creation is kept.
  TQuiAdminServeur* Q7 = Construire<TQuiAdminServeur>(7);
  EXPECT_EQ(Q7->GetNumero(), 7);
  Q7->Free();
}

TEST(Qui, PossedeParSonProprietaireEtNonParSesReferences) {
  bool LDetruit = false;
  TQui* Q = Construire<TQuiMinimal>(&LDetruit);
  EXPECT_FALSE(Q->LiberationAuto());
  {
    IPtr<IInterface> LRef(static_cast<IAvecConteneur*>(Q));
  }
  // The last reference going does not free it: its session does.
  EXPECT_FALSE(LDetruit);
  EXPECT_EQ(Q->GetNumero(), 12);
  // Let go while still referenced: freed at the last release.
  IPtr<IInterface> LRef(static_cast<IAvecConteneur*>(Q));
  Q->Liberer();
  EXPECT_FALSE(LDetruit);
  LRef.reset();
  EXPECT_TRUE(LDetruit);
}

TEST(Qui, GenresIndividusAuthentifiables) {
  EXPECT_EQ(sizeof(TypeGenreIndividuAuthentifiable), 1u);
  EXPECT_EQ(GIAU_Indefini, 0);
  EXPECT_EQ(GIAU_Administratif, 1);
  EXPECT_EQ(GIAU_Eleve, 4);
  EXPECT_EQ(GIAU_InspecteurPedagogique, 9);
  EXPECT_EQ(MaxEnumeration(static_cast<const TypeGenreIndividuAuthentifiable*>(nullptr)), 9);
}

}  // namespace test_QuiTest
}  // namespace cy
