// The low-level asymmetric cipher service over the server's certificate.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"
#include "domain/vocabulaire/EnumerationsApplication.h"
#include "foundation/security/Chiffreur.h"

namespace cy {

#define CY_SERVICE_IServiceGestionChiffrementAsymCertificatBasNiveau(M)                                        \
  M(3, Chiffrer, TBytes, (const, TBytes, AFluxAChiffrer),                                                       \
    (val, TypeStrategieCertificatChiffrement, AStrategieCertificatChiffrement),                                 \
    (out, TBytes, AEmpreinteSha1CertificatUtilise))                                                             \
  M(4, Dechiffrer, TBytes, (const, TBytes, AFluxChiffre), (const, TBytes, AEmpreinteSha1))                     \
  M(5, RecupererInfosDechiffrementAESRSA, void, (const, TBytes, AEmpreinteCertificatUtilise),                  \
    (const, TBytes, AInfosAESChiffreesEnRSA), (out, IPtr<IChiffreur>, AChiffreur))                              \
  M(6, RecupererInfosDechiffrementAESRSAPourDestinataire, void, (const, String, ANomDestinataire),              \
    (const, TBytes, AInfosAESChiffreesEnRSA), (out, IPtr<IChiffreur>, AChiffreur))                              \
  M(7, RecupererInfosChiffrementAESRSA, void, (out, IPtr<IChiffreur>, AChiffreur),                              \
    (out, TBytes, AEmpreinteCertificatAUtiliser), (out, TBytes, AInfosAESChiffreesEnRSAAUtiliser))
CY_DECLARER_SERVICE(IServiceGestionChiffrementAsymCertificatBasNiveau, "{7E4ACDAC-E6E0-4C65-9162-913D3EEB589D}");

}  // namespace cy
