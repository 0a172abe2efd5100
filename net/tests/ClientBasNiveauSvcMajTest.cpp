// The update client against a stand-in update service on a Unix socket in a
// temporary folder: frames, connection and "ready", check, download and
// installation, announce, stop request, errors with their French texts, and a
// service running as another user refused.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "foundation/base/Chaine.h"
#include "foundation/runtime/ErreursSvcMaj.h"
#include "foundation/runtime/ServicesApplication.h"
#include "foundation/serialisation/ServiceInvocable.h"
#include "net/ClientBasNiveauSvcMaj.h"
#include "net/LiaisonLocaleServices.h"
#include "net/TrameCanal.h"

using namespace cy;

// ---- Frames ----------------------------------------------------------------------------------------

TEST(TrameCanal, EnteteEtExtraction) {
  TBytes M = {1, 2, 3};
  EncapsulerMessage(M);
  ASSERT_EQ(M.size(), 19u);
  EXPECT_EQ(M[0], 0xA0);
  EXPECT_EQ(std::string(M.begin() + 1, M.begin() + 8), "Brenvax");
  UInt64 V = 0;
  for (int I = 0; I < 8; ++I) V |= UInt64(M[8 + I]) << (8 * I);
  EXPECT_EQ(V, 3u * CMultiplicateurTrameCanal);
  // Two frames and a part of a third in one buffer.
  TBytes E;
  EncapsulerMessage(E);
  TBytes B = M;
  B.insert(B.end(), E.begin(), E.end());
  B.insert(B.end(), M.begin(), M.begin() + 10);
  std::size_t T = 0;
  TBytes R;
  bool LMauvais = false;
  EXPECT_TRUE(ExtraireMessage(B, T, R, LMauvais));
  EXPECT_EQ(R, (TBytes{1, 2, 3}));
  EXPECT_EQ(T, CTailleLectureCanal);
  // An empty frame is the header alone, taken once a byte follows it.
  EXPECT_TRUE(ExtraireMessage(B, T, R, LMauvais));
  EXPECT_TRUE(R.empty());
  EXPECT_EQ(B.size(), 10u);
  EXPECT_FALSE(ExtraireMessage(B, T, R, LMauvais));
  EXPECT_FALSE(LMauvais);
  B.insert(B.end(), M.begin() + 10, M.end());
  EXPECT_TRUE(ExtraireMessage(B, T, R, LMauvais));
  EXPECT_EQ(R, (TBytes{1, 2, 3}));
  EXPECT_TRUE(B.empty());
  // Missing bytes: the read size is what is missing, rounded up to 16384.
  TBytes G(20000, 7);
  EncapsulerMessage(G);
  TBytes P(G.begin(), G.begin() + 17);
  T = 5;
  EXPECT_FALSE(ExtraireMessage(P, T, R, LMauvais));
  EXPECT_EQ(T, 32768u);
  // Wrong marker, a length that is not a multiple, a negative quotient.
  struct Cas {
    std::size_t Octet;
    Byte Valeur;
  };
  for (const Cas C : {Cas{3, 'x'}, Cas{8, Byte(M[8] + 1)}, Cas{15, 0x80}}) {
    TBytes X = M;
    X[C.Octet] = C.Valeur;
    if (C.Octet == 15) {
      // (2^31) × K: its quotient is negative as a 32-bit integer.
      const UInt64 W = (UInt64(1) << 31) * static_cast<UInt64>(CMultiplicateurTrameCanal);
      for (int I = 0; I < 8; ++I) X[8 + I] = static_cast<Byte>(W >> (8 * I));
    }
    EXPECT_FALSE(ExtraireMessage(X, T, R, LMauvais));
    EXPECT_TRUE(LMauvais) << C.Octet;
  }
}

