#include "domain/base/ParametresSite.h"

#include <algorithm>

#include "dataengine/CommandeModification.h"
#include "domain/vocabulaire/DeclarationEnumeration.h"
#include "domain/base/ParametresTemps.h"
#include "foundation/serialisation/CustomParametre.h"

namespace cy {

namespace detail_ParametresSite {

CY_RESOURCESTRING(ParametresSite, SIndiceSiteHorsLimites, u"Paramètre de site hors limites : %s = %d");

std::size_t Indice(Integer AValeur, Integer ANombre, const char16_t* ANom) {
  if (AValeur < 0 || AValeur >= ANombre) throw ERangeError(SIndiceSiteHorsLimites, String(ANom), AValeur);
  return static_cast<std::size_t>(AValeur);
}
std::size_t Genre(Integer A) { return Indice(A, cNombreGenresRessourceSite, u"GenreRessource"); }
std::size_t Pause(Integer A) { return Indice(A, cNombrePausesSite, u"GenrePause"); }

// The steps of a recorded setter: nothing when equal; preparation (snapshot);
// the value stored; the change recorded with its indices first unless it
// stays local. The site block announces nothing.
template <class T>
void Modifier(TParametresBase* ABloc, T& AChamp, const T& AValeur, Integer ANumero,
              std::initializer_list<std::pair<const char16_t*, Integer>> AIndices, const String& ANomValeur) {
  if (AChamp == AValeur) return;
  ABloc->AvantModification();
  AChamp = AValeur;
  if (ABloc->EstModificationLocale()) return;
  TDictionnaireParametres L;
  for (const auto& [Nom, Indice] : AIndices) L.Ajouter(Nom, CreerParametreInteger(Indice, Nom));
  if constexpr (std::is_same_v<T, Boolean>) L.Ajouter(ANomValeur, CreerParametreBooleen(AValeur, ANomValeur));
  else L.Ajouter(ANomValeur, CreerParametreInteger(static_cast<Integer>(AValeur), ANomValeur));
  ABloc->ModifierParametre(ANumero, L);
}

}  // namespace detail_ParametresSite

TypeGenreActivation _TParametresSite::GetGenreActivation(TypeGenreRessourceSite G) {
  return FValeurs.GenreActivation[detail_ParametresSite::Genre(G)];
}
Boolean _TParametresSite::GetActivationPause(TypeGenreRessourceSite G, TypeGenrePauseSite P) {
  return FValeurs.ActivationPause[detail_ParametresSite::Genre(G)][detail_ParametresSite::Pause(P)];
}
Integer _TParametresSite::GetPositionPause(TypeGenreRessourceSite G, TypeGenrePauseSite P) {
  return FValeurs.PositionPause[detail_ParametresSite::Genre(G)][detail_ParametresSite::Pause(P)];
}
Integer _TParametresSite::GetMaxChangements(TypeGenreRessourceSite G) {
  return FValeurs.MaxChangements[detail_ParametresSite::Genre(G)];
}
Integer _TParametresSite::GetMaxChangementsCycle(TypeGenreRessourceSite G) {
  return FValeurs.MaxChangementsCycle[detail_ParametresSite::Genre(G)];
}

void _TParametresSite::SetGenreActivation(TypeGenreRessourceSite G, TypeGenreActivation A) {
  namespace D = detail_ParametresSite;
  D::Indice(A, NombreValeurs<TypeGenreActivation>(), u"GenreActivation");
  D::Modifier(this, FValeurs.GenreActivation[D::Genre(G)], A, 0, {{u"AGenreRessourceGenreActivation", G}},
              u"AGenreActivation");
}
void _TParametresSite::SetActivationPause(TypeGenreRessourceSite G, TypeGenrePauseSite P, Boolean A) {
  namespace D = detail_ParametresSite;
  D::Modifier(this, FValeurs.ActivationPause[D::Genre(G)][D::Pause(P)], A, 1,
              {{u"AGenreRessourceActivationPause", G}, {u"AGenrePauseActivationPause", P}}, u"AActivationPause");
}
void _TParametresSite::SetPositionPause(TypeGenreRessourceSite G, TypeGenrePauseSite P, Integer A) {
  namespace D = detail_ParametresSite;
  D::Modifier(this, FValeurs.PositionPause[D::Genre(G)][D::Pause(P)], A, 2,
              {{u"AGenreRessourcePositionPause", G}, {u"AGenrePositionPause", P}}, u"APositionPause");
}
void _TParametresSite::SetMaxChangements(TypeGenreRessourceSite G, Integer A) {
  namespace D = detail_ParametresSite;
  D::Modifier(this, FValeurs.MaxChangements[D::Genre(G)], A, 3, {{u"AGenreMaxChangements", G}}, u"AMaxChangements");
}
void _TParametresSite::SetMaxChangementsCycle(TypeGenreRessourceSite G, Integer A) {
  namespace D = detail_ParametresSite;
  D::Modifier(this, FValeurs.MaxChangementsCycle[D::Genre(G)], A, 4, {{u"AGenreMaxChangementsCycle", G}},
              u"AMaxChangementsCycle");
}
void _TParametresSite::SetActivationSites(Boolean A) {
  detail_ParametresSite::Modifier(this, FValeurs.ActivationSites, A, 5, {}, u"AActivationSites");
}

void _TParametresSite::EcrireValeurs(IFormatter* F) {
  for (TypeGenreActivation V : FValeurs.GenreActivation) F->WriteInteger(static_cast<Integer>(V));
  for (const auto& G : FValeurs.ActivationPause)
    for (Boolean V : G) F->WriteBoolean(V);
  for (const auto& G : FValeurs.PositionPause)
    for (Integer V : G) F->WriteInteger(V);
  for (Integer V : FValeurs.MaxChangements) F->WriteInteger(V);
  for (Integer V : FValeurs.MaxChangementsCycle) F->WriteInteger(V);
  F->WriteBoolean(FValeurs.ActivationSites);
}

void _TParametresSite::LireValeurs(IFormatter* F) {
  TValeurs L;
  for (TypeGenreActivation& V : L.GenreActivation) {
    const Integer O = F->ReadInteger();
    detail_ParametresSite::Indice(O, NombreValeurs<TypeGenreActivation>(), u"GenreActivation");
    V = static_cast<TypeGenreActivation>(O);
  }
  for (auto& G : L.ActivationPause)
    for (Boolean& V : G) V = F->ReadBoolean();
  for (auto& G : L.PositionPause)
    for (Integer& V : G) V = F->ReadInteger();
  for (Integer& V : L.MaxChangements) V = F->ReadInteger();
  for (Integer& V : L.MaxChangementsCycle) V = F->ReadInteger();
  L.ActivationSites = F->ReadBoolean();
  FValeurs = L;
}

void _TParametresSite::AppliquerModification(Integer ANumero, TDictionnaireParametres& A) {
  namespace D = detail_ParametresSite;
  const auto Genre = [&](const char16_t* N) { return static_cast<TypeGenreRessourceSite>(D::Genre(A.GetInteger(N))); };
  const auto Pause = [&](const char16_t* N) { return static_cast<TypeGenrePauseSite>(D::Pause(A.GetInteger(N))); };
  switch (ANumero) {
    case 0: {
      const TypeGenreRessourceSite G = Genre(u"AGenreRessourceGenreActivation");
      const Integer O = A.GetInteger(u"AGenreActivation");
      D::Indice(O, NombreValeurs<TypeGenreActivation>(), u"GenreActivation");
      SetGenreActivation(G, static_cast<TypeGenreActivation>(O));
      break;
    }
    case 1: {
      const TypeGenreRessourceSite G = Genre(u"AGenreRessourceActivationPause");
      SetActivationPause(G, Pause(u"AGenrePauseActivationPause"), A.GetBooleen(u"AActivationPause"));
      break;
    }
    case 2: {
      const TypeGenreRessourceSite G = Genre(u"AGenreRessourcePositionPause");
      SetPositionPause(G, Pause(u"AGenrePositionPause"), A.GetInteger(u"APositionPause"));
      break;
    }
    case 3: SetMaxChangements(Genre(u"AGenreMaxChangements"), A.GetInteger(u"AMaxChangements")); break;
    case 4: SetMaxChangementsCycle(Genre(u"AGenreMaxChangementsCycle"), A.GetInteger(u"AMaxChangementsCycle")); break;
    case 5: SetActivationSites(A.GetBooleen(u"AActivationSites")); break;
    default: break;
  }
}

void TParametresSite::Reinitialiser() {
  const Integer PlacesParJour = FParametresTemps ? FParametresTemps->GetPlacesParJour() : 0;
  for (std::size_t G = 0; G < cNombreGenresRessourceSite; ++G) {
    FValeurs.GenreActivation[G] = Aucune;
    FValeurs.ActivationPause[G].fill(false);
    auto& P = FValeurs.PositionPause[G];
    P[gpsPause1] = 1;
    P[gpsPause2] = std::max(PlacesParJour / 2, P[gpsPause1] + 2);
    P[gpsPause3] = std::max(PlacesParJour, P[gpsPause2] + 3) - 1;
    FValeurs.MaxChangements[G] = 3;
  }
}

Integer TParametresSite::MaxChangementsPourGenreRessource(TypeGenreRessource AGenre) const {
  switch (AGenre) {
    case Professeur: return FValeurs.MaxChangements[grsProfesseur];
    case Groupe:
    case Classe:
    case TD:
    case Option: return FValeurs.MaxChangements[grsEleve];
    default: return FParametresTemps ? FParametresTemps->GetPlacesParJour() : 0;
  }
}

}  // namespace cy
