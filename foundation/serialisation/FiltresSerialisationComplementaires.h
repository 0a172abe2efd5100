// Further serialisation filters, each with the form interface it looks for:
// the stored parameters of a base (TFSPersistanceParametresBase), the copies
// kept to roll a transaction back (TFSRollbackTransaction), files of
// modification commands (TFSFichierCommandes); and TFSSerialisationXml, which
// writes an object into an XML element with its meta-information name.
#pragma once

#include "foundation/serialisation/CustomParametre.h"
#include "foundation/serialisation/FormatSerialisation.h"
#include "foundation/system/DocumentXml.h"

namespace cy {

struct IFSPersistanceParametresBase : virtual IFSElements {
  CY_INTERFACE(IFSPersistanceParametresBase, "{E211CD26-B586-4000-8FB5-59DD884B73DD}")
  virtual void DeserialiserPersistance(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};

struct IFSRollbackTransaction : virtual IFSElements {
  CY_INTERFACE(IFSRollbackTransaction, "{950F3C2A-D23D-4E2A-8E52-F6DE9C56AF95}")
  virtual void SerialiserRollback(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void DeserialiserRollback(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};

struct IFSFichierCommandes : virtual IInterface {
  CY_INTERFACE(IFSFichierCommandes, "{E6ADD6D5-013E-48E1-A802-9EACCB18B426}")
  virtual void SerialiserFichierCommandes(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void DeserialiserFichierCommandes(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};

struct IFSSerialisableXml : virtual IAvecMetaInfoClasse {
  CY_INTERFACE(IFSSerialisableXml, "{23BB7126-8B8B-4CB9-BE79-090D70ECFAD3}")
  virtual void SerialiserDansXml(TNoeudXml AElement) = 0;
  virtual void DeserialiserDepuisXml(TNoeudXml AElement) = 0;
};

// Reading a base's stored parameters: IFSPersistanceParametresBase when the
// object gives it, else as TFSElements.
struct TFSPersistanceParametresBase {
  static TypeClasseFormatSerialisation Classe();
  static void Serialiser(TypeClasseFormatSerialisation AFormat, IInterface* AInstance, IFormatter* AFormateur);
  static void Deserialiser(TypeClasseFormatSerialisation AFormat, IInterface* AInstance, IFormatter* AFormateur);
};

// Rollback copies: IFSRollbackTransaction when given, else as TFSElements.
struct TFSRollbackTransaction : TFSParInterface<TFSRollbackTransaction, IFSRollbackTransaction, &IFSRollbackTransaction::SerialiserRollback, &IFSRollbackTransaction::DeserialiserRollback, TFSElements> {
  static constexpr const char16_t* Nom = u"TFSRollbackTransaction";
};

// Command files: IFSFichierCommandes when given, else the whole form.
struct TFSFichierCommandes : TFSParInterface<TFSFichierCommandes, IFSFichierCommandes, &IFSFichierCommandes::SerialiserFichierCommandes, &IFSFichierCommandes::DeserialiserFichierCommandes, TFSTout> {
  static constexpr const char16_t* Nom = u"TFSFichierCommandes";
};

struct TFSSerialisationXml {
  // Sets the attribute "metainfo" of ANoeudPere to the object's class
  // meta-information name, then lets the object write itself into it.
  // Nothing for no object; raises EInvalidCast for an object that gives
  // neither interface.
  static void SerialiserDansXml(TNoeudXml ANoeudPere, IInterface* AInterface);
  // The object the element holds: created by its "metainfo" name through the
  // meta-information registry, then read from the element. Raises
  // EClasseXmlInconnue when the name is missing, unknown or not a class that
  // reads itself from XML.
  static IPtr<IFSSerialisableXml> DeserialiserDepuisXml(TNoeudXml AElement);
};

class EClasseXmlInconnue : public Exception { CY_EXCEPTION(EClasseXmlInconnue, Exception) };
CY_RESOURCESTRING(FiltresSerialisationComplementaires, SClasseXmlInconnue,
                  u"La classe \"%s\" n'est pas connue ou ne se lit pas depuis le XML");

}  // namespace cy