namespace test_ClientBasNiveauSvcMajTest {

// The stand-in update service: answers from fields, logs the calls.
class TServiceSvcMajFactice : public TServiceInvocable, public virtual IServiceSvcMaj {
  CY_CLASSE(TServiceSvcMajFactice, TServiceInvocable)
  CY_INTERFACES(IServiceSvcMaj)
 public:
  using TServiceInvocable::TServiceInvocable;
  void ChangerOptionsMaj(Cardinal, const TypeOptionsSvcMaj& O, Integer H) override {
    Journal(u"options " + IntToStr(O.Octets[0]) + u" " + IntToStr(H));
  }
  Integer ChercherDerniereVersion(Cardinal, Boolean, TypeVersionV1&) override { return 0; }
  Boolean VersionDisponible(Cardinal, const TypeVersionV1& V) override {
    Journal(u"disponible " + VersionDeV1(V).EnChaine());
    return false;
  }
  void TelechargerVersion(Cardinal P, const TypeVersionV1& V) override {
    Journal(u"telecharger " + VersionDeV1(V).EnChaine() + (P == Cardinal(::getpid()) ? u"" : u" ?"));
    if (VersionDeV1(V) == TypeVersion{9, 9}) {
      const IPtr<IResultat> R(Construire<TSvcMajErreurVersionInexistante>(u"9.9"));
      throw EResultat(R.get());
    }
  }
  Integer NombreAutresClientsDeMemeExecutable(Cardinal) override { return 2; }
  void InstallerVersion(Cardinal, const TypeVersionV1& V) override { Journal(u"installer " + VersionDeV1(V).EnChaine()); }
  void ValiderParametresWinhttp() override {}
  Boolean ServiceTelechargementAccessible() override { return true; }
  Boolean DroitDEcrireDans(const String&) override { return FEcriture; }
  String GetJournal(const String& C, Integer I) override { return u"<J c=\"" + C + u"\" i=\"" + IntToStr(I) + u"\"/>"; }
  Boolean InstallerVersionAEchoue(Cardinal, const TypeVersionV1&, Integer AIntervalle) override {
    Journal(u"echoue? " + IntToStr(AIntervalle));
    return false;
  }
  void ChercherDerniereVersionEx(Cardinal, Boolean F, TypeVersionV1& V) override {
    Journal(F ? u"chercher!" : u"chercher");
    V = VersionV1(FDerniere);
  }
  void Journal(const String& A) {
    std::lock_guard<std::mutex> L(FVerrou);
    FJournal += (FJournal.empty() ? u"" : u"; ") + A;
  }
  String Lire() {
    std::lock_guard<std::mutex> L(FVerrou);
    return FJournal;
  }
  std::mutex FVerrou;
  String FJournal;
  TypeVersion FDerniere{2026, 1};
  bool FEcriture = true;

 protected:
  void DefinirProxies() override { AjouterProxyGenerique<IServiceSvcMaj>(); }
};

// A listening socket in a temporary folder, removed at the end.
struct Dossier {
  std::filesystem::path Chemin;
  Dossier() {
    char LModele[] = "/tmp/cy_svcmaj_XXXXXX";
    Chemin = ::mkdtemp(LModele);
  }
  ~Dossier() {
    std::error_code E;
    std::filesystem::remove_all(Chemin, E);
  }
  String Socket() const { return UTF8ToString((Chemin / "svc.sock").string()); }
};

int Ecouter(const std::string& AChemin) {
  const int S = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un A{};
  A.sun_family = AF_UNIX;
  std::strncpy(A.sun_path, AChemin.c_str(), sizeof A.sun_path - 1);
  if (::bind(S, reinterpret_cast<sockaddr*>(&A), sizeof A) != 0 || ::listen(S, 4) != 0) {
    ::close(S);
    return -1;
  }
  return S;
}

// The stand-in service: accepts one client, then says it is ready.
struct ServiceFactice {
  Dossier D;
  TListeProxiesServicesInvocables Services;
  TServiceSvcMajFactice* Service = Construire<TServiceSvcMajFactice>(&Services);
  int Ecoute = Ecouter(UTF8Encode(D.Socket()));
  std::unique_ptr<TLiaisonLocaleServices> Liaison;
  std::thread Acceptation;
  std::atomic<bool> Pret{false};
  bool DireQuIlEstPret = true;

