#include "domain/vocabulaire/Type_PonderationParSemaine.h"

namespace cy {

CY_DEFINIR_RECORD(TypePonderationParSemaine)

}  // namespace cy
