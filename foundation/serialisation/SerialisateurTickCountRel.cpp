#include "foundation/serialisation/SerialisateurTickCountRel.h"

#include <chrono>
#include <cstring>

#include "foundation/system/BVPath.h"

namespace cy {

Int64 HeureSystemeMs1601() {
  const auto LDepuis1970 =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  return static_cast<Int64>(LDepuis1970) + 11644473600000LL;
}

void TSerialisateurParametreTickCountRel::SerialiserValeur(TConteneurParametre* C, IFormatter* F,
                                                           TypeClasseFormatSerialisation, bool) {
  Int64 V;
  std::memcpy(&V, C->AdresseValeur(), 8);
  Int64 W = 0;
  if (Genre == gctTickCountAbsolu)
    W = V + HeureSystemeMs1601() - TickCount64();
  else if (Genre == gctRelatifAMaintenant)
    W = V - TickCount64();
  F->WriteInt64(W);
}

void TSerialisateurParametreTickCountRel::DeserialiserValeur(TConteneurParametre* C, IFormatter* F,
                                                             TypeClasseFormatSerialisation, bool) {
  const Int64 W = F->ReadInt64();
  // Wrapping arithmetic: the peer's value is not trusted to stay in range.
  auto Plus = [](Int64 A, Int64 B) { return static_cast<Int64>(static_cast<UInt64>(A) + static_cast<UInt64>(B)); };
  Int64 V = 0;
  if (Genre == gctTickCountAbsolu)
    V = Plus(W, TickCount64() - HeureSystemeMs1601());
  else if (Genre == gctRelatifAMaintenant)
    V = Plus(W, TickCount64());
  if (Precision > 0) {
    const Int64 X = Plus(V, Precision / 2);
    V = X - X % Precision;
  }
  std::memcpy(C->AdresseValeur(), &V, 8);
}

void TSerialisateurParametreTickCountRel::Serialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametreRaw::Serialiser(F, AFormat);
  F->GetMethodesParametrees()->Write(&Genre, 0, TypeInfo<TypeGenreConversionTickCountRel>());
  F->WriteInt64(Precision);
}

void TSerialisateurParametreTickCountRel::Deserialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametreRaw::Deserialiser(F, AFormat);
  F->GetMethodesParametrees()->Read(&Genre, 0, TypeInfo<TypeGenreConversionTickCountRel>());
  Precision = F->ReadInt64();
}

void TSerialisateurParametreTickCountRel::SerialiserDescription(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametreRaw::SerialiserDescription(F, AFormat);
  F->BeginWriteField(u"Genre");
  F->GetMethodesParametrees()->Write(&Genre, 0, TypeInfo<TypeGenreConversionTickCountRel>());
  F->EndWriteField();
  F->BeginWriteField(u"Precision");
  F->WriteInt64(Precision);
  F->EndWriteField();
}

CY_ENREGISTRER_CLASSE(TSerialisateurParametreTickCountRel);

namespace {
const bool sDeclaration = [] {
  TSectionCritiqueMetaInfo LSection;
  TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&TSerialisateurParametreTickCountRel::ClassInfo());
  return true;
}();
}  // namespace

}  // namespace cy
