#include "domain/vocabulaire/Type_ParametresAffichage.h"

namespace cy {

CY_DEFINIR_ENUMERATIONS(CY_ENUMERATIONS_PARAMETRESAFFICHAGE)

}  // namespace cy
