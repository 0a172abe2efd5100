// The router and its handlers, response compression, the HTTP events and
// their journal set, and the exchange journals with their masking.
#include <gtest/gtest.h>
#include <zlib.h>

#include <ctime>
#include <filesystem>
#include <fstream>

#include "foundation/base/Chaine.h"
#include "foundation/base/DateUtils.h"
#include "net/AiguilleurHttp.h"
#include "net/CompresseursHttp.h"
#include "net/EchangeServeurHttp.h"
#include "net/EvenementsHttp.h"
#include "net/JournalEchangesHttp.h"
#include "net/UtilitaireConnexionHttp.h"

using namespace cy;

namespace test_AiguilleurHttpTest {

struct EchangeAiguilleur {
  TEchangeConnexionHttp* E;
  explicit EchangeAiguilleur(TypeVerbeHttp AVerbe, const String& AUrl, const String& ARacine = u"/svc",
                   std::initializer_list<std::pair<std::string, std::string>> AEntetes = {},
                   Byte AClient = 20)
      : E(Construire<TEchangeConnexionHttp>(ARacine)) {
    E->AffecterVerbe(AVerbe);
    E->AffecterUrlComplete(AUrl);
    E->AffecterAdresses({2, TBytes{127, 0, 0, 1}, 8080}, {2, TBytes{192, 168, 1, AClient}, 51000});
    for (const auto& [N, V] : AEntetes) E->AjouterEnteteRequete(N, V);
    E->DecomposerRequete();
  }
  ~EchangeAiguilleur() { E->Free(); }
  TEchangeConnexionHttp& operator*() { return *E; }
};

// A handler that writes its name as the answer.
class TTraitementNomme : public TTraitementRequeteHttp {
  CY_CLASSE(TTraitementNomme, TTraitementRequeteHttp)
 public:
  explicit TTraitementNomme(String ANom, IImpersonnalisationUtilisateur* AImp = nullptr)
      : TTraitementRequeteHttp(AImp), FNom(std::move(ANom)) {}
  String FNom;
  bool FEchoue = false;

 protected:
  void TraiterRequete(TEchangeConnexionHttp& E) override {
    if (FEchoue) throw Exception(u"échec " + FNom);
    E.AffecterTexteReponse(FNom);
  }
};

IPtr<ITraitementRequeteHttp> Traitement(const char16_t* ANom) {
  return IPtr<ITraitementRequeteHttp>(Construire<TTraitementNomme>(ANom));
}

String NomDe(const IPtr<ITraitementRequeteHttp>& T) { return T ? dynamic_cast<TTraitementNomme*>(T.get())->FNom : u"-"; }

// A filter taking the URLs that start with a prefix.
class TFiltrePrefixe : public TFiltreTraitementRequeteHttp {
  CY_CLASSE(TFiltrePrefixe, TFiltreTraitementRequeteHttp)
 public:
  TFiltrePrefixe(TypeGenreRequeteHttp G, String P) : TFiltreTraitementRequeteHttp(G), FPrefixe(std::move(P)) {}
  bool EstConcernePar(TEchangeConnexionHttp&, const String& AUrl) override { return AUrl.rfind(FPrefixe, 0) == 0; }
  String FPrefixe;
};

class TImpersonnalisationJournal : public TObjetInterfacable, public virtual IImpersonnalisationUtilisateur {
  CY_CLASSE(TImpersonnalisationJournal, TObjetInterfacable)
  CY_INTERFACES(IImpersonnalisationUtilisateur)
 public:
  IPtr<IInterface> Impersonnaliser(TEchangeConnexionHttp&) override {
    FJournal += u"entree;";
    return IPtr<IInterface>(Construire<TObjetInterfacable>());
  }
  void LibererImpersonnalisation(IPtr<IInterface>& C) override {
    FJournal += C ? u"sortie;" : u"rien;";
    C = nullptr;
  }
  String FJournal;
};

}  // namespace test_AiguilleurHttpTest

using namespace test_AiguilleurHttpTest;

// ---- Router ----------------------------------------------------------------------------------

