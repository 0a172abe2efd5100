// The product's rule deciding whether a user may change a password,
// registered in the user base under IGestionnaireDroitModifMdPUtilisateur.
#pragma once

#include "domain/interfaces/I_ExtensionsBaseCY.h"
#include "domain/interfaces/I_GestionnaireDroitModifMdPUtilisateur.h"
#include "foundation/base/ObjetInterfacable.h"

namespace cy {

class TGestionnaireDroitModifMdPUtilisateurCY : public TObjetInterfacable,
                                                public virtual IGestionnaireDroitModifMdPUtilisateur {
  CY_CLASSE(TGestionnaireDroitModifMdPUtilisateurCY, TObjetInterfacable)
  CY_INTERFACES(IGestionnaireDroitModifMdPUtilisateur)
 public:
  explicit TGestionnaireDroitModifMdPUtilisateurCY(IGestionDroitsFonctionnelsBase* ADroitsFonctionnels)
      : FDroitsFonctionnels(ADroitsFonctionnels) {}

  // Whether user AUtilisateur may change a password on data server AServeur:
  // the right is read from the user's functional rights on that server.
  // Until the functional-rights component gives those, nobody may: the
  // change is refused rather than allowed unchecked.
  Boolean PeutModifierMotDePasse(Cardinal AUtilisateur, Cardinal AServeur);

  const IPtr<IGestionDroitsFonctionnelsBase>& GetDroitsFonctionnels() const noexcept { return FDroitsFonctionnels; }

 private:
  IPtr<IGestionDroitsFonctionnelsBase> FDroitsFonctionnels;
};

}  // namespace cy
