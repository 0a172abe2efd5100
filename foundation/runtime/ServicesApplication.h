// Application services: work that runs on the main thread between two
// events, registered once under a trigger and a priority, run in priority
// passes by the main loop, which sleeps only when every service is done.
#pragma once

#include "foundation/base/ClasseFinalisable.h"
#include "foundation/base/TypeInfo.h"
#include "foundation/runtime/Attente.h"

namespace cy {

CY_ENUM(TypeDeclenchementServiceBrenva, dsiBouclePrincApp, dsiIdle);
CY_ENUM(TypePrioriteServiceBrenva, psiEnPremier, psiIndifferent, psiEnDernier);

struct IServiceBrenva : virtual IInterface {
  CY_INTERFACE(IServiceBrenva, "{722C312C-08C1-4CCD-90BF-A9722E766E06}")
  virtual bool GetActif() = 0;
  virtual void SetActif(bool AActif) = 0;
  // One unit of work: true when nothing more is to be done for now.
  virtual bool Executer() = 0;
  // Enters the service unless it is already running (no re-entry).
  virtual bool EssayerEntrer() = 0;
  virtual void Sortir() = 0;
};

// The base class of every service: not re-entrant.
class TServiceBrenvaNonReentrant : public TObjetInterfacable, public virtual IServiceBrenva {
  CY_CLASSE(TServiceBrenvaNonReentrant, TObjetInterfacable)
  CY_INTERFACES(IServiceBrenva)
 public:
  TServiceBrenvaNonReentrant() = default;
  bool GetActif() override { return FActif; }
  void SetActif(bool AActif) override { FActif = AActif; }
  bool EssayerEntrer() override {
    if (FCompteurEntrees != 0) return false;
    ++FCompteurEntrees;
    return true;
  }
  void Sortir() override { --FCompteurEntrees; }

 private:
  bool FActif = false;
  Integer FCompteurEntrees = 0;
};

// The process-wide registry of services (main thread only).
class TServicesApplication : public TClasseFinalisable {
 public:
  // True when the service was not registered before; raises "Arrêt de
  // l'application en cours..." on a stopped trigger.
  static bool Ajouter(IServiceBrenva* AServiceBrenva, TypeDeclenchementServiceBrenva ADeclenchement,
                      TypePrioriteServiceBrenva APriorite, bool AActiverService);
  static bool Enlever(IServiceBrenva* AServiceBrenva);
  // Runs the services of a trigger; true when every service that ran returned true.
  static bool Invoquer(TypeDeclenchementServiceBrenva ADeclenchement);
  // Stops a trigger for the rest of the process's life.
  static void Arreter(TypeDeclenchementServiceBrenva ADeclenchement);
  static bool GetArretEnCours(TypeDeclenchementServiceBrenva ADeclenchement);
  static bool GetBouclePrincipaleActive();
  static void SetBouclePrincipaleActive(bool AActive);
  // Number of services registered under a trigger (for diagnostics and tests).
  static std::size_t Nombre(TypeDeclenchementServiceBrenva ADeclenchement);

  static void Finaliser();
  CY_CLASSE_FINALISABLE(TServicesApplication)
};

// The wait condition of a main loop: after each idle cycle it runs the
// main-loop services and lets the loop sleep only when they are all done.
class TConditionAttenteBouclePrincipale : public TObjetInterfacable, public virtual IConditionFinDAttente {
  CY_CLASSE(TConditionAttenteBouclePrincipale, TObjetInterfacable)
  CY_INTERFACES(IConditionFinDAttente)
 public:
  TConditionAttenteBouclePrincipale() = default;
  bool EstAtteinte(bool AArretApplication, bool AApresAttente) override;
};

IPtr<IConditionFinDAttente> CreerConditionAttenteBouclePrincipale();

// The wait of a console application: it runs the idle services before each
// sleep, asks its condition after each idle cycle (the main loop's condition
// runs the main-loop services there), and is the main thread's wake-up hook.
class TAttenteApplicationConsole : public TAttenteBloquante {
  CY_CLASSE(TAttenteApplicationConsole, TAttenteBloquante)
 public:
  TAttenteApplicationConsole();
  ~TAttenteApplicationConsole() override;

 protected:
  void EtatAttente(bool& APeutBloquer, bool& AVerifierApres) override;
};

}  // namespace cy
