// The meta-information registry: for each serialisable type a meta-information
// object found by name, interface GUID or class, carrying the instantiators
// that re-create instances of the type when a stream is read.
#pragma once

#include <unordered_map>
#include <vector>

#include "foundation/base/ClasseFinalisable.h"
#include "foundation/base/DictionnaireExtensions.h"

namespace cy {

struct IMetaInfoClasse;

struct IMetaInfo : virtual IInterfaceExtensible {
  CY_INTERFACE(IMetaInfo, "{BD0B6898-ECD0-4D46-A6B3-E849B318AFCF}")
  virtual String GetNom() = 0;
};

struct IMetaInfoClasse : virtual IMetaInfo {
  CY_INTERFACE(IMetaInfoClasse, "{1032C9E9-1AF3-4EB9-BB34-476839E930CA}")
  virtual TClass GetClasse() = 0;
  virtual IPtr<IMetaInfoClasse> GetMetaInfoParent() = 0;
};

struct IAvecMetaInfoClasse : virtual IInterface {
  CY_INTERFACE(IAvecMetaInfoClasse, "{754F21B9-99BF-4CA4-99E3-26A933E11CAA}")
  // The class meta-information of the object's own class.
  virtual IPtr<IMetaInfoClasse> GetMetaInfoClasse() = 0;
};

struct ICacheGuid : virtual IInterface {
  CY_INTERFACE(ICacheGuid, "{47298CCE-EEB3-4DE8-9E02-82E05759F2D2}")
  virtual TGUID GetGuid() = 0;
  virtual void SetGuid(const TGUID& AGuid) = 0;
  virtual bool GetGuidConnu() = 0;
  virtual void SetGuidConnu(bool AGuidConnu) = 0;
};

// Creates an instance of a type; attached to a meta-information object as an
// extension under this GUID.
struct IInstanciateur : virtual IInterface {
  CY_INTERFACE(IInstanciateur, "{5449CB8D-ED4A-4D07-BB78-D8E2E1175E9C}")
  // A new object, completed (Construire), of the run-time object type.
  virtual TObject* Instancier() = 0;
  // That object's IInterface; none when Instancier gives none.
  virtual IPtr<IInterface> InstancierInterface() = 0;
};

// Base of the concrete instantiators; FClasse is the class they create.
class TCustomInstanciateur : public TObjetInterfacable, public virtual IInstanciateur {
  CY_CLASSE(TCustomInstanciateur, TObjetInterfacable)
  CY_INTERFACES(IInstanciateur)
 public:
  explicit TCustomInstanciateur(TClass AClasse) : TObjetInterfacable(true), FClasse(AClasse) {}

  TObject* Instancier() override = 0;
  // Raises "Interface non supportée" (after freeing it) for an object that has no interface.
  IPtr<IInterface> InstancierInterface() override;

  TClass Classe() const { return FClasse; }

 protected:
  TClass FClasse;
};

// A meta-information object, free at zero; its instantiators are attached
// as extensions.
class TMetaInfo : public TObjetInterfacableExtensible,
                  public virtual IMetaInfo,
                  public virtual IAvecMetaInfoClasse,
                  public virtual ICacheGuid {
  CY_CLASSE(TMetaInfo, TObjetInterfacableExtensible)
  CY_INTERFACES(IMetaInfo, IAvecMetaInfoClasse, ICacheGuid)
 public:
  TMetaInfo(const TGUID& AGuid, bool AGuidConnu, String ANom)
      : TObjetInterfacableExtensible(true), FGuid(AGuid), FGuidConnu(AGuidConnu), FNom(std::move(ANom)) {}

  String GetNom() override { return FNom; }
  IPtr<IMetaInfoClasse> GetMetaInfoClasse() override;
  TGUID GetGuid() override { return FGuid; }
  void SetGuid(const TGUID& AGuid) override { FGuid = AGuid; }
  bool GetGuidConnu() override { return FGuidConnu; }
  void SetGuidConnu(bool AGuidConnu) override { FGuidConnu = AGuidConnu; }

 private:
  TGUID FGuid;
  bool FGuidConnu;
  String FNom;
};

// The meta-information of a class, chained to that of its parent class.
class TMetaInfoClasse : public TMetaInfo, public virtual IMetaInfoClasse {
  CY_CLASSE(TMetaInfoClasse, TMetaInfo)
  CY_INTERFACES(IMetaInfoClasse)
 public:
  TMetaInfoClasse(String ANom, TClass AClasse, IPtr<IMetaInfoClasse> AMetaInfoParent)
      : TMetaInfo(TGUID{}, false, std::move(ANom)), FClasse(AClasse), FMetaInfoParent(std::move(AMetaInfoParent)) {}

  TClass GetClasse() override { return FClasse; }
  IPtr<IMetaInfoClasse> GetMetaInfoParent() override { return FMetaInfoParent; }

 private:
  TClass FClasse;
  IPtr<IMetaInfoClasse> FMetaInfoParent;
};

// The registry: meta-information by upper-case name (several may share one)
// and by interface GUID. Takes no lock itself.
class TListeMetaInfo : public TObject {
  CY_CLASSE(TListeMetaInfo, TObject)
 public:
  TListeMetaInfo() = default;
  ~TListeMetaInfo() override;

  // Gets or registers the meta-information of AGuid; for a GUID already
  // registered the names are ignored.
  IPtr<IMetaInfo> GetMetaInfo(const TGUID& AGuid, const String& ANom, const TArray<String>& AAutresNoms = {});
  // The only meta-information of that name (any letter case); none when the
  // name is unknown or shared by several.
  IPtr<IMetaInfo> GetMetaInfoParNom(const String& ANom);
  // The meta-information of the class, created with those of its ancestors
  // on first request; none for no class.
  IPtr<IMetaInfoClasse> GetMetaInfoClasse(TClass AClasse);

  // The upper-case form under which names are stored (invariant culture).
  static String NormaliserNom(const String& ANom);

 private:
  std::unordered_map<String, std::vector<IPtr<IMetaInfo>>> FAssocStringInterface;
  std::unordered_map<TGUID, IPtr<IMetaInfo>> FAssocGuidInterface;
};

// The process-wide registry, shared by every thread behind a re-entrant
// critical section that its callers take around their use of it.
class TSingletonMetaInfo : public TClasseFinalisable {
  CY_CLASSE_FINALISABLE(TSingletonMetaInfo)
 public:
  static IPtr<IMetaInfo> GetMetaInfo(const TGUID& AGuid, const String& ANom, const TArray<String>& AAutresNoms = {});
  static IPtr<IMetaInfoClasse> GetMetaInfoClasse(TClass AClasse);
  static IPtr<IMetaInfo> GetMetaInfoParNom(const String& ANom);

  static void EntrerSectionCritique();
  static void SortirSectionCritique();

  // Frees the critical section, then the registry.
  static void Finaliser();
};

// Holds the registry's critical section for the life of a scope.
class TSectionCritiqueMetaInfo {
 public:
  TSectionCritiqueMetaInfo() { TSingletonMetaInfo::EntrerSectionCritique(); }
  ~TSectionCritiqueMetaInfo() { TSingletonMetaInfo::SortirSectionCritique(); }
  TSectionCritiqueMetaInfo(const TSectionCritiqueMetaInfo&) = delete;
  TSectionCritiqueMetaInfo& operator=(const TSectionCritiqueMetaInfo&) = delete;
};

}  // namespace cy
