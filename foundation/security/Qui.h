// Who objects: who is calling through a user session (a person of a base,
// the server's anonymous administrator or the application itself), as the
// services read the caller's number, kind, label, login and password.
#pragma once

#include "foundation/base/ObjetInterfacable.h"
#include "foundation/base/TypeInfo.h"
#include "foundation/security/GenresSession.h"
#include "foundation/security/Offuscation.h"

namespace cy {

// The number that identifies the anonymous server administrator.
inline constexpr Integer NumeroAdminServeurAnonyme = -2;

// The caller of a session. Owned by its session, which frees it: it is not
// freed when its interface references go.
class TQui : public TObjetInterfacable {
  CY_CLASSE(TQui, TObjetInterfacable)
 public:
  TQui() : TObjetInterfacable(false) {}

  virtual Integer GetNumero() = 0;
  // The caller's article number in its table.
  virtual Cardinal GetNumeroArticle() = 0;
  virtual Byte GetGenre() = 0;
  // Forgets cached data (nothing here).
  virtual void Reinitialiser() {}
  virtual String GetLibelle() = 0;
  virtual TypeLoginOffusque GetLogin() = 0;
  virtual TypeMotDePasseOffusque GetMotDePasse() = 0;
  virtual String GetIdentifiant() { return String(); }
  virtual bool EstValide() { return false; }
};

// The server's administrator when no user is named.
class TQuiAdminServeur : public TQui {
  CY_CLASSE(TQuiAdminServeur, TQui)
 public:
  explicit TQuiAdminServeur(Integer ANumero) : FNumero(ANumero) {}
  Integer GetNumero() override { return FNumero; }
  Cardinal GetNumeroArticle() override { return 0; }
  Byte GetGenre() override { return 255; }
  String GetLibelle() override;
  TypeLoginOffusque GetLogin() override;
  TypeMotDePasseOffusque GetMotDePasse() override;

 private:
  Integer FNumero;
};

}  // namespace cy
