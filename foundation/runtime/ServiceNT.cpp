#include "foundation/runtime/ServiceNT.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "foundation/base/Chaine.h"
#include "foundation/base/Format.h"
#include "foundation/base/MethodesMathematique.h"
#include "foundation/base/OptionsLibrairies.h"
#include "foundation/runtime/ApplicationBrenva.h"
#include "foundation/system/BVFile.h"
#include "foundation/system/BVPath.h"
#include "foundation/system/LanceurProcessus.h"
#include "foundation/system/LigneDeCommande.h"

extern char** environ;

namespace cy {


// ---- Stop reasons ------------------------------------------------------------

Cardinal CodeRaisonArretServiceNT(TypeRaisonArretServiceNT ARaison) {
  switch (ARaison) {
    case RA_MiseAJour: return 1000;
    case RA_TropInstancesLancees: return 1001;
    case RA_ServeurMemeContexteExecution: return 1002;
    default: return 0;
  }
}

Integer CodeSortieRaisonArret(TypeRaisonArretServiceNT ARaison) {
  return ARaison == RA_NonSpecifiee ? 0 : 149 + static_cast<Integer>(ARaison);
}

TypeRaisonArretServiceNT RaisonArretDeCodeSortie(Integer ACode) {
  if (ACode >= 150 && ACode <= 152) return static_cast<TypeRaisonArretServiceNT>(ACode - 149);
  return RA_NonSpecifiee;
}

// ---- Parameters --------------------------------------------------------------

TParametresServiceNT::TParametresServiceNT(IGestionArretApp* AGestionArret, const String& AIdentifiant,
                                           const String& ADescription, const String& AExecutable,
                                           const String& AParametresLigneDeCommande,
                                           const TArray<String>& ADependances, const TypeLoginOffusque& ALogin,
                                           const TypeMotDePasseOffusque& AMotDePasse)
    : FGestionArret(AGestionArret),
      FIdentifiant(AIdentifiant),
      FDescription(ADescription),
      FExecutable(AExecutable),
      FParametresLigneDeCommande(AParametresLigneDeCommande),
      FDependances(ADependances),
      FLogin(ALogin),
      FMotDePasse(AMotDePasse) {}

void TParametresServiceNT::DemanderArret() {
  if (FGestionArret) FGestionArret->DemanderArret();
}

namespace {
String IdentifiantMultiServeur(IInformationApplication* AInformation, const String& APrefixe,
                               const String& ANomServeur) {
  const TypeVersion V = VersionDeCompatibilite(AInformation->GetVersion());
  return Format(u"%s%d%dService%x", APrefixe, V.GetNumeroOuZero(0), V.GetNumeroOuZero(1), TMethodesMathematique::Crc32_Old(ANomServeur));
}
}  // namespace

TParametresServicesNTMultiServeur::TParametresServicesNTMultiServeur(
    IInformationApplication* AInformation, IGestionArretApp* AGestionArret, const String& ANomServeur,
    const String& APrefixe, const String& ATitreProduit, const String& ADescription, const String& AExecutable,
    const TArray<String>& ADependances, const TypeLoginOffusque& ALogin, const TypeMotDePasseOffusque& AMotDePasse)
    : TParametresServiceNT(AGestionArret, IdentifiantMultiServeur(AInformation, APrefixe, ANomServeur), ADescription,
                           AExecutable, u" -Serveur \"" + ANomServeur + u"\"", ADependances, ALogin, AMotDePasse),
      FVersion(VersionDeCompatibilite(AInformation->GetVersion())),
      FNomServeur(ANomServeur),
      FTitreProduit(ATitreProduit) {}

String TParametresServicesNTMultiServeur::GetTitre() {
  return Format(u"%s %d%d %s (%x)", FTitreProduit, FVersion.GetNumeroOuZero(0), FVersion.GetNumeroOuZero(1), GetLibelleServeur(),
                TMethodesMathematique::Crc32_Old(FNomServeur));
}

// ---- The running service -----------------------------------------------------

namespace {

// One datagram to the service manager's notification socket.
bool EnvoyerNotification(const std::string& AMessage) {
  const char* E = std::getenv("NOTIFY_SOCKET");
  if (!E || (E[0] != '/' && E[0] != '@')) return false;
  const std::size_t N = std::strlen(E);
  sockaddr_un A{};
  A.sun_family = AF_UNIX;
  if (N >= sizeof A.sun_path) return false;
  std::memcpy(A.sun_path, E, N);
  if (E[0] == '@') A.sun_path[0] = '\0';  // abstract name
  const int D = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (D < 0) return false;
  const ssize_t R = sendto(D, AMessage.data(), AMessage.size(), MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&A),
                           static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + N));
  close(D);
  return R == static_cast<ssize_t>(AMessage.size());
}

