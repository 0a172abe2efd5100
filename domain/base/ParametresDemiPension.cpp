#include "domain/base/ParametresDemiPension.h"

#include "dataengine/CommandeModification.h"
#include "domain/base/ParametresLibelleHeure.h"
#include "domain/base/ParametresTemps.h"
#include "foundation/serialisation/CustomParametre.h"

namespace cy {

namespace detail_ParametresDemiPension {

std::size_t Pause(Integer APause) {
  if (APause < 1 || APause > cNombrePauses) throw ERangeError(SPauseHorsLimites, APause);
  return static_cast<std::size_t>(APause - 1);
}

// The steps of a recorded setter: nothing when equal; preparation
// (snapshot); the value stored; the change recorded (the pause number first
// when there is one) unless it stays local; the key announced with the
// address of the changed field or element.
template <class T, class FCreer>
void Modifier(TParametresBase* ABloc, T& AChamp, const T& AValeur, Integer ANumero, const String& ANom,
              const char16_t* ACle, FCreer ACreer, Integer APause = 0) {
  if (AChamp == AValeur) return;
  ABloc->AvantModification();
  AChamp = AValeur;
  if (!ABloc->EstModificationLocale()) {
    TDictionnaireParametres L;
    if (APause) L.Ajouter(u"APause" + ANom, CreerParametreInteger(APause, u"APause" + ANom));
    L.Ajouter(u"A" + ANom, ACreer(AChamp, u"A" + ANom));
    ABloc->ModifierParametre(ANumero, L);
  }
  if (ACle && ACle[0] && ABloc->GetPublisher())
    ABloc->GetPublisher()->NotifierParametreBase(ABloc, cNotifApresModification, ACle, &AChamp);
}

const auto cEntier = [](Integer V, const String& N) { return IPtr<ICustomParametre>(CreerParametreInteger(V, N)); };
const auto cBooleen = [](Boolean V, const String& N) { return IPtr<ICustomParametre>(CreerParametreBooleen(V, N)); };

}  // namespace detail_ParametresDemiPension

Boolean _TParametresDemiPension::GetPauseActive(TypePause APause) {
  return FValeurs.PauseActive[detail_ParametresDemiPension::Pause(APause)];
}
Integer _TParametresDemiPension::GetPausePlace(TypePause APause) {
  return FValeurs.PausePlace[detail_ParametresDemiPension::Pause(APause)];
}

void _TParametresDemiPension::SetDebut(Integer A) {
  namespace D = detail_ParametresDemiPension;
  D::Modifier(this, FValeurs.Debut, A, 1, u"Debut", u"DEBUTDP", D::cEntier);
}
void _TParametresDemiPension::SetFin(Integer A) {
  namespace D = detail_ParametresDemiPension;
  D::Modifier(this, FValeurs.Fin, A, 2, u"Fin", u"FINDP", D::cEntier);
}
void _TParametresDemiPension::SetDuree(Integer A) {
  namespace D = detail_ParametresDemiPension;
  D::Modifier(this, FValeurs.Duree, A, 3, u"Duree", nullptr, D::cEntier);
}
void _TParametresDemiPension::SetGenresRessources(const TypeGenresRessourcesEx& A) {
  // The two bytes of the set travel as a Cardinal.
  const Cardinal V = TMethodesGenresRessources::GenresRessourcesExEnCardinal(A);
  if (TMethodesGenresRessources::GenresRessourcesExEnCardinal(FValeurs.GenresRessources) == V) return;
  AvantModification();
  FValeurs.GenresRessources = A;
  if (!EstModificationLocale()) {
    TDictionnaireParametres L;
    L.Ajouter(u"AGenresRessources", CreerParametreCardinal(V, u"AGenresRessources"));
    ModifierParametre(4, L);
  }
  if (GetPublisher())
    GetPublisher()->NotifierParametreBase(this, cNotifApresModification, u"GENRERESS", &FValeurs.GenresRessources);
}
void _TParametresDemiPension::SetRegroupementAutourDP(Boolean A) {
  namespace D = detail_ParametresDemiPension;
  D::Modifier(this, FValeurs.RegroupementAutourDP, A, 5, u"RegroupementAutourDP", nullptr, D::cBooleen);
}
void _TParametresDemiPension::SetEspacementMinimumClasse(Integer A) {
  namespace D = detail_ParametresDemiPension;
  D::Modifier(this, FValeurs.EspacementMinimumClasse, A, 6, u"EspacementMinimumClasse", nullptr, D::cEntier);
}
void _TParametresDemiPension::SetEspacementMinimumProfesseur(Integer A) {
  namespace D = detail_ParametresDemiPension;
  D::Modifier(this, FValeurs.EspacementMinimumProfesseur, A, 7, u"EspacementMinimumProfesseur", nullptr, D::cEntier);
}
void _TParametresDemiPension::SetPauseActive(TypePause APause, Boolean A) {
  namespace D = detail_ParametresDemiPension;
  D::Modifier(this, FValeurs.PauseActive[D::Pause(APause)], A, 9, u"PauseActive", u"PAUSEACTIVE", D::cBooleen, APause);
}
void _TParametresDemiPension::SetPausePlace(TypePause APause, Integer A) {
  namespace D = detail_ParametresDemiPension;
  D::Modifier(this, FValeurs.PausePlace[D::Pause(APause)], A, 10, u"PausePlace", u"PAUSEPLACE", D::cEntier, APause);
}

void _TParametresDemiPension::EcrireValeurs(IFormatter* F) {
  F->WriteInteger(FValeurs.Debut);
  F->WriteInteger(FValeurs.Fin);
  F->WriteInteger(FValeurs.Duree);
  F->WriteCardinal(TMethodesGenresRessources::GenresRessourcesExEnCardinal(FValeurs.GenresRessources));
  F->WriteBoolean(FValeurs.RegroupementAutourDP);
  F->WriteInteger(FValeurs.EspacementMinimumClasse);
  F->WriteInteger(FValeurs.EspacementMinimumProfesseur);
  for (Boolean V : FValeurs.PauseActive) F->WriteBoolean(V);
  for (Integer V : FValeurs.PausePlace) F->WriteInteger(V);
}

void _TParametresDemiPension::LireValeurs(IFormatter* F) {
  TValeurs L;
  L.Debut = F->ReadInteger();
  L.Fin = F->ReadInteger();
  L.Duree = F->ReadInteger();
  L.GenresRessources = TMethodesGenresRessources::CardinalEnGenresRessourcesEx(F->ReadCardinal());
  L.RegroupementAutourDP = F->ReadBoolean();
  L.EspacementMinimumClasse = F->ReadInteger();
  L.EspacementMinimumProfesseur = F->ReadInteger();
  for (Boolean& V : L.PauseActive) V = F->ReadBoolean();
  for (Integer& V : L.PausePlace) V = F->ReadInteger();
  FValeurs = L;
}

void _TParametresDemiPension::AppliquerModification(Integer ANumero, TDictionnaireParametres& A) {
  switch (ANumero) {
    case 1: SetDebut(A.GetInteger(u"ADebut")); break;
    case 2: SetFin(A.GetInteger(u"AFin")); break;
    case 3: SetDuree(A.GetInteger(u"ADuree")); break;
    case 4:
      SetGenresRessources(TMethodesGenresRessources::CardinalEnGenresRessourcesEx(A.GetCardinal(u"AGenresRessources")));
      break;
    case 5: SetRegroupementAutourDP(A.GetBooleen(u"ARegroupementAutourDP")); break;
    case 6: SetEspacementMinimumClasse(A.GetInteger(u"AEspacementMinimumClasse")); break;
    case 7: SetEspacementMinimumProfesseur(A.GetInteger(u"AEspacementMinimumProfesseur")); break;
    case 9:
    case 10: {
      const Integer Pause = A.GetInteger(ANumero == 9 ? u"APausePauseActive" : u"APausePausePlace");
      detail_ParametresDemiPension::Pause(Pause);
      if (ANumero == 9) SetPauseActive(static_cast<TypePause>(Pause), A.GetBooleen(u"APauseActive"));
      else SetPausePlace(static_cast<TypePause>(Pause), A.GetInteger(u"APausePlace"));
      break;
    }
    default: break;
  }
}

// ---- Defaults --------------------------------------------------------------------------------------

Integer TParametresDemiPension::PlacesParHeure() const {
  return FParametresTemps ? FParametresTemps->NombrePlacesParHeure() : 0;
}
Integer TParametresDemiPension::DebutMax() const { return FinMax() - 1; }
Integer TParametresDemiPension::FinMax() const { return FParametresTemps ? FParametresTemps->DernierePlaceJour() : -1; }

Integer TParametresDemiPension::DebutParDefaut() const {
  if (FParametresLibelleHeure)
    for (Integer P = 0, D = std::min(FinMax(), cNombrePlacesLibelleHeure - 1); P <= D; ++P)
      if (FParametresLibelleHeure->GetHoraire(H_Debut, static_cast<TypePlaceLibelleHeure>(P)).starts_with(u"12"))
        return P;
  const Integer R = (FParametresTemps ? FParametresTemps->GetPlacesParJour() : 0) / 2;
  const Integer N = PlacesParHeure();
  return N < R ? R - N : R;
}

Integer TParametresDemiPension::FinParDefaut() const {
  const Integer Fin = FValeurs.Debut + 2 * PlacesParHeure();
  return Fin > FinMax() ? FValeurs.Debut + 1 : Fin;
}

Integer TParametresDemiPension::DureeParDefaut() const {
  const Integer N = PlacesParHeure();
  const Integer Fenetre = FValeurs.Fin - FValeurs.Debut;
  if (Fenetre >= N) return N;
  const Integer D = Fenetre / 2;
  return D == 0 ? 1 : D;
}

void TParametresDemiPension::Reinitialiser() {
  FValeurs.RegroupementAutourDP = true;
  FValeurs.GenresRessources = TypeGenresRessourcesEx();
  FValeurs.Debut = DebutParDefaut();
  FValeurs.Fin = FinParDefaut();
  FValeurs.Duree = DureeParDefaut();
  FValeurs.EspacementMinimumClasse = 0;
  FValeurs.EspacementMinimumProfesseur = 0;
  FValeurs.PauseActive.fill(false);
  FValeurs.PausePlace.fill(0);
}

}  // namespace cy
