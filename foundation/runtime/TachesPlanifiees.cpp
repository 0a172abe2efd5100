#include "foundation/runtime/TachesPlanifiees.h"

namespace cy {

namespace {
TServicesTachesPlanifiees* gInstance = nullptr;
IInterface* Identite(ITachePlanifieeMin* A) { return static_cast<IInterface*>(A); }
}  // namespace

void TServiceTachesPlanifiees::EnleverTache(ITachePlanifieeMin* ATache) {
  for (auto It = FTaches.begin(); It != FTaches.end(); ++It)
    if (Identite(It->get()) == Identite(ATache)) {
      FTaches.erase(It);
      return;
    }
}

bool TServiceTachesPlanifiees::Executer() {
  if (FTaches.empty()) return true;
  const auto LCopie = FTaches;
  for (const auto& T : LCopie) {
    try {
      T->Executer();
    } catch (...) {
      // A failing task does not stop the others; it runs again next pass.
    }
  }
  return true;
}

TServicesTachesPlanifiees::TServicesTachesPlanifiees() {
  for (TypeDeclenchementServiceBrenva D : {dsiBouclePrincApp, dsiIdle}) {
    FServices[D] = IPtr<IServiceTachesPlanifiees>(Construire<TServiceTachesPlanifiees>());
    TServicesApplication::Ajouter(FServices[D].get(), D, psiIndifferent, true);
  }
}

TServicesTachesPlanifiees::~TServicesTachesPlanifiees() {
  for (auto& S : FServices)
    if (S) TServicesApplication::Enlever(S.get());
}

void TServicesTachesPlanifiees::Ajouter(ITachePlanifieeMin* ATache, TypeDeclenchementServiceBrenva ADeclenchement) {
  FServices[ADeclenchement]->AjouterTache(ATache);
}

void TServicesTachesPlanifiees::Enlever(ITachePlanifieeMin* ATache, TypeDeclenchementServiceBrenva ADeclenchement) {
  FServices[ADeclenchement]->EnleverTache(ATache);
}

void TSingletonTachesPlanifiees::Ajouter(ITachePlanifieeMin* ATache, TypeDeclenchementServiceBrenva ADeclenchement) {
  if (!gInstance) {
    gInstance = Construire<TServicesTachesPlanifiees>();
    Enregistrer(ClasseFinalisable(), cfFinalisationPrecoce);
  }
  gInstance->Ajouter(ATache, ADeclenchement);
}

void TSingletonTachesPlanifiees::Enlever(ITachePlanifieeMin* ATache, TypeDeclenchementServiceBrenva ADeclenchement) {
  if (gInstance) gInstance->Enlever(ATache, ADeclenchement);
}

bool TSingletonTachesPlanifiees::Existe() { return gInstance != nullptr; }

void TSingletonTachesPlanifiees::Finaliser() {
  TServicesTachesPlanifiees* L = gInstance;
  gInstance = nullptr;
  if (L) L->Free();
}

}  // namespace cy
