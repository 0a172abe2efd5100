#include "domain/vocabulaire/Type_JourDuree.h"

namespace cy {

CY_DEFINIR_RECORD(TJourDuree)

}  // namespace cy
