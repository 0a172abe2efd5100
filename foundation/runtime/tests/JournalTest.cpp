// Journals, the exception journal, simple traces, loggers and the trace display.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <cstdint>
#include <cstring>
#include <memory>
// g++ 12 at -O1 and above with -fsanitize=address warns that std::function
// members of the regex automaton's states "may be used uninitialized" inside
// libstdc++ (gcc.gnu.org bug 105616, a known false positive of g++ 12 in
// library code): silenced for that header only.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
#include <stdexcept>

#include "OutilsTestRuntime.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/DictionnaireExtensions.h"
#include "foundation/runtime/AfficheurTrace.h"
#include "foundation/runtime/EventLogger.h"
#include "foundation/runtime/JournalException.h"
#include "foundation/runtime/Logger.h"
#include "foundation/runtime/TraceSimple.h"
#include "foundation/serialisation/Resultat.h"
#include "foundation/system/JSON.h"

using namespace cy;
using namespace cy_test;

namespace {

String S(const std::string& A) { return UTF8ToString(A); }

// A journal writing plain lines into one fixed file of its folder.
class TJournalTest : public TCustomJournal {
  CY_CLASSE(TJournalTest, TCustomJournal)
 public:
  TJournalTest(const String& ANomFichier, Integer ATailleMaxMo)
      : TCustomJournal(u"Test", ANomFichier, 0, true, false, ATailleMaxMo, 7) {}
  String GetTypeContenu() override { return u"text/plain"; }
  std::vector<String> FEcrits;

 protected:
  void DoEcrire(const String& ATexte) override {
    FEcrits.push_back(ATexte);
    EcrireLigne(TexteIndentation() + ATexte);
  }
};

void FichierDeTaille(const std::string& ANom, std::size_t AOctets) { EcrireFichier(ANom, std::string(AOctets, 'x')); }

}  // namespace

TEST(JournalTest, InterrupteurIndentationEtJSON) {
  TDossierTemporaire D;
  auto* J = Construire<TJournalTest>(S(D.Chemin() + "/j/courant.log"), 0);
  IPtr<ICustomJournal> I(static_cast<ICustomJournal*>(J));
  I->Ecrire(u"ignorée");
  auto* V = Construire<TJSONObject>();
  I->EcrireJSON(V);  // inactive: freed all the same (a leak would show under the sanitizers)
  EXPECT_TRUE(J->FEcrits.empty());
  I->SetActif(true);
  I->Ecrire(u"un");
  I->Indenter();
  I->EcrireFormat(u"%s-%d", {u"deux", 2});
  I->Desindenter();
  I->Desindenter();
  EXPECT_EQ(J->Indentation(), 0);
  I->Desindenter();
  EXPECT_EQ(J->Indentation(), 0);
  I->EcrireJSON(Construire<TJSONObject>());
  EXPECT_EQ(LireFichier(D.Chemin() + "/j/courant.log"), "un\r\n  deux-2\r\n{}\r\n");
}

