// One object per class: a base keeps its per-class service objects (caches,
// link tables) in such a dictionary and fetches them by class.
#pragma once

#include <unordered_map>
#include <vector>

#include "foundation/base/Classe.h"

namespace cy {

class TDictionnaireObjetParClasse : public TObject {
  CY_CLASSE(TDictionnaireObjetParClasse, TObject)
 public:
  // AGetPermissif: lookups of a missing class give none instead of raising.
  explicit TDictionnaireObjetParClasse(bool AGetPermissif = false) : FGetPermissif(AGetPermissif) {}
  // Frees the owned objects (Vider).
  ~TDictionnaireObjetParClasse() override;

  // Adds the pair; a class already registered raises EListError "Doublons
  // non autorisés" and changes nothing. ATenirObjet: the dictionary owns the
  // object from now on.
  void EnregistrerObjet(TClass AClasse, TObject* AObjet, bool ATenirObjet);
  bool TryGet_(TClass AClassType, TObject*& AObjet) const;
  // The registered object; when absent, none if AGetPermissif or the
  // dictionary's own setting allows it, else "Classe non recensée %s".
  TObject* Get_(TClass AClassType, bool AGetPermissif = false) const;
  // Forgets the class; frees its object when owned and ALibererSiProprietaire.
  void DeEnregistrerObjet(TClass AClasse, bool ALibererSiProprietaire);
  // Frees the owned objects, last registered first, then forgets the rest.
  void Vider();

  template <class T>
  void Enregistrer(T* AObjet, bool ATenirObjet) {
    EnregistrerObjet(&T::ClassInfo(), AObjet, ATenirObjet);
  }
  template <class T>
  T* Get(bool AGetPermissif = false) const {
    return static_cast<T*>(Get_(&T::ClassInfo(), AGetPermissif));
  }
  template <class T>
  bool TryGet(T*& AObjet) const {
    TObject* L = nullptr;
    const bool R = TryGet_(&T::ClassInfo(), L);
    AObjet = static_cast<T*>(L);
    return R;
  }

  bool GetPermissif() const { return FGetPermissif; }

 private:
  std::unordered_map<TClass, TObject*> FDictionnaire;
  std::vector<TClass> FLiberationListeClass;
  bool FGetPermissif;
};

}  // namespace cy
