#include "domain/vocabulaire/Type_SeanceAvecDate.h"

namespace cy {

CY_DEFINIR_RECORD(TypeSeanceAvecDate)
template class TypeEnsemble<TypeSeanceAvecDate>;

}  // namespace cy
