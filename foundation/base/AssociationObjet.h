// Associations of keys (unsigned numbers or strings) with object references:
// storage with reusable holes, a sorted index by key and, with reverse
// lookup, one by object; the owning variants free the objects they no longer
// hold.
#pragma once

#include <unordered_map>
#include <vector>

#include "foundation/base/ObjetInterfacable.h"
#include "foundation/base/Types.h"

namespace cy {

namespace detail_association {

template <class K>
class TAssociationObjetCoeur : public TObjetInterfacable {
 public:
  TAssociationObjetCoeur(TObject* AObjetNul, Boolean AClesUniques, Boolean ALiberation, Boolean AAvecLookupInverse)
      : TObjetInterfacable(false),
        FObjetNul(AObjetNul),
        FClesUniques(AClesUniques),
        FAvecLiberation(ALiberation),
        FAvecLookupInverse(AAvecLookupInverse) {}
  ~TAssociationObjetCoeur() override;

  // Releases an object the association no longer holds.
  virtual void LibererObjet(TObject*& AObjet) { (void)AObjet; }

  void Clear();
  // Stores the object under the key (replacing the first object of the key,
  // which is not released); storing ObjetNul removes the key.
  void SetValue(const K& ACle, TObject* AObjet);
  // Adds one more association of the key (keys that may repeat); nothing
  // when this exact pair is already held.
  void Ajouter(const K& ACle, TObject* AObjet);
  // Removes the first association of the key; False when absent.
  Boolean Supprimer(const K& ACle);
  TObject* GetValue(const K& ACle) const;
  Boolean HasKey(const K& ACle) const {
    Integer P;
    return ChercherCle(ACle, P);
  }

  Integer Count() const noexcept { return FNbAssocsIndexees; }
  Integer NbAssocs() const noexcept { return FNbAssocs; }
  TObject* ObjetNul() const noexcept { return FObjetNul; }

  // Walks the associations in key order; False at the end.
  Boolean Premier(K& ACle, TObject*& AObjet);
  Boolean Suivant(K& ACle, TObject*& AObjet);
  // Walks the distinct keys in order.
  Boolean PremiereCle(K& ACle);
  Boolean CleSuivante(K& ACle);
  Integer NombreCles();
  // Walks the distinct objects in address order (reverse lookup only).
  Boolean PremierObjet(TObject*& AObjet);
  Boolean ObjetSuivant(TObject*& AObjet);

 protected:
  struct TAssoc {
    K Cle{};
    TObject* Objet = nullptr;
  };

  static Integer ComparerCles(const K& A, const K& B) {
    if constexpr (std::is_same_v<K, String>) {
      const int R = A.compare(B);
      return R < 0 ? -1 : (R > 0 ? 1 : 0);
    } else {
      return A < B ? -1 : (B < A ? 1 : 0);
    }
  }
  static Integer ComparerObjets(const TObject* A, const TObject* B) {
    return std::less<const TObject*>()(A, B) ? -1 : (std::less<const TObject*>()(B, A) ? 1 : 0);
  }
  Integer ComparerCleObjet(const K& ACle, const TObject* AObjet, Integer ASlot) const;
  Integer ComparerObjetCle(const TObject* AObjet, const K& ACle, Integer ASlot) const;

  Boolean ChercherCle(const K& ACle, Integer& APos) const;
  Boolean ChercherCleObjet(const K& ACle, const TObject* AObjet, Integer& APos) const;
  Boolean ChercherObjetCle(const TObject* AObjet, const K& ACle, Integer& APos) const;
  void AjouterA(const K& ACle, TObject* AObjet, Integer APosCle);
  void SupprimerA(Integer APosCle);
  void RemplacerA(Integer APosCle, TObject* AObjet);
  // Counts the holdings of each object of an owning association, so that an
  // object is released with its last association and only once.
  Boolean Retenir(TObject* AObjet, Integer ADelta);

  std::vector<TAssoc> Assocs;
  std::vector<Integer> Trous;
  std::vector<Integer> IndexParCle;
  std::vector<Integer> IndexParObjet;
  Integer FNbAssocs = 0;
  Integer FNbAssocsIndexees = 0;
  Integer FCurseurCle = -1;
  Integer FCurseurObjet = -1;
  Integer FCurseur3 = -1;
  Integer FCurseur4 = -1;
  Cardinal FCompteur = 0;
  TObject* FObjetNul;
  Boolean FClesUniques;
  Boolean FAvecLiberation;
  Boolean FAvecLookupInverse;
  std::unordered_map<const TObject*, Integer> FDetentions;
};

extern template class TAssociationObjetCoeur<Cardinal>;
extern template class TAssociationObjetCoeur<String>;

}  // namespace detail_association

class TAssociationCardinalObjet_BASE : public detail_association::TAssociationObjetCoeur<Cardinal> {
  CY_CLASSE(TAssociationCardinalObjet_BASE, TObjetInterfacable)
 public:
  TAssociationCardinalObjet_BASE(TObject* AObjetNul, Boolean AClesUniques, Boolean ALiberation,
                                 Boolean AAvecLookupInverse)
      : TAssociationObjetCoeur(AObjetNul, AClesUniques, ALiberation, AAvecLookupInverse) {}
};

class TAssociationStringObject_BASE : public detail_association::TAssociationObjetCoeur<String> {
  CY_CLASSE(TAssociationStringObject_BASE, TObjetInterfacable)
 public:
  TAssociationStringObject_BASE(TObject* AObjetNul, Boolean AClesUniques, Boolean ALiberation,
                                Boolean AAvecLookupInverse)
      : TAssociationObjetCoeur(AObjetNul, AClesUniques, ALiberation, AAvecLookupInverse) {}
};

// Owning variants: objects are freed when their last association goes.
class TAssociationCardinalObjet : public TAssociationCardinalObjet_BASE {
  CY_CLASSE(TAssociationCardinalObjet, TAssociationCardinalObjet_BASE)
 public:
  TAssociationCardinalObjet(Boolean ALiberation, Boolean AAvecLookupInverse)
      : TAssociationCardinalObjet_BASE(nullptr, true, ALiberation, AAvecLookupInverse) {}
  ~TAssociationCardinalObjet() override { Clear(); }
  void LibererObjet(TObject*& AObjet) override { FreeAndNil(AObjet); }
};

class TAssociationStringObject : public TAssociationStringObject_BASE {
  CY_CLASSE(TAssociationStringObject, TAssociationStringObject_BASE)
 public:
  TAssociationStringObject(Boolean ALiberation, Boolean AAvecLookupInverse)
      : TAssociationStringObject_BASE(nullptr, true, ALiberation, AAvecLookupInverse) {}
  ~TAssociationStringObject() override { Clear(); }
  void LibererObjet(TObject*& AObjet) override { FreeAndNil(AObjet); }
};

}  // namespace cy
