// The two small ciphers shared with other programs of the product: the key of
// the challenge-based login, derived from the login and the password, and the
// token of calendar download links ("icalsecurise"), enciphered under a key
// that the deployment shares with the service that serves the calendars.
#pragma once

#include "foundation/base/Interfaces.h"
#include "foundation/base/ResourceString.h"
#include "foundation/security/Offuscation.h"

namespace cy {

struct IChiffreur;

// AES-256 from "$" + login folded under the mode + "-" + clear password + "$".
IPtr<IChiffreur> CreerChiffreurDefiLogin(const TypeLoginOffusque& ALogin, const TypeMotDePasseOffusque& AMotDePasse);
IPtr<IChiffreur> CreerChiffreurDefiLogin(const TypeLoginOffusque& ALogin, const TypeModeComparaison& AModeComparaison,
                                         const TypeMotDePasseOffusque& AMotDePasse);

// The calendar-link key (16, 24 or 32 bytes), kept obfuscated for the
// process. It is never part of the program: it comes from the deployment.
void DefinirCleChiffrementUrlICal(const TBytes& ACle);
// Reads the key from the deployment's secret file (its path is a setting): a
// regular file accessible to its owner only (mode 0600), holding a line
// "cle=" followed by the key in hexadecimal; lines starting with "#" are
// comments. Raises when the file is missing, open to others or malformed.
void ChargerCleChiffrementUrlICal(const String& AChemin);
bool CleChiffrementUrlICalDefinie();
// Forgets the key (end of the process, tests).
void OublierCleChiffrementUrlICal();

// Upper-case hexadecimal of the AES-CBC encipherment (zero initial vector)
// of the UTF-8 text: space kind, resource kind, first letter and hash key
// joined by U+25CC. Raises when no key is configured.
String CalculerJetonICalSecurise(Byte AGenreEspace, Byte AGenreRessourceInternet, const String& APremiereLettre,
                                 const String& AHashCle);

CY_RESOURCESTRING(ChiffreurDefiLogin, SCleICalNonConfiguree,
                  u"Aucune clé de chiffrement des liens de calendrier n'est configurée.");
CY_RESOURCESTRING(ChiffreurDefiLogin, SCleICalIntrouvable,
                  u"Le fichier de clé des liens de calendrier \"%s\" est introuvable.");
CY_RESOURCESTRING(ChiffreurDefiLogin, SCleICalNonProtegee,
                  u"Le fichier de clé des liens de calendrier \"%s\" doit n'être accessible qu'à son propriétaire (mode 0600).");
CY_RESOURCESTRING(ChiffreurDefiLogin, SCleICalNonOrdinaire,
                  u"Le fichier de clé des liens de calendrier \"%s\" doit être un fichier ordinaire (ni lien, ni tube, ni périphérique, ni dossier).");
CY_RESOURCESTRING(ChiffreurDefiLogin, SCleICalProprietaire,
                  u"Le fichier de clé des liens de calendrier \"%0:s\" appartient à l'uid %1:d : il doit appartenir à root ou au compte du service (uid %2:d).");
CY_RESOURCESTRING(ChiffreurDefiLogin, SCleICalMalFormee,
                  u"Le fichier de clé des liens de calendrier \"%s\" est mal formé : il doit donner \"cle=\" en hexadécimal (16, 24 ou 32 octets).");

}  // namespace cy
