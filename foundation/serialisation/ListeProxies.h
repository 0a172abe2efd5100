// The proxy registry of a base or a channel: the proxies of the services it
// offers or reaches, by service GUID, and the server-side entry of a received
// call (annex data around it, the proxy's Executer, failures journalled).
#pragma once

#include <unordered_map>

#include "foundation/serialisation/DonneesAnnexes.h"
#include "foundation/serialisation/ProxyGeneriqueServiceInvocable.h"

namespace cy {

// No proxy for a GUID; callers on the channel side catch it apart.
class EProxyNonRecense_GraveNePasIgnorer : public Exception {
  CY_EXCEPTION(EProxyNonRecense_GraveNePasIgnorer, Exception)
};

class TListeProxiesServicesInvocables {
 public:
  TListeProxiesServicesInvocables() = default;
  TListeProxiesServicesInvocables(const TListeProxiesServicesInvocables&) = delete;
  TListeProxiesServicesInvocables& operator=(const TListeProxiesServicesInvocables&) = delete;

  bool ProxyRecense(const TGUID& AGuidService) const { return FProxies.count(AGuidService) != 0; }
  // Raises EProxyNonRecense_GraveNePasIgnorer "Service non recensé {GUID}".
  IPtr<IProxyServiceInvocable> GetProxy(const TGUID& AGuidService) const;
  // None removes the GUID.
  void SetProxy(const TGUID& AGuidService, IProxyServiceInvocable* AProxy);
  // Under the proxy's own GUID; replaces a proxy of the same GUID.
  void AjouterProxy(IProxyServiceInvocable* AProxy);
  // The service object's interface for a local service, the proxy's for a remote one.
  bool TryGetServiceDeGuid(const TGUID& AGuidService, IPtr<IInterface>& AService) const;
  IPtr<IInterface> GetServiceDeGuid(const TGUID& AGuidService) const;
  void Vider() { FProxies.clear(); }
  // The proxies whose client kinds share a bit with ATypeDeClient.
  TArray<IPtr<IProxyServiceInvocable>> TableauProxies(Cardinal ATypeDeClient) const;

  // Runs a call received from a peer; answers the result bytes.
  TBytes InvoquerService(const TGUID& AGuidService, Integer AIndiceMethode, const TBytes& AParametres,
                         const TBytes& ADonneesAnnexes, IGestionDonneesAnnexes* AGestionDonneesAnnexes,
                         IContexteSerialisation* AContexteSerialisation, Integer AAutorisations);

  IPtr<IJournalInvocationsServices> JournalInvocations() const { return FJournalInvocations; }
  void SetJournalInvocations(IJournalInvocationsServices* AJournal) {
    FJournalInvocations = IPtr<IJournalInvocationsServices>(AJournal);
  }

 private:
  std::unordered_map<TGUID, IPtr<IProxyServiceInvocable>> FProxies;
  IPtr<IJournalInvocationsServices> FJournalInvocations;
};

// Calls whose flags hold this bit carry no annex data to apply.
inline constexpr Integer CY_AUTORISATION_SANS_DONNEES_ANNEXES = 0x8000;

CY_RESOURCESTRING(ListeProxies, SServiceNonRecense, u"Service non recensé %s");

}  // namespace cy
