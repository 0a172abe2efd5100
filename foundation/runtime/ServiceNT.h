// The program as a system service: under systemd (Type=notify, the process
// stays in the foreground) it reports its readiness and its stop on the
// notification socket, is stopped by SIGTERM, and installs, removes, starts,
// stops and queries service units through systemctl.
#pragma once

#include <memory>
#include <mutex>

#include "foundation/base/ClasseFinalisable.h"
#include "foundation/runtime/Attente.h"
#include "foundation/runtime/GestionArret.h"
#include "foundation/runtime/InformationApplication.h"
#include "foundation/security/Offuscation.h"

namespace cy {

CY_ENUM(TypeRaisonArretServiceNT, RA_NonSpecifiee, RA_MiseAJour, RA_TropInstancesLancees,
        RA_ServeurMemeContexteExecution);

// The service-specific code of a stop reason (0, 1000, 1001, 1002).
Cardinal CodeRaisonArretServiceNT(TypeRaisonArretServiceNT ARaison);
// The process exit code that carries the reason to the service manager,
// within 0-255: 0, then 150, 151, 152 (the range left to applications).
Integer CodeSortieRaisonArret(TypeRaisonArretServiceNT ARaison);
// The reason of a process exit code (RA_NonSpecifiee for any other code).
TypeRaisonArretServiceNT RaisonArretDeCodeSortie(Integer ACode);

struct IParametresServicesNT : virtual IInterface {
  CY_INTERFACE(IParametresServicesNT, "{A4C7687D-D06A-4B3C-965E-672C569A6FC1}")
  virtual String GetIdentifiant() = 0;
  virtual String GetTitre() = 0;
  virtual String GetDescription() = 0;
  virtual String GetExecutable() = 0;
  virtual String GetParametresLigneDeCommande() = 0;
  virtual TArray<String> GetDependances() = 0;
  virtual TypeLoginOffusque GetLogin() = 0;
  virtual TypeMotDePasseOffusque GetMotDePasse() = 0;
  virtual void DemanderArret() = 0;
};

class TParametresServiceNT : public TObjetInterfacable, public virtual IParametresServicesNT {
  CY_CLASSE(TParametresServiceNT, TObjetInterfacable)
  CY_INTERFACES(IParametresServicesNT)
 public:
  TParametresServiceNT() = default;
  TParametresServiceNT(IGestionArretApp* AGestionArret, const String& AIdentifiant, const String& ADescription,
                       const String& AExecutable, const String& AParametresLigneDeCommande,
                       const TArray<String>& ADependances, const TypeLoginOffusque& ALogin,
                       const TypeMotDePasseOffusque& AMotDePasse);
  String GetIdentifiant() override { return FIdentifiant; }
  String GetDescription() override { return FDescription; }
  String GetExecutable() override { return FExecutable; }
  String GetParametresLigneDeCommande() override { return FParametresLigneDeCommande; }
  TArray<String> GetDependances() override { return FDependances; }
  TypeLoginOffusque GetLogin() override { return FLogin; }
  TypeMotDePasseOffusque GetMotDePasse() override { return FMotDePasse; }
  void DemanderArret() override;

 private:
  IPtr<IGestionArretApp> FGestionArret;
  String FIdentifiant, FDescription, FExecutable, FParametresLigneDeCommande;
  TArray<String> FDependances;
  TypeLoginOffusque FLogin;
  TypeMotDePasseOffusque FMotDePasse;
};

// A service of which one machine runs one instance per server.
class TParametresServicesNTMultiServeur : public TParametresServiceNT {
  CY_CLASSE(TParametresServicesNTMultiServeur, TParametresServiceNT)
 public:
  TParametresServicesNTMultiServeur(IInformationApplication* AInformation, IGestionArretApp* AGestionArret,
                                    const String& ANomServeur, const String& APrefixe, const String& ATitreProduit,
                                    const String& ADescription, const String& AExecutable,
                                    const TArray<String>& ADependances, const TypeLoginOffusque& ALogin,
                                    const TypeMotDePasseOffusque& AMotDePasse);
  String GetTitre() override;
  virtual String GetLibelleServeur() = 0;

