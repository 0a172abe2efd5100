#include "net/LiaisonLocaleServices.h"

#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "foundation/base/Chaine.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/ContexteSerialisation.h"
#include "foundation/serialisation/ExceptionSerialisable.h"
#include "net/TrameCanal.h"

namespace cy {

namespace {

enum : Byte { cMessageAppel = 1, cMessageReponse = 2, cMessageEchec = 3, cMessageDeclaration = 4 };

// Writes a message with the binary formatter.
TBytes EcrireMessageLiaison(const std::function<void(IFormatter*)>& AEcriture) {
  TBytesStream LFlux;
  TBinaryFormatter* F = Construire<TBinaryFormatter>(nullptr, &LFlux, false);
  try {
    AEcriture(F);
  } catch (...) {
    F->Free();
    throw;
  }
  F->Free();
  return LFlux.Extraire();
}

}  // namespace

struct TLiaisonLocaleServices::TDonnees : std::enable_shared_from_this<TDonnees> {
  int Socket = -1;
  TListeProxiesServicesInvocables* Locaux = nullptr;
  IPtr<IContexteSerialisation> Contexte{Construire<TContexteSerialisation>()};
  Int64 DelaiReponse = 30000;

  std::mutex Verrou;
  std::condition_variable Condition;
  bool Ouverte = true;
  bool ArretDemande = false;
  Integer DernierNumero = 0;
  struct TAttente {
    bool Arrivee = false;
    bool Echec = false;
    TBytes Octets;
  };
  std::map<Integer, TAttente> Attentes;
  std::deque<TBytes> AppelsRecus;
  std::set<TGUID> ServicesDeclares;
  std::function<void()> SurFermeture, SurDeclaration;
  std::mutex VerrouEcriture;
  std::thread Lecteur, Executant;

  void Envoyer(TBytes AMessage) {
    EncapsulerMessage(AMessage);
    std::lock_guard<std::mutex> L(VerrouEcriture);
    std::size_t LEcrits = 0;
    while (LEcrits < AMessage.size()) {
      const ssize_t N = ::send(Socket, AMessage.data() + LEcrits, AMessage.size() - LEcrits, MSG_NOSIGNAL);
      if (N < 0 && errno == EINTR) continue;
      if (N <= 0) throw ELiaisonLocale(SLiaisonFermee);
      LEcrits += static_cast<std::size_t>(N);
    }
  }

  // Closes once: wakes the waiting callers and the executing thread.
  void Clore() {
    std::function<void()> LProcedure;
    {
      std::lock_guard<std::mutex> L(Verrou);
      if (!Ouverte) return;
      Ouverte = false;
      ::shutdown(Socket, SHUT_RDWR);
      LProcedure = std::move(SurFermeture);
      SurFermeture = nullptr;
    }
    Condition.notify_all();
    if (LProcedure) LProcedure();
  }

  void Recevoir(const TBytes& AMessage) {
    TBytesStream LFlux(AMessage);
    TBinaryFormatter* F = Construire<TBinaryFormatter>(nullptr, &LFlux, false);
    try {
      const Byte LGenre = F->ReadByte();
      switch (LGenre) {
        case cMessageAppel: {
          std::lock_guard<std::mutex> L(Verrou);
          AppelsRecus.push_back(AMessage);
          break;
        }
        case cMessageReponse:
        case cMessageEchec: {
          const Integer LNumero = F->ReadInteger();
          TBytes LOctets = F->ReadBytes();
          std::lock_guard<std::mutex> L(Verrou);
          const auto I = Attentes.find(LNumero);
          // An answer nobody waits for (late, after a time-out) is dropped.
          if (I != Attentes.end()) {
            I->second.Arrivee = true;
            I->second.Echec = LGenre == cMessageEchec;
            I->second.Octets = std::move(LOctets);
          }
          break;
        }
        case cMessageDeclaration: {
          const Integer N = F->ReadInteger();
          std::set<TGUID> LServices;
          for (Integer I = 0; I < N; ++I) LServices.insert(F->ReadGUID());
          std::function<void()> LProcedure;
          {
            std::lock_guard<std::mutex> L(Verrou);
            ServicesDeclares = std::move(LServices);
            LProcedure = SurDeclaration;
          }
          if (LProcedure) LProcedure();
          break;
        }
        default: throw ELiaisonLocale(SLiaisonFermee);
      }
    } catch (...) {
      F->Free();
      throw;
    }
    F->Free();
    Condition.notify_all();
  }

