#include "domain/base/ExtracteurBasePreparationAnneeSuivante.h"

namespace cy {

namespace detail_ExtracteurBasePreparationAnneeSuivante {

struct TClassification {
  const char16_t* Attribut;
  const TResourceString* Message;
};

// By TypeClassificationZIPPAS, in its order.
constexpr TClassification cClassifications[] = {
    {u"PAS_AnneeScolaire", &SPasFichierPreparationRentree},
    {u"PAS_Prof_AnneeScolaire", &SPasSauvegardeDonneesProfesseur},
    {u"QCM_Prof_AnneeScolaire", &SPasSauvegardeQCMProfesseur},
    {u"Sondages_AnneeScolaire", &SPasFichierSondages},
    {u"Donnees_Eleves_AnneeScolaire", &SPasSauvegardeDonneesEleves},
    {u"Informations_AnneeScolaire", &SPasFichierInformations},
};

const TClassification& Classification(TypeClassificationZIPPAS A) {
  const auto I = static_cast<std::size_t>(A);
  if (I >= std::size(cClassifications)) throw EArgumentException(SArgumentInvalid);
  return cClassifications[I];
}

}  // namespace detail_ExtracteurBasePreparationAnneeSuivante

using namespace detail_ExtracteurBasePreparationAnneeSuivante;

TExtracteurBasePreparationAnneeSuivante::TExtracteurBasePreparationAnneeSuivante() = default;

String TExtracteurBasePreparationAnneeSuivante::AttributClassification(TypeClassificationZIPPAS AClassification) {
  return Classification(AClassification).Attribut;
}

String TExtracteurBasePreparationAnneeSuivante::MessageClassification(TypeClassificationZIPPAS AClassification) {
  return LoadResString(*Classification(AClassification).Message);
}

void TExtracteurBasePreparationAnneeSuivante::VerifierDescriptif(const TNoeudXml& ANoeud) {
  if (FToleranceClassificationZIPPAS) return;
  if (!ANoeud || ANoeud.GetAttribute(AttributClassification(FClassificationZIPPAS)).empty())
    throw EExtractionArchive(MessageClassification(FClassificationZIPPAS));
}

void TExtracteurBasePreparationAnneeSuivante::SignalerArchiveInvalide(bool) {
  throw EExtractionArchive(MessageClassification(FClassificationZIPPAS));
}

}  // namespace cy
