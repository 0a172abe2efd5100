#include "domain/vocabulaire/Type_ResultDureeParSemaineAvecArrondi.h"

namespace cy {

void TypeResultDureeParSemaineAvecArrondi::Init() noexcept {
  AvecArrondi = false;
  DureeParSemaine.Vider();
  DureeParSemaineNonPlaceMobile.Vider();
  NombreSeanceParSemaineNonPlaceMobile.fill(0);
}

Integer TypeResultDureeParSemaineAvecArrondi::NombreSeanceNonPlaceMobileSurDomaine(TypeDomaine ADomaine) const noexcept {
  Integer R = 0;
  for (Integer S = 1; S <= 62; ++S)
    if (ADomaine.Contient(static_cast<Byte>(S))) R += NombreSeanceParSemaineNonPlaceMobile[static_cast<std::size_t>(S)];
  return R;
}

TypeFixedArrayOfDureeParCycle TypeResultDureeParSemaineAvecArrondi::DureeParSemaineTotal() const noexcept {
  TypeFixedArrayOfDureeParCycle R;
  R.Copier(DureeParSemaine);
  TypeDomaine LTout;
  for (Byte S = 1; S <= 62; ++S) LTout.AjouterCycle(S);
  R.Ajouter(DureeParSemaineNonPlaceMobile, LTout);
  return R;
}

}  // namespace cy
