// Serialisable objects: the base class of every object that a formatter can
// write with its class and re-create from the class's meta-information name,
// the instantiators attached to that meta-information, and the class-level
// DeclarerMetaInfo chosen per class.
#pragma once

#include "foundation/base/MetaInfo.h"
#include "foundation/serialisation/FormatSerialisation.h"

namespace cy {

// ---- Class-level DeclarerMetaInfo ------------------------------------------------------
// A class that attaches extensions of its own to its meta-information gives a
// static DeclarerMetaInfo(TClass, IMetaInfoClasse*) that calls its parent's
// first, and registers it in its .cpp with CY_DECLARER_META_INFO(T). A class
// without one uses its nearest ancestor's, as a class-level virtual would.
using TFonctionDeclarerMetaInfo = void (*)(TClass AClasse, IMetaInfoClasse* AMetaInfo);

class TDeclarationsMetaInfo {
 public:
  static bool Enregistrer(TClass AClasse, TFonctionDeclarerMetaInfo AFonction);
  // The function of the class or of its nearest ancestor that has one; none otherwise.
  static TFonctionDeclarerMetaInfo Chercher(TClass AClasse);
  // The class meta-information; the first time (no IInstanciateur attached
  // yet) the class's DeclarerMetaInfo runs on it. The caller holds the
  // registry's critical section when other threads may use the registry.
  static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasse(TClass AClasse);
};

#define CY_DECLARER_META_INFO(T)                                  \
  static const bool CY_CONCAT(sDeclarationMetaInfo_, __LINE__) = \
      ::cy::TDeclarationsMetaInfo::Enregistrer(&T::ClassInfo(), &T::DeclarerMetaInfo)

// Attaches the instantiator to the meta-information under AGuid; false (and
// the instantiator freed) when that GUID already has one.
bool AttacherInstanciateur(IMetaInfoClasse* AMetaInfo, const TGUID& AGuid, TCustomInstanciateur* AInstanciateur);

// ---- TObjetSerialisable ---------------------------------------------------------------------

struct IInstanciateurObjetSerialisable : virtual IInterface {
  CY_INTERFACE(IInstanciateurObjetSerialisable, "{A664AAF8-770B-407F-A93F-BDA33DEF5137}")
  virtual TObject* InstancierObjet(bool ALibererAZero) = 0;
};

class TObjetSerialisable : public TObjetInterfacable, public virtual IFSTout, public virtual IAvecMetaInfoClasse {
  CY_CLASSE(TObjetSerialisable, TObjetInterfacable)
  CY_INTERFACES(IFSTout, IAvecMetaInfoClasse)
 public:
  // The virtual constructor's flag: freed at zero unless created through
  // CreerObjet (the instantiators) with false.
  TObjetSerialisable() : TObjetInterfacable(ConsommerLibererAZero()) {}
  explicit TObjetSerialisable(bool ALibererAZero) : TObjetInterfacable(ALibererAZero) {}

  // The object writes and reads its own content; nothing in this base.
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

  IPtr<IMetaInfoClasse> GetMetaInfoClasse() override;

  // Attaches the two instantiators of the class.
  static void DeclarerMetaInfo(TClass AClasse, IMetaInfoClasse* AMetaInfo);
  template <class T>
  static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasse() {
    return TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&T::ClassInfo());
  }

  // The virtual constructor with its flag: an object of class AClasse (a
  // serialisable class), completed.
  static TObject* CreerObjet(TClass AClasse, bool ALibererAZero);

 private:
  static bool ConsommerLibererAZero();
};

class TInstanciateurObjetSerialisable : public TCustomInstanciateur, public virtual IInstanciateurObjetSerialisable {
  CY_CLASSE(TInstanciateurObjetSerialisable, TCustomInstanciateur)
  CY_INTERFACES(IInstanciateurObjetSerialisable)
 public:
  using TCustomInstanciateur::TCustomInstanciateur;
  TInstanciateurObjetSerialisable() : TCustomInstanciateur(nullptr) {}
  // Not freed at zero: whoever receives it destroys it.
  TObject* Instancier() override { return InstancierObjet(false); }
  TObject* InstancierObjet(bool ALibererAZero) override;
};

}  // namespace cy
