#include "net/ApiServeurHttp.h"

#include <openssl/ssl.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <chrono>
#include <cstring>
#include <ctime>
#include <deque>
#include <map>
#include <mutex>
#include <shared_mutex>
#include <thread>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"
#include "foundation/base/TableNoeudsRecycles.h"
#include "net/AdressesIp.h"
#include "net/AnalyseurRequeteHttp.h"
#include "net/DecodeurMorceauxHttp.h"
#include "net/EchangeServeurHttp.h"
#include "net/EcrivainReponseHttp.h"
#include "net/ParametresPublication.h"
#include "net/SequenceurOperationsOverlapped.h"
#include "net/Type_UrlDecomposee.h"
#include "net/UtilitaireConnexionHttp.h"

namespace cy {

namespace detail_ApiServeurHttp {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using THorloge = std::chrono::steady_clock;

class TConnexionBase;

// What a connection's requests share: its ends and how it was reached.
struct TInfosConnexion {
  Boolean Https = false;
  Word PortLocal = 0;
  String AdresseLocale;
  TypeAdresseSocketHttp Locale;
  TypeAdresseSocketHttp Distante;
};

// The request bodies in memory over the whole server. Shared with the
// requests that hold a part of it, which may outlive the server.
struct TBudgetCorps {
  const UInt64 Maximum;
  std::atomic<UInt64> EnCours{0};
  std::atomic<UInt64> Pointe{0};
  explicit TBudgetCorps(UInt64 AMaximum) : Maximum(AMaximum) {}

  // False when ANombre more bytes would pass the bound: nothing is taken then.
  bool Reserver(UInt64 ANombre) {
    UInt64 LActuel = EnCours.load();
    do {
      if (ANombre > Maximum - std::min(LActuel, Maximum)) return false;
    } while (!EnCours.compare_exchange_weak(LActuel, LActuel + ANombre));
    const UInt64 LNouveau = LActuel + ANombre;
    UInt64 LPointe = Pointe.load();
    while (LNouveau > LPointe && !Pointe.compare_exchange_weak(LPointe, LNouveau)) {
    }
    return true;
  }
  void Rendre(UInt64 ANombre) { EnCours.fetch_sub(ANombre); }
};

// A sized body up to this size is read with its head: a step through the
// service side first would cost more than holding these bytes.
constexpr UInt64 cTailleCorpsAvecEntete = 64 * 1024;

// One request read by a connection, handed to a request queue: its head,
// and its body when it is small and sized; any other body is read only when
// the queue's owner asks for it, once the headers phase let it through.
struct TRequeteRecue {
  UInt64 Id = 0;
  TypeEnteteRequeteHttp Entete;
  // The Host header's name, without its port.
  String Hote;
  TBytes Corps;
  Boolean CorpsLu = true;
  // The exchange's own limit of a body read on demand (0: none).
  UInt64 TailleMaxCorps = 0;
  std::shared_ptr<const TInfosConnexion> Infos;
  std::weak_ptr<TConnexionBase> Connexion;
  // The part of the server's body budget this request holds: its body,
  // first here, then in its exchange, until the answer is handed over.
  std::shared_ptr<TBudgetCorps> Budget;
  std::atomic<UInt64> Reserve{0};

  ~TRequeteRecue() { RendreReserve(); }
  bool Reserver(UInt64 ANombre) {
    if (!Budget->Reserver(ANombre)) return false;
    Reserve += ANombre;
    return true;
  }
  void RendreReserve() {
    if (const UInt64 N = Reserve.exchange(0); N != 0 && Budget) Budget->Rendre(N);
  }
};

// An operation of a queue's owner waiting for the I/O side.
struct TOperation {
  TSequenceurOperationsOverlapped* Sequenceur = nullptr;
  TypeOverlapped* Ptr = nullptr;
  TEchangeServeurHttp* Echange = nullptr;
  void Completer(Cardinal ACode, Cardinal ANbOctets) const { Sequenceur->PosterCompletion(Ptr, ACode, ANbOctets); }
};

// What a queue asks of a connection; each runs on the connection's own thread.
class TConnexionBase : public std::enable_shared_from_this<TConnexionBase> {
 public:
  virtual ~TConnexionBase() = default;
  virtual void DemanderCorps(std::shared_ptr<TRequeteRecue> R, bool AIci) = 0;
  virtual void DemanderEnvoi(std::shared_ptr<TRequeteRecue> R, std::string AOctets, bool AFermer, bool AIci) = 0;
  virtual void DemanderFermeture() = 0;
  // On the connection's own thread.
  virtual void FermerIci() = 0;
  // The context whose thread runs the connection.
  virtual asio::io_context* Contexte() = 0;
};

std::atomic<UInt64> GIdRequete{0};

// The "Date" value, recomputed once a second per thread.
const std::string& DateCourante() {
  thread_local std::time_t LSeconde = 0;
  thread_local std::string LDate;
  const std::time_t LMaintenant = std::time(nullptr);
  if (LMaintenant != LSeconde) {
    LSeconde = LMaintenant;
    LDate = DateHttpActuelle();
  }
  return LDate;
}

// A peer address as bytes; an IPv4 address reached through a dual-stack
// socket is given as the IPv4 address it is.
TypeAdresseSocketHttp AdresseSocket(const tcp::endpoint& E) {
  TypeAdresseSocketHttp R;
  R.Port = E.port();
  asio::ip::address A = E.address();
  if (A.is_v6() && A.to_v6().is_v4_mapped()) A = asio::ip::make_address_v4(asio::ip::v4_mapped, A.to_v6());
  if (A.is_v4()) {
    const auto B = A.to_v4().to_bytes();
    R.Famille = 2;
    R.Octets.assign(B.begin(), B.end());
  } else {
    const auto B = A.to_v6().to_bytes();
    R.Famille = 23;
    R.Octets.assign(B.begin(), B.end());
  }
  return R;
}

// The host name of a Host header value, without its port and brackets.
String HoteSansPort(const std::string& AHote) {
  std::string_view H = AHote;
  if (!H.empty() && H.front() == '[') {
    const auto LFin = H.find(']');
    return AsciiToString(LFin == std::string_view::npos ? H.substr(1) : H.substr(1, LFin - 1));
  }
  const auto LDeuxPoints = H.rfind(':');
  if (LDeuxPoints != std::string_view::npos) H = H.substr(0, LDeuxPoints);
  return AsciiToString(H);
}

void RemplirEchange(TEchangeServeurHttp& E, const TRequeteRecue& R) {
  const TypeEnteteRequeteHttp& H = R.Entete;
  E.AffecterIdRequete(R.Id);
  E.AffecterVerbe(VerbeHttpDeTexte(H.Methode));
  E.AffecterVersion(H.VersionMajeure, H.VersionMineure);
  for (const auto& [LNom, LValeur] : H.Entetes) E.AjouterEnteteRequete(LNom, LValeur);
  const TInfosConnexion& C = *R.Infos;
  E.AffecterAdresses(C.Locale, C.Distante);
  // The parts are given as decoded: a decoded path may hold "?" or "#",
  // which splitting the full URL again would take for its query.
  TypeUrlDecomposee U;
  U.Https = C.Https;
  U.Protocole = C.Https ? u"https" : u"http";
  U.NomServeur = H.Hote.empty() ? C.AdresseLocale : R.Hote;
  U.PortTcp = C.PortLocal;
  U.ParamUrl = H.Chemin;
  U.ExtraInfo = AsciiToString(H.Requete);
  E.AffecterUrlDecomposee(U);
  String LHote = U.NomServeur;
  if (LHote.find(u':') != String::npos) LHote = u"[" + LHote + u"]";
  String LCible = AsciiToString(H.Cible);
  if (LCible.empty() || LCible.front() != u'/') LCible = U.ParamUrl + U.ExtraInfo;
  E.AffecterUrlComplete(U.Protocole + u"://" + LHote + u":" + IntToStr(U.PortTcp) + LCible);
}

}  // namespace detail_ApiServeurHttp

using namespace detail_ApiServeurHttp;

// ---------------------------------------------------------------------------
// The request queue

struct TFileRequetesHttp::TEtat {
  std::weak_ptr<TApiServeurHttp::TEtat> ApiVivante;
  UInt64 Numero = 0;
  mutable std::mutex M;
  Boolean Annulee = false;
  std::deque<TOperation> Receptions;
  std::deque<std::shared_ptr<TRequeteRecue>> Pretes;
  TTableNoeudsRecycles<UInt64, std::shared_ptr<TRequeteRecue>> EnCours;
  TTableNoeudsRecycles<UInt64, TOperation> Operations;
  std::vector<String> Prefixes;

