// The base file: names, opening with share locks, saving (never a half-written
// file, even when the process is killed while it saves), appending commands,
// flushing, copies, and a torn last command section.
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <random>

#include "FichierNetBaseEssai.h"

namespace cy::test_FichierNetBaseTest {

using namespace cy::test_FichierNetBaseEssai;

// A base saved once into the folder (the golden file without commands).
struct TBaseSurDisque {
  TDossierEssai D;
  String Nom = D.Nom("base.xnet");
  TBaseSurDisque() { EcrireFichier(Nom, FichierCourantFixe(false)); }
};

// The serialised "CMD" section of a notification.
TBytes SectionCommande(TCustomNetDonnee* N, Integer AMethode) {
  TCommandeNotification* C = Construire<TCommandeNotification>(N);
  C->FNumeroMethode = AMethode;
  TBytesStream S;
  IPtr<IFormatter> F0 = CreerFormateurBinaire(&S, false);
  TNetFormatter* F = ClasseNetFormatter<TFormateurBaseEssai>()->CreerSurFormateur(F0.get(), nullptr);
  F->EcrireCommande(C);
  F->Free();
  C->Free();
  return S.Bytes();
}

class TObservateurTailleEssai : public TObjetInterfacable, public virtual IObservateurFichierNetBase {
  CY_CLASSE(TObservateurTailleEssai, TObjetInterfacable)
  CY_INTERFACES(IObservateurFichierNetBase)
 public:
  Int64 Taille = -1;
  void ContenuAvantEcriture(TStream*) override {}
  void ContenuApresEcriture(TStream*) override {}
  void TailleApresCommandes(Int64 A) override { Taille = A; }
};

class TObservateurContenuEssai : public TObjetInterfacable, public virtual IObservateurFichierNetBase {
  CY_CLASSE(TObservateurContenuEssai, TObjetInterfacable)
  CY_INTERFACES(IObservateurFichierNetBase)
 public:
  TBytes Avant, Apres;
  static TBytes Tout(TStream* S) {
    TBytes R(static_cast<std::size_t>(S->GetSize()));
    S->ReadBuffer(R.data(), static_cast<Int64>(R.size()));
    return R;
  }
  void ContenuAvantEcriture(TStream* S) override { Avant = Tout(S); }
  void ContenuApresEcriture(TStream* S) override { Apres = Tout(S); }
  void TailleApresCommandes(Int64) override {}
};

TEST(FichierNetBase, NomsEtExtensions) {
  struct {
    const char16_t* Nom;
    bool Garder;
    const char16_t* Fichier;
    const char16_t* Extension;
  } LCas[] = {{u"/b/ecole.autre", false, u"/b/ecole.xnet", u".xnet"},
              {u"/b/ecole.autre", true, u"/b/ecole.autre", u".autre"},
              {u"/b/ecole", true, u"/b/ecole.xnet", u".xnet"},
              {u"/b/ecole", false, u"/b/ecole.xnet", u".xnet"}};
  for (const auto& C : LCas) {
    TBaseEssai B;
    EXPECT_FALSE(B.Fichier->DefinirNomFichier(C.Nom, C.Garder));
    EXPECT_EQ(B.Fichier->GetNomFichier(), C.Fichier);
    EXPECT_EQ(B.Fichier->GetExtension(), C.Extension);
    B.Fichier->DefinirNomFichier(u"", true);
    EXPECT_EQ(B.Fichier->GetNomFichier(), C.Fichier) << "an empty name changes nothing";
  }
  TBaseEssai B(u"/b/ecole.xnet");
  B.Fichier->SetExtension(u".sauve");
  EXPECT_EQ(B.Fichier->GetNomFichier(), u"/b/ecole.sauve");
}

TEST(FichierNetBase, ListeDesNetDonneesEnOrdreDEcriture) {
  TBaseEssai B;
  EXPECT_EQ(B.Fichier->AjouterNetDonnee(B.Table(1)), 1) << "already listed: its place";
  TNetDonneeOctetsEssai* N = B.NetBase->Ajouter(u"ETUDIANTS", {});
  EXPECT_EQ(B.Fichier->AjouterNetDonnee(N), 2);
  B.Fichier->EchangerNetDonnees(u"MATIERES", u"ETUDIANTS");
  EXPECT_EQ(B.Fichier->GetNetDonnees(), (std::vector<TCustomNetDonnee*>{N, B.Table(1), B.Table(0)}));
  B.Fichier->EchangerNetDonnees(u"MATIERES", u"ABSENTE");  // left as it is
  EXPECT_EQ(B.Fichier->GetNetDonnees()[2], B.Table(0));
  // A destroyed netdonnee leaves the list, the others keep their order.
  B.NetBase->NetDonnees.pop_back();
  N->Free();
  EXPECT_EQ(B.Fichier->GetNetDonnees(), (std::vector<TCustomNetDonnee*>{B.Table(1), B.Table(0)}));
  // Partial sending reaches every listed netdonnee, once per change.
  B.Fichier->SetEnvoiPartiel(true);
  EXPECT_TRUE(B.Table(0)->GetEnvoiPartiel());
  B.Fichier->SetEnvoiPartiel(false);
  EXPECT_FALSE(B.Table(1)->GetEnvoiPartiel());
}

TEST(FichierNetBase, OuvertureEtVerrous) {
  TBaseSurDisque F;
  TBaseEssai Absente(F.D.Nom("absente.xnet"));
  IPtr<IResultat> R = Absente.Fichier->Ouvrir(cModeOuvertureLectureSeule, false);
  ASSERT_TRUE(R);
  EXPECT_EQ(R->GetMessage(), u"Le fichier " + F.D.Nom("absente.xnet") + u" n'existe pas");
  EXPECT_TRUE(Absente.Fichier->SupprimerFichier()) << "a missing file counts as deleted";

  // Which second opening is allowed beside a first one.
  struct {
    Byte Premier, Second;
    bool Permis;
  } LCas[] = {
      {cModeOuvertureLectureEcriture, cModeOuvertureLectureEcriture, false},
      {cModeOuvertureLectureEcriture, cModeOuvertureLectureSeule, true},
      {cModeOuvertureLectureEcriture, cModeOuvertureLectureSeuleExclusive, false},
      {cModeOuvertureLectureEcritureExclusive, cModeOuvertureLectureSeule, false},
      {cModeOuvertureLectureSeule, cModeOuvertureLectureEcriture, true},
      {cModeOuvertureLectureSeuleExclusive, cModeOuvertureLectureSeuleExclusive, true},
      {cModeOuvertureLectureSeuleExclusive, cModeOuvertureLectureEcriture, false},
      {cModeOuvertureLectureSeule, cModeOuvertureLectureEcritureExclusive, false},
  };
  for (const auto& C : LCas) {
    TBaseEssai A(F.Nom), B(F.Nom);
    ASSERT_FALSE(A.Fichier->Ouvrir(C.Premier, false));
    IPtr<IResultat> L = B.Fichier->Ouvrir(C.Second, false);
    EXPECT_EQ(!L, C.Permis) << int(C.Premier) << " then " << int(C.Second);
    if (L) {
      EXPECT_EQ(L->GetMessage(), u"Impossible d'ouvrir le fichier " + F.Nom);
    }
    A.Fichier->Fermer();
    EXPECT_FALSE(B.Fichier->Ouvrir(C.Second, false)) << "free once the first is closed";
  }
  // A refused opening that waits gets the file once it is released.
  TBaseEssai A(F.Nom), B(F.Nom);
  ASSERT_FALSE(A.Fichier->Ouvrir(cModeOuvertureLectureEcritureExclusive, false));
  std::thread T([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    A.Fichier->Fermer();
  });
  EXPECT_FALSE(B.Fichier->Ouvrir(cModeOuvertureLectureEcriture, true));
  T.join();
  EXPECT_TRUE(B.Fichier->EstOuvertValide());
}

TEST(FichierNetBase, EnregistrementSurUnFichierTenuAilleurs) {
  TBaseSurDisque F;
  TBaseEssai Lecteur(F.Nom), Ecrivain(F.Nom);
  Ecrivain.SecretFixe();
  ASSERT_FALSE(Lecteur.Fichier->Ouvrir(cModeOuvertureLectureSeule, false));
  ASSERT_FALSE(Ecrivain.Fichier->Ouvrir(cModeOuvertureLectureEcriture, false));
  Ecrivain.Table(0)->Octets = {1, 2, 3};
  IPtr<IResultat> R;
  Ecrivain.Fichier->Ecrire(R, nullptr, SCC_CertificatActuel, 0.0, false, false, false, nullptr);
  EXPECT_FALSE(R);
  // The reader keeps the content it opened; the name gives the new one, still
  // locked by the writer against a second writer.
  TBytes LAncien(static_cast<std::size_t>(Lecteur.Fichier->GetTaille()));
  TStream* S = Lecteur.Fichier->GetFormateurOuvert()->GetFlux();
  S->SetPosition(0);
  S->ReadBuffer(LAncien.data(), static_cast<Int64>(LAncien.size()));
  EXPECT_EQ(LAncien, FichierCourantFixe(false));
  EXPECT_NE(LireFichier(F.Nom), FichierCourantFixe(false));
  TBaseEssai Second(F.Nom);
  EXPECT_TRUE(Second.Fichier->Ouvrir(cModeOuvertureLectureEcriture, false));
  EXPECT_TRUE(Ecrivain.Fichier->EstOuvertValide());
  // Creating the file over a writer's lock is refused.
  EXPECT_TRUE(Second.Fichier->Creer(cModeOuvertureLectureEcriture));
  EXPECT_EQ(LireFichier(F.Nom).size(), static_cast<std::size_t>(Ecrivain.Fichier->GetTaille()));
}

TEST(FichierNetBase, CreationRemplaceSansTrou) {
  TBaseSurDisque F;
  TBaseEssai B(F.Nom);
  EXPECT_FALSE(B.Fichier->Creer(cModeOuvertureLectureEcriture));
  EXPECT_EQ(B.Fichier->GetTaille(), 0);
  EXPECT_TRUE(LireFichier(F.Nom).empty());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(F.D.Chemin), std::filesystem::directory_iterator()), 1)
      << "no temporary file left behind";
  TBaseEssai Neuve(F.D.Nom("neuve"));
  EXPECT_FALSE(Neuve.Fichier->Creer(cModeOuvertureLectureEcritureExclusive));
  EXPECT_TRUE(Neuve.Fichier->Existe());
  struct stat S;
  ASSERT_EQ(::stat(UTF8Encode(F.D.Nom("neuve.xnet")).c_str(), &S), 0);
  EXPECT_EQ(S.st_mode & 0777, 0600u);
}

