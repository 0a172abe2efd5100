#include "foundation/base/Publisher.h"

#include <algorithm>

namespace cy {

TNoeudEvenement::TNoeudEvenement(String AContenu, TNoeudEvenement* AParent, Integer ANiveau)
    : FContenu(std::move(AContenu)), FParent(AParent), FNiveau(ANiveau), FHashContenu(HashMot(FContenu)) {}

TNoeudEvenement::~TNoeudEvenement() {
  for (TNoeudEvenement* N : FSuffixes) delete N;
}

Integer TNoeudEvenement::HashMot(const String& AMot) noexcept {
  const std::size_t L = AMot.size();
  Cardinal h = static_cast<Cardinal>(L) << 24;
  if (L >= 1) h += AMot[L - 1];
  if (L >= 2) h += 256u * AMot[L - 2];
  if (L >= 3) h += 65536u * AMot[L - 3];
  return static_cast<Integer>(h);
}

TNoeudEvenement* TNoeudEvenement::Enfant(const String& AMot, Integer AHash) const noexcept {
  for (TNoeudEvenement* N : FSuffixes)
    if (N->FHashContenu == AHash && N->FContenu == AMot) return N;
  return nullptr;
}

TPublisher::TPublisher() : FRacine(std::make_unique<TNoeudEvenement>(String(), nullptr, 0)) {}

TPublisher::~TPublisher() = default;

TNoeudEvenement* TPublisher::ChercherNoeud(const TArray<String>& AEvenement, Boolean ANotification) const {
  TNoeudEvenement* N = FRacine.get();
  for (;;) {
    if (ANotification && N->FNbDesactivations > 0) return nullptr;
    if (static_cast<std::size_t>(N->FNiveau) == AEvenement.size()) return N;
    const String& LMot = AEvenement[static_cast<std::size_t>(N->FNiveau)];
    TNoeudEvenement* E = N->Enfant(LMot, TNoeudEvenement::HashMot(LMot));
    if (!E) return N;
    N = E;
  }
}

TNoeudEvenement* TPublisher::ObtenirNoeud(const TArray<String>& AEvenement) {
  TNoeudEvenement* N = FRacine.get();
  for (const String& LMot : AEvenement) {
    const Integer h = TNoeudEvenement::HashMot(LMot);
    TNoeudEvenement* E = N->Enfant(LMot, h);
    if (!E) {
      E = new TNoeudEvenement(LMot, N, N->FNiveau + 1);
      N->FSuffixes.push_back(E);
    }
    N = E;
  }
  return N;
}

void TPublisher::Nettoyer(TNoeudEvenement* ANoeud) {
  if (FNotificationsEnCours > 0) {
    // Nodes collected by a running notification must stay alive.
    FNettoyageDiffere = true;
    return;
  }
  while (ANoeud->FParent && ANoeud->Vide()) {
    TNoeudEvenement* P = ANoeud->FParent;
    P->FSuffixes.erase(std::find(P->FSuffixes.begin(), P->FSuffixes.end(), ANoeud));
    delete ANoeud;
    ANoeud = P;
  }
}

void TPublisher::NettoyerTout(TNoeudEvenement* ANoeud) {
  for (std::size_t i = ANoeud->FSuffixes.size(); i-- > 0;) {
    TNoeudEvenement* E = ANoeud->FSuffixes[i];
    NettoyerTout(E);
    if (E->Vide()) {
      ANoeud->FSuffixes.erase(ANoeud->FSuffixes.begin() + static_cast<std::ptrdiff_t>(i));
      delete E;
    }
  }
}

Boolean TPublisher::Abonner(const TypeCallbackNotification& ACallback, const TArray<String>& AEvenement) {
  TNoeudEvenement* N = ObtenirNoeud(AEvenement);
  if (std::find(N->FCallbacks.begin(), N->FCallbacks.end(), ACallback) != N->FCallbacks.end()) return false;
  N->FCallbacks.push_back(ACallback);
  return true;
}

Boolean TPublisher::AbonnerUneFois(const TypeCallbackNotification& ACallback, const TArray<String>& AEvenement) {
  TNoeudEvenement* N = ObtenirNoeud(AEvenement);
  if (std::find(N->FCallbacksUneFois.begin(), N->FCallbacksUneFois.end(), ACallback) != N->FCallbacksUneFois.end())
    return false;
  N->FCallbacksUneFois.push_back(ACallback);
  return true;
}

Boolean TPublisher::Desabonner(const TypeCallbackNotification& ACallback, const TArray<String>& AEvenement) {
  TNoeudEvenement* N = ChercherNoeud(AEvenement, false);
  const std::size_t LAvant = N->FCallbacks.size() + N->FCallbacksUneFois.size();
  std::erase(N->FCallbacks, ACallback);
  std::erase(N->FCallbacksUneFois, ACallback);
  const Boolean LRetire = N->FCallbacks.size() + N->FCallbacksUneFois.size() != LAvant;
  if (LRetire) Nettoyer(N);
  return LRetire;
}

void TPublisher::Notifier(const TArray<String>& AEvenement, void* AArg) {
  TNoeudEvenement* N = ChercherNoeud(AEvenement, true);
  if (!N) return;
  std::vector<TNoeudEvenement*> LNoeuds;
  for (TNoeudEvenement* P = N; P; P = P->FParent) LNoeuds.push_back(P);
  ++FNotificationsEnCours;
  try {
    for (TNoeudEvenement* P : LNoeuds) {
      const TArray<String> LMots(AEvenement.begin() + P->FNiveau, AEvenement.end());
      const std::vector<TypeCallbackNotification> LCallbacks = P->FCallbacks;
      for (const auto& C : LCallbacks) C(this, LMots, AArg);
      const std::vector<TypeCallbackNotification> LUneFois = P->FCallbacksUneFois;
      for (const auto& C : LUneFois) C(this, LMots, AArg);
      // Those called go; one-shot callbacks added meanwhile wait for the next notification.
      for (const auto& C : LUneFois) {
        auto LIt = std::find(P->FCallbacksUneFois.begin(), P->FCallbacksUneFois.end(), C);
        if (LIt != P->FCallbacksUneFois.end()) P->FCallbacksUneFois.erase(LIt);
      }
      if (!LUneFois.empty()) FNettoyageDiffere = true;
    }
  } catch (...) {
    --FNotificationsEnCours;
    throw;
  }
  if (--FNotificationsEnCours == 0 && FNettoyageDiffere) {
    FNettoyageDiffere = false;
    NettoyerTout(FRacine.get());
  }
}

void TPublisher::ActivationEvenement(const TArray<String>& AEvenement, Boolean AVal) {
  TNoeudEvenement* N = ObtenirNoeud(AEvenement);
  N->FNbDesactivations += AVal ? -1 : 1;
  Nettoyer(N);
}

}  // namespace cy
