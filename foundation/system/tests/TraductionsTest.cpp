#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"
#include "foundation/system/DictionnaireTraductions.h"
#include "foundation/system/LanguesPreferees.h"
#include "foundation/system/LigneDeCommande.h"

using namespace cy;

namespace test_TraductionsTest {

CY_RESOURCESTRING(TraductionsTest, SBonjour, u"Bonjour %s");
CY_RESOURCESTRING(TraductionsTest, SAuRevoir, u"Au revoir");
CY_RESOURCESTRING(TraductionsTest, SInconnue, u"Texte que la base ne connaît pas");

TBytes Octets(const std::string& S) { return TBytes(S.begin(), S.end()); }

// Restores the thread's and the process's languages after a test.
struct TGardeLangues {
  TGardeLangues() { DefinirLangueUtilisateur(0x040C); }
  ~TGardeLangues() {
    DefinirLanguesPreferees({});
    DefinirLanguesPrefereesThread({});
    DefinirLangueUtilisateur(0);
  }
};

// ---- Preferred languages -----------------------------------------------------------

TEST(LanguesPrefereesTest, ListeDuThreadFusionneeAvecSesLanguesPrimairesEtLUtilisateur) {
  TGardeLangues G;
  DefinirLanguesPrefereesThread({0x0409, 0x040C});
  EXPECT_EQ(LanguesPrefereesThreadSeules(), (TArray<Word>{0x0409, 0x040C}));
  EXPECT_EQ(LanguesPrefereesThread(), (TArray<Word>{0x0409, 9, 0x040C, 12}));
  // Identifiers of primary language 0 are left out.
  DefinirLanguesPrefereesThread({0x0400, 0x0410});
  EXPECT_EQ(LanguesPrefereesThreadSeules(), (TArray<Word>{0x0410}));
  EXPECT_EQ(LanguesPrefereesThread(), (TArray<Word>{0x0410, 16, 0x040C, 12}));
  // No language of the thread: the user's language and its primary language.
  DefinirLanguesPrefereesThread({});
  EXPECT_TRUE(LanguesPrefereesThreadSeules().empty());
  EXPECT_EQ(LanguesPrefereesThread(), (TArray<Word>{0x040C, 12}));
}

TEST(LanguesPrefereesTest, ChaqueThreadGardeSesLangues) {
  TGardeLangues G;
  DefinirLanguesPrefereesThread({0x0409});
  TArray<Word> LAutre;
  std::thread T([&LAutre] {
    DefinirLanguesPrefereesThread({0x0410});
    LAutre = LanguesPrefereesThreadSeules();
  });
  T.join();
  EXPECT_EQ(LAutre, (TArray<Word>{0x0410}));
  EXPECT_EQ(LanguesPrefereesThreadSeules(), (TArray<Word>{0x0409}));
}

TEST(LanguesPrefereesTest, ListeDuProcessusApresCelleDuThread) {
  TGardeLangues G;
  DefinirLanguesPreferees({0x0407});
  EXPECT_EQ(LanguesPrefereesThreadSeules(), (TArray<Word>{0x0407}));
  TArray<Word> LAutre;
  std::thread T([&LAutre] {
    DefinirLanguesPrefereesThread({0x0409});
    LAutre = LanguesPrefereesThread();
  });
  T.join();
  EXPECT_EQ(LAutre, (TArray<Word>{0x0409, 9, 0x0407, 7, 0x040C, 12}));
}

TEST(LanguesPrefereesTest, NomsDeLocalesEtNomsNatifs) {
  struct {
    const char16_t* Nom;
    Word Id;
  } const kCas[] = {{u"fr_FR", 0x040C}, {u"fr-FR", 0x040C}, {u"fr", 12},   {u"en_US", 0x0409},
                    {u"it_IT", 0x0410}, {u"en", 9},         {u"zz_ZZ", 0}, {u"", 0}};
  for (const auto& C : kCas) EXPECT_EQ(IdLangueDeNomLocale(C.Nom), C.Id) << UTF8Encode(C.Nom);
  EXPECT_EQ(NomLocaleDeIdLangue(0x040C), u"fr_FR");
  EXPECT_EQ(NomNatifLangue(0x040C, false), u"Français");
  EXPECT_EQ(NomNatifLangue(0x040C, true), u"Français (France)");
  EXPECT_EQ(NomNatifLangue(0x0409, false), u"English");
  EXPECT_TRUE(NomNatifLangue(0, false).empty());
}

// ---- The dictionary -----------------------------------------------------------------------

const char* const kBaseFrancais =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<chaines>\n"
    "<chaine numero=\"1234\" cle=\"TraductionsTest_SBonjour\">Bonjour %s</chaine>\n"
    "<chaine numero=\"1235\" cle=\"TraductionsTest_SAuRevoir\">  Au revoir  </chaine>\n"
    "<chaine numero=\"77\" cle=\"Unite_RS_SP_Special\">Spécial &amp; sûr</chaine>\n"
    "<chaine cle=\"Unite_SVide\"/>\n"
    "<chaine numero=\"9\" cle=\"Unite_SLignes\">ligne 1\nligne 2</chaine>\n"
    "</chaines>\n";
const char* const kBaseAnglais =
    "<chaines>\n"
    "<chaine numero=\"1234\" cle=\"traductionstest_sbonjour\">Hello %s</chaine>\n"
    "<chaine cle=\"Unite_SVide\">Empty &lt;no more&gt;</chaine>\n"
    "</chaines>\n";

IPtr<IRessourcesModule> ModuleFrancaisAnglais() {
  TRessourcesEnMemoire* M = Construire<TRessourcesEnMemoire>();
  IPtr<IRessourcesModule> R(M);
  M->AjouterRessource(u"CHAINES", 12, Octets(kBaseFrancais));
  M->AjouterRessource(u"CHAINES", 9, Octets(kBaseAnglais));
  return R;
}

class DictionnaireTraductionsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    InstallerChargeurChaineRessource(nullptr);
    TSingletonDictionnaireTraductions::Finaliser();
    AttacherModuleDeRessources(nullptr);
    OublierDefinitionsModules();
    TLigneDeCommande::DefinirArguments({u"programme"});
  }
  TGardeLangues FGarde;
};