TEST(AiguilleurHttp, LiensFiltresEtTraitementsParDefaut) {
  IPtr<TAiguilleurHttp> A(Construire<TAiguilleurHttp>());
  A->AjouterLienUrl(GRH_Get, u"Api\\V1\\Cours", Traitement(u"cours").get());
  A->AjouterLienUrl(GRH_Get, u"api/v1/cours", Traitement(u"second").get());  // the first stays
  A->AjouterLienUrl(GRH_Get, u"/api/v1/élèves", Traitement(u"eleves").get());
  A->AjouterLienUrl(GRH_Put, u"api/v1/cours", Traitement(u"put").get());
  A->AjouterLienUrl(GRH_Get, u"x/appelfonction/f", Traitement(u"lien-appel").get());
  A->AjouterFiltre(new TFiltrePrefixe(GRH_Get, u"/x/appelfonction/"), Traitement(u"filtre-appel").get());
  A->AjouterFiltre(new TFiltrePrefixe(GRH_Get, u"/fichiers/"), Traitement(u"fichiers").get());
  A->AffecterTraitementParDefaut(GRH_Delete, Traitement(u"defaut-delete").get());
  struct Cas {
    TypeVerbeHttp Verbe;
    const char16_t* Url;
    bool Trouve;
    const char16_t* Nom;
  };
  const Cas LCas[] = {
      {HttpVerbGET, u"http://h/svc/api/v1/cours", true, u"cours"},
      {HttpVerbGET, u"http://h/svc/API/V1/COURS", true, u"cours"},
      {HttpVerbOPTIONS, u"http://h/svc/api/v1/cours", true, u"cours"},  // OPTIONS among GET's
      {HttpVerbGET, u"http://h/svc/api/v1/%C3%A9l%C3%A8ves", true, u"eleves"},
      {HttpVerbGET, u"http://h/svc/api/v1/%C3%89L%C3%88VES", true, u"eleves"},  // linguistic lower case
      {HttpVerbPUT, u"http://h/svc/api/v1/cours", true, u"put"},
      {HttpVerbPOST, u"http://h/svc/api/v1/cours", false, u"-"},
      {HttpVerbGET, u"http://h/svc/x/appelfonction/f", true, u"filtre-appel"},  // never a link
      {HttpVerbGET, u"http://h/svc/fichiers/a.css", true, u"fichiers"},
      {HttpVerbGET, u"http://h/svc/inconnu", false, u"-"},
      {HttpVerbDELETE, u"http://h/svc/nimporte", true, u"defaut-delete"},
      {HttpVerbHEAD, u"http://h/svc/api/v1/cours", false, u"-"},
  };
  for (const Cas& C : LCas) {
    EchangeAiguilleur E(C.Verbe, C.Url);
    IPtr<ITraitementRequeteHttp> T;
    EXPECT_EQ(A->TrouverTraitement(*E, T), C.Trouve) << UTF8Encode(C.Url);
    EXPECT_EQ(NomDe(T), C.Nom) << UTF8Encode(C.Url);
  }
  A->Vider();
  EchangeAiguilleur E(HttpVerbDELETE, u"http://h/svc/x");
  IPtr<ITraitementRequeteHttp> T;
  EXPECT_FALSE(A->TrouverTraitement(*E, T));
}

