#include "foundation/runtime/Attente.h"

#include <chrono>
#include <mutex>

namespace cy {

namespace {
std::mutex gVerrouReveilPrincipal;
IReveilThread* gReveilPrincipal = nullptr;
}  // namespace

bool TConditionAttenteDelai::EstAtteinte(bool AArretApplication, bool) {
  const bool R = FAtteinte || AArretApplication || TickCount64() > FEcheance;
  FAtteinte = R;
  return R;
}

void TAttenteBloquante::EtatAttente(bool& APeutBloquer, bool& AVerifierApres) {
  APeutBloquer = true;
  AVerifierApres = false;
}

void TAttenteBloquante::Dormir(Int64 ATranche) { FEvenement.Attendre(ATranche > 0 ? ATranche : -1); }

void TAttenteBloquante::Attendre(IConditionFinDAttente* ACondition, Int64 ADelaiMaxAvantVerif) {
  const Int64 LAncienDelai = FDelaiMaxAvantVerif;
  // A nested wait can only shorten the slices.
  if (ADelaiMaxAvantVerif != 0 && (FDelaiMaxAvantVerif == 0 || FDelaiMaxAvantVerif > ADelaiMaxAvantVerif))
    FDelaiMaxAvantVerif = ADelaiMaxAvantVerif;
  ++FCompteurAttentesEnCours;
  struct TRestauration {
    TAttenteBloquante* A;
    Int64 Delai;
    ~TRestauration() {
      --A->FCompteurAttentesEnCours;
      A->FDelaiMaxAvantVerif = Delai;
    }
  } LRestauration{this, LAncienDelai};
  IPtr<IConditionFinDAttente> LCondition(ACondition);  // kept alive for the whole wait
  while (!LCondition->EstAtteinte(false, false)) {
    bool LPeutBloquer = true, LVerifierApres = false;
    EtatAttente(LPeutBloquer, LVerifierApres);
    if (LVerifierApres && LCondition->EstAtteinte(false, true)) break;
    if (!LPeutBloquer) continue;
    Int64 LTranche = FDelaiMaxAvantVerif;
    if (FCompteurActivationsReveilSurInactiviteLongue > 0 &&
        (LTranche <= 0 || LTranche > DelaiReveilSurInactiviteLongue))
      LTranche = DelaiReveilSurInactiviteLongue;
    Dormir(LTranche);
  }
}

void AttendreDelai(IAttente* AAttente, Int64 ADelai, Int64 ADelaiMaxAvantVerif) {
  if (ADelai == 0) return;
  IPtr<IConditionFinDAttente> LCondition(Construire<TConditionAttenteDelai>(ADelai));
  AAttente->Attendre(LCondition.get(), ADelaiMaxAvantVerif != 0 ? ADelaiMaxAvantVerif : ADelai);
}

EAbort CreerExceptionArretApplication() { return EAbort(SArretApplicationEnCours); }

void DefinirReveilThreadPrincipal(IReveilThread* AReveil) {
  std::lock_guard<std::mutex> L(gVerrouReveilPrincipal);
  gReveilPrincipal = AReveil;
}

IReveilThread* GetReveilThreadPrincipal() {
  std::lock_guard<std::mutex> L(gVerrouReveilPrincipal);
  return gReveilPrincipal;
}

bool ReveillerThreadPrincipal() {
  // Called under the lock so that the owner cannot go away meanwhile;
  // Reveiller only signals an event.
  std::lock_guard<std::mutex> L(gVerrouReveilPrincipal);
  if (!gReveilPrincipal) return false;
  gReveilPrincipal->Reveiller();
  return true;
}

}  // namespace cy
