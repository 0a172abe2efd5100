#include "foundation/system/InfosSysteme.h"

#include <sys/utsname.h>

#include <fstream>
#include <string>

#include "foundation/base/Chaine.h"
#include "foundation/system/RestrictionsApiWindows.h"

namespace cy {

CY_DEFINIR_RECORD(TypeInfoOS)

namespace {

// The leading "a.b.c" numbers of a kernel release ("6.1.0-18-amd64").
String VersionNoyau(const std::string& ARelease) {
  std::string R;
  int LGroupes = 0;
  bool LChiffre = false;
  for (char C : ARelease) {
    if (C >= '0' && C <= '9') {
      R += C;
      LChiffre = true;
    } else if (C == '.' && LChiffre && LGroupes < 2) {
      R += C;
      ++LGroupes;
      LChiffre = false;
    } else {
      break;
    }
  }
  if (!R.empty() && R.back() == '.') R.pop_back();
  return UTF8ToString(R);
}

// PRETTY_NAME of os-release, unquoted.
String NomDistribution() {
  for (const char* LFichier : {"/etc/os-release", "/usr/lib/os-release"}) {
    std::ifstream F(LFichier);
    std::string LLigne;
    while (std::getline(F, LLigne)) {
      if (LLigne.rfind("PRETTY_NAME=", 0) != 0) continue;
      std::string V = LLigne.substr(12);
      if (V.size() >= 2 && (V.front() == '"' || V.front() == '\'') && V.back() == V.front()) V = V.substr(1, V.size() - 2);
      return UTF8ToString(V);
    }
  }
  return String();
}

}  // namespace

String NomArchitectureProcesseur(const String& AMachine) {
  if (AMachine == u"x86_64" || AMachine == u"amd64") return u"PROCESSOR_ARCHITECTURE_AMD64";
  if (AMachine == u"i386" || AMachine == u"i486" || AMachine == u"i586" || AMachine == u"i686")
    return u"PROCESSOR_ARCHITECTURE_INTEL";
  if (AMachine == u"aarch64" || AMachine == u"arm64") return u"PROCESSOR_ARCHITECTURE_ARM64";
  if (StartsStr(u"arm", AMachine)) return u"PROCESSOR_ARCHITECTURE_ARM";
  if (AMachine == u"ia64") return u"PROCESSOR_ARCHITECTURE_IA64";
  return AMachine;
}

void TypeInfoOS::Remplir() {
  utsname LNom{};
  if (uname(&LNom) != 0) return;
  Version = VersionNoyau(LNom.release);
  ServicePack = Copy(NomDistribution(), 1, 128);
  ProductType = UTF8ToString(LNom.sysname);
  ProcesseurArchitecture = NomArchitectureProcesseur(UTF8ToString(LNom.machine));
  InformationsComplementaires = RestrictionsApiWindows().InformationsComplementairesUserAgent;
}

String TypeInfoOS::EnChaine() const {
  String R = u"Version=" + Version + u";ServicePack=" + ServicePack + u";Type=" + ProductType +
             u";ArchitectureProcesseur=" + ProcesseurArchitecture;
  if (!InformationsComplementaires.empty()) R += u";RestrictionsApiWindows=" + InformationsComplementaires;
  return R;
}

TypeInfoOS GetInfoOS() {
  static const TypeInfoOS sInfo = [] {
    TypeInfoOS R;
    R.Remplir();
    return R;
  }();
  return sInfo;
}

String InfoOSEnChaine() { return GetInfoOS().EnChaine(); }

}  // namespace cy
