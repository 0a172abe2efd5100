// Small converters of the vocabulary: the high halves of 64-bit values, the
// 32-byte form of a set of functional rights, and the date format of the
// texts of cancelled and make-up sessions.
#pragma once

#include <span>

#include "foundation/base/Types.h"

namespace cy {

// The upper 32 bits of each value, in the same order (the second members of
// pairs of 32-bit values packed in 64 bits).
TArray<Cardinal> ValeursHautesEnListe(std::span<const UInt64> AValeurs);

// A set of up to 256 functional rights is 32 bytes, bit r of byte r / 8 for
// right r.
inline constexpr std::size_t COctetsEnsembleDroits = 32;
// The exact 32 bytes of the set.
TBytes EnsembleDroitsEnOctets(std::span<const Byte, COctetsEnsembleDroits> AEnsemble);
// Copies 32 bytes into the set. Any other length (a short or damaged value)
// leaves the set empty and answers false rather than reading past the bytes
// or keeping part of them.
bool OctetsEnEnsembleDroits(std::span<const Byte> AOctets, std::span<Byte, COctetsEnsembleDroits> AEnsemble);

// The date format of the texts "Annulation du %s" and "Rattrapage le %s":
// 6 when AOption is 1, 2 for any other value.
constexpr Integer CodeFormatDateRattrapage(Integer AOption) noexcept { return AOption == 1 ? 6 : 2; }

}  // namespace cy
