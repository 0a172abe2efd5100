// The service interface IServiceCursusParallele, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesProduit.cpp.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceCursusParallele(M)                                                        \
  M(3, Creer, void, (const, String, ALibelle), (const, String, ACode), (out, Cardinal, ANumeroCree)) \
  M(4, CreerArticlesExemples, void)                                                                  \
  M(5, ModifierLibelle, void, (val, Cardinal, ANumeroCursusParallele), (const, String, ALibelle))    \
  M(6, ModifierCode, void, (val, Cardinal, ANumeroCursusParallele), (const, String, ACode))          \
  M(7, Supprimer, void, (ouvert, Cardinal, AListeCursusParalleles))
CY_DECLARER_SERVICE(IServiceCursusParallele, "{B3BD0B35-36F6-4F47-B1A3-7E1CF81A2FE8}");

}  // namespace cy
