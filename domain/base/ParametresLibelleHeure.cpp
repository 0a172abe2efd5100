#include "domain/base/ParametresLibelleHeure.h"

#include <cmath>

#include "dataengine/CommandeModification.h"
#include "domain/base/ParametresTemps.h"
#include "domain/vocabulaire/Utilitaire_Duree.h"
#include "foundation/base/Format.h"
#include "foundation/serialisation/CustomParametre.h"

namespace cy {

namespace detail_ParametresLibelleHeure {

const char16_t* const cNomsVisibilites[cNombreVisibilitesLibelle] = {u"VisibleEcranZir", u"VisibleImpressionZir",
                                                                     u"VisibleEcranPlanning",
                                                                     u"VisibleImpressionPlanning"};

[[noreturn]] void Refuser(const String& ANom, Integer AValeur) {
  throw ERangeError(SIndiceLibelleHorsLimites, ANom, AValeur);
}

std::size_t Position(Integer APosition) {
  if (APosition < 0 || APosition > 1) Refuser(u"Position", APosition);
  return static_cast<std::size_t>(APosition);
}
std::size_t Place(Integer APlace) {
  if (APlace < 0 || APlace >= cNombrePlacesLibelleHeure) Refuser(u"Place", APlace);
  return static_cast<std::size_t>(APlace);
}
std::size_t Heure(Integer AHeure) {
  if (AHeure < 0 || AHeure >= cNombreHeuresLibelleSequence) Refuser(u"Heure", AHeure);
  return static_cast<std::size_t>(AHeure);
}

// The steps of a recorded setter for one entry of a table: nothing when
// equal; preparation (snapshot), the value stored, and the change recorded
// with its indices before the value unless the change stays local. No key.
template <class T>
void Modifier(TParametresBase* ABloc, T& AChamp, const T& AValeur, Integer ANumero,
              std::initializer_list<std::pair<String, Integer>> AIndices, const String& ANomValeur) {
  if (AChamp == AValeur) return;
  ABloc->AvantModification();
  AChamp = AValeur;
  if (ABloc->EstModificationLocale()) return;
  TDictionnaireParametres L;
  for (const auto& [Nom, Indice] : AIndices) L.Ajouter(Nom, CreerParametreInteger(Indice, Nom));
  if constexpr (std::is_same_v<T, String>) L.Ajouter(ANomValeur, CreerParametreString(AValeur, ANomValeur));
  else L.Ajouter(ANomValeur, CreerParametreBooleen(AValeur, ANomValeur));
  ABloc->ModifierParametre(ANumero, L);
}

}  // namespace detail_ParametresLibelleHeure

// ---- Hour labels --------------------------------------------------------------------------------

String _TParametresLibelleHeure::GetHoraire(TypePositionPlage APosition, TypePlaceLibelleHeure APlace) {
  namespace D = detail_ParametresLibelleHeure;
  return FValeurs.Horaire[D::Position(APosition)][D::Place(APlace)];
}

Boolean _TParametresLibelleHeure::Visible(TypeVisibiliteLibelle AGenre, TypePositionPlage APosition,
                                          TypePlaceLibelleHeure APlace) const {
  namespace D = detail_ParametresLibelleHeure;
  return FValeurs.Visible[AGenre][D::Position(APosition)][D::Place(APlace)];
}

void _TParametresLibelleHeure::SetHoraire(TypePositionPlage APosition, TypePlaceLibelleHeure APlace,
                                          const String& AHoraire) {
  namespace D = detail_ParametresLibelleHeure;
  String& C = FValeurs.Horaire[D::Position(APosition)][D::Place(APlace)];
  D::Modifier(this, C, AHoraire, 0, {{u"APositionHoraire", APosition}, {u"APlaceHoraire", APlace}}, u"AHoraire");
}

void _TParametresLibelleHeure::SetVisible(TypeVisibiliteLibelle AGenre, TypePositionPlage APosition,
                                          TypePlaceLibelleHeure APlace, Boolean AValeur) {
  namespace D = detail_ParametresLibelleHeure;
  Boolean& C = FValeurs.Visible[AGenre][D::Position(APosition)][D::Place(APlace)];
  const String N = D::cNomsVisibilites[AGenre];
  D::Modifier(this, C, AValeur, AGenre + 1, {{u"APosition" + N, APosition}, {u"APlace" + N, APlace}}, u"A" + N);
}

void _TParametresLibelleHeure::EcrireValeurs(IFormatter* AFormateur) {
  for (const auto& Position : FValeurs.Horaire)
    for (const String& H : Position) AFormateur->WriteString(H);
  for (const auto& Table : FValeurs.Visible)
    for (const auto& Position : Table)
      for (Boolean V : Position) AFormateur->WriteBoolean(V);
}

void _TParametresLibelleHeure::LireValeurs(IFormatter* AFormateur) {
  auto L = std::make_unique<TValeurs>();
  for (auto& Position : L->Horaire)
    for (String& H : Position) H = AFormateur->ReadString();
  for (auto& Table : L->Visible)
    for (auto& Position : Table)
      for (Boolean& V : Position) V = AFormateur->ReadBoolean();
  FValeurs = std::move(*L);
}

void _TParametresLibelleHeure::AppliquerModification(Integer ANumero, TDictionnaireParametres& AParametres) {
  namespace D = detail_ParametresLibelleHeure;
  if (ANumero < 0 || ANumero > cNombreVisibilitesLibelle) return;
  const String N = ANumero == 0 ? String(u"Horaire") : String(D::cNomsVisibilites[ANumero - 1]);
  const Integer Position = AParametres.GetInteger(u"APosition" + N);
  const Integer Place = AParametres.GetInteger(u"APlace" + N);
  D::Position(Position);
  D::Place(Place);
  const auto P = static_cast<TypePositionPlage>(Position);
  const auto L = static_cast<TypePlaceLibelleHeure>(Place);
  if (ANumero == 0) SetHoraire(P, L, AParametres.GetString(u"AHoraire"));
  else SetVisible(static_cast<TypeVisibiliteLibelle>(ANumero - 1), P, L, AParametres.GetBooleen(u"A" + N));
}

Integer TParametresLibelleHeure::DernierePlaceJour() const {
  const Integer P = FParametresTemps ? FParametresTemps->GetPlacesParJour() : 0;
  return std::min(P, cNombrePlacesLibelleHeure - 1) - 1;
}

Integer TParametresLibelleHeure::HeureDebutParDefaut() const {
  const Integer N = FParametresTemps ? FParametresTemps->NombrePlacesParHeure() : 0;
  const Integer Heures = N > 0 ? FParametresTemps->GetPlacesParJour() / N : 0;
  return Heures <= 16 ? 8 : 24 - Heures;
}

void TParametresLibelleHeure::Reinitialiser() {
  GenererLibelles(0, IntToStr(HeureDebutParDefaut()) + LoadResString(SUniteHeure));
}

void TParametresLibelleHeure::GenererLibelles(Integer APlaceDepart, const String& AHeureDepart) {
  if (!FParametresTemps) return;
  const Integer N = FParametresTemps->NombrePlacesParHeure();
  if (N < 1) return;
  const Integer Minutes =
      static_cast<Integer>(std::floor(FParametresTemps->GetDureeSequence().Valeur * 1440 + 0.5)) / N;
  Integer H0 = 0, M0 = 0;
  ChaineEnHeuresEtMinutes(AHeureDepart, H0, M0);
  const Integer Derniere = std::min(FParametresTemps->GetPlacesParJour(), cNombrePlacesLibelleHeure - 1);
  for (Integer P = std::max(APlaceDepart, Integer{0}); P <= Derniere; ++P) {
    const Integer K = P - APlaceDepart;
    const auto I = static_cast<std::size_t>(P);
    for (auto& Table : FValeurs.Visible) {
      Table[H_Debut][I] = P % N == 0;
      Table[H_Fin][I] = (P + 1) % N == 0;
    }
    Integer T = K * Minutes + M0;
    FValeurs.Horaire[H_Debut][I] = HeureMinuteEnChaine(H0 + T / 60, T % 60, true);
    T = (K + 1) * Minutes + M0;
    FValeurs.Horaire[H_Fin][I] = HeureMinuteEnChaine(H0 + T / 60, T % 60, true);
  }
}

void TParametresLibelleHeure::HarmoniserVisibilites() {
  const Integer Derniere = DernierePlaceJour();
  if (Derniere < 0) return;
  for (auto& Table : FValeurs.Visible) {
    Table[H_Debut][0] = true;
    Table[H_Fin][static_cast<std::size_t>(Derniere)] = true;
    for (Integer I = 0; I < Derniere; ++I)
      Table[H_Fin][static_cast<std::size_t>(I)] = Table[H_Debut][static_cast<std::size_t>(I + 1)];
  }
}

TArray<Integer> TParametresLibelleHeure::PlacesDebutVisibles(TypeVisibiliteLibelle AGenre) const {
  TArray<Integer> R;
  for (Integer P = 0, D = DernierePlaceJour(); P <= D; ++P)
    if (FValeurs.Visible[AGenre][H_Debut][static_cast<std::size_t>(P)]) R.push_back(P);
  return R;
}

TArray<Integer> TParametresLibelleHeure::PlacesDebutVisiblesEcranZir() const { return PlacesDebutVisibles(vlEcranZir); }
TArray<Integer> TParametresLibelleHeure::PlacesDebutVisiblesEcranPlanning() const {
  return PlacesDebutVisibles(vlEcranPlanning);
}

// ---- Sequence labels ------------------------------------------------------------------------------

String _TParametresLibelleSequence::GetHoraire(TypePlaceLibelleSequence AHeure) {
  return FValeurs.Horaire[detail_ParametresLibelleHeure::Heure(AHeure)];
}

Boolean _TParametresLibelleSequence::Visible(TypeVisibiliteLibelle AGenre, TypePlaceLibelleSequence AHeure) const {
  return FValeurs.Visible[AGenre][detail_ParametresLibelleHeure::Heure(AHeure)];
}

void _TParametresLibelleSequence::SetHoraire(TypePlaceLibelleSequence AHeure, const String& AHoraire) {
  namespace D = detail_ParametresLibelleHeure;
  D::Modifier(this, FValeurs.Horaire[D::Heure(AHeure)], AHoraire, 0, {{u"AHeureHoraire", AHeure}}, u"AHoraire");
}

void _TParametresLibelleSequence::SetVisible(TypeVisibiliteLibelle AGenre, TypePlaceLibelleSequence AHeure,
                                             Boolean AValeur) {
  namespace D = detail_ParametresLibelleHeure;
  const String N = D::cNomsVisibilites[AGenre];
  D::Modifier(this, FValeurs.Visible[AGenre][D::Heure(AHeure)], AValeur, AGenre + 1, {{u"AHeure" + N, AHeure}},
              u"A" + N);
}

void _TParametresLibelleSequence::EcrireValeurs(IFormatter* AFormateur) {
  for (const String& H : FValeurs.Horaire) AFormateur->WriteString(H);
  for (const auto& Table : FValeurs.Visible)
    for (Boolean V : Table) AFormateur->WriteBoolean(V);
}

void _TParametresLibelleSequence::LireValeurs(IFormatter* AFormateur) {
  TValeurs L;
  for (String& H : L.Horaire) H = AFormateur->ReadString();
  for (auto& Table : L.Visible)
    for (Boolean& V : Table) V = AFormateur->ReadBoolean();
  FValeurs = std::move(L);
}

void _TParametresLibelleSequence::AppliquerModification(Integer ANumero, TDictionnaireParametres& AParametres) {
  namespace D = detail_ParametresLibelleHeure;
  if (ANumero < 0 || ANumero > cNombreVisibilitesLibelle) return;
  const String N = ANumero == 0 ? String(u"Horaire") : String(D::cNomsVisibilites[ANumero - 1]);
  const Integer Heure = AParametres.GetInteger(u"AHeure" + N);
  D::Heure(Heure);
  const auto H = static_cast<TypePlaceLibelleSequence>(Heure);
  if (ANumero == 0) SetHoraire(H, AParametres.GetString(u"AHoraire"));
  else SetVisible(static_cast<TypeVisibiliteLibelle>(ANumero - 1), H, AParametres.GetBooleen(u"A" + N));
}

Integer TParametresLibelleSequence::HeuresParJour() const {
  return FParametresTemps ? std::min(FParametresTemps->GetHeuresParJour(), cNombreHeuresLibelleSequence) : 0;
}

void TParametresLibelleSequence::CompleterLibelles() {
  for (Integer I = 0, N = HeuresParJour(); I < N; ++I) {
    const auto K = static_cast<std::size_t>(I);
    if (!FValeurs.Horaire[K].empty()) continue;
    FValeurs.Horaire[K] = IntToStr(I + 1);
    for (auto& Table : FValeurs.Visible) Table[K] = true;
  }
}

TArray<Integer> TParametresLibelleSequence::HeuresVisiblesEcranZir() const {
  TArray<Integer> R;
  for (Integer I = 0, N = HeuresParJour(); I < N; ++I)
    if (FValeurs.Visible[vlEcranZir][static_cast<std::size_t>(I)]) R.push_back(I);
  return R;
}

TArray<Integer> TParametresLibelleSequence::HeuresVisiblesEcranPlanning() const {
  TArray<Integer> R;
  for (Integer I = 0, N = HeuresParJour(); I < N; ++I)
    if (FValeurs.Visible[vlEcranPlanning][static_cast<std::size_t>(I)]) R.push_back(I);
  return R;
}

}  // namespace cy
