#include "foundation/base/ComparaisonLocale.h"

#include <unicode/coll.h>
#include <unicode/locid.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace cy {

namespace {

std::atomic<TFonctionComparaisonLocale> gFonction{nullptr};

// The collator is created on first use and only read afterwards: ICU allows
// several threads to compare with one collator at once. A collator replaced
// by DefinirLocaleComparaison is kept until the end of the process, since a
// thread may still be comparing with it.
struct TCollateurs {
  std::mutex Verrou;
  std::string NomLocale = "fr";
  std::atomic<icu::Collator*> Courant{nullptr};
  std::vector<std::unique_ptr<icu::Collator>> Tous;
};

TCollateurs& Collateurs() {
  static TCollateurs* sCollateurs = new TCollateurs;  // lives until the end, used by late destructors
  return *sCollateurs;
}

// Must be called with the lock held.
icu::Collator* CreerCollateur(TCollateurs& C) {
  UErrorCode LErreur = U_ZERO_ERROR;
  std::unique_ptr<icu::Collator> L(icu::Collator::createInstance(icu::Locale(C.NomLocale.c_str()), LErreur));
  if (U_FAILURE(LErreur) || !L) return nullptr;
  L->setStrength(icu::Collator::TERTIARY);
  icu::Collator* P = L.get();
  C.Tous.push_back(std::move(L));
  C.Courant.store(P, std::memory_order_release);
  return P;
}

icu::Collator* Collateur() {
  TCollateurs& C = Collateurs();
  if (icu::Collator* P = C.Courant.load(std::memory_order_acquire)) return P;
  std::lock_guard<std::mutex> L(C.Verrou);
  if (icu::Collator* P = C.Courant.load(std::memory_order_acquire)) return P;
  return CreerCollateur(C);
}

Integer ComparerUnites(const Char* A, Integer LA, const Char* B, Integer LB) {
  const int R = std::char_traits<Char>::compare(A, B, static_cast<std::size_t>(LA < LB ? LA : LB));
  if (R != 0) return R < 0 ? -1 : 1;
  return LA < LB ? -1 : (LA > LB ? 1 : 0);
}

}  // namespace

Integer ComparerChainesCollateur(const Char* A, Integer ALongueurA, const Char* B, Integer ALongueurB) {
  icu::Collator* LCollateur = Collateur();
  if (!LCollateur) return ComparerUnites(A, ALongueurA, B, ALongueurB);  // no locale data at all
  UErrorCode LErreur = U_ZERO_ERROR;
  const UCollationResult R = LCollateur->compare(A, ALongueurA, B, ALongueurB, LErreur);
  if (U_FAILURE(LErreur)) return ComparerUnites(A, ALongueurA, B, ALongueurB);
  return R == UCOL_LESS ? -1 : (R == UCOL_GREATER ? 1 : 0);
}

Integer ComparerChainesLocale(const String& A, const String& B) {
  // Equal code units are equal under any collation strength; this also covers
  // two references to one string.
  if (&A == &B) return 0;
  const Integer LA = static_cast<Integer>(A.size());
  const Integer LB = static_cast<Integer>(B.size());
  if (LA == LB && std::char_traits<Char>::compare(A.data(), B.data(), A.size()) == 0) return 0;
  TFonctionComparaisonLocale F = gFonction.load(std::memory_order_acquire);
  if (!F) F = &ComparerChainesCollateur;
  return F(A.data(), LA, B.data(), LB);
}

TFonctionComparaisonLocale InstallerComparaisonLocale(TFonctionComparaisonLocale AFonction) {
  return gFonction.exchange(AFonction, std::memory_order_acq_rel);
}

void DefinirLocaleComparaison(const char* ANomLocale) {
  TCollateurs& C = Collateurs();
  std::lock_guard<std::mutex> L(C.Verrou);
  C.NomLocale = (ANomLocale && *ANomLocale) ? ANomLocale : "fr";
  CreerCollateur(C);
}

String LocaleComparaison() {
  TCollateurs& C = Collateurs();
  std::lock_guard<std::mutex> L(C.Verrou);
  return String(C.NomLocale.begin(), C.NomLocale.end());
}

}  // namespace cy