TEST(FichierNetBase, CommandesAjouteesPuisVidage) {
  TBaseSurDisque F;
  TBaseEssai B(F.Nom);
  std::vector<TypeCommandeSerialisee> L = {
      {SectionCommande(B.Table(0), 1), static_cast<Byte>(1u << ACS_EcritureDansFichier | 1u << ACS_DiffusionClient)},
      {SectionCommande(B.Table(0), 2), static_cast<Byte>(1u << ACS_DiffusionClient)},
      {SectionCommande(B.Table(1), 3), static_cast<Byte>(1u << ACS_EcritureDansFichier)}};
  EXPECT_THROW(B.Fichier->EcrireCommandes(L), EExceptionEcritureFichier) << "the file is not open";
  B.Fichier->Vider();
  ASSERT_FALSE(B.Fichier->Ouvrir(cModeOuvertureLectureEcriture, false));
  IPtr<TObservateurTailleEssai> O(Construire<TObservateurTailleEssai>());
  B.Fichier->SetObservateur(O.get());
  EXPECT_FALSE(B.Fichier->EcrireCommandes(L));
  EXPECT_TRUE(B.Fichier->GetCommandesEcrites());
  EXPECT_EQ(LireFichier(F.Nom), Concatener(FichierCourantFixe(false), L[0].Flux, L[2].Flux));
  EXPECT_EQ(O->Taille, static_cast<Int64>(LireFichier(F.Nom).size()));
  B.Fichier->Vider();
  EXPECT_FALSE(B.Fichier->GetCommandesEcrites());

  TBaseEssai Lu(F.Nom);
  ASSERT_FALSE(Lu.Fichier->Ouvrir(cModeOuvertureLectureSeule, false));
  IPtr<IResultat> R;
  Lu.Fichier->Lire(R, 0, nullptr, nullptr);
  EXPECT_FALSE(R);
  EXPECT_EQ(Lu.NetBase->CommandesExecutees, (std::vector<String>{u"NO:MATIERES:1", u"NO:SALLES:3"}));
}