// The router decodes the URL and reads a backslash as a slash: a dot segment
// that only shows then (a path the server decoded once already) reaches no
// handler, not even a filter or the default one, and is answered 400.
TEST(AiguilleurHttp, SegmentsPointApresNormalisationRefuses) {
  IPtr<TAiguilleurHttp> A(Construire<TAiguilleurHttp>());
  A->AjouterLienUrl(GRH_Get, u"api/cours", Traitement(u"cours").get());
  A->AjouterFiltre(new TFiltrePrefixe(GRH_Get, u"/fichiers/"), Traitement(u"fichiers").get());
  A->AffecterTraitementParDefaut(GRH_Delete, Traitement(u"defaut-delete").get());
  struct Cas {
    TypeVerbeHttp Verbe;
    const char16_t* Url;
    const char16_t* Nom;  // "-": refused with 400
  };
  const Cas LCas[] = {
      {HttpVerbGET, u"http://h/svc/fichiers/..%5c..%5cconfig", u"-"},
      {HttpVerbGET, u"http://h/svc/fichiers/..%5C..%5Cconfig", u"-"},
      {HttpVerbGET, u"http://h/svc/fichiers/%2e%2e/%2e%2e/config", u"-"},
      {HttpVerbGET, u"http://h/svc/fichiers/.%5cx", u"-"},
      {HttpVerbGET, u"http://h/svc/x/..%5capi/cours", u"-"},
      {HttpVerbDELETE, u"http://h/svc/a/%2E%2E%5Cb", u"-"},
      {HttpVerbGET, u"http://h/svc/fichiers/a..%5cb", u"fichiers"},
      {HttpVerbGET, u"http://h/svc/api%5ccours", u"cours"},
      {HttpVerbDELETE, u"http://h/svc/a/...", u"defaut-delete"},
  };
  for (const Cas& C : LCas) {
    EchangeAiguilleur E(C.Verbe, C.Url);
    IPtr<ITraitementRequeteHttp> T;
    const bool LRefuse = String(C.Nom) == u"-";
    EXPECT_EQ(A->TrouverTraitement(*E, T), !LRefuse) << UTF8Encode(C.Url);
    EXPECT_EQ(NomDe(T), C.Nom) << UTF8Encode(C.Url);
    EXPECT_EQ((*E).GetStatut(), LRefuse ? 400 : 0) << UTF8Encode(C.Url);
  }
}

TEST(AiguilleurHttp, AdresseRefuseeCommeIntrouvableEtImpersonnalisation) {
  auto* I = Construire<TImpersonnalisationJournal>();
  IPtr<IImpersonnalisationUtilisateur> RI(I);
  auto* H = Construire<TTraitementNomme>(u"h");
  IPtr<ITraitementRequeteHttp> RH(H);
  // Default blocks: every client passes, the work runs under the caller's context.
  {
    EchangeAiguilleur E(HttpVerbGET, u"http://h/svc/a");
    RH->ExecuterTraitement(*E, I);
    EXPECT_EQ(E.E->GetTexteReponse(), u"h");
    EXPECT_EQ(I->FJournal, u"entree;sortie;");
  }
  // Only 10.0.0.0/8: 192.168.1.20 gets a 404 and nothing runs.
  TypeBlocsIp LBlocs;
  TypeBlocIp B;
  ASSERT_TRUE(EssayerTexteEnBlocIp(u"10.0.0.0/8", B));
  LBlocs.push_back(B);
  RH->SetBlocsIpAutorises(LBlocs);
  I->FJournal.clear();
  {
    EchangeAiguilleur E(HttpVerbGET, u"http://h/svc/a");
    RH->ExecuterTraitement(*E, I);
    EXPECT_EQ(E.E->GetStatut(), 404);
    EXPECT_TRUE(E.E->GetTexteReponse().empty());
    EXPECT_TRUE(I->FJournal.empty());
  }
  RH->SetVerifierAdresseIp(false);
  // The context is released also when the work raises.
  H->FEchoue = true;
  {
    EchangeAiguilleur E(HttpVerbGET, u"http://h/svc/a");
    EXPECT_THROW(RH->ExecuterTraitement(*E, I), Exception);
    EXPECT_EQ(I->FJournal, u"entree;sortie;");
  }
  EXPECT_EQ(RH->GetTailleMaxContenu(), 10485760);
  // A prepared answer.
  auto* P = Construire<TTraitementRequeteHttpAvecReponsePrechargee>();
  IPtr<ITraitementRequeteHttp> RP(P);
  P->SetReponse(u"<wsdl/>");
  EchangeAiguilleur E(HttpVerbGET, u"http://h/svc/a");
  RP->ExecuterTraitement(*E, nullptr);
  EXPECT_EQ(E.E->GetTexteReponse(), u"<wsdl/>");
}

// ---- Compression --------------------------------------------------------------------------------

namespace test_AiguilleurHttpTest {
std::string Decompresser(const TBytes& A, int AFenetre) {
  std::string R(1 << 16, '\0');
  z_stream Z{};
  inflateInit2(&Z, AFenetre);
  Z.next_in = const_cast<Byte*>(A.data());
  Z.avail_in = static_cast<uInt>(A.size());
  Z.next_out = reinterpret_cast<Bytef*>(R.data());
  Z.avail_out = static_cast<uInt>(R.size());
  const int E = inflate(&Z, Z_FINISH);
  R.resize(Z.total_out);
  inflateEnd(&Z);
  return E == Z_STREAM_END ? R : std::string("<erreur>");
}
}  // namespace test_AiguilleurHttpTest

