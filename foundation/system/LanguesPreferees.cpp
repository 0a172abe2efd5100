#include "foundation/system/LanguesPreferees.h"

#include <unicode/uchar.h>
#include <unicode/uloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>

#include "foundation/base/Chaine.h"

namespace cy {

namespace {

// The calling thread's own list.
thread_local TypeLanguesPreferees tLanguesThread;

struct TEtatProcessus {
  std::mutex Verrou;
  TypeLanguesPreferees Langues;  // each language followed by its primary language
};
TEtatProcessus& EtatProcessus() {
  static TEtatProcessus* s = new TEtatProcessus;  // kept to the very end: threads may still ask
  return *s;
}

std::atomic<Word> sLangueUtilisateur{0};

void AjouterSansDoublon(TypeLanguesPreferees& AListe, Word ALangue) {
  if (LanguePrimaire(ALangue) == 0) return;
  if (std::find(AListe.begin(), AListe.end(), ALangue) == AListe.end()) AListe.push_back(ALangue);
}

// "fr_FR.UTF-8@euro" -> "fr_FR"; "C" and "POSIX" give nothing. One named
// result, built where the caller keeps it: returned from several places, a
// short name was moved, and g++ -O3 lost that a short name is at most 15
// bytes long in the copy of its inline buffer (-Warray-bounds,
// -Wstringop-overflow).
std::string NomLocaleDeVariable(const char* AValeur) {
  std::string R;
  if (!AValeur) return R;
  std::string_view L(AValeur);
  L = L.substr(0, L.find_first_of(".@"));
  if (L != "C" && L != "POSIX") R.assign(L);
  return R;
}

Word LangueDeLocaleProcessus() {
  for (const char* LVariable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string LNom = NomLocaleDeVariable(std::getenv(LVariable));
    if (LNom.empty()) continue;
    if (const Word L = IdLangueDeNomLocale(AsciiToString(LNom))) return L;
  }
  return 0x040C;
}

String ChaineIcu(const UChar* ATampon, int32_t ALongueur) {
  return String(reinterpret_cast<const Char*>(ATampon), static_cast<std::size_t>(ALongueur));
}

}  // namespace

void DefinirLanguesPreferees(const TypeLanguesPreferees& ALangues) {
  TypeLanguesPreferees LListe;
  for (Word L : ALangues) {
    AjouterSansDoublon(LListe, L);
    AjouterSansDoublon(LListe, LanguePrimaire(L));
  }
  {
    TEtatProcessus& E = EtatProcessus();
    std::lock_guard<std::mutex> G(E.Verrou);
    E.Langues = LListe;
  }
  DefinirLanguesPrefereesThread(ALangues);
}

void DefinirLanguesPrefereesThread(const TypeLanguesPreferees& ALangues) { tLanguesThread = ALangues; }

TypeLanguesPreferees LanguesPrefereesThreadSeules() {
  TypeLanguesPreferees R;
  for (Word L : tLanguesThread) AjouterSansDoublon(R, L);
  return R;
}

TypeLanguesPreferees LanguesPrefereesThread() {
  TypeLanguesPreferees R;
  auto AjouterAvecPrimaire = [&R](Word L) {
    AjouterSansDoublon(R, L);
    AjouterSansDoublon(R, LanguePrimaire(L));
  };
  for (Word L : tLanguesThread) AjouterAvecPrimaire(L);
  {
    TEtatProcessus& E = EtatProcessus();
    std::lock_guard<std::mutex> G(E.Verrou);
    for (Word L : E.Langues) AjouterAvecPrimaire(L);
  }
  AjouterAvecPrimaire(LangueUtilisateurParDefaut());
  return R;
}

Word LangueUtilisateurParDefaut() {
  const Word L = sLangueUtilisateur.load(std::memory_order_acquire);
  if (L != 0) return L;
  static const Word sDeLocale = LangueDeLocaleProcessus();
  return sDeLocale;
}

void DefinirLangueUtilisateur(Word AIdLangue) { sLangueUtilisateur.store(AIdLangue, std::memory_order_release); }

Word IdLangueDeNomLocale(const String& ANomLocale) {
  if (ANomLocale.empty() || ANomLocale.size() > 64) return 0;
  std::string LNom = UTF8Encode(ANomLocale);
  std::replace(LNom.begin(), LNom.end(), '-', '_');
  const uint32_t LId = uloc_getLCID(LNom.c_str());
  return LId > 0xFFFF ? 0 : static_cast<Word>(LId);
}

String NomLocaleDeIdLangue(Word AIdLangue) {
  if (LanguePrimaire(AIdLangue) == 0) return String();
  char LNom[96];
  UErrorCode LStatut = U_ZERO_ERROR;
  const int32_t N = uloc_getLocaleForLCID(AIdLangue, LNom, sizeof LNom, &LStatut);
  if (U_FAILURE(LStatut) || N <= 0 || N >= static_cast<int32_t>(sizeof LNom)) return String();
  return AsciiToString(std::string_view(LNom, static_cast<std::size_t>(N)));
}

String NomNatifLangue(Word AIdLangue, bool APays) {
  const String LNomLocale = NomLocaleDeIdLangue(AIdLangue);
  if (LNomLocale.empty()) return String();
  const std::string LLocale = UTF8Encode(LNomLocale);
  UChar LTampon[256];
  UErrorCode LStatut = U_ZERO_ERROR;
  const int32_t N = APays ? uloc_getDisplayName(LLocale.c_str(), LLocale.c_str(), LTampon, 256, &LStatut)
                          : uloc_getDisplayLanguage(LLocale.c_str(), LLocale.c_str(), LTampon, 256, &LStatut);
  if (U_FAILURE(LStatut) || N <= 0 || N > 256) return String();
  String R = ChaineIcu(LTampon, N);
  R[0] = static_cast<Char>(u_toupper(R[0]));
  return R;
}

}  // namespace cy
