#include "foundation/base/ResourceString.h"

#include <atomic>

namespace cy {

namespace {
std::atomic<TChargeurChaineRessource> sChargeur{nullptr};
}

String LoadResString(const TResourceString& ARes) {
  if (const TChargeurChaineRessource LChargeur = sChargeur.load(std::memory_order_acquire)) return LChargeur(ARes);
  return ARes.Texte ? String(ARes.Texte) : String();
}

void InstallerChargeurChaineRessource(TChargeurChaineRessource AChargeur) {
  sChargeur.store(AChargeur, std::memory_order_release);
}

}  // namespace cy
