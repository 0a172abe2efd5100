// The hosted-installation parameter: one text on the command line that
// carries the action, the server's identifier and label, the service account,
// the remote-administration settings and the program-data folder override.
#pragma once

#include "foundation/base/Exception.h"
#include "foundation/base/TypeInfo.h"
#include "foundation/security/Offuscation.h"

namespace cy {

CY_ENUM(TypeGenreActionInstallationHebergee, GAIH_Aucune, GAIH_Installation, GAIH_Desinstallation);

struct TypeConfigInstallationServiceNT {
  TypeGenreActionInstallationHebergee Action = GAIH_Aucune;
  String GUID;
  String Libelle;
  String NomCompte;
  // Read and kept obfuscated; a service unit runs its account without a
  // password, so it is never used, written back or shown.
  TypeMotDePasseOffusque MotDePasse;
};

struct TypeConfigAdministrationDistance {
  bool EstSecurise = false;
  Word PortEcoute = 0;
  String RacineUrl;
};

struct TypeConfigDivers {
  String SurchargeProgramData;
};

struct TypeParamInstallationHebergee {
  TypeConfigInstallationServiceNT ConfigInstallationServiceNT;
  TypeConfigAdministrationDistance ConfigAdministrationDistance;
  TypeConfigDivers ConfigDivers;

  // The text form: eleven fields each followed by ";", ";" and "\" escaped
  // with "\"; the password field is written empty.
  String EnTexte() const;
  // Raises "Chaîne de caractères tronquée", "Paramètre incorrect", the
  // Boolean error or the integer error; a port outside 0-65535 is refused.
  static TypeParamInstallationHebergee DepuisTexte(const String& ATexte);
};

CY_RESOURCESTRING(ParamInstallationHebergee, SChaineTronquee, u"Chaîne de caractères tronquée");
CY_RESOURCESTRING(ParamInstallationHebergee, SParametreIncorrect, u"Paramètre incorrect");
CY_RESOURCESTRING(ParamInstallationHebergee, SValeurNonBooleenne, u"'%s' n'est pas une valeur booléenne");

}  // namespace cy
