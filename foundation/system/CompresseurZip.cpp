#include "foundation/system/CompresseurZip.h"

#include <sys/stat.h>

#include <ctime>

#include "foundation/system/BVZipFile.h"

namespace cy {

void TypeInformationsArchiveStream::SetDerniereModificationForFileStream(TFileStream* AFlux) {
  if (AFlux) SetDerniereModificationDepuisDescripteur(AFlux->Handle());
}

void TypeInformationsArchiveStream::SetDerniereModificationDepuisDescripteur(int ADescripteur) {
  struct stat S {};
  if (ADescripteur < 0 || ::fstat(ADescripteur, &S) != 0) return;
  std::tm L{};
  const std::time_t T = S.st_mtime;
  localtime_r(&T, &L);
  const int Annee = L.tm_year + 1900 < 1980 ? 1980 : L.tm_year + 1900;
  DerniereModification = static_cast<Integer>((Cardinal(Annee - 1980) << 25) | (Cardinal(L.tm_mon + 1) << 21) |
                                              (Cardinal(L.tm_mday) << 16) | (Cardinal(L.tm_hour) << 11) |
                                              (Cardinal(L.tm_min) << 5) | Cardinal(L.tm_sec / 2));
  AvecDerniereModification = true;
}

}  // namespace cy
