#include "foundation/serialisation/DescripteursDomaine.h"

#include "foundation/base/TypeInfo.h"

namespace cy {

Integer ComparerDomaines(const void* A, const void* B) {
  return TypeDomaine::Comparer(*static_cast<const TypeDomaine*>(A), *static_cast<const TypeDomaine*>(B));
}

void SerialiserDomaine(TypeModeSerialisation AMode, void* AContenu, IFormatter* AFormateur) {
  TypeDomaine* D = static_cast<TypeDomaine*>(AContenu);
  if (AMode == mSerialise)
    AFormateur->WriteUInt64(D->Valeur);
  else
    D->Valeur = AFormateur->ReadUInt64();
}

IPtr<IComparateurNonType> TComparerDomaine::GetComparateur() const { return ComparateurDeFonction(&ComparerDomaines); }

String TStringReprDomaine::ToStringRepr(const void* AValeur) const {
  return static_cast<const TypeDomaine*>(AValeur)->ToString();
}

// An unsigned 64-bit number named after the type, so that formatters that
// walk types write it as one; the three declarations are placed when the
// descriptor is made, so that no reader ever sees it without them.
PTypeInfo TypeInfoDe(const TypeDomaine*) {
  static const PTypeInfo sInfo = [] {
    const PTypeInfo LBase = TypeInfo<UInt64>();
    TTypeInfo* R = detail_typeinfo::NouveauTypeInfo(tkInt64, u"TypeDomaine", sizeof(TypeDomaine), false);
    R->OrdType = LBase->OrdType;
    R->MinValue = LBase->MinValue;
    R->MaxValue = LBase->MaxValue;
    R->Operations = detail_typeinfo::OperationsDe<TypeDomaine>();
    DeclarerComparateurType(R, ClasseDeclaration<TComparerDomaine>());
    DeclarerSerialiseurType(R, ClasseDeclaration<TSerializerDomaine>());
    DeclarerStringReprType(R, ClasseDeclaration<TStringReprDomaine>());
    return R;
  }();
  return sInfo;
}

}  // namespace cy
