// The base file: names, opening with share locks, saving (never a half-written
// file, even when the process is killed while it saves), appending commands,
// flushing, copies, and a torn last command section.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>

#include "FichierNetBaseEssai.h"
#include "foundation/system/CompresseurZipper.h"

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
  // A content in memory (no file name) is cut too, and kept nowhere.
  {
    TBaseEssai M;
    TBytesStream* S = M.SurMemoire(TBytes(LComplet.begin(), LComplet.end() - 3));
    IPtr<IResultat> R;
    M.Fichier->Lire(R, 0, nullptr, nullptr);
    ASSERT_FALSE(M.Fichier->EcrireCommandes({{C1, static_cast<Byte>(1u << ACS_EcritureDansFichier)}}));
    EXPECT_EQ(S->Bytes(), Concatener(FichierCourantFixe(false), C1, C1));
    EXPECT_TRUE(M.Fichier->GetNomCopieCommandeTronquee().empty());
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

// The files of the folder other than the base itself.
std::vector<std::string> AutresFichiers(const TDossierEssai& D, const std::string& ABase = "base.xnet") {
  std::vector<std::string> R;
  for (const auto& E : std::filesystem::directory_iterator(D.Chemin))
    if (E.path().filename().string() != ABase) R.push_back(E.path().filename().string());
  std::sort(R.begin(), R.end());
  return R;
}

// A torn last section, then commands appended, then the base opened again:
// the torn bytes were cut before the append and kept in a file of their own
// beside the base; the next opening reads every whole command.
TEST(FichierNetBase, SectionTronqueeCoupeeAvantLAjoutSuivant) {
  TBaseEssai Source;
  const TBytes C1 = SectionCommande(Source.Table(0), 1), C2 = SectionCommande(Source.Table(1), 2),
               C3 = SectionCommande(Source.Table(1), 3);
  const TBytes LEntier = Concatener(FichierCourantFixe(false), C1);
  // Cut inside the tag, inside the size, inside the body.
  for (std::size_t LGarde : {std::size_t{2}, std::size_t{5}, C2.size() - 1}) {
    SCOPED_TRACE(LGarde);
    TBaseSurDisque F;
    const TBytes LTronque(C2.begin(), C2.begin() + static_cast<std::ptrdiff_t>(LGarde));
    EcrireFichier(F.Nom, Concatener(LEntier, LTronque));
    {
      TBaseEssai B(F.Nom);
      ASSERT_FALSE(B.Fichier->Ouvrir(cModeOuvertureLectureEcriture, false));
      IPtr<IResultat> R;
      B.Fichier->Lire(R, 0, nullptr, nullptr);
      ASSERT_TRUE(R);
      EXPECT_EQ(B.Fichier->GetPositionCommandeTronquee(), static_cast<Int64>(LEntier.size()));
      EXPECT_TRUE(AutresFichiers(F.D).empty()) << "reading alone changes nothing";
      ASSERT_FALSE(B.Fichier->EcrireCommandes({{C3, static_cast<Byte>(1u << ACS_EcritureDansFichier)}}));
      EXPECT_EQ(B.Fichier->GetPositionCommandeTronquee(), -1);
      EXPECT_EQ(LireFichier(F.Nom), Concatener(LEntier, C3));
      const String LCopie = B.Fichier->GetNomCopieCommandeTronquee();
      ASSERT_FALSE(LCopie.empty());
      EXPECT_EQ(TPath::GetDirectoryName(LCopie), TPath::GetDirectoryName(F.Nom));
      EXPECT_EQ(LireFichier(LCopie), LTronque);
      struct stat S;
      ASSERT_EQ(::stat(UTF8Encode(LCopie).c_str(), &S), 0);
      EXPECT_EQ(S.st_mode & 0777, 0600u);
      // A second append goes on after the first.
      ASSERT_FALSE(B.Fichier->EcrireCommandes({{C1, static_cast<Byte>(1u << ACS_EcritureDansFichier)}}));
      EXPECT_EQ(LireFichier(F.Nom), Concatener(LEntier, C3, C1));
      EXPECT_EQ(AutresFichiers(F.D).size(), 1u);
    }
    TBaseEssai Relu(F.Nom);
    ASSERT_FALSE(Relu.Fichier->Ouvrir(cModeOuvertureLectureSeule, false));
    IPtr<IResultat> R;
    ASSERT_NO_THROW(Relu.Fichier->Lire(R, 0, nullptr, nullptr));
    EXPECT_FALSE(R) << UTF8Encode(TexteResultat(R.get(), true));
    EXPECT_EQ(Relu.NetBase->CommandesExecutees,
              (std::vector<String>{u"NO:MATIERES:1", u"NO:SALLES:3", u"NO:MATIERES:1"}));
  }
}

// A full save leaves the torn section out and keeps it aside too; a file
// that changed since it was read is not cut.
TEST(FichierNetBase, SectionTronqueeGardeeParLEnregistrementEtFichierChange) {
  TBaseEssai Source;
  const TBytes C1 = SectionCommande(Source.Table(0), 1), C2 = SectionCommande(Source.Table(1), 2);
  const TBytes LTronque(C2.begin(), C2.begin() + 6);
  {
    TBaseSurDisque F;
    EcrireFichier(F.Nom, Concatener(FichierCourantFixe(false), C1, LTronque));
    TBaseEssai B(F.Nom);
    B.SecretFixe();
    ASSERT_FALSE(B.Fichier->Ouvrir(cModeOuvertureLectureEcriture, false));
    IPtr<IResultat> R;
    B.Fichier->Lire(R, 0, nullptr, nullptr);
    ASSERT_TRUE(R);
    B.Fichier->Ecrire(R, nullptr, SCC_CertificatActuel, 0.0, false, false, false, nullptr);
    EXPECT_FALSE(R);
    EXPECT_EQ(B.Fichier->GetPositionCommandeTronquee(), -1);
    ASSERT_FALSE(B.Fichier->GetNomCopieCommandeTronquee().empty());
    EXPECT_EQ(LireFichier(B.Fichier->GetNomCopieCommandeTronquee()), LTronque);
  }
  {
    TBaseSurDisque F;
    EcrireFichier(F.Nom, Concatener(FichierCourantFixe(false), C1, LTronque));
    TBaseEssai B(F.Nom);
    ASSERT_FALSE(B.Fichier->Ouvrir(cModeOuvertureLectureEcriture, false));
    IPtr<IResultat> R;
    B.Fichier->Lire(R, 0, nullptr, nullptr);
    ASSERT_TRUE(R);
    // Replaced under the base by another program's content of another size.
    B.Fichier->GetFormateurOuvert()->GetFlux()->SetSize(static_cast<Int64>(FichierCourantFixe(false).size()));
    ASSERT_FALSE(B.Fichier->EcrireCommandes({{C1, static_cast<Byte>(1u << ACS_EcritureDansFichier)}}));
    EXPECT_EQ(LireFichier(F.Nom), Concatener(FichierCourantFixe(false), C1));
    EXPECT_TRUE(B.Fichier->GetNomCopieCommandeTronquee().empty());
    EXPECT_TRUE(AutresFichiers(F.D).empty());
  }
}

// The temporary files that killed saves left go when the base is next
// opened for writing: only this base's, only those no one holds locked.
TEST(FichierNetBase, TemporairesAbandonnesRetiresALOuvertureEnEcriture) {
  const std::vector<std::string> LAutres = {
      ".autre.xnet.0123456789abcdef.tmp",   // another base's
      ".base.xnet.0123456789abcde.tmp",     // 15 digits
      ".base.xnet.0123456789abcdeg.tmp",    // not hexadecimal
      ".base.xnet.0123456789abcdef.tmp.1",  // another ending
      "base.xnet.0123456789abcdef.tmp",     // not hidden
      "base.xnet.commandes-tronquees-10-0a0b0c0d",
  };
  const std::string LEnCours = ".base.xnet.FEDCBA9876543210.tmp";  // a save in progress elsewhere
  const std::vector<std::string> LAbandonnes = {".base.xnet.0123456789abcdef.tmp", ".base.xnet.00AA00aa00AA00aa.tmp"};
  for (int LCreation = 0; LCreation < 2; ++LCreation) {
    SCOPED_TRACE(LCreation);
    TBaseSurDisque F;
    for (const auto& N : LAutres) EcrireFichier(F.D.Nom(N), TBytes{1, 2, 3});
    for (const auto& N : LAbandonnes) EcrireFichier(F.D.Nom(N), TBytes(1000, 7));
    EcrireFichier(F.D.Nom(LEnCours), TBytes{4});
    const int LTenu = ::open((F.D.Chemin / LEnCours).c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(LTenu, 0);
    struct flock V {};
    V.l_type = F_RDLCK;
    V.l_whence = SEEK_SET;
    V.l_start = 0x7FFFFFFFFFFF0000LL;
    V.l_len = 1;
    ASSERT_EQ(::fcntl(LTenu, F_OFD_SETLK, &V), 0);
    std::vector<std::string> LTous = LAutres;
    LTous.insert(LTous.end(), LAbandonnes.begin(), LAbandonnes.end());
    LTous.push_back(LEnCours);
    std::sort(LTous.begin(), LTous.end());
    {
      TBaseEssai Lecteur(F.Nom);
      ASSERT_FALSE(Lecteur.Fichier->Ouvrir(cModeOuvertureLectureSeule, false));
      EXPECT_EQ(AutresFichiers(F.D), LTous) << "an opening for reading removes nothing";
    }
    TBaseEssai B(F.Nom);
    if (LCreation)
      ASSERT_FALSE(B.Fichier->Creer(cModeOuvertureLectureEcriture));
    else
      ASSERT_FALSE(B.Fichier->Ouvrir(cModeOuvertureLectureEcriture, false));
    std::vector<std::string> LRestent = LAutres;
    LRestent.push_back(LEnCours);
    std::sort(LRestent.begin(), LRestent.end());
    EXPECT_EQ(AutresFichiers(F.D), LRestent);
    ::close(LTenu);
  }
}

// The archiver of the test: what each added file was.
class TArchiveurEssai : public TCompresseurZip {
  CY_CLASSE(TArchiveurEssai, TCompresseurZip)
 public:
  struct TAjout {
    String Nom;
    TBytes Octets;
    TypeInformationsArchiveStream Infos;
  };
  std::vector<TAjout> Ajouts;
  void Ouvrir(const String&, bool) override {}
  bool AjouterFichier(const String&, const TypeInformationsArchiveStream&, ITransformateurNomFichierAAjouter*) override {
    return false;
  }
  bool AjouterFichierDepuisStream(const String& ANom, TStream* AFlux, const TypeInformationsArchiveStream& AInfos,
                                  ITransformateurNomFichierAAjouter*) override {
    TBytes B(static_cast<std::size_t>(AFlux->GetSize() - AFlux->GetPosition()));
    AFlux->ReadBuffer(B.data(), static_cast<Int64>(B.size()));
    Ajouts.push_back({ANom, B, AInfos});
    return true;
  }
};

// Transforms for option 2 only: the bytes reversed.
class TTransformateurEssai : public TObjetInterfacable, public virtual ITransformateurArchivageFichier {
  CY_CLASSE(TTransformateurEssai, TObjetInterfacable)
  CY_INTERFACES(ITransformateurArchivageFichier)
 public:
  Boolean TransformationDemandee(Integer AOption) override { return AOption == 2; }
  TStream* Transformer(TStream* AFlux, Integer, Double) override {
    TBytes B(static_cast<std::size_t>(AFlux->GetSize()));
    AFlux->ReadBuffer(B.data(), static_cast<Int64>(B.size()));
    std::reverse(B.begin(), B.end());
    return Construire<TBytesStream>(B);
  }
};

TEST(FichierNetBase, Archivage) {
  TBaseSurDisque F;
  const TBytes LContenu = LireFichier(F.Nom);
  TBytes LInverse = LContenu;
  std::reverse(LInverse.begin(), LInverse.end());
  IPtr<TTransformateurEssai> T(Construire<TTransformateurEssai>());
  TBaseEssai B(F.Nom);
  TArchiveurEssai* A = Construire<TArchiveurEssai>();
  std::unique_ptr<TArchiveurEssai, void (*)(TArchiveurEssai*)> LGarde(A, [](TArchiveurEssai* P) { P->Free(); });
  EXPECT_FALSE(B.Fichier->Archiver(A, T.get(), 2, 0, u"")) << "not open";
  TBaseEssai Absente(F.D.Nom("absente.xnet"));
  EXPECT_FALSE(Absente.Fichier->Archiver(A, nullptr, 0, 0, u""));
  EXPECT_TRUE(A->Ajouts.empty());

  ASSERT_FALSE(B.Fichier->Ouvrir(cModeOuvertureLectureEcriture, false));
  TStream* S = B.Fichier->GetFormateurOuvert()->GetFlux();
  S->SetPosition(17);
  struct TCas {
    ITransformateurArchivageFichier* Transformateur;
    Integer Option;
    Double Valeur;
    bool Transforme;
  };
  const TCas LCas[] = {
      {nullptr, 2, 0, false}, {T.get(), 1, 0, false}, {T.get(), 2, 0, true}, {T.get(), 1, 0.5, true},
  };
  for (const TCas& C : LCas) {
    A->Ajouts.clear();
    EXPECT_TRUE(B.Fichier->Archiver(A, C.Transformateur, C.Option, C.Valeur, F.D.Nom("")));
    ASSERT_EQ(A->Ajouts.size(), 1u);
    const auto& L = A->Ajouts[0];
    EXPECT_EQ(L.Nom, F.Nom);
    EXPECT_EQ(L.Octets, C.Transforme ? LInverse : LContenu);
    EXPECT_TRUE(L.Infos.AvecBaseDirectory);
    EXPECT_EQ(L.Infos.BaseDirectory, F.D.Nom(""));
    // The file itself goes with its date; a transformed copy has none of its own.
    EXPECT_EQ(L.Infos.AvecDerniereModification, !C.Transforme);
    EXPECT_EQ(S->GetPosition(), 17) << "the open file's position is kept";
  }
  // In an archive the file is named after the folder it is given.
  EXPECT_EQ(TCompresseurZipper::NomDansArchive(F.Nom, A->Ajouts[0].Infos, nullptr), u"base.xnet");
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
  // At least 20 kills however slow the machine, more while time allows.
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
  using namespace cy;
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