TEST(CompresseursHttp, ChoixDuCodageSelonLeClient) {
  TGestionnaireCompresseursHttp G;
  G.AjouterCompresseur(Construire<TCompresseurGZip>());
  G.AjouterCompresseur(Construire<TCompresseurDeflate>());
  G.Actif = true;
  const std::string LCorps(3000, 'z');
  struct Cas {
    const char* AcceptEncoding;  // nullptr: no header
    bool Reponse;
    const char16_t* Codage;
  };
  const Cas LCas[] = {
      {"gzip;q=0.5, deflate", true, u"deflate"},
      {"gzip;q=0", true, u""},
      {"identity;q=0", false, u""},
      {"*", true, u"gzip"},
      {"gzip;q=0, *", true, u""},
      {"br", true, u""},
      {"br;q=1, identity;q=0", false, u""},
      {nullptr, true, u""},
      {"GZIP", true, u"GZIP"},
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(C.AcceptEncoding ? C.AcceptEncoding : "(none)");
    EchangeAiguilleur E = C.AcceptEncoding ? EchangeAiguilleur(HttpVerbGET, u"http://h/svc/a", u"/svc", {{"Accept-Encoding", C.AcceptEncoding}})
                                 : EchangeAiguilleur(HttpVerbGET, u"http://h/svc/a");
    TBytesStream LEntree(TBytes(LCorps.begin(), LCorps.end()));
    std::unique_ptr<TBytesStream> LSortie;
    String LCodage = u"?";
    bool LCompresse = true;
    EXPECT_EQ(G.CompresserStream(LEntree, LSortie, *E, LCodage, LCompresse), C.Reponse);
    ASSERT_TRUE(LSortie);
    EXPECT_EQ(LCodage, C.Codage);
    if (!C.Reponse) continue;
    const TBytes B = LSortie->Bytes();
    const String LMin = LowerCase(LCodage);
    // Decoded by zlib itself, the body equals the plain one.
    const std::string LLu = LMin == u"gzip" ? Decompresser(B, 31) : LMin == u"deflate" ? Decompresser(B, -15)
                                                                                      : std::string(B.begin(), B.end());
    EXPECT_EQ(LLu, LCorps);
    EXPECT_EQ(LCompresse, !LCodage.empty());
  }
  // Switched off: nothing compressed; an empty body is never refused.
  G.Actif = false;
  EchangeAiguilleur E(HttpVerbGET, u"http://h/svc/a", u"/svc", {{"Accept-Encoding", "gzip"}});
  TBytesStream LEntree(TBytes(10, 'a'));
  std::unique_ptr<TBytesStream> S;
  String LCodage;
  bool LCompresse;
  EXPECT_TRUE(G.CompresserStream(LEntree, S, *E, LCodage, LCompresse));
  EXPECT_EQ(S->Bytes(), TBytes(10, 'a'));
  EchangeAiguilleur F(HttpVerbGET, u"http://h/svc/a", u"/svc", {{"Accept-Encoding", "identity;q=0"}});
  TBytesStream LVide;
  EXPECT_TRUE(G.CompresserStream(LVide, S, *F, LCodage, LCompresse));
  EXPECT_TRUE(S->Bytes().empty());
}

TEST(CompresseursHttp, LigneAcceptEncodingHostile) {
  TGestionnaireCompresseursHttp G;
  G.AjouterCompresseur(Construire<TCompresseurGZip>());
  G.Actif = true;
  // Thousands of codings: bounded work, a clear answer.
  std::string L;
  for (int I = 0; I < 5000; ++I) L += "x" + std::to_string(I) + ";q=0.001, ";
  L += "gzip;q=0.0001";
  EchangeAiguilleur E(HttpVerbGET, u"http://h/svc/a", u"/svc", {{"Accept-Encoding", L}});
  TBytesStream LEntree(TBytes(100, 'a'));
  std::unique_ptr<TBytesStream> S;
  String LCodage;
  bool LCompresse;
  EXPECT_TRUE(G.CompresserStream(LEntree, S, *E, LCodage, LCompresse));
}

