// The service interface IServiceFormatImpression, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesProduit.cpp.
#pragma once

#include "domain/vocabulaire/EnumerationsDocuments.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceFormatImpression(M)                                                             \
  M(3, Creer, void, (const, String, ANomDuFormat), (const, TypeGenreFormatImpression, AGenreFormat),       \
    (const, TBytes, AContenu))                                                                             \
  M(4, ModifierNom, void, (val, Cardinal, ANumeroFormatImpression), (const, String, ANomDuFormat))         \
  M(5, RecupererContenu, TBytes, (val, Cardinal, ANumeroFormatImpression))                                 \
  M(6, ModifierContenu, void, (val, Cardinal, ANumeroFormatImpression), (const, TBytes, AContenu))         \
  M(7, Supprimer, void, (val, Cardinal, ANumeroFormatImpression))                                          \
  M(8, SupprimerArticle, void, (val, Cardinal, ANumeroFormatImpression))                                   \
  M(9, VerifierContenu, void, (val, Cardinal, ANumeroFormatImpression), (out, Boolean, AFichierSynchrone))
CY_DECLARER_SERVICE(IServiceFormatImpression, "{830BFEE8-D816-4037-960A-3CF8732547AD}");

}  // namespace cy
