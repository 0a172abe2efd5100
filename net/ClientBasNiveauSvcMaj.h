// The low-level client of the update service: owns the link with the
// service (a Unix stream socket on this platform, off unless a setting turns
// it on), publishes the two interfaces the service calls, keeps the state the
// service gives, the subscribers and the scheduled update notifier.
//
// This program never downloads or runs installers itself: it only asks the
// service. The peer is believed only once its user (SO_PEERCRED) is checked.
#pragma once

#include <memory>

#include "foundation/runtime/ClientSvcMaj.h"
#include "foundation/runtime/NotificateurMajProgrammee.h"

namespace cy {

class TRegistre;

// Where and whether the service is reached, and where the client parameters are kept.
struct TReglagesClientSvcMaj {
  bool Actif = false;
  String CheminSocket = u"/run/brenva/ServiceMiseAJour/v1.0.sock";
  // The user the service runs as, besides root.
  Cardinal UtilisateurAutorise = 0;
  // The XML file of the client parameters; empty: not kept.
  String FichierParametres;
  // Waits (milliseconds): for the socket to take the connection, for "ready"
  // after connecting, between reconnections.
  Int64 DelaiConnexion = 3000;
  Int64 AttentePretAServir = 3000;
  Int64 PeriodeReconnexion = 30000;

  // From the machine settings, key "Software\Brenva\ServiceMiseAJour":
  // "Actif" (dword, 0), "Socket" (sz), "UtilisateurAutorise" (dword),
  // "FichierParametres" (sz).
  static TReglagesClientSvcMaj Lire(TRegistre& ARegistre);
};

class TClientBasNiveauSvcMaj : public TObjetInterfacable, public virtual IClientBasNiveauSvcMaj {
  CY_CLASSE(TClientBasNiveauSvcMaj, TObjetInterfacable)
  CY_INTERFACES(IClientBasNiveauSvcMaj)
 public:
  // Reads the stored parameters (ADefaut when none), turns the automatic
  // ones off when the program runs from a remote disk it may not write, and
  // stores the result.
  TClientBasNiveauSvcMaj(IInformationApplication* AInformation, TReglagesClientSvcMaj AReglages,
                         const TypeParamClientSvcMaj& ADefaut,
                         THorlogesMajProgrammee AHorloges = THorlogesMajProgrammee::Systeme());
  ~TClientBasNiveauSvcMaj() override;

  IPtr<IInformationApplication> GetInformationApplication() override;
  TypeParamClientSvcMaj GetParametres() override;
  void SetParametres(const TypeParamClientSvcMaj& AParametres) override;
  bool EstConnecte() override;
  bool LanceParMaj() override;
  TypeVersion GetVersionDisponible() override;
  void SetVersionDisponible(const TypeVersion& AVersion) override;
  bool GetMajProgrammeeAutorisee() override;
  void SetMajProgrammeeAutorisee(bool AAutorisee) override;
  bool ArretPourMajDemande() override;
  void ChercherDerniereVersion(TypeVersion& AVersion, bool AForcerInterrogation) override;
  bool VersionDisponible(const TypeVersion& AVersion) override;
  void TelechargerVersion(const TypeVersion& AVersion) override;
  Integer NombreAutresClientsDeMemeExecutable() override;
  bool ServiceTelechargementAccessible() override;
  bool DroitDEcrireDans(const String& AChemin) override;
  String GetJournal(const String& ACategories, Integer AIndiceJournal) override;
  bool InstallerVersionAEchoue(const TypeVersion& AVersion) override;
  void InstallerVersion(const TypeVersion& AVersion) override;
  String LaVersionEstInstallee(const TArray<String>& AIDsProduit, const String& AMeilleurIDProduit,
                               const String& AIDComposante, const String& AIDPaysDistribution,
                               const TypeVersion& AVersion) override;
  String InstallerVersionMajeure(const String& AMeilleurIDProduit, const String& ANomCommercial,
                                 const TypeVersion& AVersion) override;
  bool ArretPossible(String& ARaison) override;
  // Registers the reconnection service of the idle passes, then connects.
  // That service only starts an attempt on a thread of its own: the main
  // loop never waits for the socket nor for "ready".
  void Demarrer() override;
  // Removes that service, waits for its attempt, closes the link.
  void Arreter() override;
  // One attempt, waiting at most the settings' delays for the socket and for
  // "ready"; calls from several threads make one attempt at a time.
  void Connecter() override;
  IPtr<IInvocateurMultiple> GetAbonnes() override;
  bool MajProgrammee(TypeProduitBrenva& AProduit, TypeGenreApplicationBrenva& AGenreApp, TypeVersion& AVersion,
                     Integer& ANbSecondesAvantMaj, TypeNatureDelaiAvantMaj& ANatureDelai) override;

  // What the program's main loop asks the application object to do when the
  // service stops it for an update (a quit message); the default does nothing.
  void SurDemandeArret(std::function<void()> AProcedure);
  // The process identifier every call carries.
  Cardinal IdProcessus() const;

  struct TDonnees;

 private:
  std::shared_ptr<TDonnees> FDonnees;
};

CY_RESOURCESTRING(ClientBasNiveauSvcMaj, SSvcMajDesactive,
                  u"Le service de mise à jour n'est pas activé sur ce serveur.");

}  // namespace cy