  void Demarrer() {
    Acceptation = std::thread([this] {
      const int C = ::accept4(Ecoute, nullptr, nullptr, SOCK_CLOEXEC);
      if (C < 0) return;
      Liaison = std::make_unique<TLiaisonLocaleServices>(C, &Services);
      Liaison->Demarrer();
      if (DireQuIlEstPret) Liaison->ServiceDistant<INotifClientSvcMaj>()->PretAServir();
      Pret = true;
    });
  }
  ~ServiceFactice() {
    ::shutdown(Ecoute, SHUT_RDWR);
    if (Acceptation.joinable()) Acceptation.join();
    Liaison.reset();
    ::close(Ecoute);
    Services.Vider();
  }
};

IPtr<IInformationApplication> Information(TypeVersion AVersion = {2026, 0, 3}) {
  return IPtr<IInformationApplication>(
      Construire<TInformationApplication>(u"Essai", PBV_CY, GAI_ServiceWeb, AVersion, linux64, FRANCE, 0));
}

TReglagesClientSvcMaj Reglages(const Dossier& D) {
  TReglagesClientSvcMaj R;
  R.Actif = true;
  R.CheminSocket = D.Socket();
  R.UtilisateurAutorise = static_cast<Cardinal>(::getuid());
  R.FichierParametres = UTF8ToString((D.Chemin / "parametres.xml").string());
  return R;
}

class TAbonneSvcMaj : public TObjetInterfacable, public virtual IAbonneClientSvcMaj {
  CY_CLASSE(TAbonneSvcMaj, TObjetInterfacable)
  CY_INTERFACES(IAbonneClientSvcMaj)
 public:
  void SurArretPourMaj() override { ++FArrets; }
  void SurMajProgrammee(TypeProduitBrenva, TypeGenreApplicationBrenva, const TypeVersion&, Integer,
                        TypeNatureDelaiAvantMaj) override {}
  void SurMajAnnulee() override {}
  std::atomic<int> FArrets{0};
};

// A listener that never accepts, its queue full: a new connect() would wait
// for a place until the listener closes.
struct EcouteSaturee {
  int Ecoute = -1;
  std::vector<int> EnAttente;
  explicit EcouteSaturee(const std::string& AChemin) {
    Ecoute = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un A{};
    A.sun_family = AF_UNIX;
    std::strncpy(A.sun_path, AChemin.c_str(), sizeof A.sun_path - 1);
    if (::bind(Ecoute, reinterpret_cast<sockaddr*>(&A), sizeof A) != 0 || ::listen(Ecoute, 0) != 0) return;
    for (int I = 0; I < 64; ++I) {
      const int C = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
      if (::connect(C, reinterpret_cast<sockaddr*>(&A), sizeof A) != 0) {
        ::close(C);
        break;
      }
      EnAttente.push_back(C);
    }
  }
  bool Saturee() const { return !EnAttente.empty() && EnAttente.size() < 64; }
  // Closing the listener releases a connect() waiting for a place (refused).
  void Fermer() {
    if (Ecoute >= 0) ::close(Ecoute);
    Ecoute = -1;
  }
  ~EcouteSaturee() {
    Fermer();
    for (const int C : EnAttente) ::close(C);
  }
};

// An idle service registered after the client's: it runs in the same idle
// pass only if the client's service handed the main loop back.
class TServiceTemoin : public TServiceBrenvaNonReentrant {
  CY_CLASSE(TServiceTemoin, TServiceBrenvaNonReentrant)
 public:
  explicit TServiceTemoin(std::function<void()> AAction) : FAction(std::move(AAction)) {}
  bool Executer() override {
    ++FPassages;
    FAction();
    return true;
  }
  int FPassages = 0;

 private:
  std::function<void()> FAction;
};

template <class F>
bool Attendre(F ACondition) {
  for (int I = 0; I < 500 && !ACondition(); ++I) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return ACondition();
}

}  // namespace test_ClientBasNiveauSvcMajTest

using namespace test_ClientBasNiveauSvcMajTest;

TEST(ClientBasNiveauSvcMaj, SansConnexionLesOperationsEchouentAvecLAbandon) {
  Dossier D;
  TReglagesClientSvcMaj R = Reglages(D);
  R.Actif = false;  // the default: no update service
  auto* B = Construire<TClientBasNiveauSvcMaj>(Information().get(), R, TypeParamClientSvcMaj::ParDefaut());
  IPtr<IClientBasNiveauSvcMaj> RB(B);
  B->Demarrer();
  EXPECT_FALSE(B->EstConnecte());
  TypeVersion V;
  try {
    B->ChercherDerniereVersion(V, false);
    FAIL();
  } catch (const EAbort& E) {
    EXPECT_EQ(E.Message(), u"La connexion avec le service de mise à jour n'est pas établie.");
  }
  EXPECT_THROW(B->GetJournal(u"x", 0), EAbort);
  // The defaults were stored, and are read back by the next client.
  TypeParamClientSvcMaj P = TypeParamClientSvcMaj::ParDefaut();
  P.HeureMaj = 90;
  B->SetParametres(P);
  B->Arreter();
  auto* B2 = Construire<TClientBasNiveauSvcMaj>(Information().get(), R, TypeParamClientSvcMaj());
  IPtr<IClientBasNiveauSvcMaj> RB2(B2);
  EXPECT_EQ(B2->GetParametres(), P);
}

