#include "domain/vocabulaire/Type_Seance.h"

namespace cy {

CY_DEFINIR_RECORD(TypeSeance)
CY_DEFINIR_RECORD(TypeNetSeance)
template class TypeEnsemble<TypeSeance>;

}  // namespace cy
