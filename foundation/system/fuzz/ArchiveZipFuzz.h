// ZIP archives made by our own writer, for the seeds of the fuzz targets that
// read archives.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/base/Stream.h"
#include "foundation/base/Types.h"
#include "foundation/system/BVZipFile.h"

namespace cy {

// An archive of the entries (name, content), each stored with ACompression.
inline TBytes ArchiveZipFuzz(const std::vector<std::pair<String, std::string>>& AEntrees, Word ACompression) {
  TBytesStream LFlux;
  TBVZipFile LZip;
  LZip.Open(&LFlux, zmWrite);
  for (const auto& [N, C] : AEntrees) LZip.Add(TBytes(C.begin(), C.end()), N, ACompression);
  LZip.Close();
  return LFlux.Bytes();
}

}  // namespace cy
