// The service interface IServiceSourceIdentifiantCP, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesCommunProduits.cpp.
#pragma once

#include "domain/vocabulaire/EnumerationsDocuments.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceSourceIdentifiantCP(M)                                                        \
  M(3, Creer, void, (const, String, ANom), (const, String, AIdentifiantInterne),                         \
    (val, TypeGenreSourceIdentifiant, AGenre), (out, Cardinal, ANumeroCree))                             \
  M(4, ChercherOuCreerPartenaireSIDI, void, (out, Cardinal, ANumeroCree))                                \
  M(5, ChercherOuCreerPartenaireCloudBrenva, void, (out, Cardinal, ANumeroCree))                         \
  M(6, ModifierNom, void, (val, Cardinal, ANumero), (const, String, ANom))                               \
  M(7, ModifierIdentifiantInterne, void, (val, Cardinal, ANumero), (const, String, AIdentifiantInterne)) \
  M(8, Supprimer, void, (val, Cardinal, ANumero))
CY_DECLARER_SERVICE(IServiceSourceIdentifiantCP, "{44F6181B-1431-4270-8EDC-5910FE811E4F}");

}  // namespace cy
