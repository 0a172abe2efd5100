#include "foundation/base/ChainePartagee.h"

#include <algorithm>
#include <mutex>
#include <new>
#include <vector>

#include "foundation/base/Exception.h"
#include "foundation/base/TypeInfo.h"

namespace cy {

CY_RESOURCESTRING(ChainePartagee, STexteTropLong, u"Texte trop long pour un champ de ligne (%d caractères)");
CY_RESOURCESTRING(ChainePartagee, SPagesTextesEpuisees, u"Plus de place pour les textes des lignes (%d pages)");

namespace detail_chainepartagee {

Byte* gPages[kNombreEmplacements];

namespace {

[[noreturn]] void LongueurTropGrande(std::size_t ALongueur) {
  throw EArgumentException(STexteTropLong, static_cast<Int64>(ALongueur));
}

// The start of each page. Its count of live blocks holds a large reserve
// while the page is some thread's current page, so that blocks carved there
// cost no atomic operation; closing the page gives back what it did not use.
struct TEntetePage {
  std::atomic<Int64> Vivants;
  Cardinal Emplacement;
};
constexpr std::size_t kDebutBlocs = 16;
static_assert(sizeof(TEntetePage) <= kDebutBlocs);
constexpr Int64 kReserve = Int64(1) << 40;
// Longer blocks are allocated on their own: a page would keep too much room
// unused behind them.
constexpr std::size_t kBlocSepareMin = kOctetsPage / 16;

TEntetePage* Entete(Byte* APage) noexcept { return reinterpret_cast<TEntetePage*>(APage); }

// The slots of the page table. Kept for the whole process (texts of static
// objects are freed after every static has gone).
struct TEmplacements {
  std::mutex Verrou;
  std::vector<Cardinal> Libres;
  Cardinal Prochain = 1;
};
TEmplacements& Emplacements() {
  static auto* s = new TEmplacements();
  return *s;
}

Cardinal PrendreEmplacement(Byte* ADebut) {
  TEmplacements& E = Emplacements();
  std::lock_guard<std::mutex> L(E.Verrou);
  Cardinal R;
  if (!E.Libres.empty()) {
    R = E.Libres.back();
    E.Libres.pop_back();
  } else {
    if (E.Prochain >= kNombreEmplacements) throw EOutOfMemory(SPagesTextesEpuisees, static_cast<Int64>(E.Prochain));
    R = E.Prochain++;
  }
  gPages[R] = ADebut;
  return R;
}

void RendreEmplacement(Cardinal AEmplacement) noexcept {
  TEmplacements& E = Emplacements();
  std::lock_guard<std::mutex> L(E.Verrou);
  gPages[AEmplacement] = nullptr;
  E.Libres.push_back(AEmplacement);
}

void LibererPage(Byte* APage) noexcept {
  RendreEmplacement(Entete(APage)->Emplacement);
  Entete(APage)->~TEntetePage();
  ::operator delete(APage);
}

// The page a thread carves its new blocks from.
struct TPageCourante {
  Byte* Page = nullptr;
  std::size_t Position = 0;
  Int64 Alloues = 0;

