#include "users/uti/GestionEvenementsBaseUtilisateurs.h"

#include "dataengine/BaseXi.h"

namespace cy {

// ---- Subscriber -----------------------------------------------------------------------------------

void TCustomAbonneEvenementsBaseUtilisateurs::AfterConstruction() {
  TObject::AfterConstruction();
  if (FNetBaseUtilisateurs)
    FNetBaseUtilisateurs->AjouterEvenement(
        TEvenementNetBase::De<TCustomAbonneEvenementsBaseUtilisateurs,
                              &TCustomAbonneEvenementsBaseUtilisateurs::SurEvenement>(this));
  SurActivation(true);
}

void TCustomAbonneEvenementsBaseUtilisateurs::BeforeDestruction() {
  if (FNetBaseUtilisateurs)
    FNetBaseUtilisateurs->EnleverEvenement(
        TEvenementNetBase::De<TCustomAbonneEvenementsBaseUtilisateurs,
                              &TCustomAbonneEvenementsBaseUtilisateurs::SurEvenement>(this));
  SurActivation(false);
  TObject::BeforeDestruction();
}

void TCustomAbonneEvenementsBaseUtilisateurs::SurEvenement(TNetBase* ANetBase, TypeEvenementNetBase AEvenement) {
  if (ANetBase != FNetBaseUtilisateurs) return;
  if (AEvenement == evt_FinLectureBase) {
    SurFinLectureBase();
  } else if (AEvenement == evt_DestructionBase) {
    FNetBaseUtilisateurs->EnleverEvenement(
        TEvenementNetBase::De<TCustomAbonneEvenementsBaseUtilisateurs,
                              &TCustomAbonneEvenementsBaseUtilisateurs::SurEvenement>(this));
    FNetBaseUtilisateurs = nullptr;
  }
}

// ---- Instantiator ---------------------------------------------------------------------------------

TCustomInstanciateurAbonneEvenementsBaseUtilisateurs::~TCustomInstanciateurAbonneEvenementsBaseUtilisateurs() =
    default;

TCustomAbonneEvenementsBaseUtilisateurs* TCustomInstanciateurAbonneEvenementsBaseUtilisateurs::Creer(
    TNetBase* ANetBaseUtilisateurs) {
  if (FAbonne) return FAbonne;
  TCustomAbonneEvenementsBaseUtilisateurs* L = CreerAbonne(ANetBaseUtilisateurs);
  try {
    FBaseProduit->EnregistrerObjet(L->ClassType(), L, true);
  } catch (...) {
    L->Free();
    throw;
  }
  FAbonne = L;
  return L;
}

void TCustomInstanciateurAbonneEvenementsBaseUtilisateurs::Supprimer() {
  if (!FAbonne) return;
  const TClass LClasse = FAbonne->ClassType();
  FAbonne = nullptr;
  FBaseProduit->DeEnregistrerObjet(LClasse, true);
}

// ---- Subscription ---------------------------------------------------------------------------------

namespace detail_GestionEvenementsBaseUtilisateurs {
TEvenementNetBase Rappel(TGestionEvenementsBaseUtilisateurs* AGestion) {
  return TEvenementNetBase::De<TGestionEvenementsBaseUtilisateurs, &TGestionEvenementsBaseUtilisateurs::SurEvenement>(
      AGestion);
}
}  // namespace detail_GestionEvenementsBaseUtilisateurs

TGestionEvenementsBaseUtilisateurs::TGestionEvenementsBaseUtilisateurs(
    IGestionNetBaseUtilisateurs* AGestion,
    std::unique_ptr<TCustomInstanciateurAbonneEvenementsBaseUtilisateurs> AInstanciateur)
    : FGestion(AGestion), FInstanciateur(std::move(AInstanciateur)) {
  FNetBase = FGestion ? FGestion->GetNetBaseUtilisateurs() : nullptr;
  if (!FNetBase) return;
  FNetBase->AjouterEvenement(detail_GestionEvenementsBaseUtilisateurs::Rappel(this));
  // A user base already read is not read again for this product base: the
  // subscriber is handed that read at once.
  if (FGestion->GetBaseUtilisateurs()) FInstanciateur->Creer(FNetBase)->SurEvenement(FNetBase, evt_FinLectureBase);
}

TGestionEvenementsBaseUtilisateurs::~TGestionEvenementsBaseUtilisateurs() {
  if (FNetBase) FNetBase->EnleverEvenement(detail_GestionEvenementsBaseUtilisateurs::Rappel(this));
  FInstanciateur->Supprimer();
}

void TGestionEvenementsBaseUtilisateurs::SurEvenement(TNetBase* ANetBase, TypeEvenementNetBase AEvenement) {
  if (ANetBase != FNetBase) return;
  switch (AEvenement) {
    case evt_FinLectureBase:
      // Created during this very announcement, the subscriber is not among
      // the handlers it calls: it is handed the read it missed.
      if (!FInstanciateur->GetAbonne()) FInstanciateur->Creer(FNetBase)->SurEvenement(FNetBase, evt_FinLectureBase);
      break;
    case evt_ApresFermetureBase:
      FInstanciateur->Supprimer();
      break;
    case evt_DestructionBase:
      FInstanciateur->Supprimer();
      FNetBase->EnleverEvenement(detail_GestionEvenementsBaseUtilisateurs::Rappel(this));
      FNetBase = nullptr;
      break;
    default:
      break;
  }
}

}  // namespace cy
