// The session journal, read back through the journal's own listing: the
// exact lines of each session event, fingerprints in place of tokens, the
// switch, and thousands of sessions from several threads without a lost or
// broken line. Also the application as the caller of a session.
#include <gtest/gtest.h>

#include <atomic>
#include <ctime>
#include <map>
// g++ 12 at -O1 and above with -fsanitize=address warns that std::function
// members of the regex automaton's states "may be used uninitialized" inside
// libstdc++ (gcc.gnu.org bug 105616, a known false positive of g++ 12 in
// library code): silenced for that header only.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
#include <thread>

#include "OutilsTestRuntime.h"
#include "foundation/base/Chaine.h"
#include "foundation/runtime/QuiApplication.h"
#include "foundation/runtime/TraceurSessionsUtilisateurs.h"
#include "foundation/security/ReserveSessionsGelees.h"
#include "foundation/base/Encodage.h"
#include "foundation/system/FichiersTexte.h"

namespace cy {
namespace test_TraceurSessionsUtilisateursTest {

using cy_test::TDossierTemporaire;

std::atomic<Int64> sTick{1000};
Int64 Tick() { return sTick.load(); }

// A filler that is not ready until told so.
class TRemplisseurAttente : public TObjetInterfacable, public virtual IRemplisseurSessionUtilisateur {
  CY_CLASSE(TRemplisseurAttente, TObjetInterfacable)
  CY_INTERFACES(IRemplisseurSessionUtilisateur)
 public:
  bool EstApplicable(ISessionUtilisateur*) override { return true; }
  bool PeutRemplir(ISessionUtilisateur*) override { return Pret; }
  void Remplir(ISessionUtilisateur*) override {}
  bool Pret = false;
};

using TRemplisseurs = TArray<IPtr<IRemplisseurSessionUtilisateur>>;

// A journal in a temporary data folder, registered as the sessions' journal.
class TraceurSessionsUtilisateurs : public ::testing::Test {
 protected:
  void SetUp() override {
    FJournal = Construire<TTraceurSessionsUtilisateurs>(UTF8ToString(FDossier.Chemin()));
    FRef = IPtr<ITraceurSessionsUtilisateurs>(FJournal);
    TSessionUtilisateur::SetTraceur(FRef.get());
    TSessionUtilisateur::SetHorloges(&Tick, nullptr);
  }
  void TearDown() override {
    TSessionUtilisateur::SetTraceur(nullptr);
    TSessionUtilisateur::SetHorloges(nullptr, nullptr);
  }

  // The lines of today's file, found through the journal's listing, each
  // with its time stamp checked and taken off.
  std::vector<std::string> Lignes() {
    IPtr<IAdministrationJournal> LAdmin(static_cast<IAdministrationJournal*>(FJournal));
    const auto LFichiers = LAdmin->ListerFichiers();
    if (LFichiers.empty()) return {};
    EXPECT_EQ(LFichiers.size(), 1u);
    EXPECT_EQ(LFichiers[0].Nom, UTF8ToString(NomFichierDuJour()));
    String LTexte;
    LireFichierTexte(LAdmin->GetCheminFichier(LFichiers[0].Nom), LTexte, TEncoding::UTF8());
    const std::string LContenu = UTF8Encode(LTexte);
    static const std::regex cHorodatage(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}(Z|[+-]\d\d:\d\d) : )");
    std::vector<std::string> R;
    std::size_t P = 0;
    while (P < LContenu.size()) {
      const std::size_t Q = LContenu.find("\r\n", P);
      EXPECT_NE(Q, std::string::npos) << "ligne sans fin";
      if (Q == std::string::npos) break;
      const std::string L = LContenu.substr(P, Q - P);
      std::smatch M;
      EXPECT_TRUE(std::regex_search(L, M, cHorodatage)) << L;
      R.push_back(M.empty() ? L : L.substr(M.length(0)));
      P = Q + 2;
    }
    return R;
  }
  static std::string NomFichierDuJour() {
    const time_t T = time(nullptr);
    tm L{};
    localtime_r(&T, &L);
    char N[32];
    std::snprintf(N, sizeof N, "%.4d-%.2d-%.2d.log", L.tm_year + 1900, L.tm_mon + 1, L.tm_mday);
    return N;
  }
  std::string Chemin() const { return FDossier.Chemin() + "/Journaux/SessionsUtilisateurs/" + NomFichierDuJour(); }

