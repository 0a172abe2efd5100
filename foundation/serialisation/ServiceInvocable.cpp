#include "foundation/serialisation/ServiceInvocable.h"

namespace cy {

void TServiceInvocable::AfterConstruction() {
  inherited::AfterConstruction();
  DefinirProxies();
}

void TServiceInvocable::AjouterProxy(IProxyServiceInvocable* AProxy) {
  AProxy->SetService(static_cast<IAvecConteneur*>(this));
  FListe->AjouterProxy(AProxy);
}

}  // namespace cy
