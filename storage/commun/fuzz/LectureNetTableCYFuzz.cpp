// libFuzzer target: arbitrary bytes read as the data section of a table
// stored through the declaration form, once by its current layout and once
// by its older layout, into empty tables. Every outcome must be a read error
// or a result, never a crash, a leak or a huge allocation.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "../tests/NetTableCY_EssaiStock.h"
#include "dataengine/ExceptionsNet.h"
#include "dataengine/NetXi.h"
#include "foundation/base/Stream.h"
#include "foundation/serialisation/BinaryFormatter.h"

using namespace cy;
using namespace cy::test_EssaiStock;

namespace {

struct TLecteur {
  TBaseStockEssai B;
  TNetXi* Net;
  explicit TLecteur(const TypeVersion& AVersion) {
    TNetBase* N = B.NetBase(AVersion);
    for (TClass C : {B.Salles->ClassType(), B.Personnes->ClassType(), B.Lieux->ClassType()})
      N->CreerNetDonnee(nullptr, C, u"", {}, 20, 0, false, SD_Normale);
    TypeSalleStock L;
    B.Salles->Creer(L);
    B.Salles->Creer(L);
    B.Personnes->Creer(L);
    B.Lieux->Creer(L);
    Net = TInstanciateurEssaiStock::Instancier(N, 109, false);
  }
  void Lire(const uint8_t* AData, size_t ASize) {
    auto* LFlux = new TBytesStream(TBytes(AData, AData + ASize));
    IPtr<IFormatter> F = CreerFormateurBinaire(LFlux, true);
    try {
      Net->Deserialiser(F.get(), TFSTout::Classe());
    } catch (const Exception&) {
      // The read error, or the article errors gathered.
    }
    B.Essais->Vider();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  static TLecteur* sCourante = new TLecteur(TypeVersion{2026, 0, 0, 0});
  static TLecteur* sAncienne = new TLecteur(TypeVersion{2024, 0, 2});
  sCourante->Lire(AData, ASize);
  sAncienne->Lire(AData, ASize);
  return 0;
}
