// What a video-conference context is created from: the kind of context (a
// programme or one of its contents), its article number and what the
// provider supplies for it.
#pragma once

#include "domain/vocabulaire/DeclarationEnumeration.h"
// The characteristics of a context are the shared products' set.
#include "domain/vocabulaire/EnumerationsDocuments.h"

#define CY_ENUMERATIONS_VISIOCY(E, N, X, S)                                                           \
  E(Types_VisioCY, TypeGenreContexteVisio, "GCV_", GCV_ProgrammeContenu, GCV_Programme)

#define CY_CHAMPS_TypeCreationContexteVisio(C)             \
  C(TypeGenreContexteVisio, GenreContexte, GCV_ProgrammeContenu) \
  C(Cardinal, NumeroContexte)                              \
  C(TypeCaracteristiquesContexteVisio, Caracteristiques)

namespace cy {

CY_DECLARER_ENUMERATIONS(CY_ENUMERATIONS_VISIOCY)

struct TypeCreationContexteVisio {
  CY_CHAMPS_RECORD(TypeCreationContexteVisio)

  // The three fields set, every other byte (the padding) zero, so that two
  // equal records compare and serialise alike byte for byte.
  static TypeCreationContexteVisio Create(TypeGenreContexteVisio AGenreContexte, Cardinal ANumeroContexte,
                                          TypeCaracteristiquesContexteVisio ACaracteristiques) noexcept;
};
CY_DECLARER_TYPEINFO_RECORD(TypeCreationContexteVisio);

using TypeTableauCreationContexteVisio = TArray<TypeCreationContexteVisio>;

}  // namespace cy
