// The instantiator of the product's client copy of the user base: the
// product the stored user base declares and the managers of its built-in
// records.
#pragma once

#include "users/uti/ImplInstanciateurBaseUTIClient.h"

namespace cy {

class TNetBaseUTI;

class TInstanciateurBaseUTICYClient : public TInstanciateurBaseUTIClient {
  CY_CLASSE(TInstanciateurBaseUTICYClient, TInstanciateurBaseUTIClient)
 public:
  using TInstanciateurBaseUTIClient::TInstanciateurBaseUTIClient;

  // The inherited bases, then on the stored user base: the format version 13
  // of the product alone (no other product accepted) and its managers of
  // built-in records. A failure frees what was built.
  void Instancier(Integer ANumeroBase, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override;

 protected:
  // The managers of the user groups and of the security policy, set on the
  // stored base when given; none while their tables are not built.
  virtual IPtr<IGestionnaireArticlesInitiaux> CreerGestionnaireGroupes(TBaseXiUTI* ABaseXi);
  virtual IPtr<IGestionnaireArticlesInitiaux> CreerGestionnairePolitiqueSecurite(TBaseXiUTI* ABaseXi);
};

}  // namespace cy