TEST_F(DictionnaireTraductionsTest, TexteChoisiParLesLanguesDuThreadAvecRepliSurLeFrancais) {
  AttacherModuleDeRessources(ModuleFrancaisAnglais());
  InstallerTraductions();
  IPtr<IDictionnaireTraductions> D = TSingletonDictionnaireTraductions::GetDictionnaire();
  ASSERT_TRUE(D);
  EXPECT_EQ(D->GetLangues(), (TArray<Word>{12, 9}));

  DefinirLanguesPrefereesThread({0x0409, 0x040C});
  EXPECT_EQ(LoadResString(SBonjour), u"Hello %s");
  EXPECT_EQ(Exception(SBonjour, u"Marie").Message(), u"Hello Marie");
  EXPECT_EQ(LoadResString(SAuRevoir), u"Au revoir");  // no English text: French
  EXPECT_EQ(D->GetLanguesEvaluees(), (TArray<Word>{9, 12}));
  // A text the base does not know at all: the compiled French text.
  EXPECT_EQ(LoadResString(SInconnue), u"Texte que la base ne connaît pas");

  DefinirLanguesPrefereesThread({0x0410});  // Italian only
  EXPECT_EQ(LoadResString(SBonjour), u"Bonjour %s");
  EXPECT_EQ(D->GetLanguesEvaluees(), (TArray<Word>{12}));

  // Another thread at the same moment keeps its own language.
  String LDeLAutre;
  std::thread T([&LDeLAutre] {
    DefinirLanguesPrefereesThread({0x0809});
    LDeLAutre = LoadResString(SBonjour);
  });
  T.join();
  EXPECT_EQ(LDeLAutre, u"Hello %s");
  EXPECT_EQ(LoadResString(SBonjour), u"Bonjour %s");

  // Without the loader, the compiled texts.
  InstallerChargeurChaineRessource(nullptr);
  DefinirLanguesPrefereesThread({0x0409});
  EXPECT_EQ(LoadResString(SBonjour), u"Bonjour %s");
}

