#include "foundation/runtime/Logger.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"

namespace cy {

namespace {

// The prefixes and the registry are shared by every thread that logs.
std::recursive_mutex gVerrouLoggers;
std::vector<String> gPrefixes;
struct TEntree {
  TLogger* Logger;
  bool Owned;
};
std::map<String, TEntree>* gRegistre = new std::map<String, TEntree>;
TNilLogger* gNilLogger = nullptr;
bool gLiberationNil = false;

// Under a debugger a logger into a debugging buffer is there from the start.
bool SousDebogueur() {
  const int D = open("/proc/self/status", O_RDONLY | O_CLOEXEC);
  if (D < 0) return false;
  char B[4096];
  const ssize_t N = read(D, B, sizeof B - 1);
  close(D);
  if (N <= 0) return false;
  B[N] = 0;
  const char* P = std::strstr(B, "TracerPid:");
  return P && std::atoi(P + 10) != 0;
}

struct TFinModuleLoggers {
  TFinModuleLoggers() {
    if (SousDebogueur()) (*gRegistre)[u"debug"] = {Construire<TDebugLogger>(), true};
  }
  ~TFinModuleLoggers() {
    TLogger::LibererRegistre();
    TNilLogger::LibererInstance();
  }
} gFinModuleLoggers;

}  // namespace

TLogger::~TLogger() {
  if (FStorage) FStorage->Free();
}

void TLogger::Free() {
  {
    std::lock_guard<std::recursive_mutex> L(gVerrouLoggers);
    if (this == gNilLogger && !gLiberationNil) return;
  }
  TObject::Free();
}

void TLogger::Clear() {
  if (FStorage) FStorage->clear();
  FPrefixWritten = false;
}

void TLogger::EcrirePrefixes() {
  if (FPrefixWritten) return;
  std::lock_guard<std::recursive_mutex> L(gVerrouLoggers);
  for (const auto& P : gPrefixes) FStorage->ad(P);
  FPrefixWritten = true;
}

TLogger& TLogger::ad(const String& AStr) {
  EcrirePrefixes();
  FStorage->ad(AStr);
  return *this;
}

TLogger& TLogger::adln() {
  EcrirePrefixes();
  FStorage->adln();
  FPrefixWritten = false;
  return *this;
}

TLogger& TLogger::adln(const String& AStr) { return ad(AStr).adln(); }

TLogger& TLogger::adfln(const String& aFormatString, std::initializer_list<TVarRec> aArgs) {
  return adln(FormatTableau(aFormatString, aArgs.begin(), aArgs.size(), FormatSettings()));
}

void TLogger::PushPrefixe(const String& APrefixe) {
  std::lock_guard<std::recursive_mutex> L(gVerrouLoggers);
  gPrefixes.push_back(APrefixe);
}

void TLogger::PopPrefixe() {
  std::lock_guard<std::recursive_mutex> L(gVerrouLoggers);
  if (!gPrefixes.empty()) gPrefixes.pop_back();
}

TLogger* TLogger::GetLogger(const String& ANom) {
  std::lock_guard<std::recursive_mutex> L(gVerrouLoggers);
  if (!gRegistre) return nullptr;
  auto It = gRegistre->find(ANom);
  return It == gRegistre->end() ? nullptr : It->second.Logger;
}

bool TLogger::HasLogger(const String& ANom) {
  std::lock_guard<std::recursive_mutex> L(gVerrouLoggers);
  return gRegistre && gRegistre->count(ANom) != 0;
}

void TLogger::SetLogger(const String& ANom, TLogger* ALogger, bool AOwned) {
  if (!ALogger) {
    UnsetLogger(ANom);
    return;
  }
  std::lock_guard<std::recursive_mutex> L(gVerrouLoggers);
  if (!gRegistre) return;
  auto It = gRegistre->find(ANom);
  if (It != gRegistre->end()) {
    if (It->second.Owned && It->second.Logger != ALogger) It->second.Logger->Free();
    It->second = {ALogger, AOwned};
  } else {
    (*gRegistre)[ANom] = {ALogger, AOwned};
  }
}

void TLogger::UnsetLogger(const String& ANom) {
  std::lock_guard<std::recursive_mutex> L(gVerrouLoggers);
  if (!gRegistre) return;
  auto It = gRegistre->find(ANom);
  if (It == gRegistre->end()) return;
  const TEntree E = It->second;
  gRegistre->erase(It);
  if (E.Owned) E.Logger->Free();
}

void TLogger::Log(const String& ANom, const String& AString) {
  std::lock_guard<std::recursive_mutex> L(gVerrouLoggers);
  if (TLogger* G = GetLogger(ANom)) G->adln(AString);
}

void TLogger::Log(const String& ANom, const String& AString, std::initializer_list<TVarRec> AFmtArgs) {
  std::lock_guard<std::recursive_mutex> L(gVerrouLoggers);
  if (TLogger* G = GetLogger(ANom)) G->adfln(AString, AFmtArgs);
}

void TLogger::LibererRegistre() {
  std::lock_guard<std::recursive_mutex> L(gVerrouLoggers);
  if (!gRegistre) return;
  for (auto& [N, E] : *gRegistre)
    if (E.Owned) E.Logger->Free();
  delete gRegistre;
  gRegistre = nullptr;
}

TNilLogger* TNilLogger::Creer() {
  std::lock_guard<std::recursive_mutex> L(gVerrouLoggers);
  if (!gNilLogger) gNilLogger = Construire<TNilLogger>();
  return gNilLogger;
}

void TNilLogger::BeforeDestruction() {
  {
    std::lock_guard<std::recursive_mutex> L(gVerrouLoggers);
    if (this == gNilLogger) gNilLogger = nullptr;
  }
  TLogger::BeforeDestruction();
}

void TNilLogger::LibererInstance() {
  std::lock_guard<std::recursive_mutex> L(gVerrouLoggers);
  if (!gNilLogger) return;
  gLiberationNil = true;
  TNilLogger* N = gNilLogger;
  gNilLogger = nullptr;
  N->Free();
  gLiberationNil = false;
}

}  // namespace cy
