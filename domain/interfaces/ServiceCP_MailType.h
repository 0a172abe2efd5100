// The service interface IServiceMailTypeCP, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesCommunProduits.cpp.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"
#include "foundation/serialisation/Resultat.h"

namespace cy {

#define CY_SERVICE_IServiceMailTypeCP(M)                                                              \
  M(3, ModifierLibelle, IPtr<IResultat>, (val, Cardinal, ANumeroMailType), (const, String, ALibelle)) \
  M(4, ModifierObjet, IPtr<IResultat>, (val, Cardinal, ANumeroMailType), (const, String, AObjet))     \
  M(5, ModifierTexte, IPtr<IResultat>, (val, Cardinal, ANumeroMailType), (const, String, ATexte))     \
  M(6, Supprimer, IPtr<IResultat>, (val, Cardinal, ANumeroMailType))
CY_DECLARER_SERVICE(IServiceMailTypeCP, "{154740FA-D5EC-432A-9C2C-03720BC61CDE}");

}  // namespace cy