TEST(JournalTest, PurgeParTailleEtSuppressionDuFichierOuvert) {
  TDossierTemporaire D;
  const std::string LDossier = D.Chemin() + "/";
  constexpr std::size_t Mo = 1048576;
  FichierDeTaille(LDossier + "2026-01.log", 3 * Mo);
  FichierDeTaille(LDossier + "2026-02.log", 2 * Mo);
  FichierDeTaille(LDossier + "2026-03.log", 1 * Mo);
  auto* J = Construire<TJournalTest>(S(LDossier + "2026-04.log"), 5);
  IPtr<IAdministrationJournal> I(static_cast<IAdministrationJournal*>(J));
  I->SetActif(true);
  I->Ecrire(u"nouveau mois");  // the new file: the purge runs first
  EXPECT_FALSE(std::filesystem::exists(LDossier + "2026-01.log"));
  EXPECT_TRUE(std::filesystem::exists(LDossier + "2026-02.log"));
  const auto L = I->ListerFichiers();
  ASSERT_EQ(L.size(), 3u);
  EXPECT_EQ(L[0].Nom, u"2026-02.log");
  EXPECT_EQ(L[2].Nom, u"2026-04.log");
  EXPECT_EQ(L[1].Taille, static_cast<Int64>(Mo));

  // Names from outside: bare names of listed files only.
  EXPECT_EQ(I->GetCheminFichier(u"2026-02"), S(LDossier + "2026-02.log"));
  EXPECT_EQ(I->GetCheminFichier(u"../2026-02"), u"");
  EXPECT_EQ(I->GetCheminFichier(u"2026-01"), u"");
  I->SupprimerFichier(u"../../etc/passwd");
  // Deleting the open file closes it first; the next line makes it again.
  I->SupprimerFichier(u"2026-04");
  EXPECT_FALSE(std::filesystem::exists(LDossier + "2026-04.log"));
  I->Ecrire(u"encore");
  EXPECT_EQ(LireFichier(LDossier + "2026-04.log"), "encore\r\n");
  EXPECT_EQ(I->GetOptionAdministration(), 7);
}

TEST(JournalTest, JournalPeriodiqueMensuelAvecHorodatageEtActivation) {
  TDossierTemporaire D;
  IPtr<ICustomJournal> J(static_cast<ICustomJournal*>(Construire<TJournalHttpPeriodiqueSimple>(
      u"Sessions", S(D.Chemin() + "/Sessions/.txt"), true, false, 1, true, 0, 0, u" (essai)")));
  J->SetActif(true);
  J->Ecrire(u"ligne");
  J->SetActif(false);
  J->Ecrire(u"perdue");
  const time_t T = time(nullptr);
  tm L{};
  localtime_r(&T, &L);
  char N[64];
  std::snprintf(N, sizeof N, "/Sessions/%.4d-%.2d.txt", L.tm_year + 1900, L.tm_mon + 1);
  const std::string C = LireFichier(D.Chemin() + N);
  const std::regex R(
      "\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d:\\d{3} : Trace activée \\(essai\\)\r\n"
      "\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d:\\d{3} : ligne\r\n"
      "\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d:\\d{3} : Trace désactivée \\(essai\\)\r\n");
  EXPECT_TRUE(std::regex_match(C, R)) << C;
}

TEST(JournalTest, JournalAsynchroneDeRequetes) {
  TDossierTemporaire D;
  auto* J = Construire<TTraceurCustomJournalAsync>(u"RequetesSW", S(D.Chemin() + "/RequetesSW"), true, 30, true, 100, 1);
  IPtr<IAdministrationJournal> I(static_cast<IAdministrationJournal*>(J));
  EXPECT_EQ(I->GetTypeContenu(), u"text/plain");
  I->Indenter();
  I->Ecrire(u"GET /api");
  I = nullptr;  // freed at zero: its writer writes the queue
  const auto F = std::filesystem::directory_iterator(D.Chemin() + "/RequetesSW");
  const std::string C = LireFichier(F->path().string());
  EXPECT_TRUE(std::regex_match(C, std::regex("\xEF\xBB\xBF\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z   GET /api\r\n"))) << C;
}

// ---- Exception journal --------------------------------------------------------

