// The check that a certificate may be bound to the HTTPS listener of the HTTP
// server: meant for server authentication, with its private key, valid now,
// and with a chain that reaches a root on this machine.
#pragma once

#include "foundation/base/ResourceString.h"
#include "foundation/security/Certificat.h"

namespace cy {

CY_RESOURCESTRING(VerificationCertificatServeur, SCertificatIntrouvable, u"Le certificat est introuvable.");
CY_RESOURCESTRING(VerificationCertificatServeur, SCertificatPasServeur,
                  u"Le certificat ne convient pas car il n'a pas pour rôle de garantir l'identité d'un serveur "
                  u"distant.");
CY_RESOURCESTRING(VerificationCertificatServeur, SCertificatSansClePrivee,
                  u"Le certificat ne convient pas car il n'y a pas de clé privée associée.");
CY_RESOURCESTRING(VerificationCertificatServeur, SCertificatValiditeLimitee,
                  u"Le certificat n'est valide que du %0:s au %1:s.");
CY_RESOURCESTRING(VerificationCertificatServeur, SCertificatNeConvientPas,
                  u"Le certificat ne convient pas (%2:s, 0x%0:.8x) : %1:s");
CY_RESOURCESTRING(VerificationCertificatServeur, SCertificatChaineIncomplete,
                  u"Le certificat ne convient pas car le certificat racine ou un certificat intermédiaire est "
                  u"manquant. Veuillez retenter l'opération en exécutant l'application en tant qu'administrateur "
                  u"Windows.");

// Returns normally when the certificate is fit, else raises an Exception
// with the first reason found, in this order: none given, no
// server-authentication usage, no private key, outside its validity period
// (both bounds in local time), chain that cannot be built up to a
// self-signed root. AChaine holds the certificates served with it (the
// intermediate certificates of its binding); the chain is built from them
// and from the machine's trusted roots (the system's trust store and the
// machine stores "ROOT" and "CA"). An untrusted root is not a reason to
// refuse: only a chain that stops short of a root is. Keeps no state.
void VerifierCertificatServeur(const IPtr<ICertificat>& ACertificat, const TArray<IPtr<ICertificat>>& AChaine = {});

// A time in milliseconds since 1601-01-01 UTC as local date and time
// ("dd/mm/yyyy hh:nn:ss"), as the validity message writes it.
String DateHeureLocaleDepuis1601(Int64 AMsDepuis1601);

}  // namespace cy
