#include "foundation/serialisation/DonneesAnnexes.h"

#include "foundation/base/Exception.h"
#include "foundation/serialisation/ExceptionSerialisable.h"

namespace cy {

void TTransactionBackendServicesComposee::Debuter(IJournalInvocationsServices* AJournal) {
  for (std::size_t K = 0; K < FMembres.size(); ++K) {
    try {
      FMembres[K]->Debuter(AJournal);
    } catch (...) {
      for (std::size_t J = K; J-- > 0;) {
        try {
          FMembres[J]->Terminer(false);
        } catch (...) {
          // the first failure is the one reported
        }
      }
      throw;
    }
  }
}

void TTransactionBackendServicesComposee::Terminer(bool ASucces) {
  for (std::size_t K = FMembres.size(); K-- > 0;) FMembres[K]->Terminer(ASucces);
}

void TGestionDonneesAnnexesComposee::EcrireDonneesAnnexes(IFormatter* AFormateur, Integer AAutorisations) {
  for (auto& M : FMembres) M->EcrireDonneesAnnexes(AFormateur, AAutorisations);
}

IPtr<ITransactionBackendServices> TGestionDonneesAnnexesComposee::LireDonneesAnnexes(IFormatter* AFormateur,
                                                                                     Integer AAutorisations) {
  TArray<IPtr<ITransactionBackendServices>> L;
  for (auto& M : FMembres) L.push_back(M->LireDonneesAnnexes(AFormateur, AAutorisations));
  return CombinerTransactionsBackendServices(L);
}

void TGestionDonneesAnnexesComposee::Serialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
  F->WriteNombre(static_cast<Integer>(FMembres.size()));
  for (auto& M : FMembres) F->WriteObjet(M.get(), AFormat);
}

void TGestionDonneesAnnexesComposee::Deserialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
  const Integer N = F->ReadNombre();
  TStream* S = F->GetFlux();
  if (N < 0 || (S && N > S->GetSize() - S->GetPosition())) throw EReadError(SReadError);
  FMembres.clear();
  for (Integer I = 0; I < N; ++I) {
    TObjetLu O = F->ReadObjet(AFormat);
    IPtr<IGestionDonneesAnnexes> G = O.Conserver<IGestionDonneesAnnexes>();
    if (O && !G) throw EInvalidCast(SInvalidCast);
    FMembres.push_back(G);
  }
}

CY_DECLARER_META_INFO(TGestionDonneesAnnexesComposee);

IPtr<IGestionDonneesAnnexes> CombinerGestionsDonneesAnnexes(const TArray<IPtr<IGestionDonneesAnnexes>>& A) {
  TArray<IPtr<IGestionDonneesAnnexes>> L;
  for (const auto& X : A)
    if (X) L.push_back(X);
  if (L.empty()) return nullptr;
  if (L.size() == 1) return L[0];
  return IPtr<IGestionDonneesAnnexes>(Construire<TGestionDonneesAnnexesComposee>(std::move(L)));
}

IPtr<ITransactionBackendServices> CombinerTransactionsBackendServices(const TArray<IPtr<ITransactionBackendServices>>& A) {
  TArray<IPtr<ITransactionBackendServices>> L;
  for (const auto& X : A)
    if (X) L.push_back(X);
  if (L.empty()) return nullptr;
  if (L.size() == 1) return L[0];
  return IPtr<ITransactionBackendServices>(Construire<TTransactionBackendServicesComposee>(std::move(L)));
}

}  // namespace cy
