#include "domain/vocabulaire/NetTableCY_Eleve_NetTypes_InfoNaissance.h"

namespace cy {

CY_DEFINIR_RECORD(TypeNetInfoNaissance_Avant2024)
CY_DEFINIR_RECORD(TypeNetInfoNaissance_Avant2025_4_5)
CY_DEFINIR_RECORD(TypeNetInfoNaissance)

}  // namespace cy
