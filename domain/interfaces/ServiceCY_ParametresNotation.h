// The service interface IServiceParametresNotation, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesVocabulaire.cpp.
#pragma once

#include "domain/vocabulaire/Notes.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceParametresNotation(M)                                                 \
  M(3, ModifierBaremeNotation, void, (constref, TypeNote, ABaremeNotation))                      \
  M(4, ModifierInvPrecisionNotation, void, (val, Integer, AInvPrecisionNotation))                \
  M(5, ModifierSurplusBareme, void, (constref, TypeNote, ASurplusBareme))                        \
  M(6, ModifierNotePlusActivee, void, (val, Boolean, AActivee))                                  \
  M(7, ModifierNoteEnRouge, void, (val, Boolean, AEnRouge))                                      \
  M(8, ModifierSeuilNotation, void, (constref, TypeNote, ASeuilNotation))                        \
  M(9, ModifierProfService, void, (val, Boolean, AProfService))                                  \
  M(10, ModifierPublierNotes, void, (val, Boolean, APublierNotes))                               \
  M(11, ModifierMoyenneMatiere, void, (val, Boolean, AMoyenneMatiere))                           \
  M(12, ModifierAvecSousService, void, (val, Boolean, AAvecSousService))                         \
  M(13, ModifierMoyenneSousService, void, (val, Boolean, AMoyenneSousService))                   \
  M(14, ModifierAppreciationSousService, void, (val, Boolean, AAppreciationSousService))         \
  M(15, ModifierProfSousService, void, (val, Boolean, AProfSousService))                         \
  M(16, ModifierMatiereSousService, void, (val, Boolean, AMatiereSousService))                   \
  M(17, ModifierEcartSeuilPourRattrapage, void, (constref, TypeNote, AEcartSeuilPourRattrapage)) \
  M(18, ModifierBaremeMoyenneGeneraleAnnuelle, void, (constref, TypeNote, ABareme))
CY_DECLARER_SERVICE(IServiceParametresNotation, "{7AB361D4-2375-4918-83FA-286A58823EC1}");

}  // namespace cy
