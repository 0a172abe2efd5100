// The service interface IServiceCopieUtilisateur (the copies of the user
// base's users), its operations in slot order (the wire knows an operation by
// its slot); proxy, dispatch and description in ExpansionServicesRessources.cpp.
#pragma once

#include "dataengine/ResultatBase.h"
#include "domain/vocabulaire/EnumerationsApplication.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"
#include "foundation/serialisation/Resultat.h"

namespace cy {

// Unlike most single-article deletions, Supprimer answers a result.
// TransfererLesDonneesProprietairesA gives what one copy owns to another.
#define CY_SERVICE_IServiceCopieUtilisateur(M)                                                              \
  M(3, Creer, void, (val, Cardinal, AOriginal), (const, String, ANom), (out, Cardinal, ANumeroCree))         \
  M(4, Supprimer, IPtr<IResultat>, (val, Cardinal, ANumeroCopieUtilisateur))                                \
  M(5, SupprimerTableau, IPtr<IResultat>, (ouvert, Cardinal, ATableauCopieUtilisateur),                     \
    (val, TypeOptionOperationTableau, AOption))                                                            \
  M(6, TransfererLesDonneesProprietairesA, void, (val, Cardinal, ANumeroCopieUtilisateur),                  \
    (val, Cardinal, ANumeroRemplacant))                                                                    \
  M(7, ModifierEspacePNet, void, (val, Cardinal, ANumeroCopieUtilisateur), (const, TypeEspacePointNet, AEspacePNet)) \
  M(8, ModifierEspacePNetDuTableau, IPtr<IResultat>, (ouvert, Cardinal, ATableauCopieUtilisateur),          \
    (const, TypeEspacePointNet, AEspacePNet), (val, TypeOptionOperationTableau, AOption))
CY_DECLARER_SERVICE(IServiceCopieUtilisateur, "{0C3EA7A0-D00A-45BA-92CC-E4CEFE52C2F0}");

}  // namespace cy
