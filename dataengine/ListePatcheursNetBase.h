// Base patchers: the repair and migration routines a product declares for the
// bases of given products and versions, the rule that decides which of them
// run on a base right after it has been read, and the gathering of their
// errors into one result.
#pragma once

#include <functional>
#include <map>

#include "foundation/base/ObjetInterfacable.h"
#include "foundation/runtime/ProduitBrenva.h"
#include "foundation/serialisation/Resultat.h"
#include "foundation/system/Version.h"

namespace cy {

class TBaseXi;

CY_ENUM(TypeOptionApplicationPatch, OAP_SurConversionBase, OAP_DebugSeulement);
using TypeOptionsApplicationPatch = TSet<TypeOptionApplicationPatch>;
// The products whose bases a routine applies to.
using TypeProduitsPatch = TSet<TypeProduitBrenva>;
// A routine without parameters of the declaring list.
using TypeProcedurePatch = std::function<void()>;

struct TypePatcheur {
  TypeProduitsPatch Produits;
  // First version concerned (inclusive); empty: no lower bound.
  TypeVersion VersionMin;
  // First version no longer concerned (exclusive); empty: no upper bound.
  TypeVersion VersionMax;
  TypeOptionsApplicationPatch Options;
  TypeProcedurePatch FctPatch;
};

// Where the routines note which articles of which table each message concerns.
class TRapportPatcheur {
 public:
  struct TEntreeLog {
    String MessagePublic;
    String MessageDebug;
    bool operator<(const TEntreeLog& A) const {
      return MessagePublic != A.MessagePublic ? MessagePublic < A.MessagePublic : MessageDebug < A.MessageDebug;
    }
  };
  struct TInfoLog {
    TClass ClasseXi = nullptr;
    TArray<Cardinal> Idents;
  };
  std::map<TEntreeLog, TInfoLog> FDict;
};

// No GUID is given for it by the system: the name-based (version 5) GUID of
// "cy:IListePatcheursNetBase".
struct IListePatcheursNetBase : virtual IInterface {
  CY_INTERFACE(IListePatcheursNetBase, "{DC23F72A-CACD-5FC2-AD0A-2B35A55D7556}")
  // Runs the routines that apply; nil when none reported an error, otherwise
  // an error headed by a line of hyphens holding what the routines reported.
  virtual IPtr<IResultat> AppliquerPatchs(Boolean ABaseConvertie) = 0;
};

// Versions compared number by number, a missing number counting as 0 (2 = 2.0).
Integer ComparerVersionsCompletees(const TypeVersion& A, const TypeVersion& B);

class TListePatcheursNetBase : public TObjetInterfacable, public virtual IListePatcheursNetBase {
  CY_CLASSE(TListePatcheursNetBase, TObjetInterfacable)
  CY_INTERFACES(IListePatcheursNetBase)
 public:
  // The base is handed to SetBase and the routines declared once construction
  // has completed (Construire), so that a product's overrides take part.
  TListePatcheursNetBase(TBaseXi* ABase, TypeVersion AVersionBase, Byte AProduit, Byte AOption1, Byte AOption2);
  void AfterConstruction() override;

  IPtr<IResultat> AppliquerPatchs(Boolean ABaseConvertie) override;

  // For the routines: adds a result to the accumulated one, first created as
  // an error whose message is the class name of the list.
  void AjouterResultat(IResultat* AResultat);

  TBaseXi* GetBase() const noexcept { return FBase; }
  const TypeVersion& GetVersionBase() const noexcept { return FVersionBase; }
  Byte GetProduit() const noexcept { return FProduit; }
  Byte GetOption1() const noexcept { return FOption1; }
  Byte GetOption2() const noexcept { return FOption2; }
  TRapportPatcheur& GetRapport() noexcept { return FRapport; }
  const TArray<TypePatcheur>& GetPatcheurs() const noexcept { return FPatcheurs; }

  // Counters the routines use as they like; set to 0 before each routine.
  Integer FCompteur1 = 0;
  Integer FCompteur2 = 0;

  static constexpr const char16_t* CEnteteErreurs = u"------------------------------------";

 protected:
  virtual void SetBase(TBaseXi* ABase) { FBase = ABase; }
  virtual void DeclarerPatcheurs() = 0;

  void AjouterPatcheur(const TypeProduitsPatch& AProduits, const TypeVersion& AVersionMin,
                       const TypeVersion& AVersionMax, TypeOptionsApplicationPatch AOptions, TypeProcedurePatch AFct);
  void AjouterPatcheurSansVersion(const TypeProduitsPatch& AProduits, TypeOptionsApplicationPatch AOptions,
                                  TypeProcedurePatch AFct);
  void AjouterPatcheurAvantVersion(const TypeProduitsPatch& AProduits, const TypeVersion& AVersionMax,
                                   TypeOptionsApplicationPatch AOptions, TypeProcedurePatch AFct);

 private:
  bool Applicable(const TypePatcheur& P, bool ABaseConvertie) const;

  TBaseXi* FBase = nullptr;
  TBaseXi* FBaseACreation;
  TArray<TypePatcheur> FPatcheurs;
  TypeVersion FVersionBase;
  Byte FProduit;
  Byte FOption1;
  Byte FOption2;
  IPtr<IResultat> FResultat;
  TRapportPatcheur FRapport;
};

}  // namespace cy
