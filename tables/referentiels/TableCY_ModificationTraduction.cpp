#include "tables/referentiels/TableCY_ModificationTraduction.h"

namespace cy {

CY_DEFINIR_RECORD(TypeModificationTraduction)
CY_DEFINIR_TABLE_CS(TXiModificationTraduction_Base)

Cardinal TXiModificationTraduction::NumeroArticleDeValeurDefautEtLangue(const String& AValeurDefaut,
                                                                      const String& AIdLangue) const {
  TypeModificationTraduction L;
  L.ValeurDefaut = TChainePartagee(AValeurDefaut);
  L.IdLangue = TChainePartagee(AIdLangue);
  return IndexValeurDefautLangue->GetPremierNumero(L);
}

std::vector<Cardinal> TXiModificationTraduction::NumerosArticlesDeLangue(const String& AIdLangue) const {
  TypeModificationTraduction L;
  L.IdLangue = TChainePartagee(AIdLangue);
  return IndexLangue->GetNumeros(L, 1);
}

}  // namespace cy