struct TServiceNTBrenva;

std::mutex gVerrouService;
TServiceNTBrenva* gService = nullptr;

struct TServiceNTBrenva {
  IPtr<IParametresServicesNT> FParametres;
  bool FEstLance = false;
  bool FConnecte = false;  // the manager's notification socket is known (the status "handle")
  bool FSignauxInstalles = false;
  Cardinal FEtat = 0;
  TypeRaisonArretServiceNT FRaisonArret = RA_NonSpecifiee;
  Cardinal FEstimationTempsArret = 0;
  std::thread FThreadSignalement;
  std::shared_ptr<TEvenement> FFinSignalement;

  // Called under gVerrouService.
  void ArreterThreadSignalement() {
    if (!FThreadSignalement.joinable()) return;
    FFinSignalement->Signaler();
    FThreadSignalement.join();
  }

  void SetStatutArretEnCours(Cardinal AWaitHint) {
    if (AWaitHint == 0 && FEstimationTempsArret != 0) AWaitHint = FEstimationTempsArret;
    if (!FConnecte || FEtat == 1 || FEtat == 3) return;
    FEtat = 3;
    const std::string LProlongation = "EXTEND_TIMEOUT_USEC=" + std::to_string(static_cast<UInt64>(AWaitHint) * 1000);
    EnvoyerNotification("STOPPING=1\nSTATUS=Arret en cours\n" + LProlongation);
    ArreterThreadSignalement();
    // The manager sees the stop progress every second, for at most 200 s.
    FFinSignalement = std::make_shared<TEvenement>(false);
    FThreadSignalement = std::thread([LFin = FFinSignalement, LProlongation] {
      const Int64 LMax = TickCount64() + 200000;
      for (;;) {
        if (LFin->Attendre(1000)) return;
        if (TickCount64() > LMax) return;
        if (!EnvoyerNotification(LProlongation)) return;
      }
    });
  }

  void SetStatutArrete() {
    if (!FConnecte) return;
    ArreterThreadSignalement();
    FEtat = 1;
    EnvoyerNotification("STATUS=Arrete\nEXIT_STATUS=" + std::to_string(CodeSortieRaisonArret(FRaisonArret)));
  }
};

// The stop control of the manager: SIGTERM (and the console signals when
// started by hand) report stop pending, then ask the application to stop.
class TGestionSignauxServiceNT : public TObjetInterfacable, public virtual IGestionSignauxArretApp {
  CY_CLASSE(TGestionSignauxServiceNT, TObjetInterfacable)
  CY_INTERFACES(IGestionSignauxArretApp)
 public:
  TGestionSignauxServiceNT() = default;
  bool TraiterSignal(Cardinal ASignal) override {
    if (ASignal != CTRL_SHUTDOWN_EVENT && ASignal != CTRL_C_EVENT && ASignal != CTRL_CLOSE_EVENT &&
        ASignal != CTRL_BREAK_EVENT)
      return false;
    IPtr<IParametresServicesNT> LParametres;
    {
      std::lock_guard<std::mutex> L(gVerrouService);
      if (!gService) return false;
      gService->SetStatutArretEnCours(gService->FEstimationTempsArret);
      LParametres = gService->FParametres;
    }
    if (LParametres) LParametres->DemanderArret();
    return true;
  }
};

// The switch "svc" written with "-" or "/", case ignored.
bool CommutateurSvc() {
  for (Integer I = 1; I <= TLigneDeCommande::ParamCount(); ++I) {
    const String P = TLigneDeCommande::ParamStr(I);
    if (P.size() == 4 && (P[0] == u'-' || P[0] == u'/') && SameText(P.substr(1), u"svc")) return true;
  }
  return false;
}

