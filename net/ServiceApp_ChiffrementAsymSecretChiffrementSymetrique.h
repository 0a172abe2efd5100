// The main data server's management of the symmetric secrets that its
// certificates protect, called by the client of the same name.
#pragma once

#include "foundation/security/ChaineChiffree.h"
#include "foundation/security/Chiffreur.h"
#include "foundation/security/FluxSecurise.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"
#include "foundation/serialisation/TableauStatique.h"

namespace cy {

// The wire forms of the key sizes and of the two ciphers of a secret (one per
// sensitivity): static arrays indexed by the sensitivity; the ciphers travel
// as plain interfaces, as every interface inside an array does.
using TypeTableauTailleClesCS = TTableauStatique<TypeSensibiliteDonnees, Integer>;
using TypeTableauChiffreursCS = TTableauStatique<TypeSensibiliteDonnees, IPtr<IInterface>>;

#define CY_SERVICE_IServiceChiffrementAsymSecretChiffrementSymetrique(M)                                        \
  M(3, DechiffrerBlocClient, void, (val, Integer, AVersion), (const, TBytes, AEmpreinteSecret),                 \
    (const, TBytes, AContenuChiffre), (const, TypeTableauTailleClesCS, ATailleCles), (val, Integer, ATailleIV), \
    (out, TBytes, AEmpreinteSha1CertificatLu), (out, TDateTime, ADateGenerationClesSym),                        \
    (out, TypeTableauChiffreursCS, AChiffreursSymetrique))                                                      \
  M(4, ChiffrerBlocSAVDureeLimitee, TBytes, (const, TBytes, AContenuChiffreClient),                             \
    (const, TypeTableauTailleClesCS, ATailleCles), (val, Integer, ATailleIV), (val, TDateTime, ADateFinValidite)) \
  M(5, ChiffrerBlocClient, TBytes, (val, TypeStrategieCertificatChiffrement, AStrategieCertificatChiffrement),  \
    (const, TBytes, AContenuChiffreClient), (const, TypeTableauTailleClesCS, ATailleCles),                      \
    (val, Integer, ATailleIV), (var, TBytes, AEmpreinteSha1CertificatUtilise))                                  \
  M(6, GenererSecretChiffrementSymetrique, TBytes, (const, TypeTableauTailleClesCS, ATailleCles),               \
    (val, Integer, ATailleIV), (val, TypeStrategieCertificatChiffrement, AStrategieCertificatChiffrement),      \
    (out, TBytes, AEmpreinteSha1CertificatUtilise), (out, TypeTableauChiffreursCS, AChiffreursSymetrique),      \
    (out, TBytes, ABlocClient), (out, TBytes, ABlocSAV))                                                        \
  M(7, StrategieNecessiteRechiffrement, Boolean, (const, TBytes, AEmpreinteSha1CertificatActuelle),             \
    (val, TypeStrategieCertificatChiffrement, AStrategieCertificatChiffrement))                                 \
  M(8, EstDansUnContexteEmploye, Boolean)                                                                       \
  M(9, DechiffrerBlocSAV, void, (val, Integer, AVersion), (const, TBytes, AContenuChiffre),                     \
    (const, TypeTableauTailleClesCS, ATailleCles), (val, Integer, ATailleIV),                                   \
    (out, TypeTableauChiffreursCS, AChiffreursSymetrique))
CY_DECLARER_SERVICE(IServiceChiffrementAsymSecretChiffrementSymetrique, "{D2FFC42D-6ACA-466C-9E6F-3410BC025190}");

}  // namespace cy
