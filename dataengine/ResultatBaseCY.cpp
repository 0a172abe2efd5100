#include "dataengine/ResultatBaseCY.h"

namespace cy {

CY_DEFINIR_RESULTATS(CY_RESULTATS_ResultatBaseCY, ClassesResultatBaseCY);

String TResultatErreurNombreArticleLimite::GetMessage() {
  return Format(LoadResString(detail_resultats::STResultatErreurNombreArticleLimite), FNombreLimite);
}

void TResultatErreurNombreArticleLimite::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  TResultatBase::Serialiser(AFormateur, AFormat);
  AFormateur->WriteCardinal(FNombreLimite);
}

void TResultatErreurNombreArticleLimite::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  TResultatBase::Deserialiser(AFormateur, AFormat);
  FNombreLimite = AFormateur->ReadCardinal();
}

}  // namespace cy