TEST(ClientBasNiveauSvcMaj, VerificationTelechargementInstallationEtErreurs) {
  ServiceFactice S;
  S.Demarrer();
  auto* B = Construire<TClientBasNiveauSvcMaj>(Information().get(), Reglages(S.D), TypeParamClientSvcMaj::ParDefaut());
  IPtr<IClientBasNiveauSvcMaj> RB(B);
  const IPtr<IClientSvcMajSecondaire> C(Construire<TClientSvcMajNonGraphiqueSecondaire>(B));
  C->Demarrer();
  ASSERT_TRUE(C->EstConnecteAuService());
  ASSERT_TRUE(Attendre([&] { return S.Pret.load(); }));
  // By hand: the newer version is downloaded and installed.
  EXPECT_FALSE(dynamic_cast<TClientSvcMaj*>(C.get())->VerifierMiseAJour(false));
  EXPECT_EQ(S.Service->Lire(), u"chercher!; disponible 2026.1; telecharger 2026.1; installer 2026.1");
  EXPECT_EQ(C->GetVersionDisponible(), (TypeVersion{2026, 1}));
  EXPECT_EQ(B->NombreAutresClientsDeMemeExecutable(), 2);
  EXPECT_EQ(C->GetDocumentJournal(u"maj", 3).DocumentElement().GetAttribute(u"i"), u"3");
  // A refusal to write in the program's folder stops the installation with its text.
  S.Service->FEcriture = false;
  try {
    B->InstallerVersion({2026, 1});
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message().rfind(u"Le service de mise à jour ne parvient pas à écrire dans le dossier ", 0), 0u);
  }
  // A service error arrives with its French text.
  try {
    B->TelechargerVersion({9, 9});
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"La version 9.9 n'est pas disponible.");
  }
  // Changing the options in force tells the service.
  TypeParamClientSvcMaj P = C->GetParametres();
  P.HeureMaj = 300;
  C->SetParametres(P);
  EXPECT_NE(S.Service->Lire().find(u"options 3 300"), String::npos);
  // An older service offers no major versions.
  EXPECT_THROW(B->InstallerVersionMajeure(u"P", u"N", {2027}), EAbort);
  C->Arreter();
  EXPECT_FALSE(C->EstConnecteAuService());
}

TEST(ClientBasNiveauSvcMaj, AnnonceQuestionsEtArretPourMiseAJour) {
  ServiceFactice S;
  S.Demarrer();
  TypeParamClientSvcMaj LParametres = TypeParamClientSvcMaj::ParDefaut();
  LParametres.OptionsMaj.Include(osmDerniereVersion);
  auto* B = Construire<TClientBasNiveauSvcMaj>(Information().get(), Reglages(S.D), LParametres);
  IPtr<IClientBasNiveauSvcMaj> RB(B);
  auto* A = Construire<TAbonneSvcMaj>();
  IPtr<IAbonneClientSvcMaj> RA(A);
  const IPtr<IClientSvcMaj> C(Construire<TClientSvcMajNonGraphiqueSecondaire>(B));
  C->Abonner(A);
  std::atomic<int> LQuitter{0};
  B->SurDemandeArret([&] { ++LQuitter; });
  C->Demarrer();
  ASSERT_TRUE(Attendre([&] { return S.Pret.load(); }));
  ASSERT_TRUE(C->EstConnecteAuService());
  // The service's questions.
  const TypeInfoMajSvcMaj I = S.Liaison->ServiceDistant<IServiceClientSvcMaj>()->GetInfoMaj();
  EXPECT_EQ(I.IdProcessus, Cardinal(::getpid()));
  EXPECT_EQ(I.NomComposant, u"SERVICEWEB");
  EXPECT_EQ(I.PaysDistrib, u"FR");
  EXPECT_EQ(VersionDeV1(I.Version), (TypeVersion{2026, 0, 3}));
  EXPECT_EQ(I.HeureMaj, 120);
  EXPECT_TRUE(I.OptionsMaj.Contains(osmMajAutomatique));
  String LRaison = u"x";
  EXPECT_TRUE(S.Liaison->ServiceDistant<IServiceClientSvcMaj>()->ArretPossiblePourMaj(LRaison));
  EXPECT_TRUE(LRaison.empty());
  // A newer version announced becomes the available one, ready.
  S.Liaison->ServiceDistant<INotifClientSvcMaj>()->NouvelleVersionDisponible(VersionV1({2026, 2}));
  EXPECT_EQ(C->GetVersionDisponible(), (TypeVersion{2026, 2}));
  // Stop for an update: disconnected, the application asked to quit, subscribers told, restart asked.
  Boolean LRelancer = false;
  S.Liaison->ServiceDistant<IServiceClientSvcMaj>()->ArretPourMaj(LRelancer);
  EXPECT_TRUE(LRelancer);
  EXPECT_EQ(LQuitter.load(), 1);
  EXPECT_EQ(A->FArrets.load(), 1);
  EXPECT_TRUE(B->ArretPourMajDemande());
  EXPECT_FALSE(C->EstConnecteAuService());
  C->Desabonner(A);
  C->Arreter();
}

