// The service interface IServiceNiveauMention, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesVocabulaire.cpp.
#pragma once

#include "domain/vocabulaire/Notes.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceNiveauMention(M)                                                                    \
  M(3, ModifierMention, void, (val, Cardinal, ANumeroNiveauMention), (const, String, AMention))                \
  M(4, ModifierNoteEquivMin, void, (val, Cardinal, ANumeroNiveauMention), (constref, TypeNote, ANoteEquivMin)) \
  M(5, ModifierPourcentMin, void, (val, Cardinal, ANumeroNiveauMention), (val, Integer, APourcentMin))         \
  M(6, AppliquerValeursParDefaut, void)
CY_DECLARER_SERVICE(IServiceNiveauMention, "{92884B6B-F384-4955-964B-B16C9B225813}");

}  // namespace cy
