#include "storage/commun/NetTypesCY.h"

namespace cy {

CY_DEFINIR_RECORD(TypeNetChaineChiffreeSensible)
CY_DEFINIR_RECORD(TypeNetTelephoneChiffreSensible)

}  // namespace cy