// The launch test file beside the program: sleeps, exceptions and stop
// reasons asked before and after the start, for the installation tests.
void EtapeTestLancement(const String& ASection) {
  String LNom = TPath::GetFileName(CheminProgramme());
  const String LExtension = TPath::GetExtension(LNom);
  LNom = LNom.substr(0, LNom.size() - LExtension.size());
  TBytes LOctets;
  if (!TFile::TryLireTout(GetDossierBin() + LNom + u".TestServiceWindows", LOctets)) return;
  std::string LTexte(LOctets.begin(), LOctets.end());
  if (LTexte.compare(0, 3, "\xEF\xBB\xBF") == 0) LTexte.erase(0, 3);
  String LSection;
  String LTempsSleep, LDeclencher, LRaison;
  for (const String& LBrute : [&] {
         TArray<String> R;
         String T = UTF8ToString(LTexte), C;
         for (Char X : T) {
           if (X == u'\n') {
             R.push_back(C);
             C.clear();
           } else if (X != u'\r') {
             C += X;
           }
         }
         R.push_back(C);
         return R;
       }()) {
    const String LLigne = Trim(LBrute);
    if (LLigne.empty() || LLigne[0] == u';') continue;
    if (LLigne.front() == u'[' && LLigne.back() == u']') {
      LSection = LLigne.substr(1, LLigne.size() - 2);
      continue;
    }
    if (!SameText(LSection, ASection)) continue;
    const auto P = LLigne.find(u'=');
    if (P == String::npos) continue;
    const String LCle = Trim(LLigne.substr(0, P)), LValeur = Trim(LLigne.substr(P + 1));
    if (SameText(LCle, u"TempsSleep")) LTempsSleep = LValeur;
    else if (SameText(LCle, u"DeclencherException")) LDeclencher = LValeur;
    else if (SameText(LCle, u"RaisonArret")) LRaison = LValeur;
  }
  const Integer LSleep = StrToIntDef(LTempsSleep, 0);
  if (LSleep > 0) std::this_thread::sleep_for(std::chrono::milliseconds(LSleep));
  if (SameText(LDeclencher, u"true") || StrToIntDef(LDeclencher, 0) != 0) throw Exception(STestsLancementService);
  if (SameText(ASection, u"ApresDemarrage") && !LRaison.empty()) {
    Int64 V = 0;
    // A name that is no reason counts as no reason given.
    if (!TypeInfo<TypeRaisonArretServiceNT>()->ValeurDeNom(LRaison, V)) V = RA_NonSpecifiee;
    TSingletonServiceNTBrenva::SignalerRaisonArret(static_cast<TypeRaisonArretServiceNT>(V));
    throw Exception(String());
  }
}

}  // namespace

void TSingletonServiceNTBrenva::Demarrer(IParametresServicesNT* AParametresServiceNT, Cardinal AEstimationTempsArret) {
  EtapeTestLancement(u"AvantDemarrage");
  auto* LService = new TServiceNTBrenva;
  LService->FParametres = AParametresServiceNT;
  LService->FEstLance = CommutateurSvc();
  LService->FEstimationTempsArret = AEstimationTempsArret;
  {
    std::lock_guard<std::mutex> L(gVerrouService);
    if (gService) {
      delete LService;
      LService = nullptr;
    } else {
      gService = LService;
    }
  }
  if (LService && LService->FEstLance) {
    // Started by the manager: it gave its notification socket.
    const char* E = std::getenv("NOTIFY_SOCKET");
    if (!E || (E[0] != '/' && E[0] != '@')) {
      {
        std::lock_guard<std::mutex> L(gVerrouService);
        gService = nullptr;
      }
      delete LService;
      throw Exception(SErreurInitialisationService);
    }
    {
      std::lock_guard<std::mutex> L(gVerrouService);
      LService->FConnecte = true;
      LService->FEtat = 2;
    }
    EnvoyerNotification("STATUS=Demarrage\nMAINPID=" + std::to_string(getpid()));
    IPtr<IGestionSignauxArretApp> LSignaux(Construire<TGestionSignauxServiceNT>());
    DefinirGestionSignauxArret(LSignaux.get());
    LService->FSignauxInstalles = true;
  }
  if (LService) Enregistrer(ClasseFinalisable(), cfFinalisationPrecoce);
  EtapeTestLancement(u"ApresDemarrage");
}