  // From a connection: false when the queue no longer takes requests.
  bool Deposer(const std::shared_ptr<TRequeteRecue>& R) {
    std::lock_guard L(M);
    if (Annulee) return false;
    if (Receptions.empty()) {
      Pretes.push_back(R);
      return true;
    }
    const TOperation Op = Receptions.front();
    Receptions.pop_front();
    RemplirEchange(*Op.Echange, *R);
    EnCours.Affecter(R->Id, R);
    Op.Completer(0, 0);
    return true;
  }

  void TerminerCorps(UInt64 AId, bool AReussi) {
    std::lock_guard L(M);
    const auto It = Operations.find(AId);
    if (It == Operations.end()) return;
    const TOperation Op = It->second;
    Operations.erase(It);
    if (!AReussi) {
      EnCours.erase(AId);
      Op.Completer(ERROR_CONNECTION_INVALID, 0);
      return;
    }
    const auto R = EnCours.find(AId);
    Cardinal LTaille = 0;
    if (R != EnCours.end()) {
      LTaille = static_cast<Cardinal>(R->second->Corps.size());
      Op.Echange->AjouterDonneesCorps(R->second->Corps.data(), R->second->Corps.size());
      TBytes().swap(R->second->Corps);
    }
    Op.Completer(ERROR_HANDLE_EOF, LTaille);
  }

  void TerminerEnvoi(UInt64 AId, Cardinal ACode, Cardinal ANbOctets) {
    std::lock_guard L(M);
    EnCours.erase(AId);
    const auto It = Operations.find(AId);
    if (It == Operations.end()) return;
    const TOperation Op = It->second;
    Operations.erase(It);
    Op.Completer(ACode, ANbOctets);
  }

  // The connection of a request went away: an operation waiting on it ends.
  void ConnexionFermee(UInt64 AId) {
    std::lock_guard L(M);
    for (auto It = Pretes.begin(); It != Pretes.end(); ++It)
      if ((*It)->Id == AId) {
        Pretes.erase(It);
        return;
      }
    const auto It = Operations.find(AId);
    if (It == Operations.end()) return;
    const TOperation Op = It->second;
    Operations.erase(It);
    EnCours.erase(AId);
    Op.Completer(ERROR_CONNECTION_INVALID, 0);
  }
};

// ---------------------------------------------------------------------------
// The server's state

struct TEcouteurHttp {
  std::string Cle;
  tcp::acceptor Accepteur;
  Boolean Https = false;
  Word Port = 0;
  Integer References = 0;
  std::shared_ptr<asio::ssl::context> Tls;
  // Guards the acceptor: its accepts run on its context's thread, and a
  // listener on every address that takes its port over closes it from the
  // thread that registers the prefix. Never held while taking the server's lock.
  std::mutex MAccepteur;
  explicit TEcouteurHttp(asio::io_context& C) : Accepteur(C) {}
  void Fermer() {
    std::lock_guard L(MAccepteur);
    boost::system::error_code ec;
    Accepteur.close(ec);
  }
};

struct TApiServeurHttp::TEtat {
  TypeLimitesServeurHttp Limites;
  // The contexts connections are spread over: the server's own, one per I/O
  // thread, or the one context of the loop that drives it.
  std::vector<asio::io_context*> Contextes;
  std::vector<std::unique_ptr<asio::io_context>> ContextesPropres;
  asio::io_context* Externe = nullptr;
  std::vector<asio::executor_work_guard<asio::io_context::executor_type>> Gardes;
  std::vector<std::thread> Threads;
  std::atomic<unsigned> Suivant{0};
  std::atomic<Integer> NombreConnexions{0};
  std::shared_ptr<TBudgetCorps> Budget;

  // Taken shared by the lookups of every request, exclusively to change.
  std::shared_mutex M;
  TTablePrefixesUrl Table;
  std::unordered_map<UInt64, std::weak_ptr<TFileRequetesHttp::TEtat>> Files;
  UInt64 NumeroFile = 0;
  std::map<std::string, std::shared_ptr<TEcouteurHttp>> Ecouteurs;
  TFiltreSocketHttp Filtre;
  std::shared_ptr<IFournisseurContexteTls> Tls;

  // Every open connection, to close them when the server stops.
  std::mutex MConnexions;
  std::unordered_map<TConnexionBase*, std::weak_ptr<TConnexionBase>> Connexions;

  asio::io_context& ContexteSuivant() {
    return *Contextes[Suivant.fetch_add(1, std::memory_order_relaxed) % Contextes.size()];
  }

  std::shared_ptr<TFileRequetesHttp::TEtat> TrouverFile(Boolean AHttps, const String& AAdresseLocale, Word APort,
                                                        const String& AHote, const String& AChemin) {
    std::shared_lock L(M);
    const auto* LEntree = Table.Trouver(AHttps, AAdresseLocale, APort, AHote, AChemin);
    if (!LEntree) return nullptr;
    const auto It = Files.find(LEntree->Contexte);
    return It == Files.end() ? nullptr : It->second.lock();
  }

  // ARaison: why the TLS side refused an HTTPS endpoint (ENOENT).
  Cardinal AcquerirEcouteur(const TypePrefixeUrl& P, std::string& ACle, String& ARaison);
  void LibererEcouteur(const std::string& ACle);
  void Accepter(const std::shared_ptr<TEcouteurHttp>& E);
  void NouvelleConnexion(const std::shared_ptr<TEcouteurHttp>& E, tcp::socket ASocket);
};

// ---------------------------------------------------------------------------
// A connection over a plain or a TLS stream

namespace detail_ApiServeurHttp {

enum class TypePhaseConnexion : Byte { Poignee, Entete, Corps, Service, Envoi, Vidange };

template <class TFlux>
class TConnexionHttp final : public TConnexionBase {
 public:
  static constexpr bool cTls = !std::is_same_v<TFlux, tcp::socket>;

