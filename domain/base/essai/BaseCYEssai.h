// The product base as the tests and benchmarks build it: the base object over
// a registry (the product's or a test's own), with stand-ins for what it
// registers around itself (functional rights, the user-base manager, the
// publication in progress, the reader of the current session). Built only
// with the tests or the benchmarks.
#pragma once

#include <memory>

#include "domain/base/CYBaseXi.h"
#include "domain/interfaces/I_ExtensionsBaseCY.h"
#include "domain/interfaces/I_InfosPublicationEnCours.h"
#include "foundation/runtime/InformationApplication.h"
#include "foundation/security/GestionSecretChiffrementSymetrique.h"
#include "foundation/security/SessionUtilisateur.h"

namespace cy {

// ---- Stand-ins of the base's extensions ------------------------------------------------------------

struct TDroitsFonctionnelsEssai : TObjetInterfacable, IGestionDroitsFonctionnelsBase {
  CY_CLASSE(TDroitsFonctionnelsEssai, TObjetInterfacable)
  CY_INTERFACES(IGestionDroitsFonctionnelsBase)
};

// No user base loaded.
struct TGestionSansBaseUtilisateursEssai : TObjetInterfacable, IGestionBaseUtilisateurs {
  CY_CLASSE(TGestionSansBaseUtilisateursEssai, TObjetInterfacable)
  CY_INTERFACES(IGestionBaseUtilisateurs)
  TBaseXi* GetBaseUtilisateurs() override { return nullptr; }
};

struct TInfosPublicationEssai : TObjetInterfacable, IInfosPublicationEnCours {
  CY_CLASSE(TInfosPublicationEssai, TObjetInterfacable)
  CY_INTERFACES(IInfosPublicationEnCours)
};

// No session is current.
struct TAccesseurSansSessionEssai : TObjetInterfacable, IAccesseurLectureSessionCourante {
  CY_CLASSE(TAccesseurSansSessionEssai, TObjetInterfacable)
  CY_INTERFACES(IAccesseurLectureSessionCourante)
 public:
  void GetSessionCourante(IPtr<ISessionUtilisateur>& ASession) override { ASession = nullptr; }
};

// ---- Factories -------------------------------------------------------------------------------------

// The product's factory but for the week-and-place factory, not built yet.
class TFabriqueSansUsineEssai : public TFabriqueBaseCY {
 public:
  TObject* CreerUsineSemaineEtPlace(TParametresBase*, TParametresBase*) override { return nullptr; }
};

// A factory over a test's own registry (kept by the caller, static): its
// parameter objects are left as created, and no week-and-place factory.
class TFabriqueRegistreEssai : public TFabriqueSansUsineEssai {
 public:
  explicit TFabriqueRegistreEssai(const TypeRegistreBaseCY& ARegistre) : FRegistre(ARegistre) {}
  const TypeRegistreBaseCY& Registre() const override { return FRegistre; }
  void ReinitialiserParametres(const TypeEntreeRegistreBaseCY&, TParametresBase*,
                               const TypeDescriptionGrille&) override {}

 private:
  const TypeRegistreBaseCY& FRegistre;
};

// The application information of a test: that name, version 2026, distributed in France.
IPtr<IInformationApplication> InformationApplicationEssai(const String& ANom = u"Essai");

// ---- The base --------------------------------------------------------------------------------------

// What differs from one user to the next; each nil takes the stand-in named.
struct TOptionsBaseCYEssai {
  Integer Rang = 0;
  // Kept by the caller; nil: none registered.
  IInformationApplication* Information = nullptr;
  // Kept by the caller; nil: no session is current.
  IAccesseurLectureSessionCourante* Accesseur = nullptr;
  // Kept by the caller; nil: no user base loaded.
  IGestionBaseUtilisateurs* GestionBaseUtilisateurs = nullptr;
  // Nil: the product's registry, without the week-and-place factory.
  std::shared_ptr<TFabriqueBaseCY> Fabrique = nullptr;
  // The base cipher's secret (nil: none set).
  IPtr<IGestionSecretChiffrementSymetrique> Secret = nullptr;
};

// A product base with its stand-ins, freed with the holder (before them).
class TBaseCYEssai {
 public:
  explicit TBaseCYEssai(TOptionsBaseCYEssai AOptions = {});
  ~TBaseCYEssai();
  TBaseCYEssai(const TBaseCYEssai&) = delete;
  TBaseCYEssai& operator=(const TBaseCYEssai&) = delete;

  TBaseXiCY* Base() const noexcept { return FBase; }

 private:
  IPtr<IGestionDroitsFonctionnelsBase> FDroits;
  IPtr<IGestionBaseUtilisateurs> FGestionBaseUtilisateurs;
  IPtr<IInfosPublicationEnCours> FInfosPublication;
  IPtr<IAccesseurLectureSessionCourante> FAccesseur;
  TBaseXiCY* FBase = nullptr;
};

}  // namespace cy