TEST_F(DictionnaireTraductionsTest, LectureDeLaBase) {
  IPtr<IRessourcesModule> M = ModuleFrancaisAnglais();
  IPtr<IDictionnaireTraductions> D(Construire<TDictionnaireTraductions>(M.get()));
  DefinirLanguesPrefereesThread({0x040C});
  EXPECT_EQ(D->GetTraduction(u"traductionstest_sauRevoir"), u"Au revoir");  // trimmed, key without case
  EXPECT_EQ(D->GetTraduction(u"Unite_RS_SP_Special"), u"Spécial & sûr");
  EXPECT_EQ(D->GetTraduction(u"Unite_SVide"), u"");  // an empty element is a known empty text
  EXPECT_EQ(D->GetTraduction(u"Unite_SLignes"), u"ligne 1\r\nligne 2");
  EXPECT_EQ(D->GetTraduction(u"Absente"), u"");
  DefinirLanguesPrefereesThread({0x0409});
  EXPECT_EQ(D->GetTraduction(u"Unite_SVide"), u"Empty <no more>");
  EXPECT_TRUE(D->EstValide());  // texts by key; no module brought definitions

  // Definitions registered but naming nothing: not valid.
  EnregistrerDefinitionsModule(3, Octets("STRINGTABLE\r\nBEGIN\r\nEND\r\n"));
  IPtr<IDictionnaireTraductions> D2(Construire<TDictionnaireTraductions>(M.get()));
  EXPECT_FALSE(D2->EstValide());
  // An empty module: not valid.
  TRessourcesEnMemoire* LVide = Construire<TRessourcesEnMemoire>();
  IPtr<IRessourcesModule> MV(LVide);
  OublierDefinitionsModules();
  IPtr<IDictionnaireTraductions> D3(Construire<TDictionnaireTraductions>(MV.get()));
  D3->GetTraduction(u"Une_Cle");  // a lookup makes an empty entry, not a valid dictionary
  EXPECT_FALSE(D3->EstValide());
}

TEST_F(DictionnaireTraductionsTest, PrefixeDesNumerosSurDemande) {
  TLigneDeCommande::DefinirArguments({u"programme", u"--x", u"-NumerosClesTraduction"});
  IPtr<IRessourcesModule> M = ModuleFrancaisAnglais();
  IPtr<IDictionnaireTraductions> D(Construire<TDictionnaireTraductions>(M.get()));
  DefinirLanguesPrefereesThread({0x040C});
  EXPECT_EQ(D->GetTraduction(u"TraductionsTest_SBonjour"), u"1234 Bonjour %s");
  EXPECT_EQ(D->GetTraduction(u"Unite_RS_SP_Special"), u"Spécial & sûr");
  // An element without number takes none (not the next element's).
  EXPECT_EQ(D->GetTraduction(u"Unite_SVide"), u"");

  // A dictionary of French alone: never a prefix.
  TRessourcesEnMemoire* LSeul = Construire<TRessourcesEnMemoire>();
  IPtr<IRessourcesModule> MS(LSeul);
  LSeul->AjouterRessource(u"CHAINES", 12, Octets(kBaseFrancais));
  IPtr<IDictionnaireTraductions> DS(Construire<TDictionnaireTraductions>(MS.get()));
  EXPECT_EQ(DS->GetTraduction(u"TraductionsTest_SBonjour"), u"Bonjour %s");
}

const char* const kDrc =
    "#define TraductionsTest_SBonjour 64000\r\n"
    "#define Unite_SCompile 64001\r\n"
    "#define Unite_SEchappe 64002\r\n"
    "STRINGTABLE\r\nBEGIN\r\n"
    "\tTraductionsTest_SBonjour,\tL\"Bonjour compil\\x00e9 %s\"\r\n"
    "\tUnite_SCompile,\tL\"Texte compil\xe9\"\r\n"
    "\tUnite_SEchappe,\tL\"A\\tB\\nC \\\"cit\\x00E9\\\" \\x0041\"\r\n"
    "END\r\n";

