#include "domain/vocabulaire/Types_EmargementCP.h"

namespace cy {

CY_DEFINIR_ENUMERATIONS(CY_ENUMERATIONS_EMARGEMENT)
CY_DEFINIR_RECORD(TypeIdentifiantSeanceEMARG)
CY_DEFINIR_RECORD(TypeSeanceEMARG)
CY_DEFINIR_RECORD(TypeProfesseurEMARG)
CY_DEFINIR_RECORD(TypeEleveEMARG)

}  // namespace cy
