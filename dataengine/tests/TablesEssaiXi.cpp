#include "TablesEssaiXi.h"

namespace cy {

CY_DEFINIR_RECORD(TypeLigneEssaiXi)
CY_DEFINIR_TABLE(TTableEssaiXi)
CY_DEFINIR_TABLE(TTableNueXi)
CY_DEFINIR_TABLE(TTableMalDeclareeXi)
CY_DEFINIR_TABLE(TTableFiltreMalDeclareXi)

}  // namespace cy
