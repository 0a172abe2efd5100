#include "net/ClientBasNiveauSvcMaj.h"

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "foundation/base/Chaine.h"
#include "foundation/base/DateUtils.h"
#include "foundation/base/Exception.h"
#include "foundation/runtime/LancementADistance.h"
#include "foundation/serialisation/ServiceInvocable.h"
#include "foundation/system/LigneDeCommande.h"
#include "foundation/system/VCLRegis.h"
#include "net/LiaisonLocaleServices.h"

namespace cy {

TReglagesClientSvcMaj TReglagesClientSvcMaj::Lire(TRegistre& ARegistre) {
  TReglagesClientSvcMaj R;
  const String LRacine = ARegistre.Racine;
  ARegistre.Racine = u"Software\\Brenva\\ServiceMiseAJour";
  R.Actif = ARegistre.LireEntierMachine(u"Actif", 0) != 0;
  R.CheminSocket = ARegistre.LireChaineMachine(u"Socket", R.CheminSocket);
  R.UtilisateurAutorise = static_cast<Cardinal>(ARegistre.LireEntierMachine(u"UtilisateurAutorise", 0));
  R.FichierParametres = ARegistre.LireChaineMachine(u"FichierParametres", u"");
  ARegistre.Racine = LRacine;
  return R;
}

struct TClientBasNiveauSvcMaj::TDonnees {
  IPtr<IInformationApplication> Information;
  TReglagesClientSvcMaj Reglages;
  std::recursive_mutex Verrou;
  std::condition_variable_any Condition;
  TypeParamClientSvcMaj Parametres;
  bool Connecte = false;
  bool ArretPourMajDemande = false;
  bool MajProgrammeeAutorisee = false;
  TypeVersion VersionDisponible;
  bool VersionDisponiblePrete = false;
  std::function<void()> DemandeArret;
  TGestionnaireInvocateursMultiples Abonnes{geiPoursuivre};
  std::unique_ptr<TNotificateurMajProgrammee> Notificateur;
  // The link and what it carries.
  TListeProxiesServicesInvocables Locaux;
  std::unique_ptr<TLiaisonLocaleServices> Liaison;
  std::mutex VerrouTentative;
  std::thread ThreadTentative;
  bool TentativeEnCours = false;
  bool AttenteInterrompue = false;
  IPtr<IServiceSvcMaj> Service;
  IPtr<IServiceSvcMajMajeure> ServiceMajeure;
  IPtr<IServiceBrenva> ServiceReconnexion;
  Int64 DerniereTentative = 0;
  String CheminDemarrage;
  IClientBasNiveauSvcMaj* Client = nullptr;

  void SauverParametres() {
    if (Reglages.FichierParametres.empty()) return;
    TDocumentXml D = TDocumentXml::Creer();
    TNoeudXml R = D.CreateElement(u"Reglages");
    D.SetDocumentElement(R);
    Parametres.SerialiserDansXml(R);
    const std::filesystem::path LFichier(UTF8Encode(Reglages.FichierParametres));
    const std::filesystem::path LTemporaire = LFichier.string() + ".tmp";
    {
      std::ofstream F(LTemporaire, std::ios::binary | std::ios::trunc);
      F << D.SaveToUtf8();
      if (!F) return;
    }
    std::error_code E;
    std::filesystem::rename(LTemporaire, LFichier, E);
  }

  bool LireParametres(TypeParamClientSvcMaj& AParametres) {
    if (Reglages.FichierParametres.empty()) return false;
    std::ifstream F(std::filesystem::path(UTF8Encode(Reglages.FichierParametres)), std::ios::binary);
    if (!F) return false;
    const std::string LTexte((std::istreambuf_iterator<char>(F)), std::istreambuf_iterator<char>());
    try {
      TDocumentXml D = TDocumentXml::Creer();
      D.LoadFromBytes(LTexte.data(), LTexte.size());
      return AParametres.DeserialiserDepuisXml(D.DocumentElement());
    } catch (const std::exception&) {
      return false;  // an unreadable file: the defaults
    }
  }

  // Cancels unless allowed, the available version ready and both automatic
  // options on; otherwise schedules the available version at the hour.
  void RecalculerMajProgrammee() {
    std::lock_guard<std::recursive_mutex> L(Verrou);
    if (!Notificateur) return;
    if (!MajProgrammeeAutorisee || !VersionDisponiblePrete || !Parametres.OptionsMaj.Contains(osmMajAutomatique) ||
        !Parametres.OptionsMaj.Contains(osmMajHeureFixe)) {
      Notificateur->AnnulerMaj();
      return;
    }
    Notificateur->SetProchaineMaj(Information->GetProduit(), Information->GetGenre(), VersionDisponible,
                                  Parametres.HeureMaj);
  }

