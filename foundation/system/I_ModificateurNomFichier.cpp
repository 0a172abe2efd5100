// Standard file-name modifier.
#include "foundation/system/I_ModificateurNomFichier.h"

#include <unicode/uchar.h>

#include "foundation/base/Chaine.h"

namespace cy {

namespace {
// Case folding of one code unit (letters beyond ASCII included).
Char Replier(Char C) { return static_cast<Char>(u_foldCase(C, U_FOLD_CASE_DEFAULT)); }
}  // namespace

String TModificateurNomFichierStd::ModifierNomFichier(const String& ANomFichier) {
  if (FRemplacement.empty() || FTexteCherche.empty()) return ANomFichier;
  // The extension runs from the last "." of the last component.
  const std::size_t LDernierSep = ANomFichier.rfind(u'/');
  const std::size_t LPoint = ANomFichier.rfind(u'.');
  const std::size_t LFinNom =
      LPoint != String::npos && (LDernierSep == String::npos || LPoint > LDernierSep) ? LPoint : ANomFichier.size();
  const String LNom = ANomFichier.substr(0, LFinNom);
  const String LExtension = ANomFichier.substr(LFinNom);
  for (std::size_t I = 0; I + FTexteCherche.size() <= LNom.size(); ++I) {
    bool LEgal = true;
    for (std::size_t J = 0; J < FTexteCherche.size() && LEgal; ++J)
      LEgal = Replier(LNom[I + J]) == Replier(FTexteCherche[J]);
    if (LEgal) return LNom.substr(0, I) + FRemplacement + LNom.substr(I + FTexteCherche.size()) + LExtension;
  }
  return ANomFichier;
}

}  // namespace cy
