// Extension dictionaries: components registered under the GUIDs of the
// interfaces they serve and found again by interface type, in a dictionary,
// in the process-wide dictionary, or attached to an extensible object.
#pragma once

#include <memory>
#include <unordered_map>

#include "foundation/base/ClasseFinalisable.h"
#include "foundation/base/Exception.h"
#include "foundation/base/ObjetInterfacable.h"

namespace cy {

// An extension asked for and not registered: a fault of the program's
// composition, never to be ignored.
class EExtensionNonSupportee_GraveNePasIgnorer : public Exception {
  CY_EXCEPTION(EExtensionNonSupportee_GraveNePasIgnorer, Exception)
};

// A dictionary from interface GUID to extension; each entry holds a counted
// reference. One extension may be stored under several GUIDs. No lock: an
// instance belongs to one owner and one thread at a time.
class TDictionnaireExtensions : public TObject {
  CY_CLASSE(TDictionnaireExtensions, TObject)
 public:
  // AOrdreStrictSuppressions is accepted for the callers' sake and not used.
  explicit TDictionnaireExtensions(bool AOrdreStrictSuppressions = false);
  ~TDictionnaireExtensions() override;

  bool EstVide() const { return FExtensions.empty(); }
  // Removes every entry, dropping the references.
  void Vider();

  // Removes the extension under every GUID it is stored under (identity of
  // the reference).
  virtual void EnleverExtension(IInterface* AExtension);
  // Adds the pair; none is ignored; a GUID already registered raises
  // EListError "Doublons non autorisés" and changes nothing.
  virtual void AjouterExtension(const TGUID& AGuid, IInterface* AExtension);
  // AjouterExtension for each GUID in order; a duplicate stops the loop, the
  // GUIDs before it stay registered.
  virtual void AjouterExtensions(const TArray<TGUID>& AGuids, IInterface* AExtension);
  // Removes the extension registered under AGuid, under all its GUIDs.
  virtual void SupprimerExtension(const TGUID& AGuid);

  bool Connait(const TGUID& AGuid) const { return FExtensions.count(AGuid) != 0; }

  // The extension registered under AGuid when it supports the interface of
  // AGuid (the object on which QueryInterface(AGuid) succeeds); false and none
  // when absent or not supported.
  bool TryGetNonType(const TGUID& AGuid, IPtr<IInterface>& AExtension) const;
  // The same; when absent: none if AAutoriserNil, else
  // EExtensionNonSupportee_GraveNePasIgnorer "Extension non recensée {GUID}".
  IPtr<IInterface> GetNonType(const TGUID& AGuid, bool AAutoriserNil = false) const;
  // The interface of AGuid itself, counted once in *AObj (COM convention);
  // the same absence rules as GetNonType.
  bool GetInterface(const TGUID& AGuid, bool AAutoriserNil, void** AObj) const;

  template <class T>
  IPtr<T> Get(bool AAutoriserNil = false) const {
    void* P = nullptr;
    GetInterface(GetGuidInterface<T>(), AAutoriserNil, &P);
    return IPtr<T>::Attacher(static_cast<T*>(P));
  }

 private:
  std::unordered_map<TGUID, IPtr<IInterface>> FExtensions;
};

// The process-wide dictionary, built on first use and owned by the first
// thread that uses it: any other thread is refused, even after the
// dictionary has been finalised and rebuilt.
class TSingletonDictionnaireExtensions : public TClasseFinalisable {
  CY_CLASSE_FINALISABLE(TSingletonDictionnaireExtensions)
 public:
  // Raises "On ne doit pas accéder aux extensions plusieurs threads." for a
  // thread other than the first one; creates the dictionary on first use and
  // registers it for early finalisation.
  static TDictionnaireExtensions* GetDictionnaireExtensions(bool AOrdreStrictSuppressions = false);

  static void AjouterExtension(const TGUID& AGuid, IInterface* AExtension);
  static void AjouterExtensions(const TArray<TGUID>& AGuids, IInterface* AExtension);
  static void SupprimerExtension(const TGUID& AGuid);
  static bool Connait(const TGUID& AGuid);

  template <class T>
  static IPtr<T> Get(bool AAutoriserNil = false) {
    return GetDictionnaireExtensions(false)->Get<T>(AAutoriserNil);
  }

  // Frees the process dictionary; the owning thread stays the same.
  static void Finaliser();
};

// An object that can be given extensions at run time: asking it for an
// interface it lacks answers the attached extension, which is aggregated
// under it (its counting goes to this object).
struct IInterfaceExtensible : virtual IInterface {
  CY_INTERFACE(IInterfaceExtensible, "{E9500582-8844-43F5-AF12-3923B0E5892D}")
  // Attaches AExtension under AGuid; false when it does not support AGuid, the
  // GUID already has an extension here, or the extension has a controller.
  virtual bool AjouterExtension(const TGUID& AGuid, IAvecConteneur* AExtension) = 0;
};

class TObjetInterfacableExtensible : public TObjetInterfacable, public virtual IInterfaceExtensible {
  CY_CLASSE(TObjetInterfacableExtensible, TObjetInterfacable)
 public:
  using TObjetInterfacable::TObjetInterfacable;
  // Frees the free-at-zero extensions attached to this object.
  ~TObjetInterfacableExtensible() override;

  bool AjouterExtension(const TGUID& AGuid, IAvecConteneur* AExtension) override;
  // Own interfaces first, then the attached extensions.
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  struct TExtension {
    void* Interface;            // the extension's interface of the GUID, uncounted
    IAvecConteneur* Extension;  // the extension itself, uncounted, for counting
  };
  std::unique_ptr<std::unordered_map<TGUID, TExtension>> FExtensions;
};

}  // namespace cy
