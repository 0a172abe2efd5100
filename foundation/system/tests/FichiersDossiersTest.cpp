#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "DossierTemporaire.h"
#include "foundation/system/BVDirectory.h"
#include "foundation/system/BVFile.h"
#include "foundation/system/BVPath.h"
#include "foundation/system/BVStorage.h"

using namespace cy;
using cy::test::TDossierTemporaire;
namespace fs = std::filesystem;

namespace {
void Ecrire(const fs::path& P, const char* ATexte = "x") {
  fs::create_directories(P.parent_path());
  std::ofstream(P) << ATexte;
}
}  // namespace

TEST(BVDirectory, CreationEtExistence) {
  TDossierTemporaire D;
  EXPECT_FALSE(TDirectory::CreateDirectory(u""));
  EXPECT_TRUE(TDirectory::CreateDirectory(D.S()));
  EXPECT_TRUE(TDirectory::CreateDirectory(D.S() + u"/a/b/c"));
  EXPECT_TRUE(TDirectory::Exists(D.S() + u"/a/b/c"));
  Ecrire(D.Chemin / "fichier");
  EXPECT_FALSE(TDirectory::CreateDirectory(D.S() + u"/fichier/sous"));
  EXPECT_FALSE(TDirectory::Exists(D.S() + u"/fichier"));
}

TEST(BVDirectory, ListesEtComptes) {
  TDossierTemporaire D;
  Ecrire(D.Chemin / "a.txt");
  Ecrire(D.Chemin / "B.TXT");
  Ecrire(D.Chemin / "c.log");
  Ecrire(D.Chemin / "sous/d.txt");
  Ecrire(D.Chemin / ".cache/e.txt");
  EXPECT_EQ(TDirectory::GetFiles(D.S(), u"*.*", true), (TArray<String>{u"B.TXT", u"a.txt", u"c.log"}));
  EXPECT_EQ(TDirectory::GetFiles(D.S(), u"*.*", false),
            (TArray<String>{u".cache", u"B.TXT", u"a.txt", u"c.log", u"sous"}));
  EXPECT_EQ(TDirectory::GetFiles(D.S(), u"*.txt", true), (TArray<String>{u"B.TXT", u"a.txt"}));
  EXPECT_TRUE(TDirectory::GetFiles(D.S() + u"/absent", u"*.*", false).empty());
  EXPECT_EQ(TDirectory::FilesCount(D.S()), 3);
  EXPECT_EQ(TDirectory::AllFilesCount(D.S(), u"*.txt", true), 3);  // .cache is skipped
  EXPECT_EQ(TDirectory::AllFilesCount(D.S(), u"*.txt;*.log", false), 3);
  EXPECT_EQ(TDirectory::AllFilesCount(D.S() + u"/absent", u"*.*", true), 0);
  // A link loop is not followed.
  fs::create_directory_symlink(D.Chemin, D.Chemin / "sous/boucle");
  EXPECT_EQ(TDirectory::AllFilesCount(D.S(), u"*.txt", true), 3);
}

TEST(BVDirectory, Copie) {
  TDossierTemporaire D;
  Ecrire(D.Chemin / "src/a.txt", "A");
  Ecrire(D.Chemin / "src/sous/b.txt", "B");
  fs::create_directories(D.Chemin / "src/vide/videaussi");
  fs::create_directories(D.Chemin / "src/rien");
  Ecrire(D.Chemin / "src/.cache/c.txt");
  fs::create_directory_symlink(D.Chemin / "src", D.Chemin / "src/sous/boucle");
  Ecrire(D.Chemin / "dst/a.txt", "existant");
  int LPas = 0;
  TDirectory::CopyDirectory(D.S() + u"/src", D.S() + u"/dst", false, [&] { ++LPas; });
  EXPECT_EQ(LPas, 2);
  std::ifstream LA(D.Chemin / "dst/a.txt");
  std::string S;
  LA >> S;
  EXPECT_EQ(S, "existant");  // an existing file is kept
  EXPECT_TRUE(fs::exists(D.Chemin / "dst/sous/b.txt"));
  EXPECT_FALSE(fs::exists(D.Chemin / "dst/vide"));
  EXPECT_FALSE(fs::exists(D.Chemin / "dst/.cache"));
  EXPECT_FALSE(fs::exists(D.Chemin / "dst/sous/boucle"));
  TDirectory::CopyDirectory(D.S() + u"/src", D.S() + u"/dst2", true);
  EXPECT_TRUE(fs::exists(D.Chemin / "dst2/vide"));  // holds a sub-folder
  EXPECT_FALSE(fs::exists(D.Chemin / "dst2/vide/videaussi"));
  EXPECT_FALSE(fs::exists(D.Chemin / "dst2/rien"));
}

TEST(BVDirectory, Suppression) {
  TDossierTemporaire D;
  Ecrire(D.Chemin / "t/a.txt");
  Ecrire(D.Chemin / "t/lecture_seule.txt");
  ::chmod((D.Chemin / "t/lecture_seule.txt").c_str(), 0400);
  Ecrire(D.Chemin / "t/sous/b.txt");
  Ecrire(D.Chemin / "cible/garder.txt");
  fs::create_directory_symlink(D.Chemin / "cible", D.Chemin / "t/lien");
  EXPECT_FALSE(TDirectory::Delete(D.S() + u"/t", false));
  EXPECT_TRUE(fs::exists(D.Chemin / "t/a.txt"));
  EXPECT_TRUE(TDirectory::DeleteContent(D.S() + u"/t", u"*.txt"));
  EXPECT_FALSE(fs::exists(D.Chemin / "t/lecture_seule.txt"));
  EXPECT_TRUE(fs::exists(D.Chemin / "t/sous/b.txt"));
  EXPECT_TRUE(TDirectory::Delete(D.S() + u"/t", true));
  EXPECT_FALSE(fs::exists(D.Chemin / "t"));
  EXPECT_TRUE(fs::exists(D.Chemin / "cible/garder.txt"));  // the link went, not its target
}

