// libFuzzer target: any bytes taken as a base-file image whose secret block
// is read and refreshed in place, and as a bare secret block. Every outcome
// must be a block read or an exception of the system, never a crash, a leak
// or an allocation beyond what the bytes hold; a refresh keeps the size.
#include <cstdint>
#include <cstdlib>

#include "foundation/base/Stream.h"
#include "foundation/security/GestionSecretChiffrementSymetrique.h"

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

}  // namespace
}  // namespace cy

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
