#include "domain/vocabulaire/Type_HeureConvocationOral.h"

namespace cy {

CY_DEFINIR_ENUMERATIONS(CY_ENUMERATIONS_HEURECONVOCATIONORAL)
CY_DEFINIR_RECORD(TypeHeureConvocationOral)

}  // namespace cy