// ---- Events and journals ---------------------------------------------------------------------

namespace test_AiguilleurHttpTest {
class TJournalMemoire : public TJournalHttpPeriodiqueSimple, public virtual IJournalHttp {
  CY_CLASSE(TJournalMemoire, TJournalHttpPeriodiqueSimple)
  CY_INTERFACES(IJournalHttp)
 public:
  TJournalMemoire(String* AJournal, const char16_t* ANom, bool AEchoue)
      : FJournal(AJournal), FNom(ANom), FEchoue(AEchoue) {}
  bool AccepteEvenement(const TEvenementHttp& E) override { return E.Genre() != GEH_Activation; }
  void EnregistrerEvenement(const TEvenementHttp& E) override {
    if (FEchoue) throw Exception(u"disque plein");
    *FJournal += FNom + u":" + IntToStr(E.Genre()) + u";";
  }
  String* FJournal;
  String FNom;
  bool FEchoue;
};

Int64 sHeureEchanges = 0;
Int64 HorlogeEchanges() { return sHeureEchanges; }

std::string LireTout(const std::string& F) {
  std::ifstream S(F, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(S)), std::istreambuf_iterator<char>());
}
}  // namespace test_AiguilleurHttpTest

TEST(JournauxHttp, EnsembleDeJournauxEtEvenements) {
  String J;
  TGestionnaireJournauxHttp G;
  G.EnregistrerPuisLibererEvenement(new TEvenementHttp(GEH_Activation));  // no journal: freed
  auto* A = Construire<TJournalMemoire>(&J, u"a", true);
  auto* B = Construire<TJournalMemoire>(&J, u"b", false);
  auto* C = Construire<TJournalMemoire>(&J, u"c", false);  // left off
  G.AjouterJournal(A);
  G.AjouterJournal(B);
  G.AjouterJournal(B);
  G.AjouterJournal(C);
  static_cast<ICustomJournal*>(A)->SetActif(true);
  static_cast<ICustomJournal*>(B)->SetActif(true);
  EchangeAiguilleur E(HttpVerbPOST, u"http://h/svc/a");
  E.E->AjouterDonneesCorps(reinterpret_cast<const Byte*>("abc"), 3);
  auto* D = new TReceptionDonneesRequeteHttp(E.E);
  E.E->AjouterDonneesCorps(reinterpret_cast<const Byte*>("def"), 3);
  EXPECT_EQ(D->PostedDataBuffer(), (TBytes{'a', 'b', 'c'}));  // its own copy
  G.EnregistrerPuisLibererEvenement(D);
  G.EnregistrerPuisLibererEvenement(new TEvenementHttp(GEH_Activation));
  EXPECT_EQ(J, u"b:5;b:5;");
  // The follow-up is the exchange's, made once.
  TSuiviConnexionHttp& S = SuiviConnexionHttp(*E);
  S.NomAppel = u"Lire";
  EXPECT_EQ(SuiviConnexionHttp(*E).NomAppel, u"Lire");
  S.Init();
  EXPECT_TRUE(SuiviConnexionHttp(*E).NomAppel.empty());
}

// Query parameters that carry a credential are masked whatever their case;
// the others are kept as received.
TEST(JournauxHttp, ParametresSecretsMasques) {
  struct {
    const char16_t* Parametres;
    const char16_t* Attendu;
  } Table[] = {
      {u"?icalsecurise=f3a9c1&semaine=12", u"/svc/ical?icalsecurise=***&semaine=12"},
      {u"?semaine=12&ICalSecurise=f3a9c1", u"/svc/ical?semaine=12&ICalSecurise=***"},
      {u"?motdepasse=x&jeton=y&pwd=z", u"/svc/ical?motdepasse=***&jeton=***&pwd=***"},
      {u"?id=3&icalsecurise", u"/svc/ical?id=3&icalsecurise"},
      {u"?id=3", u"/svc/ical?id=3"},
  };
  for (const auto& L : Table)
    EXPECT_EQ(UTF8Encode(UrlJournalisable(u"/svc/ical", L.Parametres)), UTF8Encode(L.Attendu))
        << UTF8Encode(L.Parametres);
}