  // The service, once it has said it is ready; the abort otherwise.
  IPtr<IServiceSvcMaj> ServiceConnecte() {
    std::lock_guard<std::recursive_mutex> L(Verrou);
    if (!Connecte || !Service) throw EAbort(SConnexionSvcMajNonEtablie);
    return Service;
  }

  // Drops the link (the caller holds VerrouTentative): its threads are joined
  // outside Verrou, which they take.
  void RetirerLiaison() {
    std::unique_ptr<TLiaisonLocaleServices> LLiaison;
    {
      std::lock_guard<std::recursive_mutex> L(Verrou);
      Connecte = false;
      Service = nullptr;
      ServiceMajeure = nullptr;
      LLiaison = std::move(Liaison);
    }
    LLiaison.reset();
  }

  void Deconnecter() {
    std::lock_guard<std::mutex> T(VerrouTentative);
    RetirerLiaison();
  }

  // One connection attempt at a time (VerrouTentative): a call that arrives
  // while another attempt runs waits for it, then returns if it succeeded.
  // The link is only replaced or dropped under VerrouTentative, so the one
  // this attempt waits on stays alive.
  void Connecter() {
    std::lock_guard<std::mutex> T(VerrouTentative);
    {
      std::lock_guard<std::recursive_mutex> L(Verrou);
      if (Connecte || !Reglages.Actif) return;
    }
    RetirerLiaison();  // a link that closed is dropped first
    std::unique_ptr<TLiaisonLocaleServices> LLiaison;
    try {
      LLiaison = TLiaisonLocaleServices::Connecter(Reglages.CheminSocket, Reglages.UtilisateurAutorise, &Locaux,
                                                   Reglages.DelaiConnexion);
    } catch (const ELiaisonLocale&) {
      return;  // tried again later by the reconnection service
    }
    TLiaisonLocaleServices* P = LLiaison.get();
    P->SurFermeture([this] {
      std::lock_guard<std::recursive_mutex> L(Verrou);
      Connecte = false;
      Condition.notify_all();
    });
    P->SurDeclaration([this, P] {
      std::lock_guard<std::recursive_mutex> L(Verrou);
      if (Liaison.get() == P && P->ServiceDeclare(IServiceSvcMajMajeure::IID))
        ServiceMajeure = P->ServiceDistant<IServiceSvcMajMajeure>();
    });
    {
      std::lock_guard<std::recursive_mutex> L(Verrou);
      Service = P->ServiceDistant<IServiceSvcMaj>();
      Liaison = std::move(LLiaison);
    }
    P->Demarrer();
    std::unique_lock<std::recursive_mutex> L(Verrou);
    Condition.wait_for(L, std::chrono::milliseconds(Reglages.AttentePretAServir),
                       [&] { return Connecte || AttenteInterrompue || !P->EstOuverte(); });
  }

  // The attempt of the reconnection service, on a thread of its own: the
  // main loop, which runs that service, never waits for the socket nor for
  // "ready". No new attempt while one runs.
  void LancerTentative() {
    std::thread LTerminee;
    {
      std::lock_guard<std::recursive_mutex> L(Verrou);
      if (Connecte || TentativeEnCours) return;
      TentativeEnCours = true;
      LTerminee = std::move(ThreadTentative);
      ThreadTentative = std::thread([this] {
        try {
          Connecter();
        } catch (const std::exception&) {
          // tried again at the next period, as a refused connection
        }
        std::lock_guard<std::recursive_mutex> L(Verrou);
        TentativeEnCours = false;
      });
    }
    if (LTerminee.joinable()) LTerminee.join();  // the previous one, already at its end
  }

