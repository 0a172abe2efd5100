// Keeps the product base's user copies and user-group copies bound to the
// user base: each time the stored user base finishes a read, the copies'
// numbers in the user base are recomputed from their Idents (users first,
// then groups).
#pragma once

#include <memory>

#include "foundation/base/ResourceString.h"
#include "users/uti/GestionEvenementsBaseUtilisateurs.h"

namespace cy {

class TBaseXiCY;

CY_RESOURCESTRING(SynchronisationCopiesUtilisateursSurChargementBU, STableCopiesAbsente,
                  u"Table absente de la base produit : %s");

// Created by the instantiator while a user base is loaded.
class TSynchronisationCopiesUtilisateursSurChargementBU : public TCustomAbonneEvenementsBaseUtilisateurs {
  CY_CLASSE(TSynchronisationCopiesUtilisateursSurChargementBU, TCustomAbonneEvenementsBaseUtilisateurs)
 public:
  TSynchronisationCopiesUtilisateursSurChargementBU(TNetBase* ANetBaseUtilisateurs, TBaseXiCY* ABaseXiCY)
      : TCustomAbonneEvenementsBaseUtilisateurs(ANetBaseUtilisateurs), FBaseXiCY(ABaseXiCY) {}

 protected:
  void SurActivation(Boolean) override {}
  // The user copies, then the group copies.
  void SurFinLectureBase() override;

 private:
  TBaseXiCY* FBaseXiCY;
};

class TInstanciateurSynchronisationCopiesUtilisateursSurChargementBU
    : public TCustomInstanciateurAbonneEvenementsBaseUtilisateurs {
 public:
  explicit TInstanciateurSynchronisationCopiesUtilisateursSurChargementBU(TBaseXiCY* ABaseXiCY);

 protected:
  TCustomAbonneEvenementsBaseUtilisateurs* CreerAbonne(TNetBase* ANetBaseUtilisateurs) override;

 private:
  TBaseXiCY* FBaseXiCY;
};

// One per product base, in its dictionary of objects (owned there): lives as
// long as the base. A user base loaded when it is created is synchronised at
// once.
class TGestionSynchronisationCopiesUtilisateursSurChargementBU : public TObject {
  CY_CLASSE(TGestionSynchronisationCopiesUtilisateursSurChargementBU, TObject)
 public:
  // Registers itself in the base's dictionary of objects.
  TGestionSynchronisationCopiesUtilisateursSurChargementBU(IGestionNetBaseUtilisateurs* AGestionBaseUtilisateurs,
                                                          TBaseXiCY* ABaseXiCY);
  ~TGestionSynchronisationCopiesUtilisateursSurChargementBU() override;

 private:
  std::unique_ptr<TGestionEvenementsBaseUtilisateurs> FAbonneCreationBaseUtilisateurs;
};

}  // namespace cy
