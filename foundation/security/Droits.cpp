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

String TGestionnaireElevateurDroitsFonctionnels::Nom(Integer AValeur) const {
  return FEnumeration ? FEnumeration->NomValeur(AValeur) : String();
}

void TGestionnaireElevateurDroitsFonctionnels::AjouterDroitsPourElevation(
    TypeDroitsFonctionnelsEleverBits ADroitFonctionnel) {
  for (Integer I = 0; I < 16; ++I)
    if ((ADroitFonctionnel >> I) & 1) {
      String LNom = Nom(I);
      if (!LNom.empty()) FListeString.push_back(std::move(LNom));
    }
}

void TGestionnaireElevateurDroitsFonctionnels::SupprimerDroitsPourElevation(
    TypeDroitsFonctionnelsEleverBits ADroitFonctionnel) {
  for (Integer I = 0; I < 16; ++I)
    if ((ADroitFonctionnel >> I) & 1) {
      const auto It = std::find(FListeString.begin(), FListeString.end(), Nom(I));
      if (It != FListeString.end()) FListeString.erase(It);
    }
}

bool TGestionnaireElevateurDroitsFonctionnels::EstUnDroitElever(Integer ADroitFonctionnel) const {
  const String LNom = Nom(ADroitFonctionnel);
  return !LNom.empty() && std::find(FListeString.begin(), FListeString.end(), LNom) != FListeString.end();
}

TElevateurDroitsFonctionnels::TElevateurDroitsFonctionnels(TGestionnaireElevateurDroitsFonctionnels* AGestionnaire,
                                                           TypeDroitsFonctionnelsEleverBits ADroitFonctionnel)
    : FGestionnaire(AGestionnaire), FDroits(ADroitFonctionnel) {
  if (FGestionnaire) FGestionnaire->AjouterDroitsPourElevation(FDroits);
}

TElevateurDroitsFonctionnels::~TElevateurDroitsFonctionnels() {
  if (FGestionnaire) FGestionnaire->SupprimerDroitsPourElevation(FDroits);
}

}  // namespace cy