TEST(ClientBasNiveauSvcMaj, ServiceSansPretAServirNonConnecte) {
  ServiceFactice S;
  S.DireQuIlEstPret = false;
  S.Demarrer();
  TReglagesClientSvcMaj R = Reglages(S.D);
  R.AttentePretAServir = 200;
  auto* B = Construire<TClientBasNiveauSvcMaj>(Information().get(), R, TypeParamClientSvcMaj::ParDefaut());
  IPtr<IClientBasNiveauSvcMaj> RB(B);
  B->Connecter();
  EXPECT_FALSE(B->EstConnecte());
  EXPECT_THROW(B->ServiceTelechargementAccessible(), EAbort);
  B->Arreter();
}

TEST(ClientBasNiveauSvcMaj, ServiceDUnAutreUtilisateurRefuse) {
  Dossier D;
  const std::string LSocket = UTF8Encode(D.Socket());
  Cardinal LAutorise = static_cast<Cardinal>(::getuid()) + 1;
  pid_t LEnfant = -1;
  int LEcoute = -1;
  if (::getuid() == 0) {
    // As root: the service runs as "nobody" in a child process, so its
    // credentials are not root's.
    const passwd* P = ::getpwnam("nobody");
    if (!P) GTEST_SKIP() << "no user nobody";
    LAutorise = 12345;
    std::filesystem::permissions(D.Chemin, std::filesystem::perms::all);
    int LTube[2];
    ASSERT_EQ(::pipe(LTube), 0);
    LEnfant = ::fork();
    if (LEnfant == 0) {
      if (::setgid(P->pw_gid) != 0 || ::setuid(P->pw_uid) != 0) ::_exit(2);
      const int S = Ecouter(LSocket);
      const char LPret = S >= 0 ? 'o' : 'n';
      if (::write(LTube[1], &LPret, 1) != 1) ::_exit(3);
      const int C = ::accept(S, nullptr, nullptr);
      ::close(C);
      ::_exit(0);
    }
    char LPret = 0;
    ASSERT_EQ(::read(LTube[0], &LPret, 1), 1);
    ::close(LTube[0]);
    ::close(LTube[1]);
    ASSERT_EQ(LPret, 'o');
  } else {
    LEcoute = Ecouter(LSocket);
    ASSERT_GE(LEcoute, 0);
  }
  TListeProxiesServicesInvocables L;
  try {
    TLiaisonLocaleServices::Connecter(D.Socket(), LAutorise, &L, 3000);
    ADD_FAILURE() << "accepted";
  } catch (const ELiaisonLocale& E) {
    EXPECT_NE(E.Message().find(u"n'est pas autorisé"), String::npos);
  }
  if (LEnfant > 0) {
    int LStatut = 0;
    ::waitpid(LEnfant, &LStatut, 0);
  }
  if (LEcoute >= 0) ::close(LEcoute);
  // The client then stays disconnected, and its operations fail with the abort.
  TReglagesClientSvcMaj R = Reglages(D);
  R.UtilisateurAutorise = LAutorise;
  R.CheminSocket = UTF8ToString((D.Chemin / "absent.sock").string());
  auto* B = Construire<TClientBasNiveauSvcMaj>(Information().get(), R, TypeParamClientSvcMaj::ParDefaut());
  IPtr<IClientBasNiveauSvcMaj> RB(B);
  B->Connecter();
  EXPECT_FALSE(B->EstConnecte());
}

