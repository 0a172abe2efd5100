#include "domain/vocabulaire/Type_CardinalDomaine.h"

namespace cy {

CY_DEFINIR_RECORD(TypeCardinalDomaine)

}  // namespace cy
