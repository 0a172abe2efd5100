#include "foundation/system/LigneDeCommande.h"

#include <atomic>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>

#include "foundation/base/Chaine.h"

namespace cy {

namespace {

// The arguments, set at start-up (or read on first use), and the count
// computed from them on first use (-1 until then).
struct TArgumentsLigneDeCommande {
  std::mutex Verrou;
  bool Charges = false;
  TArray<String> Valeurs;
};

TArgumentsLigneDeCommande& ArgumentsLigneDeCommande() {
  static TArgumentsLigneDeCommande* sArguments = new TArgumentsLigneDeCommande;  // read up to the process's end
  return *sArguments;
}

std::atomic<Integer> sParamCountLigneDeCommande{-1};

TArray<String> LireCmdlineLigneDeCommande() {
  TArray<String> R;
  std::ifstream LFichier("/proc/self/cmdline", std::ios::binary);
  const std::string LContenu((std::istreambuf_iterator<char>(LFichier)), std::istreambuf_iterator<char>());
  std::size_t LDebut = 0;
  while (LDebut < LContenu.size()) {
    std::size_t LFin = LContenu.find('\0', LDebut);
    if (LFin == std::string::npos) LFin = LContenu.size();
    R.push_back(UTF8ToString(std::string_view(LContenu).substr(LDebut, LFin - LDebut)));
    LDebut = LFin + 1;
  }
  return R;
}

// Reads the arguments from the process on first use when main() did not give
// them; called with the lock held.
void ChargerArgumentsSiNecessaire(TArgumentsLigneDeCommande& A) {
  if (!A.Charges) {
    A.Valeurs = LireCmdlineLigneDeCommande();
    A.Charges = true;
  }
}

TArray<String> CopieArgumentsLigneDeCommande() {
  TArgumentsLigneDeCommande& A = ArgumentsLigneDeCommande();
  std::lock_guard<std::mutex> L(A.Verrou);
  ChargerArgumentsSiNecessaire(A);
  return A.Valeurs;
}

String ArgumentLigneDeCommande(Integer AIndex) {
  TArgumentsLigneDeCommande& A = ArgumentsLigneDeCommande();
  std::lock_guard<std::mutex> L(A.Verrou);
  ChargerArgumentsSiNecessaire(A);
  if (AIndex < 0 || static_cast<std::size_t>(AIndex) >= A.Valeurs.size()) return String();
  return A.Valeurs[static_cast<std::size_t>(AIndex)];
}

}  // namespace

void TLigneDeCommande::Initialiser(int argc, const char* const* argv) {
  TArray<String> LArguments;
  for (int I = 0; I < argc && argv && argv[I]; ++I) LArguments.push_back(UTF8ToString(argv[I]));
  DefinirArguments(LArguments);
}

void TLigneDeCommande::DefinirArguments(const TArray<String>& AArguments) {
  TArgumentsLigneDeCommande& A = ArgumentsLigneDeCommande();
  std::lock_guard<std::mutex> L(A.Verrou);
  A.Valeurs = AArguments;
  A.Charges = true;
  sParamCountLigneDeCommande.store(-1, std::memory_order_relaxed);
}

Integer TLigneDeCommande::ParamCount() {
  Integer R = sParamCountLigneDeCommande.load(std::memory_order_relaxed);
  if (R >= 0) return R;
  // Two threads racing here compute the same value.
  const TArray<String> LArguments = CopieArgumentsLigneDeCommande();
  const Integer LNombre = LArguments.empty() ? 0 : static_cast<Integer>(LArguments.size()) - 1;
  R = LNombre;
  for (Integer I = 1; I <= LNombre; ++I)
    if (LArguments[static_cast<std::size_t>(I)] == u"--") {
      R = I - 1;
      break;
    }
  sParamCountLigneDeCommande.store(R, std::memory_order_relaxed);
  return R;
}

String TLigneDeCommande::ParamStr(Integer AIndex) {
  if (AIndex < 0 || AIndex > ParamCount()) return String();
  return ArgumentLigneDeCommande(AIndex);
}

bool TLigneDeCommande::ParametreEstUneOption(const String& AParam) {
  if (AParam.empty()) return false;
  if (AParam[0] == u'-') return true;
  // On this platform absolute paths begin with "/" as well: "/svc" is an
  // option, "/etc/cy.conf" a value.
  return AParam[0] == u'/' && AParam.find(u'/', 1) == String::npos;
}

bool TLigneDeCommande::IemeParametreEst(Integer AIndex, const String& aCommutateur) {
  const String LParam = ParamStr(AIndex);
  if (LParam.size() != aCommutateur.size() + 1) return false;
  return (LParam[0] == u'-' || LParam[0] == u'/') && LParam.compare(1, String::npos, aCommutateur) == 0;
}

bool TLigneDeCommande::ParametrePresent(const String& aCommutateur) {
  const Integer N = ParamCount();
  for (Integer I = 0; I <= N; ++I)
    if (IemeParametreEst(I, aCommutateur)) return true;
  return false;
}

bool TLigneDeCommande::ValeurParam(const String& aCommutateur, String& aValeur) {
  const Integer N = ParamCount();
  for (Integer I = 0; I <= N; ++I) {
    if (!IemeParametreEst(I, aCommutateur)) continue;
    aValeur = ParamStr(I + 1);
    return !ParametreEstUneOption(aValeur);
  }
  return false;
}

}  // namespace cy
