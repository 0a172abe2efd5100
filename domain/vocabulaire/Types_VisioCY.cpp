#include "domain/vocabulaire/Types_VisioCY.h"

#include <cstring>
#include <new>

namespace cy {

CY_DEFINIR_ENUMERATIONS(CY_ENUMERATIONS_VISIOCY)
CY_DEFINIR_RECORD(TypeCreationContexteVisio)

static_assert(std::is_trivially_copyable_v<TypeCreationContexteVisio>);

TypeCreationContexteVisio TypeCreationContexteVisio::Create(TypeGenreContexteVisio AGenreContexte,
                                                            Cardinal ANumeroContexte,
                                                            TypeCaracteristiquesContexteVisio ACaracteristiques) noexcept {
  alignas(TypeCreationContexteVisio) unsigned char LOctets[sizeof(TypeCreationContexteVisio)];
  std::memset(LOctets, 0, sizeof LOctets);
  TypeCreationContexteVisio R;
  std::memcpy(static_cast<void*>(&R), LOctets, sizeof R);
  R.GenreContexte = AGenreContexte;
  R.NumeroContexte = ANumeroContexte;
  R.Caracteristiques = ACaracteristiques;
  return R;
}

}  // namespace cy