  template <class... A>
  TConnexionHttp(TApiServeurHttp::TEtat& AApi, std::shared_ptr<asio::ssl::context> ATls, tcp::socket&& ASocket,
                 A&&... AArgs)
      : FApi(AApi),
        FTls(std::move(ATls)),
        FFlux(std::move(ASocket), std::forward<A>(AArgs)...),
        FMinuteur(FFlux.get_executor()) {
    ++FApi.NombreConnexions;
  }

  ~TConnexionHttp() override {
    --FApi.NombreConnexions;
    std::lock_guard L(FApi.MConnexions);
    FApi.Connexions.erase(this);
  }

  void Demarrer(const TypeAdresseSocketHttp& ALocale, const TypeAdresseSocketHttp& ADistante, Boolean AHttps) {
    auto LInfos = std::make_shared<TInfosConnexion>();
    LInfos->Https = AHttps;
    LInfos->PortLocal = ALocale.Port;
    LInfos->AdresseLocale = AdresseIpEnTexte(ALocale.Octets);
    LInfos->Locale = ALocale;
    LInfos->Distante = ADistante;
    FInfos = std::move(LInfos);
    // The first request's head (the TLS handshake included) must arrive
    // within the head delay from the connection.
    Armer(FApi.Limites.DelaiEntetesMs);
    if constexpr (!cTls) {
      // Writes are tried at once (Envoyer); the reads stay asynchronous.
      boost::system::error_code ec;
      FFlux.non_blocking(true, ec);
      FEcritureDirecte = !ec;
    }
    if constexpr (cTls) {
      FPhase = TypePhaseConnexion::Poignee;
      FFlux.async_handshake(asio::ssl::stream_base::server,
                            [S = Soi()](const boost::system::error_code& ec) {
                              if (ec) return S->Fermer();
                              S->LireEntete();
                            });
    } else {
      LireEntete();
    }
  }

  // AIci: the caller runs on the connection's own thread (the server thread
  // reading and writing itself), which does it at once; otherwise it is
  // posted to that thread.
  void DemanderCorps(std::shared_ptr<TRequeteRecue> R, bool AIci) override {
    if (AIci) return DebuterCorpsApresContinuer(R);
    asio::post(FFlux.get_executor(), [S = Soi(), R = std::move(R)] { S->DebuterCorpsApresContinuer(R); });
  }

  void DemanderEnvoi(std::shared_ptr<TRequeteRecue> R, std::string AOctets, bool AFermer, bool AIci) override {
    if (AIci) return Envoyer(R, std::move(AOctets), AFermer);
    asio::post(FFlux.get_executor(), [S = Soi(), R = std::move(R), O = std::move(AOctets), AFermer]() mutable {
      S->Envoyer(R, std::move(O), AFermer);
    });
  }

  void DemanderFermeture() override {
    asio::post(FFlux.get_executor(), [S = Soi()] { S->Fermer(); });
  }

  void FermerIci() override { Fermer(); }
  asio::io_context* Contexte() override {
    return &static_cast<asio::io_context&>(asio::query(FFlux.get_executor(), asio::execution::context));
  }

  auto Executeur() { return FFlux.get_executor(); }

 private:
  std::shared_ptr<TConnexionHttp> Soi() { return std::static_pointer_cast<TConnexionHttp>(shared_from_this()); }

  // ---- Deadlines: one timer per connection, moved only when a deadline
  // comes earlier than the one it waits for. ----
  void Armer(Int64 ADelaiMs) {
    FEcheance = THorloge::now() + std::chrono::milliseconds(ADelaiMs);
    if (!FMinuteurActif || FEcheance < FMinuteur.expiry()) Attendre();
  }
  void Desarmer() { FEcheance = THorloge::time_point::max(); }
  void Attendre() {
    FMinuteurActif = true;
    FMinuteur.expires_at(FEcheance);
    FMinuteur.async_wait([S = Soi(), LGeneration = ++FGeneration](const boost::system::error_code& ec) {
      if (ec || LGeneration != S->FGeneration || S->FFermee) return;
      if (S->FEcheance == THorloge::time_point::max()) {
        S->FMinuteurActif = false;
      } else if (THorloge::now() < S->FEcheance) {
        S->Attendre();
      } else {
        S->FMinuteurActif = false;
        S->Expiration();
      }
    });
  }

  void Expiration() {
    switch (FPhase) {
      case TypePhaseConnexion::Entete:
        // A kept-alive connection that stayed idle is closed quietly; one
        // that started a head and did not finish it is told so.
        if (FTampon.empty() && !FPremiere) return Fermer();
        [[fallthrough]];
      case TypePhaseConnexion::Poignee:
      case TypePhaseConnexion::Corps:
        EcrireSansAttendre(408);
        return Fermer();
      default:
        return Fermer();
    }
  }

  // A last answer written only when the socket takes it at once: the client
  // is not waited for any more.
  void EcrireSansAttendre(Word AStatut) {
    if constexpr (!cTls) {
      if (FPhase == TypePhaseConnexion::Poignee) return;
      const std::string LOctets = ReponseErreur(AStatut, true);
      boost::system::error_code ec;
      FFlux.non_blocking(true, ec);
      if (!ec) FFlux.write_some(asio::buffer(LOctets), ec);
    } else {
      (void)AStatut;
    }
  }

  void Fermer() {
    if (FFermee) return;
    FFermee = true;
    boost::system::error_code ec;
    FFlux.lowest_layer().close(ec);
    FMinuteur.cancel();
    if (FFile && FRequete) FFile->ConnexionFermee(FRequete->Id);
    FRequete.reset();
  }

  // Closes after a last answer: no more sending, what the client still sends
  // is read and dropped for a short while, so that the answer is not lost to
  // a reset.
  void FermerProprement() {
    if (FFermee) return;
    FPhase = TypePhaseConnexion::Vidange;
    if constexpr (cTls) {
      return Fermer();
    } else {
      boost::system::error_code ec;
      FFlux.shutdown(tcp::socket::shutdown_send, ec);
      if (ec) return Fermer();
      FOctetsJetes = 0;
      Armer(std::min<Int64>(2000, FApi.Limites.DelaiEntetesMs));
      Vider();
    }
  }

  void Vider() {
    FFlux.async_read_some(asio::buffer(FLecture), [S = Soi()](const boost::system::error_code& ec, std::size_t n) {
      S->FOctetsJetes += n;
      if (ec || S->FFermee || S->FOctetsJetes > 1024 * 1024) return S->Fermer();
      S->Vider();
    });
  }

