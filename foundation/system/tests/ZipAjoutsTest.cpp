// Adding to ZIP archives: an addition that fails part-way leaves an archive
// that still opens with every entry it held plus those fully added, and folder
// entries carry a folder mode so that extraction tools create usable folders.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "DossierTemporaire.h"
#include "foundation/base/Chaine.h"
#include "foundation/system/BVUnZipper.h"
#include "foundation/system/BVZipFile.h"
#include "foundation/system/BVZipper.h"

extern char** environ;

namespace test_ZipAjouts {

using namespace cy;
namespace fs = std::filesystem;

// Runs a program with its arguments (no shell), output to a file; the exit code.
int Executer(const std::vector<std::string>& AArguments, const fs::path& ASortie) {
  std::vector<char*> A;
  for (const auto& S : AArguments) A.push_back(const_cast<char*>(S.c_str()));
  A.push_back(nullptr);
  posix_spawn_file_actions_t F;
  posix_spawn_file_actions_init(&F);
  posix_spawn_file_actions_addopen(&F, 1, ASortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&F, 1, 2);
  pid_t P;
  const int R = posix_spawnp(&P, A[0], &F, nullptr, A.data(), environ);
  posix_spawn_file_actions_destroy(&F);
  if (R != 0) return -1;
  int S = 0;
  waitpid(P, &S, 0);
  return WIFEXITED(S) ? WEXITSTATUS(S) : -1;
}

std::string LireFichier(const fs::path& P) {
  std::ifstream F(P, std::ios::binary);
  std::stringstream S;
  S << F.rdbuf();
  return S.str();
}

TBytes Octets(const std::string& S) { return TBytes(S.begin(), S.end()); }

// A stream that gives its first bytes, then fails the way a broken disk or
// network file does: the reader sees an exception in the middle of the data.
class TFluxDefaillant : public TBytesStream {
  CY_CLASSE(TFluxDefaillant, TBytesStream)
 public:
  TFluxDefaillant(TBytes AOctets, Int64 AAvantEchec) : TBytesStream(std::move(AOctets)), FReste(AAvantEchec) {}
  Int64 Read(void* ABuffer, Int64 ANombre) override {
    if (FReste <= 0) throw EReadError(u"lecture impossible");
    const Int64 N = TBytesStream::Read(ABuffer, std::min(ANombre, FReste));
    FReste -= N;
    return N;
  }

