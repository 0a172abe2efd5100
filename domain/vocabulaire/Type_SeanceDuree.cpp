#include "domain/vocabulaire/Type_SeanceDuree.h"

namespace cy {

CY_DEFINIR_RECORD(TypeIntervalPlaceSemaine)
CY_DEFINIR_RECORD(TypeSeanceDuree)

}  // namespace cy
