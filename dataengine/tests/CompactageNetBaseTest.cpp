// Compaction of a base file: no converter leaves the file byte-identical with
// the "cannot open" message; a converter that accepts rewrites the file after
// a backup under the first free "_CMD" name; a failing converter leaves the
// file untouched; converter programs are taken only from a root-owned folder
// and run without a shell with the file on their standard input and output.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "dataengine/CompactageNetBase.h"
#include "dataengine/ExceptionsNet.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/Progression.h"
#include "foundation/runtime/InformationApplication.h"
#include "foundation/system/LigneDeCommande.h"

using namespace cy;

namespace test_CompactageNetBaseTest {

namespace fs = std::filesystem;

struct TDossierTempCompactage {
  fs::path Chemin;
  TDossierTempCompactage() {
    Chemin = fs::temp_directory_path() / ("cy_compactage_" + std::to_string(::getpid()) + "_" +
                                          std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    fs::create_directories(Chemin);
    fs::permissions(Chemin, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
  }
  ~TDossierTempCompactage() {
    std::error_code E;
    fs::remove_all(Chemin, E);
  }
  String Nom(const std::string& A) const { return UTF8ToString((Chemin / A).string()); }
};

void EcrireFichierCompactage(const fs::path& P, const std::string& AContenu) {
  std::ofstream F(P, std::ios::binary);
  F << AContenu;
}

std::string LireFichierCompactage(const fs::path& P) {
  std::ifstream F(P, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(F), {});
}

// A converter in the process: accepts one version, turns the content upper case.
class TConvertisseurCompactageEssai : public TObjetInterfacable, public virtual IConvertisseurBase {
  CY_CLASSE(TConvertisseurCompactageEssai, TObjetInterfacable)
  CY_INTERFACES(IConvertisseurBase)
 public:
  TConvertisseurCompactageEssai(Cardinal AMajeure, Boolean AReussir) : FMajeure(AMajeure), FReussir(AReussir) {}
  String GetNom() override { return u"essai"; }
  Boolean VersionEstGeree(Byte, Cardinal AV1, Cardinal, Cardinal, Cardinal) override { return AV1 == FMajeure; }
  Boolean Convertir(Integer, const String& ASource, const String& ACible) override {
    ++Appels;
    if (!FReussir) return false;
    std::string L = LireFichierCompactage(UTF8Encode(ASource));
    for (char& C : L) C = static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
    EcrireFichierCompactage(UTF8Encode(ACible), L);
    return true;
  }
  Integer Appels = 0;

 private:
  Cardinal FMajeure;
  Boolean FReussir;
};

class TCompactageNetBaseEssai : public TCompactageNetBase {
  CY_CLASSE(TCompactageNetBaseEssai, TCompactageNetBase)
 public:
  explicit TCompactageNetBaseEssai(std::vector<IPtr<IConvertisseurBase>> A) : FCandidats(std::move(A)) {}
  std::vector<IPtr<IConvertisseurBase>> GetCandidats() override { return FCandidats; }

 private:
  std::vector<IPtr<IConvertisseurBase>> FCandidats;
};

// A progress display that remembers what it is told.
class TProgressionCompactageEssai : public TObjetInterfacable, public virtual IProgression {
  CY_CLASSE(TProgressionCompactageEssai, TObjetInterfacable)
  CY_INTERFACES(IProgression)
 public:
  bool EstInterrompu() override { return false; }
  void NettoyerInterruption() override {}
  void SetTitre(const String& ATexte) override { Titres.push_back(ATexte); }
  void SetTexteInfo(const String&) override {}
  Integer GetValeur() override { return 0; }
  void SetValeur(Integer) override {}
  Integer GetValeurMin() override { return 0; }
  void SetValeurMin(Integer) override {}
  Integer GetValeurMax() override { return 0; }
  void SetValeurMax(Integer) override {}
  void Avancer(Integer) override {}
  TBVPatienceOptions GetOptions() override { return Options; }
  void SetOptions(TBVPatienceOptions A) override {
    Options = A;
    OptionsDonnees.push_back(A);
  }
  bool EstVisible() override { return Visible; }
  TRectEcran GetScreenRect() override { return {}; }
  void Afficher() override { Visible = true; }
  void Masquer() override { Visible = false; }
  TBVPatienceOptions Options;
  std::vector<TBVPatienceOptions> OptionsDonnees;
  std::vector<String> Titres;
  bool Visible = false;
};

IPtr<IInformationApplication> InfoApplicationCompactage() {
  return IPtr<IInformationApplication>(Construire<TInformationApplication>(
      String(u"Essai"), PBV_CY, TypeGenreApplicationBrenva{}, TypeVersion{2024, 1, 0, 7}, TypePlateforme{},
      TypePaysDistribution{}, Byte(0)));
}

}  // namespace test_CompactageNetBaseTest

using namespace test_CompactageNetBaseTest;

TEST(CompactageNetBase, SansConvertisseurFichierIntactEtMessage) {
  TDossierTempCompactage D;
  EcrireFichierCompactage(D.Chemin / "Base.cyb", "contenu ancien");
  IPtr<ICompactageNetBase> C(Construire<TCompactageNetBase>());
  try {
    C->Compacter(D.Nom("Base.cyb"), InfoApplicationCompactage().get(), PBV_CY, TypeVersion{2019, 0, 3, 1}, nullptr);
    FAIL() << "no converter must abandon the reading";
  } catch (const EExceptionAbandonLecture& E) {
    EXPECT_EQ(E.GetCause(), CausePreRenseignee);
    EXPECT_EQ(E.GetTitre(), u"Ouverture impossible");
    EXPECT_NE(E.Message().find(u"La base n'est pas correctement compactée.\r\nVeuillez l'enregistrer à nouveau avec "),
              String::npos);
    EXPECT_NE(E.Message().find(u".x pour pouvoir l'ouvrir dans "), String::npos) << UTF8Encode(E.Message());
  }
  EXPECT_EQ(LireFichierCompactage(D.Chemin / "Base.cyb"), "contenu ancien");
  EXPECT_EQ(std::distance(fs::directory_iterator(D.Chemin), fs::directory_iterator()), 1);
}

TEST(CompactageNetBase, ConversionAvecSauvegardePremierNomLibre) {
  TDossierTempCompactage D;
  EcrireFichierCompactage(D.Chemin / "Base.cyb", "contenu ancien");
  EcrireFichierCompactage(D.Chemin / "Base_CMD.bak", "x");
  EcrireFichierCompactage(D.Chemin / "Base_CMD1.bak", "y");
  EXPECT_EQ(TCompactageNetBase::NomSauvegardeLibre(D.Nom("Base.cyb")), D.Nom("Base_CMD2.bak"));
  auto* LRefuse = Construire<TConvertisseurCompactageEssai>(2018u, true);
  auto* LAccepte = Construire<TConvertisseurCompactageEssai>(2019u, true);
  IPtr<ICompactageNetBase> C(Construire<TCompactageNetBaseEssai>(
      std::vector<IPtr<IConvertisseurBase>>{IPtr<IConvertisseurBase>(LRefuse), IPtr<IConvertisseurBase>(LAccepte)}));
  auto* P = Construire<TProgressionCompactageEssai>();
  IPtr<IProgression> LTenue(P);
  P->Options = TBVPatienceOptions{BVPOPourcentageProgression};
  EXPECT_TRUE(C->Compacter(D.Nom("Base.cyb"), InfoApplicationCompactage().get(), PBV_CY, TypeVersion{2019, 0, 3, 1}, P));
  EXPECT_EQ(LRefuse->Appels, 0);
  EXPECT_EQ(LAccepte->Appels, 1);
  EXPECT_EQ(LireFichierCompactage(D.Chemin / "Base.cyb"), "CONTENU ANCIEN");
  EXPECT_EQ(LireFichierCompactage(D.Chemin / "Base_CMD2.bak"), "contenu ancien");
  EXPECT_EQ(P->Titres, std::vector<String>{u"Compactage en cours..."});
  ASSERT_EQ(P->OptionsDonnees.size(), 2u);
  EXPECT_EQ(P->OptionsDonnees[0], TBVPatienceOptions{BVPOInfinie});  // options 2 while it runs
  EXPECT_EQ(P->Options, TBVPatienceOptions{BVPOPourcentageProgression});
  EXPECT_FALSE(P->Visible);
  // Nothing left behind but the file and the three backups.
  EXPECT_EQ(std::distance(fs::directory_iterator(D.Chemin), fs::directory_iterator()), 4);
}

TEST(CompactageNetBase, ConversionEchoueeFichierIntact) {
  TDossierTempCompactage D;
  EcrireFichierCompactage(D.Chemin / "Base.cyb", "contenu ancien");
  IPtr<ICompactageNetBase> C(Construire<TCompactageNetBaseEssai>(
      std::vector<IPtr<IConvertisseurBase>>{IPtr<IConvertisseurBase>(Construire<TConvertisseurCompactageEssai>(2019u, false))}));
  try {
    C->Compacter(D.Nom("Base.cyb"), InfoApplicationCompactage().get(), PBV_CY, TypeVersion{2019, 0, 3, 1}, nullptr);
    FAIL();
  } catch (const EExceptionAbandonLecture& E) {
    EXPECT_EQ(E.GetCause(), ErreurInconnue);
    EXPECT_EQ(E.GetTitre(), u"Lecture de la base impossible");
    EXPECT_EQ(E.Message(), u"Lecture de ce fichier de données impossible !");
  }
  EXPECT_EQ(LireFichierCompactage(D.Chemin / "Base.cyb"), "contenu ancien");
  EXPECT_EQ(std::distance(fs::directory_iterator(D.Chemin), fs::directory_iterator()), 1);
}

// A converter program: a script in a root-owned folder, started without a
// shell, the file on its standard input and the result on its output.
TEST(CompactageNetBase, ProgrammeDuDossierProtege) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a root-owned folder";
  TDossierTempCompactage D;
  const fs::path LConv = D.Chemin / "ConvBaseEssai";
  EcrireFichierCompactage(LConv,
         "#!/bin/sh\n"
         "if [ \"$1\" = VersionEstGeree ]; then [ \"$3\" = 2019 ] && exit 0; exit 1; fi\n"
         "if [ \"$1\" = Convertir ]; then tr a-z A-Z; exit 0; fi\n"
         "exit 2\n");
  ::chmod(LConv.c_str(), 0755);
  TDossierTempCompactage LBases;
  EcrireFichierCompactage(LBases.Chemin / "Base.cyb", "contenu ancien");
  EXPECT_TRUE(ConvertisseurAutorise(UTF8ToString(D.Chemin.string()), UTF8ToString(LConv.string())));
  IPtr<TCompactageNetBase> C(Construire<TCompactageNetBase>(UTF8ToString(D.Chemin.string())));
  ASSERT_EQ(C->GetCandidats().size(), 1u);
  EXPECT_TRUE(
      C->Compacter(LBases.Nom("Base.cyb"), InfoApplicationCompactage().get(), PBV_CY, TypeVersion{2019, 0, 3, 1}, nullptr));
  EXPECT_EQ(LireFichierCompactage(LBases.Chemin / "Base.cyb"), "CONTENU ANCIEN");
  EXPECT_EQ(LireFichierCompactage(LBases.Chemin / "Base_CMD.bak"), "contenu ancien");
  // A version it refuses: no converter, the file stays.
  EXPECT_THROW(
      C->Compacter(LBases.Nom("Base.cyb"), InfoApplicationCompactage().get(), PBV_CY, TypeVersion{2017, 0, 3, 1}, nullptr),
      EExceptionAbandonLecture);
  EXPECT_EQ(LireFichierCompactage(LBases.Chemin / "Base.cyb"), "CONTENU ANCIEN");

