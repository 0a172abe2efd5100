// The service interface IServiceGenreNotation, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesVocabulaire.cpp.
// A colour travels as the signed 32-bit value of its RGB form.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceGenreNotation(M)                                                             \
  M(3, ModifierLibelle, void, (val, Cardinal, ANumeroGenreNotation), (const, String, ALibelle))         \
  M(4, ModifierCouleur, void, (val, Cardinal, ANumeroGenreNotation), (val, Integer, ACouleur))          \
  M(5, ModifierAbreviation, void, (val, Cardinal, ANumeroGenreNotation), (const, String, AAbreviation)) \
  M(6, ModifierDefaut, void, (val, Cardinal, ANumeroGenreNotation), (val, Boolean, AParDefaut))
CY_DECLARER_SERVICE(IServiceGenreNotation, "{DD13BC23-66FB-5F4B-87ED-5024DA77BA4C}");

}  // namespace cy
