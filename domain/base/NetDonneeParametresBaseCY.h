// TNetDonneeParametresBaseCY: the product's netdonnee "PARAMBASE", holding the
// stored blocks of the product's parameter objects by name and applying the
// base-parameter commands to them; version 7.0.0.
#pragma once

#include "dataengine/NetParametresBase.h"

namespace cy {

class TNetDonneeParametresBaseCY : public TNetDonneeParametresBase {
  CY_CLASSE(TNetDonneeParametresBaseCY, TNetDonneeParametresBase)
 public:
  // ANetBase: the product's stored base (nil allowed).
  explicit TNetDonneeParametresBaseCY(TNetBase* ANetBase, IInfosNetBase* AInfosNetBase = nullptr);
};

}  // namespace cy