  // Waits for the attempt of the reconnection service, cutting its wait for "ready".
  void AttendreFinTentative() {
    std::thread LTentative;
    {
      std::lock_guard<std::recursive_mutex> L(Verrou);
      LTentative = std::move(ThreadTentative);
      AttenteInterrompue = true;
      Condition.notify_all();
    }
    if (LTentative.joinable()) LTentative.join();
    std::lock_guard<std::recursive_mutex> L(Verrou);
    AttenteInterrompue = false;
  }
};

namespace {

// The notices the service sends to this client.
class TNotifClientSvcMaj : public TServiceInvocable, public virtual INotifClientSvcMaj {
  CY_CLASSE(TNotifClientSvcMaj, TServiceInvocable)
  CY_INTERFACES(INotifClientSvcMaj)
 public:
  TNotifClientSvcMaj(TListeProxiesServicesInvocables* AListe, TClientBasNiveauSvcMaj::TDonnees* AClient)
      : TServiceInvocable(AListe), FClient(AClient) {}
  void PretAServir() override {
    std::lock_guard<std::recursive_mutex> L(FClient->Verrou);
    if (!FClient->Liaison) return;
    FClient->Connecte = true;
    FClient->Condition.notify_all();
  }
  void NouvelleVersionDisponible(const TypeVersionV1& AVersion) override {
    const TypeVersion LVersion = VersionDeV1(AVersion);
    {
      std::lock_guard<std::recursive_mutex> L(FClient->Verrou);
      if (LVersion == FClient->VersionDisponible) {
        FClient->VersionDisponiblePrete = true;
      } else if (LVersion > FClient->VersionDisponible && FClient->Parametres.OptionsMaj.Contains(osmDerniereVersion)) {
        FClient->VersionDisponible = LVersion;
        FClient->VersionDisponiblePrete = true;
      }
    }
    FClient->RecalculerMajProgrammee();
  }
  // The non-graphical client ignores the progress.
  void ProgressionTelechargement(Integer, Integer) override {}

 protected:
  void DefinirProxies() override { AjouterProxyGenerique<INotifClientSvcMaj>(); }

 private:
  TClientBasNiveauSvcMaj::TDonnees* FClient;
};

// The questions the service asks this client.
class TServiceClientSvcMaj : public TServiceInvocable, public virtual IServiceClientSvcMaj {
  CY_CLASSE(TServiceClientSvcMaj, TServiceInvocable)
  CY_INTERFACES(IServiceClientSvcMaj)
 public:
  TServiceClientSvcMaj(TListeProxiesServicesInvocables* AListe, TClientBasNiveauSvcMaj::TDonnees* AClient)
      : TServiceInvocable(AListe), FClient(AClient) {}

  TypeInfoMajSvcMaj GetInfoMaj() override {
    IInformationApplication* I = FClient->Information.get();
    TypeInfoMajSvcMaj R;
    R.IdProcessus = static_cast<Cardinal>(::getpid());
    R.NomProduit = CodeProduitBrenva(I->GetProduit()) + MotPlateforme(I->GetPlateforme());
    R.NomComposant = I->GetCodeGenre();
    R.PaysDistrib = CodePaysDistribution(I->GetPaysDistribution());
    R.NomCommercial = I->GetLibelle(4, 0);
    if (TSingletonLancementADistance::EstLanceSurDisqueDistant()) {
      R.NomExecutable = TSingletonLancementADistance::ExeOriginalDistant();
      R.LigneDeCommande = TSingletonLancementADistance::LigneDeCommandeOriginale();
    } else {
      std::error_code E;
      R.NomExecutable = UTF8ToString(std::filesystem::read_symlink("/proc/self/exe", E).string());
      for (Integer N = 0; N <= TLigneDeCommande::ParamCount(); ++N)
        R.LigneDeCommande += (N ? u" " : u"") + TLigneDeCommande::ParamStr(N);
    }
    R.CheminDemarrage = FClient->CheminDemarrage;
    R.Version = VersionV1(I->GetVersion());
    std::lock_guard<std::recursive_mutex> L(FClient->Verrou);
    R.OptionsMaj = FClient->Parametres.OptionsEnVigueur();
    R.HeureMaj = FClient->Parametres.HeureEnVigueur();
    return R;
  }

  Boolean ArretPossiblePourMaj(String& ARaisonRefus) override {
    const bool LPossible = FClient->Client->ArretPossible(ARaisonRefus);
    if (!LPossible) {
      std::lock_guard<std::recursive_mutex> L(FClient->Verrou);
      if (FClient->Notificateur) FClient->Notificateur->AnnulerMaj();
    }
    return LPossible;
  }