  void BoucleLecture() {
    TBytes LTampon;
    std::size_t LTaille = CTailleLectureCanal;
    try {
      for (;;) {
        TBytes LMessage;
        bool LMauvais = false;
        while (ExtraireMessage(LTampon, LTaille, LMessage, LMauvais)) Recevoir(LMessage);
        if (LMauvais || LTaille > CTailleMaxMessage + CTailleEnteteTrameCanal) break;
        const std::size_t LAvant = LTampon.size();
        LTampon.resize(LAvant + LTaille);
        const ssize_t N = ::recv(Socket, LTampon.data() + LAvant, LTaille, 0);
        if (N < 0 && errno == EINTR) {
          LTampon.resize(LAvant);
          continue;
        }
        if (N <= 0) break;
        LTampon.resize(LAvant + static_cast<std::size_t>(N));
      }
    } catch (const std::exception&) {
      // A message that does not read closes the link.
    }
    Clore();
  }

  void BoucleExecution() {
    for (;;) {
      TBytes LAppel;
      {
        std::unique_lock<std::mutex> L(Verrou);
        Condition.wait(L, [&] { return !AppelsRecus.empty() || !Ouverte || ArretDemande; });
        if (!Ouverte || ArretDemande) return;
        LAppel = std::move(AppelsRecus.front());
        AppelsRecus.pop_front();
      }
      Executer(LAppel);
    }
  }

  void Executer(const TBytes& AAppel) {
    Integer LNumero = 0;
    bool LSansReponse = false;
    TBytes LReponse;
    try {
      TGUID LGuid;
      Integer LIndice = 0, LOptions = 0;
      TBytes LParametres;
      {
        TBytesStream LFlux(AAppel);
        TBinaryFormatter* F = Construire<TBinaryFormatter>(nullptr, &LFlux, false);
        try {
          F->ReadByte();
          LNumero = F->ReadInteger();
          LGuid = F->ReadGUID();
          LIndice = F->ReadInteger();
          LOptions = F->ReadInteger();
          LSansReponse = F->ReadBoolean();
          LParametres = F->ReadBytes();
        } catch (...) {
          F->Free();
          throw;
        }
        F->Free();
      }
      const TBytes LResultat = Locaux->InvoquerService(LGuid, LIndice, LParametres, {}, nullptr, Contexte.get(), LOptions);
      if (LSansReponse) return;
      LReponse = EcrireMessageLiaison([&](IFormatter* F) {
        F->WriteByte(cMessageReponse);
        F->WriteInteger(LNumero);
        F->WriteBytes(LResultat);
      });
    } catch (const std::exception& E) {
      if (LSansReponse) return;
      const TBytes LException = EcrireMessageLiaison([&](IFormatter* F) { EcrireException(F, E); });
      LReponse = EcrireMessageLiaison([&](IFormatter* F) {
        F->WriteByte(cMessageEchec);
        F->WriteInteger(LNumero);
        F->WriteBytes(LException);
      });
    }
    try {
      Envoyer(std::move(LReponse));
    } catch (const std::exception&) {
      Clore();
    }
  }

