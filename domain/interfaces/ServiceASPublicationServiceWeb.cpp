#include "domain/interfaces/ServiceASPublicationServiceWeb.h"

namespace cy {

CY_DEFINIR_RECORD(TypeParametresServiceWeb)
CY_DEFINIR_RECORD(TypeInfosEtatServiceWeb)

}  // namespace cy
