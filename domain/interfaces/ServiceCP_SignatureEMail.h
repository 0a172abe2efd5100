// The service interface IServiceSignatureEMailCP, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesCommunProduits.cpp.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceSignatureEMailCP(M)                                                           \
  M(3, ModifierLibelle, void, (val, Cardinal, ANumeroSignatureEMAIL), (const, String, ALibelle))         \
  M(4, ModifierTexte, void, (val, Cardinal, ANumeroSignatureEMAIL), (const, String, ATexte))             \
  M(5, ModifierNomFichier, void, (val, Cardinal, ANumeroSignatureEMAIL), (const, String, ANomFichier))   \
  M(6, ModifierContenu, void, (val, Cardinal, ANumeroSignatureEMAIL), (const, TBytes, AContenu))         \
  M(7, RecupererContenu, TBytes, (val, Cardinal, ANumeroSignatureEMAIL))                                 \
  M(8, VerifierContenu, void, (val, Cardinal, ANumeroSignatureEMAIL), (out, Boolean, AFichierSynchrone)) \
  M(9, ModifierPartage, void, (val, Cardinal, ANumeroSignatureEMAIL), (val, Integer, ANiveauPArtage))    \
  M(10, ModifierDefaut, void, (val, Cardinal, ANumeroSignatureEMAIL), (val, Boolean, AEstDefaut),        \
    (val, Cardinal, ANumeroDefaut))                                                                      \
  M(11, Supprimer, void, (val, Cardinal, ANumeroSignatureEmail))
CY_DECLARER_SERVICE(IServiceSignatureEMailCP, "{4A64A983-35FA-4FD7-BE4B-12A675557A23}");

}  // namespace cy
