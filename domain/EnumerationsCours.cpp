#include "domain/EnumerationsCours.h"

namespace cy {

CY_DEFINIR_ENUMERATIONS(CY_ENUMERATIONS_JOURS)

PTypeInfo TypeInfoDe(const TypeJourCY*) {
  // The subrange keeps the names of its values and their ordinals 1 to 7.
  static const PTypeInfo sInfo = [] {
    const PTypeInfo LBase = TypeInfo<TypeJourCY_Base>();
    TTypeInfo* R = detail_typeinfo::NouveauTypeInfo(tkEnumeration, u"TypeJourCY", sizeof(TypeJourCY), false);
    R->OrdType = otUByte;
    R->MinValue = kPremierJourCY;
    R->MaxValue = kDernierJourCY;
    for (Int64 V = R->MinValue; V <= R->MaxValue; ++V) R->NomsValeurs.push_back(LBase->NomValeur(V));
    R->Operations = detail_typeinfo::OperationsDe<Byte>();
    return R;
  }();
  return sInfo;
}

CY_DEFINIR_ENUMERATIONS(CY_ENUMERATIONS_COURS)

}  // namespace cy