TEST(LiaisonLocaleServices, ConnexionAUneEcouteQuiNAccepteJamaisBornee) {
  Dossier D;
  EcouteSaturee E(UTF8Encode(D.Socket()));
  ASSERT_TRUE(E.Saturee());
  TListeProxiesServicesInvocables L;
  try {
    TLiaisonLocaleServices::Connecter(D.Socket(), static_cast<Cardinal>(::getuid()), &L, 50);
    ADD_FAILURE() << "connected";
  } catch (const ELiaisonLocale& X) {
    EXPECT_NE(X.Message().find(u"délai de connexion dépassé"), String::npos) << UTF8Encode(X.Message());
  }
}

// Several threads ask for the connection at once: one attempt at a time,
// the later ones find the link ready and make none; one link at the end.
TEST(ClientBasNiveauSvcMaj, ConnexionsSimultaneesUneSeuleLiaison) {
  ServiceFactice S;
  S.Demarrer();
  auto* B = Construire<TClientBasNiveauSvcMaj>(Information().get(), Reglages(S.D), TypeParamClientSvcMaj::ParDefaut());
  IPtr<IClientBasNiveauSvcMaj> RB(B);
  std::atomic<int> LPrets{0};
  std::atomic<bool> LPartez{false};
  std::vector<std::thread> LAppelants;
  for (int I = 0; I < 8; ++I)
    LAppelants.emplace_back([&] {
      ++LPrets;
      while (!LPartez) std::this_thread::yield();
      B->Connecter();
    });
  while (LPrets < 8) std::this_thread::yield();
  LPartez = true;
  for (std::thread& T : LAppelants) T.join();
  EXPECT_TRUE(B->EstConnecte());
  ASSERT_TRUE(Attendre([&] { return S.Pret.load(); }));
  // No other connection reached the service.
  ASSERT_EQ(::fcntl(S.Ecoute, F_SETFL, O_NONBLOCK), 0);
  EXPECT_LT(::accept4(S.Ecoute, nullptr, nullptr, SOCK_CLOEXEC), 0);
  EXPECT_EQ(errno, EAGAIN);
  // The link the client kept is the one the service holds.
  EXPECT_TRUE(B->ServiceTelechargementAccessible());
  B->Arreter();
}

// The reconnection service runs in the main loop's idle passes: a service
// whose socket never takes the connection must not hold the loop. The
// witness, next in the same pass, runs while the attempt still waits, and
// closes the listener, which ends that attempt.
TEST(ClientBasNiveauSvcMaj, LaBouclePrincipaleNAttendPasLaConnexion) {
  Dossier D;
  TReglagesClientSvcMaj R = Reglages(D);
  R.DelaiConnexion = Int64(3600) * 1000;  // only the closing listener ends the attempt
  R.PeriodeReconnexion = 0;
  auto* B = Construire<TClientBasNiveauSvcMaj>(Information().get(), R, TypeParamClientSvcMaj::ParDefaut());
  IPtr<IClientBasNiveauSvcMaj> RB(B);
  B->Demarrer();  // no socket yet: refused at once
  EXPECT_FALSE(B->EstConnecte());
  EcouteSaturee E(UTF8Encode(D.Socket()));
  ASSERT_TRUE(E.Saturee());
  bool LConnecteAuTemoin = true;
  auto* T = Construire<TServiceTemoin>([&] {
    LConnecteAuTemoin = B->EstConnecte();
    E.Fermer();
  });
  IPtr<IServiceBrenva> RT(T);
  TServicesApplication::Ajouter(T, dsiIdle, psiEnDernier, true);
  TServicesApplication::Invoquer(dsiIdle);
  TServicesApplication::Enlever(T);
  EXPECT_EQ(T->FPassages, 1);
  EXPECT_FALSE(LConnecteAuTemoin);
  B->Arreter();  // waits for the attempt, refused once the listener closed
  EXPECT_FALSE(B->EstConnecte());
}
