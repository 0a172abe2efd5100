// The service interface IServicePublicationSurInternet, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesProduit.cpp.
#pragma once

#include "domain/vocabulaire/EnumerationsPublication.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServicePublicationSurInternet(M)                                                   \
  M(3, Creer, void, (val, Cardinal, AIdentPere), (const, String, ANom), (val, Cardinal, AIndice),      \
    (const, String, AValeur), (val, TypeHttpVariable, ATypeVariable), (out, Cardinal, ANumeroCree),    \
    (val, Boolean, APublie), (val, Boolean, AModifie))                                                 \
  M(4, ModifierValeur, void, (val, Cardinal, ANumeroPublicationSurInternet), (const, String, AValeur), \
    (val, Boolean, AModifie))                                                                          \
  M(5, ModifierIndice, void, (val, Cardinal, ANumeroPublicationSurInternet), (val, Cardinal, AIndice)) \
  M(6, ModifierPublie, void, (val, Cardinal, ANumeroPublicationSurInternet), (val, Boolean, APublie),  \
    (val, Boolean, AModifie))                                                                          \
  M(7, Supprimer, void, (val, Cardinal, ANumeroPublicationSurInternet))
CY_DECLARER_SERVICE(IServicePublicationSurInternet, "{5E91DA43-F4A4-4B48-8489-7E046B56EB0C}");

}  // namespace cy
