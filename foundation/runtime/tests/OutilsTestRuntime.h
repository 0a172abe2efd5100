// Helpers of the runtime's tests: temporary folders, whole-file reads, and a
// child process whose output lines are read with a time limit.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

// Runs a test body in a child process: for what lasts for the whole process
// (an application run stops the idle services for good). The child's
// failures make it exit with 1.
#define CY_DANS_UN_PROCESSUS_NEUF(Corps) \
  EXPECT_EXIT({ Corps(); std::exit(::testing::Test::HasFailure() ? 1 : 0); }, ::testing::ExitedWithCode(0), "")

namespace cy_test {

// A fresh folder removed at the end of the test.
class TDossierTemporaire {
 public:
  TDossierTemporaire() {
    std::string L = (std::filesystem::temp_directory_path() / "cyrtXXXXXX").string();
    FChemin = mkdtemp(L.data());
  }
  ~TDossierTemporaire() {
    std::error_code E;
    std::filesystem::remove_all(FChemin, E);
  }
  const std::string& Chemin() const { return FChemin; }

 private:
  std::string FChemin;
};

inline std::string LireFichier(const std::string& ANom) {
  std::ifstream F(ANom, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(F)), std::istreambuf_iterator<char>());
}

inline void EcrireFichier(const std::string& ANom, const std::string& AContenu) {
  std::ofstream F(ANom, std::ios::binary | std::ios::trunc);
  F << AContenu;
}

// A child process with its standard output on a pipe.
class TProcessus {
 public:
  TProcessus(const std::vector<std::string>& AArguments, const std::vector<std::string>& AEnvironnement = {}) {
    int T[2];
    if (pipe(T) != 0) return;
    posix_spawn_file_actions_t A;
    posix_spawn_file_actions_init(&A);
    posix_spawn_file_actions_adddup2(&A, T[1], 1);
    posix_spawn_file_actions_addclose(&A, T[0]);
    std::vector<std::string> LArgs = AArguments;
    std::vector<char*> LArgv;
    for (auto& S : LArgs) LArgv.push_back(S.data());
    LArgv.push_back(nullptr);
    std::vector<std::string> LEnv;
    for (char** E = environ; *E; ++E) {
      const std::string X = *E;
      bool LRemplace = false;
      for (const auto& N : AEnvironnement) LRemplace |= X.compare(0, N.find('=') + 1, N, 0, N.find('=') + 1) == 0;
      if (!LRemplace) LEnv.push_back(X);
    }
    for (const auto& E : AEnvironnement) LEnv.push_back(E);
    std::vector<char*> LEnvp;
    for (auto& S : LEnv) LEnvp.push_back(S.data());
    LEnvp.push_back(nullptr);
    if (posix_spawn(&FPid, LArgv[0], &A, nullptr, LArgv.data(), LEnvp.data()) != 0) FPid = -1;
    posix_spawn_file_actions_destroy(&A);
    close(T[1]);
    FLecture = T[0];
  }
  ~TProcessus() {
    if (FPid > 0 && !FTermine) {
      kill(FPid, SIGKILL);
      Attendre(5000);
    }
    if (FLecture >= 0) close(FLecture);
  }
  pid_t Pid() const { return FPid; }

  // The next line of output, or false after ADelaiMs or at its end.
  bool LireLigne(std::string& ALigne, int ADelaiMs = 10000) {
    const auto LFin = std::chrono::steady_clock::now() + std::chrono::milliseconds(ADelaiMs);
    for (;;) {
      const auto P = FTampon.find('\n');
      if (P != std::string::npos) {
        ALigne = FTampon.substr(0, P);
        FTampon.erase(0, P + 1);
        FLignes.push_back(ALigne);
        return true;
      }
      const auto LReste = std::chrono::duration_cast<std::chrono::milliseconds>(LFin - std::chrono::steady_clock::now()).count();
      if (LReste <= 0) return false;
      pollfd F{FLecture, POLLIN, 0};
      if (poll(&F, 1, static_cast<int>(LReste)) <= 0) continue;
      char B[4096];
      const ssize_t N = read(FLecture, B, sizeof B);
      if (N <= 0) return false;
      FTampon.append(B, static_cast<std::size_t>(N));
    }
  }
  // Reads lines until one equals AAttendue.
  bool AttendreLigne(const std::string& AAttendue, int ADelaiMs = 10000) {
    std::string L;
    while (LireLigne(L, ADelaiMs))
      if (L == AAttendue) return true;
    return false;
  }
  // Every line up to the end of the output.
  std::vector<std::string> LireTout(int ADelaiMs = 10000) {
    std::string L;
    while (LireLigne(L, ADelaiMs)) {
    }
    return FLignes;
  }
  // The exit code (-1 when it did not end in time or ended by a signal).
  int Attendre(int ADelaiMs = 10000) {
    const auto LFin = std::chrono::steady_clock::now() + std::chrono::milliseconds(ADelaiMs);
    while (std::chrono::steady_clock::now() < LFin) {
      int S = 0;
      const pid_t R = waitpid(FPid, &S, WNOHANG);
      if (R == FPid) {
        FTermine = true;
        return WIFEXITED(S) ? WEXITSTATUS(S) : -1;
      }
      usleep(10000);
    }
    return -1;
  }
  const std::vector<std::string>& Lignes() const { return FLignes; }

 private:
  pid_t FPid = -1;
  int FLecture = -1;
  bool FTermine = false;
  std::string FTampon;
  std::vector<std::string> FLignes;
};

}  // namespace cy_test
