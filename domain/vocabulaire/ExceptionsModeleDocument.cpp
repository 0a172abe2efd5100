#include "domain/vocabulaire/ExceptionsModeleDocument.h"

#include "foundation/base/Format.h"
#include "foundation/base/ResourceString.h"

namespace cy {

CY_RESOURCESTRING(ExceptionsModeleDocument, SLectureFichierModele,
                  u"Une erreur est survenue pendant la lecture du fichier modèle");
CY_RESOURCESTRING(ExceptionsModeleDocument, SDeserialisationModeleDocument,
                  u"Une erreur est survenur lors de la lecture du fichier");
CY_RESOURCESTRING(ExceptionsModeleDocument, SNoeudManquantModeleDocument,
                  u"Information manquante dans le fichier modèle : %s");
CY_RESOURCESTRING(ExceptionsModeleDocument, STypeProduitIncorrectModeleDocument,
                  u"Valeur %d non valide pour le type : %s");
CY_RESOURCESTRING(ExceptionsModeleDocument, SOrigineCreationNonTraite,
                  u"L'Origine création n'est pas correctement traité");
CY_RESOURCESTRING(ExceptionsModeleDocument, SGestionnaireDeVersionNonRenseigne,
                  u"L' Article lu est osbsolète mais le gestionnaire de version n'a pas été renseigné pour assurer la "
                  u"relecture");

EExceptionLectureFichierModele::EExceptionLectureFichierModele()
    : EExceptionModeleDocument(LoadResString(SLectureFichierModele)) {}

EExceptionDeserialisationModeleDocument::EExceptionDeserialisationModeleDocument()
    : EExceptionModeleDocument(LoadResString(SDeserialisationModeleDocument)) {}

EExceptionDeserialisationModeleDocumentNoeudManquant::EExceptionDeserialisationModeleDocumentNoeudManquant(
    const String& ANomNoeud)
    : EExceptionDeserialisationModeleDocument(Format(LoadResString(SNoeudManquantModeleDocument), ANomNoeud)) {}

EExceptionModeleDocumentTypeProduitIncorrect::EExceptionModeleDocumentTypeProduitIncorrect(Integer AValeur,
                                                                                           PTypeInfo ATypeInfo)
    : EExceptionModeleDocument(Format(LoadResString(STypeProduitIncorrectModeleDocument), AValeur,
                                      ATypeInfo ? ATypeInfo->Nom : String())) {}

EExceptionModeleDocumentOrigineCreationNonTraite::EExceptionModeleDocumentOrigineCreationNonTraite()
    : EExceptionModeleDocument(LoadResString(SOrigineCreationNonTraite)) {}

EExceptionGestionnaireDeVersionNonRenseigne::EExceptionGestionnaireDeVersionNonRenseigne()
    : EExceptionModeleDocument(LoadResString(SGestionnaireDeVersionNonRenseigne)) {}

}  // namespace cy