void TSingletonServiceNTBrenva::SetStatutDemarre() {
  std::lock_guard<std::mutex> L(gVerrouService);
  if (!gService || !gService->FConnecte || gService->FEtat == 1 || gService->FEtat == 3) return;
  gService->FEtat = 4;
  EnvoyerNotification("READY=1\nSTATUS=En service");
}

void TSingletonServiceNTBrenva::SetStatutArretEnCours(Cardinal AdwWaitHint) {
  std::lock_guard<std::mutex> L(gVerrouService);
  if (gService) gService->SetStatutArretEnCours(AdwWaitHint);
}

void TSingletonServiceNTBrenva::SignalerRaisonArret(TypeRaisonArretServiceNT ARaison) {
  std::lock_guard<std::mutex> L(gVerrouService);
  if (gService) gService->FRaisonArret = ARaison;
}

bool TSingletonServiceNTBrenva::EstLance() {
  {
    std::lock_guard<std::mutex> L(gVerrouService);
    if (gService) return gService->FEstLance;
  }
  return CommutateurSvc();
}

void TSingletonServiceNTBrenva::ResetParametresServiceNT() {
  std::lock_guard<std::mutex> L(gVerrouService);
  if (gService) gService->FParametres = nullptr;
}

Cardinal TSingletonServiceNTBrenva::EtatCourant() {
  std::lock_guard<std::mutex> L(gVerrouService);
  return gService ? gService->FEtat : 0;
}

TypeRaisonArretServiceNT TSingletonServiceNTBrenva::RaisonArret() {
  std::lock_guard<std::mutex> L(gVerrouService);
  return gService ? gService->FRaisonArret : RA_NonSpecifiee;
}

void TSingletonServiceNTBrenva::Finaliser() {
  const Integer LRalentissement = OptionsLibrairies().TempsRalentissementArretServiceWindows;
  if (LRalentissement > 0) std::this_thread::sleep_for(std::chrono::seconds(LRalentissement));
  TServiceNTBrenva* LService;
  {
    std::lock_guard<std::mutex> L(gVerrouService);
    LService = gService;
    if (!LService) return;
    LService->SetStatutArrete();
    gService = nullptr;
  }
  if (LService->FSignauxInstalles) DefinirGestionSignauxArret(nullptr);
  // The reason reaches the manager as the process's exit code, in place of
  // the generic failure code the run may have left.
  if (LService->FEstLance && LService->FRaisonArret != RA_NonSpecifiee)
    DefinirCodeSortieProcessus(CodeSortieRaisonArret(LService->FRaisonArret));
  delete LService;
}

// ---- Service units -----------------------------------------------------------