TEST(BVFile, Questions) {
  TDossierTemporaire D;
  Ecrire(D.Chemin / "f.txt", "12345");
  EXPECT_EQ(TFile::GetSize(D.F("f.txt")), 5);
  EXPECT_EQ(TFile::GetSize(D.F("absent")), 0);
  EXPECT_EQ(TFile::LastWriteTime(D.F("absent")).Valeur, 0.0);
  const double LMaintenant = HorodatageEnDateTime(HorodatageUTCEnMs(), false).Valeur;
  EXPECT_NEAR(TFile::LastWriteTime(D.F("f.txt")).Valeur, LMaintenant, 60.0 / 86400.0);
  EXPECT_EQ(TFile::ExpandName(u"/x/y"), u"/x/y");
  EXPECT_TRUE(TPath::EstAbsolu(TFile::ExpandName(u"y")));
  EXPECT_EQ(TFile::ReplaceIllegalChars(u"a/b:c", u'_'), u"a_b_c");
  EXPECT_EQ(TFile::ReplaceIllegalChars(u"a/b:c", 0), u"abc");
  EXPECT_EQ(TFile::ReplaceIllegalChars(u"a#b/c", u'-', u"#"), u"a-b-c");
  EXPECT_TRUE(TFile::DroitReelDEcrireDansRepertoire(D.S()));
  EXPECT_EQ(std::distance(fs::directory_iterator(D.Chemin), fs::directory_iterator()), 1);
  EXPECT_FALSE(TFile::DroitReelDEcrireDansRepertoire(D.S() + u"/absent"));
  String E;
  EXPECT_TRUE(TFile::PossibiliteReelleDEcrireLeFichier(D.F("f.txt"), E));
  EXPECT_EQ(E, u"");
  EXPECT_FALSE(TFile::PossibiliteReelleDEcrireLeFichier(D.F("absent"), E));
  EXPECT_FALSE(E.empty());
}

namespace {
class TBufferTest : public TStringBuffer {
  CY_CLASSE(TBufferTest, TStringBuffer)
 public:
  explicit TBufferTest(TArray<String>* ASortie = nullptr) : FSortie(ASortie) {}
  void flush(const String& ATexte) override { FSortie->push_back(ATexte); }
  TArray<String>* FSortie;
};
}  // namespace

TEST(BVStorage, Tampons) {
  TArray<String> LSortie;
  TBufferTest* B = Construire<TBufferTest>(&LSortie);
  B->ad(u"a");
  B->ad_();
  B->ad(u"b");
  B->adln();
  B->ad(u"abc");
  EXPECT_EQ(LSortie, TArray<String>{u"a b"});
  B->Free();
  EXPECT_EQ(LSortie, (TArray<String>{u"a b", u"abc"}));

  TArray<String> LDebug;
  TDebugStorage::DefinirSortie([&](const String& S) { LDebug.push_back(S); });
  TDebugStorage* D = Construire<TDebugStorage>();
  D->ad(u"un\r\ndeux");
  EXPECT_EQ(LDebug, TArray<String>{u"un"});
  D->ad(u"!\ntrois\rquatre");
  EXPECT_EQ(LDebug, (TArray<String>{u"un", u"deux!", u"trois"}));
  D->Free();
  EXPECT_EQ(LDebug.back(), u"quatre");
  TDebugStorage::DefinirSortie(nullptr);

  TStringStorage S;
  S.ad(u"x");
  S.ad_();
  S.adln();
  EXPECT_EQ(S.Texte(), u"x \r\n");
  S.clear();
  EXPECT_EQ(S.Texte(), u"");
}

TEST(BVStorage, FichierUtf8) {
  TDossierTemporaire D;
  {
    TFileStorage* F = Construire<TFileStorage>(D.F("journal.txt"), fmCreate);
    F->ad(u"é");
    F->ad(u"");
    F->ad_();
    F->adln();
    F->Free();
  }
  EXPECT_EQ(TFile::LireTout(D.F("journal.txt")), (TBytes{0xC3, 0xA9, ' ', '\r', '\n'}));
  {
    // Opened again for writing, the file is appended to.
    TFileStorage* F = Construire<TFileStorage>(D.F("journal.txt"), fmOpenWrite);
    F->ad(u"z");
    F->Free();
  }
  EXPECT_EQ(TFile::LireTout(D.F("journal.txt")), (TBytes{0xC3, 0xA9, ' ', '\r', '\n', 'z'}));
  TMemoryStream M;
  TUTF8StreamStorage U(&M);
  U.ad(u"abc");
  U.clear();
  U.ad(u"d");
  EXPECT_EQ(M.GetSize(), 1);
}

TEST(BVFile, ListeFichiersLibereSesFlux) {
  TMemoryStream Garde;
  TListeFichiers* L = Construire<TListeFichiers>();
  L->Add({u"a", Construire<TMemoryStream>(), true});  // freed with the list (ASan checks the leak)
  L->Add({u"b", &Garde, false});
  EXPECT_EQ(L->Count(), 2);
  L->Free();
  Garde.Write("x", 1);  // still alive
  EXPECT_EQ(Garde.GetSize(), 1);
}
