#include "foundation/runtime/BouclePrincipale.h"

#include <atomic>
#include <thread>

#include "foundation/runtime/ServicesApplication.h"

namespace cy {

namespace {

std::atomic<bool> gQuitter{false};
// The thread running the main loop; no thread (the default id) outside it.
std::atomic<std::thread::id> gThreadBoucle{};

// Ends the wait when a quit was posted; after a wake-up runs the main-loop
// services and ends the wait (for another round) when one has work left.
class TConditionBoucle : public TObjetInterfacable, public virtual IConditionFinDAttente {
  CY_CLASSE(TConditionBoucle, TObjetInterfacable)
  CY_INTERFACES(IConditionFinDAttente)
 public:
  TConditionBoucle() { FCondition = CreerConditionAttenteBouclePrincipale(); }
  bool EstAtteinte(bool AArretApplication, bool AApresAttente) override {
    if (gQuitter.load()) return true;
    return FCondition->EstAtteinte(AArretApplication, AApresAttente);
  }

 private:
  IPtr<IConditionFinDAttente> FCondition;
};

}  // namespace

void PosterQuitter() {
  gQuitter.store(true);
  ReveillerThreadPrincipal();
}

bool QuitterDemande() { return gQuitter.load(); }
void ReinitialiserQuitter() { gQuitter.store(false); }

bool EstThreadBouclePrincipale() { return gThreadBoucle.load() == std::this_thread::get_id(); }

void MarquerThreadBouclePrincipale(bool AMarquer) {
  gThreadBoucle.store(AMarquer ? std::this_thread::get_id() : std::thread::id{});
}

void ExecuterBouclePrincipale(IAttente* AAttente, void (*AArretPropre)(void*), void* AContexte) {
  TServicesApplication::SetBouclePrincipaleActive(true);
  MarquerThreadBouclePrincipale(true);
  IPtr<IConditionFinDAttente> LCondition(Construire<TConditionBoucle>());
  try {
    while (!gQuitter.load()) AAttente->Attendre(LCondition.get(), 0);
  } catch (...) {
    MarquerThreadBouclePrincipale(false);
    TServicesApplication::SetBouclePrincipaleActive(false);
    throw;
  }
  // A last pass of the main-loop services.
  CreerConditionAttenteBouclePrincipale()->EstAtteinte(true, true);
  TServicesApplication::Arreter(dsiBouclePrincApp);
  MarquerThreadBouclePrincipale(false);
  TServicesApplication::SetBouclePrincipaleActive(false);
  if (AArretPropre) AArretPropre(AContexte);
  TServicesApplication::Arreter(dsiIdle);
}

}  // namespace cy
