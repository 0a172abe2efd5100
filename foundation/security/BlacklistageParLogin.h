// Login lock-out: an identifier that failed to authenticate a number of times
// within a while is suspended for a while, and never has more of its
// passwords tested at once than it has failures left. Kept in memory only,
// keyed by the digest of the folded identifier, never by the identifier itself.
#pragma once

#include <memory>

#include "foundation/base/ObjetInterfacable.h"
#include "foundation/base/ResourceString.h"
#include "foundation/security/Offuscation.h"

namespace cy {

// The event journal of the runtime, as the security layer writes to it: one
// entry from category texts, a status number and a text. Writers swallow
// their own errors.
struct IJournalEvenements : virtual IInterface {
  CY_INTERFACE(IJournalEvenements, "{F1402EDA-9042-5158-A79E-1B07336BFE20}")
  virtual void EcrireEvenement(const TArray<String>& ACategories, Integer AStatut, const String& ATexte) = 0;
};

struct IBlacklistageParLogin : virtual IInterface {
  CY_INTERFACE(IBlacklistageParLogin, "{24C7285D-C130-4F1B-B72D-541C78F6C9CE}")
  // True when the identifier may attempt to authenticate. A true answer
  // reserves one test of its password, which the report of the outcome (or
  // AbandonnerTentative) gives back: while as many tests are running as the
  // identifier has failures left, the answer is false, so that simultaneous
  // attempts cannot all pass the check before the first failure counts.
  virtual bool EstAutorise(const TypeLoginOffusque& ALogin) = 0;
  virtual void SignalerReussite(const TypeLoginOffusque& ALogin) = 0;
  // ADureeBlacklistage: the suspension length in milliseconds when this
  // failure starts one, else 0.
  virtual void SignalerEchec(const TypeLoginOffusque& ALogin, Int64& ADureeBlacklistage) = 0;
  // The test that EstAutorise allowed ended without an outcome (it raised):
  // its reservation is given back and nothing is counted.
  virtual void AbandonnerTentative(const TypeLoginOffusque& ALogin) = 0;
};

struct TypeElementBlacklistage {
  TBytes EmpreinteEmpreinteLogin;
  Integer Points = 0;
  Int64 TickCountAmnistie = 0;
};

// Orders elements by digest: shorter first, then byte by byte (unsigned).
class TComparateurElementsBlacklistage {
 public:
  static Integer Comparer(const TypeElementBlacklistage& AGauche, const TypeElementBlacklistage& ADroite);
};

// The clock of the lock-out: milliseconds of a monotonic tick count.
using TFonctionTickCount = Int64 (*)();

// Identifiers tracked at most, unless every one of them is suspended: about
// 16 MB of entries.
constexpr Integer cNombreMaxIdentifiantsBlacklistage = 100000;

class TBlacklistageParLogin : public TObjetInterfacable, public virtual IBlacklistageParLogin {
  CY_CLASSE(TBlacklistageParLogin, TObjetInterfacable)
  CY_INTERFACES(IBlacklistageParLogin)
 public:
  // AHorloge: none for the system's tick count (tests give their own).
  // ANombreMaxIdentifiants: when that many identifiers are tracked, a failure
  // of a new one forgets the counting entry nearest its amnesty; a suspended
  // entry is never forgotten before its end, so that when all are suspended
  // the table grows past the bound (by one entry per ANombreTentatives
  // failures, each gone when its suspension ends).
  TBlacklistageParLogin(IJournalEvenements* AJournal, Integer ANombreTentatives, Int64 ADelaiAmnistie,
                        Int64 ADureeBlacklistage, TFonctionTickCount AHorloge = nullptr,
                        Integer ANombreMaxIdentifiants = cNombreMaxIdentifiantsBlacklistage);
  ~TBlacklistageParLogin() override;

  // What the web service uses: no journal, 3 failures, 15 minutes each.
  static IPtr<IBlacklistageParLogin> CreerPourServiceWeb(
      Integer ANombreMaxIdentifiants = cNombreMaxIdentifiantsBlacklistage);

  bool EstAutorise(const TypeLoginOffusque& ALogin) override;
  void SignalerReussite(const TypeLoginOffusque& ALogin) override;
  void SignalerEchec(const TypeLoginOffusque& ALogin, Int64& ADureeBlacklistage) override;
  void AbandonnerTentative(const TypeLoginOffusque& ALogin) override;

  // Entries currently held (for diagnostics and tests).
  Integer NombreElements() const;

 private:
  struct TEtat;
  std::unique_ptr<TEtat> FEtat;
};

// One attempt, made as the lock-out expects: the check when it is built, then
// at most one report. An attempt dropped without a report (its password test
// raised) gives its reservation back.
class TTentativeAuthentification {
 public:
  TTentativeAuthentification(IBlacklistageParLogin& ABlacklistage, const TypeLoginOffusque& ALogin);
  ~TTentativeAuthentification();
  TTentativeAuthentification(const TTentativeAuthentification&) = delete;
  TTentativeAuthentification& operator=(const TTentativeAuthentification&) = delete;

  // False: refuse without testing the password, and report nothing.
  bool Autorisee() const noexcept { return FReservee; }
  // Reports of an allowed attempt; ignored after the first.
  void SignalerReussite();
  void SignalerEchec(Int64& ADureeBlacklistage);

 private:
  IPtr<IBlacklistageParLogin> FBlacklistage;
  TypeLoginOffusque FLogin;
  bool FReservee;
};

// The identifier as journals show it: control characters (and the backslash
// that introduces the escapes) written as \xNN / \uNNNN, so that an
// identifier cannot forge or break journal lines.
String EchapperPourJournal(const String& ATexte);

CY_RESOURCESTRING(BlacklistageParLogin, SReussiteAuthentification, u"Réussite authentification avec l'identifiant %s.");
CY_RESOURCESTRING(BlacklistageParLogin, SEchecAuthentification, u"Echec authentification avec l'identifiant %s.");
CY_RESOURCESTRING(BlacklistageParLogin, SBlacklistage, u"Blacklistage de l'identifiant %s pendant %d minutes.");

}  // namespace cy
