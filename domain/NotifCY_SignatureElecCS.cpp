#include "domain/NotifCY_SignatureElecCS.h"

namespace cy {

CY_DEFINIR_ENUMERATIONS(CY_ENUMERATIONS_SIGNATUREELECCS)

}  // namespace cy
