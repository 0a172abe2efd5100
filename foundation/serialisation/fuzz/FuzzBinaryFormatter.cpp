// libFuzzer target: arbitrary bytes read through the binary form, as an
// object, an exception or typed values. Every outcome must be a value or an
// exception of the system, never a crash, a leak or a huge allocation.
#include <cstddef>
#include <cstdint>

#include "foundation/base/Exception.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/CustomArray.h"
#include "foundation/serialisation/CustomParametre.h"
#include "foundation/serialisation/ExceptionSerialisable.h"
#include "foundation/serialisation/Resultat.h"

namespace cy {
CY_ENUM(TypeFuzzCouleur, fcRouge, fcVert, fcBleu);
}  // namespace cy

using namespace cy;

namespace {

// Makes sure the classes that can be read are linked and declared.
const bool sClasses = [] {
  TSectionCritiqueMetaInfo LSection;
  TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&TErreur::ClassInfo());
  TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&TResultat::ClassInfo());
  TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&TArrayOfString::ClassInfo());
  TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&TParametreString::ClassInfo());
  TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&EResultat::ClassInfo());
  return true;
}();

void LireTypes(TBinaryFormatter& F, Byte AOptions) {
  TArray<TArray<String>> LChaines;
  LireValeur(&F, LChaines, AOptions);
  TSet<TypeFuzzCouleur> LEnsemble;
  LireValeur(&F, LEnsemble, AOptions);
  TArray<TypeFuzzCouleur> LCouleurs;
  LireValeur(&F, LCouleurs, AOptions);
  F.ReadTableauCardinal();
  F.ReadGUID();
  F.ReadBytes();
  TBytesStream LDest;
  F.ReadStream(&LDest);
  F.ReadClass();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ATaille) {
  if (ATaille == 0) return 0;
  const Byte LMode = AData[0];
  TBytesStream LFlux(TBytes(AData + 1, AData + ATaille));
  TBinaryFormatter* F = Construire<TBinaryFormatter>(nullptr, &LFlux, false);
  try {
    switch (LMode % 4) {
      case 0: (void)F->ReadObjet(TFSTout::Classe()); break;
      case 1: (void)F->ReadObjet(TFSElements::Classe()); break;
      case 2: LireException(F); break;
      default: LireTypes(*F, static_cast<Byte>(LMode >> 2) & 3); break;
    }
  } catch (const Exception&) {
    // A malformed stream is refused with an exception of the system.
  }
  F->Free();
  return 0;
}