 private:
  TypeVersion FVersion;
  String FNomServeur, FTitreProduit;
};

// The running service (one per process), behind its static class.
class TSingletonServiceNTBrenva : public TClasseFinalisable {
 public:
  // AEstimationTempsArret: ms asked of the manager for a stop.
  static void Demarrer(IParametresServicesNT* AParametresServiceNT, Cardinal AEstimationTempsArret);
  static void SetStatutDemarre();
  static void SetStatutArretEnCours(Cardinal AdwWaitHint = 0);
  static void SignalerRaisonArret(TypeRaisonArretServiceNT ARaison);
  // Started by the service manager: the switch "svc" on the command line.
  static bool EstLance();
  static void ResetParametresServiceNT();
  // The reported state (1 stopped, 2 start pending, 3 stop pending, 4 running; 0 before start).
  static Cardinal EtatCourant();
  static TypeRaisonArretServiceNT RaisonArret();

  static void Finaliser();
  CY_CLASSE_FINALISABLE(TSingletonServiceNTBrenva)
};

// Service units: installation, removal, state and state changes, always
// through systemctl started with an argument vector.
class TServiceControlManager {
 public:
  TServiceControlManager() = delete;
  static bool InstallerServiceNT(const String& AIdentifiant, const String& ATitre, const String& ADescription,
                                 const String& AExecutable, const String& AParametresLigneDeCommande,
                                 const String& ANomCompte, const String& AMotDePasse,
                                 const TArray<String>& ADependances, bool AAjouterPrefixeBrenva,
                                 bool ADebutDiffere);
  static bool DesinstallerServiceNT(const String& AIdentService);
  static bool ServiceNTEstInstalle(const String& AIdentService);
  // 0 not installed, 1 stopped, 2 start pending, 3 stop pending, 4 running.
  static Cardinal EtatDuServiceNT(const String& AIdentService);
  // AEtatDemande: 0 (removed), 1 (stopped) or 4 (running). The state is
  // asked again every AIntervalleSondage ms (through AAttente) while the
  // service is on its way.
  static bool ChangerEtatServiceNT(const String& AIdentService, Cardinal AEtatDemande, IAttente* AAttente,
                                   Cardinal& AEtatObtenu, Cardinal& AExitCodeSpecifique,
                                   Int64 AIntervalleSondage = 1000);
  static bool ChangerDescriptionServiceNT(const String& AIdentService, const String& ADescription);

  // The text of the unit file of a service (checked values; raises
  // EArgumentException for an identifier or account that is not a safe name).
  static String TexteUnite(const String& AIdentifiant, const String& ATitre, const String& ADescription,
                           const String& AExecutable, const String& AParametresLigneDeCommande,
                           const String& ANomCompte, const TArray<String>& ADependances,
                           bool AAjouterPrefixeBrenva);
  // Splits a command line into its arguments (blanks separate, double quotes group).
  static TArray<String> DecouperLigneDeCommande(const String& ALigne);

  // Where unit files go and which systemctl runs (tests point them elsewhere).
  static void DefinirDossierUnites(const String& ADossier);
  static void DefinirSystemctl(const String& AChemin);
};

CY_RESOURCESTRING(ServiceNT, SErreurInitialisationService, u"Erreur d'initialisation du service.");
CY_RESOURCESTRING(ServiceNT, SErreurInterne, u"Erreur interne (%2:s, 0x%0:.8x) : %1:s");
CY_RESOURCESTRING(ServiceNT, STestsLancementService, u"GestionTestsLancementServiceWindows");
CY_RESOURCESTRING(ServiceNT, SNomServiceIncorrect, u"Nom de service incorrect : %s");

}  // namespace cy
