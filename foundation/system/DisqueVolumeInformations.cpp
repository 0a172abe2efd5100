#include "foundation/system/DisqueVolumeInformations.h"

#include <dirent.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fstream>
#include <string>

#include "foundation/base/Chaine.h"
#include "foundation/base/ErreurSysteme.h"
#include "foundation/base/ResourceString.h"

namespace cy {

namespace {

CY_RESOURCESTRING(DisqueVolumeInformations, SDisqueInaccessible, u"Le disque est inaccessible.");

// Mount points in /proc/self/mounts escape blanks as octal ("\040").
std::string DecoderOctalMontage(const std::string& S) {
  std::string R;
  for (std::size_t I = 0; I < S.size(); ++I) {
    if (S[I] == '\\' && I + 3 < S.size() && S[I + 1] >= '0' && S[I + 1] <= '3' && S[I + 2] >= '0' && S[I + 2] <= '7' &&
        S[I + 3] >= '0' && S[I + 3] <= '7') {
      R += static_cast<char>((S[I + 1] - '0') * 64 + (S[I + 2] - '0') * 8 + (S[I + 3] - '0'));
      I += 3;
    } else {
      R += S[I];
    }
  }
  return R;
}

bool EstSousPointMontage(const std::string& AChemin, const std::string& ARacine) {
  if (ARacine == "/") return true;
  return AChemin.compare(0, ARacine.size(), ARacine) == 0 &&
         (AChemin.size() == ARacine.size() || AChemin[ARacine.size()] == '/');
}

String AvecBarreFinaleDisque(const String& S) { return EndsStr(u"/", S) ? S : S + u"/"; }

}  // namespace

String TDisqueInfos::LecteurDuChemin(const String& AChemin) {
  std::string LChemin = UTF8Encode(AChemin);
  if (LChemin.empty() || LChemin[0] != '/') {
    char LCourant[PATH_MAX];
    if (!getcwd(LCourant, sizeof LCourant)) return u"/";
    LChemin = std::string(LCourant) + "/" + LChemin;
  }
  std::ifstream F("/proc/self/mounts");
  std::string LPeripherique, LPoint, LReste, LMeilleur = "/";
  while (F >> LPeripherique >> LPoint && std::getline(F, LReste)) {
    const std::string LRacine = DecoderOctalMontage(LPoint);
    if (EstSousPointMontage(LChemin, LRacine) && LRacine.size() > LMeilleur.size()) LMeilleur = LRacine;
  }
  return UTF8ToString(LMeilleur);
}

EDiskStatus TDisqueInfos::StatutDErreur(int AErreur) {
  switch (AErreur) {
    case 0: return DS_DiskHasFiles;
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG: return DS_PathNotFound;
    case ENOMEDIUM:
    case ENODEV:
    case ENXIO: return DS_NoDiskInDrive;
    case EACCES:
    case EPERM: return DS_DiskIsUnAccessible;
    case ENOSPC:
    case EDQUOT: return DS_DiskIsFull;
    case EIO:
    case EUCLEAN: return DS_DiskIsCorrupted;
    case EMEDIUMTYPE: return DS_DiskIsUnFormatted;
    case EROFS: return DS_DiskIsWriteProtected;
    case ENETUNREACH:
    case EHOSTUNREACH:
    case EHOSTDOWN:
    case ECONNABORTED:
    case ETIMEDOUT:
    case ESTALE: return DS_NetworkUnReachable;
    default: return DS_UnKnown;
  }
}

EDiskStatus TDisqueInfos::GetStatutDisque(const String& AStrLecteur, String* AMessage, bool AEstUnLecteur) {
  const String LLecteur = AEstUnLecteur ? AStrLecteur : LecteurDuChemin(AStrLecteur);
  EDiskStatus R;
  int LErreur = 0;
  DIR* D = LLecteur.empty() ? nullptr : opendir(UTF8Encode(LLecteur).c_str());
  if (!D) {
    LErreur = LLecteur.empty() ? ENOENT : errno;
    R = StatutDErreur(LErreur);
  } else {
    R = DS_DiskIsEmpty;
    errno = 0;
    while (dirent* E = readdir(D)) {
      if (std::strcmp(E->d_name, ".") == 0 || std::strcmp(E->d_name, "..") == 0) continue;
      R = DS_DiskHasFiles;
      break;
    }
    if (R == DS_DiskIsEmpty && errno != 0) {
      LErreur = errno;
      R = StatutDErreur(LErreur);
    }
    closedir(D);
  }
  if (AMessage && LErreur != 0) {
    const String LSuffixe = u" (" + AvecBarreFinaleDisque(LLecteur) + u")";
    *AMessage = (R == DS_UnKnown ? LoadResString(SDisqueInaccessible) : MessageErreurSysteme(static_cast<Cardinal>(LErreur))) + LSuffixe;
  }
  return R;
}

bool TDisqueInfos::EstPret(EDiskStatus AStatut) {
  switch (AStatut) {
    case DS_Success:
    case DS_FileNotFound:
    case DS_DiskHasFiles:
    case DS_DiskIsEmpty:
    case DS_DiskIsFull: return true;
    default: return false;
  }
}

bool TDisqueInfos::LeDisqueEstPret(const String& AStrLecteur, String* AMessage, bool AEstUnLecteur) {
  return EstPret(GetStatutDisque(AStrLecteur, AMessage, AEstUnLecteur));
}

}  // namespace cy
