// The exceptions that the reading of document-model files raises, each
// built from the arguments of its French message.
#pragma once

#include "foundation/base/Exception.h"
#include "foundation/base/TypeInfo.h"

namespace cy {

class EExceptionModeleDocument : public Exception {
  CY_EXCEPTION(EExceptionModeleDocument, Exception)
};

// Identity, raising again and copying of a document-model exception whose
// constructors give its message.
#define CY_EXCEPTION_MODELE_DOCUMENT(T, Parent)                      \
  CY_CLASSE(T, Parent)                                               \
 public:                                                             \
  [[noreturn]] void Relancer() const override { throw *this; }       \
  ::cy::Exception* Cloner() const override { return new T(*this); } \
                                                                     \
 private:

class EExceptionLectureFichierModele : public EExceptionModeleDocument {
  CY_EXCEPTION_MODELE_DOCUMENT(EExceptionLectureFichierModele, EExceptionModeleDocument)
 public:
  EExceptionLectureFichierModele();
};

class EExceptionDeserialisationModeleDocument : public EExceptionModeleDocument {
  CY_EXCEPTION_MODELE_DOCUMENT(EExceptionDeserialisationModeleDocument, EExceptionModeleDocument)
 public:
  EExceptionDeserialisationModeleDocument();

 protected:
  explicit EExceptionDeserialisationModeleDocument(const String& AMessage) : EExceptionModeleDocument(AMessage) {}
};

class EExceptionDeserialisationModeleDocumentNoeudManquant : public EExceptionDeserialisationModeleDocument {
  CY_EXCEPTION_MODELE_DOCUMENT(EExceptionDeserialisationModeleDocumentNoeudManquant,
                               EExceptionDeserialisationModeleDocument)
 public:
  explicit EExceptionDeserialisationModeleDocumentNoeudManquant(const String& ANomNoeud);
};

class EExceptionModeleDocumentTypeProduitIncorrect : public EExceptionModeleDocument {
  CY_EXCEPTION_MODELE_DOCUMENT(EExceptionModeleDocumentTypeProduitIncorrect, EExceptionModeleDocument)
 public:
  // The message names the enumeration type from its description.
  EExceptionModeleDocumentTypeProduitIncorrect(Integer AValeur, PTypeInfo ATypeInfo);
};

class EExceptionModeleDocumentOrigineCreationNonTraite : public EExceptionModeleDocument {
  CY_EXCEPTION_MODELE_DOCUMENT(EExceptionModeleDocumentOrigineCreationNonTraite, EExceptionModeleDocument)
 public:
  EExceptionModeleDocumentOrigineCreationNonTraite();
};

class EExceptionModeleDocumentOrigineCreation_AIgnorer : public EExceptionModeleDocumentOrigineCreationNonTraite {
  CY_EXCEPTION_MODELE_DOCUMENT(EExceptionModeleDocumentOrigineCreation_AIgnorer,
                               EExceptionModeleDocumentOrigineCreationNonTraite)
 public:
  EExceptionModeleDocumentOrigineCreation_AIgnorer() = default;
};

class EExceptionGestionnaireDeVersionNonRenseigne : public EExceptionModeleDocument {
  CY_EXCEPTION_MODELE_DOCUMENT(EExceptionGestionnaireDeVersionNonRenseigne, EExceptionModeleDocument)
 public:
  EExceptionGestionnaireDeVersionNonRenseigne();
};

#undef CY_EXCEPTION_MODELE_DOCUMENT

}  // namespace cy
