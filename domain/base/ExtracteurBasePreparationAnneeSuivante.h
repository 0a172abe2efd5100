// The archive extractor of the zips of a base's files (previous-year data,
// backups of a teacher's data, surveys...): it accepts an archive only when
// its descriptor announces the expected kind of content.
#pragma once

#include "domain/vocabulaire/ExtracteurArchive.h"
#include "domain/base/FichiersExternesFusion.h"

namespace cy {

class TExtracteurBasePreparationAnneeSuivante : public TExtracteurArchive {
  CY_CLASSE(TExtracteurBasePreparationAnneeSuivante, TExtracteurArchive)
 public:
  TExtracteurBasePreparationAnneeSuivante();

  // The expected kind, set by the user of the extractor.
  TypeClassificationZIPPAS FClassificationZIPPAS = CZP_Complet;
  // When set, any descriptor passes.
  Boolean FToleranceClassificationZIPPAS = false;

  // The descriptor attribute that announces a kind, and the message of an
  // archive that is not of that kind.
  static String AttributClassification(TypeClassificationZIPPAS AClassification);
  static String MessageClassification(TypeClassificationZIPPAS AClassification);

 protected:
  // Refuses a descriptor whose root does not carry the expected kind's attribute.
  void VerifierDescriptif(const TNoeudXml& ANoeud) override;
  // Raises the expected kind's message.
  void SignalerArchiveInvalide(bool ASimulation) override;
};

CY_RESOURCESTRING(ExtracteurBasePreparationAnneeSuivante, SPasFichierPreparationRentree,
                  u"Ce fichier n'est pas un fichier de préparation de rentrée");
CY_RESOURCESTRING(ExtracteurBasePreparationAnneeSuivante, SPasSauvegardeDonneesProfesseur,
                  u"Ce fichier n'est pas un fichier de sauvegarde des données du professeur");
CY_RESOURCESTRING(ExtracteurBasePreparationAnneeSuivante, SPasSauvegardeQCMProfesseur,
                  u"Ce fichier n'est pas un fichier de sauvegarde des QCM du professeur");
CY_RESOURCESTRING(ExtracteurBasePreparationAnneeSuivante, SPasFichierSondages,
                  u"Ce fichier n'est pas un fichier de sondages");
CY_RESOURCESTRING(ExtracteurBasePreparationAnneeSuivante, SPasSauvegardeDonneesEleves,
                  u"Ce fichier n'est pas un fichier de sauvegarde des données des élèves");
CY_RESOURCESTRING(ExtracteurBasePreparationAnneeSuivante, SPasFichierInformations,
                  u"Ce fichier n'est pas un fichier d'informations");

}  // namespace cy