TEST(JournalExceptionTest, LignesDesExceptionsEtDesMessages) {
  TDossierTemporaire D;
  IPtr<IJournalException> J(Construire<TJournalException>(S(D.Chemin())));
  J->EcrireException(EConvertError(u"valeur"), u"Requête");
  IPtr<IResultat> R = CreerErreur(u"Échec global");
  R->AjouterResultat(CreerErreur(u"premier").get());
  R->AjouterResultat(CreerErreur(u"second").get());
  J->EcrireException(EResultat(R.get()), u"Service");
  J->EcrireMessage(u"Démarrage", u"prêt");
  const time_t T = time(nullptr);
  tm L{};
  localtime_r(&T, &L);
  char N[64];
  std::snprintf(N, sizeof N, "/JournalExceptions/%.4d-%.2d.log", L.tm_year + 1900, L.tm_mon + 1);
  const std::string C = LireFichier(D.Chemin() + N);
  const std::string H = "\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d:\\d{3} : ";
  // The code address names the test program and an offset in it, never an absolute address.
  const std::regex R1(H + "\\[Requête\\]\\[EConvertError\\]\\[cy_runtime_tests\\+[0-9A-F]+\\] valeur\r\n" + H +
                      "\\[Service\\]\\[EResultat\\]\\[cy_runtime_tests\\+[0-9A-F]+\\] Échec global \\(Détail : premier - "
                      "second\\)\r\n" +
                      H + "\\[Démarrage\\] prêt\r\n");
  EXPECT_TRUE(std::regex_match(C, R1)) << C;
  EXPECT_EQ(TJournalException::TexteAdresseCode(nullptr), u"0000000000000000");
}

namespace test_JournalException {

// Raising functions kept apart from the test (never inlined), so that the
// raise site is known: somewhere inside them.
[[gnu::noinline]] void LeverRacine() { throw Exception(u"levée à la racine"); }
[[gnu::noinline]] void LeverDerivee() { throw EConvertError(u"levée dérivée"); }
[[gnu::noinline]] void LeverAvecFormat() { throw EConvertError(SInvalidInteger, u"x"); }
[[gnu::noinline]] void Relancer(const Exception& E) { E.Relancer(); }

std::uintptr_t DecalageDansLeModule(const void* A) {
  Dl_info I{};
  if (!dladdr(A, &I) || !I.dli_fbase) return 0;
  return reinterpret_cast<std::uintptr_t>(A) - reinterpret_cast<std::uintptr_t>(I.dli_fbase);
}

// The offset named by the last line of the month's file ("[ctx][class][module+OFFSET] message").
std::uintptr_t DecalageDeLaDerniereLigne(const std::string& ADossier) {
  const time_t T = time(nullptr);
  tm L{};
  localtime_r(&T, &L);
  char N[64];
  std::snprintf(N, sizeof N, "/JournalExceptions/%.4d-%.2d.log", L.tm_year + 1900, L.tm_mon + 1);
  const std::string C = LireFichier(ADossier + N);
  const std::regex R("\\]\\[cy_runtime_tests\\+([0-9A-F]+)\\] [^\r]*\r\n$");
  std::smatch M;
  if (!std::regex_search(C, M, R)) return 0;
  return std::stoull(M[1].str(), nullptr, 16);
}

}  // namespace test_JournalException

TEST(JournalExceptionTest, AdresseDuLancementEtNonDeLEnregistrement) {
  using namespace test_JournalException;
  TDossierTemporaire D;
  IPtr<IJournalException> J(Construire<TJournalException>(S(D.Chemin())));
  struct TCas {
    void (*Lever)();
    bool Derivee;
  };
  for (const TCas& X : {TCas{&LeverRacine, false}, TCas{&LeverDerivee, true}, TCas{&LeverAvecFormat, true}}) {
#if !defined(__OPTIMIZE__)
    // Unoptimised, a class's inherited constructor stays a function of its own, which is then named.
    if (X.Derivee) continue;
#endif
    const std::uintptr_t LDebut = DecalageDansLeModule(reinterpret_cast<const void*>(X.Lever));
    ASSERT_NE(LDebut, 0u);
    try {
      X.Lever();
      ADD_FAILURE();
    } catch (const Exception& E) {
      // Recorded here, far from the raising function: the raise site is named.
      J->EcrireException(E, u"Essai");
      const std::uintptr_t LNomme = DecalageDeLaDerniereLigne(D.Chemin());
      EXPECT_GT(LNomme, LDebut);
      EXPECT_LT(LNomme, LDebut + 512) << std::hex << LNomme << " hors de " << LDebut;
      // Raised again elsewhere, or kept as a copy: still where it was first raised.
      try {
        Relancer(E);
      } catch (const Exception& E2) {
        EXPECT_EQ(E2.AdresseLancement(), E.AdresseLancement());
      }
      std::unique_ptr<Exception> LCopie(E.Cloner());
      EXPECT_EQ(LCopie->AdresseLancement(), E.AdresseLancement());
      EXPECT_EQ(LCopie->ClassName(), E.ClassName());
    }
  }
  // An exception from outside the hierarchy carries no raise site: zero, not the recorder's caller.
  J->EcrireException(std::runtime_error("étrangère"), u"Essai");
  const std::string C = LireFichier(std::filesystem::directory_iterator(D.Chemin() + "/JournalExceptions")->path().string());
  EXPECT_NE(C.find("][0000000000000000] étrangère\r\n"), std::string::npos) << C;
}

