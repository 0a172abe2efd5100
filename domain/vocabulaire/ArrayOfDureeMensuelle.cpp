#include "domain/vocabulaire/ArrayOfDureeMensuelle.h"

namespace cy {

TArrayOfDureeMensuelle::TArrayOfDureeMensuelle(Integer ANombreMois)
    : FValeurs(static_cast<std::size_t>(ANombreMois < 0 ? 0 : ANombreMois) + 1, TypeDuree(0.0)) {}

TypeDuree TArrayOfDureeMensuelle::GetValeurMensuelle(Integer AMois) const noexcept {
  return LeMoisEstValidite(AMois) ? FValeurs[static_cast<std::size_t>(AMois)] : TypeDuree(0.0);
}

void TArrayOfDureeMensuelle::SetValeurMensuelle(Integer AMois, TypeDuree AValeur) noexcept {
  if (LeMoisEstValidite(AMois)) FValeurs[static_cast<std::size_t>(AMois)] = AValeur;
}

void TArrayOfDureeMensuelle::RemplirAvecDomaineCycleHebdomadaire(TypeDuree AValeur, TypeDomaine ADomaineFiltre,
                                                                 TDateTime APremiereDate) {
  Vider();
  for (Integer W = 1; W <= 62; ++W) {
    if (!ADomaineFiltre.Contient(W)) continue;
    const Integer M = TMethodesCalendrier::MoisRelatifDuDateTime(APremiereDate, TDateTime(APremiereDate.Valeur + 7.0 * W - 7.0));
    if (LeMoisEstValidite(M)) FValeurs[static_cast<std::size_t>(M)].Valeur += AValeur.Valeur;
  }
}

void TArrayOfDureeMensuelle::Vider() noexcept {
  for (auto& V : FValeurs) V = TypeDuree(0.0);
}

void TArrayOfDureeMensuelle::Ajouter(const TArrayOfDureeMensuelle& ATableau,
                                     const TypeEnsembleMois& ADomaineFiltre) noexcept {
  const Integer N = std::min(Longueur(), ATableau.Longueur());
  for (Integer M = 0; M < N && M < 256; ++M)
    if (ADomaineFiltre.Contains(M))
      FValeurs[static_cast<std::size_t>(M)].Valeur += ATableau.FValeurs[static_cast<std::size_t>(M)].Valeur;
}

TypeDuree TArrayOfDureeMensuelle::Cumuler(const TypeEnsembleMois& ADomaineFiltre) const noexcept {
  Double S = 0.0;
  for (Integer M = 0; M < Longueur() && M < 256; ++M)
    if (ADomaineFiltre.Contains(M)) S += FValeurs[static_cast<std::size_t>(M)].Valeur;
  return TypeDuree(S);
}

}  // namespace cy