  void ArretPourMaj(Boolean& ARelancer) override {
    std::function<void()> LDemandeArret;
    {
      std::lock_guard<std::recursive_mutex> L(FClient->Verrou);
      FClient->Connecte = false;
      FClient->ArretPourMajDemande = true;
      LDemandeArret = FClient->DemandeArret;
    }
    if (LDemandeArret) LDemandeArret();
    FClient->Abonnes.Invocateur<IAbonneClientSvcMaj>()->SurArretPourMaj();
    ARelancer = !FClient->Client->LanceParMaj();
  }

 protected:
  void DefinirProxies() override { AjouterProxyGenerique<IServiceClientSvcMaj>(); }

 private:
  TClientBasNiveauSvcMaj::TDonnees* FClient;
};

// Every 30 seconds of idle time, reconnects a link that is down.
class TServiceReconnexionSvcMaj : public TServiceBrenvaNonReentrant {
  CY_CLASSE(TServiceReconnexionSvcMaj, TServiceBrenvaNonReentrant)
 public:
  explicit TServiceReconnexionSvcMaj(TClientBasNiveauSvcMaj::TDonnees* AClient) : FClient(AClient) {}
  bool Executer() override {
    const Int64 LMaintenant = TickCount64();
    {
      std::lock_guard<std::recursive_mutex> L(FClient->Verrou);
      if (FClient->Connecte || LMaintenant - FClient->DerniereTentative < FClient->Reglages.PeriodeReconnexion)
        return true;
      FClient->DerniereTentative = LMaintenant;
    }
    FClient->LancerTentative();
    return true;
  }

