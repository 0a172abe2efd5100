// A replaceable rule that rewrites a file name before use, and its standard
// form: the first occurrence of a text, ignoring case, replaced outside the extension.
#pragma once

#include "foundation/base/ObjetInterfacable.h"

namespace cy {

struct IModificateurNomFichier : virtual IInterface {
  CY_INTERFACE(IModificateurNomFichier, "{6B0E8C1E-3F57-4B0A-9D3C-2B9A7E51C4D2}")
  virtual String ModifierNomFichier(const String& ANomFichier) = 0;
};

class TModificateurNomFichierStd : public TObjetInterfacable, public virtual IModificateurNomFichier {
  CY_CLASSE(TModificateurNomFichierStd, TObjetInterfacable)
  CY_INTERFACES(IModificateurNomFichier)
 public:
  TModificateurNomFichierStd() = default;
  TModificateurNomFichierStd(const String& ATexteCherche, const String& ARemplacement)
      : FTexteCherche(ATexteCherche), FRemplacement(ARemplacement) {}
  String ModifierNomFichier(const String& ANomFichier) override;

 private:
  String FTexteCherche;
  String FRemplacement;
};

}  // namespace cy
