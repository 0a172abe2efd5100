// One-file operations on POSIX.
#include "foundation/system/BVFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "foundation/base/Chaine.h"
#include "foundation/base/ErreurSysteme.h"
#include "foundation/base/Exception.h"
#include "foundation/base/Guid.h"
#include "foundation/system/BVPath.h"

namespace cy {

namespace {

bool EcrireTout(int AFd, const Byte* P, std::size_t N) {
  while (N > 0) {
    const ssize_t W = ::write(AFd, P, N);
    if (W < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    P += W;
    N -= static_cast<std::size_t>(W);
  }
  return true;
}

}  // namespace

TDateTime TFile::LastWriteTime(const String& APath) {
  struct stat LSt;
  if (APath.empty() || ::stat(UTF8Encode(APath).c_str(), &LSt) != 0) return TDateTime(0.0);
  const Int64 LMs = static_cast<Int64>(LSt.st_mtim.tv_sec) * 1000 + LSt.st_mtim.tv_nsec / 1000000 + 11644473600000LL;
  return HorodatageEnDateTime(LMs, false);
}

Int64 TFile::GetSize(const String& APath) {
  struct stat LSt;
  if (APath.empty() || ::stat(UTF8Encode(APath).c_str(), &LSt) != 0) return 0;
  return static_cast<Int64>(LSt.st_size);
}

String TFile::ExpandName(const String& APath) {
  if (APath.find(TPath::Separateur) != String::npos) return APath;
  return TPath::GetFullPath(APath);
}

String TFile::ReplaceIllegalChars(const String& APath, Char AReplaceTo, const String& AExtraIllegal) {
  const String LInterdits = String(u"\\/:*?\"<>|") + AExtraIllegal;
  String R = APath;
  for (std::size_t I = R.size(); I-- > 0;) {
    if (LInterdits.find(R[I]) == String::npos) continue;
    if (AReplaceTo == 0)
      R.erase(I, 1);
    else
      R[I] = AReplaceTo;
  }
  return R;
}

bool TFile::DroitReelDEcrireDansRepertoire(const String& APathRep) {
  try {
    const std::string LNom = UTF8Encode(TPath::Make(APathRep, GUIDToString(CreateGUID()), false));
    const int Fd = ::open(LNom.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (Fd < 0) return false;
    ::close(Fd);
    return ::unlink(LNom.c_str()) == 0;
  } catch (...) {
    return false;
  }
}

bool TFile::PossibiliteReelleDEcrireLeFichier(const String& ACheminComplet, String& ATexteErreur) {
  ATexteErreur.clear();
  const int Fd = ::open(UTF8Encode(ACheminComplet).c_str(), O_WRONLY | O_CLOEXEC);
  if (Fd < 0) {
    ATexteErreur = MessageErreurSysteme(static_cast<Cardinal>(errno));
    return false;
  }
  ::close(Fd);
  return true;
}

void TFile::EcrireAtomique(const String& APath, const void* ADonnees, std::size_t ANombre, unsigned ADroits) {
  String LDossier = TPath::GetDirectoryName(APath);
  if (LDossier.empty()) LDossier = u"./";
  const std::string LCible = UTF8Encode(APath);
  std::string LTemp = UTF8Encode(LDossier + u"." + TPath::GetFileName(APath)) + ".tmp-XXXXXX";
  const int Fd = ::mkostemp(LTemp.data(), O_CLOEXEC);
  if (Fd < 0) throw EFCreateError(SFCreateErrorEx, APath, MessageErreurSysteme(static_cast<Cardinal>(errno)));
  int LErreur = 0;
  if (::fchmod(Fd, static_cast<mode_t>(ADroits)) != 0 ||
      !EcrireTout(Fd, static_cast<const Byte*>(ADonnees), ANombre) || ::fsync(Fd) != 0)
    LErreur = errno;
  if (::close(Fd) != 0 && LErreur == 0) LErreur = errno;
  if (LErreur == 0 && ::rename(LTemp.c_str(), LCible.c_str()) != 0) LErreur = errno;
  if (LErreur != 0) {
    ::unlink(LTemp.c_str());
    throw EWriteError(SFCreateErrorEx, APath, MessageErreurSysteme(static_cast<Cardinal>(LErreur)));
  }
  // The rename itself must reach the disk.
  const int LDossierFd = ::open(UTF8Encode(LDossier).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (LDossierFd >= 0) {
    ::fsync(LDossierFd);
    ::close(LDossierFd);
  }
}

void TFile::EcrireAtomique(const String& APath, const TBytes& ADonnees, unsigned ADroits) {
  EcrireAtomique(APath, ADonnees.data(), ADonnees.size(), ADroits);
}

TListeFichiers::~TListeFichiers() {
  for (TypeItemListeFichier& I : FItems)
    if (I.Proprietaire && I.Stream) I.Stream->Free();
}

namespace {

// Reads the whole file into AOctets: 0, or the errno of the failing open
// (AOuverture true) or read.
int LireFichierEntier(const String& APath, TBytes& AOctets, bool& AOuverture) {
  AOctets.clear();
  AOuverture = true;
  const int Fd = ::open(UTF8Encode(APath).c_str(), O_RDONLY | O_CLOEXEC);
  if (Fd < 0) return errno;
  AOuverture = false;
  Byte LBuffer[65536];
  for (;;) {
    const ssize_t N = ::read(Fd, LBuffer, sizeof LBuffer);
    if (N < 0) {
      if (errno == EINTR) continue;
      const int E = errno;
      ::close(Fd);
      return E;
    }
    if (N == 0) break;
    AOctets.insert(AOctets.end(), LBuffer, LBuffer + N);
  }
  ::close(Fd);
  return 0;
}

}  // namespace

TBytes TFile::LireTout(const String& APath) {
  TBytes R;
  bool LOuverture;
  const int E = LireFichierEntier(APath, R, LOuverture);
  if (E != 0 && LOuverture) throw EFOpenError(SFOpenErrorEx, APath, MessageErreurSysteme(static_cast<Cardinal>(E)));
  if (E != 0) throw EReadError(SReadError);
  return R;
}

bool TFile::TryLireTout(const String& APath, TBytes& AOctets) {
  bool LOuverture;
  return LireFichierEntier(APath, AOctets, LOuverture) == 0;
}

bool TFile::Exists(const String& APath) {
  struct stat LSt;
  return !APath.empty() && ::stat(UTF8Encode(APath).c_str(), &LSt) == 0 && !S_ISDIR(LSt.st_mode);
}

bool TFile::Delete(const String& APath) { return !APath.empty() && ::unlink(UTF8Encode(APath).c_str()) == 0; }

}  // namespace cy