TEST(JournalExceptionTest, RoutinesSansJournalEnregistre) {
  TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
  EXPECT_NO_THROW(JournaliserException(EAbort(u"x"), u"c"));
  EXPECT_NO_THROW(JournaliserMessage(u"c", u"m"));
  TDossierTemporaire D;
  IPtr<IJournalException> J(Construire<TJournalException>(S(D.Chemin())));
  TSingletonDictionnaireExtensions::AjouterExtension(IJournalException::IID, J.get());
  JournaliserMessage(u"Cat", u"via le dictionnaire");
  TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
  J = nullptr;
  bool LTrouve = false;
  for (const auto& F : std::filesystem::directory_iterator(D.Chemin() + "/JournalExceptions"))
    LTrouve |= LireFichier(F.path().string()).find(" : [Cat] via le dictionnaire\r\n") != std::string::npos;
  EXPECT_TRUE(LTrouve);
}

// ---- Simple traces, loggers, display --------------------------------------------

TEST(TraceSimpleTest, NiveauxLignesDeControleEtRegistre) {
  TDossierTemporaire D;
  const std::string F = D.Chemin() + "/sous/trace.txt";
  auto* T = Construire<TTraceSimple>(u"essai", S(F), false, 3, true);
  EXPECT_FALSE(std::filesystem::exists(F));
  TTraceSimple::Activer(u"essai", 2);
  TTraceSimple::Activer(u"essai", 2);  // same level: no control line
  T->Tracer(u"niveau 3", 3);
  T->Tracer(u"niveau 2", 2);
  T->Indenter();
  TTraceSimple::FormatterEtTracer(u"essai", u"%d-%s", {7, u"x"}, 1);
  TTraceSimple::Tracer(u"inconnue", u"rien");
  T->Desactiver();
  T->Tracer(u"éteinte", 1);
  EXPECT_EQ(LireFichier(F), "Trace activée (2).\r\nniveau 2\r\n  7-x\r\n  Trace désactivée.\r\n");
  EXPECT_EQ(TTraceSimple::Chercher(u"essai"), T);
  T->Free();
  EXPECT_EQ(TTraceSimple::Chercher(u"essai"), nullptr);

  auto* TD = Construire<TTraceSimple>(u"datee", S(D.Chemin() + "/d.txt"), true, 1, false);
  TD->Activer(1);
  TD->Tracer(u"datée");
  EXPECT_TRUE(std::regex_match(LireFichier(D.Chemin() + "/d.txt"),
                               std::regex("\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d:\\d{3} : datée\r\n")));
  TD->Free();
}

