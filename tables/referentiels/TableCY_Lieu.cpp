#include "tables/referentiels/TableCY_Lieu.h"

namespace cy {

CY_DEFINIR_RECORD(TypeLieu)
CY_DEFINIR_TABLE_CY(TXiLieu_Base)

Boolean TXiLieu::EstSupprimable(Cardinal ANumero) const {
  return !EstArticleReference(ANumero) && TXiLieu_Base::EstSupprimable(ANumero);
}

}  // namespace cy
