#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "OutilsTestRuntime.h"
#include "foundation/base/Chaine.h"
#include "foundation/runtime/ImplDossiersProgramme.h"
#include "foundation/system/LigneDeCommande.h"
#include "foundation/system/VCLRegis.h"

using namespace cy;
namespace fs = std::filesystem;

namespace cy {
// Application information with chosen folder names and version label.
class TInformationDossiersEssai : public TInformationApplication {
  CY_CLASSE(TInformationDossiersEssai, TInformationApplication)
 public:
  TInformationDossiersEssai() = default;
  TInformationDossiersEssai(const TypeVersion& AVersion, const String& ALibelle, TypeGenreApplicationBrenva AGenre,
                            TypePaysDistribution APays)
      : TInformationApplication(u"Essai", PBV_CY, AGenre, AVersion, linux64, APays, 0), FLibelle(ALibelle) {}
  String GetNomProduit() override { return u"Produit"; }
  String GetNomApplication() override { return u"Appli"; }
  String GetVersionCommerciale() override { return FLibelle; }

 private:
  String FLibelle;
};

class TContexteGenreEssai : public TContexteExecution, public virtual IGenreContexteExecution {
  CY_CLASSE(TContexteGenreEssai, TContexteExecution)
  CY_INTERFACES(IGenreContexteExecution)
 public:
  TContexteGenreEssai() = default;
  TContexteGenreEssai(const String& ANom, Byte AGenre) : TContexteExecution(ANom, false), FGenre(AGenre) {}
  Byte GetGenreContexte() override { return FGenre; }

 private:
  Byte FGenre = 3;
};
}  // namespace cy

