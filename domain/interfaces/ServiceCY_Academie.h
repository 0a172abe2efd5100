// The service interface IServiceAcademie, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesProduit.cpp.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceAcademie(M)                                                           \
  M(3, Creer, void, (const, String, ANom), (const, String, ACode), (out, Cardinal, ANumeroCree)) \
  M(4, CreerArticlesExemples, void)                                                              \
  M(5, ModifierNom, void, (val, Cardinal, ANumeroAcademie), (const, String, ANom))               \
  M(6, ModifierCode, void, (val, Cardinal, ANumeroAcademie), (const, String, ACode))             \
  M(7, Supprimer, void, (ouvert, Cardinal, AListeAcademies))
CY_DECLARER_SERVICE(IServiceAcademie, "{A90DBD6A-6493-4631-BD8B-75F1D5D98157}");

}  // namespace cy