TEST(TraceSimpleTest, TraceurAvecNumerosEtIndentation) {
  auto* T = Construire<TCustomTraceur>();
  auto* F = Construire<TMemoryStream>();
  T->SetStream(F);
  T->FAvecNumerosDeLigne = true;
  EXPECT_EQ(T->TracerChaine(u"un"), u"[     1 ] un\r\n");
  T->SetIndentation(2);
  T->SetTailleIndent(20);  // clamped to 8
  EXPECT_EQ(T->TracerAttribut(u"a", u"b\r\nc"),
            u"[     2 ]                 a = b\r\n                c\r\n");
  EXPECT_EQ(T->TracerChaine(String()), u"");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(F->Memory()), 3), "\xEF\xBB\xBF");
  T->Free();
}

TEST(LoggerTest, PrefixesEtRegistre) {
  // The debugging storage hands each complete line to the debugger output.
  std::vector<String> LLignes;
  TDebugStorage::DefinirSortie([&LLignes](const String& S) { LLignes.push_back(S); });
  auto* L = Construire<TDebugLogger>();
  TLogger::SetLogger(u"debug-test", L, true);
  TLogger::PushPrefixe(u"[a]");
  TLogger::PushPrefixe(u"[b]");
  L->adln(u"texte");
  L->ad(u"x").ad(u"y").adln();
  TLogger::PopPrefixe();
  TLogger::Log(u"debug-test", u"%d!", {3});
  TLogger::PopPrefixe();
  TLogger::PopPrefixe();
  TLogger::Log(u"absent", u"rien");
  EXPECT_EQ(LLignes, (std::vector<String>{u"[a][b]texte", u"[a][b]xy", u"[a]3!"}));
  L->ad(u"reste");
  EXPECT_EQ(LLignes.size(), 3u);
  TLogger::SetLogger(u"debug-test", nullptr, false);
  EXPECT_FALSE(TLogger::HasLogger(u"debug-test"));
  // Freeing the logger frees its storage, which flushes the unfinished line.
  EXPECT_EQ(LLignes, (std::vector<String>{u"[a][b]texte", u"[a][b]xy", u"[a]3!", u"reste"}));
  TDebugStorage::DefinirSortie(nullptr);

}

