#include "foundation/base/ChainePartagee.h"

#include "foundation/base/Exception.h"
#include "foundation/base/TypeInfo.h"

namespace cy {

CY_RESOURCESTRING(ChainePartagee, STexteTropLong, u"Texte trop long pour un champ de ligne (%d caractères)");

namespace detail_chainepartagee {

void LongueurTropGrande(std::size_t ALongueur) {
  throw EArgumentException(STexteTropLong, static_cast<Int64>(ALongueur));
}

}  // namespace detail_chainepartagee

PTypeInfo TypeInfoDe(const TChainePartagee*) {
  static const PTypeInfo s = [] {
    TTypeInfo* R = detail_typeinfo::NouveauTypeInfo(tkChainePartagee, u"TChainePartagee", sizeof(TChainePartagee), true);
    R->Operations = detail_typeinfo::OperationsDe<TChainePartagee>();
    return R;
  }();
  return s;
}

}  // namespace cy