namespace {

std::mutex gVerrouScm;
String gDossierUnites = u"/etc/systemd/system";
String gSystemctl = u"/usr/bin/systemctl";

String DossierUnites() {
  std::lock_guard<std::mutex> L(gVerrouScm);
  return gDossierUnites;
}

String Systemctl() {
  std::lock_guard<std::mutex> L(gVerrouScm);
  return gSystemctl;
}

bool EstNomUniteSur(const String& ANom) {
  if (ANom.empty() || ANom.size() > 200) return false;
  for (Char C : ANom)
    if (!((C >= u'A' && C <= u'Z') || (C >= u'a' && C <= u'z') || (C >= u'0' && C <= u'9') || C == u'_' ||
          C == u'-' || C == u'.' || C == u':'))
      return false;
  return ANom[0] != u'.' && ANom[0] != u'-';
}

bool EstNomCompteSur(const String& ANom) {
  if (ANom.empty() || ANom.size() > 32) return false;
  if (!((ANom[0] >= u'a' && ANom[0] <= u'z') || ANom[0] == u'_')) return false;
  for (Char C : ANom)
    if (!((C >= u'a' && C <= u'z') || (C >= u'0' && C <= u'9') || C == u'_' || C == u'-')) return false;
  return true;
}

// A value on one line of a unit file: control characters become blanks and
// "%" is doubled so that no specifier is expanded.
String ValeurUnite(const String& S) {
  String R;
  for (Char C : S) {
    if (C < u' ' || C == 0x7F) R += u' ';
    else if (C == u'%') R += u"%%";
    else R += C;
  }
  return R;
}

// One argument of ExecStart, quoted so that it stays one argument as written.
String ArgumentUnite(const String& S) {
  String R = u"\"";
  for (Char C : S) {
    if (C < u' ' || C == 0x7F) R += u' ';
    else if (C == u'\\') R += u"\\\\";
    else if (C == u'"') R += u"\\\"";
    else if (C == u'%') R += u"%%";
    else if (C == u'$') R += u"$$";
    else R += C;
  }
  return R + u"\"";
}

String NomUnite(const String& AIdentifiant) { return AIdentifiant + u".service"; }
String FichierUnite(const String& AIdentifiant) {
  String D = DossierUnites();
  if (!D.empty() && D.back() != u'/') D += u'/';
  return D + NomUnite(AIdentifiant);
}

int Systemctl(const TArray<String>& AArguments, std::string* ASortie = nullptr) {
  TArray<String> L{Systemctl()};
  L.insert(L.end(), AArguments.begin(), AArguments.end());
  return ExecuterProgramme(L, ASortie);
}

struct TEtatUnite {
  Cardinal Etat = 0;
  String SousEtat;
  Integer StatutSortie = 0;
};

TEtatUnite LireEtatUnite(const String& AIdentifiant) {
  TEtatUnite R;
  if (!EstNomUniteSur(AIdentifiant)) return R;
  std::string LSortie;
  if (Systemctl({u"show", u"--property=LoadState", u"--property=ActiveState", u"--property=SubState",
                 u"--property=ExecMainStatus", NomUnite(AIdentifiant)},
                &LSortie) != 0)
    return R;
  String LCharge, LActif;
  String T = UTF8ToString(LSortie), C;
  auto Ligne = [&](const String& X) {
    const auto P = X.find(u'=');
    if (P == String::npos) return;
    const String K = X.substr(0, P), V = X.substr(P + 1);
    if (K == u"LoadState") LCharge = V;
    else if (K == u"ActiveState") LActif = V;
    else if (K == u"SubState") R.SousEtat = V;
    else if (K == u"ExecMainStatus") R.StatutSortie = StrToIntDef(V, 0);
  };
  for (Char X : T) {
    if (X == u'\n') {
      Ligne(C);
      C.clear();
    } else {
      C += X;
    }
  }
  Ligne(C);
  const bool LInactif = LActif == u"inactive" || LActif == u"failed" || LActif.empty();
  if (LCharge == u"not-found" && LInactif) R.Etat = 0;
  else if (LActif == u"active" || LActif == u"reloading") R.Etat = 4;
  else if (LActif == u"activating") R.Etat = 2;
  else if (LActif == u"deactivating") R.Etat = 3;
  else R.Etat = 1;
  return R;
}

[[noreturn]] void ErreurInterne(const char16_t* AAppel, Integer ACode) {
  throw Exception(SErreurInterne, ACode, Format(u"code de sortie %d", ACode), AAppel);
}

}  // namespace

void TServiceControlManager::DefinirDossierUnites(const String& ADossier) {
  std::lock_guard<std::mutex> L(gVerrouScm);
  gDossierUnites = ADossier;
}

void TServiceControlManager::DefinirSystemctl(const String& AChemin) {
  std::lock_guard<std::mutex> L(gVerrouScm);
  gSystemctl = AChemin;
}