TEST(LoggerTest, LoggerNulPartageGardeSansErreur) {
  TNilLogger* N = TNilLogger::Creer();
  // Freed as itself, as a logger, or as an owned registered logger: kept, silently.
  EXPECT_NO_THROW(N->Free());
  TLogger* L = N;
  EXPECT_NO_THROW(L->Free());
  EXPECT_NO_THROW(FreeAndNil(L));
  TLogger::SetLogger(u"nul-test", N, true);
  TLogger::SetLogger(u"nul-test", Construire<TDebugLogger>(), true);  // replaces (and would free) the nil one
  EXPECT_NO_THROW(TLogger::UnsetLogger(u"nul-test"));
  TLogger::SetLogger(u"nul-test", N, true);
  EXPECT_NO_THROW(TLogger::UnsetLogger(u"nul-test"));
  EXPECT_EQ(TNilLogger::Creer(), N);
  EXPECT_NO_THROW(N->adln(u"toujours là"));
  // Registered as owned until the end of the process: the module's end keeps
  // it while it frees the owned loggers, then releases it; the process exits normally.
  EXPECT_EXIT(
      {
        TLogger::SetLogger(u"nul-fin", TNilLogger::Creer(), true);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(LoggerTest, FichierRecreeAChaqueLogger) {
  TDossierTemporaire D;
  const std::string LNom = D.Chemin() + "/log.txt";
  EcrireFichier(LNom, "ancien contenu\r\n");
  auto* L = Construire<TFileLogger>(UTF8ToString(LNom));
  TLogger::PushPrefixe(u"> ");
  L->adln(u"été").ad(u"a").adln(u"b");
  TLogger::PopPrefixe();
  EXPECT_EQ(LireFichier(LNom), "> \xC3\xA9t\xC3\xA9\r\n> ab\r\n");
  L->Clear();
  L->adln(u"x");
  EXPECT_EQ(LireFichier(LNom), "x\r\n");
  L->Free();
  EXPECT_THROW(Construire<TFileLogger>(UTF8ToString(D.Chemin() + "/absent/log.txt")), EFCreateError);
}

namespace {
class TAfficheurEspion : public TAfficheurTrace {
  CY_CLASSE(TAfficheurEspion, TAfficheurTrace)
 public:
  std::vector<std::pair<String, String>> FBlocs;

 protected:
  void Afficher(const String& ATitre, const String& ATexte, const String& AAncien, Integer) override {
    FBlocs.push_back({ATitre + u"|" + ATexte, AAncien});
  }
};
}  // namespace

TEST(AfficheurTraceTest, ChangementSeulementOubliEtSuspension) {
  IPtr<TAfficheurEspion> A(Construire<TAfficheurEspion>());
  A->AfficherTexte(u"T", u"x", u"k", true, 0);
  A->AfficherTexte(u"T", u"x", u"k", true, 0);
  A->AfficherTexte(u"T", u"y", u"k", true, 0);
  A->Oublier(u"k");
  A->AfficherTexte(u"T", u"y", u"k", true, 0);
  A->Suspendre();
  A->Suspendre();
  A->AfficherTexte(u"T", u"z", u"k", false, 0);
  A->Reprendre();
  A->AfficherTexte(u"T", u"z", u"k", false, 0);
  A->Reprendre();
  A->AfficherTexte(u"T", u"y", u"k", true, 0);  // nothing remembered while suspended
  using P = std::pair<String, String>;
  EXPECT_EQ(A->FBlocs, (std::vector<P>{P{u"T|x", u""}, P{u"T|y", u"x"}, P{u"T|y", u""}}));
  IPtr<IResultat> R = CreerErreur(u"message");
  R->AjouterResultat(CreerErreur(u"d1").get());
  EXPECT_EQ(TAfficheurTrace::TexteResultat(R.get()), u"message\r\n\r\nDétail :\r\n\r\nd1");
  EXPECT_EQ(TAfficheurTraceServeur::TexteBloc(u"Titre", u"Texte"),
            u"=========================\r\n* Titre\r\n-------------------------\r\nTexte\r\n========================="
            u"\r\n");
}

namespace test_JournalEvenements {

// A datagram socket standing in for the system log: what the writers send.
class TJournalSystemeFactice {
 public:
  TJournalSystemeFactice() {
    FChemin = FDossier.Chemin() + "/log";
    FSocket = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_un A{};
    A.sun_family = AF_UNIX;
    std::memcpy(A.sun_path, FChemin.data(), FChemin.size());
    FLie = bind(FSocket, reinterpret_cast<const sockaddr*>(&A), sizeof A) == 0;
    TEventLogger::DefinirSocketJournalSysteme(UTF8ToString(FChemin));
  }
  ~TJournalSystemeFactice() {
    TEventLogger::DefinirSocketJournalSysteme(u"/dev/log");
    close(FSocket);
  }
  bool Lie() const { return FLie; }
  // The next datagram received within a second, empty when none.
  std::string Recevoir() {
    pollfd P{FSocket, POLLIN, 0};
    if (poll(&P, 1, 1000) <= 0) return std::string();
    char B[8192];
    const ssize_t N = recv(FSocket, B, sizeof B, 0);
    return N > 0 ? std::string(B, static_cast<std::size_t>(N)) : std::string();
  }

 private:
  TDossierTemporaire FDossier;
  std::string FChemin;
  int FSocket = -1;
  bool FLie = false;
};

}  // namespace test_JournalEvenements

TEST(EventLoggerTest, SourceEtOuvertureAuPremierMessage) {
  test_JournalEvenements::TJournalSystemeFactice J;
  ASSERT_TRUE(J.Lie());
  auto* E = Construire<TEventLogger>(u"/opt/cy/ServiceWebCY.exe", u"2026");
  EXPECT_EQ(E->NomSource(), u"ServiceWebCY 2026");
  EXPECT_FALSE(E->EstOuvert());
  E->EcrireMessageInformation(u"démarrage %s %n", 1, 0);  // the text is never read as a format
  EXPECT_TRUE(E->EstOuvert());
  const std::string L = J.Recevoir();
  const std::string P = "\\[" + std::to_string(getpid()) + "\\]";
  EXPECT_TRUE(std::regex_match(L, std::regex("<30>[A-Z][a-z]{2} [ 1-3][0-9] \\d\\d:\\d\\d:\\d\\d ServiceWebCY 2026" + P +
                                             ": \\[0/1\\] démarrage %s %n")))
      << L;
  E->Free();
}

TEST(EventLoggerTest, ChaqueEcrivainGardeSaSourceEtSaGravite) {
  test_JournalEvenements::TJournalSystemeFactice J;
  ASSERT_TRUE(J.Lie());
  auto* A = Construire<TEventLogger>(u"/opt/cy/ServiceWebCY.exe", u"2026");
  auto* B = Construire<TEventLogger>(u"Outil", u"2025");
  // Interleaved: each line names its own writer's source.
  A->EcrireMessageErreur(u"a1", 10, 2);
  B->EcrireMessageAvertissement(u"b1", 11, 3);
  A->EcrireMessageSuccesSecurite(u"a2", 12, 4);
  B->EcrireMessageEchecSecurite(u"b2", 13, 5);
  A->EcrireMessageInformation(u"a3", 14, 6);
  const std::string cHeure = "[A-Z][a-z]{2} [ 1-3][0-9] \\d\\d:\\d\\d:\\d\\d ";
  const std::string cPid = "\\[" + std::to_string(getpid()) + "\\]: ";
  // Severity and facility: daemon (3) for the ordinary kinds, authpriv (10) for the audits.
  for (const std::string& X : {"<27>" + cHeure + "ServiceWebCY 2026" + cPid + "\\[2/10\\] a1",
                               "<28>" + cHeure + "Outil 2025" + cPid + "\\[3/11\\] b1",
                               "<85>" + cHeure + "ServiceWebCY 2026" + cPid + "\\[4/12\\] a2",
                               "<84>" + cHeure + "Outil 2025" + cPid + "\\[5/13\\] b2",
                               "<30>" + cHeure + "ServiceWebCY 2026" + cPid + "\\[6/14\\] a3"}) {
    const std::string L = J.Recevoir();
    EXPECT_TRUE(std::regex_match(L, std::regex(X))) << L << "\n  attendu : " << X;
  }
  A->Free();
  B->Free();
}

TEST(EventLoggerTest, SansJournalSystemeRienNeLeveEtLaConnexionEstRetentee) {
  TDossierTemporaire D;
  const std::string LChemin = D.Chemin() + "/log";
  TEventLogger::DefinirSocketJournalSysteme(UTF8ToString(LChemin));
  auto* E = Construire<TEventLogger>(u"Absent", u"2026");
  EXPECT_NO_THROW(E->EcrireMessageErreur(u"perdu", 1, 0));
  EXPECT_FALSE(E->EstOuvert());
  // The system log appears: the next message connects.
  const int S = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  sockaddr_un A{};
  A.sun_family = AF_UNIX;
  std::memcpy(A.sun_path, LChemin.data(), LChemin.size());
  ASSERT_EQ(bind(S, reinterpret_cast<const sockaddr*>(&A), sizeof A), 0);
  E->EcrireMessageErreur(u"reçu", 2, 0);
  EXPECT_TRUE(E->EstOuvert());
  char B[4096];
  const ssize_t N = recv(S, B, sizeof B, MSG_DONTWAIT);
  EXPECT_GT(N, 0);
  if (N > 0) {
    EXPECT_NE(std::string(B, static_cast<std::size_t>(N)).find("Absent 2026["), std::string::npos);
  }
  close(S);
  E->Free();
  TEventLogger::DefinirSocketJournalSysteme(u"/dev/log");
}
