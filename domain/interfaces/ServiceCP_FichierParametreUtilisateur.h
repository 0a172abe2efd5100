// The service interface IServiceFichierParametreUtilisateur, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesCommunProduits.cpp.
#pragma once

#include "foundation/runtime/ProduitBrenva.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"
#include "foundation/serialisation/Resultat.h"

namespace cy {

#define CY_SERVICE_IServiceFichierParametreUtilisateur(M)                                     \
  M(3, SupprimerFichierParametreUtilisateur, IPtr<IResultat>, (val, Byte, AGenreUtilisateur), \
    (val, Cardinal, AIdentUtilisateur), (val, TypeProduitBrenva, AGenreClient),               \
    (var, Boolean, AUtilisateurConnecte), (var, Boolean, AFichierInexistant))
CY_DECLARER_SERVICE(IServiceFichierParametreUtilisateur, "{AB9BA197-755A-493D-8F91-BEEE1D5A671B}");

}  // namespace cy