  ~TPageCourante() { Fermer(); }
  void Fermer() noexcept {
    if (!Page) return;
    const Int64 LRendus = kReserve - Alloues;
    if (Entete(Page)->Vivants.fetch_sub(LRendus, std::memory_order_acq_rel) == LRendus) LibererPage(Page);
    Page = nullptr;
  }
  void Ouvrir() {
    Fermer();
    Byte* P = static_cast<Byte*>(::operator new(kOctetsPage));
    auto* E = ::new (P) TEntetePage{{kReserve}, 0};
    try {
      E->Emplacement = PrendreEmplacement(P);
    } catch (...) {
      ::operator delete(P);
      throw;
    }
    Page = P;
    Position = kDebutBlocs;
    Alloues = 0;
  }
};
thread_local TPageCourante tPageCourante;

std::size_t OctetsBlocPour(std::size_t ALongueur, bool ALarge) {
  return (DecalageUnites(ALongueur, ALarge) + ALongueur * (ALarge ? 2 : 1) + 3) & ~std::size_t(3);
}

}  // namespace

Cardinal Creer(std::u16string_view AValeur) {
  const std::size_t N = AValeur.size();
  if (N > 0x7FFFFFF0u / sizeof(Char)) LongueurTropGrande(N);
  const bool LLarge = std::any_of(AValeur.begin(), AValeur.end(), [](Char C) { return C > 0xFF; });
  const std::size_t LOctets = OctetsBlocPour(N, LLarge);
  Byte LForme = LLarge ? kLarge : 0;
  Byte* B;
  Cardinal H;
  if (LOctets >= kBlocSepareMin) {
    B = static_cast<Byte*>(::operator new(LOctets));
    try {
      H = PrendreEmplacement(B) << kBitsDecalage;
    } catch (...) {
      ::operator delete(B);
      throw;
    }
    LForme |= kHorsPage;
  } else {
    TPageCourante& P = tPageCourante;
    if (!P.Page || P.Position + LOctets > kOctetsPage) P.Ouvrir();
    B = P.Page + P.Position;
    H = (Entete(P.Page)->Emplacement << kBitsDecalage) | static_cast<Cardinal>(P.Position / 4);
    P.Position += LOctets;
    ++P.Alloues;
  }
  ::new (B) std::atomic<Cardinal>(1);
  B[4] = static_cast<Byte>((std::min<std::size_t>(N, kLongueurCourteMax + 1) << 2) | LForme);
  if (N > kLongueurCourteMax) {
    const Cardinal L = static_cast<Cardinal>(N);
    std::memcpy(B + 5, &L, 4);
  }
  Byte* U = B + DecalageUnites(N, LLarge);
  if (LLarge)
    std::memcpy(U, AValeur.data(), N * sizeof(Char));
  else
    for (std::size_t I = 0; I < N; ++I) U[I] = static_cast<Byte>(AValeur[I]);
  return H;
}

void Liberer(Cardinal H) noexcept {
  Byte* B = Bloc(H);
  Compte(B).~atomic();
  if (B[4] & kHorsPage) {
    RendreEmplacement(H >> kBitsDecalage);
    ::operator delete(B);
    return;
  }
  Byte* P = gPages[H >> kBitsDecalage];
  if (Entete(P)->Vivants.fetch_sub(1, std::memory_order_acq_rel) == 1) LibererPage(P);
}

}  // namespace detail_chainepartagee

// ---- View ------------------------------------------------------------------------------------------

int TVueChainePartagee::compare(const TVueChainePartagee& B) const noexcept {
  const std::size_t N = std::min(FLongueur, B.FLongueur);
  if (!FLarge && !B.FLarge) {
    // One byte per unit on both sides: bytes compare as the units do.
    const int R = N ? std::memcmp(FUnites, B.FUnites, N) : 0;
    if (R) return R < 0 ? -1 : 1;
  } else if (FLarge && B.FLarge) {
    const int R = std::u16string_view(Larges(), N).compare(std::u16string_view(B.Larges(), N));
    if (R) return R < 0 ? -1 : 1;
  } else {
    for (std::size_t I = 0; I < N; ++I) {
      const Char X = (*this)[I], Y = B[I];
      if (X != Y) return X < Y ? -1 : 1;
    }
  }
  return FLongueur < B.FLongueur ? -1 : (FLongueur > B.FLongueur ? 1 : 0);
}

bool operator==(const TVueChainePartagee& A, const TVueChainePartagee& B) noexcept {
  if (A.FLongueur != B.FLongueur) return false;
  if (A.FLarge == B.FLarge) return A.FLongueur == 0 || std::memcmp(A.FUnites, B.FUnites, A.FLongueur * (A.FLarge ? 2 : 1)) == 0;
  // A text is held wide only when one of its units needs it: the two differ.
  return false;
}

bool operator==(const TVueChainePartagee& A, std::u16string_view B) noexcept {
  if (A.FLongueur != B.size()) return false;
  if (A.FLarge) return std::u16string_view(A.Larges(), A.FLongueur) == B;
  for (std::size_t I = 0; I < A.FLongueur; ++I)
    if (A.FUnites[I] != B[I]) return false;
  return true;
}

void TVueChainePartagee::AjouterA(String& AChaine) const {
  if (FLarge)
    AChaine.append(Larges(), FLongueur);
  else
    AChaine.append(FUnites, FUnites + FLongueur);  // each byte widened to its unit
}

String TVueChainePartagee::EnChaine() const {
  if (FLarge) return String(Larges(), FLongueur);
  return String(FUnites, FUnites + FLongueur);
}

std::size_t TChainePartagee::OctetsBloc() const noexcept {
  if (!FBloc) return 0;
  const Byte* B = detail_chainepartagee::Bloc(FBloc);
  return detail_chainepartagee::OctetsBlocPour(detail_chainepartagee::Longueur(B), (B[4] & detail_chainepartagee::kLarge) != 0);
}

PTypeInfo TypeInfoDe(const TChainePartagee*) {
  static const PTypeInfo s = [] {
    TTypeInfo* R = detail_typeinfo::NouveauTypeInfo(tkChainePartagee, u"TChainePartagee", sizeof(TChainePartagee), true);
    R->Operations = detail_typeinfo::OperationsDe<TChainePartagee>();
    return R;
  }();
  return s;
}

}  // namespace cy
