// The web service's instantiator of the user base (its rule for password
// changes), the typed lookup of the functional-rights management, and the
// system-service parameters of the web service.
#pragma once

#include "domain/interfaces/I_ExtensionsBaseCY.h"
#include "foundation/runtime/ServiceNT.h"
#include "users/uti/ImplInstanciateurBaseUTICYClient.h"

namespace cy {

struct IGestionArretApp;

class TInstanciateurBaseUTICYServiceWeb : public TInstanciateurBaseUTICYClient {
  CY_CLASSE(TInstanciateurBaseUTICYServiceWeb, TInstanciateurBaseUTICYClient)
 public:
  using TInstanciateurBaseUTICYClient::TInstanciateurBaseUTICYClient;

  // The inherited bases, then the rule for password changes over the
  // process-wide functional-rights management, registered in the in-memory
  // base's extensions. Without that management: "Extension non recensée %s"
  // and no base is built.
  void Instancier(Integer ANumeroBase, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override;
};

// The process-wide IGestionDroitsFonctionnelsBase: "Extension non recensée %s"
// when absent, unless AAutoriserNil (then nil).
void GetGestionDroitsFonctionnelsBase(IPtr<IGestionDroitsFonctionnelsBase>& AGestion, Boolean AAutoriserNil);

// The text of the web service's description when no instance is named.
CY_RESOURCESTRING(ImplInstanciateurBaseUTICYServiceWeb, SDescriptionServiceWeb,
                  u"Service web Tabula Ostrel. Gestion de plannings annuels pour l'enseignement supérieur et la "
                  u"formation.");
CY_RESOURCESTRING(ImplInstanciateurBaseUTICYServiceWeb, SDescriptionServiceWebInstance, u"ServiceWeb %s (%s)");

// The web service's name prefix, display name and declared dependency.
inline constexpr const Char* cPrefixeServiceWeb = u"SVCWEBCY";
inline constexpr const Char* cTitreServiceWeb = u"Service Web Tabula Ostrel";
inline constexpr const Char* cDependanceServiceWeb = u"HTTP";

// The system-service parameters of the web service. AGestionArret and
// AAccesBaseUtilisateurs, AExecutable and ANomExplicite are handed on; the
// description names the instance and the server when an instance is named.
// The account's login and password stay obfuscated.
IPtr<IParametresServicesNT> CreerParametresServiceNTServiceWeb(
    IInformationApplication* AInformation, IGestionArretApp* AGestionArret, IInterface* AAccesBaseUtilisateurs,
    const String& ANomInstance, const String& ANomServeur, const String& AExecutable, const TypeLoginOffusque& ALogin,
    const TypeMotDePasseOffusque& AMotDePasse, const String& ANomExplicite);

}  // namespace cy
