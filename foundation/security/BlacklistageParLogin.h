// Login lock-out: an identifier that failed to authenticate a number of times
// within a while is suspended for a while. Kept in memory only, keyed by the
// digest of the folded identifier, never by the identifier itself.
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
  // True when the identifier may attempt to authenticate.
  virtual bool EstAutorise(const TypeLoginOffusque& ALogin) = 0;
  virtual void SignalerReussite(const TypeLoginOffusque& ALogin) = 0;
  // ADureeBlacklistage: the suspension length in milliseconds when this
  // failure starts one, else 0.
  virtual void SignalerEchec(const TypeLoginOffusque& ALogin, Int64& ADureeBlacklistage) = 0;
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

class TBlacklistageParLogin : public TObjetInterfacable, public virtual IBlacklistageParLogin {
  CY_CLASSE(TBlacklistageParLogin, TObjetInterfacable)
  CY_INTERFACES(IBlacklistageParLogin)
 public:
  // AHorloge: none for the system's tick count (tests give their own).
  TBlacklistageParLogin(IJournalEvenements* AJournal, Integer ANombreTentatives, Int64 ADelaiAmnistie,
                        Int64 ADureeBlacklistage, TFonctionTickCount AHorloge = nullptr);
  ~TBlacklistageParLogin() override;

  // What the web service uses: no journal, 3 failures, 15 minutes each.
  static IPtr<IBlacklistageParLogin> CreerPourServiceWeb();

  bool EstAutorise(const TypeLoginOffusque& ALogin) override;
  void SignalerReussite(const TypeLoginOffusque& ALogin) override;
  void SignalerEchec(const TypeLoginOffusque& ALogin, Int64& ADureeBlacklistage) override;

  // Entries currently held (for diagnostics and tests).
  Integer NombreElements() const;

 private:
  struct TEtat;
  std::unique_ptr<TEtat> FEtat;
};

// The identifier as journals show it: control characters (and the backslash
// that introduces the escapes) written as \xNN / \uNNNN, so that an
// identifier cannot forge or break journal lines.
String EchapperPourJournal(const String& ATexte);

CY_RESOURCESTRING(BlacklistageParLogin, SReussiteAuthentification, u"Réussite authentification avec l'identifiant %s.");
CY_RESOURCESTRING(BlacklistageParLogin, SEchecAuthentification, u"Echec authentification avec l'identifiant %s.");
CY_RESOURCESTRING(BlacklistageParLogin, SBlacklistage, u"Blacklistage de l'identifiant %s pendant %d minutes.");

}  // namespace cy