TArray<String> TServiceControlManager::DecouperLigneDeCommande(const String& ALigne) {
  TArray<String> R;
  String C;
  bool LDansGuillemets = false, LEnCours = false;
  for (std::size_t I = 0; I < ALigne.size(); ++I) {
    const Char X = ALigne[I];
    if (X == u'\\' && I + 1 < ALigne.size() && ALigne[I + 1] == u'"') {
      C += u'"';
      ++I;
      LEnCours = true;
    } else if (X == u'"') {
      LDansGuillemets = !LDansGuillemets;
      LEnCours = true;
    } else if ((X == u' ' || X == u'\t') && !LDansGuillemets) {
      if (LEnCours) R.push_back(C);
      C.clear();
      LEnCours = false;
    } else {
      C += X;
      LEnCours = true;
    }
  }
  if (LEnCours) R.push_back(C);
  return R;
}

String TServiceControlManager::TexteUnite(const String& AIdentifiant, const String& ATitre,
                                          const String& ADescription, const String& AExecutable,
                                          const String& AParametresLigneDeCommande, const String& ANomCompte,
                                          const TArray<String>& ADependances, bool AAjouterPrefixeBrenva) {
  if (!EstNomUniteSur(AIdentifiant)) throw EArgumentException(SNomServiceIncorrect, AIdentifiant);
  if (!ANomCompte.empty() && !EstNomCompteSur(ANomCompte)) throw EArgumentException(SNomServiceIncorrect, ANomCompte);
  for (const auto& D : ADependances)
    if (!EstNomUniteSur(D)) throw EArgumentException(SNomServiceIncorrect, D);
  String R = u"[Unit]\n";
  R += u"Description=" + ValeurUnite(AAjouterPrefixeBrenva ? u"Brenva - " + ATitre : ATitre) + u"\n";
  R += u"X-Description=" + ValeurUnite(ADescription) + u"\n";
  String LApres = u"network-online.target";
  for (const auto& D : ADependances) {
    LApres += u' ';
    LApres += NomUnite(D);
  }
  // The failure actions: restart a minute after a failure, give up after too
  // many restarts within half an hour (a setting of the unit, not of its service).
  R += u"After=" + LApres + u"\nWants=" + LApres + u"\nStartLimitIntervalSec=1800\n";
  R += u"\n[Service]\nType=notify\nNotifyAccess=main\n";
  String LCommande = ArgumentUnite(AExecutable);
  for (const auto& A : DecouperLigneDeCommande(AParametresLigneDeCommande)) {
    LCommande += u' ';
    LCommande += ArgumentUnite(A);
  }
  R += u"ExecStart=" + LCommande + u" -svc\n";
  if (!ANomCompte.empty()) R += u"User=" + ANomCompte + u"\n";
  R += u"Restart=on-failure\nRestartSec=60\n";
  // A deliberate stop (update, too many instances, a server already running
  // in the same execution context) exits with its reason's code: restarting
  // would only repeat it.
  R += u"RestartPreventExitStatus=";
  bool LPremier = true;
  for (auto LRaison : {RA_MiseAJour, RA_TropInstancesLancees, RA_ServeurMemeContexteExecution}) {
    if (!LPremier) R += u" ";
    R += IntToStr(CodeSortieRaisonArret(LRaison));
    LPremier = false;
  }
  R += u"\n\n[Install]\nWantedBy=multi-user.target\n";
  return R;
}

bool TServiceControlManager::InstallerServiceNT(const String& AIdentifiant, const String& ATitre,
                                                const String& ADescription, const String& AExecutable,
                                                const String& AParametresLigneDeCommande, const String& ANomCompte,
                                                const String&, const TArray<String>& ADependances,
                                                bool AAjouterPrefixeBrenva, bool) {
  // An account password has no meaning for a service unit: the account runs
  // the service without one. It is neither written nor passed on.
  try {
    const std::string L = UTF8Encode(TexteUnite(AIdentifiant, ATitre, ADescription, AExecutable,
                                                AParametresLigneDeCommande, ANomCompte, ADependances,
                                                AAjouterPrefixeBrenva));
    const String LFichier = FichierUnite(AIdentifiant);
    if (TFile::Exists(LFichier)) return false;  // already installed
    TFile::EcrireAtomique(LFichier, L.data(), L.size(), 0644);
  } catch (const Exception&) {
    return false;
  }
  if (Systemctl({u"daemon-reload"}) != 0) return false;
  return Systemctl({u"enable", NomUnite(AIdentifiant)}) == 0;
}

