#include "foundation/runtime/ApplicationBrenva.h"

#include <atomic>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "foundation/base/Chaine.h"
#include "foundation/base/OptionsLibrairies.h"
#include "foundation/runtime/ConfigurationModeles.h"
#include "foundation/runtime/ImplDossiersProgramme.h"
#include "foundation/runtime/ImplSurchargeRepertoiresWindows.h"
#include "foundation/runtime/NotifFermetureApplication.h"
#include "foundation/runtime/ServiceNT.h"
#include "foundation/runtime/ServicesApplication.h"
#include "foundation/runtime/Thread.h"
#include "foundation/serialisation/GestionGlobaleEvenements.h"
#include "foundation/system/GestionIcu.h"

namespace cy {

namespace {
std::atomic<Integer> gCodeSortie{0};

void EcrireSortie(std::FILE* AFlux, const String& ALigne) {
  const std::string L = UTF8Encode(ALigne) + "\n";
  std::fwrite(L.data(), 1, L.size(), AFlux);
  std::fflush(AFlux);
}
}  // namespace

Integer CodeSortieProcessus() { return gCodeSortie.load(); }
void DefinirCodeSortieProcessus(Integer ACode) { gCodeSortie.store(ACode); }

TApplicationBrenva::TApplicationBrenva(IInformationApplication* AInformationApplication,
                                       IContexteExecution* AContexteExecution, bool AOrdreStrictSuppressions) {
  FDictionnaireExtensions = TSingletonDictionnaireExtensions::GetDictionnaireExtensions(AOrdreStrictSuppressions);
  if (AInformationApplication) {
    AjouterExtension(IInformationApplication::IID, AInformationApplication);
    if (AContexteExecution) AjouterExtension(IContexteExecution::IID, AContexteExecution);
  }
  AjouterExtension(ISurchargeRepertoiresWindows::IID,
                   static_cast<ISurchargeRepertoiresWindows*>(Construire<TSurchargeRepertoireWindows>()));
}

TApplicationBrenva::~TApplicationBrenva() {
  try {
    SupprimerExtension(ISurchargeRepertoiresWindows::IID);
    SupprimerExtension(IContexteExecution::IID);
    SupprimerExtension(IInformationApplication::IID);
  } catch (...) {
  }
  FDictionnaireExtensions = nullptr;
  TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
}

void TApplicationBrenva::AjouterExtension(const TGUID& AGuid, IInterface* AExtension) {
  FDictionnaireExtensions->AjouterExtension(AGuid, AExtension);
}

void TApplicationBrenva::AjouterExtensions(const TArray<TGUID>& AGuids, IInterface* AExtension) {
  FDictionnaireExtensions->AjouterExtensions(AGuids, AExtension);
}

void TApplicationBrenva::SupprimerExtension(const TGUID& AGuid) {
  if (FDictionnaireExtensions) FDictionnaireExtensions->SupprimerExtension(AGuid);
}

void TApplicationBrenva::Execute() {
  struct TFinalisation {
    TApplicationBrenva* A;
    bool Faite = false;
    void Executer() {
      Faite = true;
      try {
        A->Finaliser();
      } catch (const Exception& E) {
        A->SignalerEchecFinalisation(E.ClassType(), E.Message());
      }
    }
    // Also while another exception leaves Execute.
    ~TFinalisation() noexcept(false) {
      if (!Faite) {
        try {
          A->Finaliser();
        } catch (const Exception& E) {
          try {
            A->SignalerEchecFinalisation(E.ClassType(), E.Message());
          } catch (...) {
          }
        } catch (...) {
        }
      }
    }
  } LFinalisation{this};

  bool LInitialise = false;
  try {
    Initialiser();
    LInitialise = true;
  } catch (const Exception& E) {
    SignalerEchecInitialisation(E.ClassType(), E.Message());
  }
  if (LInitialise) {
    try {
      Lancer();
    } catch (const Exception& E) {
      SignalerEchec(E.ClassType(), E.Message());
    }
  }
  LFinalisation.Executer();
}

void TApplicationBrenva::Initialiser() {
  const auto LContexte = Get<IContexteExecution>(true);
  const auto LDossierSpecial = Get<IDossierSpecial>(true);
  const auto LInformation = Get<IInformationApplication>(true);
  const auto LSurcharges = Get<ISurchargeRepertoiresWindows>(false);
  TThread::NommerThread(LoadResString(SThreadPrincipal));
  if (LInformation && !LDossierSpecial)
    AjouterExtension(IDossierSpecial::IID, static_cast<IDossierSpecial*>(Construire<TDossierSpecial>(
                                               LInformation.get(), LContexte.get(), LSurcharges.get())));
  // ICU answers the locale comparisons only when the library option asks for it.
  AjouterExtension(IGestionIcu::IID, static_cast<IGestionIcu*>(
                                         Construire<TGestionIcu>(OptionsLibrairies().ComparaisonsParIcu)));
  AjouterExtension(IGestionGlobaleEvenements::IID,
                   static_cast<IGestionGlobaleEvenements*>(Construire<TGestionGlobaleEvenements>()));
  AjouterExtension(IListePersistanceParametresApplicatif::IID,
                   static_cast<IListePersistanceParametresApplicatif*>(
                       Construire<TListePersistanceParametresApplicatif>()));
}

void TApplicationBrenva::Finaliser() {
  SupprimerExtension(IListePersistanceParametresApplicatif::IID);
  // The components are removed also when a subscriber of the closing
  // notification raises; its exception is then reported as the failure of
  // the finalisation.
  std::exception_ptr LEchec;
  if (const auto LEvenements = Get<IGestionGlobaleEvenements>(true)) {
    try {
      LEvenements->GetGestionnaireInvocateurs()->Invocateur<TNotifFermetureApplication>()->FermetureApplication();
    } catch (...) {
      LEchec = std::current_exception();
    }
  }
  SupprimerExtension(IGestionGlobaleEvenements::IID);
  SupprimerExtension(IGestionIcu::IID);
  SupprimerExtension(IDossierSpecial::IID);
  if (LEchec) std::rethrow_exception(LEchec);
}

// ---- Console ----------------------------------------------------------------

void TApplicationBrenvaConsole::Initialiser() {
  TApplicationBrenva::Initialiser();
  AjouterExtension(IAttente::IID, static_cast<IAttente*>(Construire<TAttenteApplicationConsole>()));
  if (!TRoutinesDemarrage::EstVide()) {
    TRoutinesDemarrage::Executer();
    TRoutinesDemarrage::Vider();
  }
}

void TApplicationBrenvaConsole::Finaliser() {
  SupprimerExtension(IAttente::IID);
  TApplicationBrenva::Finaliser();
}

void TApplicationBrenvaConsole::EcrireLigne(const String& ALigne) { EcrireSortie(stdout, ALigne); }

void TApplicationBrenvaConsole::SignalerEchecInitialisation(TClass AClasse, const String& AMessage) {
  EcrireLigne(LoadResString(SEchecInitialisation) + AClasse->ClassName() + u"] " + AMessage);
  DefinirCodeSortieProcessus(1);
}

void TApplicationBrenvaConsole::SignalerEchec(TClass AClasse, const String& AMessage) {
  EcrireLigne(LoadResString(SEchec) + AClasse->ClassName() + u"] " + AMessage);
  DefinirCodeSortieProcessus(2);
}

void TApplicationBrenvaConsole::SignalerEchecFinalisation(TClass AClasse, const String& AMessage) {
  EcrireLigne(LoadResString(SEchecFinalisation) + AClasse->ClassName() + u"] " + AMessage);
  DefinirCodeSortieProcessus(3);
}

// ---- Message only -----------------------------------------------------------

TApplicationMinAffichageMessage::TApplicationMinAffichageMessage(const String& AMessage, const String& ATitre)
    : TApplicationBrenva(nullptr, nullptr, false),
      FMessage(AMessage),
      FTitre(ATitre.empty() ? LoadResString(SLancementImpossible) : ATitre) {}

void TApplicationMinAffichageMessage::Montrer(const String& ATexte) {
  if (TSingletonServiceNTBrenva::EstLance()) return;
  EcrireSortie(stderr, FTitre + u" : " + ATexte);
}

void TApplicationMinAffichageMessage::Lancer() { Montrer(FMessage); }
void TApplicationMinAffichageMessage::SignalerEchecInitialisation(TClass, const String& AMessage) { Montrer(AMessage); }
void TApplicationMinAffichageMessage::SignalerEchec(TClass, const String&) {}
void TApplicationMinAffichageMessage::SignalerEchecFinalisation(TClass, const String& AMessage) { Montrer(AMessage); }

}  // namespace cy