  // Refused: writable by others, a folder writable by others, a path outside
  // the folder, a relative path, the folder through "..".
  ::chmod(LConv.c_str(), 0757);
  EXPECT_FALSE(ConvertisseurAutorise(UTF8ToString(D.Chemin.string()), UTF8ToString(LConv.string())));
  ::chmod(LConv.c_str(), 0755);
  ::chmod(D.Chemin.c_str(), 0777);
  EXPECT_FALSE(ConvertisseurAutorise(UTF8ToString(D.Chemin.string()), UTF8ToString(LConv.string())));
  EXPECT_TRUE(C->GetCandidats().empty());
  ::chmod(D.Chemin.c_str(), 0755);
  EXPECT_FALSE(ConvertisseurAutorise(UTF8ToString(D.Chemin.string()), u"/bin/sh"));
  EXPECT_FALSE(ConvertisseurAutorise(UTF8ToString(D.Chemin.string()), u"ConvBaseEssai"));
  EXPECT_FALSE(ConvertisseurAutorise(UTF8ToString(D.Chemin.string()),
                                     UTF8ToString((D.Chemin / ".." / "x" / "ConvBaseEssai").string())));
  // Not owned by root.
  ASSERT_EQ(::chown(LConv.c_str(), 65534, 65534), 0);
  EXPECT_FALSE(ConvertisseurAutorise(UTF8ToString(D.Chemin.string()), UTF8ToString(LConv.string())));
}

// The program named on the command line comes after those of the folder.
TEST(CompactageNetBase, ConvertisseurDeLaLigneDeCommandeEnDernier) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a root-owned folder";
  TDossierTempCompactage D;
  for (const char* N : {"ConvBaseB", "ConvBaseA", "Autre"}) {
    EcrireFichierCompactage(D.Chemin / N, "#!/bin/sh\nexit 1\n");
    ::chmod((D.Chemin / N).c_str(), 0755);
  }
  TLigneDeCommande::DefinirArguments({u"prog", u"-DllConvBase", UTF8ToString((D.Chemin / "Autre").string())});
  IPtr<TCompactageNetBase> C(Construire<TCompactageNetBase>(UTF8ToString(D.Chemin.string())));
  std::vector<String> LNoms;
  for (const auto& X : C->GetCandidats()) LNoms.push_back(UTF8ToString(fs::path(UTF8Encode(X->GetNom())).filename().string()));
  EXPECT_EQ(LNoms, (std::vector<String>{u"ConvBaseA", u"ConvBaseB", u"Autre"}));
  // Outside the folder it is ignored.
  TLigneDeCommande::DefinirArguments({u"prog", u"-DllConvBase", u"/bin/true"});
  EXPECT_EQ(C->GetCandidats().size(), 2u);
  TLigneDeCommande::DefinirArguments({u"prog"});
}
