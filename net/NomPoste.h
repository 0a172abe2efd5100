// The fully qualified DNS name of the machine, as the publication settings,
// sessions, error reports and the client side of the channel name it.
#pragma once

#include "foundation/base/ResourceString.h"
#include "foundation/base/Types.h"

namespace cy {

CY_RESOURCESTRING(NomPoste, SParametresReseauInaccessibles,
                  u"Impossible d'accéder aux paramètres réseau (0x%.8x) : %s");

// The host name and the domain name of the machine (the domain empty when the
// machine has none); raises "Impossible d'accéder aux paramètres réseau..."
// when the host name cannot be read.
void GetNomPosteEtDomaine(String& ANomPoste, String& ADomaine);
// The host name, followed by "." and the domain name when there is one.
String GetNomCompletPoste();
// The same from given parts.
String NomCompletPoste(const String& ANomPoste, const String& ADomaine);

}  // namespace cy