  TDossierTemporaire FDossier;
  TTraceurSessionsUtilisateurs* FJournal = nullptr;
  IPtr<ITraceurSessionsUtilisateurs> FRef;
};

std::string Texte(const TGUID& G) { return UTF8Encode(GUIDToString(G)); }
std::string Empreinte(const TGUID& G) { return UTF8Encode(EmpreinteTokenReconnexion(G)); }

IPtr<ISessionUtilisateur> SessionAdmin(const TGUID& AId, const TGUID& AToken, const TRemplisseurs& ARemplisseurs = {},
                                       TypeGenreSession AGenre = gsClientHttp) {
  return IPtr<ISessionUtilisateur>(Construire<TSessionUtilisateur>(
      AGenre, AId, AToken, TArray<IPtr<IInterface>>{}, TGUID(), Construire<TQuiAdminServeur>(NumeroAdminServeurAnonyme),
      TypeInfosConnexionSession(3, 0, 0, -2, 4), ARemplisseurs, 0));
}

TEST_F(TraceurSessionsUtilisateurs, EteintRienPuisActivationEnPremier) {
  EXPECT_EQ(FJournal->GetNom(), u"SessionsUtilisateurs");
  EXPECT_FALSE(FJournal->GetActif());
  SessionAdmin(CreateGUID(), TGUID());
  EXPECT_FALSE(std::filesystem::exists(Chemin()));
  EXPECT_TRUE(Lignes().empty());

  FJournal->SetActif(true);
  const TGUID LId = CreateGUID();
  SessionAdmin(LId, TGUID());
  FJournal->SetActif(false);
  SessionAdmin(CreateGUID(), TGUID());
  const auto L = Lignes();
  ASSERT_EQ(L.size(), 5u);
  EXPECT_EQ(L[0], "Trace activée");
  EXPECT_EQ(L[1].rfind("Création de la session " + Texte(LId), 0), 0u);
  EXPECT_EQ(L[3], "Suppression de la session " + Texte(LId));
  EXPECT_EQ(L[4], "Trace désactivée");
}

TEST_F(TraceurSessionsUtilisateurs, VieDUneSessionLigneParLigne) {
  FJournal->SetActif(true);
  const TGUID LId = CreateGUID(), LToken = CreateGUID();
  auto* R1 = Construire<TRemplisseurAttente>();
  auto* R2 = Construire<TRemplisseurAttente>();
  const TRemplisseurs LR{IPtr<IRemplisseurSessionUtilisateur>(R1), IPtr<IRemplisseurSessionUtilisateur>(R2)};
  auto S = SessionAdmin(LId, LToken, LR);
  R1->Pret = true;
  S->SurChargementBase();
  R2->Pret = true;
  S->SurChargementBase();
  sTick = 5000;
  S->Invalider();
  EXPECT_THROW(S->GetQui(), Exception);
  S->Revalider(LToken, TGUID(), TypeInfosConnexionSession(3, 0, 0, -2, 4));
  const TGUID LToken2 = CreateGUID();
  S->Revalider(LToken2, TGUID(), TypeInfosConnexionSession(3, 0, 0, -2, 4));
  S = nullptr;

  const std::string I = Texte(LId);
  const std::vector<std::string> cAttendues = {
      "Trace activée",
      "Création de la session " + I +
          " de genre ClientHttp (utilisateur : genre=255, ident=-2) avec le token de reconnexion " + Empreinte(LToken),
      "Remplissage de la session " + I + " (reste 2 remplisseurs à appeler)",
      "Suite du remplissage de la session " + I + " de l'utilisateur genre=255, ident=-2 (il reste 1 remplisseurs à appeler)",
      "Fin du remplissage de la session " + I + " de l'utilisateur Admin",
      "La session " + I + " est invalide",
      "Session invalide : " + I,
      "La session " + I + " est à nouveau valide. Le token de reconnexion est " + Empreinte(LToken) + " (inchangé)",
      // Revalidation fills again: both fillers are ready now.
      "Remplissage de la session " + I + " (utilisateur : Admin)",
      "La session " + I + " est à nouveau valide. Le nouveau token de reconnexion est " + Empreinte(LToken2),
      "Remplissage de la session " + I + " (utilisateur : Admin)",
      "Suppression de la session " + I,
  };
  EXPECT_EQ(Lignes(), cAttendues);

  // Neither token is anywhere in clear, in either of the forms a GUID is written.
  const std::string LContenu = cy_test::LireFichier(Chemin());
  for (const TGUID& T : {LToken, LToken2}) {
    std::string LMinuscules = Texte(T);
    for (char& C : LMinuscules) C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
    EXPECT_EQ(LContenu.find(Texte(T).substr(1, 36)), std::string::npos);
    EXPECT_EQ(LContenu.find(LMinuscules.substr(1, 36)), std::string::npos);
    EXPECT_EQ(Empreinte(T).size(), 8u);
  }
}

TEST_F(TraceurSessionsUtilisateurs, EvenementsDuGestionnaireEtSessionCourante) {
  FJournal->SetActif(true);
  const TGUID A = GUID("{01234567-89AB-4CDE-8F01-23456789ABCD}");
  ITraceurSessionsUtilisateurs* T = FRef.get();
  T->SessionAffecteeSessionLocale(A);
  T->NouvelleSessionMemorisee(A, 3, 1);
  T->PurgeVieillesSessionsGelees(2, 0);
  T->SessionGelee(A, 2, 1);
  T->SessionDegelee(A, 3, 0);
  T->SessionNonEnregistree(A, 2, 0);
  auto V = SessionAdmin(CreateGUID(), TGUID());
  auto D = SessionAdmin(CreateGUID(), TGUID());
  D->Desactiver();
  // The change of the current session is written only with the detail switch.
  T->ChangementSessionCourante(nullptr, V.get(), 0);
  FJournal->SetDetail(1);
  T->ChangementSessionCourante(nullptr, V.get(), -1);
  T->ChangementSessionCourante(D.get(), nullptr, 2);
  const std::string G = "{01234567-89AB-4CDE-8F01-23456789ABCD}";
  const std::vector<std::string> cAttendues = {
      "La session " + G + " est affectée à la session locale",
      "Nouvelle session mémorisée : " + G + " (nb sessions ouvertes : 3; nb sessions gelées : 1)",
      "Purge vieilles sessions gelées (nb sessions ouvertes : 2; nb sessions gelées : 0)",
      "La session " + G + " est gelée (nb sessions ouvertes : 2; nb sessions gelées : 1)",
      "La session " + G + " est dégelée (nb sessions ouvertes : 3; nb sessions gelées : 0)",
      "La session " + G + " n'est plus enregistrée (nb sessions ouvertes : 2; nb sessions gelées : 0)",
      "Changement de session courante : null - > " + Texte(V->GetIdentifiant()) + " (niveau impersonnalisation = -1)",
      "Changement de session courante : Session invalide - > null (niveau impersonnalisation = 2)",
  };
  auto L = Lignes();
  // The lines of the two sessions' creation and filling are between.
  std::erase_if(L, [](const std::string& X) { return X.rfind("Création", 0) == 0 || X.rfind("Remplissage", 0) == 0; });
  ASSERT_GE(L.size(), 1u);
  EXPECT_EQ(L.front(), "Trace activée");
  L.erase(L.begin());
  EXPECT_EQ(L, cAttendues);
}

TEST_F(TraceurSessionsUtilisateurs, GenresEnTexte) {
  const std::pair<int, const char16_t*> cCas[] = {
      {gsApplicative, u"Applicative"}, {gsClientExecutable, u"ClientExecutable"}, {gsClientHttp, u"ClientHttp"},
      {gsApi, u"ApiRest"},             {4, u"???"},                               {255, u"???"}};
  for (const auto& [G, T] : cCas)
    EXPECT_EQ(TTraceurSessionsUtilisateurs::TexteGenreSession(static_cast<TypeGenreSession>(G)), T) << G;
  FJournal->SetActif(true);
  SessionAdmin(CreateGUID(), TGUID(), {}, gsApi);
  const auto L = Lignes();
  ASSERT_GE(L.size(), 2u);
  EXPECT_NE(L[1].find(" de genre ApiRest (utilisateur : genre=255, ident=-2) "), std::string::npos) << L[1];
}

// Thousands of sessions opened, frozen, taken back and closed from several
// threads: every line is whole, and each session has its creation and its
// deletion line.
TEST_F(TraceurSessionsUtilisateurs, MilliersDeSessionsSansLignePerdue) {
  FJournal->SetActif(true);
  auto* R = Construire<TReserveSessionsGelees>(Int64(1) << 40);
  IPtr<IInterface> LRefReserve(static_cast<IAvecConteneur*>(R));
  constexpr int cThreads = 6, cParThread = 500;
  std::vector<std::thread> LThreads;
  for (int T = 0; T < cThreads; ++T)
    LThreads.emplace_back([&] {
      for (int I = 0; I < cParThread; ++I) {
        auto S = SessionAdmin(CreateGUID(), TGUID());
        if (I % 2) {
          const TGUID LToken = S->GetTokenReconnexion();
          R->Geler(S.get());
          S = R->Degeler(LToken, TGUID(), TypeInfosConnexionSession(3, 0, 0, -2, 4));
        }
      }
    });
  for (auto& T : LThreads) T.join();
  const auto L = Lignes();
  constexpr int cSessions = cThreads * cParThread, cGelees = cSessions / 2;
  // Activation; creation, filling, deletion of each; invalidation,
  // revalidation and filling again of each frozen one.
  ASSERT_EQ(L.size(), static_cast<std::size_t>(1 + 3 * cSessions + 3 * cGelees));
  std::map<std::string, int> LCreees, LSupprimees;
  const std::regex cCreation(
      R"(Création de la session (\{[0-9A-F-]{36}\}) de genre ClientHttp \(utilisateur : genre=255, ident=-2\) avec le token de reconnexion [0-9A-F]{8})");
  const std::regex cSuppression(R"(Suppression de la session (\{[0-9A-F-]{36}\}))");
  const std::regex cAutres(
      R"((Remplissage de la session \{[0-9A-F-]{36}\} \(utilisateur : Admin\))|(La session \{[0-9A-F-]{36}\} est invalide)|(La session \{[0-9A-F-]{36}\} est à nouveau valide\. Le nouveau token de reconnexion est [0-9A-F]{8}))");
  int LAutres = 0;
  for (std::size_t I = 1; I < L.size(); ++I) {
    std::smatch M;
    if (std::regex_match(L[I], M, cCreation)) ++LCreees[M[1]];
    else if (std::regex_match(L[I], M, cSuppression)) ++LSupprimees[M[1]];
    else if (std::regex_match(L[I], cAutres)) ++LAutres;
    else ADD_FAILURE() << "ligne inattendue : " << L[I];
  }
  EXPECT_EQ(LCreees.size(), static_cast<std::size_t>(cSessions));
  EXPECT_EQ(LCreees, LSupprimees);
  EXPECT_EQ(LAutres, cSessions + 3 * cGelees);
}

// ---- The application as a caller -------------------------------------------------------------------

TEST(QuiApplication, LibelleDeLApplication) {
  IPtr<IInformationApplication> LInfo(Construire<TInformationApplication>(
      u"CALYRA", PBV_CY, GAI_ServiceWeb, TypeVersion{2026, 1, 0, 7}, linux64, FRANCE, 0));
  TQuiApplication* Q = Construire<TQuiApplication>(LInfo.get());
  EXPECT_EQ(Q->GetLibelle(), LInfo->GetLibelle(4, 18));
  EXPECT_FALSE(Q->GetLibelle().empty());
  EXPECT_EQ(Q->GetNumero(), 0);
  EXPECT_EQ(Q->GetNumeroArticle(), 0u);
  EXPECT_EQ(Q->GetGenre(), 255);
  EXPECT_EQ(Q->GetLogin().EnClair(), u"");
  EXPECT_EQ(Q->GetMotDePasse().EnClair(), u"");
  EXPECT_EQ(Q->GetIdentifiant(), u"");
  EXPECT_FALSE(Q->EstValide());
  EXPECT_FALSE(Q->LiberationAuto());
  Q->Free();
}

}  // namespace test_TraceurSessionsUtilisateursTest
}  // namespace cy
