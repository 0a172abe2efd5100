#include "foundation/system/GestionMessagesWindowsInterProcessus.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "foundation/base/Chaine.h"
#include "foundation/base/Format.h"

namespace cy {

namespace {

const char16_t* NomOperationInterProcessus(TypeOperationInterProcessus AOperation) {
  switch (AOperation) {
    case OIP_ArretDemande: return u"OIP_ArretDemande";
  }
  return u"";
}

int SignalOperationInterProcessus(TypeOperationInterProcessus AOperation) {
  switch (AOperation) {
    case OIP_ArretDemande: return SIGTERM;
  }
  return 0;
}

// The program name of a process: the last part of its executable's path
// (" (deleted)" dropped when it was replaced on disk).
std::string ProgrammeDuProcessus(const std::string& APid) {
  char LCible[4096];
  const ssize_t N = readlink(("/proc/" + APid + "/exe").c_str(), LCible, sizeof LCible - 1);
  if (N <= 0) return std::string();
  std::string LChemin(LCible, static_cast<std::size_t>(N));
  const std::string cSupprime = " (deleted)";
  if (LChemin.size() > cSupprime.size() && LChemin.compare(LChemin.size() - cSupprime.size(), cSupprime.size(), cSupprime) == 0)
    LChemin.resize(LChemin.size() - cSupprime.size());
  const std::size_t LBarre = LChemin.rfind('/');
  return LBarre == std::string::npos ? LChemin : LChemin.substr(LBarre + 1);
}

}  // namespace

TypeMessageInterProcessus MessageInterProcessus(const String& ANomApplication, TypeOperationInterProcessus AOperation) {
  TypeMessageInterProcessus R;
  R.NomApplication = LowerCase(ANomApplication);
  if (EndsStr(u".exe", R.NomApplication)) R.NomApplication.resize(R.NomApplication.size() - 4);
  R.Nom = Format(u"%s#%s", LowerCase(ANomApplication), NomOperationInterProcessus(AOperation));
  R.Signal = SignalOperationInterProcessus(AOperation);
  return R;
}

Integer DiffuserMessageInterProcessus(const TypeMessageInterProcessus& AMessage, bool AAvecSession) {
  if (AMessage.Signal == 0 || AMessage.NomApplication.empty()) return 0;
  const pid_t LMoi = getpid();
  const uid_t LCompte = geteuid();
  const pid_t LSession = getsid(0);
  Integer LNombre = 0;
  DIR* D = opendir("/proc");
  if (!D) return 0;
  while (dirent* E = readdir(D)) {
    char* LFin = nullptr;
    const long LPid = std::strtol(E->d_name, &LFin, 10);
    if (LPid <= 0 || *LFin != 0 || LPid == LMoi) continue;
    struct stat LInfos {};
    if (stat((std::string("/proc/") + E->d_name).c_str(), &LInfos) != 0 || LInfos.st_uid != LCompte) continue;
    if (LowerCase(UTF8ToString(ProgrammeDuProcessus(E->d_name))) != AMessage.NomApplication) continue;
    if (AAvecSession && getsid(static_cast<pid_t>(LPid)) != LSession) continue;
    if (kill(static_cast<pid_t>(LPid), AMessage.Signal) == 0) ++LNombre;
  }
  closedir(D);
  return LNombre;
}

}  // namespace cy
