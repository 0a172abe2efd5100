#include "domain/vocabulaire/Type_ParametresMalusAbsences.h"

namespace cy {

CY_DEFINIR_RECORD(TypeParametresMalusAbsences)

}  // namespace cy
