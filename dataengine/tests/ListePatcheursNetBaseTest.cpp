// Which routines run on a base (products, versions, options, a base just
// converted, debug only), and how their errors come back.
#include <gtest/gtest.h>

#include "dataengine/ListePatcheursNetBase.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/OptionsLibrairies.h"

namespace cy {
namespace test_ListePatcheursNetBase {

struct Declaration {
  TypeProduitsPatch Produits;
  TypeVersion Min, Max;
  TypeOptionsApplicationPatch Options;
};

// A list with one declared routine that records that it ran.
class TListeUnPatcheur : public TListePatcheursNetBase {
  CY_CLASSE(TListeUnPatcheur, TListePatcheursNetBase)
 public:
  TListeUnPatcheur(const Declaration& D, TypeVersion AVersion, Byte AProduit)
      : TListePatcheursNetBase(nullptr, std::move(AVersion), AProduit, 0, 0), FDeclaration(D) {}
  int Executions = 0;

 protected:
  void DeclarerPatcheurs() override {
    AjouterPatcheur(FDeclaration.Produits, FDeclaration.Min, FDeclaration.Max, FDeclaration.Options,
                    [this] { ++Executions; });
  }

 private:
  Declaration FDeclaration;
};

struct Cas {
  const char* Nom;
  TypeVersion Min, Max;
  TypeOptionsApplicationPatch Options;
  bool Convertie;
  TypeVersion Version;
  Byte Produit;
  bool Execute;
};

TEST(ListePatcheursNetBase, RoutinesQuiSAppliquent) {
  const TypeProduitsPatch CY{PBV_CY};
  const TypeOptionsApplicationPatch Aucune{}, Conv{OAP_SurConversionBase};
  const Cas LCas[] = {
      {"sans bornes ni option: toujours", {}, {}, Aucune, false, {1, 0}, PBV_CY, true},
      {"sans bornes, sur conversion, non convertie", {}, {}, Conv, false, {9, 0}, PBV_CY, false},
      {"sans bornes, sur conversion, convertie", {}, {}, Conv, true, {9, 0}, PBV_CY, true},
      {"[5.0, 6.0) et 5.2", {5, 0}, {6, 0}, Aucune, false, {5, 2}, PBV_CY, true},
      {"[5.0, 6.0) et 6.0", {5, 0}, {6, 0}, Aucune, false, {6, 0}, PBV_CY, false},
      {"[5.0, 6.0) et 6 (nombres manquants à 0)", {5, 0}, {6, 0}, Aucune, false, {6}, PBV_CY, false},
      {"[5.0, 6.0) et 5 (= 5.0)", {5, 0}, {6, 0}, Aucune, false, {5}, PBV_CY, true},
      {"[5.0, 6.0) et 4.9", {5, 0}, {6, 0}, Aucune, false, {4, 9}, PBV_CY, false},
      {"[5.0, 6.0) et 6.0 convertie, sans l'option", {5, 0}, {6, 0}, Aucune, true, {6, 0}, PBV_CY, false},
      {"[5.0, 6.0) sur conversion et 6.0 convertie", {5, 0}, {6, 0}, Conv, true, {6, 0}, PBV_CY, true},
      {"[5.0, 6.0) sur conversion et 5.2 non convertie", {5, 0}, {6, 0}, Conv, false, {5, 2}, PBV_CY, true},
      {"[5.0, 6.0) sur conversion et 6.0 non convertie", {5, 0}, {6, 0}, Conv, false, {6, 0}, PBV_CY, false},
      {"avant 6.0 et 1.0", {}, {6, 0}, Aucune, false, {1, 0}, PBV_CY, true},
      {"avant 6.0 et 6.1", {}, {6, 0}, Aucune, false, {6, 1}, PBV_CY, false},
      {"depuis 5.0 sans fin et 7.0", {5, 0}, {}, Aucune, false, {7, 0}, PBV_CY, true},
      {"depuis 5.0 sans fin et 4.0", {5, 0}, {}, Aucune, false, {4, 0}, PBV_CY, false},
      {"autre produit", {}, {}, Aucune, false, {1, 0}, PBV_HORALIS, false},
      {"produit 32 ou plus", {}, {}, Aucune, false, {1, 0}, 32, false},
      {"produit 200", {}, {}, Aucune, false, {1, 0}, 200, false},
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    IPtr<TListeUnPatcheur> L(Construire<TListeUnPatcheur>(Declaration{CY, C.Min, C.Max, C.Options}, C.Version,
                                                          C.Produit));
    EXPECT_FALSE(L->AppliquerPatchs(C.Convertie));
    EXPECT_EQ(L->Executions, C.Execute ? 1 : 0);
  }
}

TEST(ListePatcheursNetBase, DebugSeulementSelonLOption) {
  const bool LAvant = OptionsLibrairies().debug;
  for (bool LDebug : {false, true}) {
    OptionsLibrairies().debug = LDebug;
    IPtr<TListeUnPatcheur> L(Construire<TListeUnPatcheur>(
        Declaration{{PBV_CY}, {}, {}, {OAP_DebugSeulement}}, TypeVersion{1}, PBV_CY));
    L->AppliquerPatchs(false);
    EXPECT_EQ(L->Executions, LDebug ? 1 : 0);
  }
  OptionsLibrairies().debug = LAvant;
}

// Three routines: two report an error, one in between counts.
class TListeErreurs : public TListePatcheursNetBase {
  CY_CLASSE(TListeErreurs, TListePatcheursNetBase)
 public:
  TListeErreurs() : TListePatcheursNetBase(nullptr, TypeVersion{2024}, PBV_CY, 3, 4) {}
  String Ordre;
  TBaseXi* BaseVue = reinterpret_cast<TBaseXi*>(1);