  std::string ReponseErreur(Word AStatut, bool AFermer) {
    TypeReponseHttpPreparee P;
    P.Statut = AStatut;
    const std::string LTexte = UTF8Encode(TUtilitaireConnexionHttp::DescriptionStatut(AStatut));
    TBytes LCorps(LTexte.begin(), LTexte.end());
    LCorps.push_back('\n');
    P.Corps = &LCorps;
    P.Entetes.emplace_back("Content-Type", "text/plain; charset=utf-8");
    TypeEcritureReponseHttp W;
    W.Fermer = AFermer;
    W.Date = DateCourante();
    std::string R = EcrireEnteteReponseHttp(P, W);
    R.append(LCorps.begin(), LCorps.end());
    return R;
  }

  // An answer of the connection itself (refused request, no service for the
  // URL); then the next request, or a close.
  void RepondreErreur(Word AStatut, bool AFermer) {
    FPhase = TypePhaseConnexion::Envoi;
    Armer(FApi.Limites.DelaiEnvoiMs);
    FEnvoi = ReponseErreur(AStatut, AFermer);
    FRequete.reset();
    asio::async_write(FFlux, asio::buffer(FEnvoi),
                      [S = Soi(), AFermer](const boost::system::error_code& ec, std::size_t) {
                        if (ec || S->FFermee) return S->Fermer();
                        if (AFermer) return S->FermerProprement();
                        S->RequeteSuivante();
                      });
  }

  // ---- The head ----
  void RequeteSuivante() {
    FPremiere = false;
    FFile.reset();
    FInactif = FTampon.empty();
    if (FInactif) Armer(FApi.Limites.DelaiInactiviteMs);
    else Armer(FApi.Limites.DelaiEntetesMs);
    LireEntete();
  }

  void LireEntete() {
    FPhase = TypePhaseConnexion::Entete;
    if (!FTampon.empty() && AnalyserEntete()) return;
    if (FFermee) return;
    FFlux.async_read_some(asio::buffer(FLecture), [S = Soi()](const boost::system::error_code& ec, std::size_t n) {
      if (ec || S->FFermee) return S->Fermer();
      if (S->FInactif) {
        S->FInactif = false;
        S->Armer(S->FApi.Limites.DelaiEntetesMs);
      }
      S->FTampon.append(S->FLecture.data(), n);
      S->LireEntete();
    });
  }

  // True when the head was dealt with (complete or refused).
  bool AnalyserEntete() {
    TypeLimitesRequeteHttp LLimites;
    LLimites.TailleMaxEntetes = FApi.Limites.TailleMaxEntetes;
    TypeEnteteRequeteHttp H;
    std::size_t LTaille = 0;
    Word LStatut = 0;
    switch (AnalyserEnteteRequeteHttp(FTampon, LLimites, H, LTaille, LStatut)) {
      case TypeResultatAnalyseHttp::Incomplet:
        return false;
      case TypeResultatAnalyseHttp::Refuse:
        // Nothing after a refused head can be trusted to start a request.
        FTampon.clear();
        RepondreErreur(LStatut, true);
        return true;
      case TypeResultatAnalyseHttp::Complet:
        break;
    }
    FTampon.erase(0, LTaille);
    TraiterEntete(std::move(H));
    return true;
  }

  void TraiterEntete(TypeEnteteRequeteHttp&& H) {
    auto R = std::make_shared<TRequeteRecue>();
    R->Id = ++GIdRequete;
    R->Entete = std::move(H);
    R->Infos = FInfos;
    R->Connexion = weak_from_this();
    R->Budget = FApi.Budget;
    const TypeEnteteRequeteHttp& E = R->Entete;
    const bool LAvecCorps = E.Cadrage != TypeCadrageCorpsHttp::Aucun;
    R->Hote = HoteSansPort(E.Hote);
    FFile = FApi.TrouverFile(FInfos->Https, FInfos->AdresseLocale, FInfos->PortLocal, R->Hote, E.Chemin);
    if (!FFile) return RepondreErreur(404, LAvecCorps || !E.GarderConnexion);
    if (E.Cadrage == TypeCadrageCorpsHttp::Taille && E.TailleCorps > TailleMaxCorps(0)) {
      FFile.reset();
      return RepondreErreur(413, true);
    }
    FRequete = std::move(R);
    if (!LAvecCorps) return Deposer();
    if (E.Continuer100 || E.Cadrage != TypeCadrageCorpsHttp::Taille || E.TailleCorps > cTailleCorpsAvecEntete) {
      // The handling decides on the head first (with the limit of the
      // handler it routes the request to): the body is asked for (and a
      // 100 Continue sent, when the client waits for one) only when the head
      // was not answered. Meanwhile the connection reads nothing more.
      FRequete->CorpsLu = false;
      return Deposer();
    }
    FCorpsPourFile = false;
    DebuterCorps();
  }

  // The largest body of the request: the server's limit, the exchange's own
  // when it is lower, and never more than the whole budget.
  UInt64 TailleMaxCorps(UInt64 ALimiteEchange) const {
    UInt64 R = std::min(FApi.Limites.TailleMaxCorps, FApi.Budget->Maximum);
    if (ALimiteEchange != 0) R = std::min(R, ALimiteEchange);
    return R;
  }

  // ---- The body ----
  void DebuterCorps() {
    if (PreparerCorps()) LancerLectureCorps();
  }

  // False when the body is refused (answered) before any byte of it is
  // read: too large for this request, or, sized, more than the bodies in
  // memory may take now.
  bool PreparerCorps() {
    const TypeEnteteRequeteHttp& E = FRequete->Entete;
    const UInt64 LMax = TailleMaxCorps(FRequete->TailleMaxCorps);
    if (E.Cadrage == TypeCadrageCorpsHttp::Taille) {
      const Word LRefus = E.TailleCorps > LMax ? 413 : !FRequete->Reserver(E.TailleCorps) ? 503 : 0;
      if (LRefus != 0) {
        RefuserCorps(LRefus);
        return false;
      }
      FResteCorps = E.TailleCorps;
      // The whole reserved size: the body never takes more than it holds.
      FRequete->Corps.reserve(static_cast<std::size_t>(E.TailleCorps));
    } else {
      FDecodeur = std::make_unique<TDecodeurMorceauxHttp>(LMax);
    }
    return true;
  }

  void LancerLectureCorps() {
    FPhase = TypePhaseConnexion::Corps;
    Armer(FApi.Limites.DelaiCorpsMs);
    LireCorps();
  }

  // A body refused before it is read: answered, and the connection closed
  // since the client may be sending it.
  void RefuserCorps(Word AStatut) {
    AbandonnerCorps();
    FTampon.clear();
    RepondreErreur(AStatut, true);
  }

  // A chunked body reserves its memory as it grows, before the bytes read
  // are decoded (the decoded body is never longer than they are); false,
  // answered with 503, when the budget cannot take them.
  bool ReserverMorceaux() {
    TBytes& C = FRequete->Corps;
    const UInt64 LBesoin = C.size() + FTampon.size();
    const UInt64 LReserve = FRequete->Reserve.load();
    if (LBesoin <= LReserve) return true;
    const UInt64 LMax = TailleMaxCorps(FRequete->TailleMaxCorps);
    const UInt64 LCible = std::max(LBesoin, std::min(std::max<UInt64>(2 * LReserve, 65536), LMax));
    if (!FRequete->Reserver(LCible - LReserve)) {
      RefuserCorps(503);
      return false;
    }
    C.reserve(static_cast<std::size_t>(LCible));
    return true;
  }

