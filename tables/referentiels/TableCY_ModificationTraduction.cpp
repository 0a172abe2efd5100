#include "tables/referentiels/TableCY_ModificationTraduction.h"

namespace cy {

CY_DEFINIR_RECORD(TypeModificationTraduction)
CY_DEFINIR_TABLE_CY(TXiModificationTraduction_Base)

}  // namespace cy