  TBytes Invoquer(const TGUID& AGuid, Integer AIndice, const TBytes& AParametres, Integer AOptions, bool AAsynchrone) {
    Integer LNumero;
    {
      std::lock_guard<std::mutex> L(Verrou);
      if (!Ouverte) throw ELiaisonLocale(SLiaisonFermee);
      LNumero = ++DernierNumero;
      if (!AAsynchrone) Attentes[LNumero];
    }
    const TBytes LAppel = EcrireMessageLiaison([&](IFormatter* F) {
      F->WriteByte(cMessageAppel);
      F->WriteInteger(LNumero);
      F->WriteGUID(AGuid);
      F->WriteInteger(AIndice);
      F->WriteInteger(AOptions);
      F->WriteBoolean(AAsynchrone);
      F->WriteBytes(AParametres);
    });
    try {
      Envoyer(LAppel);
    } catch (...) {
      std::lock_guard<std::mutex> L(Verrou);
      Attentes.erase(LNumero);
      throw;
    }
    if (AAsynchrone) return {};
    TAttente LAttente;
    {
      std::unique_lock<std::mutex> L(Verrou);
      const bool LArrivee = Condition.wait_for(L, std::chrono::milliseconds(DelaiReponse), [&] {
        return Attentes[LNumero].Arrivee || !Ouverte;
      });
      LAttente = std::move(Attentes[LNumero]);
      Attentes.erase(LNumero);
      if (!LAttente.Arrivee) throw ELiaisonLocale(LArrivee ? SLiaisonFermee : SDelaiReponseDepasse);
    }
    if (!LAttente.Echec) return LAttente.Octets;
    TBytesStream LFlux(LAttente.Octets);
    TBinaryFormatter* F = Construire<TBinaryFormatter>(nullptr, &LFlux, false);
    try {
      LireEtRelancerException(F);
    } catch (...) {
      F->Free();
      throw;
    }
  }
};

namespace {

// The invoker bound to the proxies of the peer's services; it does not keep
// the link alive.
class TInvocateurLiaisonLocale : public TObjetInterfacable, public virtual IInvocateurService {
  CY_CLASSE(TInvocateurLiaisonLocale, TObjetInterfacable)
  CY_INTERFACES(IInvocateurService)
 public:
  explicit TInvocateurLiaisonLocale(std::weak_ptr<TLiaisonLocaleServices::TDonnees> ALiaison)
      : FLiaison(std::move(ALiaison)) {}
  Integer GetValeurCreation1() override { return 0; }
  Integer GetValeurCreation2() override { return 0; }
  IPtr<IContexteSerialisation> GetContexteSerialisation() override {
    const auto L = FLiaison.lock();
    return L ? L->Contexte : nullptr;
  }
  TBytes Invoquer(const TGUID& AGuid, Integer AIndice, TBytes AParametres, Integer AOptions, bool AAsynchrone) override {
    const auto L = FLiaison.lock();
    if (!L) throw ELiaisonLocale(SLiaisonFermee);
    return L->Invoquer(AGuid, AIndice, AParametres, AOptions, AAsynchrone);
  }

