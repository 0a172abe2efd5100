#include "domain/base/NetDonneeParametresBaseCY.h"

namespace cy {

TNetDonneeParametresBaseCY::TNetDonneeParametresBaseCY(TNetBase* ANetBase, IInfosNetBase* AInfosNetBase)
    : TNetDonneeParametresBase(ANetBase, AInfosNetBase) {
  SetVersion({7, 0, 0});
}

}  // namespace cy
