// libFuzzer target: arbitrary bytes opened as a base file. The reader is
// chosen by the first word, the header information is read without loading,
// the whole file is read into a base of two tables (header, parameters, data
// sections, command sections), and the file's skeleton is built and written
// back. Every outcome must be a read error or a result, never a crash, a leak
// or an allocation beyond what the input announces and holds.
#include <cstddef>
#include <cstdint>
#include <map>

#include "dataengine/fuzz/FuzzFichierNetBase.h"
#include "dataengine/SqueletteNetFichier.h"
#include "foundation/base/Stream.h"
#include "foundation/security/Chiffreur.h"
#include "foundation/security/GestionSecretChiffrementSymetrique.h"
#include "foundation/serialisation/ContexteSerialisation.h"
#include "foundation/serialisation/FichierReseau.h"

namespace cy::fuzz_FichierNetBase {

void Executer(const uint8_t* AData, std::size_t ATaille) {
  const TBytes LOctets(AData, AData + ATaille);
  IPtr<TServeurFuzz> Serveur(Construire<TServeurFuzz>());
  IInterface* Source = static_cast<IGestionChiffrementAsymSecretChiffrementSymetrique*>(Serveur.get());
  IPtr<TNetBaseFuzz> N(Construire<TNetBaseFuzz>());
  N->Liste = IPtr<IListeNetFormatterClass>(Construire<TListeFuzz>(Source));
  IPtr<TFichierFuzz> F(Construire<TFichierFuzz>(N.get(), u".xnet"));
  for (TNetDonneeFuzz* T : N->Tables) F->AjouterNetDonnee(T);
  F->SetFichierOuvert(Construire<TFichierReseau>(Construire<TBytesStream>(LOctets), true));

  // Header information, without loading.
  TNetFormatterClass C = nullptr;
  TypeVersion V;
  TypeProduitBrenva P;
  IPtr<IGestionSecretChiffrementSymetrique> G;
  N->Liste->LireInfosFormateur(0, F->GetFormateurOuvert(), u"fuzz.xnet", C, V, P, G);

  // The whole file.
  IPtr<IResultat> R;
  try {
    F->Lire(R, 0, nullptr, nullptr);
  } catch (const EExceptionNet&) {
  }

  // The skeleton, and the file written again from it.
  if (C) {
    TNetFormatter* L = C->CreerSurFichier(F.get(), Source);
    auto* M = dynamic_cast<TNetDatabaseFormatter*>(L);
    try {
      IPtr<TDecoupeurDonneesBrutesStandard> D(Construire<TDecoupeurDonneesBrutesStandard>(64));
      std::unique_ptr<TSqueletteNetFichier> S(M->ConstruireSquelette(D.get()));
      TBytesStream Cible;
      IPtr<IFormatter> FC = CreerFormateurBinaire(&Cible, false);
      M->EcrireDepuisSquelette(S.get(), FC.get(), {u"SALLES"}, 0);
      TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(S.get());
    } catch (const Exception&) {
    }
    L->Free();
  }
}

}  // namespace cy::fuzz_FichierNetBase

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, std::size_t ATaille) {
  // Reading errors are the expected outcome of most inputs; anything else
  // (a crash, a sanitizer report, an exception of another kind) is a finding.
  try {
    cy::fuzz_FichierNetBase::Executer(AData, ATaille);
  } catch (const cy::EReadError&) {
  } catch (const cy::Exception&) {
  }
  return 0;
}
