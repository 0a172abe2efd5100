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
  const Int64 LTaille = Taille();
  if (ANombre <= 0 || FPosition >= LTaille) return 0;
  const Int64 N = std::min(ANombre, LTaille - FPosition);
  std::memcpy(ABuffer, FDonnees.data() + FPosition, static_cast<std::size_t>(N));
  FPosition += N;
  return N;
}

void TMemoryStream::Reserver(Int64 ATailleMinimale) {
  const Int64 LCapacite = Capacite();
  if (ATailleMinimale <= LCapacite) return;
  // An empty buffer takes exactly what is asked (callers that know the whole
  // size ask once); a buffer that has to grow again at least doubles, so
  // that writers announcing piece after piece, or writing byte by byte, copy
  // the content a bounded number of times.
  const Int64 LNouvelle = LCapacite == 0 ? ATailleMinimale : std::max(ATailleMinimale, 2 * LCapacite + 64);
  FDonnees.reserve(static_cast<std::size_t>(LNouvelle));
}

Int64 TMemoryStream::Write(const void* ABuffer, Int64 ANombre) {
  if (ANombre <= 0) return 0;
  const Byte* P = static_cast<const Byte*>(ABuffer);
  const Int64 LTaille = Taille();
  const Int64 LFin = FPosition + ANombre;
  if (LFin > LTaille) {
    Reserver(LFin);
    // Writing past the end leaves zeros in the gap.
    if (FPosition > LTaille) FDonnees.resize(static_cast<std::size_t>(FPosition));
  }
  // The part over existing content is copied in place, the rest appended
  // (appending copies the bytes in without clearing them first).
  const Int64 LDedans = std::clamp<Int64>(LTaille - FPosition, 0, ANombre);
  if (LDedans > 0) std::memcpy(FDonnees.data() + FPosition, P, static_cast<std::size_t>(LDedans));
  if (LDedans < ANombre) FDonnees.insert(FDonnees.end(), P + LDedans, P + ANombre);
  FPosition = LFin;
  return ANombre;
}

Int64 TMemoryStream::Seek(Int64 ADecalage, TSeekOrigin AOrigine) {
  switch (AOrigine) {
    case soBeginning: FPosition = ADecalage; break;
    case soCurrent: FPosition += ADecalage; break;
    case soEnd: FPosition = Taille() + ADecalage; break;
  }
  if (FPosition < 0) FPosition = 0;
  return FPosition;
}

void TMemoryStream::SetSize(Int64 ATaille) {
  if (ATaille < 0) ATaille = 0;
  // The buffer holds only the content: bytes cut off by a shrink are gone, and
  // those a larger size adds come zeroed.
  if (ATaille > Capacite()) Reserver(ATaille);
  FDonnees.resize(static_cast<std::size_t>(ATaille));
  if (FPosition > ATaille) FPosition = ATaille;
}

void TMemoryStream::AjusterCapacite(Int64 ATailleMinimale) { Reserver(ATailleMinimale); }

Int64 TMemoryStream::AjouterDepuis(TStream& ASource, Int64 ANombre) {
  if (ANombre <= 0) return 0;
  Reserver(Taille() + ANombre);
  // A buffer small enough to stay in the cache: each piece is read into it,
  // then appended, so the destination is written once.
  Byte LTampon[65536];
  Int64 LAjoutes = 0;
  while (LAjoutes < ANombre) {
    const Int64 N = ASource.Read(LTampon, std::min<Int64>(ANombre - LAjoutes, sizeof LTampon));
    if (N <= 0) break;
    FDonnees.insert(FDonnees.end(), LTampon, LTampon + N);
    LAjoutes += N;
  }
  return LAjoutes;
}

void TMemoryStream::Clear() {
  TBytes().swap(FDonnees);
  FPosition = 0;
}

// ---- TBytesStream ---------------------------------------------------------------

TBytesStream::TBytesStream(TBytes AOctets) { FDonnees = std::move(AOctets); }

TBytes TBytesStream::Bytes() const { return FDonnees; }

TBytes TBytesStream::Extraire() {
  TBytes R = std::move(FDonnees);
  FDonnees.clear();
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