  void LireCorps() {
    if (!FTampon.empty() || (FDecodeur == nullptr && FResteCorps == 0)) {
      const int LEtat = ConsommerCorps();
      if (LEtat > 0) return FinCorps();
      if (LEtat < 0) return;
    }
    FFlux.async_read_some(asio::buffer(FLecture), [S = Soi()](const boost::system::error_code& ec, std::size_t n) {
      if (ec || S->FFermee) return S->EchecCorps();
      S->FTampon.append(S->FLecture.data(), n);
      S->LireCorps();
    });
  }

  // 1: the body is whole; 0: more is needed; -1: refused (answered).
  int ConsommerCorps() {
    if (!FDecodeur) {
      const std::size_t LPris = static_cast<std::size_t>(std::min<UInt64>(FResteCorps, FTampon.size()));
      FRequete->Corps.insert(FRequete->Corps.end(), FTampon.begin(), FTampon.begin() + LPris);
      FTampon.erase(0, LPris);
      FResteCorps -= LPris;
      return FResteCorps == 0 ? 1 : 0;
    }
    if (!ReserverMorceaux()) return -1;
    std::size_t LUtilises = 0;
    const auto LEtat = FDecodeur->Lire(FTampon, FRequete->Corps, LUtilises);
    FTampon.erase(0, LUtilises);
    if (LEtat == TDecodeurMorceauxHttp::TypeEtat::Termine) return 1;
    if (LEtat == TDecodeurMorceauxHttp::TypeEtat::Incomplet) return 0;
    RefuserCorps(FDecodeur->Statut());
    return -1;
  }

  void FinCorps() {
    FDecodeur.reset();
    FRequete->CorpsLu = true;
    if (FCorpsPourFile) {
      FPhase = TypePhaseConnexion::Service;
      Desarmer();
      FFile->TerminerCorps(FRequete->Id, true);
      return;
    }
    Deposer();
  }

  // The body could not be read: a queue waiting for it is told.
  void AbandonnerCorps() {
    FDecodeur.reset();
    if (FRequete) {
      TBytes().swap(FRequete->Corps);
      FRequete->RendreReserve();
    }
    if (FCorpsPourFile && FFile && FRequete) FFile->TerminerCorps(FRequete->Id, false);
    FFile.reset();
    FRequete.reset();
  }

  void EchecCorps() {
    AbandonnerCorps();
    Fermer();
  }

  void DebuterCorpsApresContinuer(const std::shared_ptr<TRequeteRecue>& R) {
    if (FFermee || FRequete != R) {
      if (FFile) FFile->TerminerCorps(R->Id, false);
      return;
    }
    FCorpsPourFile = true;
    // A client told its body is refused does not send it.
    if (!PreparerCorps()) return;
    if (!R->Entete.Continuer100) return LancerLectureCorps();
    FPhase = TypePhaseConnexion::Corps;
    Armer(FApi.Limites.DelaiCorpsMs);
    static const std::string cContinuer = "HTTP/1.1 100 Continue\r\n\r\n";
    asio::async_write(FFlux, asio::buffer(cContinuer), [S = Soi()](const boost::system::error_code& ec, std::size_t) {
      if (ec || S->FFermee) return S->EchecCorps();
      S->LireCorps();
    });
  }

  // ---- Hand-over and response ----
  void Deposer() {
    FPhase = TypePhaseConnexion::Service;
    Desarmer();
    if (!FFile->Deposer(FRequete)) {
      FFile.reset();
      RepondreErreur(503, true);
    }
  }

  void Envoyer(const std::shared_ptr<TRequeteRecue>& R, std::string&& AOctets, bool AFermer) {
    if (FFermee || FRequete != R) {
      if (FFile) FFile->TerminerEnvoi(R->Id, ERROR_CONNECTION_INVALID, 0);
      return;
    }
    FPhase = TypePhaseConnexion::Envoi;
    Armer(FApi.Limites.DelaiEnvoiMs);
    FEnvoi = std::move(AOctets);
    std::size_t LEcrits = 0;
    if constexpr (!cTls) {
      if (FEcritureDirecte) {
        // The socket is non-blocking: an answer the socket takes whole (the
        // usual case) is done now, without a round through the reactor.
        boost::system::error_code ec;
        LEcrits = FFlux.write_some(asio::buffer(FEnvoi), ec);
        if (ec == asio::error::would_block || ec == asio::error::try_again) ec.clear();
        if (ec || LEcrits == FEnvoi.size()) return FinEnvoi(ec, LEcrits, AFermer);
      }
    }
    asio::async_write(FFlux, asio::buffer(FEnvoi) + LEcrits,
                      [S = Soi(), AFermer, LEcrits](const boost::system::error_code& ec, std::size_t n) {
                        S->FinEnvoi(ec, LEcrits + n, AFermer);
                      });
  }

  void FinEnvoi(const boost::system::error_code& ec, std::size_t AEcrits, bool AFermer) {
    const auto LFile = FFile;
    const auto LRequete = std::move(FRequete);
    if (LFile && LRequete)
      LFile->TerminerEnvoi(LRequete->Id, ec ? static_cast<Cardinal>(ec.value()) : 0, static_cast<Cardinal>(AEcrits));
    if (ec || FFermee) return Fermer();
    if (AFermer) return FermerProprement();
    RequeteSuivante();
  }

