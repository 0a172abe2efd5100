// The provider of this service's identity: the name of the execution context
// the web service runs in, handed to the client of the service host when its
// connection parameters are built.
#pragma once

#include "domain/vocabulaire/I_FournisseurIdentService.h"
#include "foundation/base/ObjetInterfacable.h"
#include "foundation/runtime/InformationApplication.h"

namespace cy {

class TFournisseurIdentServiceCY : public TObjetInterfacable, public virtual IFournisseurIdentService {
  CY_CLASSE(TFournisseurIdentServiceCY, TObjetInterfacable)
  CY_INTERFACES(IFournisseurIdentService)
 public:
  explicit TFournisseurIdentServiceCY(IPtr<IContexteExecution> AContexte) : FContexte(std::move(AContexte)) {}

  // The one operation of the provider: the first operation of the held
  // context, its name (empty without a context).
  String GetIdentService();

 private:
  IPtr<IContexteExecution> FContexte;
};

}  // namespace cy
