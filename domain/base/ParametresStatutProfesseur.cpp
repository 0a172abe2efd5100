#include "domain/base/ParametresStatutProfesseur.h"

#include "domain/base/ParametresObjetsBaseImpl.h"

namespace cy {

CY_DEFINIR_PARAMETRES(StatutProfesseur)
CY_DEFINIR_PARAMETRES(IndispoParDefaut)
CY_DEFINIR_PARAMETRES(ModificationTraduction)

void TParametresStatutProfesseur::Reinitialiser() {
  // Hours and minutes taken as hours, then as days: 184 h 30 is exactly 184.5 / 24.
  const auto Heures = [](Double AHeures, Double AMinutes = 0) { return TypeDuree((AHeures + AMinutes / 60) / 24); };
  FValeurs.NbMoisParDefaut = 12;
  FValeurs.T3MinParDefaut = Heures(184, 30);
  FValeurs.CycleT1 = 3;
  FValeurs.SeuilHSS = Heures(35);
  FValeurs.MaxHSS = Heures(3);
  FValeurs.SeuilHSA = Heures(1435);
  FValeurs.MaxHSA = Heures(130);
  FValeurs.AncienApportParDefautProfesseur = TypeDuree(0.0);
}

void TParametresIndispoParDefaut::Reinitialiser() {
  FValeurs.IndispoParDefautProfesseur = TTableauIntegerParametre();
  FValeurs.VoeuParDefautProfesseur = TTableauIntegerParametre();
  FValeurs.IndispoParDefautClasse = TTableauIntegerParametre();
  FValeurs.VoeuParDefautClasse = TTableauIntegerParametre();
}

TArray<TypePlace> TParametresIndispoParDefaut::PlacesIndispoParDefautProfesseur() const {
  return FValeurs.IndispoParDefautProfesseur.Elements();
}
void TParametresIndispoParDefaut::SetPlacesIndispoParDefautProfesseur(const TArray<TypePlace>& APlaces) {
  SetIndispoParDefautProfesseur(TTableauIntegerParametre(APlaces));
}
TArray<TypePlace> TParametresIndispoParDefaut::PlacesVoeuParDefautProfesseur() const {
  return FValeurs.VoeuParDefautProfesseur.Elements();
}
void TParametresIndispoParDefaut::SetPlacesVoeuParDefautProfesseur(const TArray<TypePlace>& APlaces) {
  SetVoeuParDefautProfesseur(TTableauIntegerParametre(APlaces));
}
TArray<TypePlace> TParametresIndispoParDefaut::PlacesIndispoParDefautClasse() const {
  return FValeurs.IndispoParDefautClasse.Elements();
}
void TParametresIndispoParDefaut::SetPlacesIndispoParDefautClasse(const TArray<TypePlace>& APlaces) {
  SetIndispoParDefautClasse(TTableauIntegerParametre(APlaces));
}
TArray<TypePlace> TParametresIndispoParDefaut::PlacesVoeuParDefautClasse() const {
  return FValeurs.VoeuParDefautClasse.Elements();
}
void TParametresIndispoParDefaut::SetPlacesVoeuParDefautClasse(const TArray<TypePlace>& APlaces) {
  SetVoeuParDefautClasse(TTableauIntegerParametre(APlaces));
}

TArray<TypePlace> TParametresIndispoParDefaut::PlacesIndispoParDefaut(TypeGenreRessourceEx AGenreRessourceEx) const {
  if (AGenreRessourceEx == ProfesseurEx) return PlacesIndispoParDefautProfesseur();
  if (AGenreRessourceEx == ClasseEx) return PlacesIndispoParDefautClasse();
  return {};
}

TArray<TypePlace> TParametresIndispoParDefaut::PlacesVoeuParDefaut(TypeGenreRessourceEx AGenreRessourceEx) const {
  if (AGenreRessourceEx == ProfesseurEx) return PlacesVoeuParDefautProfesseur();
  if (AGenreRessourceEx == ClasseEx) return PlacesVoeuParDefautClasse();
  return {};
}

}  // namespace cy