  TApiServeurHttp::TEtat& FApi;
  std::shared_ptr<asio::ssl::context> FTls;
  TFlux FFlux;
  asio::steady_timer FMinuteur;
  THorloge::time_point FEcheance = THorloge::time_point::max();
  UInt64 FGeneration = 0;
  bool FMinuteurActif = false;
  TypePhaseConnexion FPhase = TypePhaseConnexion::Entete;
  bool FFermee = false;
  bool FPremiere = true;
  bool FInactif = false;
  bool FCorpsPourFile = false;
  bool FEcritureDirecte = false;
  std::shared_ptr<const TInfosConnexion> FInfos;
  std::string FTampon;
  std::array<char, 16384> FLecture{};
  std::string FEnvoi;
  std::shared_ptr<TRequeteRecue> FRequete;
  std::shared_ptr<TFileRequetesHttp::TEtat> FFile;
  std::unique_ptr<TDecodeurMorceauxHttp> FDecodeur;
  UInt64 FResteCorps = 0;
  std::size_t FOctetsJetes = 0;
};

}  // namespace detail_ApiServeurHttp

// ---------------------------------------------------------------------------
// Listening

Cardinal TApiServeurHttp::TEtat::AcquerirEcouteur(const TypePrefixeUrl& P, std::string& ACle, String& ARaison) {
  TBytes LIp;
  const bool LTous = P.EstTousHotes() || !EssayerTexteEnAdresseIp(P.Hote, LIp);
  const std::string LCleTous = "*:" + std::to_string(P.Port);
  const std::string LCleIp = LTous ? LCleTous : UTF8Encode(AdresseIpEnTexte(LIp)) + ":" + std::to_string(P.Port);
  for (const std::string* LCle : {&LCleTous, &LCleIp}) {
    const auto It = Ecouteurs.find(*LCle);
    if (It == Ecouteurs.end()) continue;
    if (It->second->Https != P.Https) return EADDRINUSE;
    ++It->second->References;
    ACle = *LCle;
    return 0;
  }
  // A listener on every address takes the port over from the listeners on
  // given addresses of the same port (the system would refuse to bind it
  // beside them): their prefixes are then served through it, as they are
  // when they come after it.
  std::vector<std::shared_ptr<TEcouteurHttp>> LRepris;
  if (LTous) {
    for (const auto& [LCle, LEcouteur] : Ecouteurs) {
      if (LEcouteur->Port != P.Port) continue;
      if (LEcouteur->Https != P.Https) return EADDRINUSE;
      if (std::find(LRepris.begin(), LRepris.end(), LEcouteur) == LRepris.end()) LRepris.push_back(LEcouteur);
    }
  }
  auto E = std::make_shared<TEcouteurHttp>(*Contextes[0]);
  E->Cle = LCleIp;
  E->Https = P.Https;
  E->Port = P.Port;
  if (P.Https) {
    void* LContexte = Tls ? Tls->ContexteTls(LTous ? String() : P.Hote, P.Port, ARaison) : nullptr;
    if (!LContexte) return ENOENT;
    SSL_CTX_up_ref(static_cast<SSL_CTX*>(LContexte));
    E->Tls = std::make_shared<asio::ssl::context>(static_cast<SSL_CTX*>(LContexte));
  }
  auto Ouvrir = [](const std::shared_ptr<TEcouteurHttp>& AEcouteur, const tcp::endpoint& AFin,
                   bool ADouble) -> boost::system::error_code {
    tcp::acceptor& A = AEcouteur->Accepteur;
    boost::system::error_code ec;
    A.open(AFin.protocol(), ec);
    if (ec) return ec;
    A.set_option(asio::socket_base::reuse_address(true), ec);
    if (ADouble) A.set_option(asio::ip::v6_only(false), ec);
    if (!ec) A.bind(AFin, ec);
    if (!ec) A.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
      boost::system::error_code LIgnore;
      A.close(LIgnore);
    }
    return ec;
  };
  std::vector<tcp::endpoint> LFinsReprises;
  for (const auto& R : LRepris) {
    boost::system::error_code LIgnore;
    LFinsReprises.push_back(R->Accepteur.local_endpoint(LIgnore));
    R->Fermer();
  }
  boost::system::error_code ec;
  if (LTous) {
    ec = Ouvrir(E, tcp::endpoint(asio::ip::address_v6::any(), P.Port), true);
    // A machine without IPv6 listens on every IPv4 address.
    if (ec && ec != asio::error::address_in_use && ec != asio::error::access_denied)
      ec = Ouvrir(E, tcp::endpoint(asio::ip::address_v4::any(), P.Port), false);
  } else {
    asio::ip::address LAdresse;
    if (LIp.size() == 4) {
      asio::ip::address_v4::bytes_type B;
      std::memcpy(B.data(), LIp.data(), 4);
      LAdresse = asio::ip::address_v4(B);
    } else {
      asio::ip::address_v6::bytes_type B;
      std::memcpy(B.data(), LIp.data(), 16);
      LAdresse = asio::ip::address_v6(B);
    }
    ec = Ouvrir(E, tcp::endpoint(LAdresse, P.Port), false);
  }
  if (ec) {
    // The listeners taken over listen again where they did (a port taken
    // meanwhile by another program leaves them closed).
    for (std::size_t I = 0; I < LRepris.size(); ++I) {
      const auto& R = LRepris[I];
      std::unique_lock LVerrou(R->MAccepteur);
      if (Ouvrir(R, LFinsReprises[I], false)) continue;
      LVerrou.unlock();
      asio::post(*Contextes[0], [this, R] { Accepter(R); });
    }
    return ec.value() ? static_cast<Cardinal>(ec.value()) : EINVAL;
  }
  E->References = 1;
  for (const auto& R : LRepris) {
    E->References += R->References;
    // Their keys now name the listener on every address.
    for (auto& [LCle, LEcouteur] : Ecouteurs)
      if (LEcouteur == R) LEcouteur = E;
  }
  Ecouteurs[E->Cle] = E;
  ACle = E->Cle;
  asio::post(*Contextes[0], [this, E] { Accepter(E); });
  return 0;
}

void TApiServeurHttp::TEtat::LibererEcouteur(const std::string& ACle) {
  const auto It = Ecouteurs.find(ACle);
  if (It == Ecouteurs.end() || --It->second->References > 0) return;
  std::shared_ptr<TEcouteurHttp> E = It->second;
  // A listener on every address may be named by the keys of the listeners it took over.
  std::erase_if(Ecouteurs, [&E](const auto& AEntree) { return AEntree.second == E; });
  // Closed on its own thread, where its accepts run; closed at once when the
  // server no longer runs.
  if (Externe || Contextes[0]->stopped()) E->Fermer();
  else asio::post(*Contextes[0], [E] { E->Fermer(); });
}

void TApiServeurHttp::TEtat::Accepter(const std::shared_ptr<TEcouteurHttp>& E) {
  std::lock_guard L(E->MAccepteur);
  if (!E->Accepteur.is_open()) return;
  E->Accepteur.async_accept(ContexteSuivant(), [this, E](const boost::system::error_code& ec, tcp::socket S) {
    // A closed listener (one taken over may listen again with an accept of its own).
    if (ec == asio::error::operation_aborted) return;
    {
      std::lock_guard L(E->MAccepteur);
      if (!E->Accepteur.is_open()) return;
    }
    if (!ec) {
      NouvelleConnexion(E, std::move(S));
    } else if (ec != asio::error::connection_aborted) {
      // Out of descriptors or memory: accepting again at once would only
      // spin; the waiting clients stay in the backlog meanwhile.
      auto LPause = std::make_shared<asio::steady_timer>(*Contextes[0], std::chrono::milliseconds(100));
      LPause->async_wait([this, E, LPause](const boost::system::error_code&) { Accepter(E); });
      return;
    }
    Accepter(E);
  });
}

void TApiServeurHttp::TEtat::NouvelleConnexion(const std::shared_ptr<TEcouteurHttp>& E, tcp::socket ASocket) {
  boost::system::error_code ec;
  const tcp::endpoint LDistante = ASocket.remote_endpoint(ec);
  if (ec) return;
  const tcp::endpoint LLocale = ASocket.local_endpoint(ec);
  if (ec) return;
  const TypeAdresseSocketHttp LAdresseDistante = AdresseSocket(LDistante);
  TFiltreSocketHttp LFiltre;
  {
    std::shared_lock L(M);
    LFiltre = Filtre;
  }
  // Refused peers and connections beyond the limit are closed before
  // anything is read from them.
  if (LFiltre && !LFiltre(LAdresseDistante.Octets)) return;
  if (NombreConnexions.load() >= Limites.NombreMaxConnexions) return;
  ASocket.set_option(tcp::no_delay(true), ec);
  const TypeAdresseSocketHttp LAdresseLocale = AdresseSocket(LLocale);
  auto Lancer = [&](auto P, Boolean AHttps) {
    {
      std::lock_guard L(MConnexions);
      Connexions[P.get()] = P;
    }
    asio::post(P->Executeur(), [P, LAdresseLocale, LAdresseDistante, AHttps] {
      P->Demarrer(LAdresseLocale, LAdresseDistante, AHttps);
    });
  };
  if (E->Https)
    Lancer(std::make_shared<TConnexionHttp<asio::ssl::stream<tcp::socket>>>(*this, E->Tls, std::move(ASocket), *E->Tls),
           true);
  else
    Lancer(std::make_shared<TConnexionHttp<tcp::socket>>(*this, nullptr, std::move(ASocket)), false);
}