 protected:
  void SetBase(TBaseXi* ABase) override {
    TListePatcheursNetBase::SetBase(ABase);
    BaseVue = ABase;
  }
  void DeclarerPatcheurs() override {
    AjouterPatcheurSansVersion({PBV_CY}, {}, [this] {
      Ordre += u"a";
      FCompteur1 = 5;
      AjouterResultat(CreerErreur(u"première").get());
    });
    AjouterPatcheurAvantVersion({PBV_CY, PBV_TABULA}, {3000}, {}, [this] {
      Ordre += u"b" + IntToStr(FCompteur1);
      ++FCompteur2;
    });
    AjouterPatcheur({PBV_CY}, {2000}, {2025}, {}, [this] {
      Ordre += u"c" + IntToStr(FCompteur2);
      AjouterResultat(CreerErreur(u"seconde").get());
    });
  }
};

TEST(ListePatcheursNetBase, DeuxErreursSousLaLigneDeTirets) {
  IPtr<TListeErreurs> L(Construire<TListeErreurs>());
  EXPECT_EQ(L->BaseVue, nullptr);  // the overridden SetBase took part in the construction
  EXPECT_EQ(L->GetOption1(), 3);
  EXPECT_EQ(L->GetOption2(), 4);
  const IPtr<IResultat> R = L->AppliquerPatchs(false);
  EXPECT_EQ(L->Ordre, u"ab0c0");  // counters back to 0 before each routine
  ASSERT_TRUE(R);
  EXPECT_TRUE(R->EstErreur());
  EXPECT_EQ(R->GetMessage(), u"------------------------------------");
  EXPECT_EQ(R->GetMessage().size(), 36u);
  ASSERT_EQ(R->GetNombreResultats(), 1);
  const IPtr<IResultat> LTitre = R->GetResultats()[0];
  EXPECT_EQ(LTitre->GetMessage(), u"TListeErreurs");
  ASSERT_EQ(LTitre->GetNombreResultats(), 2);
  EXPECT_EQ(LTitre->GetResultats()[0]->GetMessage(), u"première");
  EXPECT_EQ(LTitre->GetResultats()[1]->GetMessage(), u"seconde");
}

TEST(ListePatcheursNetBase, ExceptionDUneRoutineArreteLeParcours) {
  class TListeException : public TListePatcheursNetBase {
   public:
    TListeException() : TListePatcheursNetBase(nullptr, TypeVersion{1}, PBV_CY, 0, 0) {}
    String Ordre;

   protected:
    void DeclarerPatcheurs() override {
      AjouterPatcheurSansVersion({PBV_CY}, {}, [this] {
        Ordre += u"a";
        throw Exception(String(u"panne"));
      });
      AjouterPatcheurSansVersion({PBV_CY}, {}, [this] { Ordre += u"b"; });
    }
  };
  IPtr<TListeException> L(Construire<TListeException>());
  EXPECT_THROW(L->AppliquerPatchs(false), Exception);
  EXPECT_EQ(L->Ordre, u"a");
}

TEST(ListePatcheursNetBase, ComparaisonDesVersionsAvecNombresManquants) {
  EXPECT_EQ(ComparerVersionsCompletees({6}, {6, 0}), 0);
  EXPECT_EQ(ComparerVersionsCompletees({}, {0, 0}), 0);
  EXPECT_EQ(ComparerVersionsCompletees({5, 2}, {6}), -1);
  EXPECT_EQ(ComparerVersionsCompletees({6, 0, 1}, {6}), 1);
  EXPECT_EQ(ComparerVersionsCompletees({0xFFFFFFFFu}, {1}), 1);
}

}  // namespace test_ListePatcheursNetBase
}  // namespace cy
