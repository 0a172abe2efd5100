// The service interface IServiceCopieGroupeUtilisateur (the copies of the user
// base's groups), its operations in slot order (the wire knows an operation
// by its slot); proxy, dispatch and description in ExpansionServicesRessources.cpp.
#pragma once

#include "dataengine/ResultatBase.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"
#include "foundation/serialisation/Resultat.h"

namespace cy {

// Unlike most single-article deletions, Supprimer answers a result.
#define CY_SERVICE_IServiceCopieGroupeUtilisateur(M)                                                       \
  M(3, Creer, void, (val, Cardinal, AOriginal), (const, String, ANom), (out, Cardinal, ANumeroCree))         \
  M(4, ModifierNom, void, (val, Cardinal, ANumeroCopieGroupeUtilisateur), (const, String, ANom))             \
  M(5, Supprimer, IPtr<IResultat>, (val, Cardinal, ANumeroCopieGroupeUtilisateur))                          \
  M(6, SupprimerTableau, IPtr<IResultat>, (ouvert, Cardinal, ATableauCopieGroupeUtilisateur),               \
    (val, TypeOptionOperationTableau, AOption))
CY_DECLARER_SERVICE(IServiceCopieGroupeUtilisateur, "{118478B5-5B4F-4B01-9CC3-575A827A8975}");

}  // namespace cy
