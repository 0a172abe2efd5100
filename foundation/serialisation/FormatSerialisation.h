// Serialisation filters: the form in which an object tree is written (whole,
// for traces, older generic forms). A filter class looks for the interface of
// its own form on each object and falls back to a more general form; every
// object hands the filter class it received on to its nested objects.
#pragma once

#include "foundation/serialisation/CustomFormateur.h"

namespace cy {

// A filter class: its name, its parent and its two class-level operations.
// AFormat is the class through which the filter was called, also when a
// parent's behaviour runs, so that nested objects keep the same form.
struct TInfoFormatSerialisation {
  const char16_t* Nom;
  TypeClasseFormatSerialisation Parent;
  void (*Serialiser)(TypeClasseFormatSerialisation AFormat, IInterface* AInstance, IFormatter* AFormateur);
  void (*Deserialiser)(TypeClasseFormatSerialisation AFormat, IInterface* AInstance, IFormatter* AFormateur);

  bool HeriteDe(TypeClasseFormatSerialisation AAncetre) const {
    for (TypeClasseFormatSerialisation C = this; C; C = C->Parent)
      if (C == AAncetre) return true;
    return false;
  }
};

// The form interfaces. The generic forms name their operations after their
// form, so that one object can give several forms at once.
struct IFSTout : virtual IInterface {
  CY_INTERFACE(IFSTout, "{F6766612-2D48-4121-A057-46E58AF0585A}")
  virtual void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};

struct IFSPourTrace : virtual IInterface {
  CY_INTERFACE(IFSPourTrace, "{D4A6F564-CD4E-408B-98B6-96CCB6025934}")
  virtual void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};

struct IFSSerialisationGeneriqueV1 : virtual IInterface {
  CY_INTERFACE(IFSSerialisationGeneriqueV1, "{A6E66493-A0F3-40A1-B608-D3DE6A9E895D}")
  virtual void SerialiserGeneriqueV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void DeserialiserGeneriqueV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};

struct IFSSerialisationGeneriqueV1SousParametre : virtual IInterface {
  CY_INTERFACE(IFSSerialisationGeneriqueV1SousParametre, "{F18F7CF8-43DF-40B9-A7EB-CBDA817A9AE6}")
  virtual void SerialiserGeneriqueV1SousParametre(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void DeserialiserGeneriqueV1SousParametre(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};

// The filter classes of the base layers; each is used through Classe().
struct TCustomFormatSerialisation {
  // Writes the content only (no meta-information name) of an object whose
  // class the reader knows; nothing for an object without IInterface.
  static void SerialiserParInterface(TypeClasseFormatSerialisation AFormat, TObject* AObjet, IFormatter* AFormateur);
  static void DeserialiserParInterface(TypeClasseFormatSerialisation AFormat, TObject* AObjet, IFormatter* AFormateur);
};

struct TFSTout {
  static TypeClasseFormatSerialisation Classe();
  static void Serialiser(TypeClasseFormatSerialisation AFormat, IInterface* AInstance, IFormatter* AFormateur);
  static void Deserialiser(TypeClasseFormatSerialisation AFormat, IInterface* AInstance, IFormatter* AFormateur);
};

// Traces: IFSPourTrace when the object gives it, else the whole form; never read back.
struct TFSPourTrace {
  static TypeClasseFormatSerialisation Classe();
  static void Serialiser(TypeClasseFormatSerialisation AFormat, IInterface* AInstance, IFormatter* AFormateur);
  static void Deserialiser(TypeClasseFormatSerialisation AFormat, IInterface* AInstance, IFormatter* AFormateur);
};

// A filter whose objects write and read themselves through the two
// operations of their form interface I; any other object is handed to the
// parent filter. Self gives the filter's name as `Nom`.
template <class Self, class I, void (I::*Ecrire)(IFormatter*, TypeClasseFormatSerialisation),
          void (I::*Lire)(IFormatter*, TypeClasseFormatSerialisation), class Parent>
struct TFSParInterface {
  static TypeClasseFormatSerialisation Classe() {
    static const TInfoFormatSerialisation s{Self::Nom, Parent::Classe(), &Serialiser, &Deserialiser};
    return &s;
  }
  static void Serialiser(TypeClasseFormatSerialisation AFormat, IInterface* AInstance, IFormatter* AFormateur) {
    IPtr<I> L;
    if (Supports<I>(AInstance, L)) (L.get()->*Ecrire)(AFormateur, AFormat);
    else Parent::Serialiser(AFormat, AInstance, AFormateur);
  }
  static void Deserialiser(TypeClasseFormatSerialisation AFormat, IInterface* AInstance, IFormatter* AFormateur) {
    IPtr<I> L;
    if (Supports<I>(AInstance, L)) (L.get()->*Lire)(AFormateur, AFormat);
    else Parent::Deserialiser(AFormat, AInstance, AFormateur);
  }
};

struct TFSSerialisationGeneriqueV1
    : TFSParInterface<TFSSerialisationGeneriqueV1, IFSSerialisationGeneriqueV1,
                      &IFSSerialisationGeneriqueV1::SerialiserGeneriqueV1,
                      &IFSSerialisationGeneriqueV1::DeserialiserGeneriqueV1, TFSTout> {
  static constexpr const char16_t* Nom = u"TFSSerialisationGeneriqueV1";
};

struct TFSSerialisationGeneriqueV1SousParametre
    : TFSParInterface<TFSSerialisationGeneriqueV1SousParametre, IFSSerialisationGeneriqueV1SousParametre,
                      &IFSSerialisationGeneriqueV1SousParametre::SerialiserGeneriqueV1SousParametre,
                      &IFSSerialisationGeneriqueV1SousParametre::DeserialiserGeneriqueV1SousParametre,
                      TFSSerialisationGeneriqueV1> {
  static constexpr const char16_t* Nom = u"TFSSerialisationGeneriqueV1SousParametre";
};

}  // namespace cy
