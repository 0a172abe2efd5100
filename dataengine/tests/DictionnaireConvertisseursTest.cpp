// The converters of an older base: named objects, converters run after the
// whole read and after given tables, and translators of old values.
#include <gtest/gtest.h>

#include "TablesEssaiCS.h"
#include "dataengine/DictionnaireConvertisseurs.h"
#include "foundation/serialisation/Resultat.h"

using namespace cy;

namespace test_DictionnaireConvertisseursTest {

// A converter of both kinds that records its runs and may fail.
class TConvertisseurEssai : public TObjetInterfacable,
                            public virtual IConvertisseurPostLecture,
                            public virtual IConvertisseurPostTable {
  CY_CLASSE(TConvertisseurEssai, TObjetInterfacable)
  CY_INTERFACES(IConvertisseurPostLecture, IConvertisseurPostTable)
 public:
  TConvertisseurEssai(String ANom, std::vector<String>* AJournal, int AEchec = 0, bool ALiberationAuto = true)
      : TObjetInterfacable(ALiberationAuto), FNom(std::move(ANom)), FJournal(AJournal), FEchec(AEchec) {
    ++Vivants;
  }
  ~TConvertisseurEssai() override { --Vivants; }
  void TraiterPostLecture(IPtr<IErreur>& AErreur) override {
    FJournal->push_back(FNom + u" PostLecture");
    if (FEchec == 1) AErreur = InterfaceDe<IErreur>(CreerErreur(FNom + u" en échec"));
    if (FEchec == 2) throw Exception(FNom + u" a levé");
  }
  void TraiterPostTable(IPtr<IErreur>& AErreur, TClass AClasse) override {
    FJournal->push_back(FNom + u" PostTable " + String(AClasse->Nom));
    if (FEchec == 1) AErreur = InterfaceDe<IErreur>(CreerErreur(FNom + u" en échec"));
    if (FEchec == 2) throw Exception(FNom + u" a levé");
  }
  static inline int Vivants = 0;

 private:
  String FNom;
  std::vector<String>* FJournal;
  int FEchec;
};

// A plain object: neither kind.
class TObjetSimple : public TObject {
  CY_CLASSE(TObjetSimple, TObject)
};

std::vector<String> MessagesConvertisseurs(const IPtr<IErreur>& E) {
  std::vector<String> R;
  for (const auto& C : E->GetResultats()) R.push_back(C->GetMessage());
  return R;
}

}  // namespace test_DictionnaireConvertisseursTest

using namespace test_DictionnaireConvertisseursTest;

TEST(DictionnaireConvertisseurs, PostLectureDansLOrdreAvecErreursRassemblees) {
  std::vector<String> J;
  {
    TDictionnaireConvertisseurs D;
    D.AjouterConvertisseur(u"A", Construire<TConvertisseurEssai>(u"A", &J, 1));
    D.AjouterConvertisseur(u"Simple", new TObjetSimple());
    D.AjouterConvertisseur(u"B", Construire<TConvertisseurEssai>(u"B", &J));
    D.AjouterConvertisseur(u"C", Construire<TConvertisseurEssai>(u"C", &J, 2, false));
    EXPECT_TRUE(D.Get(u"Simple"));
    EXPECT_FALSE(D.Get(u"Absent"));
    IPtr<IErreur> E;
    D.TraiterPostLecture(E);
    EXPECT_EQ(J, (std::vector<String>{u"A PostLecture", u"B PostLecture", u"C PostLecture"}));
    ASSERT_TRUE(E);
    EXPECT_EQ(E->GetMessage(), String(39, u'-') + u"\r\nCONVERTISSEURS TraiterPostLecture");
    EXPECT_EQ(MessagesConvertisseurs(E), (std::vector<String>{u"A en échec", u"C a levé"}));
    EXPECT_EQ(TConvertisseurEssai::Vivants, 3);
  }
  EXPECT_EQ(TConvertisseurEssai::Vivants, 0);  // owned objects freed with the dictionary
}

// Two converters under one name keep the first; the second is freed with the
// dictionary but its name, listed again, runs the first one once more.
TEST(DictionnaireConvertisseurs, UnNomDejaPrisGardeLePremier) {
  std::vector<String> J;
  {
    TDictionnaireConvertisseurs D;
    auto* LPremier = Construire<TConvertisseurEssai>(u"premier", &J);
    D.AjouterConvertisseur(u"X", LPremier);
    D.AjouterConvertisseur(u"X", Construire<TConvertisseurEssai>(u"second", &J));
    EXPECT_EQ(D.Get(u"X"), LPremier);
    IPtr<IErreur> E;
    D.TraiterPostLecture(E);
    EXPECT_FALSE(E);
    EXPECT_EQ(J, (std::vector<String>{u"premier PostLecture", u"premier PostLecture"}));
  }
  EXPECT_EQ(TConvertisseurEssai::Vivants, 0);
}

TEST(DictionnaireConvertisseurs, PostTableParClasse) {
  std::vector<String> J;
  TDictionnaireConvertisseurs D;
  const TClass M = &TTableMatieresEssaiCS::ClassInfo(), S = &TTableSallesEssaiCS::ClassInfo();
  D.AjouterConvertisseurPostTable(u"A", Construire<TConvertisseurEssai>(u"A", &J, 1), {M, S});
  D.AjouterConvertisseurPostTable(u"B", Construire<TConvertisseurEssai>(u"B", &J, 1), {M});
  D.AjouterConvertisseurPostTable(u"Simple", new TObjetSimple(), {M});
  IPtr<IErreur> E;
  D.TraiterPostTable(E, M);
  EXPECT_EQ(J, (std::vector<String>{u"A PostTable TTableMatieresEssaiCS", u"B PostTable TTableMatieresEssaiCS"}));
  ASSERT_TRUE(E);
  EXPECT_EQ(E->GetMessage(), u"Erreurs");
  EXPECT_EQ(MessagesConvertisseurs(E), (std::vector<String>{u"A en échec", u"B en échec"}));
  D.TraiterPostTable(E, &TTableCoursEssaiCS::ClassInfo());
  EXPECT_FALSE(E);
  // Exceptions of post-table converters pass.
  D.AjouterConvertisseurPostTable(u"C", Construire<TConvertisseurEssai>(u"C", &J, 2), {S});
  EXPECT_THROW(D.TraiterPostTable(E, S), Exception);
}

TEST(DictionnaireConvertisseurs, Translateurs) {
  TDictionnaireConvertisseurs D;
  D.AjouterTranslateurCardinal(u"Couleurs");
  D.AjouterTranslation(u"Couleurs", 3, 30);
  D.AjouterTranslation(u"Couleurs", 0, 99);  // 0 always gives 0
  D.AjouterTranslation(u"Absent", 1, 2);      // no translator: nothing
  EXPECT_EQ(D.Translater(u"Couleurs", 3), 30u);
  EXPECT_EQ(D.Translater(u"Couleurs", 0), 0u);
  EXPECT_EQ(D.Translater(u"Couleurs", 4), 0u);
  EXPECT_EQ(D.Translater(u"Absent", 3), 0u);
  EXPECT_THROW(D.AjouterTranslation(u"Couleurs", 3, 31), EListError);
  EXPECT_EQ(D.Translater(u"Couleurs", 3), 30u);
}