TEST(FichierNetBase, DerniereSectionDeCommandesTronquee) {
  TBaseEssai Source;
  const TBytes C1 = SectionCommande(Source.Table(0), 1), C2 = SectionCommande(Source.Table(1), 2);
  const TBytes LComplet = Concatener(FichierCourantFixe(false), C1, C2);
  const std::size_t LDebutC2 = LComplet.size() - C2.size();
  // Cut inside the second section at every length: inside its tag, its size,
  // its body; each time the base opens with the first command only.
  for (std::size_t LCoupe = LDebutC2 + 1; LCoupe < LComplet.size(); ++LCoupe) {
    TBaseEssai B;
    B.SurMemoire(TBytes(LComplet.begin(), LComplet.begin() + static_cast<std::ptrdiff_t>(LCoupe)));
    IPtr<IResultat> R;
    ASSERT_NO_THROW(B.Fichier->Lire(R, 0, nullptr, nullptr)) << LCoupe;
    ASSERT_TRUE(R) << LCoupe;
    EXPECT_NE(TexteResultat(R.get(), true).find(u"est tronquée (position " + IntToStr(static_cast<Int64>(LDebutC2)) + u")"),
              String::npos)
        << LCoupe << UTF8Encode(TexteResultat(R.get(), true));
    EXPECT_EQ(B.NetBase->CommandesExecutees, std::vector<String>{u"NO:MATIERES:1"}) << LCoupe;
    EXPECT_EQ(B.Fichier->GetPositionCommandeTronquee(), static_cast<Int64>(LDebutC2));
    EXPECT_EQ(B.Table(1)->Octets, (TBytes{0x53, 0x41, 0x4C}));
  }
  // A whole file has none.
  TBaseEssai B;
  B.SurMemoire(LComplet);
  IPtr<IResultat> R;
  B.Fichier->Lire(R, 0, nullptr, nullptr);
  EXPECT_FALSE(R);
  EXPECT_EQ(B.Fichier->GetPositionCommandeTronquee(), -1);
  // A damaged section that is not the last one stops the reading.
  TBytes LAbime = Concatener(FichierCourantFixe(false), C1, C2);
  LAbime[LDebutC2 - C1.size() + 7] -= 1;  // the first section's size one byte short
  TBaseEssai A;
  A.SurMemoire(LAbime);
  EXPECT_THROW(A.Fichier->Lire(R, 0, nullptr, nullptr), EExceptionLectureFichier);
}

