// The caller's languages carried with every remote call: the calling side
// writes its thread's preferred languages among the annex data of the call;
// the serving side gives them to the thread that runs the call, for the
// call's duration, so that the texts it produces come out in those languages.
#pragma once

#include "foundation/serialisation/DonneesAnnexes.h"

namespace cy {

// The call-flag bit for which the languages are neither written nor read.
inline constexpr Integer cAutorisationSansPreferencesLinguistiques = 0x10;

class TGestionDonneesAnnexesPreferencesLinguistiques : public TObjetSerialisable,
                                                       public virtual IGestionDonneesAnnexes {
  CY_CLASSE(TGestionDonneesAnnexesPreferencesLinguistiques, TObjetSerialisable)
  CY_INTERFACES(IGestionDonneesAnnexes)
 public:
  TGestionDonneesAnnexesPreferencesLinguistiques() = default;
  // The count (WriteNombre) then each identifier (WriteWord), in preference order.
  void EcrireDonneesAnnexes(IFormatter* AFormateur, Integer AAutorisations) override;
  IPtr<ITransactionBackendServices> LireDonneesAnnexes(IFormatter* AFormateur, Integer AAutorisations) override;
};

// Gives the caller's languages to the serving thread between Debuter and
// Terminer, and the thread's own languages back afterwards.
class TTransactionBackendServicesPreferencesLinguistiques : public TObjetInterfacable,
                                                            public virtual ITransactionBackendServices {
  CY_CLASSE(TTransactionBackendServicesPreferencesLinguistiques, TObjetInterfacable)
  CY_INTERFACES(ITransactionBackendServices)
 public:
  explicit TTransactionBackendServicesPreferencesLinguistiques(TArray<Word> ALangues) : FLangues(std::move(ALangues)) {}
  void Debuter(IJournalInvocationsServices* AJournal) override;
  void Terminer(bool ASucces) override;
  const TArray<Word>& Langues() const { return FLangues; }

 private:
  TArray<Word> FLangues;
  TArray<Word> FLanguesSauvees;
};

}  // namespace cy
