// The service interface IServiceSignatureEMail, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesProduit.cpp.
#pragma once

#include "domain/vocabulaire/EnumerationsCours.h"
#include "domain/interfaces/ServiceCP_SignatureEMail.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceSignatureEMail(M)                                                                  \
  CY_SERVICE_IServiceSignatureEMailCP(M)                                                                      \
  M(12, Creer, void, (val, TypeGenreAdministre, AGenre), (val, Cardinal, ANumero), (const, String, ALibelle), \
    (const, String, ATexte), (const, String, ANomFichier), (const, TBytes, AContenu),                         \
    (out, Cardinal, ANumeroCree))
CY_DECLARER_SERVICE_DERIVE(IServiceSignatureEMail, IServiceSignatureEMailCP, "{D0A1F0B0-BC59-45AD-B3D3-537212789941}");

}  // namespace cy
