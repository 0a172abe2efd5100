#include "net/AbonnementsInterlocuteur.h"

#include <algorithm>

#include "dataengine/FournisseurInterlocuteurPublic.h"

namespace cy {

// ---- Listener of the watched interlocutor ----------------------------------------------------------

void TAbonneInterlocuteur::SurConnexion(IInterlocuteur* AInterlocuteur) {
  if (FAbonneur) FAbonneur->Diffuser(true, AInterlocuteur);
}

void TAbonneInterlocuteur::SurDeconnexion(IInterlocuteur* AInterlocuteur) {
  if (FAbonneur) FAbonneur->Diffuser(false, AInterlocuteur);
}

// ---- Subscribers by role ---------------------------------------------------------------------------

TAbonneurInterlocuteur::TAbonneurInterlocuteur(IInterlocuteur* AInterlocuteur)
    : FInterlocuteur(AInterlocuteur), FAbonne(Construire<TAbonneInterlocuteur>(this)) {
  if (FInterlocuteur) FInterlocuteur->AjouterAbonne(FAbonne.get());
}

TAbonneurInterlocuteur::~TAbonneurInterlocuteur() {
  if (FInterlocuteur) {
    try {
      Liberer();
    } catch (...) {
      // A subscriber that fails on the last disconnection does not keep this list alive.
    }
  }
  if (FAbonne) FAbonne->Oublier();
}

void TAbonneurInterlocuteur::Abonner(Integer ARole, Integer ARoleSecours, IAbonneNotifCS* AAbonne) {
  if (!AAbonne) return;
  auto It = std::find_if(FAbonnements.begin(), FAbonnements.end(),
                         [&](const TypeAbonnesParRole& R) { return R.Role == ARole; });
  if (It == FAbonnements.end()) It = FAbonnements.insert(FAbonnements.end(), TypeAbonnesParRole{ARole, {}});
  // Kept counted before anything is called: the subscriber may be a new object.
  const IPtr<IAbonneNotifCS> LAbonne(AAbonne);
  It->Abonnes.push_back(LAbonne);
  if (const IPtr<IInterlocuteur> I = TryGetInterlocuteurDeRoleViaRelais(ARole, ARoleSecours))
    LAbonne->SignalerConnexion(true, I.get());
}

void TAbonneurInterlocuteur::Desabonner(Integer ARole, IAbonneNotifCS* AAbonne) {
  const auto It = std::find_if(FAbonnements.begin(), FAbonnements.end(),
                               [&](const TypeAbonnesParRole& R) { return R.Role == ARole; });
  if (It == FAbonnements.end()) return;
  const auto P = std::find_if(It->Abonnes.begin(), It->Abonnes.end(),
                              [&](const IPtr<IAbonneNotifCS>& A) { return A.get() == AAbonne; });
  if (P != It->Abonnes.end()) It->Abonnes.erase(P);
}

void TAbonneurInterlocuteur::Liberer() {
  if (FInterlocuteur) FInterlocuteur->EnleverAbonne(FAbonne.get());
  FInterlocuteur = nullptr;
  if (FAbonne) FAbonne->Oublier();
  // The list is emptied first: a subscriber told of the disconnection may
  // unsubscribe itself meanwhile.
  const std::vector<TypeAbonnesParRole> LAbonnements = std::move(FAbonnements);
  FAbonnements.clear();
  for (const TypeAbonnesParRole& R : LAbonnements)
    for (const IPtr<IAbonneNotifCS>& A : R.Abonnes) A->SignalerConnexion(false, nullptr);
}

void TAbonneurInterlocuteur::Diffuser(Boolean AConnecte, IInterlocuteur* AInterlocuteur) {
  if (!AInterlocuteur) return;
  const Integer LRoles = AInterlocuteur->GetRoles();
  // Each record's subscribers as they stand when it is reached: a subscriber
  // may subscribe or unsubscribe others while it is told.
  for (std::size_t K = 0; K < FAbonnements.size(); ++K) {
    if ((FAbonnements[K].Role & LRoles) != FAbonnements[K].Role) continue;
    const std::vector<IPtr<IAbonneNotifCS>> LAbonnes = FAbonnements[K].Abonnes;
    for (const IPtr<IAbonneNotifCS>& A : LAbonnes) A->SignalerConnexion(AConnecte, AInterlocuteur);
  }
}

// ---- Subscriber base -------------------------------------------------------------------------------

void TAbonneNotifCS::SignalerConnexion(Boolean AConnecte, IInterlocuteur* AInterlocuteur) {
  if (AConnecte) {
    // Kept counted across the call: the descendant may drop other references.
    const IPtr<IInterlocuteur> L(AInterlocuteur);
    SurChangementConnexion(true, L.get());
    FInterlocuteur = L;
    return;
  }
  IPtr<IInterlocuteur> L = AInterlocuteur ? IPtr<IInterlocuteur>(AInterlocuteur) : FInterlocuteur;
  if (!L) return;
  SurChangementConnexion(false, L.get());
  FInterlocuteur = nullptr;
}

}  // namespace cy
