#include <gtest/gtest.h>

#include "foundation/base/Exception.h"
#include "foundation/serialisation/ContexteSerialisation.h"

using namespace cy;

namespace {

int gVivants = 0;

class TValeur : public TObjetInterfacable {
  CY_CLASSE(TValeur, TObjetInterfacable)
 public:
  explicit TValeur(bool ALiberationAuto = true) : TObjetInterfacable(ALiberationAuto) { ++gVivants; }
  ~TValeur() override { --gVivants; }
};

// A context that knows one value of its own, as the base's context does.
class TContexteBase : public TContexteSerialisation {
  CY_CLASSE(TContexteBase, TContexteSerialisation)
 public:
  TObject* Base = nullptr;
  bool ChercherValeur(const String& ANom, TObject*& AObjet) override {
    if (ANom == u"Base") {
      AObjet = Base;
      return true;
    }
    return TContexteSerialisation::ChercherValeur(ANom, AObjet);
  }
};

TEST(ContexteSerialisationTest, RechercheParLesParents) {
  TObject O1, O2;
  IPtr<IContexteSerialisation> LParent(Construire<TContexteSerialisation>());
  IPtr<IContexteSerialisation> LEnfant(Construire<TContexteSerialisation>(LParent.get()));
  LParent->SetValeur(u"Article", &O1);
  EXPECT_EQ(LEnfant->GetValeur(u"Article"), &O1);
  LEnfant->SetValeur(u"Article", &O2);  // hides the parent's
  EXPECT_EQ(LEnfant->GetValeur(u"Article"), &O2);
  EXPECT_EQ(LParent->GetValeur(u"Article"), &O1);
  LEnfant->SetValeur(u"Article", nullptr);  // shows it again
  EXPECT_EQ(LEnfant->GetValeur(u"Article"), &O1);
  LEnfant->SetValeur(u"JamaisVu", nullptr);  // nothing happens

  // Three levels, the parent's own override taking part.
  auto* LBase = Construire<TContexteBase>();
  LBase->Base = &O2;
  IPtr<IContexteSerialisation> LRacine(LBase);
  IPtr<IContexteSerialisation> LMilieu(Construire<TContexteSerialisation>(LRacine.get()));
  IPtr<IContexteSerialisation> LFeuille(Construire<TContexteSerialisation>(LMilieu.get()));
  EXPECT_EQ(LFeuille->GetValeur(u"Base"), &O2);
  TObject* LTrouve = &O1;
  EXPECT_FALSE(LFeuille->ChercherValeur(u"Absent", LTrouve));
  EXPECT_EQ(LTrouve, nullptr);
}

TEST(ContexteSerialisationTest, CasseEtEspacesDeNomsSepares) {
  TObject O1;
  IPtr<IContexteSerialisation> C(Construire<TContexteSerialisation>());
  C->SetValeur(u"Nom", &O1);
  TObject* L = nullptr;
  EXPECT_FALSE(C->ChercherValeur(u"NOM", L));
  EXPECT_FALSE(C->ChercherValeur(u"nom", L));

  IPtr<IInterface> LI(static_cast<IAvecConteneur*>(Construire<TValeur>()));
  C->SetValeurInterface(u"Nom", LI.get());
  EXPECT_EQ(C->GetValeur(u"Nom"), &O1);
  EXPECT_EQ(C->GetValeurInterface(u"Nom"), LI);
  IPtr<IInterface> LSortie;
  EXPECT_FALSE(C->ChercherValeurInterface(u"NOM", LSortie));
}

TEST(ContexteSerialisationTest, InterfacesCompteesEtParents) {
  gVivants = 0;
  IPtr<IContexteSerialisation> LParent(Construire<TContexteSerialisation>());
  IPtr<IContexteSerialisation> LEnfant(Construire<TContexteSerialisation>(LParent.get()));
  LParent->SetValeurInterface(u"Service", static_cast<IAvecConteneur*>(Construire<TValeur>()));
  EXPECT_EQ(gVivants, 1);  // kept alive by the context
  IPtr<IInterface> LDuParent = LEnfant->GetValeurInterface(u"Service");
  ASSERT_TRUE(LDuParent);

  LEnfant->SetValeurInterface(u"Service", static_cast<IAvecConteneur*>(Construire<TValeur>()));
  EXPECT_NE(LEnfant->GetValeurInterface(u"Service"), LDuParent);
  EXPECT_EQ(gVivants, 2);
  LEnfant->SetValeurInterface(u"Service", nullptr);  // released
  EXPECT_EQ(gVivants, 1);
  EXPECT_EQ(LEnfant->GetValeurInterface(u"Service"), LDuParent);

  // A missing name clears the out-interface.
  IPtr<IInterface> LSortie = LDuParent;
  EXPECT_FALSE(LEnfant->ChercherValeurInterface(u"Absent", LSortie));
  EXPECT_FALSE(LSortie);
  LDuParent.reset();
  LEnfant.reset();
  EXPECT_EQ(gVivants, 1);  // the child held the parent
  LParent.reset();
  EXPECT_EQ(gVivants, 0);
}

TEST(ContexteSerialisationTest, ElementIntrouvable) {
  IPtr<IContexteSerialisation> C(Construire<TContexteSerialisation>());
  IPtr<IContexteSerialisation> LEnfant(Construire<TContexteSerialisation>(C.get()));
  for (IContexteSerialisation* LC : {C.get(), LEnfant.get()}) {
    try {
      LC->GetValeurInterface(u"Absent");
      FAIL();
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message(), u"Élément introuvable");
    }
    EXPECT_THROW(LC->GetValeur(u"Absent"), EListError);
  }
}

TEST(ContexteSerialisationTest, LesObjetsNeSontPasPossedes) {
  gVivants = 0;
  auto* LObjet = Construire<TValeur>(false);
  {
    IPtr<IContexteSerialisation> C(Construire<TContexteSerialisation>());
    C->SetValeur(u"Objet", LObjet);
  }
  EXPECT_EQ(gVivants, 1);
  LObjet->Free();
  EXPECT_EQ(gVivants, 0);
}

}  // namespace
