#include "foundation/system/VCLRegis.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "DossierTemporaire.h"

using namespace cy;
using cy::test::TDossierTemporaire;
namespace fs = std::filesystem;

namespace {

// Two roots in a temporary folder, restored afterwards.
struct TMagasin {
  TDossierTemporaire D;
  TMagasin() {
    TRegistre::DefinirRacineMachine(D.S() + u"/etc");
    TRegistre::DefinirRacineUtilisateur(D.S() + u"/config");
  }
  ~TMagasin() {
    TRegistre::DefinirRacineMachine(u"");
    TRegistre::DefinirRacineUtilisateur(u"");
  }
  void Machine(const char* ATexte) { Poser("etc", ATexte); }
  void Utilisateur(const char* ATexte) { Poser("config", ATexte); }
  void Poser(const char* ARacine, const char* ATexte) {
    fs::create_directories(D.Chemin / ARacine / "cyserviceweb");
    std::ofstream(D.Chemin / ARacine / "cyserviceweb/registre.conf") << ATexte;
  }
};

}  // namespace

TEST(Registre, CleAbsente) {
  TMagasin M;
  TRegistre R;
  R.Racine = u"Software\\Index\\Produit";
  EXPECT_EQ(R.LireChaineMachine(u"Nom", u"defaut"), u"defaut");
  EXPECT_TRUE(R.ErreurSurvenue());
  EXPECT_EQ(R.MessageErreur(), u"Échec à l'ouverture de la clé de registre \"Software\\Index\\Produit\". Erreur #2");
  EXPECT_EQ(R.LireEntierUtilisateur(u"Port", 80), 80);
  TArray<String> L{u"garde"};
  R.LireListeMachine(u"Liste", L);
  EXPECT_EQ(L, TArray<String>{u"garde"});
  EXPECT_TRUE(R.MachinePlusRecente(u"Derniere Sauvegarde"));  // both defaults are equal
}

TEST(Registre, Lectures) {
  TMagasin M;
  const std::string L255(255, 'x'), L300(300, 'y');
  M.Machine(("; réglages\n[Software\\Index\\Produit]\nNom=sz:Serveur é\nBrut=texte=avec egal\nPort=dword:8080\n"
             "Hexa=dword:0x10\nLong=" + L255 + "\nTropLong=" + L300 +
             "\nListe=multi:a;;b\\;c;\nMauvaiseListe=multi:a;b\nPasEntier=dword:abc\nLignes=a\\nb\\\\c\n"
             "[Autre]\nNom=autre\n").c_str());
  TRegistre R;
  R.Racine = u"software\\index\\produit\\";
  EXPECT_EQ(R.LireChaineMachine(u"nom", u"d"), u"Serveur é");
  EXPECT_FALSE(R.ErreurSurvenue());
  EXPECT_EQ(R.LireChaineMachine(u"Brut", u"d"), u"texte=avec egal");
  EXPECT_EQ(R.LireChaineMachine(u"Lignes", u"d"), u"a\nb\\c");
  EXPECT_EQ(R.LireEntierMachine(u"Port", 0), 8080);
  EXPECT_EQ(R.LireEntierMachine(u"Hexa", 0), 16);
  EXPECT_EQ(R.LireChaineMachine(u"Long", u"d").size(), 255u);
  EXPECT_EQ(R.LireChaineMachine(u"TropLong", u"d"), u"d");
  EXPECT_EQ(R.MessageErreur(),
            u"Impossible de lire la valeur chaîne de la clé \"software\\index\\produit\\\\TropLong\". Erreur #234");
  EXPECT_EQ(R.LireChaineMachine(u"Port", u"d"), u"d");  // an integer is not a string
  EXPECT_TRUE(R.ErreurSurvenue());
  EXPECT_EQ(R.LireEntierMachine(u"PasEntier", 7), 7);
  EXPECT_EQ(R.MessageErreur(), u"Key \"PasEntier\" not found in path \"software\\index\\produit\\\"");
  EXPECT_EQ(R.LireEntierMachine(u"Absent", 7), 7);
  TArray<String> L{u"ancien"};
  R.LireListeMachine(u"Liste", L);
  EXPECT_FALSE(R.ErreurSurvenue());
  EXPECT_EQ(L, (TArray<String>{u"a", u"b;c"}));
  R.LireListeMachine(u"MauvaiseListe", L);
  EXPECT_TRUE(R.ErreurSurvenue());
  EXPECT_EQ(L, (TArray<String>{u"a", u"b;c"}));
  R.LireListeMachine(u"Absente", L);
  EXPECT_NE(R.MessageErreur().find(u"Erreur en lisant la valeur (multi-chaînes) de la clé"), String::npos);
}

TEST(Registre, Priorites) {
  TMagasin M;
  M.Machine("[K]\nSeul=dword:1\nLes2=dword:10\nDerniere Sauvegarde=01/03/2020 10:00:00\n");
  M.Utilisateur("[K]\nLes2=dword:20\nDerniere Sauvegarde=01/03/2020 09:00:00\n");
  TRegistre R;
  R.Racine = u"K";
  EXPECT_EQ(R.LireEntierSelonPriorite(u"Seul", 5, 0), 1);
  EXPECT_EQ(R.LireEntierSelonPriorite(u"Les2", 5, 0), 20);
  EXPECT_EQ(R.LireEntierSelonPriorite(u"Les2", 5, 1), 10);
  EXPECT_EQ(R.LireEntierSelonPriorite(u"Absent", 5, 1), 5);
  EXPECT_EQ(R.LireEntierSelonPriorite(u"Les2", 5, 2), 5);
  EXPECT_TRUE(R.MachinePlusRecente(u"Derniere Sauvegarde"));
  M.Utilisateur("[K]\nDerniere Sauvegarde=02/03/2020 09:00:00\n");
  EXPECT_FALSE(R.MachinePlusRecente(u"Derniere Sauvegarde"));
  // A day the month does not have, or a year beyond the calendar, is no date
  // at all (it does not roll over into the next month).
  for (const char* LMachine : {"31/02/2020 10:00:00", "1/1/2000000000", "2/3/2020 24:00:00"}) {
    M.Machine(("[K]\nDerniere Sauvegarde=" + std::string(LMachine) + "\n").c_str());
    EXPECT_FALSE(R.MachinePlusRecente(u"Derniere Sauvegarde")) << LMachine;
  }
}

TEST(Registre, EcritureAtomique0600) {
  TMagasin M;
  TRegistre R;
  R.Racine = u"Software\\X";
  R.EcrireChaine(false, u"Nom", u"a\nb=c\\d");
  R.EcrireEntier(false, u"Port", -5);
  R.EcrireListe(true, u"Liste", {u"x;y", u"", u"z"});
  R.EcrireEntier(false, u"Port", 443);
  EXPECT_EQ(R.LireChaineUtilisateur(u"Nom", u""), u"a\nb=c\\d");
  EXPECT_EQ(R.LireEntierUtilisateur(u"Port", 0), 443);
  TArray<String> L;
  R.LireListeMachine(u"Liste", L);
  EXPECT_EQ(L, (TArray<String>{u"x;y", u"z"}));
  struct stat St;
  ASSERT_EQ(::stat(UTF8Encode(TRegistre::FichierUtilisateur()).c_str(), &St), 0);
  EXPECT_EQ(St.st_mode & 0777, 0600u);
}
