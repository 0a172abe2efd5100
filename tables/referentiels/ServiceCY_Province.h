// The service interface IServiceProvince (the provinces of the Italian edition), its operations in
// slot order (the wire knows an operation by its slot); proxy, dispatch and description in
// ExpansionServicesReferentiels.cpp.
#pragma once

#include "dataengine/ResultatBase.h"
#include "domain/vocabulaire/EnumerationsEleves.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"
#include "foundation/serialisation/Resultat.h"

namespace cy {

#define CY_SERVICE_IServiceProvince(M)                                                                       \
  M(3, Creer, void, (const, String, ANom), (out, Cardinal, ANumeroCree))                                     \
  M(4, CreerITA, void, (const, String, ANom), (const, String, AAbreviation), (const, TypeRegionsITA, ARegion), \
    (val, Boolean, AModifiable), (out, Cardinal, ANumeroCree))                                               \
  M(5, Modifier, void, (val, Cardinal, ANumeroProvince), (const, String, ANomProvince))                      \
  M(6, ModifierAbreviation, void, (val, Cardinal, ANumeroProvince), (const, String, AAbreviation))           \
  M(7, ModifierRegion, void, (val, Cardinal, ANumeroProvince), (val, TypeRegionsITA, ARegion))               \
  M(8, ModifierITA, void, (val, Cardinal, ANumeroProvince), (const, String, ANomProvince),                   \
    (const, String, AAbreviation), (const, TypeRegionsITA, ARegion), (val, Boolean, AModifiable))            \
  M(9, Supprimer, void, (val, Cardinal, ANumeroProvince))                                                    \
  M(10, SupprimerTableau, IPtr<IResultat>, (ouvert, Cardinal, ATableauProvince),                             \
    (val, TypeOptionOperationTableau, AOption))
CY_DECLARER_SERVICE(IServiceProvince, "{718E1DA2-3071-4B38-BEEA-DC3E90ADA3CF}");

}  // namespace cy
