#include "tables/ressources/SupOptionsVisibilite.h"

#include "dataengine/BaseXi.h"
#include "domain/vocabulaire/SupNotificationUtilitaire.h"
#include "tables/ressources/TableCY_CopieGroupeUtilisateur.h"
#include "tables/ressources/TableCY_CopieUtilisateur.h"

namespace cy {

namespace detail_SupOptionsVisibilite {
TypeCallbackNotificationXi Rappel(TOptionsVisibilite* AOptions) {
  return TypeCallbackNotificationXi::De<TOptionsVisibilite, &TOptionsVisibilite::OnChangeCopieGroupeUtilisateur>(
      AOptions);
}
}  // namespace detail_SupOptionsVisibilite

TOptionsVisibilite::TOptionsVisibilite(TPublisherStd* APublisher, TPublisherBaseXi* APublisherBaseXi,
                                       TXiCopieUtilisateur* ATableCopieUtilisateur,
                                       TXiCopieGroupeUtilisateur* ATableCopieGroupeUtilisateur)
    : FPublisher(APublisher),
      FPublisherBaseXi(APublisherBaseXi),
      FTableCopieUtilisateur(ATableCopieUtilisateur),
      FTableCopieGroupeUtilisateur(ATableCopieGroupeUtilisateur) {
  for (const Cardinal N : FTableCopieUtilisateur->NumerosCopiesDeLUtilisateurInitial()) FCopiesUtilisateursCoches.Add(N);
  const Cardinal LConnecte = FTableCopieUtilisateur->GetNumeroCopieUtilisateurConnecte();
  if (FTableCopieUtilisateur->ExisteArticle(LConnecte))
    FCopiesGroupesUtilisateursCoches.Add(FTableCopieUtilisateur->GetNoCopieGroupe(LConnecte));
  if (FPublisherBaseXi) FPublisherBaseXi->Abonner(detail_SupOptionsVisibilite::Rappel(this), FTableCopieGroupeUtilisateur);
}

TOptionsVisibilite::~TOptionsVisibilite() {
  if (FPublisherBaseXi)
    FPublisherBaseXi->Desabonner(detail_SupOptionsVisibilite::Rappel(this), FTableCopieGroupeUtilisateur);
}

void TOptionsVisibilite::SetFiltrageDonneesActif(Boolean Value) {
  FSontModifies = true;
  FFiltrageDonneesActif = Value;
  if (!FPublisher) return;
  const auto LChemin = TEvenementUtilitaire::EvenementParametreUtilisateur(cFiltrageDonnees, cNotifGenerique);
  FPublisher->Notifier(TArray<String>(LChemin.begin(), LChemin.end()), &Value);
}

void TOptionsVisibilite::SetFiltrageDonneesCoursToutesRessources(Boolean Value) {
  FSontModifies = true;
  FFFiltrageDonneesCoursToutesRessources = Value;
}

Boolean TOptionsVisibilite::LaCopieUtilisateurEstCochee(Cardinal ANumeroCopieUtilisateur) const {
  return FCopiesUtilisateursCoches.Contains(ANumeroCopieUtilisateur);
}

Boolean TOptionsVisibilite::LaCopieGroupeUtilisateurEstCochee(Cardinal ANumeroCopieGroupeUtilisateur) const {
  return FCopiesGroupesUtilisateursCoches.Contains(ANumeroCopieGroupeUtilisateur);
}

Boolean TOptionsVisibilite::LaCopieUtilisateurOuSonGroupeEstCochee(Cardinal ANumeroCopieUtilisateur) const {
  if (LaCopieUtilisateurEstCochee(ANumeroCopieUtilisateur)) return true;
  return FTableCopieUtilisateur->ExisteArticle(ANumeroCopieUtilisateur) &&
         LaCopieGroupeUtilisateurEstCochee(FTableCopieUtilisateur->GetNoCopieGroupe(ANumeroCopieUtilisateur));
}

void TOptionsVisibilite::ModifierEstCocheeDeCopieGroupeUtilisateurNumero(Cardinal ANumeroCopieGroupeUtilisateur,
                                                                        Boolean AEstCochee) {
  if (!FTableCopieGroupeUtilisateur->ExisteArticle(ANumeroCopieGroupeUtilisateur)) return;
  if (AEstCochee)
    FCopiesGroupesUtilisateursCoches.Add(ANumeroCopieGroupeUtilisateur);
  else
    FCopiesGroupesUtilisateursCoches.Remove(ANumeroCopieGroupeUtilisateur);
  FSontModifies = true;
}

void TOptionsVisibilite::OnChangeCopieGroupeUtilisateur(const TypeOperationXi& AOperation) {
  if (AOperation.Operation != cNotifAvantSuppression) return;
  for (const Cardinal N : AOperation.Numeros) ModifierEstCocheeDeCopieGroupeUtilisateurNumero(N, false);
}

}  // namespace cy
