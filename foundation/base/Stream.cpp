#include "foundation/base/Stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "foundation/base/Chaine.h"
#include "foundation/base/ErreurSysteme.h"
#include "foundation/base/Exception.h"

namespace cy {

Int64 TStream::GetSize() {
  const Int64 LPosition = Seek(0, soCurrent);
  const Int64 LTaille = Seek(0, soEnd);
  Seek(LPosition, soBeginning);
  return LTaille;
}

void TStream::ReadBuffer(void* ABuffer, Int64 ANombre) {
  if (ANombre < 0) throw EReadError(SReadError);
  Int64 LLus = 0;
  while (LLus < ANombre) {
    const Int64 N = Read(static_cast<Byte*>(ABuffer) + LLus, ANombre - LLus);
    if (N <= 0) throw EReadError(SReadError);
    LLus += N;
  }
}

void TStream::WriteBuffer(const void* ABuffer, Int64 ANombre) {
  if (ANombre < 0) throw EWriteError(SWriteError);
  Int64 LEcrits = 0;
  while (LEcrits < ANombre) {
    const Int64 N = Write(static_cast<const Byte*>(ABuffer) + LEcrits, ANombre - LEcrits);
    if (N <= 0) throw EWriteError(SWriteError);
    LEcrits += N;
  }
}

Int64 TStream::CopyFrom(TStream& ASource, Int64 ANombre) {
  if (ANombre == 0) {
    ASource.SetPosition(0);
    ANombre = ASource.GetSize();
  }
  Byte LTampon[65536];
  Int64 LReste = ANombre;
  while (LReste > 0) {
    const Int64 N = std::min<Int64>(LReste, sizeof LTampon);
    ASource.ReadBuffer(LTampon, N);
    WriteBuffer(LTampon, N);
    LReste -= N;
  }
  return ANombre;
}

// ---- TMemoryStream --------------------------------------------------------------

Int64 TMemoryStream::Read(void* ABuffer, Int64 ANombre) {
  if (ANombre <= 0 || FPosition >= FTaille) return 0;
  const Int64 N = std::min(ANombre, FTaille - FPosition);
  std::memcpy(ABuffer, FDonnees.data() + FPosition, static_cast<std::size_t>(N));
  FPosition += N;
  return N;
}

Int64 TMemoryStream::Write(const void* ABuffer, Int64 ANombre) {
  if (ANombre <= 0) return 0;
  const Int64 LFin = FPosition + ANombre;
  if (LFin > Capacite()) {
    // Grows by a quarter at least, so that byte-by-byte writers stay linear.
    const Int64 LCapacite = std::max(LFin, Capacite() + Capacite() / 4 + 64);
    FDonnees.resize(static_cast<std::size_t>(LCapacite));
  }
  std::memcpy(FDonnees.data() + FPosition, ABuffer, static_cast<std::size_t>(ANombre));
  FPosition = LFin;
  if (LFin > FTaille) FTaille = LFin;
  return ANombre;
}

Int64 TMemoryStream::Seek(Int64 ADecalage, TSeekOrigin AOrigine) {
  switch (AOrigine) {
    case soBeginning: FPosition = ADecalage; break;
    case soCurrent: FPosition += ADecalage; break;
    case soEnd: FPosition = FTaille + ADecalage; break;
  }
  if (FPosition < 0) FPosition = 0;
  return FPosition;
}

void TMemoryStream::SetSize(Int64 ATaille) {
  if (ATaille < 0) ATaille = 0;
  // Bytes past the old capacity come zeroed from the resize; only those between
  // the old size and the old capacity (left by an earlier shrink) are cleared here.
  const Int64 LAncienneCapacite = Capacite();
  if (ATaille > LAncienneCapacite) FDonnees.resize(static_cast<std::size_t>(ATaille));
  const Int64 LFinAEffacer = std::min(ATaille, LAncienneCapacite);
  if (LFinAEffacer > FTaille)
    std::memset(FDonnees.data() + FTaille, 0, static_cast<std::size_t>(LFinAEffacer - FTaille));
  FTaille = ATaille;
  if (FPosition > FTaille) FPosition = FTaille;
}

void TMemoryStream::AjusterCapacite(Int64 ATailleMinimale) {
  if (ATailleMinimale > Capacite()) FDonnees.resize(static_cast<std::size_t>(ATailleMinimale));
}

void TMemoryStream::Clear() {
  FDonnees.clear();
  FTaille = 0;
  FPosition = 0;
}

// ---- TBytesStream ---------------------------------------------------------------

TBytesStream::TBytesStream(TBytes AOctets) {
  FDonnees = std::move(AOctets);
  FTaille = static_cast<Int64>(FDonnees.size());
}

TBytes TBytesStream::Bytes() const { return TBytes(FDonnees.begin(), FDonnees.begin() + FTaille); }

TBytes TBytesStream::Extraire() {
  FDonnees.resize(static_cast<std::size_t>(FTaille));
  TBytes R = std::move(FDonnees);
  FDonnees.clear();
  FTaille = 0;
  FPosition = 0;
  return R;
}

// ---- TFileStream ----------------------------------------------------------------

TFileStream::TFileStream(const String& ANomFichier, Word AMode, unsigned ADroits) : FNomFichier(ANomFichier) {
  const std::string LChemin = UTF8Encode(ANomFichier);
  int LDrapeaux = O_CLOEXEC;
  if ((AMode & fmCreate) == fmCreate) {
    LDrapeaux |= O_RDWR | O_CREAT | O_TRUNC;
  } else {
    switch (AMode & 3) {
      case fmOpenWrite: LDrapeaux |= O_WRONLY; break;
      case fmOpenReadWrite: LDrapeaux |= O_RDWR; break;
      default: LDrapeaux |= O_RDONLY; break;
    }
  }
  FDescripteur = ::open(LChemin.c_str(), LDrapeaux, static_cast<mode_t>(ADroits));
  if (FDescripteur < 0) {
    const String LTexte = MessageErreurSysteme(static_cast<Cardinal>(errno));
    if ((AMode & fmCreate) == fmCreate) throw EFCreateError(SFCreateErrorEx, ANomFichier, LTexte);
    throw EFOpenError(SFOpenErrorEx, ANomFichier, LTexte);
  }
}

TFileStream::~TFileStream() {
  if (FDescripteur >= 0) ::close(FDescripteur);
}

Int64 TFileStream::Read(void* ABuffer, Int64 ANombre) {
  if (ANombre <= 0) return 0;
  for (;;) {
    const ssize_t N = ::read(FDescripteur, ABuffer, static_cast<std::size_t>(ANombre));
    if (N < 0 && errno == EINTR) continue;
    return N < 0 ? 0 : N;
  }
}

Int64 TFileStream::Write(const void* ABuffer, Int64 ANombre) {
  if (ANombre <= 0) return 0;
  for (;;) {
    const ssize_t N = ::write(FDescripteur, ABuffer, static_cast<std::size_t>(ANombre));
    if (N < 0 && errno == EINTR) continue;
    return N < 0 ? 0 : N;
  }
}

Int64 TFileStream::Seek(Int64 ADecalage, TSeekOrigin AOrigine) {
  const int LOrigine = AOrigine == soBeginning ? SEEK_SET : (AOrigine == soCurrent ? SEEK_CUR : SEEK_END);
  const off_t R = ::lseek(FDescripteur, static_cast<off_t>(ADecalage), LOrigine);
  return R < 0 ? -1 : R;
}

Int64 TFileStream::GetSize() {
  struct stat S;
  if (::fstat(FDescripteur, &S) != 0) return 0;
  return S.st_size;
}

void TFileStream::SetSize(Int64 ATaille) {
  if (::ftruncate(FDescripteur, static_cast<off_t>(ATaille)) != 0) throw EWriteError(SWriteError);
}

void TFileStream::Synchroniser() {
  if (::fsync(FDescripteur) != 0) throw EWriteError(SWriteError);
}

}  // namespace cy