TEST(FichierNetBase, EcritureSansClasseOuMuetteEtEchecDUneTable) {
  TBaseSurDisque F;
  {
    // A writer class that writes nothing leaves an empty file.
    TBaseEssai B(F.Nom, true);
    ASSERT_FALSE(B.Fichier->Ouvrir(cModeOuvertureLectureEcriture, false));
    IPtr<IResultat> R;
    B.Fichier->Ecrire(R, nullptr, 2, 0.0, false, false, false, nullptr);
    EXPECT_FALSE(R);
    EXPECT_TRUE(LireFichier(F.Nom).empty());
  }
  EcrireFichier(F.Nom, FichierCourantFixe(false));
  TBaseEssai B(F.Nom);
  B.SecretFixe();
  ASSERT_FALSE(B.Fichier->Ouvrir(cModeOuvertureLectureEcriture, false));
  B.Table(1)->EchecEcriture = true;
  IPtr<IResultat> R;
  B.Fichier->Ecrire(R, nullptr, SCC_CertificatActuel, 0.0, false, false, false, nullptr);
  ASSERT_TRUE(R);
  EXPECT_NE(TexteResultat(R.get(), true).find(u"écriture refusée"), String::npos);
  EXPECT_EQ(LireFichier(F.Nom), FichierCourantFixe(false)) << "a failed save keeps the previous content";

  // A file opened for reading only is never written.
  TBaseEssai L(F.Nom);
  L.SecretFixe();
  ASSERT_FALSE(L.Fichier->Ouvrir(cModeOuvertureLectureSeule, false));
  L.Table(0)->Octets = {1};
  try {
    L.Fichier->Ecrire(R, nullptr, SCC_CertificatActuel, 0.0, false, false, false, nullptr);
    ADD_FAILURE();
  } catch (const EExceptionEcritureFichierPhysique& E) {
    EXPECT_NE(TexteEchec(E).find(u"est ouvert en lecture seule"), String::npos) << UTF8Encode(TexteEchec(E));
  }
  EXPECT_EQ(LireFichier(F.Nom), FichierCourantFixe(false));
  EXPECT_TRUE(L.Fichier->EstOuvertValide()) << "the open file is put back";
}

