// Serialisable exceptions: exceptions written into a stream with their class
// meta-information name and raised again, as the same class with the same
// message, where the stream is read (how failures cross the channel).
#pragma once

#include <memory>

#include "foundation/base/Exception.h"
#include "foundation/base/UtilitairesBase.h"
#include "foundation/serialisation/ObjetSerialisable.h"

namespace cy {

// An exception that is also a serialisable object. Its interfaces do no
// counting: its life is an exception's, never an interface reference's.
class EExceptionSerialisable : public Exception, public virtual IFSTout, public virtual IAvecMetaInfoClasse {
  CY_EXCEPTION(EExceptionSerialisable, Exception)
 public:
  HRESULT QueryInterface(const TGUID& AIID, void** AObj) override;
  Integer _AddRef() override { return 1; }
  Integer _Release() override { return 1; }

  // The message.
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  IPtr<IMetaInfoClasse> GetMetaInfoClasse() override;

  // Attaches a TInstanciateurExceptionSerialisable under IInstanciateur.
  static void DeclarerMetaInfo(TClass AClasse, IMetaInfoClasse* AMetaInfo);
  template <class T>
  static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasse() {
    return TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&T::ClassInfo());
  }

 protected:
  // Interfaces added by derived exception classes.
  virtual bool ChercherInterface(const TGUID& AIID, void** AObj);
};

class EExceptionSerialisableAvecTitre : public EExceptionSerialisable {
  CY_EXCEPTION(EExceptionSerialisableAvecTitre, EExceptionSerialisable)
 public:
  EExceptionSerialisableAvecTitre(String AMessage, String ATitre)
      : EExceptionSerialisable(std::move(AMessage)), FTitre(std::move(ATitre)) {}
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

  String FTitre;
};

// Stands for an exception whose class is not serialisable: its message and
// its class name as text.
class EExceptionRendueSerialisable : public EExceptionSerialisable {
  CY_EXCEPTION(EExceptionRendueSerialisable, EExceptionSerialisable)
 public:
  EExceptionRendueSerialisable(String AMessage, String ANomClasseExceptionOrigine)
      : EExceptionSerialisable(std::move(AMessage)), FNomClasseExceptionOrigine(std::move(ANomClasseExceptionOrigine)) {}
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

  String FNomClasseExceptionOrigine;
};

// Creates an exception of its class through the virtual constructor, with an
// empty message that Deserialiser then fills.
class TInstanciateurExceptionSerialisable : public TCustomInstanciateur {
  CY_CLASSE(TInstanciateurExceptionSerialisable, TCustomInstanciateur)
 public:
  using TCustomInstanciateur::TCustomInstanciateur;
  TInstanciateurExceptionSerialisable() : TCustomInstanciateur(nullptr) {}
  TObject* Instancier() override;
};

// ---- How failures cross the channel ----
// Writes the failure with WriteInstance and TFSTout: a serialisable exception
// as itself, any other exception as an EExceptionRendueSerialisable holding its
// message and class name (a standard exception: its what() and "Exception").
void EcrireException(IFormatter* AFormateur, const std::exception& AException);
// Reads an exception written by EcrireException; the caller owns it. A
// stream holding another object raises EInvalidCast.
std::unique_ptr<Exception> LireException(IFormatter* AFormateur);
// Reads the exception and raises it again as its own class. An
// EExceptionRendueSerialisable whose original class is known to the class
// registry and is an Exception is raised as that class with its message.
[[noreturn]] void LireEtRelancerException(IFormatter* AFormateur);


}  // namespace cy
