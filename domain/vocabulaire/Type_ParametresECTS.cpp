#include "domain/vocabulaire/Type_ParametresECTS.h"

namespace cy {

CY_DEFINIR_RECORD(TypeParametresECTS)

}  // namespace cy
