#include "domain/vocabulaire/EnumerationsPublication.h"

namespace cy {

CY_DEFINIR_ENUMERATIONS(CY_ENUMERATIONS_PUBLICATION)

}  // namespace cy
