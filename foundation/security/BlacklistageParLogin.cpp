#include "foundation/security/BlacklistageParLogin.h"

#include <algorithm>
#include <array>
#include <map>
#include <mutex>
#include <set>
#include <utility>

#include "foundation/base/DateUtils.h"
#include "foundation/base/Format.h"
#include "foundation/base/Hexadecimal.h"
#include "foundation/security/SecretAuthentification.h"
#include "foundation/system/Hachage.h"

namespace cy {

Integer TComparateurElementsBlacklistage::Comparer(const TypeElementBlacklistage& AGauche,
                                                   const TypeElementBlacklistage& ADroite) {
  const TBytes& A = AGauche.EmpreinteEmpreinteLogin;
  const TBytes& B = ADroite.EmpreinteEmpreinteLogin;
  if (&A == &B) return 0;
  if (A.size() != B.size()) return static_cast<Integer>(A.size()) - static_cast<Integer>(B.size());
  for (std::size_t I = 0; I < A.size(); ++I)
    if (A[I] != B[I]) return static_cast<Integer>(A[I]) - static_cast<Integer>(B[I]);
  return 0;
}

String EchapperPourJournal(const String& ATexte) {
  String R;
  R.reserve(ATexte.size());
  for (Char C : ATexte) {
    if (C == u'\\') {
      R += u"\\\\";
    } else if (C < 0x20 || C == 0x7F) {
      R += u"\\x";
      R += static_cast<Char>(ChiffreHexa(C >> 4));
      R += static_cast<Char>(ChiffreHexa(C & 15));
    } else if ((C >= 0x80 && C < 0xA0) || C == 0x2028 || C == 0x2029) {
      // C1 controls and the Unicode line separators end lines in some viewers.
      R += u"\\u";
      for (int I = 12; I >= 0; I -= 4) R += static_cast<Char>(ChiffreHexa((C >> I) & 15));
    } else {
      R += C;
    }
  }
  return R;
}

namespace detail_blacklistage {

using TEmpreinte = std::array<Byte, 32>;

// The digest of the folded identifier; computed before taking the lock, since
// hashing is the longest step of every operation.
TEmpreinte Empreinte(const TypeLoginOffusque& ALogin) {
  TBytes LOctets = CalculerEmpreinteEmpreinteLogin(ALogin);
  if (LOctets.size() != std::tuple_size_v<TEmpreinte>) throw ErreurTailleHachage();
  TEmpreinte R;
  std::copy(LOctets.begin(), LOctets.end(), R.begin());
  return R;
}

struct TEntree {
  Integer Points = 0;  // failures still allowed; 0 or less: suspended
  Int64 TickCountAmnistie = 0;
};

}  // namespace detail_blacklistage

using namespace detail_blacklistage;

struct TBlacklistageParLogin::TEtat {
  IPtr<IJournalEvenements> Journal;
  Integer NombreTentatives;
  Int64 DelaiAmnistie;
  Int64 DureeBlacklistage;
  TFonctionTickCount Horloge;
  std::size_t NombreMaxIdentifiants;
  // Reports come from several request threads at once: every operation runs
  // under this lock, so that no failure is lost and no test runs unreserved.
  mutable std::mutex Verrou;
  // Entries by digest, in an ordered tree: digests are public functions of
  // the identifiers, so a hashed table could be flooded into one bucket.
  std::map<TEmpreinte, TEntree> Elements;
  // The same entries by end of amnesty, counting and suspended apart: the
  // purge takes expired entries from the front of each, and the bound frees
  // the counting entry nearest its end without walking the suspended ones.
  std::set<std::pair<Int64, TEmpreinte>> EcheancesComptage;
  std::set<std::pair<Int64, TEmpreinte>> EcheancesSuspension;
  // Password tests allowed by EstAutorise and not yet reported, by digest;
  // as many entries as attempts in flight at most.
  std::map<TEmpreinte, Integer> TestsEnCours;

  Int64 Maintenant() const { return Horloge ? Horloge() : TickCount64(); }

  std::set<std::pair<Int64, TEmpreinte>>& Echeances(const TEntree& AEntree) {
    return AEntree.Points > 0 ? EcheancesComptage : EcheancesSuspension;
  }

