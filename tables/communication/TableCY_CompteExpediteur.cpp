#include "tables/communication/TableCY_CompteExpediteur.h"

namespace cy {

CY_DEFINIR_RECORD(TypeCompteExpediteur)
CY_DEFINIR_TABLE_CY(TXiCompteExpediteur_Base)

}  // namespace cy
