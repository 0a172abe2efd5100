// One run per machine (or per user) and execution context: the instance is
// an exclusive lock on a file of the runtime folder, held while this object
// lives and released by the system when the process ends.
#pragma once

#include "foundation/runtime/InformationApplication.h"

namespace cy {

struct IGestionInstancesApplication : virtual IInterface {
  CY_INTERFACE(IGestionInstancesApplication, "{72A25023-B958-4871-B2EF-4085500928AF}")
  virtual String GetNom() = 0;
  // The broadcast message that would make the running instance show itself;
  // there is no such message for a server on this system: 0.
  virtual Cardinal GetMessageDiffusion() = 0;
  // Takes the first free name among ANbInstances; true when one was taken (and kept).
  virtual bool EssayerPrendreInstance(Integer ANbInstances) = 0;
  // EssayerPrendreInstance with the refusal text in AMessage.
  virtual bool VerifierInstanceUnique(Integer ANbInstances, String& AMessage, bool ASignaler) = 0;
  // Whether one of the names is held by someone (nothing is kept).
  virtual bool InstanceLancee(Integer ANbInstances) = 0;
};

class TGestionInstancesApplication : public TObjetInterfacable, public virtual IGestionInstancesApplication {
  CY_CLASSE(TGestionInstancesApplication, TObjetInterfacable)
  CY_INTERFACES(IGestionInstancesApplication)
 public:
  TGestionInstancesApplication() = default;
  // AGlobal: one instance per machine (lock under the machine's lock folder),
  // else per user (under the user's runtime folder).
  TGestionInstancesApplication(IInformationApplication* AInformationApplication,
                               IContexteExecution* AContexteExecution, bool AGlobal, Cardinal ANbNumerosVersion,
                               const String& ASuffixe);
  ~TGestionInstancesApplication() override;

  String GetNom() override { return FNom; }
  Cardinal GetMessageDiffusion() override { return FMessageDiffusion; }
  bool EssayerPrendreInstance(Integer ANbInstances) override;
  bool VerifierInstanceUnique(Integer ANbInstances, String& AMessage, bool ASignaler) override;
  bool InstanceLancee(Integer ANbInstances) override;

  // The lock file standing for a name.
  String CheminVerrou(const String& ANom) const;

  // The folder of the lock files (tests and deployments may set it; empty
  // restores the defaults: "/run/lock" for machine-wide names, the user's
  // runtime folder otherwise).
  static void DefinirDossierVerrous(const String& ADossier);

 private:
  bool EssayerNom(const String& ANom, bool AFermer);

  String FNom;
  bool FGlobal = true;
  Cardinal FMessageDiffusion = 0;
  int FVerrou = -1;
};

CY_RESOURCESTRING(GestionInstancesApplication, SInstanceUnique,
                  u"Cette application ne peut être lancée qu'une seule fois sur ce poste.");
CY_RESOURCESTRING(GestionInstancesApplication, SInstancesMax,
                  u"Cette application ne peut être lancée que %d fois sur ce poste.");

}  // namespace cy
