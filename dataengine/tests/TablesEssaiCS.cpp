#include "TablesEssaiCS.h"

namespace cy {

CY_DEFINIR_RECORD(TypeMatiereEssaiCS)
CY_DEFINIR_RECORD(TypeSalleEssaiCS)
CY_DEFINIR_RECORD(TypeCoursEssaiCS)
CY_DEFINIR_RECORD(TypeSansIdentEssaiCS)
CY_DEFINIR_RECORD(TypeReservationEssaiCS)
CY_DEFINIR_TABLE_CS(TTableReservationsEssaiCS)
CY_DEFINIR_TABLE_CS(TTableMatieresEssaiCS)
CY_DEFINIR_TABLE_CS(TTableSallesEssaiCS)
CY_DEFINIR_TABLE_CS(TTableCoursEssaiCS)
CY_DEFINIR_TABLE_CS(TTableSansIdentEssaiCS)
CY_DEFINIR_TABLE_CS(TTableRefAbsenteEssaiCS)
CY_DEFINIR_TABLE_CS(TTableRefMalDeclareeEssaiCS)

}  // namespace cy
