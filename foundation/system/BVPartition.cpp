#include "foundation/system/BVPartition.h"

#include <sys/statfs.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/base/Chaine.h"

namespace cy {

namespace {

// Magic numbers of network file systems (statfs f_type).
constexpr unsigned long cSystemesFichiersDistants[] = {
    0x6969,      // NFS
    0x517B,      // SMB
    0xFF534D42,  // CIFS
    0xFE534D42,  // SMB2
    0x5346414F,  // AFS
    0x6B414653,  // kAFS
    0x00C36400,  // Ceph
    0x01021997,  // 9P
    0x564C,      // NCP
    0x73757245,  // Coda
    0x0BD00BD0,  // Lustre
    0x47504653,  // GPFS
    0x013111A8,  // IBRIX
    0x19830326,  // FhGFS / BeeGFS
};
constexpr unsigned long cSystemeFichiersFuse = 0x65735546;

// "\040" and the other octal escapes of /proc/self/mounts.
std::string DesechapperPointMontage(const std::string& S) {
  std::string R;
  for (std::size_t I = 0; I < S.size(); ++I) {
    if (S[I] == '\\' && I + 3 < S.size()) {
      const std::string LOctal = S.substr(I + 1, 3);
      if (LOctal.size() == 3 && LOctal.find_first_not_of("01234567") == std::string::npos) {
        R.push_back(static_cast<char>(std::stoi(LOctal, nullptr, 8)));
        I += 3;
        continue;
      }
    }
    R.push_back(S[I]);
  }
  return R;
}

// The type of the mount that holds the path ("fuse.sshfs", "fuseblk"...);
// the longest mount point that is a prefix of the path wins.
std::string TypeMontageDuChemin(const std::string& AChemin) {
  std::ifstream LMontages("/proc/self/mounts");
  std::string LLigne, LMeilleurType;
  std::size_t LMeilleureLongueur = 0;
  while (std::getline(LMontages, LLigne)) {
    std::istringstream LChamps(LLigne);
    std::string LSource, LPoint, LType;
    if (!(LChamps >> LSource >> LPoint >> LType)) continue;
    LPoint = DesechapperPointMontage(LPoint);
    const bool LPrefixe = LPoint == "/" || (AChemin.compare(0, LPoint.size(), LPoint) == 0 &&
                                            (AChemin.size() == LPoint.size() || AChemin[LPoint.size()] == '/'));
    if (LPrefixe && LPoint.size() >= LMeilleureLongueur) {
      LMeilleureLongueur = LPoint.size();
      LMeilleurType = LType;
    }
  }
  return LMeilleurType;
}

}  // namespace

bool EstMembreAdministrateurs() { return geteuid() == 0; }

bool TBVPartition::EstDisqueDistant(const String& APartionName) {
  if (APartionName.empty()) return false;
  try {
    std::string LChemin = UTF8Encode(APartionName);
    struct statfs LInfos {};
    // A path that does not exist yet is judged by its nearest existing parent.
    while (statfs(LChemin.c_str(), &LInfos) != 0) {
      if (LChemin == "/" || LChemin == ".") return false;
      while (LChemin.size() > 1 && LChemin.back() == '/') LChemin.pop_back();
      const std::size_t LSeparateur = LChemin.rfind('/');
      if (LSeparateur == std::string::npos) LChemin = ".";
      else LChemin.erase(LSeparateur == 0 ? 1 : LSeparateur);
    }
    const unsigned long LType = static_cast<unsigned long>(LInfos.f_type);
    for (unsigned long LDistant : cSystemesFichiersDistants)
      if (LType == LDistant) return true;
    if (LType == cSystemeFichiersFuse) {
      // FUSE serves network file systems (sshfs, s3fs...) and local disks
      // ("fuseblk", such as NTFS volumes); only the latter are local.
      std::string LAbsolu = LChemin;
      if (char* LReel = realpath(LChemin.c_str(), nullptr)) {
        LAbsolu = LReel;
        std::free(LReel);
      }
      return TypeMontageDuChemin(LAbsolu) != "fuseblk";
    }
    return false;
  } catch (...) {
    return false;
  }
}

}  // namespace cy
