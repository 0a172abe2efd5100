// The application object that drives one run of the program: initialisation,
// the run itself and finalisation, each failure reported through its own
// operation; its console and message-only variants; and the process's chain
// of start-up routines.
#pragma once

#include "foundation/base/DictionnaireExtensions.h"
#include "foundation/base/RoutinesDemarrage.h"
#include "foundation/runtime/InformationApplication.h"

namespace cy {

// The process's exit code, as the run leaves it (0 by default).
Integer CodeSortieProcessus();
void DefinirCodeSortieProcessus(Integer ACode);

class TApplicationBrenva : public TObject {
  CY_CLASSE(TApplicationBrenva, TObject)
 public:
  TApplicationBrenva(IInformationApplication* AInformationApplication, IContexteExecution* AContexteExecution,
                     bool AOrdreStrictSuppressions);
  ~TApplicationBrenva() override;

  // Initialiser, then Lancer unless it failed, then Finaliser in every case.
  void Execute();

  void AjouterExtension(const TGUID& AGuid, IInterface* AExtension);
  void AjouterExtensions(const TArray<TGUID>& AGuids, IInterface* AExtension);
  void SupprimerExtension(const TGUID& AGuid);
  template <class T>
  IPtr<T> Get(bool AAutoriserNil) const {
    return FDictionnaireExtensions->Get<T>(AAutoriserNil);
  }

 protected:
  virtual void Initialiser();
  virtual void Lancer() = 0;
  virtual void Finaliser();
  virtual void SignalerEchecInitialisation(TClass AClasse, const String& AMessage) = 0;
  virtual void SignalerEchec(TClass AClasse, const String& AMessage) = 0;
  virtual void SignalerEchecFinalisation(TClass AClasse, const String& AMessage) = 0;
  virtual void AfficherAide(const String&) {}
  virtual String TitreAide(const String&) { return String(); }

  TDictionnaireExtensions* FDictionnaireExtensions = nullptr;
};

// The console variant: a blocking wait that runs the idle services, the
// start-up routines run once, and each failure written as one line on the
// standard output with the exit codes 1, 2 and 3.
class TApplicationBrenvaConsole : public TApplicationBrenva {
  CY_CLASSE(TApplicationBrenvaConsole, TApplicationBrenva)
 public:
  using TApplicationBrenva::TApplicationBrenva;

 protected:
  void Initialiser() override;
  void Finaliser() override;
  void SignalerEchecInitialisation(TClass AClasse, const String& AMessage) override;
  void SignalerEchec(TClass AClasse, const String& AMessage) override;
  void SignalerEchecFinalisation(TClass AClasse, const String& AMessage) override;
  // Where the report lines go (the standard output).
  virtual void EcrireLigne(const String& ALigne);
};

// The minimal application that shows one message (an error met while
// choosing the application object); nothing is shown under the service manager.
class TApplicationMinAffichageMessage : public TApplicationBrenva {
  CY_CLASSE(TApplicationMinAffichageMessage, TApplicationBrenva)
 public:
  TApplicationMinAffichageMessage(const String& AMessage, const String& ATitre);
  const String& Titre() const { return FTitre; }

 protected:
  void Lancer() override;
  void SignalerEchecInitialisation(TClass AClasse, const String& AMessage) override;
  void SignalerEchec(TClass AClasse, const String& AMessage) override;
  void SignalerEchecFinalisation(TClass AClasse, const String& AMessage) override;
  // Shows a text: on the standard error output, caption first.
  virtual void Montrer(const String& ATexte);

 private:
  String FMessage;
  String FTitre;
};

CY_RESOURCESTRING(ApplicationBrenva, SEchecInitialisation, u"Échec à l'initialisation - [");
CY_RESOURCESTRING(ApplicationBrenva, SEchec, u"Échec - [");
CY_RESOURCESTRING(ApplicationBrenva, SEchecFinalisation, u"Échec à la finalisation - [");
CY_RESOURCESTRING(ApplicationBrenva, SLancementImpossible, u"Lancement impossible");
CY_RESOURCESTRING(ApplicationBrenva, SThreadPrincipal, u"Thread principal");

}  // namespace cy