// ---------------------------------------------------------------------------
// TApiServeurHttp

namespace detail_ApiServeurHttp {

// Contexts of the server's own, each run by a thread of its own.
void LancerThreads(TApiServeurHttp::TEtat& E, int ANombre) {
  const std::size_t LPremier = E.Contextes.size();
  for (int I = 0; I < ANombre; ++I) {
    E.ContextesPropres.push_back(std::make_unique<asio::io_context>(1));
    E.Contextes.push_back(E.ContextesPropres.back().get());
    E.Gardes.push_back(asio::make_work_guard(*E.Contextes.back()));
  }
  for (std::size_t I = LPremier; I < E.Contextes.size(); ++I)
    E.Threads.emplace_back([C = E.Contextes[I]] { C->run(); });
}

// The open connections, taken under the lock and used after it: the last
// reference to a connection may go with them, and its destructor takes that lock.
std::vector<std::shared_ptr<TConnexionBase>> ConnexionsOuvertes(TApiServeurHttp::TEtat& E) {
  std::vector<std::shared_ptr<TConnexionBase>> R;
  std::lock_guard L(E.MConnexions);
  for (auto& [LPtr, LConnexion] : E.Connexions)
    if (auto C = LConnexion.lock()) R.push_back(std::move(C));
  return R;
}

// Stops the server's own threads once their connections were asked to
// close; the handlers still queued hold connections: they go with the contexts.
void ArreterThreads(TApiServeurHttp::TEtat& E) {
  E.Gardes.clear();
  for (auto& C : E.ContextesPropres) C->stop();
  for (auto& T : E.Threads) T.join();
  E.Threads.clear();
  E.ContextesPropres.clear();
}

}  // namespace detail_ApiServeurHttp

TApiServeurHttp::TApiServeurHttp(const TypeLimitesServeurHttp& ALimites) : FEtat(std::make_shared<TEtat>()) {
  FEtat->Limites = ALimites;
  FEtat->Budget = std::make_shared<TBudgetCorps>(ALimites.TailleMaxCorpsEnCours);
  LancerThreads(*FEtat, std::max(1, ALimites.NombreThreads));
}

TApiServeurHttp::TApiServeurHttp(const TypeLimitesServeurHttp& ALimites, boost::asio::io_context& AContexte)
    : FEtat(std::make_shared<TEtat>()) {
  FEtat->Limites = ALimites;
  FEtat->Budget = std::make_shared<TBudgetCorps>(ALimites.TailleMaxCorpsEnCours);
  FEtat->Externe = &AContexte;
  FEtat->Contextes.push_back(&AContexte);
  // The loop's thread is the first of the I/O threads; the others share the
  // connections with it.
  LancerThreads(*FEtat, std::max(1, ALimites.NombreThreads) - 1);
}

TApiServeurHttp::~TApiServeurHttp() {
  TEtat& E = *FEtat;
  if (E.Externe) {
    // On the thread that drives the context, which no longer runs it: all
    // is closed here, then the aborted operations are run once so that the
    // connections they hold go now, while this server still stands.
    {
      std::lock_guard L(E.M);
      for (auto& [LCle, LEcouteur] : E.Ecouteurs) {
        LEcouteur->Fermer();
      }
      E.Ecouteurs.clear();
    }
    // Connections of the other I/O threads are closed on their own threads.
    std::vector<std::shared_ptr<TConnexionBase>> LConnexions = ConnexionsOuvertes(E);
    std::erase_if(LConnexions, [&E](const std::shared_ptr<TConnexionBase>& C) {
      if (C->Contexte() == E.Externe) return false;
      C->DemanderFermeture();
      return true;
    });
    ArreterThreads(E);
    for (const auto& C : LConnexions) C->FermerIci();
    LConnexions.clear();
    if (E.Externe->stopped()) E.Externe->restart();
    E.Externe->poll();
    return;
  }
  {
    std::lock_guard L(E.M);
    for (auto& [LCle, LEcouteur] : E.Ecouteurs)
      asio::post(*E.Contextes[0], [LEcouteur = LEcouteur] { LEcouteur->Fermer(); });
    E.Ecouteurs.clear();
  }
  for (const auto& C : ConnexionsOuvertes(E)) C->DemanderFermeture();
  ArreterThreads(E);
  E.Contextes.clear();
}

TApiServeurHttp& TApiServeurHttp::Defaut() {
  static TApiServeurHttp LServeur;
  return LServeur;
}

const TypeLimitesServeurHttp& TApiServeurHttp::Limites() const { return FEtat->Limites; }

void TApiServeurHttp::SetFiltreSocket(TFiltreSocketHttp AFiltre) {
  std::lock_guard L(FEtat->M);
  FEtat->Filtre = std::move(AFiltre);
}

void TApiServeurHttp::SetFournisseurTls(std::shared_ptr<IFournisseurContexteTls> AFournisseur) {
  std::lock_guard L(FEtat->M);
  FEtat->Tls = std::move(AFournisseur);
}

std::shared_ptr<TFileRequetesHttp> TApiServeurHttp::CreerFileRequetes() {
  auto F = std::make_shared<TFileRequetesHttp::TEtat>();
  F->ApiVivante = FEtat;
  {
    std::lock_guard L(FEtat->M);
    F->Numero = ++FEtat->NumeroFile;
    FEtat->Files[F->Numero] = F;
  }
  return std::shared_ptr<TFileRequetesHttp>(new TFileRequetesHttp(F));
}

Integer TApiServeurHttp::NombreConnexions() const { return FEtat->NombreConnexions.load(); }

UInt64 TApiServeurHttp::OctetsCorpsEnCours() const { return FEtat->Budget->EnCours.load(); }

UInt64 TApiServeurHttp::PointeOctetsCorpsEnCours() const { return FEtat->Budget->Pointe.load(); }

// ---------------------------------------------------------------------------
// TFileRequetesHttp

TFileRequetesHttp::TFileRequetesHttp(std::shared_ptr<TEtat> AEtat) : FEtat(std::move(AEtat)) {}

TFileRequetesHttp::~TFileRequetesHttp() { Fermer(); }

