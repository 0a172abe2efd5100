// A parameter serialiser for 64-bit tick counts (milliseconds since the
// machine started), which mean nothing on another machine: they travel as
// absolute times or as delays relative to now.
#pragma once

#include "foundation/serialisation/SerialisateursParametres.h"

namespace cy {

CY_ENUM(TypeGenreConversionTickCountRel, gctTickCountAbsolu, gctRelatifAMaintenant);

class TSerialisateurParametreTickCountRel : public TSerialisateurParametreRaw {
  CY_CLASSE(TSerialisateurParametreTickCountRel, TSerialisateurParametreRaw)
 public:
  TSerialisateurParametreTickCountRel() : TSerialisateurParametreRaw(8) {}
  // APrecision: the value read is rounded to the nearest multiple (0: none).
  TSerialisateurParametreTickCountRel(TypeGenreConversionTickCountRel AGenre, Int64 APrecision)
      : TSerialisateurParametreRaw(8), Genre(AGenre), Precision(APrecision) {}

  TypeGenreConversionTickCountRel Genre = gctTickCountAbsolu;
  Int64 Precision = 0;

  void SerialiserValeur(TConteneurParametre* C, IFormatter* F, TypeClasseFormatSerialisation AFormat,
                        bool AEnPlace) override;
  void DeserialiserValeur(TConteneurParametre* C, IFormatter* F, TypeClasseFormatSerialisation AFormat,
                          bool AEnPlace) override;
  void Serialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserDescription(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
};

// Milliseconds since 1601-01-01 00:00 UTC.
Int64 HeureSystemeMs1601();

}  // namespace cy