TEST(FichierNetBase, ObservateurEtCopies) {
  TBaseSurDisque F;
  TBaseEssai B(F.Nom);
  B.SecretFixe();
  B.Table(0)->Octets = {7};
  IPtr<TObservateurContenuEssai> O(Construire<TObservateurContenuEssai>());
  B.Fichier->SetObservateur(O.get());
  ASSERT_FALSE(B.Fichier->Ouvrir(cModeOuvertureLectureEcriture, false));
  IPtr<IResultat> R;
  B.Fichier->Ecrire(R, nullptr, SCC_CertificatActuel, 0.0, false, true, true, nullptr);
  EXPECT_EQ(O->Avant, FichierCourantFixe(false));
  EXPECT_EQ(O->Apres, LireFichier(F.Nom));

  // Copies of the open content and of the file on disk.
  B.Fichier->CopierVers(F.D.Nom("copie1.xnet"), false);
  B.Fichier->CopierVers(F.D.Nom("copie2.xnet"), true);
  EXPECT_EQ(LireFichier(F.D.Nom("copie1.xnet")), LireFichier(F.Nom));
  EXPECT_EQ(LireFichier(F.D.Nom("copie2.xnet")), LireFichier(F.Nom));
  TBaseEssai Absente(F.D.Nom("absente.xnet"));
  try {
    Absente.Fichier->CopierVers(F.D.Nom("copie3.xnet"), true);
    ADD_FAILURE();
  } catch (const EExceptionEcritureFichier& E) {
    EXPECT_EQ(TexteEchec(E), u"Impossible de copier le fichier " + F.D.Nom("absente.xnet") + u" en " + F.D.Nom("copie3.xnet"));
  }
  B.Fichier->PreparerCible(F.D.Nom("copie1.xnet"));
  EXPECT_TRUE(LireFichier(F.D.Nom("copie1.xnet")).empty());

  // The content given to a formatter, as a sized block or unchanged; a
  // closed file is opened for the copy and closed again.
  for (bool LDonnerFlux : {true, false}) {
    TBaseEssai C(F.Nom);
    TBytesStream S;
    IPtr<IFormatter> Fo = CreerFormateurBinaire(&S, false);
    C.Fichier->CopierContenuVers(Fo.get(), LDonnerFlux);
    TBytes LAttendu = LireFichier(F.Nom);
    if (LDonnerFlux) {
      TOctetsEssai T;
      LAttendu = T.Octets(LAttendu).O;
    }
    EXPECT_EQ(S.Bytes(), LAttendu);
    EXPECT_FALSE(C.Fichier->GetFichierOuvert());
  }
  // A whole write into a target formatter, as a sized block.
  TBytesStream S;
  IPtr<IFormatter> Fo = CreerFormateurBinaire(&S, false);
  B.Fichier->Ecrire(R, Fo.get(), SCC_CertificatActuel, 0.0, true, false, false, nullptr);
  EXPECT_EQ(S.Bytes(), TOctetsEssai().Octets(LireFichier(F.Nom)).O);
}

TEST(FichierNetBase, FichierSupprimeSousLaBaseRouvert) {
  TBaseSurDisque F;
  TBaseEssai B(F.Nom);
  B.SecretFixe();
  ASSERT_FALSE(B.Fichier->Ouvrir(cModeOuvertureLectureEcriture, false));
  EXPECT_NO_THROW(B.Fichier->VerifierOuvert(false));
  ::unlink(UTF8Encode(F.Nom).c_str());
  EXPECT_FALSE(B.Fichier->EstOuvertValide());
  try {
    B.Fichier->VerifierOuvert(false);
    ADD_FAILURE();
  } catch (const EExceptionEcritureFichier& E) {
    EXPECT_EQ(TexteEchec(E), u"Fichier ouvert invalide");
  }
  try {
    B.Fichier->VerifierOuvert(true);
    ADD_FAILURE();
  } catch (const EExceptionEcritureFichier& E) {
    EXPECT_NE(TexteEchec(E).find(u"RéOuverture fichier impossible"), String::npos);
  }
  EcrireFichier(F.Nom, FichierCourantFixe(false));
  B.Fichier->VerifierOuvert(true);
  EXPECT_TRUE(B.Fichier->EstOuvertValide());
  EXPECT_EQ(B.Fichier->GetModeOuvert(), cModeOuvertureLectureEcriture);
}

