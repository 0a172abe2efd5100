#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "foundation/base/Chaine.h"
#include "foundation/security/ExtracteurItemPersistancePhysique.h"
#include "foundation/security/ExtracteurItemPersistancePhysiqueChiffree.h"
#include "foundation/security/FluxSecurise.h"
#include "foundation/system/BVPath.h"

namespace cy {
namespace {

namespace fs = std::filesystem;

class TPersistanceFactice : public TObjetInterfacable, public virtual IPersistancePhysique {
  CY_CLASSE(TPersistanceFactice, TObjetInterfacable)
  CY_INTERFACES(IPersistancePhysique)
 public:
  String Repertoire;
  TBytes Contenu(Cardinal ANumero) { return TBytes(100, static_cast<Byte>(ANumero)); }
  void DefinirRepertoireExtraction(const String& ARepertoire) override { Repertoire = ARepertoire; }
  void ExtraireItemVersFichier(Cardinal ANumero, const String& ANomFichier) override {
    TFileStream F(TPath::Make(Repertoire, ANomFichier), fmCreate);
    const TBytes C = Contenu(ANumero);
    F.WriteBuffer(C.data(), static_cast<Int64>(C.size()));
  }
  void ExtraireItemVersFlux(Cardinal ANumero, TStream& AFlux) override {
    const TBytes C = Contenu(ANumero);
    AFlux.WriteBuffer(C.data(), static_cast<Int64>(C.size()));
  }
};

// A reversible stand-in for the RSA step.
class TGestionIdentite : public TObjetInterfacable, public virtual IGestionChiffrementAsymCertificatBasNiveau {
  CY_CLASSE(TGestionIdentite, TObjetInterfacable)
  CY_INTERFACES(IGestionChiffrementAsymCertificatBasNiveau)
 public:
  TBytes Chiffrer(const TBytes& D, TypeStrategieCertificatChiffrement, TBytes& AEmpreinte) override {
    AEmpreinte = TBytes(20, 0xAB);
    return D;
  }
  TBytes Dechiffrer(const TBytes& D, const TBytes&) override { return D; }
};

struct Extraction : ::testing::Test {
  fs::path Racine = fs::temp_directory_path() / ("cy_extraction_" + std::to_string(::getpid()));
  String Dossier = UTF8ToString((Racine / "cible").string());
  void SetUp() override { fs::create_directories(Racine); }
  void TearDown() override { fs::remove_all(Racine); }
  TBytes Lire(const fs::path& P) {
    std::ifstream F(P, std::ios::binary);
    return TBytes(std::istreambuf_iterator<char>(F), {});
  }
};

TEST_F(Extraction, NomsRefusesHorsDuDossier) {
  IPtr<IExtracteurItemPersistancePhysique> E(Construire<TExtracteurItemPersistancePhysiqueStd>(Dossier));
  fs::create_directories(Racine / "cible");
  fs::create_symlink(Racine, Racine / "cible" / "lien");
  const String LRefuses[] = {u"../evade.txt", u"a/../../evade.txt", u"/tmp/absolu.txt", u"",
                             u"nom\x01.txt", u"nom\n.txt", u"a\\..\\b.txt", u"lien/evade.txt"};
  TPersistanceFactice* P = Construire<TPersistanceFactice>();
  IPtr<IPersistancePhysique> RefP(P);
  for (const String& N : LRefuses) {
    EXPECT_THROW(E->ExtraireOctets(TBytes{1}, N), ECheminRefuse) << UTF8Encode(N);
    EXPECT_THROW(E->ExtraireItem(*P, 1, N), ECheminRefuse) << UTF8Encode(N);
    EXPECT_THROW(E->SimulerExtraction(N), ECheminRefuse) << UTF8Encode(N);
  }
  EXPECT_FALSE(fs::exists(Racine / "evade.txt"));
  EXPECT_TRUE(P->Repertoire.empty());  // the persistence was never asked
}

TEST_F(Extraction, ExtracteurStandard) {
  IPtr<IExtracteurItemPersistancePhysique> E(Construire<TExtracteurItemPersistancePhysiqueStd>(Dossier));
  E->ExtraireOctets(TBytes{1, 2, 3}, u"sous/dossier/é.bin");
  EXPECT_EQ(Lire(Racine / "cible" / "sous" / "dossier" / "é.bin"), (TBytes{1, 2, 3}));
  E->ExtraireOctets(TBytes{9}, u"sous/dossier/é.bin");  // replaces
  EXPECT_EQ(Lire(Racine / "cible" / "sous" / "dossier" / "é.bin"), (TBytes{9}));
  TPersistanceFactice* P = Construire<TPersistanceFactice>();
  IPtr<IPersistancePhysique> RefP(P);
  E->ExtraireItem(*P, 7, u"item7.bin");
  EXPECT_EQ(P->Repertoire, Dossier);
  EXPECT_EQ(Lire(Racine / "cible" / "item7.bin"), TBytes(100, 7));
}

TEST_F(Extraction, Simulation) {
  // A folder that does not exist is created and no file is left behind.
  TSimulateurExtraction::SimulerExtractionFichier(Dossier, u"a/b/test.txt");
  EXPECT_TRUE(fs::is_directory(Racine / "cible" / "a" / "b"));
  EXPECT_TRUE(fs::is_empty(Racine / "cible" / "a" / "b"));
  // A name ending with a delimiter only makes sure the folder exists.
  TSimulateurExtraction::SimulerExtractionFichier(Dossier, u"c/d/");
  TSimulateurExtraction::SimulerExtractionFichier(Dossier, u"e\\");
  EXPECT_TRUE(fs::is_directory(Racine / "cible" / "c" / "d"));
  EXPECT_TRUE(fs::is_directory(Racine / "cible" / "e"));
  // An existing file is left untouched.
  std::ofstream(Racine / "cible" / "garde.txt") << "contenu";
  TSimulateurExtraction::SimulerExtractionFichier(Dossier, u"garde.txt");
  EXPECT_EQ(Lire(Racine / "cible" / "garde.txt"), (TBytes{'c', 'o', 'n', 't', 'e', 'n', 'u'}));
  // A folder that cannot be created is reported.
  std::ofstream(Racine / "fichier") << "x";
  try {
    TSimulateurExtraction::SimulerExtractionFichier(UTF8ToString((Racine / "fichier").string()), u"x/y.txt");
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Le répertoire d'extraction n'a pu être créé");
  }
  // A file that could not be written is reported, not passed over.
  try {
    TSimulateurExtraction::SimulerExtractionFichier(Dossier, String(300, u'n'));
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Le nom de fichier est trop long. Veuillez le renommer.");
  }
}

TEST_F(Extraction, ExtracteurChiffre) {
  IPtr<IGestionChiffrementAsymCertificatBasNiveau> G(Construire<TGestionIdentite>());
  auto* LEcrivain = Construire<TFluxSecuriseChiffrement>(G, SCC_CertificatConfigure, false, nullptr);
  IPtr<IExtracteurItemPersistancePhysique> E(
      Construire<TExtracteurItemPersistancePhysiqueChiffree>(Dossier, LEcrivain, true));
  TPersistanceFactice* P = Construire<TPersistanceFactice>();
  IPtr<IPersistancePhysique> RefP(P);
  E->ExtraireItem(*P, 3, u"docs/item3.fsfb");
  E->ExtraireOctets(TBytes(5000, 'z'), u"docs/octets.fsfb");
  EXPECT_THROW(E->ExtraireOctets(TBytes{1}, u"../dehors.fsfb"), ECheminRefuse);
  TFluxSecuriseDechiffrementCertificat LLecteur(G, false, nullptr, 2);
  const auto LItem = LLecteur.DechiffrerDepuisFichier(UTF8ToString((Racine / "cible" / "docs" / "item3.fsfb").string()));
  EXPECT_EQ(LItem->Bytes(), TBytes(100, 3));
  const TBytes LImage = Lire(Racine / "cible" / "docs" / "octets.fsfb");
  EXPECT_EQ(LImage[56], 1);  // written compressed
  EXPECT_LT(LImage.size(), 500u);
  EXPECT_EQ(LLecteur.DechiffrerDepuisOctets(LImage)->Bytes(), TBytes(5000, 'z'));
  E->SimulerExtraction(u"nouveau/x.fsfb");
  EXPECT_TRUE(fs::is_directory(Racine / "cible" / "nouveau"));
}

}  // namespace
}  // namespace cy
