// The service interface IServiceFichierExterneServeur, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesCommunProduits.cpp.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceFichierExterneServeur(M)                                                       \
  M(3, FichierExisteServeur, Boolean, (val, Cardinal, ANumeroFichierExterne))                             \
  M(4, FichierExisteSynchroniseServeur, Boolean, (val, Cardinal, ANumeroFichierExterne))                  \
  M(5, GetContenuServeur, TBytes, (val, Cardinal, ANumeroFichierExterne))                                 \
  M(6, NombreFichiersExistantEtSynchronisesServeur, Integer, (ouvert, Cardinal, ANumerosFichierExterne))  \
  M(7, CorrectionTailleZeroEtChecksumVide, void)                                                          \
  M(8, AuMoinsUnFichierExistantEtSynchroniseServeur, Boolean, (ouvert, Cardinal, ANumerosFichierExterne))
CY_DECLARER_SERVICE(IServiceFichierExterneServeur, "{586DBC57-E330-4A76-963C-0C97EF92B4DD}");

}  // namespace cy
