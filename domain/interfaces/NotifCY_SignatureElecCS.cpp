#include "domain/interfaces/NotifCY_SignatureElecCS.h"

#include "foundation/serialisation/ExpansionServiceInvocable.h"

namespace cy {

CY_DEFINIR_ENUMERATIONS(CY_ENUMERATIONS_SIGNATUREELECCS)
CY_IMPLEMENTER_SERVICE(INotifieurSignatureElecCS)

}  // namespace cy
