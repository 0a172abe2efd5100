// The file and folder owners every layer writes and reads through: the atomic
// write (no predictable temporary, mode kept, nothing left behind), whole
// reads, existence and removal, folder entries and folder creation modes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "DossierTemporaire.h"
#include "foundation/base/ErreurSysteme.h"
#include "foundation/base/Exception.h"
#include "foundation/system/BVDirectory.h"
#include "foundation/system/BVFile.h"

namespace test_FichiersProprietairesTest {

using namespace cy;
using cy::test::TDossierTemporaire;
namespace fs = std::filesystem;

unsigned Mode(const fs::path& P) {
  struct stat S;
  return ::lstat(P.c_str(), &S) == 0 ? (S.st_mode & 07777) : 0;
}

TEST(EcritureAtomique, ModeGardeEtRienNeResteAutour) {
  TDossierTemporaire D;
  TFile::EcrireAtomique(D.F("cle.pem"), TBytes{1, 2, 3});
  TFile::EcrireAtomique(D.F("public.txt"), TBytes{4}, 0644);
  EXPECT_EQ(Mode(D.Chemin / "cle.pem"), 0600u);
  EXPECT_EQ(Mode(D.Chemin / "public.txt") & 0600u, 0600u);
  // Replacing keeps the requested mode of the new content.
  TFile::EcrireAtomique(D.F("public.txt"), TBytes{5, 6}, 0600);
  EXPECT_EQ(Mode(D.Chemin / "public.txt"), 0600u);
  EXPECT_EQ(TFile::LireTout(D.F("public.txt")), (TBytes{5, 6}));
  std::size_t N = 0;
  for (const auto& E : fs::directory_iterator(D.Chemin)) {
    (void)E;
    ++N;
  }
  EXPECT_EQ(N, 2u);  // no temporary left
}

TEST(EcritureAtomique, UnLienPlaceSousUnNomTemporairePrevisibleNEstPasSuivi) {
  // Someone who can write in the folder plants links under the names a
  // predictable temporary would take; the write must not go through them.
  TDossierTemporaire D;
  const fs::path LVictime = D.Chemin / "victime";
  std::ofstream(LVictime) << "intact";
  const std::string LCible = (D.Chemin / "base.dat").string();
  for (const std::string& LNom : {LCible + ".tmp", LCible + ".tmp" + std::to_string(::getpid()),
                                  LCible + ".tmp" + std::to_string(::getpid()) + "-1", (D.Chemin / ".base.dat.tmp").string()})
    fs::create_symlink(LVictime, LNom);
  TFile::EcrireAtomique(D.F("base.dat"), TBytes{'n', 'e', 'u', 'f'});
  std::ifstream F(LVictime);
  std::string L;
  F >> L;
  EXPECT_EQ(L, "intact");
  EXPECT_EQ(TFile::LireTout(D.F("base.dat")), (TBytes{'n', 'e', 'u', 'f'}));
  EXPECT_FALSE(fs::is_symlink(D.Chemin / "base.dat"));
}

TEST(EcritureAtomique, DossierAbsentDonneLErreurDeCreation) {
  TDossierTemporaire D;
  const String LNom = D.F("absent/x.dat");
  try {
    TFile::EcrireAtomique(LNom, TBytes{1});
    ADD_FAILURE() << "no exception";
  } catch (const EFCreateError& E) {
    EXPECT_NE(E.Message().find(LNom), String::npos);
    EXPECT_NE(E.Message().find(MessageErreurSysteme(ENOENT)), String::npos);
  }
}

TEST(FichiersProprietaires, LectureExistenceSuppression) {
  TDossierTemporaire D;
  TBytes L{9};
  EXPECT_FALSE(TFile::TryLireTout(D.F("absent"), L));
  EXPECT_TRUE(L.empty());
  EXPECT_THROW(TFile::LireTout(D.F("absent")), EFOpenError);
  TFile::EcrireAtomique(D.F("a.log"), TBytes(70000, 7));
  EXPECT_TRUE(TFile::TryLireTout(D.F("a.log"), L));
  EXPECT_EQ(L, TBytes(70000, 7));
  fs::create_directory(D.Chemin / "dossier.log");
  fs::create_symlink(D.Chemin / "a.log", D.Chemin / "lien");
  struct TCas {
    const char* Nom;
    bool Existe;
  };
  for (const TCas& C : {TCas{"a.log", true}, TCas{"dossier.log", false}, TCas{"absent", false}, TCas{"lien", true}})
    EXPECT_EQ(TFile::Exists(D.F(C.Nom)), C.Existe) << C.Nom;
  EXPECT_FALSE(TFile::Exists(u""));
  // Removing a link removes the link, not what it points to.
  EXPECT_TRUE(TFile::Delete(D.F("lien")));
  EXPECT_TRUE(TFile::Exists(D.F("a.log")));
  EXPECT_FALSE(TFile::Delete(D.F("lien")));
  EXPECT_FALSE(TFile::Delete(u""));
}

TEST(FichiersProprietaires, EntreesParSuffixeEtModeDesDossiers) {
  TDossierTemporaire D;
  TFile::EcrireAtomique(D.F("un.log"), TBytes(10, 1));
  TFile::EcrireAtomique(D.F("deux.LOG"), TBytes(3, 1));
  TFile::EcrireAtomique(D.F("trois.txt"), TBytes(5, 1));
  fs::create_directory(D.Chemin / "sous.log");
  auto L = TDirectory::GetEntrees(D.S(), u".log");
  std::sort(L.begin(), L.end(), [](const TEntreeDossier& A, const TEntreeDossier& B) { return A.Nom < B.Nom; });
  ASSERT_EQ(L.size(), 2u);  // the suffix is case-sensitive
  EXPECT_EQ(L[0].Nom, u"sous.log");
  EXPECT_TRUE(L[0].EstDossier);
  EXPECT_EQ(L[1].Nom, u"un.log");
  EXPECT_EQ(L[1].Taille, 10);
  EXPECT_GT(L[1].DateModifNs, 0);
  EXPECT_EQ(TDirectory::GetEntrees(D.S(), u"").size(), 4u);
  EXPECT_TRUE(TDirectory::GetEntrees(D.F("absent"), u"").empty());
  // Folders created for private content are made owner-only.
  const mode_t LMasque = ::umask(022);
  EXPECT_TRUE(TDirectory::CreateDirectory(D.S() + u"/prive/journaux/", 0700));
  ::umask(LMasque);
  EXPECT_EQ(Mode(D.Chemin / "prive"), 0700u);
  EXPECT_EQ(Mode(D.Chemin / "prive" / "journaux"), 0700u);
}

}  // namespace test_FichiersProprietairesTest
