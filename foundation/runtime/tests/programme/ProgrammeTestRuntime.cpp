// A small server on the runtime, started and stopped by the runtime's tests:
// one application object, its main loop with a scheduled task and a
// secondary thread, an asynchronous request journal, the single instance of
// its execution context, and the stop by signal (console or service).
//   ProgrammeTestRuntime -Serveur NAME -Dossier DIR [-Verrous DIR] [-svc]
#include <unistd.h>

#include <cstdio>
#include <thread>

#include "foundation/base/Chaine.h"
#include "foundation/runtime/ApplicationBrenva.h"
#include "foundation/runtime/BouclePrincipale.h"
#include "foundation/runtime/BVThread.h"
#include "foundation/runtime/GestionArret.h"
#include "foundation/runtime/GestionInstancesApplication.h"
#include "foundation/runtime/Journal.h"
#include "foundation/runtime/ServiceNT.h"
#include "foundation/runtime/ServiceThreadSecondaire.h"
#include "foundation/runtime/TachesPlanifiees.h"
#include "foundation/system/LigneDeCommande.h"

using namespace cy;

namespace {

void Dire(const char* ATexte) {
  std::printf("%s\n", ATexte);
  std::fflush(stdout);
}

IPtr<ICustomJournal> gJournal;

void Tracer(const String& ATexte) {
  if (gJournal) gJournal->Ecrire(ATexte);
}

// Runs at every pass; says once that it ran.
class TTacheDemo : public TObjetInterfacable, public virtual ITachePlanifieeMin {
  CY_CLASSE(TTacheDemo, TObjetInterfacable)
  CY_INTERFACES(ITachePlanifieeMin)
 public:
  bool Executer() override {
    if (FNombre++ == 0) {
      Tracer(u"tâche planifiée exécutée");
      Dire("TACHE");
    }
    return true;
  }

 private:
  int FNombre = 0;
};

// A blocking call on a secondary thread, handed back to the main thread.
class TThreadDemo : public TBVThread {
  CY_CLASSE(TThreadDemo, TBVThread)
 public:
  TThreadDemo() : TBVThread(nullptr, false) {}
  int FResultat = 0;

 protected:
  void Execute() override {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    FResultat = 42;
  }
  void DoTerminate() override {
    TBVThread::DoTerminate();
    ReveillerThreadControle();
  }
};

class TServiceDemo : public TServiceTraitementLongBloquantThreadSecondaire {
  CY_CLASSE(TServiceDemo, TServiceTraitementLongBloquantThreadSecondaire)
 public:
  void Demarrer() {
    auto* T = Construire<TThreadDemo>();
    FThread = T;
    T->Start();
    Enregistrer();
  }

 protected:
  void TraiterFinThread() override {
    Tracer(Format(u"thread secondaire terminé : %d", static_cast<TThreadDemo*>(FThread)->FResultat));
    Dire("THREAD FINI");
  }
};

class TParametresServiceDemo : public TParametresServiceNT {
  CY_CLASSE(TParametresServiceDemo, TParametresServiceNT)
 public:
  using TParametresServiceNT::TParametresServiceNT;
  String GetTitre() override { return u"Programme de test"; }
};

class TApplicationDemo : public TApplicationBrenvaConsole {
  CY_CLASSE(TApplicationDemo, TApplicationBrenvaConsole)
 public:
  using TApplicationBrenvaConsole::TApplicationBrenvaConsole;

 protected:
  void Initialiser() override {
    TApplicationBrenvaConsole::Initialiser();
    String LDossier, LVerrous;
    TLigneDeCommande::ValeurParam(u"Dossier", LDossier);
    if (TLigneDeCommande::ValeurParam(u"Verrous", LVerrous)) TGestionInstancesApplication::DefinirDossierVerrous(LVerrous);

    FGestionArret = IPtr<IGestionArretApp>(Construire<TGestionArretAppGraphique>());
    IPtr<IParametresServicesNT> LParametres(Construire<TParametresServiceDemo>(
        FGestionArret.get(), u"cy-programme-test", u"Programme de test", CheminProgramme(), String(),
        TArray<String>{}, TypeLoginOffusque(), TypeMotDePasseOffusque()));
    TSingletonServiceNTBrenva::Demarrer(LParametres.get(), 60000);
    if (!TSingletonServiceNTBrenva::EstLance()) InstallerGestionSignauxArret(FGestionArret.get());

    // One server per execution context.
    FInstance = IPtr<IGestionInstancesApplication>(Construire<TGestionInstancesApplication>(
        Get<IInformationApplication>(false).get(), Get<IContexteExecution>(false).get(), true, 1, String()));
    String LMessage;
    if (!FInstance->VerifierInstanceUnique(1, LMessage, true)) {
      TSingletonServiceNTBrenva::SignalerRaisonArret(RA_ServeurMemeContexteExecution);
      throw Exception(LMessage);
    }

    gJournal = IPtr<ICustomJournal>(static_cast<ICustomJournal*>(Construire<TTraceurCustomJournalAsync>(
        u"RequetesSW", LDossier + u"/Journaux/RequetesSW/", true, 30, true, 100, 1)));
    Tracer(u"démarrage du contexte " + Get<IContexteExecution>(false)->GetNom());

    FTache = IPtr<ITachePlanifieeMin>(Construire<TTacheDemo>());
    TSingletonTachesPlanifiees::Ajouter(FTache.get(), dsiBouclePrincApp);
    auto* LService = Construire<TServiceDemo>();
    FServiceThread = IPtr<IServiceBrenva>(LService);
    LService->Demarrer();
  }

  void Lancer() override {
    TSingletonServiceNTBrenva::SetStatutDemarre();
    Dire("PRET");
    ExecuterBouclePrincipale(
        Get<IAttente>(false).get(),
        [](void*) {
          Tracer(u"boucle principale arrêtée");
          Dire("ARRET");
        },
        nullptr);
    Dire("LANCER FINI");
  }

  void Finaliser() override {
    if (FTache) TSingletonTachesPlanifiees::Enlever(FTache.get(), dsiBouclePrincApp);
    FTache = nullptr;
    FServiceThread = nullptr;
    Tracer(u"finalisation");
    // Releasing the journal ends its writer, which writes what is queued.
    gJournal = nullptr;
    if (!TSingletonServiceNTBrenva::EstLance()) InstallerGestionSignauxArret(nullptr);
    FInstance = nullptr;
    Dire("FINALISER");
    TApplicationBrenvaConsole::Finaliser();
  }

 private:
  IPtr<IGestionArretApp> FGestionArret;
  IPtr<IGestionInstancesApplication> FInstance;
  IPtr<ITachePlanifieeMin> FTache;
  IPtr<IServiceBrenva> FServiceThread;
};

}  // namespace

int main(int argc, char** argv) {
  TLigneDeCommande::Initialiser(argc, argv);
  DefinirVersionExecutable({2026, 0, 2, 0});
  TApplicationBrenva* LApplication = nullptr;
  try {
    IPtr<IInformationApplication> LInformation(
        Construire<TInformationApplicationCommuneBrenva>(PBV_CY, GAI_ServiceWeb, false, FRANCE, 2));
    IPtr<IContexteExecution> LContexte = CreerContexteExecution(u"Serveur", true, String(), false, false);
    LApplication = Construire<TApplicationDemo>(LInformation.get(), LContexte.get(), false);
  } catch (const Exception& E) {
    LApplication = Construire<TApplicationMinAffichageMessage>(E.Message(), String());
  }
  try {
    LApplication->Execute();
  } catch (...) {
  }
  LApplication->Free();
  Dire("FIN");
  return CodeSortieProcessus();
}
