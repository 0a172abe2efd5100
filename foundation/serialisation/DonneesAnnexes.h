// Annex data of a call: context that the calling side writes beside the
// parameters (the caller's languages, for example) and that the answering
// side reads and applies around the call as a transaction; and the composites
// that combine several of them.
#pragma once

#include "foundation/serialisation/JournalInvocations.h"
#include "foundation/serialisation/ObjetSerialisable.h"

namespace cy {

struct ITransactionBackendServices : virtual IInterface {
  CY_INTERFACE(ITransactionBackendServices, "{64581BE2-A6FB-4FC4-ADB0-9FC845844877}")
  virtual void Debuter(IJournalInvocationsServices* AJournal) = 0;
  virtual void Terminer(bool ASucces) = 0;
};

struct IGestionDonneesAnnexes : virtual IInterface {
  CY_INTERFACE(IGestionDonneesAnnexes, "{92CBCDB6-8F4A-44B7-BB23-2BEBB36FE65E}")
  virtual void EcrireDonneesAnnexes(IFormatter* AFormateur, Integer AAutorisations) = 0;
  // The transaction to run around the call, or none.
  virtual IPtr<ITransactionBackendServices> LireDonneesAnnexes(IFormatter* AFormateur, Integer AAutorisations) = 0;
};

// Several transactions started in order and ended in reverse order; a member
// that fails to start ends the ones already started (with false).
class TTransactionBackendServicesComposee : public TObjetInterfacable, public virtual ITransactionBackendServices {
  CY_CLASSE(TTransactionBackendServicesComposee, TObjetInterfacable)
  CY_INTERFACES(ITransactionBackendServices)
 public:
  explicit TTransactionBackendServicesComposee(TArray<IPtr<ITransactionBackendServices>> AMembres)
      : FMembres(std::move(AMembres)) {}
  void Debuter(IJournalInvocationsServices* AJournal) override;
  void Terminer(bool ASucces) override;

 private:
  TArray<IPtr<ITransactionBackendServices>> FMembres;
};

// Several annex-data managers writing and reading in member order.
class TGestionDonneesAnnexesComposee : public TObjetSerialisable, public virtual IGestionDonneesAnnexes {
  CY_CLASSE(TGestionDonneesAnnexesComposee, TObjetSerialisable)
  CY_INTERFACES(IGestionDonneesAnnexes)
 public:
  TGestionDonneesAnnexesComposee() = default;
  explicit TGestionDonneesAnnexesComposee(TArray<IPtr<IGestionDonneesAnnexes>> AMembres)
      : FMembres(std::move(AMembres)) {}
  void EcrireDonneesAnnexes(IFormatter* AFormateur, Integer AAutorisations) override;
  IPtr<ITransactionBackendServices> LireDonneesAnnexes(IFormatter* AFormateur, Integer AAutorisations) override;
  void Serialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;

 private:
  TArray<IPtr<IGestionDonneesAnnexes>> FMembres;
};

// The non-empty entries: none gives none, one gives itself, several a composite.
IPtr<IGestionDonneesAnnexes> CombinerGestionsDonneesAnnexes(const TArray<IPtr<IGestionDonneesAnnexes>>& A);
IPtr<ITransactionBackendServices> CombinerTransactionsBackendServices(const TArray<IPtr<ITransactionBackendServices>>& A);

}  // namespace cy
