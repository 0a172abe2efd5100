#include "tables/referentiels/TableCY_Pays.h"

namespace cy {

CY_DEFINIR_RECORD(TypePays)
CY_DEFINIR_TABLE_CY(TXiPays_Base)

Boolean TXiPays::EstIndexable(const TypePays& ALigne) const { return !ALigne.CodeNationalite.empty(); }

Boolean TXiPays::EstSupprimable(Cardinal ANumero) const {
  return !EstArticleReference(ANumero) && TXiPays_Base::EstSupprimable(ANumero);
}

}  // namespace cy
