#include "foundation/base/Progression.h"

#include <algorithm>

#include "foundation/base/Chaine.h"
#include "foundation/base/DateUtils.h"
#include "foundation/base/Guid.h"

namespace cy {

TProgressionFabriqueAsync::TProgressionFabriqueAsync(IFabriqueProgressionAsync* AFabrique,
                                                     TBVPatienceOptions AOptions, const String& ACaption)
    : FIdentifiant(CreateGUID()), FFabrique(AFabrique), FOptions(AOptions) {
  Supports<IFabriqueProgressionAsyncLocale>(static_cast<IInterface*>(AFabrique), FFabriqueLocale);
  // Only a display in this process can be interrupted.
  if (!FFabriqueLocale) FOptions.Exclude(BVPOAvecInterruption);
  FFabrique->Instancier(FIdentifiant, FOptions, ACaption);
}

TProgressionFabriqueAsync::~TProgressionFabriqueAsync() {
  try {
    if (FFabrique) FFabrique->Liberer(FIdentifiant);
  } catch (...) {
  }
}

void TProgressionFabriqueAsync::Envoyer(Integer AValeur) {
  FProchainEnvoi = TickCount64() + 250;
  FDerniereValeurEnvoyee = AValeur;
  FFabrique->SetValeur(FIdentifiant, AValeur);
}

void TProgressionFabriqueAsync::SetValeur(Integer V) {
  bool LImmediat = false;
  if (!FOptions.Contains(BVPOInfinie)) {
    if (V <= FValeurMin) {
      V = FValeurMin;
      LImmediat = true;
    } else {
      if (V >= FValeurMax) LImmediat = true;
      V = std::min(V, FValeurMax);
    }
  }
  FValeur = V;
  if (V == FDerniereValeurEnvoyee) return;
  if (!LImmediat && TickCount64() < FProchainEnvoi) return;
  Envoyer(V);
}

void TProgressionFabriqueAsync::Avancer(Integer APas) {
  SetValeur(FOptions.Contains(BVPODecroissant) ? FValeur - APas : FValeur + APas);
}

Integer TProgressionFabriqueAsync::GetValeurMin() { return FOptions.Contains(BVPOInfinie) ? 0 : FValeurMin; }
Integer TProgressionFabriqueAsync::GetValeurMax() {
  return FOptions.Contains(BVPOInfinie) ? 2147483647 : FValeurMax;
}

void TProgressionFabriqueAsync::SetValeurMin(Integer V) {
  if (FOptions.Contains(BVPOInfinie) || V == FValeurMin) return;
  FValeurMin = V;
  if (FValeur < V) FValeur = V;
  FFabrique->SetValeurMin(FIdentifiant, V);
}

void TProgressionFabriqueAsync::SetValeurMax(Integer V) {
  if (FOptions.Contains(BVPOInfinie) || V == FValeurMax) return;
  FValeurMax = V;
  if (FValeur > V) FValeur = V;
  FFabrique->SetValeurMax(FIdentifiant, V);
}

void TProgressionFabriqueAsync::SetOptions(TBVPatienceOptions O) {
  if (!FFabriqueLocale) O.Exclude(BVPOAvecInterruption);
  if (O == FOptions) return;
  FOptions = O;
  FFabrique->SetOptions(FIdentifiant, O);
}

void TProgressionFabriqueAsync::Afficher() {
  if (FVisible) return;
  FVisible = true;
  FFabrique->Afficher(FIdentifiant);
}

void TProgressionFabriqueAsync::Masquer() {
  if (!FVisible) return;
  FVisible = false;
  FFabrique->Masquer(FIdentifiant);
}

bool TProgressionFabriqueAsync::EstInterrompu() {
  return FVisible && FFabriqueLocale && FFabriqueLocale->Interruption(FIdentifiant);
}

void TProgressionFabriqueAsync::NettoyerInterruption() {
  if (FFabriqueLocale) FFabriqueLocale->NettoyerInterruption(FIdentifiant);
}

TRectEcran TProgressionFabriqueAsync::GetScreenRect() {
  return FFabriqueLocale ? FFabriqueLocale->GetScreenRect(FIdentifiant) : TRectEcran{};
}

void TProgressionFabriqueAsync::SetTitre(const String& ATexte) { FFabrique->SetChangeTitre(FIdentifiant, ATexte); }
void TProgressionFabriqueAsync::SetTexteInfo(const String& ATexte) { FFabrique->SetTexteInfo(FIdentifiant, ATexte); }

IPtr<IProgression> TFabriqueProgression::CreerProgression(TBVPatienceOptions AOptions, const String& ACaption) {
  return IPtr<IProgression>(Construire<TProgressionFabriqueAsync>(FFabrique.get(), AOptions, ACaption));
}

IPtr<IFabriqueProgression> CreerFabriqueProgression(IFabriqueProgressionAsync* AFabrique) {
  return IPtr<IFabriqueProgression>(Construire<TFabriqueProgression>(AFabrique));
}

}  // namespace cy