  // Entries whose amnesty ended strictly before now, each removed once.
  void Purger() {
    if (Elements.empty()) return;
    const Int64 LMaintenant = Maintenant();
    for (auto* LEcheances : {&EcheancesComptage, &EcheancesSuspension})
      while (!LEcheances->empty() && LEcheances->begin()->first < LMaintenant) {
        Elements.erase(LEcheances->begin()->second);
        LEcheances->erase(LEcheances->begin());
      }
  }

  void Supprimer(std::map<TEmpreinte, TEntree>::iterator AElement) {
    Echeances(AElement->second).erase({AElement->second.TickCountAmnistie, AElement->first});
    Elements.erase(AElement);
  }

  // Sets the entry's points and amnesty, keeping its place in the end orders.
  void Modifier(std::map<TEmpreinte, TEntree>::iterator AElement, Integer APoints, Int64 ATickCountAmnistie) {
    Echeances(AElement->second).erase({AElement->second.TickCountAmnistie, AElement->first});
    AElement->second.Points = APoints;
    AElement->second.TickCountAmnistie = ATickCountAmnistie;
    Echeances(AElement->second).insert({ATickCountAmnistie, AElement->first});
  }

  void Ajouter(const TEmpreinte& AEmpreinte, Integer APoints, Int64 ATickCountAmnistie) {
    if (Elements.size() >= NombreMaxIdentifiants && !EcheancesComptage.empty())
      Supprimer(Elements.find(EcheancesComptage.begin()->second));
    const auto LElement = Elements.emplace(AEmpreinte, TEntree{APoints, ATickCountAmnistie}).first;
    Echeances(LElement->second).insert({ATickCountAmnistie, AEmpreinte});
  }

  // Reserves one test when the identifier has a failure left beyond the
  // tests already running.
  bool Reserver(const TEmpreinte& AEmpreinte) {
    const auto LElement = Elements.find(AEmpreinte);
    // Without an entry, every failure is left (at least one attempt, as
    // without this reservation).
    const Integer LRestants =
        LElement != Elements.end() ? LElement->second.Points : std::max<Integer>(NombreTentatives, 1);
    if (LRestants <= 0) return false;
    const auto LEnCours = TestsEnCours.try_emplace(AEmpreinte, 0).first;
    if (LEnCours->second >= LRestants) return false;
    ++LEnCours->second;
    return true;
  }

  void Liberer(const TEmpreinte& AEmpreinte) {
    const auto LEnCours = TestsEnCours.find(AEmpreinte);
    if (LEnCours == TestsEnCours.end()) return;
    if (--LEnCours->second <= 0) TestsEnCours.erase(LEnCours);
  }

  void Journaliser(Integer AStatut, const String& ATexte) {
    if (!Journal) return;
    try {
      Journal->EcrireEvenement({u"SECURITE"}, AStatut, ATexte);
    } catch (...) {
      // Recording never stops an authentication.
    }
  }

