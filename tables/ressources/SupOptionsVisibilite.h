// The visibility options of one user: whether the data are filtered by owner,
// and which user copies and user-group copies that user has ticked. The
// visibility of the elements reads them; a group copy about to be deleted is
// unticked first.
#pragma once

#include "foundation/base/Classe.h"
#include "foundation/base/Ensemble.h"

namespace cy {

class TPublisherStd;
class TPublisherBaseXi;
class TXiCopieUtilisateur;
class TXiCopieGroupeUtilisateur;
struct TypeOperationXi;

class TOptionsVisibilite : public TObject {
  CY_CLASSE(TOptionsVisibilite, TObject)
 public:
  // Ticks every copy of the user base's initial user and the group of the
  // connected user's copy (0 included: the copies without a group are then
  // visible), then follows the operations of the group-copy table. Neither
  // publisher nor table is owned. With no user base loaded it raises as the
  // user copies do ("Base utilisateurs non assignée").
  TOptionsVisibilite(TPublisherStd* APublisher, TPublisherBaseXi* APublisherBaseXi,
                     TXiCopieUtilisateur* ATableCopieUtilisateur,
                     TXiCopieGroupeUtilisateur* ATableCopieGroupeUtilisateur);
  ~TOptionsVisibilite() override;
  TOptionsVisibilite(const TOptionsVisibilite&) = delete;
  TOptionsVisibilite& operator=(const TOptionsVisibilite&) = delete;

  // Set by every change of the options; nothing here clears it.
  Boolean GetSontModifies() const noexcept { return FSontModifies; }
  Boolean GetFiltrageDonneesActif() const noexcept { return FFiltrageDonneesActif; }
  // Announces the new value on the publisher, under the user parameter
  // cFiltrageDonnees (the argument points to the Boolean).
  void SetFiltrageDonneesActif(Boolean Value);
  Boolean GetFiltrageDonneesCoursToutesRessources() const noexcept { return FFFiltrageDonneesCoursToutesRessources; }
  void SetFiltrageDonneesCoursToutesRessources(Boolean Value);

  Boolean LaCopieUtilisateurEstCochee(Cardinal ANumeroCopieUtilisateur) const;
  Boolean LaCopieGroupeUtilisateurEstCochee(Cardinal ANumeroCopieGroupeUtilisateur) const;
  // The copy is ticked, or it exists and its group copy is.
  Boolean LaCopieUtilisateurOuSonGroupeEstCochee(Cardinal ANumeroCopieUtilisateur) const;
  // Nothing for a group copy that does not exist.
  void ModifierEstCocheeDeCopieGroupeUtilisateurNumero(Cardinal ANumeroCopieGroupeUtilisateur, Boolean AEstCochee);
  // Unticks the group copies about to be deleted; other operations are ignored.
  void OnChangeCopieGroupeUtilisateur(const TypeOperationXi& AOperation);

  const TypeEnsemble<Cardinal>& CopiesUtilisateursCoches() const noexcept { return FCopiesUtilisateursCoches; }
  const TypeEnsemble<Cardinal>& CopiesGroupesUtilisateursCoches() const noexcept {
    return FCopiesGroupesUtilisateursCoches;
  }

 private:
  Boolean FSontModifies = false;
  TPublisherStd* FPublisher;
  TPublisherBaseXi* FPublisherBaseXi;
  Boolean FFiltrageDonneesActif = false;
  Boolean FFFiltrageDonneesCoursToutesRessources = false;
  TypeEnsemble<Cardinal> FCopiesUtilisateursCoches;
  TypeEnsemble<Cardinal> FCopiesGroupesUtilisateursCoches;
  TXiCopieUtilisateur* FTableCopieUtilisateur;
  TXiCopieGroupeUtilisateur* FTableCopieGroupeUtilisateur;
};

}  // namespace cy
