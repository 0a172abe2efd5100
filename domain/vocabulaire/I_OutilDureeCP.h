// The duration tool shared by the maker's products; its GUID is the name-based
// one of docs/GUIDS.md (none is given).
// Three operations: the text of a duration, the reading of a text into a
// duration, and the text of a duration once more (the form a display asks for).
#pragma once

#include "domain/vocabulaire/Duree.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"
#include "foundation/serialisation/Resultat.h"

namespace cy {

struct IOutilDureeCP : virtual ::cy::IInterface {
  CY_INTERFACE(IOutilDureeCP, "{160CD51B-2AF0-56E2-98C1-881EED77EBDB}")
  static constexpr int NombreOperations_ = 3;
  virtual String DureeEnChaine(TypeDuree ADuree) = 0;
  // None on success; otherwise the error, and ADuree is the empty duration.
  virtual IPtr<IErreur> TryChaineEnDuree(const String& AChaine, TypeDuree& ADuree) = 0;
  virtual String DureeEnTexte(TypeDuree ADuree) = 0;
};

}  // namespace cy
