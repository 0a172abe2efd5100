// libFuzzer target: arbitrary bytes read as the data section of a table
// netdonnee, once by a binding of clear records and once by a binding of
// enciphered records, into empty tables; then the same bytes read as a stream
// of modification commands, each applied to its table. Every outcome must be
// the read error or a result, never a crash, a leak or a huge allocation; a
// section that cannot be read to its end leaves its table empty.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "dataengine/fuzz/FuzzContenuTable.h"
#include "foundation/base/Stream.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/ContexteSerialisation.h"

namespace cy {

CY_DEFINIR_RECORD(TypeLigneFuzzNetXi)
CY_DEFINIR_RECORD(TypeNetLigneFuzzNetXi)
CY_DEFINIR_TABLE_CS(TTableFuzzNetXi)

}  // namespace cy

using namespace cy;

namespace {

void Lire(TNetXiFuzz* N, TXiClientServeur_* T, const uint8_t* AData, size_t ASize) {
  auto* LFlux = new TBytesStream(TBytes(AData, AData + ASize));
  IPtr<IFormatter> F = CreerFormateurBinaire(LFlux, true);
  try {
    N->Deserialiser(F.get(), TFSTout::Classe());
  } catch (const EExceptionLectureFichier&) {
    if (T->GetNombreArticles() != 0) std::abort();  // a refused section leaves nothing behind
  } catch (const EExceptionDeserializationNetDonnee&) {
    // Article errors gathered: the others were read.
  }
  T->Vider();
}

// Commands one after the other until the bytes end or one cannot be read.
void LireCommandes(TNetXiFuzz* AClair, TNetXiFuzz* AChiffree, const uint8_t* AData, size_t ASize) {
  auto* LFlux = new TBytesStream(TBytes(AData, AData + ASize));
  IPtr<IFormatter> F = CreerFormateurBinaire(LFlux, true);
  IPtr<TContexteSerialisation> C(Construire<TContexteSerialisation>());
  C->SetValeur(AClair->GetNom(), AClair);
  C->SetValeur(AChiffree->GetNom(), AChiffree);
  F->SetContexteSerialisation(C.get());
  for (int I = 0; I < 64 && LFlux->GetPosition() < LFlux->GetSize(); ++I) {
    try {
      auto L = LireCommande(F.get());
      auto* A = dynamic_cast<TCommandeModificationArticle*>(L.get());
      auto* N = A ? dynamic_cast<TNetXi*>(A->GetNetDonnee()) : nullptr;
      if (N) A->Executer(N);
    } catch (const EExceptionLectureStream&) {
      break;
    } catch (const Exception&) {
      // A command that cannot be applied: the next one is read.
    }
  }
  AClair->GetXi()->Vider();
  AChiffree->GetXi()->Vider();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  static TBaseFuzzNetXi* sBase = Construire<TBaseFuzzNetXi>();
  static IPtr<IChiffreurBase> sChiffreur(static_cast<IChiffreurBase*>(Construire<TChiffreurFuzzNetXi>()));
  static TNetXiFuzz* sClair = Construire<TNetXiFuzz>(sBase, sBase->Clair, sChiffreur, false);
  static TNetXiFuzz* sChiffree = Construire<TNetXiFuzz>(sBase, sBase->Chiffree, sChiffreur, true);
  Lire(sClair, sBase->Clair, AData, ASize);
  Lire(sChiffree, sBase->Chiffree, AData, ASize);
  LireCommandes(sClair, sChiffree, AData, ASize);
  return 0;
}
