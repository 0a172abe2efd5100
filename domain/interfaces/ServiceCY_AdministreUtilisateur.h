// The service interface IServiceAdministreUtilisateur, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesProduit.cpp.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceAdministreUtilisateur(M) \
  M(3, SynchroniserGeneral, void)                   \
  M(4, SynchroniserCopieGroupeUtilisateur, void)    \
  M(5, SynchroniserCopieUtilisateur, void)          \
  M(6, SynchroniserFamilles, void)                  \
  M(7, SynchroniserSousFamilles, void)              \
  M(8, SynchroniserRelationsFamilles, void)
CY_DECLARER_SERVICE(IServiceAdministreUtilisateur, "{D63E0EBC-3B26-4041-AE0C-B083254C80B9}");

}  // namespace cy