 private:
  Int64 FReste;
};

// The entries of an archive as our reader sees them, name -> content.
std::map<std::string, std::string> Contenu(const fs::path& AArchive) {
  std::map<std::string, std::string> R;
  TBVZipFile* Z = Construire<TBVZipFile>();
  try {
    Z->Open(UTF8ToString(AArchive.string()), zmRead);
    for (Integer I = 0; I < Z->FileCount(); ++I) {
      const TBytes B = Z->Read(I);
      R[UTF8Encode(Z->FileName(I))] = std::string(B.begin(), B.end());
    }
    Z->Close();
  } catch (...) {
    Z->Free();
    throw;
  }
  Z->Free();
  return R;
}

TEST(ZipAjouts, AjoutEchoueLaisseUneArchiveValide) {
  // Every way an addition can fail once it has started writing.
  struct TCas {
    const char* Nom;
    std::function<void(IZipper&, const fs::path&)> Echec;
  };
  const std::string LGrand(3 * 1024 * 1024 + 17, 'x');
  const TCas LCas[] = {
      {"flux qui casse au milieu",
       [&](IZipper& Z, const fs::path&) {
         TFluxDefaillant* F = Construire<TFluxDefaillant>(Octets(LGrand), 1024 * 1024 + 5);
         try {
           Z.AjouterFlux(u"casse.txt", F);
         } catch (...) {
           F->Free();
           throw;
         }
         F->Free();
       }},
      {"flux qui casse tout de suite",
       [&](IZipper& Z, const fs::path&) {
         TFluxDefaillant* F = Construire<TFluxDefaillant>(Octets("abc"), 0);
         try {
           Z.AjouterFlux(u"casse.txt", F);
         } catch (...) {
           F->Free();
           throw;
         }
         F->Free();
       }},
      // A folder opens as a file on this system, but reading it fails.
      {"dossier donne comme fichier",
       [&](IZipper& Z, const fs::path& D) {
         fs::create_directories(D / "un_dossier");
         Z.AjouterFichierDisque(UTF8ToString((D / "un_dossier").string()), u"dossier.txt");
       }},
  };
  for (const TCas& C : LCas) {
    for (const bool LExistante : {true, false}) {
      SCOPED_TRACE(std::string(C.Nom) + (LExistante ? " (archive existante)" : " (archive nouvelle)"));
      cy::test::TDossierTemporaire T;
      const fs::path A = T.Chemin / "a.zip";
      std::map<std::string, std::string> LAttendu;
      if (LExistante) {
        IPtr<IZipper> Z = CreerZipper();
        Z->Ouvrir(UTF8ToString(A.string()));
        Z->AjouterOctets(u"un.txt", Octets("premier"));
        Z->AjouterOctets(u"deux/deux.txt", Octets(std::string(5000, 'd')));
        Z->Fermer();
        LAttendu = {{"un.txt", "premier"}, {"deux/deux.txt", std::string(5000, 'd')}};
      }
      {
        IPtr<IZipper> Z = CreerZipper();
        Z->Ouvrir(UTF8ToString(A.string()));
        Z->AjouterOctets(u"avant.txt", Octets("ajouté avant"));
        EXPECT_ANY_THROW(C.Echec(*Z, T.Chemin));
        // The archive stays usable after the failure.
        Z->AjouterOctets(u"apres.txt", Octets("ajouté après"));
        EXPECT_EQ(Z->IndexOf(u"casse.txt"), -1);
        Z->Fermer();
      }
      LAttendu["avant.txt"] = "ajouté avant";
      LAttendu["apres.txt"] = "ajouté après";
      EXPECT_EQ(Executer({"unzip", "-t", A.string()}, T.Chemin / "t.log"), 0) << LireFichier(T.Chemin / "t.log");
      EXPECT_EQ(Contenu(A), LAttendu);
    }
  }
}

TEST(ZipAjouts, AjoutEchoueSansAutreAjoutGardeLArchive) {
  // Nothing else added after the failure: the old entries alone, and the
  // file keeps no trace of the partial data.
  cy::test::TDossierTemporaire T;
  const fs::path A = T.Chemin / "a.zip";
  {
    IPtr<IZipper> Z = CreerZipper();
    Z->Ouvrir(UTF8ToString(A.string()));
    Z->AjouterOctets(u"un.txt", Octets("premier"));
    Z->Fermer();
  }
  const std::string LAvant = LireFichier(A);
  {
    IPtr<IZipper> Z = CreerZipper();
    Z->Ouvrir(UTF8ToString(A.string()));
    TFluxDefaillant* F = Construire<TFluxDefaillant>(Octets(std::string(100000, 'y')), 50000);
    EXPECT_THROW(Z->AjouterFlux(u"casse.txt", F), EReadError);
    F->Free();
    Z->Fermer();
  }
  EXPECT_EQ(Executer({"unzip", "-t", A.string()}, T.Chemin / "t.log"), 0) << LireFichier(T.Chemin / "t.log");
  EXPECT_EQ(Contenu(A), (std::map<std::string, std::string>{{"un.txt", "premier"}}));
  EXPECT_EQ(fs::file_size(A), LAvant.size());
}

TEST(ZipAjouts, EntreeDossierAvecModeDossier) {
  cy::test::TDossierTemporaire T;
  const fs::path A = T.Chemin / "d.zip";
  const Cardinal LModeDossier = (040755u << 16) | 0x10;
  const Cardinal LModeFichier = 0100644u << 16;
  {
    IPtr<IZipper> Z = CreerZipper();
    Z->Ouvrir(UTF8ToString(A.string()));
    Z->AjouterOctets(u"dossier/", TBytes());
    Z->AjouterOctets(u"dossier/f.txt", Octets("dedans"));
    TBytesStream S;
    Z->AjouterFlux(u"dossier/sous/", &S);
    TBVZipFile* LArchive = dynamic_cast<TBVZipper*>(Z.get())->Archive();
    EXPECT_EQ(LArchive->FileInfo(0).ExternalAttributes, LModeDossier);
    EXPECT_EQ(LArchive->FileInfo(1).ExternalAttributes, LModeFichier);
    EXPECT_EQ(LArchive->FileInfo(2).ExternalAttributes, LModeDossier);
    Z->Fermer();
  }
  // A name ending with the other separator is a folder too.
  {
    TBytesStream M;
    TBVZipFile* Z = Construire<TBVZipFile>();
    Z->Open(&M, zmWrite);
    Z->Add(TBytes(), u"autre\\");
    Z->Add(Octets("x"), u"autre\\x.txt", 0);
    EXPECT_EQ(Z->FileInfo(0).ExternalAttributes, LModeDossier);
    EXPECT_EQ(Z->FileInfo(1).ExternalAttributes, LModeFichier);
    Z->Free();
  }
  // The central directory keeps the mode.
  {
    TBVZipFile* Z = Construire<TBVZipFile>();
    Z->Open(UTF8ToString(A.string()), zmRead);
    EXPECT_EQ(Z->FileInfo(0).ExternalAttributes, LModeDossier);
    EXPECT_EQ(Z->FileInfo(1).ExternalAttributes, LModeFichier);
    Z->Free();
  }
  EXPECT_EQ(Executer({"unzip", "-t", A.string()}, T.Chemin / "t.log"), 0) << LireFichier(T.Chemin / "t.log");
  const fs::path X = T.Chemin / "x";
  ASSERT_EQ(Executer({"unzip", "-q", A.string(), "-d", X.string()}, T.Chemin / "x.log"), 0)
      << LireFichier(T.Chemin / "x.log");
  for (const fs::path& D : {X / "dossier", X / "dossier" / "sous"}) {
    SCOPED_TRACE(D.string());
    struct stat S {};
    ASSERT_EQ(::stat(D.c_str(), &S), 0);
    EXPECT_TRUE(S_ISDIR(S.st_mode));
    EXPECT_EQ(S.st_mode & 0777, 0755u);
  }
  EXPECT_EQ(LireFichier(X / "dossier" / "f.txt"), "dedans");
  // A usable folder: a file can be created in it.
  std::ofstream(X / "dossier" / "nouveau.txt") << "ok";
  EXPECT_EQ(LireFichier(X / "dossier" / "nouveau.txt"), "ok");
}

}  // namespace test_ZipAjouts
