// The service interface IServiceParametresCompetences, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesVocabulaire.cpp.
#pragma once

#include "domain/vocabulaire/EnumerationsEleves.h"
#include "domain/vocabulaire/Notes.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceParametresCompetences(M)                                              \
  M(3, ModifierGestionDesCompetences, void, (val, Boolean, AGestionDesCompetences))              \
  M(4, ModifierSymboleNiveauEvaluation, void, (val, TypeSymboleNiveauEvalCompetences, ASymbole)) \
  M(5, ModifierSeuilDecision, void, (constref, TypeNote, ASeuilDecision))
CY_DECLARER_SERVICE(IServiceParametresCompetences, "{7AEF7C6F-27DD-423E-998F-79D44176C866}");

}  // namespace cy
