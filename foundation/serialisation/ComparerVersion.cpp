#include "foundation/serialisation/ComparerVersion.h"

#include <mutex>

namespace cy {

Integer TComparerVersion::ComparerVersion(const void* AGauche, const void* ADroite) {
  return TypeVersion::Comparer(*static_cast<const TypeVersion*>(AGauche), *static_cast<const TypeVersion*>(ADroite));
}

IPtr<IComparateurNonType> TComparerVersion::GetComparateur() const {
  return ComparateurDeFonction(&TComparerVersion::ComparerVersion);
}

void DeclarerComparateurVersion() {
  static std::once_flag sFait;
  std::call_once(sFait, [] { DeclarerComparateurType(TypeInfo<TypeVersion>(), ClasseDeclaration<TComparerVersion>()); });
}

namespace {
// Also at static initialisation, for readers of the attribute that do not go
// through the comparer cache.
const bool GComparateurVersionDeclare = (DeclarerComparateurVersion(), true);
}  // namespace

}  // namespace cy