namespace {

// Roots in a temporary folder, the settings store there too, no command-line option.
class DossierSpecial : public ::testing::Test {
 protected:
  void SetUp() override {
    D = fs::path(T.Chemin());
    setenv("CY_RACINE_DONNEES", (D / "donnees").c_str(), 1);
    setenv("CY_RACINE_DOCUMENTS", (D / "documents").c_str(), 1);
    unsetenv("CY_RACINE_CONFIGURATION");
    unsetenv("CY_RACINE_EXECUTION");
    TRegistre::DefinirRacineMachine(UTF8ToString((D / "etc").string()));
    TLigneDeCommande::DefinirArguments({u"/opt/cy/srv"});
  }
  void TearDown() override {
    unsetenv("CY_RACINE_DONNEES");
    unsetenv("CY_RACINE_DOCUMENTS");
    unsetenv("CY_RACINE_CONFIGURATION");
    unsetenv("CY_RACINE_EXECUTION");
    TRegistre::DefinirRacineMachine(String());
    TLigneDeCommande::DefinirArguments({u"/opt/cy/srv"});
  }
  IPtr<IDossierSpecial> Creer(const TypeVersion& V = {2024, 2051, 7}, const String& ALibelle = String(),
                              TypeGenreApplicationBrenva AGenre = GAI_ServiceWeb, IContexteExecution* AContexte = nullptr,
                              ISurchargeRepertoiresWindows* ASurcharges = nullptr) {
    IPtr<IInformationApplication> I(Construire<TInformationDossiersEssai>(V, ALibelle, AGenre, ITALIE));
    return IPtr<IDossierSpecial>(Construire<TDossierSpecial>(I.get(), AContexte, ASurcharges));
  }
  String S(const fs::path& P) { return UTF8ToString(P.string()); }
  cy_test::TDossierTemporaire T;
  fs::path D;
};

TEST_F(DossierSpecial, NiveauxBasesEtOptions) {
  IPtr<IDossierSpecial> F = Creer();
  const fs::path B = D / "donnees" / "Brenva";
  struct Cas {
    Byte Base;
    TypeNiveauDossierSpecial Niveau;
    Byte Options;
    const char16_t* Sous;
    fs::path Attendu;
  };
  const Cas LCas[] = {
      {0, NDS_Societe, 0, u"", B},
      {0, NDS_Produit, 0, u"", B / "Produit"},
      {0, NDS_Application, 0, u"", B / "Produit" / "Appli"},
      {0, NDS_ApplicationCommun, 0, u"", B / "Produit" / "Appli" / "TOUTES VERSIONS"},
      {0, NDS_AppliVersionnee, 2, u"Traces", B / "Produit" / "Appli" / "VERSION 2024-8" / "IT" / "Traces"},
      {1, NDS_Produit, 0, u"", D / "documents" / "Brenva" / "Produit"},
  };
  for (const Cas& C : LCas) {
    const String R = F->GetDossier(C.Base, C.Niveau, C.Options, C.Sous);
    EXPECT_EQ(R, S(C.Attendu) + u"/");
    EXPECT_FALSE(fs::exists(C.Attendu));
  }
  // Option 1 creates the chain.
  F->GetDossier(0, NDS_AppliVersionnee, 1, u"x");
  EXPECT_TRUE(fs::is_directory(B / "Produit" / "Appli" / "VERSION 2024-8" / "x"));
  // Configuration and runtime roots default to /etc and /run.
  EXPECT_EQ(F->GetDossier(cBaseConfiguration, NDS_Produit, 0, u""), u"/etc/Brenva/Produit/");
  EXPECT_EQ(F->GetDossier(cBaseExecution, NDS_Produit, 0, u""), u"/run/Brenva/Produit/");
  // The temporary folder: TEMP, else TMPDIR, else /tmp.
  const char* LTemp = getenv("TEMP");
  const std::string LAncien = LTemp ? LTemp : "";
  setenv("TEMP", "/var/tmp", 1);
  EXPECT_EQ(F->GetDossier(2, NDS_Societe, 0, u""), u"/var/tmp/Brenva/");
  setenv("TEMP", "", 1);
  unsetenv("TMPDIR");
  EXPECT_EQ(F->GetDossier(2, NDS_Societe, 0, u""), u"/tmp/Brenva/");
  if (LTemp) setenv("TEMP", LAncien.c_str(), 1); else unsetenv("TEMP");
}

TEST_F(DossierSpecial, LibelleDeVersion) {
  const fs::path A = D / "donnees" / "Brenva" / "Produit" / "Appli";
  EXPECT_EQ(Creer({2024, 2051}, u"2024")->GetDossier(0, NDS_AppliVersionnee, 0, u""), S(A / "VERSION 2024-8") + u"/");
  EXPECT_EQ(Creer({2024, 2051}, u"Printemps")->GetDossier(0, NDS_AppliVersionnee, 0, u""),
            S(A / "VERSION 2024-8 (Printemps)") + u"/");
  EXPECT_EQ(Creer({5}, u"")->GetDossier(0, NDS_AppliVersionnee, 0, u""), S(A / "VERSION 5-0") + u"/");
}

TEST_F(DossierSpecial, OptionInstanceVerifiee) {
  IPtr<IDossierSpecial> F = Creer();
  TLigneDeCommande::DefinirArguments({u"/opt/cy/srv", u"-instance", u"deux"});
  EXPECT_EQ(F->GetDossier(0, NDS_Produit, 0, u"s"), S(D / "donnees" / "Brenva" / "Produit" / "s" / "deux") + u"/");
  for (const char16_t* V : {u"..", u".", u"a/b", u"../../etc", u"a\\b", u"a\nb"}) {
    TLigneDeCommande::DefinirArguments({u"/opt/cy/srv", u"-instance", V});
    EXPECT_THROW(F->GetDossier(0, NDS_Produit, 0, u""), ECheminRefuse) << UTF8Encode(V);
  }
}

TEST_F(DossierSpecial, SurchargesParLeRegistreEtLEnvironnement) {
  unsetenv("CY_RACINE_DONNEES");
  // Overrides given at creation are written to the settings store, then read.
  TSurchargeRepertoireWindows* O = Construire<TSurchargeRepertoireWindows>();
  IPtr<ISurchargeRepertoiresWindows> IO(O);
  EXPECT_TRUE(IO->Ajouter(cSurchargeDonnees, S(D / "commun")));
  EXPECT_FALSE(IO->Ajouter(cSurchargeDonnees, u"/autre"));
  EXPECT_TRUE(IO->Ajouter(cSurchargeConfiguration, S(D / "conf")));
  EXPECT_EQ(IO->GetValeur(cSurchargeDonnees), S(D / "commun"));
  try {
    IO->GetValeur(u"absent");
    ADD_FAILURE();
  } catch (const EListError& E) {
    EXPECT_EQ(E.Message(), u"Élément introuvable");
  }
  IPtr<IDossierSpecial> F = Creer({1}, u"", GAI_ServiceWeb, nullptr, IO.get());
  EXPECT_TRUE(fs::exists(D / "etc"));
  EXPECT_EQ(F->GetDossier(0, NDS_Societe, 0, u""), S(D / "commun" / "Brenva") + u"/");
  EXPECT_EQ(F->GetDossier(cBaseConfiguration, NDS_Societe, 0, u""), S(D / "conf" / "Brenva") + u"/");
  // A value named by the program's file name wins over the common one.
  TRegistre* R = Construire<TRegistre>();
  R->Racine = cCleSurchargesRepertoires;
  R->EcrireChaine(true, TPath::GetFileName(CheminProgramme()), S(D / "propre"));
  R->Free();
  EXPECT_EQ(Creer()->GetDossier(0, NDS_Societe, 0, u""), S(D / "propre" / "Brenva") + u"/");
  // The environment wins over the settings store.
  setenv("CY_RACINE_DONNEES", (D / "env").c_str(), 1);
  EXPECT_EQ(Creer()->GetDossier(0, NDS_Societe, 0, u""), S(D / "env" / "Brenva") + u"/");
  EXPECT_EQ(GetDossierInterneApplication(u"D:\\Apps\\Srv.exe"),
            S(D / "env" / "Brenva" / "_Interne" / "Applications" / "D#Apps#Srv") + u"/");
  EXPECT_EQ(GetDossierInterneApplication(u"/opt/cy/srv"),
            S(D / "env" / "Brenva" / "_Interne" / "Applications" / "#opt#cy#srv") + u"/");
}

TEST_F(DossierSpecial, DossiersDeContexteEtDeTravail) {
  const fs::path V = D / "donnees" / "Brenva" / "Produit" / "Appli" / "VERSION 2024-8";
  IPtr<IContexteExecution> Serveur(Construire<TContexteExecution>(u"Ecole", true));
  IPtr<IDossierSpecial> F = Creer({2024, 2051}, u"", GAI_ServiceWeb, Serveur.get());
  EXPECT_EQ(F->GetDossierTravail(), S(V / "IT" / "Serveurs" / "Ecole") + u"/");
  EXPECT_TRUE(fs::is_directory(V / "IT"));  // the base is created, the context folder is left to its user
  IPtr<IContexteExecution> Planning(Construire<TContexteGenreEssai>(u"P1", 1));
  EXPECT_EQ(F->GetDossierContexteExecution(Planning.get()), S(V / "IT" / "Plannings" / "P1") + u"/");
  IPtr<IContexteExecution> Aucun(Construire<TContexteGenreEssai>(u"X", 3));
  EXPECT_EQ(F->GetDossierContexteExecution(Aucun.get()), S(V) + u"/");
  IPtr<IContexteExecution> Mauvais(Construire<TContexteExecution>(u"../../x", true));
  EXPECT_THROW(F->GetDossierContexteExecution(Mauvais.get()), ECheminRefuse);
  // Without a context: this version's folder with the country, or the application's for the relay admin.
  EXPECT_EQ(Creer({2024, 2051})->GetDossierTravail(), S(V / "IT") + u"/");
  EXPECT_EQ(Creer({2024, 2051}, u"", GAI_AdminRelais)->GetDossierTravail(),
            S(D / "donnees" / "Brenva" / "Produit" / "Appli") + u"/");
  EXPECT_TRUE(F->SetDossierTravail(S(D / "travail" / "a")));
  EXPECT_EQ(F->GetDossierTravail(), S(D / "travail" / "a"));
}

}  // namespace
