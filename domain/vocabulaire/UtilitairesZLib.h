// Whole byte arrays compressed and decompressed in memory with zlib, in one
// of three container forms: 0 raw deflate (the HTTP "deflate" coding as this
// program sends it), 1 zlib, 2 gzip; decompression also takes 3, zlib or gzip
// told apart by the header. Compression is at the fastest level.
#pragma once

#include "foundation/base/Exception.h"
#include "foundation/base/Types.h"

namespace cy {

// AOctets := its compressed form. Raises "Erreur de compression." on any
// zlib failure, a form other than 0, 1 or 2 included.
void CompresserOctets(TBytes& AOctets, Byte AFormat);
// AOctets := its decompressed form; left unchanged when it raises "Erreur de
// Decompression." (corrupt, truncated or empty input, or a result longer
// than AMaximum bytes: never more than that is allocated). AMaximum 0 takes
// the process-wide limit.
void DecompresserOctets(TBytes& AOctets, Byte AFormat, std::size_t AMaximum = 0);
// The limit of decompressed sizes when the caller gives none (256 MiB unless set).
std::size_t TailleMaxDecompression();
void DefinirTailleMaxDecompression(std::size_t ATaille);

CY_RESOURCESTRING(UtilitairesZLib, SErreurCompression, u"Erreur de compression.");
CY_RESOURCESTRING(UtilitairesZLib, SErreurDecompression, u"Erreur de Decompression.");

}  // namespace cy
