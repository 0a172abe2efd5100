// The service interface IServiceNiveauAcquisition, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesVocabulaire.cpp.
// A colour travels as the signed 32-bit value of its RGB form.
#pragma once

#include "domain/vocabulaire/Notes.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceNiveauAcquisition(M)                                                     \
  M(3, ModifierCouleur, void, (val, Cardinal, ANumeroNiveauAcquisition), (val, Integer, ACouleur))  \
  M(4, ModifierActif, void, (val, Cardinal, ANumeroNiveauAcquisition), (val, Boolean, AActif))      \
  M(5, ModifierCode, void, (val, Cardinal, ANumeroNiveauAcquisition), (const, String, ACode))       \
  M(6, ModifierLibelle, void, (val, Cardinal, ANumeroNiveauAcquisition), (const, String, ALibelle)) \
  M(7, ModifierNbPoints, void, (val, Cardinal, ANumeroNiveauAcquisition), (constref, TypeNote, ANbPoints))
CY_DECLARER_SERVICE(IServiceNiveauAcquisition, "{50FA357A-14C7-426C-9842-73F5FEC20DBA}");

}  // namespace cy
