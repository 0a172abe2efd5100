// The service interface IServiceTypologiePeriode, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesProduit.cpp.
#pragma once

#include "domain/vocabulaire/EnumerationsCours.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceTypologiePeriode(M)                                                       \
  M(3, Creer, void, (val, TypeGenreTypologiePeriode, AGenreTypologiePeriode), (const, String, ANom), \
    (out, Cardinal, ANumeroCree))                                                                    \
  M(4, CreerArticlesExemples, void)
CY_DECLARER_SERVICE(IServiceTypologiePeriode, "{F4694EB7-2156-4457-A959-45F041FB7B82}");

}  // namespace cy
