#include "foundation/serialisation/ListeProxies.h"

#include "foundation/serialisation/BinaryFormatter.h"

namespace cy {

IPtr<IProxyServiceInvocable> TListeProxiesServicesInvocables::GetProxy(const TGUID& AGuidService) const {
  auto It = FProxies.find(AGuidService);
  if (It == FProxies.end()) throw EProxyNonRecense_GraveNePasIgnorer(SServiceNonRecense, GUIDToString(AGuidService));
  return It->second;
}

void TListeProxiesServicesInvocables::SetProxy(const TGUID& AGuidService, IProxyServiceInvocable* AProxy) {
  if (AProxy)
    FProxies[AGuidService] = IPtr<IProxyServiceInvocable>(AProxy);
  else
    FProxies.erase(AGuidService);
}

void TListeProxiesServicesInvocables::AjouterProxy(IProxyServiceInvocable* AProxy) {
  SetProxy(AProxy->GetGuidService(), AProxy);
}

bool TListeProxiesServicesInvocables::TryGetServiceDeGuid(const TGUID& AGuidService, IPtr<IInterface>& AService) const {
  AService.reset();
  auto It = FProxies.find(AGuidService);
  if (It == FProxies.end()) return false;
  IPtr<IInterface> LObjet = It->second->GetService();
  if (!LObjet) LObjet = IPtr<IInterface>(static_cast<IInterface*>(It->second.get()));
  // The interface of the GUID, handed out as its IInterface: the caller
  // queries its typed interface from it (InterfaceDe<I>).
  void* P = nullptr;
  if (LObjet->QueryInterface(AGuidService, &P) != S_OK) return false;
  LObjet->_Release();
  AService = LObjet;
  return true;
}

IPtr<IInterface> TListeProxiesServicesInvocables::GetServiceDeGuid(const TGUID& AGuidService) const {
  IPtr<IInterface> R;
  if (!TryGetServiceDeGuid(AGuidService, R))
    throw EProxyNonRecense_GraveNePasIgnorer(SServiceNonRecense, GUIDToString(AGuidService));
  return R;
}

TArray<IPtr<IProxyServiceInvocable>> TListeProxiesServicesInvocables::TableauProxies(Cardinal ATypeDeClient) const {
  TArray<IPtr<IProxyServiceInvocable>> R;
  for (const auto& [G, P] : FProxies)
    if (P->GetTypeDeClient() & ATypeDeClient) R.push_back(P);
  return R;
}

TBytes TListeProxiesServicesInvocables::InvoquerService(const TGUID& AGuidService, Integer AIndiceMethode,
                                                        const TBytes& AParametres, const TBytes& ADonneesAnnexes,
                                                        IGestionDonneesAnnexes* AGestionDonneesAnnexes,
                                                        IContexteSerialisation* AContexteSerialisation,
                                                        Integer AAutorisations) {
  const IPtr<IProxyServiceInvocable> LProxy = GetProxy(AGuidService);
  IPtr<ITransactionBackendServices> LTransaction;
  if (AGestionDonneesAnnexes && !(AAutorisations & CY_AUTORISATION_SANS_DONNEES_ANNEXES)) {
    auto* LFlux = new TBytesStream(ADonneesAnnexes);
    TBinaryFormatter* F = Construire<TBinaryFormatter>(nullptr, LFlux, true);
    try {
      LTransaction = AGestionDonneesAnnexes->LireDonneesAnnexes(F, AAutorisations);
    } catch (...) {
      F->Free();
      throw;
    }
    F->Free();
  }
  const IPtr<IJournalInvocationsServices> LJournal = FJournalInvocations;
  auto Journaliser = [&](const std::exception& E) {
    if (LJournal && dynamic_cast<const Exception*>(&E))
      LJournal->TracerException(E, AGuidService, AIndiceMethode, AAutorisations);
  };
  if (LTransaction) {
    try {
      LTransaction->Debuter(LJournal.get());
    } catch (const std::exception& E) {
      Journaliser(E);
      throw;
    }
  }
  TBytes R;
  try {
    R = LProxy->Executer(AIndiceMethode, AContexteSerialisation, AParametres, AAutorisations, LJournal.get());
  } catch (const std::exception& E) {
    Journaliser(E);
    if (LTransaction) LTransaction->Terminer(false);
    throw;
  } catch (...) {
    if (LTransaction) LTransaction->Terminer(false);
    throw;
  }
  if (LTransaction) LTransaction->Terminer(true);
  return R;
}

}  // namespace cy
