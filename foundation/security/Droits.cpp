#include "foundation/security/Droits.h"

#include <algorithm>

#include "foundation/base/Exception.h"

namespace cy {

TDroitAccesStandard::TDroitAccesStandard(bool AAcces0, bool AAcces1, bool AAcces2)
    : FAcces(static_cast<Byte>((AAcces0 ? 1 : 0) | (AAcces1 ? 2 : 0) | (AAcces2 ? 4 : 0))) {}

bool TDroitAccesStandard::EstAutorise(Byte AAcces) { return AAcces <= 7 && ((FAcces >> AAcces) & 1); }

IPtr<IDroitsApi> CreerDroitsApi(const TypeEnsemble<String>& ADroits) {
  return IPtr<IDroitsApi>(Construire<TDroitsApi>(ADroits));
}

bool AccesAutorise(IInterface* ADroits, Byte AAcces) noexcept {
  if (!ADroits) return false;
  try {
    IPtr<IDroitAccesStandard> LDroit;
    if (!Supports<IDroitAccesStandard>(ADroits, LDroit) || !LDroit) return false;
    return LDroit->EstAutorise(AAcces);
  } catch (...) {
    return false;
  }
}

void ExigerDroit(bool AAutorise) {
  if (!AAutorise) throw Exception(SDroitsInsuffisants);
}

namespace detail_Droits {

// Names of the values set in the 16 bits of the set, in increasing order.
template <class F>
void PourChaqueNom(const TypeDroitsFonctionnelsElever& ADroits, F AAction) {
  const PTypeInfo LInfo = TypeInfo<TypeDroitFonctionnelElever>();
  for (int I = 0; I < 16; ++I) {
    const Byte LOctet = ADroits.Octets[I >> 3];
    if ((LOctet >> (I & 7)) & 1) {
      const String LNom = LInfo->NomValeur(I);
      if (!LNom.empty()) AAction(LNom);
    }
  }
}

}  // namespace detail_Droits

void TGestionnaireElevateurDroitsFonctionnels::AjouterDroitsPourElevation(
    const TypeDroitsFonctionnelsElever& ADroitFonctionnel) {
  detail_Droits::PourChaqueNom(ADroitFonctionnel, [this](const String& N) { FListeString.push_back(N); });
}

void TGestionnaireElevateurDroitsFonctionnels::SupprimerDroitsPourElevation(
    const TypeDroitsFonctionnelsElever& ADroitFonctionnel) {
  detail_Droits::PourChaqueNom(ADroitFonctionnel, [this](const String& N) {
    const auto It = std::find(FListeString.begin(), FListeString.end(), N);
    if (It != FListeString.end()) FListeString.erase(It);
  });
}

bool TGestionnaireElevateurDroitsFonctionnels::EstUnDroitElever(TypeDroitFonctionnelElever ADroitFonctionnel) const {
  const String LNom = TypeInfo<TypeDroitFonctionnelElever>()->NomValeur(ADroitFonctionnel);
  return !LNom.empty() && std::find(FListeString.begin(), FListeString.end(), LNom) != FListeString.end();
}

TElevateurDroitsFonctionnels::TElevateurDroitsFonctionnels(TGestionnaireElevateurDroitsFonctionnels* AGestionnaire,
                                                           const TypeDroitsFonctionnelsElever& ADroitFonctionnel)
    : FGestionnaire(AGestionnaire), FDroits(ADroitFonctionnel) {
  if (FGestionnaire) FGestionnaire->AjouterDroitsPourElevation(FDroits);
}

TElevateurDroitsFonctionnels::~TElevateurDroitsFonctionnels() {
  if (FGestionnaire) FGestionnaire->SupprimerDroitsPourElevation(FDroits);
}

}  // namespace cy
