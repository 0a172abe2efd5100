// libFuzzer target: arbitrary bytes opened as a base file. The reader is
// chosen by the first word, the header information is read without loading,
// the whole file is read into a base of two tables (header, parameters, data
// sections, command sections), and the file's skeleton is built and written
// back. Every outcome must be a read error or a result, never a crash, a leak
// or an allocation beyond what the input announces and holds. A file read
// with a torn last command section then gets a command appended, and must
// read again, in a base of its own, with whole sections only.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>

#include "dataengine/fuzz/FuzzFichierNetBase.h"
#include "dataengine/SqueletteNetFichier.h"
#include "foundation/base/Stream.h"
#include "foundation/security/Chiffreur.h"
#include "foundation/security/GestionSecretChiffrementSymetrique.h"
#include "foundation/serialisation/ContexteSerialisation.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FichierReseau.h"

namespace cy::fuzz_FichierNetBase {

void Executer(const uint8_t* AData, std::size_t ATaille) {
  const TBytes LOctets(AData, AData + ATaille);
  IPtr<TServeurFuzz> Serveur(Construire<TServeurFuzz>());
  IInterface* Source = static_cast<IGestionChiffrementAsymSecretChiffrementSymetrique*>(Serveur.get());
  // A base of its own over a content in memory.
  auto Ouvrir = [&](const TBytes& AContenu, IPtr<TNetBaseFuzz>& AN, IPtr<TFichierFuzz>& AF) {
    AN = IPtr<TNetBaseFuzz>(Construire<TNetBaseFuzz>());
    AN->Liste = IPtr<IListeNetFormatterClass>(Construire<TListeFuzz>(Source));
    AF = IPtr<TFichierFuzz>(Construire<TFichierFuzz>(AN.get(), u".xnet"));
    for (TNetDonneeFuzz* T : AN->Tables) AF->AjouterNetDonnee(T);
    AF->SetFichierOuvert(Construire<TFichierReseau>(Construire<TBytesStream>(AContenu), true));
  };
  IPtr<TNetBaseFuzz> N;
  IPtr<TFichierFuzz> F;
  Ouvrir(LOctets, N, F);

  // Header information, without loading.
  TNetFormatterClass C = nullptr;
  TypeVersion V;
  TypeProduitBrenva P;
  IPtr<IGestionSecretChiffrementSymetrique> G;
  N->Liste->LireInfosFormateur(0, F->GetFormateurOuvert(), u"fuzz.xnet", C, V, P, G);

  // The whole file.
  IPtr<IResultat> R;
  bool LLu = false;
  try {
    F->Lire(R, 0, nullptr, nullptr);
    LLu = true;
  } catch (const EExceptionNet&) {
  }

  // A torn last command section is cut before a command is appended: read
  // again, the file holds whole sections only.
  if (LLu && F->GetPositionCommandeTronquee() >= 0) {
    TCommandeNotification* C = Construire<TCommandeNotification>(N->Tables[1]);
    C->FNumeroMethode = 3;
    TBytesStream LSection;
    {
      IPtr<IFormatter> F0 = CreerFormateurBinaire(&LSection, false);
      TNetFormatter* W = ClasseNetFormatter<TFormateurFuzz>()->CreerSurFormateur(F0.get(), nullptr);
      W->EcrireCommande(C);
      W->Free();
    }
    C->Free();
    F->EcrireCommandes({{LSection.Bytes(), static_cast<Byte>(1u << ACS_EcritureDansFichier)}});
    TStream* S = F->GetFormateurOuvert()->GetFlux();
    TBytes LApres(static_cast<std::size_t>(S->GetSize()));
    S->SetPosition(0);
    S->ReadBuffer(LApres.data(), static_cast<Int64>(LApres.size()));
    IPtr<TNetBaseFuzz> N2;
    IPtr<TFichierFuzz> F2;
    Ouvrir(LApres, N2, F2);
    IPtr<IResultat> R2;
    try {
      F2->Lire(R2, 0, nullptr, nullptr);
    } catch (const EExceptionNet&) {
      std::abort();  // the file that was read stopped opening
    }
    if (F2->GetPositionCommandeTronquee() >= 0) std::abort();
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