Cardinal TFileRequetesHttp::AjouterUrl(const String& APrefixe, String* ARaison) {
  auto LApi = FEtat->ApiVivante.lock();
  if (!LApi) return ENOENT;
  TypePrefixeUrl P;
  if (!TypePrefixeUrl::EssayerDecomposer(APrefixe, P)) return EINVAL;
  std::lock_guard L(LApi->M);
  try {
    LApi->Table.Ajouter(APrefixe, FEtat->Numero);
  } catch (const Exception&) {
    return EEXIST;
  }
  std::string LCle;
  String LRaison;
  const Cardinal LCode = LApi->AcquerirEcouteur(P, LCle, LRaison);
  if (LCode != 0) {
    LApi->Table.Enlever(APrefixe);
    if (ARaison) *ARaison = LRaison;
    return LCode;
  }
  std::lock_guard LF(FEtat->M);
  FEtat->Prefixes.push_back(APrefixe);
  FEtat->Prefixes.push_back(AsciiToString(LCle));
  return 0;
}

void TFileRequetesHttp::Recevoir(TSequenceurOperationsOverlapped& ASequenceur, TypeOverlapped* APtr,
                                 TEchangeServeurHttp* AEchange) {
  const TOperation Op{&ASequenceur, APtr, AEchange};
  std::lock_guard L(FEtat->M);
  if (FEtat->Annulee) return Op.Completer(ERROR_OPERATION_ABORTED, 0);
  if (FEtat->Pretes.empty()) {
    FEtat->Receptions.push_back(Op);
    return;
  }
  std::shared_ptr<TRequeteRecue> R = std::move(FEtat->Pretes.front());
  FEtat->Pretes.pop_front();
  RemplirEchange(*AEchange, *R);
  FEtat->EnCours.Affecter(R->Id, R);
  Op.Completer(0, 0);
}

void TFileRequetesHttp::RecevoirCorps(TSequenceurOperationsOverlapped& ASequenceur, TypeOverlapped* APtr,
                                      UInt64 AIdRequete, TEchangeServeurHttp* AEchange) {
  const TOperation Op{&ASequenceur, APtr, AEchange};
  std::shared_ptr<TRequeteRecue> R;
  {
    std::lock_guard L(FEtat->M);
    if (FEtat->Annulee) return Op.Completer(ERROR_OPERATION_ABORTED, 0);
    const auto It = FEtat->EnCours.find(AIdRequete);
    if (It == FEtat->EnCours.end()) return Op.Completer(ERROR_CONNECTION_INVALID, 0);
    R = It->second;
    if (R->CorpsLu) {
      // Read with the head: the owner's thread takes it now.
      const Cardinal LTaille = static_cast<Cardinal>(R->Corps.size());
      AEchange->AjouterDonneesCorps(R->Corps.data(), R->Corps.size());
      TBytes().swap(R->Corps);
      return Op.Completer(ERROR_HANDLE_EOF, LTaille);
    }
    R->TailleMaxCorps = AEchange->GetTailleMaxCorps();
    FEtat->Operations.Affecter(AIdRequete, Op);
  }
  // The queue's owner runs the loop of its context: a connection of that
  // context is its own.
  if (auto C = R->Connexion.lock()) C->DemanderCorps(R, C->Contexte() == &ASequenceur.PortTerminaison());
  else FEtat->ConnexionFermee(AIdRequete);
}

void TFileRequetesHttp::Envoyer(TSequenceurOperationsOverlapped& ASequenceur, TypeOverlapped* APtr,
                                UInt64 AIdRequete, const TEchangeServeurHttp& AEchange) {
  const TOperation Op{&ASequenceur, APtr, nullptr};
  std::shared_ptr<TRequeteRecue> R;
  {
    std::lock_guard L(FEtat->M);
    if (FEtat->Annulee) return Op.Completer(ERROR_OPERATION_ABORTED, 0);
    const auto It = FEtat->EnCours.find(AIdRequete);
    if (It == FEtat->EnCours.end()) return Op.Completer(ERROR_CONNECTION_INVALID, 0);
    R = It->second;
    FEtat->Operations.Affecter(AIdRequete, Op);
  }
  TypeReponseHttpPreparee P = AEchange.PreparerReponseHttp();
  // An exchange that was given no status was not handled: it is not
  // reported to the client as a success.
  if (P.Statut == 0) {
    P.Statut = 500;
    P.Raison = std::string_view();
  }
  const TypeEnteteRequeteHttp& H = R->Entete;
  TypeEcritureReponseHttp W;
  W.Head = H.Methode == "HEAD";
  // A body left unread would be taken for the next request.
  W.Fermer = AEchange.GetFermerConnexion() || !H.GarderConnexion || !R->CorpsLu;
  W.GarderHttp10 = !W.Fermer && H.VersionMineure == 0;
  W.Date = DateCourante();
  std::string LOctets = EcrireEnteteReponseHttp(P, W);
  if (P.Corps && CorpsEnvoye(P, W)) LOctets.append(P.Corps->begin(), P.Corps->end());
  // The request's body goes with its exchange, given back once this returns.
  R->RendreReserve();
  if (auto C = R->Connexion.lock())
    C->DemanderEnvoi(R, std::move(LOctets), W.Fermer, C->Contexte() == &ASequenceur.PortTerminaison());
  else FEtat->TerminerEnvoi(AIdRequete, ERROR_CONNECTION_INVALID, 0);
}

Boolean TFileRequetesHttp::CorpsDejaLu(UInt64 AIdRequete) const {
  std::lock_guard L(FEtat->M);
  const auto It = FEtat->EnCours.find(AIdRequete);
  return It != FEtat->EnCours.end() && It->second->CorpsLu;
}

void TFileRequetesHttp::Annuler() {
  std::vector<std::shared_ptr<TConnexionBase>> LConnexions;
  {
    std::lock_guard L(FEtat->M);
    FEtat->Annulee = true;
    for (const TOperation& Op : FEtat->Receptions) Op.Completer(ERROR_OPERATION_ABORTED, 0);
    FEtat->Receptions.clear();
    for (const auto& [LId, Op] : FEtat->Operations) Op.Completer(ERROR_OPERATION_ABORTED, 0);
    FEtat->Operations.clear();
    for (const auto& R : FEtat->Pretes)
      if (auto C = R->Connexion.lock()) LConnexions.push_back(C);
    for (const auto& [LId, R] : FEtat->EnCours)
      if (auto C = R->Connexion.lock()) LConnexions.push_back(C);
    FEtat->Pretes.clear();
    FEtat->EnCours.clear();
  }
  for (const auto& C : LConnexions) C->DemanderFermeture();
}

void TFileRequetesHttp::Fermer() {
  Annuler();
  std::vector<String> LPrefixes;
  {
    std::lock_guard L(FEtat->M);
    LPrefixes.swap(FEtat->Prefixes);
  }
  auto LApi = FEtat->ApiVivante.lock();
  if (!LApi) return;
  std::lock_guard L(LApi->M);
  LApi->Files.erase(FEtat->Numero);
  // Prefixes are kept in pairs: the prefix, then the key of its listener.
  for (std::size_t I = 0; I + 1 < LPrefixes.size(); I += 2) {
    LApi->Table.Enlever(LPrefixes[I]);
    LApi->LibererEcouteur(UTF8Encode(LPrefixes[I + 1]));
  }
}

}  // namespace cy
