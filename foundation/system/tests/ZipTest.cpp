#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "DossierTemporaire.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/DateUtils.h"
#include "foundation/system/BVUnZipper.h"
#include "foundation/system/BVZipFile.h"
#include "foundation/system/BVZipper.h"

extern char** environ;

using namespace cy;
namespace fs = std::filesystem;

namespace test_ZipTest {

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

void EcrireFichier(const fs::path& P, const std::string& T) {
  fs::create_directories(P.parent_path());
  std::ofstream F(P, std::ios::binary);
  F << T;
}

TBytes Octets(const std::string& S) { return TBytes(S.begin(), S.end()); }

std::string Texte(const TBytes& B) { return std::string(B.begin(), B.end()); }

String Message(const std::function<void()>& A) {
  try {
    A();
  } catch (const Exception& E) {
    return E.Message();
  }
  return u"(aucune exception)";
}

// A text large enough to cross the 1 MiB buffers, compressible but not trivially.
std::string GrandTexte() {
  std::string S;
  for (long long I = 0; S.size() < 3 * 1024 * 1024; ++I) S += "ligne " + std::to_string(I * 7919 % 100003) + "\n";
  return S;
}

TEST(Zip, ArchiveEcriteLueParUnzip) {
  cy::test::TDossierTemporaire T;
  const fs::path A = T.Chemin / "a.zip";
  const std::string G = GrandTexte();
  EcrireFichier(T.Chemin / "disque.txt", "depuis le disque");
  {
    IPtr<IZipper> Z = CreerZipper();
    Z->Ouvrir(UTF8ToString(A.string()));
    Z->AjouterOctets(u"docs/texte.txt", Octets("bonjour\n"));
    Z->AjouterOctets(u"vide.txt", TBytes());
    Z->AjouterOctets(u"accentué/été.txt", Octets("\xC3\xA9t\xC3\xA9"));
    TBytesStream S(Octets(G));
    S.SetPosition(100);  // rewound: the whole content goes in
    Z->AjouterFlux(u"grand.txt", &S);
    Z->AjouterFichierDisque(UTF8ToString((T.Chemin / "disque.txt").string()), u"d/disque.txt");
    EXPECT_EQ(Z->NombreFichiers(), 5);
    EXPECT_EQ(Z->IndexOf(u"DOCS\\Texte.TXT"), 0);
    Z->Fermer();
    EXPECT_FALSE(Z->EstOuvert());
  }
  EXPECT_EQ(Executer({"unzip", "-t", A.string()}, T.Chemin / "test.log"), 0) << LireFichier(T.Chemin / "test.log");
  ASSERT_EQ(Executer({"unzip", "-q", A.string(), "-d", (T.Chemin / "x").string()}, T.Chemin / "x.log"), 0)
      << LireFichier(T.Chemin / "x.log");
  EXPECT_EQ(LireFichier(T.Chemin / "x" / "grand.txt"), G);
  EXPECT_EQ(LireFichier(T.Chemin / "x" / "docs" / "texte.txt"), "bonjour\n");
  EXPECT_EQ(LireFichier(T.Chemin / "x" / "accentu\xC3\xA9" / "\xC3\xA9t\xC3\xA9.txt"), "\xC3\xA9t\xC3\xA9");
  EXPECT_EQ(LireFichier(T.Chemin / "x" / "d" / "disque.txt"), "depuis le disque");
  // The archive is compressed: deflate, not stored.
  EXPECT_LT(fs::file_size(A), G.size() / 2);

  // Opened again for adding: the new entry joins the old ones.
  {
    IPtr<IZipper> Z = CreerZipper();
    Z->Ouvrir(UTF8ToString(A.string()));
    Z->AjouterOctets(u"ajout.txt", Octets("plus"));
    Z->Fermer();
  }
  EXPECT_EQ(Executer({"unzip", "-t", A.string()}, T.Chemin / "test2.log"), 0) << LireFichier(T.Chemin / "test2.log");
  IPtr<IUnZipper> U = CreerUnZipper();
  U->Ouvrir(UTF8ToString(A.string()));
  ASSERT_EQ(U->NombreFichiers(), 6);
  TBytesStream S;
  U->ExtraireVersFlux(u"ajout.txt", &S);
  EXPECT_EQ(Texte(S.Bytes()), "plus");
  U->Fermer();
}

TEST(Zip, ArchiveDeZipLue) {
  cy::test::TDossierTemporaire T;
  const std::string G = GrandTexte();
  EcrireFichier(T.Chemin / "src" / "Dir" / "File.txt", "contenu");
  EcrireFichier(T.Chemin / "src" / "grand.txt", G);
  EcrireFichier(T.Chemin / "src" / "vide.txt", "");
  EcrireFichier(T.Chemin / "src" / "docs" / "a.pdf", "%PDF");
  const fs::path A = T.Chemin / "z.zip";
  {
    // zip takes the names relative to its working folder: run it from src through "-j"-less paths.
    std::error_code E;
    const fs::path LAvant = fs::current_path();
    fs::current_path(T.Chemin / "src");
    const int R = Executer({"zip", "-q", "-r", A.string(), "."}, T.Chemin / "zip.log");
    fs::current_path(LAvant, E);
    ASSERT_EQ(R, 0) << LireFichier(T.Chemin / "zip.log");
  }
  IPtr<IUnZipper> U = CreerUnZipper();
  U->Ouvrir(UTF8ToString(A.string()));
  const Integer I = U->IndexOf(u"dir\\file.TXT");
  ASSERT_GE(I, 0);
  EXPECT_EQ(U->NomFichier(I), u"Dir\\File.txt");
  EXPECT_EQ(U->IndexOf(u"absent.txt"), -1);
  TBytesStream S;
  U->ExtraireIndiceVersFlux(I, &S);
  EXPECT_EQ(Texte(S.Bytes()), "contenu");
  U->Selectionner(u"C:\\docs\\*.pdf", true);
  ASSERT_EQ(U->IndicesSelectionnes().size(), 1u);
  EXPECT_EQ(U->NomFichier(U->IndicesSelectionnes()[0]), u"docs\\a.pdf");
  // Everything out, sub-folders re-created, progress reported up to 100.
  Integer LDernier = -1;
  U->SetOnProgression([&](TObject*, Integer P) { LDernier = P; });
  U->SetOptions(cOptionUnZipRecreerArborescence);
  U->SetRepertoireDestination(UTF8ToString((T.Chemin / "out").string()));
  U->ExtraireTout();
  EXPECT_EQ(LDernier, 100);
  EXPECT_EQ(LireFichier(T.Chemin / "out" / "grand.txt"), G);
  EXPECT_EQ(LireFichier(T.Chemin / "out" / "Dir" / "File.txt"), "contenu");
  EXPECT_TRUE(fs::exists(T.Chemin / "out" / "vide.txt"));
  // Without the option, only the last component of the name.
  U->SetOptions(0);
  U->SetRepertoireDestination(UTF8ToString((T.Chemin / "plat").string()));
  U->ExtraireFichier(u"Dir/File.txt");
  EXPECT_EQ(LireFichier(T.Chemin / "plat" / "File.txt"), "contenu");
  U->Fermer();
  EXPECT_EQ(Message([&] { U->ExtraireTout(); }), u"Le fichier doit être ouvert en lecture");
}

TEST(Zip, ArchiveInchangeeNonReecrite) {
  cy::test::TDossierTemporaire T;
  const fs::path A = T.Chemin / "a.zip";
  {
    IPtr<IZipper> Z = CreerZipper();
    Z->Ouvrir(UTF8ToString(A.string()));
    Z->AjouterOctets(u"a.txt", Octets("a"));
    Z->Fermer();
  }
  const std::string LAvant = LireFichier(A);
  {
    IPtr<IZipper> Z = CreerZipper();
    Z->Ouvrir(UTF8ToString(A.string()));
    EXPECT_EQ(Z->NombreFichiers(), 1);
    Z->Fermer();
  }
  EXPECT_EQ(LireFichier(A), LAvant);
  // An empty new archive is still a valid archive.
  TBytesStream S;
  IPtr<IZipper> Z = CreerZipper();
  Z->OuvrirFlux(&S);
  Z->Fermer();
  EXPECT_EQ(S.Bytes(), (TBytes{0x50, 0x4B, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(Zip, CopieCompresseeSousUnAutreNom) {
  TBytesStream Source;
  IPtr<IZipper> Z = CreerZipper();
  Z->OuvrirFlux(&Source);
  Z->AjouterOctets(u"ancien.txt", Octets(GrandTexte().substr(0, 5000)));
  Z->ChangerDateDerniereModification(0, 0x5A215C00);
  Z->ChangerExternalAttributes(0, 0x20);
  TMemoryStream* C = Z->RecupererFluxCompresse(0);
  TBytesStream Flux;
  {
    TBytes B(static_cast<std::size_t>(C->GetSize()));
    C->ReadBuffer(B.data(), static_cast<Int64>(B.size()));
    C->Free();
    EXPECT_EQ(Texte(TBytes(B.begin(), B.begin() + 4)), "PK\x03\x04");
    EXPECT_EQ(B[28], 10);  // name length
    // A Unicode path block naming the old name (its CRC is that of the old name).
    const std::string Nom = "ancien.txt";
    TBytes Bloc{0x75, 0x70, 15, 0, 1};
    Cardinal Crc = 0;
    {
      // CRC-32 of "ancien.txt", computed with the archive itself: it is the CRC of a stored entry of that text.
      TBytesStream T;
      IPtr<IZipper> Z2 = CreerZipper();
      Z2->OuvrirFlux(&T);
      Z2->AjouterOctets(u"x", Octets(Nom));
      Crc = Z2->CRC32Fichier(0);
    }
    for (int I = 0; I < 4; ++I) Bloc.push_back(static_cast<Byte>(Crc >> (8 * I)));
    Bloc.insert(Bloc.end(), Nom.begin(), Nom.end());
    B[30] = static_cast<Byte>(Bloc.size());
    B.insert(B.begin() + 42 + 10, Bloc.begin(), Bloc.end());
    Flux.WriteBuffer(B.data(), static_cast<Int64>(B.size()));
  }
  TBytesStream Cible;
  IPtr<IZipper> Y = CreerZipper();
  Y->OuvrirFlux(&Cible);
  Y->AjouterFluxCompresse(u"", &Flux);          // same name: the block stays
  Y->AjouterFluxCompresse(u"nouveau.txt", &Flux);  // new name: the block no longer matches and goes
  auto* LArchive = dynamic_cast<TBVZipper*>(dynamic_cast<TObject*>(Y.get()))->Archive();
  EXPECT_EQ(LArchive->FileInfo(0).ExtraField.size(), 19u);
  EXPECT_TRUE(LArchive->FileInfo(1).ExtraField.empty());
  EXPECT_EQ(LArchive->FileInfo(1).CRC32, Z->CRC32Fichier(0));
  EXPECT_EQ(LArchive->FileInfo(1).ModifiedDateTime, 0x5A215C00u);
  EXPECT_EQ(LArchive->FileInfo(1).ExternalAttributes, 0x20u);
  Y->Fermer();
  Z->Fermer();
  IPtr<IUnZipper> U = CreerUnZipper();
  U->OuvrirFlux(&Cible);
  TBytesStream S;
  U->ExtraireVersFlux(u"nouveau.txt", &S);
  EXPECT_EQ(Texte(S.Bytes()), GrandTexte().substr(0, 5000));
  // A truncated exchange stream is refused.
  TBytesStream Court(TBytes{0x50, 0x4B, 3, 4, 0});
  TBytesStream Autre;
  IPtr<IZipper> X = CreerZipper();
  X->OuvrirFlux(&Autre);
  EXPECT_EQ(Message([&] { X->AjouterFluxCompresse(u"a", &Court); }), u"Erreur de lecture du fichier zip");
  X->Fermer();
}

TEST(Zip, MasquesEtMotifs) {
  struct Cas {
    const char16_t* Masque;
    const char16_t* Entree;
    bool Repertoire;
    bool Attendu;
  };
  const Cas LCas[] = {
      {u"C:\\docs\\*.pdf", u"docs/a.pdf", false, true},
      {u"\\\\serveur\\partage\\docs\\*.pdf", u"docs/a.pdf", false, true},
      {u"docs\\*.pdf", u"autre/a.pdf", false, false},
      {u"*", u"dossier/", true, true},
      {u"*", u"docs/a.pdf", false, true},
      {u"*.*", u"sansextension", false, true},
      {u"a*b*c", u"axxbyyc", false, true},
      {u"a*b*c", u"axxbyy", false, false},
      {u"?.txt", u"a.txt", false, true},
      {u"?.txt", u"ab.txt", false, false},
      {u"*.PDF", u"x/y/Z.pdf", false, true},
      {u"", u"a", false, false},
  };
  for (const Cas& C : LCas)
    EXPECT_EQ(TBVUnZipper::CorrespondMasque(C.Masque, C.Entree, C.Repertoire), C.Attendu)
        << UTF8Encode(C.Masque) << " / " << UTF8Encode(C.Entree);
  EXPECT_TRUE(TBVUnZipper::CorrespondListeMasques(u"*.doc ; *.pdf", u"a.pdf", false));
  EXPECT_FALSE(TBVUnZipper::CorrespondListeMasques(u"*.doc;*.xls", u"a.pdf", false));
  // Buckets: "\" counts as "/" and ASCII case is ignored.
  EXPECT_EQ(TBVZipFile::Seau(u"A"), 65);
  EXPECT_EQ(TBVZipFile::Seau(u"Dir\\File.txt"), TBVZipFile::Seau(u"dir/file.TXT"));
}

// Builds an archive in memory with the given entries (names as they are).
TBytes Archive(const std::vector<std::pair<std::u16string, std::string>>& AEntrees) {
  TBytesStream S;
  IPtr<IZipper> Z = CreerZipper();
  Z->OuvrirFlux(&S);
  for (const auto& [N, C] : AEntrees) Z->AjouterOctets(N, Octets(C));
  Z->Fermer();
  return S.Bytes();
}

std::size_t NombreFichiers(const fs::path& P) {
  std::size_t N = 0;
  for (auto I = fs::recursive_directory_iterator(P); I != fs::recursive_directory_iterator(); ++I) ++N;
  return N;
}

TEST(Zip, ArchivesHostilesRefusees) {
  cy::test::TDossierTemporaire T;
  const fs::path Dest = T.Chemin / "dest";
  fs::create_directories(Dest);
  fs::create_directories(T.Chemin / "dehors");
  fs::create_symlink(T.Chemin / "dehors", Dest / "lien");
  auto Extraire = [&](const TBytes& B) {
    TBytesStream S(B);
    IPtr<IUnZipper> U = CreerUnZipper();
    U->OuvrirFlux(&S);
    U->SetOptions(cOptionUnZipRecreerArborescence);
    U->SetRepertoireDestination(UTF8ToString(Dest.string()));
    U->ExtraireTout();
  };
  // Names leading outside: nothing is written, not even the harmless entry before them.
  for (const char16_t* N : {u"../evil.txt", u"a/../../evil.txt", u"/tmp/evil.txt", u"C:\\evil.txt",
                            u"..\\evil.txt", u"a/b\x01.txt", u"lien/evil.txt"}) {
    const String M = Message([&] { Extraire(Archive({{u"bon.txt", "ok"}, {N, "mal"}})); });
    EXPECT_TRUE(StartsStr(u"Nom d'entrée refusé dans l'archive zip : ", M)) << UTF8Encode(N) << " " << UTF8Encode(M);
    EXPECT_EQ(NombreFichiers(T.Chemin / "dehors"), 0u);
    EXPECT_FALSE(fs::exists(T.Chemin / "evil.txt"));
  }
  // A symbolic link stored by zip is refused.
  {
    fs::create_directories(T.Chemin / "src");
    fs::create_symlink("/etc/passwd", T.Chemin / "src" / "lien_passwd");
    const fs::path LAvant = fs::current_path();
    fs::current_path(T.Chemin / "src");
    ASSERT_EQ(Executer({"zip", "-q", "-y", (T.Chemin / "lien.zip").string(), "lien_passwd"}, T.Chemin / "l.log"), 0);
    fs::current_path(LAvant);
    std::ifstream F(T.Chemin / "lien.zip", std::ios::binary);
    const std::string Z((std::istreambuf_iterator<char>(F)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(StartsStr(u"Nom d'entrée refusé", Message([&] { Extraire(Octets(Z)); })));
    EXPECT_FALSE(fs::exists(fs::symlink_status(Dest / "lien_passwd")));
  }
  // Size and CRC lies: the central header says less than the data holds, or the wrong CRC.
  const std::string Contenu = GrandTexte().substr(0, 20000);
  const TBytes Bonne = Archive({{u"f.txt", Contenu}});
  const std::size_t LCentral = Bonne.size() - 22 - (46 + 5);
  auto Corrompre = [&](std::size_t ADecalage, Cardinal AValeur) {
    TBytes B = Bonne;
    for (int I = 0; I < 4; ++I) B[LCentral + ADecalage + I] = static_cast<Byte>(AValeur >> (8 * I));
    return B;
  };
  for (const TBytes& B : {Corrompre(24, 100), Corrompre(16, 0x12345678), Corrompre(20, 50)}) {
    EXPECT_EQ(Message([&] { Extraire(B); }), u"Données corrompues dans l'archive zip : f.txt");
    EXPECT_FALSE(fs::exists(Dest / "f.txt"));
    EXPECT_EQ(NombreFichiers(Dest), 1u);  // only the link made by the test; no temporary left
  }
  // Declared sizes beyond the bytes present, and garbage.
  EXPECT_TRUE(StartsStr(u"Archive zip invalide", Message([&] { Extraire(Corrompre(20, 0x7FFFFFFF)); })));
  {
    // Nothing is reserved for a compressed copy before its size is checked against the archive.
    TBytesStream S(Corrompre(20, 0xFFFFFFFC));
    IPtr<IUnZipper> U = CreerUnZipper();
    U->OuvrirFlux(&S);
    EXPECT_TRUE(StartsStr(u"Archive zip invalide", Message([&] { U->RecupererFluxCompresse(0)->Free(); })));
  }
  EXPECT_TRUE(StartsStr(u"Archive zip invalide", Message([&] { Extraire(Octets("PK pas une archive")); })));
  Extraire(Bonne);
  EXPECT_EQ(LireFichier(Dest / "f.txt"), Contenu);
}


Cardinal Dos(unsigned Y, unsigned M, unsigned D, unsigned H, unsigned N, unsigned S) {
  return ((Y - 1980) << 25) | (M << 21) | (D << 16) | (H << 11) | (N << 5) | (S / 2);
}

TEST(Zip, DatesDosEtDateTime) {
  struct TCas {
    Word Y, M, D, H, N, S;
  };
  const TCas LCas[] = {{1980, 1, 1, 0, 0, 0},    {2021, 3, 4, 5, 6, 8},     {2024, 2, 29, 23, 59, 58},
                       {2000, 3, 1, 12, 30, 30}, {2107, 12, 31, 23, 59, 58}};
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Y);
    const Cardinal LDos = Dos(C.Y, C.M, C.D, C.H, C.N, C.S);
    const TDateTime LDate = TBVZipFile::DosVersDateTime(LDos);
    Word Y, M, D, H, N, S, Z;
    DecodeDateTime(LDate, Y, M, D, H, N, S, Z);
    EXPECT_EQ((std::vector<Word>{Y, M, D, H, N, S, Z}), (std::vector<Word>{C.Y, C.M, C.D, C.H, C.N, C.S, 0}));
    EXPECT_EQ(TBVZipFile::DateTimeVersDos(LDate), LDos);
    // Encoded from its fields, the same value.
    EXPECT_EQ(TBVZipFile::DateTimeVersDos(EncodeDateTime(C.Y, C.M, C.D, C.H, C.N, C.S, 0)), LDos);
  }
}

TEST(Zip, DateDeModificationRendueALExtraction) {
  cy::test::TDossierTemporaire T;
  EcrireFichier(T.Chemin / "src" / "date.txt", "x");
  // 2021-03-04 05:06:08 local time: the archive keeps local times.
  std::tm L{};
  L.tm_year = 121;
  L.tm_mon = 2;
  L.tm_mday = 4;
  L.tm_hour = 5;
  L.tm_min = 6;
  L.tm_sec = 8;
  L.tm_isdst = -1;
  const std::time_t LTemps = std::mktime(&L);
  struct timespec LTs[2] = {{LTemps, 0}, {LTemps, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, (T.Chemin / "src" / "date.txt").c_str(), LTs, 0), 0);
  const fs::path A = T.Chemin / "d.zip";
  ASSERT_EQ(Executer({"zip", "-q", "-j", "-X", A.string(), (T.Chemin / "src" / "date.txt").string()}, T.Chemin / "zip.log"), 0)
      << LireFichier(T.Chemin / "zip.log");
  IPtr<IUnZipper> U = CreerUnZipper();
  U->Ouvrir(UTF8ToString(A.string()));
  U->SetRepertoireDestination(UTF8ToString((T.Chemin / "out").string()));
  U->ExtraireTout();
  struct stat LEtat {};
  ASSERT_EQ(::stat((T.Chemin / "out" / "date.txt").c_str(), &LEtat), 0);
  EXPECT_EQ(LEtat.st_mtim.tv_sec, LTemps);
}

}  // namespace test_ZipTest