TEST_F(DictionnaireTraductionsTest, DefinitionsDesModulesEtBaseSansFrancais) {
  // A base that lacks French: 12 appended, French texts from the definitions.
  TRessourcesEnMemoire* LM = Construire<TRessourcesEnMemoire>();
  IPtr<IRessourcesModule> M(LM);
  LM->AjouterRessource(u"CHAINES", 9, Octets(kBaseAnglais));
  EnregistrerDefinitionsModule(7, Octets(kDrc));
  TDictionnaireTraductions* LObjet = Construire<TDictionnaireTraductions>(M.get());
  IPtr<IDictionnaireTraductions> D(LObjet);
  EXPECT_TRUE(LObjet->LangueDevAjoutee());
  EXPECT_EQ(D->GetLangues(), (TArray<Word>{9, 12}));
  EXPECT_TRUE(D->EstValide());
  DefinirLanguesPrefereesThread({0x040C});
  EXPECT_EQ(D->GetTraductionRessource(7, 64001), u"Texte compilé");
  EXPECT_EQ(D->GetTraductionRessource(7, 64002), u"A\tB\r\nC \"cité\" A");
  EXPECT_EQ(D->GetTraductionRessource(7, 64000), u"Bonjour compilé %s");
  EXPECT_EQ(D->GetTraductionRessource(7, 99999), u"");
  DefinirLanguesPrefereesThread({0x0409});
  EXPECT_EQ(D->GetTraductionRessource(7, 64000), u"Hello %s");
  // Without a dictionary, the module's own table.
  EXPECT_EQ(ChargerChaineModule(7, 64001), u"Texte compilé");
  EXPECT_EQ(ChargerChaineModule(8, 64001), u"");

  // A second definition of a key is refused.
  try {
    LObjet->AnalyserDrc(8, u"#define Unite_SCompile 00012\r\n");
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"La clé de traduction Unite_SCompile est en doublon.");
  }
}

TEST_F(DictionnaireTraductionsTest, SansModuleNiDictionnaire) {
  EXPECT_THROW(Construire<TDictionnaireTraductions>(static_cast<IRessourcesModule*>(nullptr)), Exception);
  EXPECT_FALSE(TSingletonDictionnaireTraductions::GetDictionnaire());
  // A failed creation is not attempted again, even once a module is there.
  AttacherModuleDeRessources(ModuleFrancaisAnglais());
  EXPECT_FALSE(TSingletonDictionnaireTraductions::GetDictionnaire());
  try {
    VerifierTraductionsAuDemarrage();
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Installation incorrecte : impossible de charger le module de ressources.");
  }
  // Another thread never creates it.
  TSingletonDictionnaireTraductions::Finaliser();
  bool LAutre = true;
  std::thread T([&LAutre] { LAutre = static_cast<bool>(TSingletonDictionnaireTraductions::GetDictionnaire()); });
  T.join();
  EXPECT_FALSE(LAutre);
  EXPECT_TRUE(TSingletonDictionnaireTraductions::GetDictionnaire());
}

// Appends " [n]" to every text, n counting the calls.
class TPersonnalisationTest : public TObjetInterfacable, public virtual IPersonnalisationTraductions {
  CY_CLASSE(TPersonnalisationTest, TObjetInterfacable)
  CY_INTERFACES(IPersonnalisationTraductions)
 public:
  void ModifierTraduction(String& ATexte, Word AIdLangue) override {
    ATexte += u" [" + IntToStr(AIdLangue) + u"]";
  }
};

TEST_F(DictionnaireTraductionsTest, PersonnalisationRepartDuTexteDeLaBase) {
  IPtr<IRessourcesModule> M = ModuleFrancaisAnglais();
  IPtr<IDictionnaireTraductions> D(Construire<TDictionnaireTraductions>(M.get()));
  IPtr<IPersonnalisationTraductions> P(Construire<TPersonnalisationTest>());
  D->PersonnaliserTraductions(P.get(), 12);
  D->PersonnaliserTraductions(P.get(), 12);
  DefinirLanguesPrefereesThread({0x040C});
  EXPECT_EQ(D->GetTraduction(u"TraductionsTest_SBonjour"), u"Bonjour %s [12]");
  // English of the United States: not in the dictionary, its primary language is.
  D->PersonnaliserTraductions(P.get(), 0x0409);
  DefinirLanguesPrefereesThread({0x0409});
  EXPECT_EQ(D->GetTraduction(u"TraductionsTest_SBonjour"), u"Hello %s [1033]");
  EXPECT_EQ(D->GetTraduction(u"TraductionsTest_SAuRevoir"), u"Au revoir [12]");
}

}  // namespace test_TraductionsTest
