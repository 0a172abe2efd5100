#include "foundation/system/LanceurProcessus.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "foundation/base/Chaine.h"

extern char** environ;

namespace cy {

Integer ExecuterProgramme(const TArray<String>& AArguments, std::string* ASortie) {
  if (AArguments.empty() || AArguments[0].empty()) return -1;
  std::vector<std::string> LArgs;
  LArgs.reserve(AArguments.size());
  for (const auto& A : AArguments) LArgs.push_back(UTF8Encode(A));
  std::vector<char*> LArgv;
  for (auto& A : LArgs) LArgv.push_back(A.data());
  LArgv.push_back(nullptr);
  int LTube[2] = {-1, -1};
  if (ASortie && ::pipe2(LTube, O_CLOEXEC) != 0) return -1;
  posix_spawn_file_actions_t LActions;
  posix_spawn_file_actions_init(&LActions);
  posix_spawn_file_actions_addopen(&LActions, 0, "/dev/null", O_RDONLY, 0);
  if (ASortie) posix_spawn_file_actions_adddup2(&LActions, LTube[1], 1);
  pid_t LPid = -1;
  const int E = posix_spawn(&LPid, LArgv[0], &LActions, nullptr, LArgv.data(), environ);
  posix_spawn_file_actions_destroy(&LActions);
  if (ASortie) ::close(LTube[1]);
  if (E != 0) {
    if (ASortie) ::close(LTube[0]);
    return -1;
  }
  if (ASortie) {
    char LTampon[4096];
    for (;;) {
      const ssize_t N = ::read(LTube[0], LTampon, sizeof LTampon);
      if (N < 0 && errno == EINTR) continue;
      if (N <= 0) break;
      if (ASortie->size() < (1u << 20)) ASortie->append(LTampon, static_cast<std::size_t>(N));
    }
    ::close(LTube[0]);
  }
  int LStatut = 0;
  while (::waitpid(LPid, &LStatut, 0) < 0)
    if (errno != EINTR) return -1;
  return WIFEXITED(LStatut) ? WEXITSTATUS(LStatut) : -1;
}

Integer ExecuterProgrammeFichiers(const TArray<String>& AArguments, const String& AEntree, const String& ASortie) {
  if (AArguments.empty() || AArguments[0].empty()) return -1;
  std::vector<std::string> LArgs;
  LArgs.reserve(AArguments.size());
  for (const auto& A : AArguments) LArgs.push_back(UTF8Encode(A));
  std::vector<char*> LArgv;
  for (auto& A : LArgs) LArgv.push_back(A.data());
  LArgv.push_back(nullptr);
  const int LEntree = ::open(UTF8Encode(AEntree).c_str(), O_RDONLY | O_CLOEXEC);
  if (LEntree < 0) return -1;
  const int LSortie = ::open(UTF8Encode(ASortie).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (LSortie < 0) {
    ::close(LEntree);
    return -1;
  }
  posix_spawn_file_actions_t LActions;
  posix_spawn_file_actions_init(&LActions);
  posix_spawn_file_actions_adddup2(&LActions, LEntree, 0);
  posix_spawn_file_actions_adddup2(&LActions, LSortie, 1);
  pid_t LPid = -1;
  const int E = posix_spawn(&LPid, LArgv[0], &LActions, nullptr, LArgv.data(), environ);
  posix_spawn_file_actions_destroy(&LActions);
  ::close(LEntree);
  ::close(LSortie);
  if (E != 0) return -1;
  int LStatut = 0;
  while (::waitpid(LPid, &LStatut, 0) < 0)
    if (errno != EINTR) return -1;
  return WIFEXITED(LStatut) ? WEXITSTATUS(LStatut) : -1;
}

}  // namespace cy
