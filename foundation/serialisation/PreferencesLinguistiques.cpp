#include "foundation/serialisation/PreferencesLinguistiques.h"

#include "foundation/base/Exception.h"
#include "foundation/system/LanguesPreferees.h"

namespace cy {

namespace {
// A caller names a handful of languages; a longer list is malformed input.
constexpr Integer kNombreMaxLangues = 256;

CY_RESOURCESTRING(PreferencesLinguistiques, SNombreLanguesInvalide, u"Nombre de langues invalide : %d");
}  // namespace

void TGestionDonneesAnnexesPreferencesLinguistiques::EcrireDonneesAnnexes(IFormatter* F, Integer AAutorisations) {
  if (AAutorisations & cAutorisationSansPreferencesLinguistiques) return;
  const TArray<Word> L = LanguesPrefereesThread();
  F->WriteNombre(static_cast<Integer>(L.size()));
  for (Word W : L) F->WriteWord(W);
}

IPtr<ITransactionBackendServices> TGestionDonneesAnnexesPreferencesLinguistiques::LireDonneesAnnexes(
    IFormatter* F, Integer AAutorisations) {
  if (AAutorisations & cAutorisationSansPreferencesLinguistiques) return nullptr;
  const Integer N = F->ReadNombre();
  if (N < 0 || N > kNombreMaxLangues) throw EReadError(SNombreLanguesInvalide, N);
  TArray<Word> L;
  L.reserve(static_cast<std::size_t>(N));
  for (Integer I = 0; I < N; ++I) L.push_back(F->ReadWord());
  return IPtr<ITransactionBackendServices>(Construire<TTransactionBackendServicesPreferencesLinguistiques>(std::move(L)));
}

void TTransactionBackendServicesPreferencesLinguistiques::Debuter(IJournalInvocationsServices*) {
  FLanguesSauvees = LanguesPrefereesThreadSeules();
  DefinirLanguesPrefereesThread(FLangues);
}

void TTransactionBackendServicesPreferencesLinguistiques::Terminer(bool) {
  DefinirLanguesPrefereesThread(FLanguesSauvees);
}

namespace {
const bool sDemarragePreferencesLinguistiques = [] {
  TObjetSerialisable::DeclarerMetaInfoClasse<TGestionDonneesAnnexesPreferencesLinguistiques>();
  return true;
}();
}  // namespace

}  // namespace cy