  // The identifier in clear for the journal only, its controls escaped.
  String IdentifiantPourJournal(const TypeLoginOffusque& ALogin) const {
    String LClair = ALogin.EnClair();
    String R = EchapperPourJournal(LClair);
    EffacerTexte(LClair);
    return R;
  }
};

TBlacklistageParLogin::TBlacklistageParLogin(IJournalEvenements* AJournal, Integer ANombreTentatives,
                                             Int64 ADelaiAmnistie, Int64 ADureeBlacklistage,
                                             TFonctionTickCount AHorloge, Integer ANombreMaxIdentifiants)
    : FEtat(new TEtat{AJournal, ANombreTentatives, ADelaiAmnistie, ADureeBlacklistage, AHorloge,
                      static_cast<std::size_t>(std::max<Integer>(ANombreMaxIdentifiants, 1)), {}, {}, {}, {}, {}}) {}

TBlacklistageParLogin::~TBlacklistageParLogin() = default;

IPtr<IBlacklistageParLogin> TBlacklistageParLogin::CreerPourServiceWeb(Integer ANombreMaxIdentifiants) {
  return IPtr<IBlacklistageParLogin>(
      Construire<TBlacklistageParLogin>(nullptr, 3, 900000, 900000, nullptr, ANombreMaxIdentifiants));
}

bool TBlacklistageParLogin::EstAutorise(const TypeLoginOffusque& ALogin) {
  const TEmpreinte LEmpreinte = Empreinte(ALogin);
  std::lock_guard LVerrou(FEtat->Verrou);
  FEtat->Purger();
  return FEtat->Reserver(LEmpreinte);
}

void TBlacklistageParLogin::SignalerReussite(const TypeLoginOffusque& ALogin) {
  const TEmpreinte LEmpreinte = Empreinte(ALogin);
  std::lock_guard LVerrou(FEtat->Verrou);
  FEtat->Liberer(LEmpreinte);
  FEtat->Purger();
  if (FEtat->Journal)
    FEtat->Journaliser(0, Format(LoadResString(SReussiteAuthentification), FEtat->IdentifiantPourJournal(ALogin)));
  const auto LElement = FEtat->Elements.find(LEmpreinte);
  if (LElement != FEtat->Elements.end()) FEtat->Supprimer(LElement);
}

void TBlacklistageParLogin::SignalerEchec(const TypeLoginOffusque& ALogin, Int64& ADureeBlacklistage) {
  ADureeBlacklistage = 0;
  const TEmpreinte LEmpreinte = Empreinte(ALogin);
  std::lock_guard LVerrou(FEtat->Verrou);
  FEtat->Liberer(LEmpreinte);
  FEtat->Purger();
  if (FEtat->Journal)
    FEtat->Journaliser(1, Format(LoadResString(SEchecAuthentification), FEtat->IdentifiantPourJournal(ALogin)));
  const auto LElement = FEtat->Elements.find(LEmpreinte);
  if (LElement == FEtat->Elements.end()) {
    FEtat->Ajouter(LEmpreinte, FEtat->NombreTentatives - 1, FEtat->Maintenant() + FEtat->DelaiAmnistie);
    return;
  }
  const Integer LPoints = LElement->second.Points - 1;
  if (LPoints != 0) {
    FEtat->Modifier(LElement, LPoints, FEtat->Maintenant() + FEtat->DelaiAmnistie);
    return;
  }
  if (FEtat->Journal)
    FEtat->Journaliser(2, Format(LoadResString(SBlacklistage), FEtat->IdentifiantPourJournal(ALogin),
                                 static_cast<Integer>(FEtat->DureeBlacklistage / 60000)));
  FEtat->Modifier(LElement, LPoints, FEtat->Maintenant() + FEtat->DureeBlacklistage);
  ADureeBlacklistage = FEtat->DureeBlacklistage;
}

void TBlacklistageParLogin::AbandonnerTentative(const TypeLoginOffusque& ALogin) {
  const TEmpreinte LEmpreinte = Empreinte(ALogin);
  std::lock_guard LVerrou(FEtat->Verrou);
  FEtat->Liberer(LEmpreinte);
}

Integer TBlacklistageParLogin::NombreElements() const {
  std::lock_guard LVerrou(FEtat->Verrou);
  return static_cast<Integer>(FEtat->Elements.size());
}

// ---- One attempt ----

TTentativeAuthentification::TTentativeAuthentification(IBlacklistageParLogin& ABlacklistage,
                                                       const TypeLoginOffusque& ALogin)
    : FBlacklistage(&ABlacklistage), FLogin(ALogin), FReservee(ABlacklistage.EstAutorise(ALogin)) {}

TTentativeAuthentification::~TTentativeAuthentification() {
  if (!FReservee) return;
  try {
    FBlacklistage->AbandonnerTentative(FLogin);
  } catch (...) {
    // Only the digest can raise, and it did not when the attempt was checked.
  }
}

void TTentativeAuthentification::SignalerReussite() {
  if (!FReservee) return;
  FReservee = false;
  FBlacklistage->SignalerReussite(FLogin);
}

void TTentativeAuthentification::SignalerEchec(Int64& ADureeBlacklistage) {
  ADureeBlacklistage = 0;
  if (!FReservee) return;
  FReservee = false;
  FBlacklistage->SignalerEchec(FLogin, ADureeBlacklistage);
}

}  // namespace cy
