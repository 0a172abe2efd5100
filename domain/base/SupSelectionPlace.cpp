#include "domain/base/SupSelectionPlace.h"

#include <algorithm>

#include "domain/base/ParametresTemps.h"

namespace cy {

namespace detail_SupSelectionPlace {

void Ajouter(Boolean& APleine, Boolean& AHachure, Boolean BPleine, Boolean BHachure, Boolean APleineAvant) {
  if (BPleine) {
    if (!APleineAvant) AHachure = true;
  } else if (APleineAvant) {
    APleine = false;
  }
  if (BHachure) AHachure = true;
}

}  // namespace detail_SupSelectionPlace

TypeCacheCouleur operator+(const TypeCacheCouleur& A, const TypeCacheCouleur& B) noexcept {
  namespace D = detail_SupSelectionPlace;
  TypeCacheCouleur R = A;
  D::Ajouter(R.Couleur1Pleine, R.Couleur1Hachure, B.Couleur1Pleine, B.Couleur1Hachure, A.Couleur1Pleine);
  D::Ajouter(R.Couleur2Pleine, R.Couleur2Hachure, B.Couleur2Pleine, B.Couleur2Hachure, A.Couleur2Pleine);
  return R;
}

Byte CodeCouleurIndispo(const TypeCacheCouleur& C) noexcept {
  if (C.Couleur1Pleine) return 0;
  if (C.Couleur1Hachure) return 1;
  if (C.Couleur2Hachure && C.Couleur2Pleine) return 2;
  if (C.Couleur2Hachure) return 3;
  return 255;
}

TSelectionPlace::TSelectionPlace(TParametresTemps* AParametresTemps)
    : FParametresTemps(AParametresTemps),
      FTableauSelectionPlace(static_cast<std::size_t>(
          std::max(AParametresTemps ? AParametresTemps->NombrePlacesParSemaine() : 0, Integer{0}))) {}

void TSelectionPlace::Assign(const TSelectionPlace& ASelectionPlace) {
  FParametresTemps = ASelectionPlace.FParametresTemps;
  FTableauSelectionPlace = ASelectionPlace.FTableauSelectionPlace;
  FDomaine = ASelectionPlace.FDomaine;
}

Integer TSelectionPlace::NombrePlaces() const noexcept {
  const Integer N = FParametresTemps ? FParametresTemps->NombrePlacesParSemaine() : 0;
  return std::min(N, static_cast<Integer>(FTableauSelectionPlace.size()));
}

TypeCacheCouleur& TSelectionPlace::Entree(Integer APlace) {
  if (APlace < 0 || APlace >= NombrePlaces()) throw ERangeError(SRangeError);
  return FTableauSelectionPlace[static_cast<std::size_t>(APlace)];
}

TypeCacheCouleur TSelectionPlace::GetCacheCouleur(Integer APlace) const noexcept {
  if (APlace < 0 || APlace >= NombrePlaces()) return {};
  return FTableauSelectionPlace[static_cast<std::size_t>(APlace)];
}

TypeCacheCouleur TSelectionPlace::GetCacheCouleur(Integer AJour, Integer APlace) const noexcept {
  const Int64 P = Int64{APlace} + Int64{AJour} * (FParametresTemps ? FParametresTemps->GetPlacesParJour() : 0);
  if (P < 0 || P > 0x7FFFFFFF) return {};
  return GetCacheCouleur(static_cast<Integer>(P));
}

void TSelectionPlace::SetCouleur(Integer APlace, TypeDomaine ADomaine, TypeCouleurSelectionPlace ACouleur,
                                 Boolean AValeur) {
  TypeCacheCouleur& C = Entree(APlace);
  const bool Pleine = ADomaine == FDomaine;
  if (ACouleur == csp_Couleur1) {
    if (Pleine) {
      if (AValeur) C.Couleur2Pleine = C.Couleur2Hachure = false;
      C.Couleur1Pleine = C.Couleur1Hachure = AValeur;
    } else {
      if (AValeur) C.Couleur2Hachure = false;
      C.Couleur1Hachure = AValeur;
    }
  } else {
    if (Pleine) {
      C.Couleur2Pleine = C.Couleur2Hachure = AValeur;
      if (AValeur) C.Couleur1Pleine = C.Couleur1Hachure = false;
    } else {
      C.Couleur2Hachure = AValeur;
      if (AValeur) C.Couleur1Hachure = false;
    }
  }
}

Byte TSelectionPlace::GetCouleurIndispo(TypeJourCY AJourCY, Integer APlace) const {
  const Integer Jour = FParametresTemps ? FParametresTemps->JoursOuvres().IJourCYEnIJourDansLaGrille(AJourCY) : 0;
  return CodeCouleurIndispo(GetCacheCouleur(Jour, APlace));
}

Boolean TSelectionPlace::IdentiqueA(const TSelectionPlace& ASelectionPlace) const noexcept {
  if (!(FDomaine == ASelectionPlace.FDomaine)) return false;
  const Integer N = FParametresTemps ? FParametresTemps->NombrePlacesParSemaine() : 0;
  for (Integer P = 0; P < N; ++P)
    if (!(GetCacheCouleur(P) == ASelectionPlace.GetCacheCouleur(P))) return false;
  return true;
}

void TSelectionPlace::FusionnerTableau(Boolean ARemplacer, const TypeCacheCouleurDynArray& ATableau) {
  const Integer N = NombrePlaces();
  if (static_cast<Int64>(ATableau.size()) < N) throw ERangeError(SRangeError);
  for (Integer P = 0; P < N; ++P) {
    TypeCacheCouleur& C = FTableauSelectionPlace[static_cast<std::size_t>(P)];
    const TypeCacheCouleur& T = ATableau[static_cast<std::size_t>(P)];
    C = ARemplacer ? T : C + T;
  }
}

TSelectionPlaceMemoire::TSelectionPlaceMemoire(TParametresTemps* AParametresTemps) : TSelectionPlace(AParametresTemps) {
  if (AParametresTemps) FDomaine = AParametresTemps->DomaineAnneeScolaire();
}

TArray<Integer> TSelectionPlaceMemoire::GetPlaceCouleur1() const {
  TArray<Integer> R;
  for (Integer P = 0, N = NombrePlaces(); P < N; ++P)
    if (FTableauSelectionPlace[static_cast<std::size_t>(P)].Couleur1Pleine) R.push_back(P);
  return R;
}

TArray<Integer> TSelectionPlaceMemoire::GetPlaceCouleur2() const {
  TArray<Integer> R;
  for (Integer P = 0, N = NombrePlaces(); P < N; ++P)
    if (FTableauSelectionPlace[static_cast<std::size_t>(P)].Couleur2Pleine) R.push_back(P);
  return R;
}

void TVoeuxEtIndispo::SetCouleur(Integer APlace, TypeDomaine ADomaine, TypeCouleurSelectionPlace AGenreVoeux,
                                 Boolean AValeur) {
  TypeCacheCouleur& C = Entree(APlace);
  const bool Pleine = ADomaine == FDomaine;
  if (AGenreVoeux == csp_Couleur1) {
    if (Pleine) {
      C.Couleur1Pleine = C.Couleur1Hachure = AValeur;
      if (AValeur) C.Couleur2Pleine = C.Couleur2Hachure = false;
    } else {
      C.Couleur1Hachure = AValeur;
    }
  } else {
    if (Pleine) {
      if (AValeur && C.Couleur1Hachure) return;
      C.Couleur2Pleine = C.Couleur2Hachure = AValeur;
    } else {
      C.Couleur2Hachure = AValeur;
    }
  }
}

}  // namespace cy
