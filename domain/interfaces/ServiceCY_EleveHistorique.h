// The service interface IServiceEleveHistorique (the former students), its operations in slot
// order (the wire knows an operation by its slot); proxy, dispatch and description in
// ExpansionServicesHistorique.cpp.
#pragma once

#include "dataengine/ResultatBase.h"
#include "foundation/security/ChaineChiffree.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"
#include "foundation/serialisation/Resultat.h"

namespace cy {

#define CY_SERVICE_IServiceEleveHistorique(M)                                                            \
  M(3, Creer, void, (const, String, ANom), (const, String, APrenom), (const, TDateTime, ADateNaissance), \
    (const, TypeChaineChiffree, ANumeroNational), (out, Cardinal, ANumeroCree))                          \
  M(4, Supprimer, IPtr<IResultat>, (ouvert, Cardinal, ANumerosElevesHistoriques),                        \
    (val, TypeOptionOperationTableau, AOption))
CY_DECLARER_SERVICE(IServiceEleveHistorique, "{068FEB9F-3ACE-46DA-A8BE-36F1D3169596}");

}  // namespace cy