bool TServiceControlManager::DesinstallerServiceNT(const String& AIdentService) {
  if (!EstNomUniteSur(AIdentService)) return false;
  const String LFichier = FichierUnite(AIdentService);
  if (!TFile::Exists(LFichier)) return false;
  Systemctl({u"disable", NomUnite(AIdentService)});
  if (!TFile::Delete(LFichier)) return false;
  return Systemctl({u"daemon-reload"}) == 0;
}

bool TServiceControlManager::ServiceNTEstInstalle(const String& AIdentService) {
  return EtatDuServiceNT(AIdentService) != 0;
}

Cardinal TServiceControlManager::EtatDuServiceNT(const String& AIdentService) {
  return LireEtatUnite(AIdentService).Etat;
}

bool TServiceControlManager::ChangerDescriptionServiceNT(const String& AIdentService, const String& ADescription) {
  if (!EstNomUniteSur(AIdentService)) return false;
  const String LFichier = FichierUnite(AIdentService);
  TBytes LOctets;
  if (!TFile::TryLireTout(LFichier, LOctets)) return false;
  const String LTexte = UTF8ToString(std::string(LOctets.begin(), LOctets.end()));
  String R, C;
  for (Char X : LTexte + u"\n") {
    if (X != u'\n') {
      C += X;
      continue;
    }
    if (StartsStr(u"X-Description=", C)) C = u"X-Description=" + ValeurUnite(ADescription);
    R += C + u"\n";
    C.clear();
  }
  R.pop_back();
  try {
    const std::string L = UTF8Encode(R);
    TFile::EcrireAtomique(LFichier, L.data(), L.size(), 0644);
  } catch (const Exception&) {
    return false;
  }
  return Systemctl({u"daemon-reload"}) == 0;
}

bool TServiceControlManager::ChangerEtatServiceNT(const String& AIdentService, Cardinal AEtatDemande,
                                                  IAttente* AAttente, Cardinal& AEtatObtenu,
                                                  Cardinal& AExitCodeSpecifique, Int64 AIntervalleSondage) {
  AExitCodeSpecifique = 0;
  if (!EstNomUniteSur(AIdentService)) throw EArgumentException(SNomServiceIncorrect, AIdentService);
  TEtatUnite LEtat = LireEtatUnite(AIdentService);
  AEtatObtenu = LEtat.Etat;
  if (LEtat.Etat == AEtatDemande) return true;
  int R = 0;
  switch (AEtatDemande) {
    case 0:
      if (!DesinstallerServiceNT(AIdentService)) ErreurInterne(u"DeleteService", -1);
      break;
    case 1:
      R = Systemctl({u"stop", u"--no-block", NomUnite(AIdentService)});
      if (R != 0) ErreurInterne(u"ControlService", R);
      break;
    case 4:
      R = Systemctl({u"start", u"--no-block", NomUnite(AIdentService)});
      if (R != 0) ErreurInterne(u"StartService", R);
      break;
    default:
      break;
  }
  AttendreDelai(AAttente, AIntervalleSondage);
  LEtat = LireEtatUnite(AIdentService);
  // The manager gives no wait hint: 10 s, counted again whenever the unit moves on.
  const Int64 LAttente = 10000;
  Int64 LEcheance = TickCount64() + LAttente;
  String LSousEtat = LEtat.SousEtat;
  while (LEtat.Etat == 2 || LEtat.Etat == 3) {
    AttendreDelai(AAttente, AIntervalleSondage);
    LEtat = LireEtatUnite(AIdentService);
    if (LEtat.SousEtat != LSousEtat) {
      LSousEtat = LEtat.SousEtat;
      LEcheance = TickCount64() + LAttente;
    } else if (TickCount64() > LEcheance) {
      break;
    }
  }
  AEtatObtenu = LEtat.Etat;
  const bool LResultat = AEtatObtenu == AEtatDemande;
  if (!LResultat && AEtatDemande == 4)
    AExitCodeSpecifique = CodeRaisonArretServiceNT(RaisonArretDeCodeSortie(LEtat.StatutSortie));
  return LResultat;
}

}  // namespace cy
