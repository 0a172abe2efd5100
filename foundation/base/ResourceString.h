// French texts of the program: each is declared once with its key (unit and
// name joined by "_") and loaded through the installed loader, which the
// translation dictionary replaces once it is built.
#pragma once

#include "foundation/base/Types.h"

namespace cy {

struct TResourceString {
  const char16_t* Cle;    // "Unite_Nom"
  const char16_t* Texte;  // the French text
};

// Loads a text in the calling thread's languages; its French form until a
// translation loader is installed.
String LoadResString(const TResourceString& ARes);

using TChargeurChaineRessource = String (*)(const TResourceString&);
// Installs the loader of every later LoadResString (none restores the French texts).
void InstallerChargeurChaineRessource(TChargeurChaineRessource AChargeur);

}  // namespace cy

// Declares a text: CY_RESOURCESTRING(ObjetInterfacable, SDoubleDestruction, u"...").
#define CY_RESOURCESTRING(Unite, Nom, Texte) \
  inline constexpr ::cy::TResourceString Nom { u"" #Unite "_" #Nom, Texte }