TEST(JournauxHttp, EchangeJournaliseSansSecretDansLesFichiersDuJourEtDuMois) {
  char LModele[] = "/tmp/cy_jhttp_XXXXXX";
  const std::string D = ::mkdtemp(LModele);
  // 15 December 2026 at 10:20:30.040, local time.
  const Int64 LLocal = DateTimeToUnixMs(EncodeDateTime(2026, 12, 15, 10, 20, 30, 40));
  const time_t T = static_cast<time_t>(LLocal / 1000);
  tm L{};
  localtime_r(&T, &L);
  sHeureEchanges = LLocal - static_cast<Int64>(L.tm_gmtoff) * 1000;
  DefinirHorlogeJournaux(&HorlogeEchanges);
  TGestionnaireJournauxHttp G;
  auto* LTexte = Construire<TJournalEchangesHttp>(u"Requetes", UTF8ToString(D + "/Requetes/r.log"), true, false, 1,
                                                  false, 0, 0, String());
  auto* LJson = Construire<TJournalEchangesHttpJSON>(u"RequetesJSON", UTF8ToString(D + "/Json/r.json"), true, true, 0, 0);
  G.AjouterJournal(LTexte);
  G.AjouterJournal(LJson);
  static_cast<ICustomJournal*>(LTexte)->SetActif(true);
  static_cast<ICustomJournal*>(LJson)->SetActif(true);
  EchangeAiguilleur E(HttpVerbGET, u"http://h/svc/api/v1/cours?id=3&motdepasse=s3cret&Token=abc", u"/svc",
            {{"Authorization", "Basic dXNlcjpzM2NyZXQ="}, {"Cookie", "sid=42"}, {"User-Agent", "curl/8"},
             {"X-Api-Key", "k-123"}, {"X-Autre", "v"}});
  G.EnregistrerPuisLibererEvenement(new TReceptionEnteteRequeteHttp(E.E));
  G.EnregistrerPuisLibererEvenement(new TEnvoiReponseHttp(E.E, String()));  // not a head: not written
  // An exchange to skip.
  EchangeAiguilleur F(HttpVerbGET, u"http://h/svc/b");
  SuiviConnexionHttp(*F).IgnorerSuivi = true;
  G.EnregistrerPuisLibererEvenement(new TReceptionEnteteRequeteHttp(F.E));
  DefinirHorlogeJournaux(nullptr);
  const std::string LLigne = LireTout(D + "/Requetes/2026-12.log");
  EXPECT_EQ(LLigne,
            "15/12/2026 10:20:30:040 : GET /svc/api/v1/cours?id=3&motdepasse=***&Token=*** 192.168.1.20"
            " | Authorization: *** | Cookie: *** | User-Agent: curl/8 | X-Api-Key: *** | X-Autre: v\r\n");
  const std::string LJ = LireTout(D + "/Json/2026-12-15.json");
  EXPECT_NE(LJ.find("\"date\":\"2026-12-15T10:20:30.040"), std::string::npos) << LJ;
  EXPECT_NE(LJ.find("\"verbe\":\"GET\",\"url\":\"/svc/api/v1/cours?id=3&motdepasse=***&Token=***\","
                    "\"client\":\"192.168.1.20\",\"entetes\":{\"Authorization\":\"***\",\"Cookie\":\"***\""),
            std::string::npos)
      << LJ;
  for (const std::string& X : {LLigne, LJ}) {
    EXPECT_EQ(X.find("dXNlcjpzM2NyZXQ"), std::string::npos);
    EXPECT_EQ(X.find("s3cret"), std::string::npos);
    EXPECT_EQ(X.find("sid=42"), std::string::npos);
    EXPECT_EQ(X.find("k-123"), std::string::npos);
  }
  // Journal files are readable by their owner only.
  const auto LDroits = std::filesystem::status(D + "/Requetes/2026-12.log").permissions();
  EXPECT_EQ(LDroits & (std::filesystem::perms::group_write | std::filesystem::perms::others_all),
            std::filesystem::perms::none);
  std::error_code LErreur;
  std::filesystem::remove_all(D, LErreur);
}