// A child process saves the base again and again, alternating two contents
// of different sizes; it is killed at random moments. Whatever the moment,
// the file is one of the two contents, whole, and nothing else is left in
// the folder but temporary files.
TEST(FichierNetBase, EnregistrementInterrompuParSIGKILL) {
  TBaseSurDisque F;
  TBytes LContenus[2];
  for (int I = 0; I < 2; ++I) {
    TBaseEssai B(F.Nom);
    B.SecretFixe();
    B.Table(0)->Octets = TBytes(I == 0 ? 300000 : 700000, static_cast<Byte>(0x30 + I));
    TBytesStream S;
    IPtr<IFormatter> Fo = CreerFormateurBinaire(&S, false);
    B.SurMemoire({});
    IPtr<IResultat> R;
    B.Fichier->Ecrire(R, Fo.get(), SCC_CertificatActuel, 0.0, false, false, false, nullptr);
    LContenus[I] = S.Bytes();
  }
  EcrireFichier(F.Nom, LContenus[0]);
  std::mt19937 LAlea(20261217);
  const auto LDebut = std::chrono::steady_clock::now();
  int LEssais = 0, LAvecA = 0, LAvecB = 0;
  // At least 20 kills however slow the machine (a sanitizer build, a loaded
  // host); more while the 8 seconds last.
  while (LEssais < 20 || (LEssais < 200 && std::chrono::steady_clock::now() - LDebut < std::chrono::seconds(8))) {
    ++LEssais;
    const pid_t P = ::fork();
    ASSERT_GE(P, 0);
    if (P == 0) {
      TBaseEssai B(F.Nom);
      B.SecretFixe();
      if (B.Fichier->Ouvrir(cModeOuvertureLectureEcriture, true)) ::_exit(3);
      for (int I = 1;; ++I) {
        B.Table(0)->Octets = TBytes(I % 2 == 0 ? 300000 : 700000, static_cast<Byte>(0x30 + I % 2));
        IPtr<IResultat> R;
        B.Fichier->Ecrire(R, nullptr, SCC_CertificatActuel, 0.0, false, false, false, nullptr);
        if (R) ::_exit(4);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 120000)(LAlea)));
    ::kill(P, SIGKILL);
    int LStatut = 0;
    ::waitpid(P, &LStatut, 0);
    ASSERT_TRUE(WIFSIGNALED(LStatut)) << "the child stopped by itself: " << WEXITSTATUS(LStatut);
    const TBytes L = LireFichier(F.Nom);
    const bool A = L == LContenus[0], B = L == LContenus[1];
    ASSERT_TRUE(A || B) << "attempt " << LEssais << ": a file of " << L.size() << " bytes";
    LAvecA += A;
    LAvecB += B;
    for (const auto& E : std::filesystem::directory_iterator(F.D.Chemin)) {
      const std::string N = E.path().filename().string();
      if (N != "base.xnet") {
        EXPECT_EQ(N.rfind(".base.xnet.", 0), 0u) << N;
        std::filesystem::remove(E.path());
      }
    }
  }
  EXPECT_GT(LAvecA + LAvecB, 0);
  std::cout << "[ info ] " << LEssais << " kills: " << LAvecA << " files of the first content, " << LAvecB << " of the second\n";
}

}  // namespace cy::test_FichierNetBaseTest

// A stream copy (a stream read that is not the complete base) is in the
// current layout: no name translator is kept for it, so a table stored under
// an older name is not found; a file or a complete stream translates it.
TEST(FichierNetBase, TraducteurDeNomsSaufPourUneCopieDeFlux) {
  using namespace cy::test_FichierNetBaseTest;
  TOctetsEssai F;
  F.Mot(3342).Octet(1).Octet(6).Int32(4).Int32(6).Int32(0).Int32(2).Int32(7).Int32(9);
  F.Brut(EnteteNetBase(2, 0, "ANCIENNE")).Hexa(u"91D2AFF4A53A924CBC3FCC16F3529D72").Octets(BlocSecretFixe());
  F.Texte("PARAM").Section(TOctetsEssai().Octets(TBytes{0x41}).Int32(7));
  F.Texte("DATA").Texte("SMS").Texte("TNetDonneeOctetsEssai").Section(TOctetsEssai().Octets({5, 5}));
  struct TCas {
    Cardinal Etats;
    Boolean Traduit;
  };
  for (const TCas& C : {TCas{0, true}, TCas{(1u << 7) | (1u << 8), true}, TCas{1u << 7, false}}) {
    TBaseEssai B;
    B.NetBase->Ajouter(u"SMSENVOYE", {});
    B.NetBase->Etats = C.Etats;
    B.SurMemoire(F.O);
    IPtr<IResultat> R;
    try {
      B.Fichier->Lire(R, cRenouvellementJamais, nullptr, nullptr);
    } catch (const std::exception&) {
      // A table not found may be refused: only what was read matters here.
    }
    EXPECT_EQ(B.NetBase->NetDonnees.back()->Octets, C.Traduit ? TBytes({5, 5}) : TBytes()) << C.Etats;
  }
}
