// The session of the server's anonymous administrator: the who-object
// instantiator that recognises it from the connection record, and the
// filler that gives it the one server-administration right it holds.
#pragma once

#include "foundation/security/SessionUtilisateur.h"

namespace cy {

class TInstanciateurQuiAdminServeurAnonyme : public TObjetInterfacable, public virtual IInstanciateurQui {
  CY_CLASSE(TInstanciateurQuiAdminServeurAnonyme, TObjetInterfacable)
  CY_INTERFACES(IInstanciateurQui)
 public:
  TInstanciateurQuiAdminServeurAnonyme() = default;
  // A desktop or HTTP client whose third code is 0 and whose number is NumeroAdminServeurAnonyme.
  bool EstApplicable(TypeGenreSession AGenre, const TGUID& AIdentifiant, void* AContexte, Byte ACode,
                     Integer ANumero) override;
  TQui* Instancier(TypeGenreSession AGenre, const TGUID& AIdentifiant, void* AContexte, Byte ACode, Integer ANumero,
                   Integer AParametre) override;
};

class TRemplisseurSessionAdminServeurAnonyme : public TObjetInterfacable, public virtual IRemplisseurSessionUtilisateur {
  CY_CLASSE(TRemplisseurSessionAdminServeurAnonyme, TObjetInterfacable)
  CY_INTERFACES(IRemplisseurSessionUtilisateur)
 public:
  TRemplisseurSessionAdminServeurAnonyme() = default;
  // The session's who object is the anonymous server administrator.
  bool EstApplicable(ISessionUtilisateur* ASession) override;
  bool PeutRemplir(ISessionUtilisateur*) override { return true; }
  // The server-administration right with the value 8 (stopping the application only).
  void Remplir(ISessionUtilisateur* ASession) override;
};

}  // namespace cy
