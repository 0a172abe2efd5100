// The instantiator of any user base: what every copy of the user base needs
// of its instantiator, the formatter classes of user-base files and the file
// object of the stored user base.
#pragma once

#include "dataengine/session/InstanciateurBaseAvecSession.h"

namespace cy {

class TInstanciateurBaseUTI : public TInstanciateurBaseAvecSession {
  CY_CLASSE(TInstanciateurBaseUTI, TInstanciateurBaseAvecSession)
 public:
  // AOption: the first option of the user base, handed to the bases built.
  TInstanciateurBaseUTI(const TypeExtensionsBaseAvecSession& AExtensions, Byte AOption);

  // The user-base file classes, built on the asymmetric-secret manager of stored bases.
  IPtr<IListeNetFormatterClass> GetListeNetFormatterClass() override;
  // A user-base file object (".profils") on the stored base.
  IPtr<IFichierNetBase> CreerFichier(TNetBase* ANetBase) override;

  Byte GetOptionBaseUtilisateurs() const noexcept { return FOption; }

 private:
  Byte FOption;
};

}  // namespace cy
