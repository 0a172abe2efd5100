// The user-base manager as the product base sees it (the in-memory user base
// and the stored one whose events announce its reads), and the subscription
// through which per-base objects live exactly while a user base is loaded:
// created when it is read (at once when it already is), removed when it is
// closed or destroyed.
#pragma once

#include <memory>

#include "dataengine/NetBase.h"
#include "domain/interfaces/I_ExtensionsBaseCY.h"
#include "foundation/base/ObjetInterfacable.h"

namespace cy {

class TBaseXi;

// No GUID is given for it: the name-based GUID of docs/GUIDS.md.
struct IGestionNetBaseUtilisateurs : virtual IGestionBaseUtilisateurs {
  CY_INTERFACE(IGestionNetBaseUtilisateurs, "{F82A76F0-4ECA-5D44-A56E-F081AF9FBA93}")
  // The stored user base; nil when none is open.
  virtual TNetBase* GetNetBaseUtilisateurs() = 0;
};

// The manager of the user base loaded beside a product base: whoever loads
// the user base gives it both forms, and takes them back before freeing them.
class TGestionBaseUtilisateurs : public TObjetInterfacable, public virtual IGestionNetBaseUtilisateurs {
  CY_CLASSE(TGestionBaseUtilisateurs, TObjetInterfacable)
  CY_INTERFACES(IGestionBaseUtilisateurs, IGestionNetBaseUtilisateurs)
 public:
  TGestionBaseUtilisateurs() = default;
  void SetBaseUtilisateurs(TBaseXi* ABase, TNetBase* ANetBase) noexcept {
    FBase = ABase;
    FNetBase = ANetBase;
  }
  TBaseXi* GetBaseUtilisateurs() override { return FBase; }
  TNetBase* GetNetBaseUtilisateurs() override { return FNetBase; }

 private:
  TBaseXi* FBase = nullptr;
  TNetBase* FNetBase = nullptr;
};

// A subscriber to the events of a stored user base. Built through Construire:
// it subscribes once constructed and calls SurActivation(True); before its
// destruction it unsubscribes and calls SurActivation(False).
class TCustomAbonneEvenementsBaseUtilisateurs : public TObject {
  CY_CLASSE(TCustomAbonneEvenementsBaseUtilisateurs, TObject)
 public:
  explicit TCustomAbonneEvenementsBaseUtilisateurs(TNetBase* ANetBaseUtilisateurs)
      : FNetBaseUtilisateurs(ANetBaseUtilisateurs) {}
  void AfterConstruction() override;
  void BeforeDestruction() override;
  // The stored base's events: evt_FinLectureBase calls SurFinLectureBase; the
  // destruction of the stored base makes it forget that base.
  void SurEvenement(TNetBase* ANetBase, TypeEvenementNetBase AEvenement);
  TNetBase* GetNetBaseUtilisateurs() const noexcept { return FNetBaseUtilisateurs; }

 protected:
  virtual void SurActivation(Boolean AActif) = 0;
  virtual void SurFinLectureBase() = 0;

 private:
  TNetBase* FNetBaseUtilisateurs;
};

// Creates the subscriber of one kind for a product base and keeps it in that
// base's dictionary of objects under its class (owned there), until asked to
// remove it.
class TCustomInstanciateurAbonneEvenementsBaseUtilisateurs {
 public:
  explicit TCustomInstanciateurAbonneEvenementsBaseUtilisateurs(TBaseXi* ABaseProduit) : FBaseProduit(ABaseProduit) {}
  virtual ~TCustomInstanciateurAbonneEvenementsBaseUtilisateurs();
  TCustomInstanciateurAbonneEvenementsBaseUtilisateurs(const TCustomInstanciateurAbonneEvenementsBaseUtilisateurs&) =
      delete;
  TCustomInstanciateurAbonneEvenementsBaseUtilisateurs& operator=(
      const TCustomInstanciateurAbonneEvenementsBaseUtilisateurs&) = delete;

  // Nothing when it already exists.
  TCustomAbonneEvenementsBaseUtilisateurs* Creer(TNetBase* ANetBaseUtilisateurs);
  void Supprimer();
  TCustomAbonneEvenementsBaseUtilisateurs* GetAbonne() const noexcept { return FAbonne; }
  TBaseXi* GetBaseProduit() const noexcept { return FBaseProduit; }

 protected:
  virtual TCustomAbonneEvenementsBaseUtilisateurs* CreerAbonne(TNetBase* ANetBaseUtilisateurs) = 0;

 private:
  TBaseXi* FBaseProduit;
  TCustomAbonneEvenementsBaseUtilisateurs* FAbonne = nullptr;
};

// Follows the loading of the stored user base for one instantiator (owned):
// the subscriber is created at once when a user base is loaded, else when the
// stored user base finishes a read, and is handed that read (it was not yet
// listening); it is removed when that base is closed or destroyed, or with
// this object.
class TGestionEvenementsBaseUtilisateurs {
 public:
  TGestionEvenementsBaseUtilisateurs(IGestionNetBaseUtilisateurs* AGestion,
                                     std::unique_ptr<TCustomInstanciateurAbonneEvenementsBaseUtilisateurs> AInstanciateur);
  ~TGestionEvenementsBaseUtilisateurs();
  TGestionEvenementsBaseUtilisateurs(const TGestionEvenementsBaseUtilisateurs&) = delete;
  TGestionEvenementsBaseUtilisateurs& operator=(const TGestionEvenementsBaseUtilisateurs&) = delete;

  void SurEvenement(TNetBase* ANetBase, TypeEvenementNetBase AEvenement);
  TCustomInstanciateurAbonneEvenementsBaseUtilisateurs& Instanciateur() const noexcept { return *FInstanciateur; }

 private:
  IPtr<IGestionNetBaseUtilisateurs> FGestion;
  std::unique_ptr<TCustomInstanciateurAbonneEvenementsBaseUtilisateurs> FInstanciateur;
  TNetBase* FNetBase = nullptr;
};

}  // namespace cy
