// libFuzzer target: any bytes taken as a base-file image whose secret block
// is read and refreshed in place, and as a bare secret block. Every outcome
// must be a block read or an exception of the system, never a crash, a leak
// or an allocation beyond what the bytes hold; a refresh keeps the size.
//
// With CY_FUZZ_SEMENCES=<folder> in the environment, the program writes a few
// valid inputs (blocks written by the secret's own writer, alone and inside a
// file image after the canary) into that folder and stops.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/base/Stream.h"
#include "foundation/security/GestionSecretChiffrementSymetrique.h"
#include "foundation/base/fuzz/SemencesFuzz.h"

namespace cy {
namespace {

// A server side that gives fixed ciphers for any block, so that every path
// of the reader is reached without real keys.
class TServeurFuzz : public TObjetInterfacable, public virtual IGestionChiffrementAsymSecretChiffrementSymetrique {
  CY_CLASSE(TServeurFuzz, TObjetInterfacable)
  CY_INTERFACES(IGestionChiffrementAsymSecretChiffrementSymetrique)
 public:
  void GetParametresRenouvellement(bool& AAutorise, Integer& AAge) override {
    AAutorise = true;
    AAge = 1;
  }
  void GenererSecretChiffrementSymetrique(const TypeTableauTailleCles&, Integer, TypeStrategieCertificatChiffrement,
                                          TBytes& AEmpreinte, TypeTableauChiffreurs& AChiffreurs, TBytes& ABlocClient,
                                          TBytes& ABlocSAV) override {
    AEmpreinte = TBytes(20, 1);
    AChiffreurs = Chiffreurs();
    ABlocClient = TBytes(40, 2);
    ABlocSAV = TBytes(30, 3);
  }
  void DechiffrerBlocClient(Integer, const TBytes&, const TBytes& ABlocClient, const TypeTableauTailleCles&, Integer,
                            TBytes& AEmpreinte, TDateTime& ADate, TypeTableauChiffreurs& AChiffreurs) override {
    AEmpreinte = TBytes(20, 1);
    ADate = TDateTime(ABlocClient.empty() ? 0.0 : 40000.0 + ABlocClient[0]);
    AChiffreurs = Chiffreurs();
  }
  void DechiffrerBlocSAV(Integer, const TBytes&, const TypeTableauTailleCles&, Integer,
                         TypeTableauChiffreurs& AChiffreurs) override {
    AChiffreurs = Chiffreurs();
  }
  TBytes ChiffrerBlocSAVDureeLimitee(const TBytes& ABlocClient, const TypeTableauTailleCles&, Integer,
                                     TDateTime) override {
    return ABlocClient;
  }
  TBytes ChiffrerBlocClient(TypeStrategieCertificatChiffrement, const TBytes& ABlocClient, const TBytes& ABlocSAV,
                            const TypeTableauTailleCles&, Integer, TBytes& AEmpreinte) override {
    AEmpreinte = TBytes(20, 1);
    TBytes R = ABlocClient;
    R.insert(R.end(), ABlocSAV.begin(), ABlocSAV.end());
    return R;
  }
  bool StrategieNecessiteRechiffrement(const TBytes&, TypeStrategieCertificatChiffrement) override { return true; }
  bool EstDansUnContexteEmploye() override { return true; }

 private:
  static TypeTableauChiffreurs Chiffreurs() {
    static const TypeTableauChiffreurs sChiffreurs{CreerChiffreurAES(TBytes(16, 4), TBytes(16, 5)),
                                                   CreerChiffreurAES(TBytes(32, 6), TBytes(16, 5))};
    return sChiffreurs;
  }
};

// A file image: some header bytes, the canary, the block with its length, the rest.
TBytes Image(const TBytes& ABloc) {
  TBytes R{'N', 'E', 'T', 'B', 'A', 'S', 'E', 0, 1, 0};
  const TGUID& G = cCanaryChiffrement;
  for (int I = 0; I < 4; ++I) R.push_back(static_cast<Byte>(G.D1 >> (8 * I)));
  for (int I = 0; I < 2; ++I) R.push_back(static_cast<Byte>(G.D2 >> (8 * I)));
  for (int I = 0; I < 2; ++I) R.push_back(static_cast<Byte>(G.D3 >> (8 * I)));
  R.insert(R.end(), std::begin(G.D4), std::end(G.D4));
  const Cardinal N = static_cast<Cardinal>(ABloc.size());
  for (int I = 0; I < 4; ++I) R.push_back(static_cast<Byte>(N >> (8 * I)));
  R.insert(R.end(), ABloc.begin(), ABloc.end());
  for (Byte B : {'s', 'u', 'i', 't', 'e'}) R.push_back(B);
  return R;
}

void EcrireSemences(const char* ADossier) {
  IPtr<IGestionChiffrementAsymSecretChiffrementSymetrique> LServeur(Construire<TServeurFuzz>());
  std::vector<TBytes> L;
  for (const TDateTime LFin : {TDateTime(0.0), TDateTime(45000.0)}) {
    auto LSecret = TGestionSecretChiffrementSymetrique::CreateNouveau(LServeur, SCC_CertificatConfigure);
    const TBytes LBloc = LSecret->EcrireBlocSecret(LFin, SCC_CertificatConfigure, 0);
    L.push_back(LBloc);
    L.push_back(Image(LBloc));
  }
  EcrireSemencesFuzz(ADossier, L);
}

}  // namespace
}  // namespace cy

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  cy::SemencesFuzzSiDemandees(cy::EcrireSemences);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ATaille) {
  using namespace cy;
  IPtr<IGestionChiffrementAsymSecretChiffrementSymetrique> LServeur(Construire<TServeurFuzz>());
  const TBytes LOctets(AData, AData + ATaille);
  try {
    TGestionSecretChiffrementSymetrique::CreateDepuisBloc(LServeur, &LOctets, cRenouvellementSiTropAncien, nullptr);
  } catch (const Exception&) {
  }
  TBytesStream LFlux(LOctets);
  try {
    auto LSecret = TGestionSecretChiffrementSymetrique::CreateDepuisBloc(LServeur, nullptr, 0, nullptr);
    const bool LModifie = LSecret->MettreAJourBlocDansFlux(LFlux, SCC_CertificatConfigure,
                                                           TDateTime(ATaille % 3 == 0 ? 0.0 : 45000.0), true, true);
    if (LFlux.GetSize() != static_cast<Int64>(ATaille)) std::abort();
    if (!LModifie && LFlux.Bytes() != LOctets) std::abort();
  } catch (const Exception&) {
  }
  return 0;
}