 private:
  TClientBasNiveauSvcMaj::TDonnees* FClient;
};

}  // namespace

TClientBasNiveauSvcMaj::TClientBasNiveauSvcMaj(IInformationApplication* AInformation, TReglagesClientSvcMaj AReglages,
                                               const TypeParamClientSvcMaj& ADefaut, THorlogesMajProgrammee AHorloges)
    : FDonnees(std::make_shared<TDonnees>()) {
  TDonnees& D = *FDonnees;
  D.Information = IPtr<IInformationApplication>(AInformation);
  D.Reglages = std::move(AReglages);
  D.Client = this;
  std::error_code E;
  D.CheminDemarrage = UTF8ToString(std::filesystem::current_path(E).string());
  if (!D.LireParametres(D.Parametres)) D.Parametres = ADefaut;
  // Started from a remote disk whose folder it may not write: no automatic installation.
  if (TSingletonLancementADistance::EstLanceSurDisqueDistant() &&
      ::access(UTF8Encode(TSingletonLancementADistance::ExeOriginalDistant()).c_str(), W_OK) != 0) {
    D.Parametres.OptionsMaj.Exclude(osmMajAutomatique);
    D.Parametres.MajDemarrage = false;
  }
  D.SauverParametres();
  D.Notificateur = std::make_unique<TNotificateurMajProgrammee>(
      InterfaceDe<IAbonneClientSvcMaj>(D.Abonnes.GetInvocateur<IAbonneClientSvcMaj>()->GetInvocateur()).get(),
      std::move(AHorloges));
  Construire<TNotifClientSvcMaj>(&D.Locaux, &D);
  Construire<TServiceClientSvcMaj>(&D.Locaux, &D);
}

TClientBasNiveauSvcMaj::~TClientBasNiveauSvcMaj() {
  Arreter();
  FDonnees->Locaux.Vider();
}

IPtr<IInformationApplication> TClientBasNiveauSvcMaj::GetInformationApplication() { return FDonnees->Information; }

TypeParamClientSvcMaj TClientBasNiveauSvcMaj::GetParametres() {
  std::lock_guard<std::recursive_mutex> L(FDonnees->Verrou);
  return FDonnees->Parametres;
}

void TClientBasNiveauSvcMaj::SetParametres(const TypeParamClientSvcMaj& AParametres) {
  IPtr<IServiceSvcMaj> LService;
  bool LChangement;
  {
    std::lock_guard<std::recursive_mutex> L(FDonnees->Verrou);
    LChangement = !(AParametres.OptionsEnVigueur() == FDonnees->Parametres.OptionsEnVigueur()) ||
                  AParametres.HeureEnVigueur() != FDonnees->Parametres.HeureEnVigueur();
    FDonnees->Parametres = AParametres;
    FDonnees->SauverParametres();
    if (FDonnees->Connecte) LService = FDonnees->Service;
  }
  if (!LChangement) return;
  if (LService) LService->ChangerOptionsMaj(IdProcessus(), AParametres.OptionsEnVigueur(), AParametres.HeureEnVigueur());
  FDonnees->RecalculerMajProgrammee();
}

bool TClientBasNiveauSvcMaj::EstConnecte() {
  std::lock_guard<std::recursive_mutex> L(FDonnees->Verrou);
  return FDonnees->Connecte;
}

bool TClientBasNiveauSvcMaj::LanceParMaj() { return TLigneDeCommande::ParametrePresent(u"maj"); }

TypeVersion TClientBasNiveauSvcMaj::GetVersionDisponible() {
  std::lock_guard<std::recursive_mutex> L(FDonnees->Verrou);
  return FDonnees->VersionDisponible;
}

void TClientBasNiveauSvcMaj::SetVersionDisponible(const TypeVersion& AVersion) {
  {
    std::lock_guard<std::recursive_mutex> L(FDonnees->Verrou);
    if (AVersion == FDonnees->VersionDisponible) return;
    FDonnees->VersionDisponible = AVersion;
    FDonnees->VersionDisponiblePrete = false;
  }
  FDonnees->RecalculerMajProgrammee();
}

bool TClientBasNiveauSvcMaj::GetMajProgrammeeAutorisee() {
  std::lock_guard<std::recursive_mutex> L(FDonnees->Verrou);
  return FDonnees->MajProgrammeeAutorisee;
}

void TClientBasNiveauSvcMaj::SetMajProgrammeeAutorisee(bool AAutorisee) {
  {
    std::lock_guard<std::recursive_mutex> L(FDonnees->Verrou);
    FDonnees->MajProgrammeeAutorisee = AAutorisee;
  }
  FDonnees->RecalculerMajProgrammee();
}

bool TClientBasNiveauSvcMaj::ArretPourMajDemande() {
  std::lock_guard<std::recursive_mutex> L(FDonnees->Verrou);
  return FDonnees->ArretPourMajDemande;
}

Cardinal TClientBasNiveauSvcMaj::IdProcessus() const { return static_cast<Cardinal>(::getpid()); }

void TClientBasNiveauSvcMaj::ChercherDerniereVersion(TypeVersion& AVersion, bool AForcerInterrogation) {
  TypeVersionV1 V;
  FDonnees->ServiceConnecte()->ChercherDerniereVersionEx(IdProcessus(), AForcerInterrogation, V);
  AVersion = VersionDeV1(V);
}

bool TClientBasNiveauSvcMaj::VersionDisponible(const TypeVersion& AVersion) {
  const bool LPrete = FDonnees->ServiceConnecte()->VersionDisponible(IdProcessus(), VersionV1(AVersion));
  bool LChangement = false;
  {
    std::lock_guard<std::recursive_mutex> L(FDonnees->Verrou);
    if (AVersion == FDonnees->VersionDisponible && FDonnees->VersionDisponiblePrete != LPrete) {
      FDonnees->VersionDisponiblePrete = LPrete;
      LChangement = true;
    }
  }
  if (LChangement) FDonnees->RecalculerMajProgrammee();
  return LPrete;
}

void TClientBasNiveauSvcMaj::TelechargerVersion(const TypeVersion& AVersion) {
  FDonnees->ServiceConnecte()->TelechargerVersion(IdProcessus(), VersionV1(AVersion));
}

Integer TClientBasNiveauSvcMaj::NombreAutresClientsDeMemeExecutable() {
  return FDonnees->ServiceConnecte()->NombreAutresClientsDeMemeExecutable(IdProcessus());
}

bool TClientBasNiveauSvcMaj::ServiceTelechargementAccessible() {
  return FDonnees->ServiceConnecte()->ServiceTelechargementAccessible();
}

bool TClientBasNiveauSvcMaj::DroitDEcrireDans(const String& AChemin) {
  return FDonnees->ServiceConnecte()->DroitDEcrireDans(AChemin);
}

String TClientBasNiveauSvcMaj::GetJournal(const String& ACategories, Integer AIndiceJournal) {
  return FDonnees->ServiceConnecte()->GetJournal(ACategories, AIndiceJournal);
}

bool TClientBasNiveauSvcMaj::InstallerVersionAEchoue(const TypeVersion& AVersion) {
  return FDonnees->ServiceConnecte()->InstallerVersionAEchoue(IdProcessus(), VersionV1(AVersion), 5);
}

void TClientBasNiveauSvcMaj::InstallerVersion(const TypeVersion& AVersion) {
  const IPtr<IServiceSvcMaj> S = FDonnees->ServiceConnecte();
  std::error_code E;
  const String LDossier =
      UTF8ToString(std::filesystem::read_symlink("/proc/self/exe", E).parent_path().string());
  if (!S->DroitDEcrireDans(LDossier)) throw Exception(SEcritureDossierImpossible, LDossier);
  S->InstallerVersion(IdProcessus(), VersionV1(AVersion));
}

String TClientBasNiveauSvcMaj::LaVersionEstInstallee(const TArray<String>& AIDsProduit,
                                                     const String& AMeilleurIDProduit, const String& AIDComposante,
                                                     const String& AIDPaysDistribution, const TypeVersion& AVersion) {
  FDonnees->ServiceConnecte();
  IPtr<IServiceSvcMajMajeure> M;
  {
    std::lock_guard<std::recursive_mutex> L(FDonnees->Verrou);
    M = FDonnees->ServiceMajeure;
  }
  if (!M) throw EAbort(SServiceSvcMajObsolete);
  return M->LaVersionEstInstallee(AIDsProduit, AMeilleurIDProduit, AIDComposante, AIDPaysDistribution, AVersion);
}

String TClientBasNiveauSvcMaj::InstallerVersionMajeure(const String& AMeilleurIDProduit, const String& ANomCommercial,
                                                       const TypeVersion& AVersion) {
  FDonnees->ServiceConnecte();
  IPtr<IServiceSvcMajMajeure> M;
  {
    std::lock_guard<std::recursive_mutex> L(FDonnees->Verrou);
    M = FDonnees->ServiceMajeure;
  }
  if (!M) throw EAbort(SServiceSvcMajObsolete);
  return M->InstallerVersionMajeure(IdProcessus(), AMeilleurIDProduit, ANomCommercial, AVersion);
}

bool TClientBasNiveauSvcMaj::ArretPossible(String& ARaison) {
  ARaison.clear();
  return true;
}

void TClientBasNiveauSvcMaj::Demarrer() {
  {
    std::lock_guard<std::recursive_mutex> L(FDonnees->Verrou);
    if (!FDonnees->ServiceReconnexion) {
      FDonnees->ServiceReconnexion = IPtr<IServiceBrenva>(Construire<TServiceReconnexionSvcMaj>(FDonnees.get()));
      FDonnees->DerniereTentative = TickCount64();
      TServicesApplication::Ajouter(FDonnees->ServiceReconnexion.get(), dsiIdle, psiIndifferent, true);
    }
  }
  Connecter();
}

void TClientBasNiveauSvcMaj::Arreter() {
  IPtr<IServiceBrenva> LReconnexion;
  {
    std::lock_guard<std::recursive_mutex> L(FDonnees->Verrou);
    LReconnexion = std::move(FDonnees->ServiceReconnexion);
    FDonnees->ServiceReconnexion = nullptr;
  }
  if (LReconnexion) {
    LReconnexion->SetActif(false);
    TServicesApplication::Enlever(LReconnexion.get());
  }
  FDonnees->AttendreFinTentative();
  FDonnees->Deconnecter();
  std::lock_guard<std::recursive_mutex> L(FDonnees->Verrou);
  if (FDonnees->Notificateur) FDonnees->Notificateur->AnnulerMaj();
}

void TClientBasNiveauSvcMaj::Connecter() { FDonnees->Connecter(); }

IPtr<IInvocateurMultiple> TClientBasNiveauSvcMaj::GetAbonnes() {
  return FDonnees->Abonnes.GetInvocateur<IAbonneClientSvcMaj>();
}

bool TClientBasNiveauSvcMaj::MajProgrammee(TypeProduitBrenva& AProduit, TypeGenreApplicationBrenva& AGenreApp,
                                           TypeVersion& AVersion, Integer& ANbSecondesAvantMaj,
                                           TypeNatureDelaiAvantMaj& ANatureDelai) {
  std::lock_guard<std::recursive_mutex> L(FDonnees->Verrou);
  return FDonnees->Notificateur &&
         FDonnees->Notificateur->MajProgrammee(AProduit, AGenreApp, AVersion, ANbSecondesAvantMaj, ANatureDelai);
}

void TClientBasNiveauSvcMaj::SurDemandeArret(std::function<void()> AProcedure) {
  std::lock_guard<std::recursive_mutex> L(FDonnees->Verrou);
  FDonnees->DemandeArret = std::move(AProcedure);
}

}  // namespace cy