 private:
  std::weak_ptr<TLiaisonLocaleServices::TDonnees> FLiaison;
};

}  // namespace

TLiaisonLocaleServices::TLiaisonLocaleServices(int ASocket, TListeProxiesServicesInvocables* ALocaux)
    : FDonnees(std::make_shared<TDonnees>()) {
  FDonnees->Socket = ASocket;
  FDonnees->Locaux = ALocaux;
}

TLiaisonLocaleServices::~TLiaisonLocaleServices() {
  {
    std::lock_guard<std::mutex> L(FDonnees->Verrou);
    FDonnees->ArretDemande = true;
    FDonnees->SurFermeture = nullptr;
    FDonnees->SurDeclaration = nullptr;
  }
  FDonnees->Clore();
  if (FDonnees->Lecteur.joinable()) FDonnees->Lecteur.join();
  if (FDonnees->Executant.joinable()) FDonnees->Executant.join();
  ::close(FDonnees->Socket);
}

bool TLiaisonLocaleServices::UtilisateurPair(int ASocket, Cardinal& AUtilisateur) {
  ucred LCred{};
  socklen_t LTaille = sizeof LCred;
  if (::getsockopt(ASocket, SOL_SOCKET, SO_PEERCRED, &LCred, &LTaille) != 0 || LTaille != sizeof LCred) return false;
  AUtilisateur = LCred.uid;
  return true;
}

std::unique_ptr<TLiaisonLocaleServices> TLiaisonLocaleServices::Connecter(const String& AChemin,
                                                                          Cardinal AUtilisateurAutorise,
                                                                          TListeProxiesServicesInvocables* ALocaux,
                                                                          Int64 ADelaiConnexion) {
  const std::string LChemin = UTF8Encode(AChemin);
  sockaddr_un LAdresse{};
  LAdresse.sun_family = AF_UNIX;
  if (LChemin.empty() || LChemin.size() >= sizeof LAdresse.sun_path || LChemin.find('\0') != std::string::npos)
    throw ELiaisonLocale(SConnexionLocaleImpossible, AChemin, String(u"chemin invalide"));
  std::memcpy(LAdresse.sun_path, LChemin.data(), LChemin.size());
  const int S = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (S < 0) throw ELiaisonLocale(SConnexionLocaleImpossible, AChemin, UTF8ToString(std::strerror(errno)));
  // A listener that never accepts, its queue full, would hold connect()
  // forever: on a Unix socket the send time-out bounds it (EAGAIN once
  // passed). The link's own sends then wait without time-out again.
  timeval LDelai{};
  LDelai.tv_sec = static_cast<time_t>(ADelaiConnexion / 1000);
  LDelai.tv_usec = static_cast<suseconds_t>(ADelaiConnexion % 1000 * 1000);
  if (ADelaiConnexion <= 0) LDelai.tv_usec = 1;
  const timeval LSansDelai{};
  int LResultat = ::setsockopt(S, SOL_SOCKET, SO_SNDTIMEO, &LDelai, sizeof LDelai);
  if (LResultat == 0) {
    do LResultat = ::connect(S, reinterpret_cast<const sockaddr*>(&LAdresse), sizeof LAdresse);
    while (LResultat != 0 && errno == EINTR);
  }
  if (LResultat == 0) LResultat = ::setsockopt(S, SOL_SOCKET, SO_SNDTIMEO, &LSansDelai, sizeof LSansDelai);
  if (LResultat != 0) {
    const int LErreur = errno;
    ::close(S);
    throw ELiaisonLocale(SConnexionLocaleImpossible, AChemin,
                         LErreur == EAGAIN || LErreur == EINPROGRESS ? String(u"délai de connexion dépassé")
                                                                     : UTF8ToString(std::strerror(LErreur)));
  }
  Cardinal LUtilisateur = 0;
  if (!UtilisateurPair(S, LUtilisateur) || (LUtilisateur != 0 && LUtilisateur != AUtilisateurAutorise)) {
    ::close(S);
    throw ELiaisonLocale(SPairNonAutorise, AChemin, static_cast<Integer>(LUtilisateur));
  }
  return std::make_unique<TLiaisonLocaleServices>(S, ALocaux);
}

void TLiaisonLocaleServices::Demarrer() {
  const std::shared_ptr<TDonnees> D = FDonnees;
  D->Lecteur = std::thread([D] { D->BoucleLecture(); });
  D->Executant = std::thread([D] { D->BoucleExecution(); });
  TArray<TGUID> LServices;
  for (const auto& P : D->Locaux->TableauProxies(0xFFFFFFFFu)) LServices.push_back(P->GetGuidService());
  try {
    D->Envoyer(EcrireMessageLiaison([&](IFormatter* F) {
      F->WriteByte(cMessageDeclaration);
      F->WriteInteger(static_cast<Integer>(LServices.size()));
      for (const TGUID& G : LServices) F->WriteGUID(G);
    }));
  } catch (const std::exception&) {
    D->Clore();
  }
}

IPtr<IInvocateurService> TLiaisonLocaleServices::Invocateur() {
  return IPtr<IInvocateurService>(Construire<TInvocateurLiaisonLocale>(FDonnees));
}

IPtr<IInterface> TLiaisonLocaleServices::ProxyDistant(const IPtr<IInfoServiceInvocable>& AInfo) {
  IPtr<IProxyServiceInvocable> LProxy(Construire<TProxyGeneriqueServiceInvocable>(AInfo.get(), 0xFFFFFFFFu, false));
  LProxy->SetInvocateurService(Invocateur().get());
  return IPtr<IInterface>(LProxy.get());
}

bool TLiaisonLocaleServices::ServiceDeclare(const TGUID& AGuid) const {
  std::lock_guard<std::mutex> L(FDonnees->Verrou);
  return FDonnees->ServicesDeclares.count(AGuid) != 0;
}

bool TLiaisonLocaleServices::EstOuverte() const {
  std::lock_guard<std::mutex> L(FDonnees->Verrou);
  return FDonnees->Ouverte;
}

void TLiaisonLocaleServices::Fermer() { FDonnees->Clore(); }

void TLiaisonLocaleServices::SurFermeture(std::function<void()> AProcedure) {
  std::lock_guard<std::mutex> L(FDonnees->Verrou);
  FDonnees->SurFermeture = std::move(AProcedure);
}

void TLiaisonLocaleServices::SurDeclaration(std::function<void()> AProcedure) {
  std::lock_guard<std::mutex> L(FDonnees->Verrou);
  FDonnees->SurDeclaration = std::move(AProcedure);
}

void TLiaisonLocaleServices::SetDelaiReponse(Int64 ADelai) {
  std::lock_guard<std::mutex> L(FDonnees->Verrou);
  FDonnees->DelaiReponse = ADelai;
}

}  // namespace cy
