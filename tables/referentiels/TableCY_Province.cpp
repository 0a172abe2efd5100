#include "tables/referentiels/TableCY_Province.h"

namespace cy {

CY_DEFINIR_RECORD(TypeProvince)
CY_DEFINIR_TABLE_CY(TXiProvince_Base)

Boolean TXiProvince::EstSupprimable(Cardinal ANumero) const {
  const TArticleXi_* A = GetArticle(ANumero, 0);
  if (!A || !static_cast<const TypeProvince*>(A->Contenu())->Modifiable) return false;
  return !EstArticleReference(ANumero) && TXiProvince_Base::EstSupprimable(ANumero);
}

}  // namespace cy
