// Sessions kept frozen after their client went away, so that the client can
// take its session back by presenting its reconnection token. The token is a
// one-time key: a thaw gives the session a new token, and a session kept
// longer than the delay, closed, or never frozen is not found again.
#pragma once

#include <memory>

#include "foundation/security/SessionUtilisateur.h"

namespace cy {

// The key under which a frozen session is kept: the SHA-256 digest of the
// token's text (braced, upper case) in UTF-8, so that the reserve holds no
// token in clear.
TBytes CleTokenReconnexion(const TGUID& AToken);
// What journals and traces write in place of a token: the first 8
// hexadecimal digits (upper case) of that same digest.
String EmpreinteTokenReconnexion(const TGUID& AToken);

// The reserve is shared by the threads that serve callers: one lock covers
// each operation. A session taken out belongs to its caller again.
class TReserveSessionsGelees : public TObjetInterfacable {
  CY_CLASSE(TReserveSessionsGelees, TObjetInterfacable)
 public:
  // ADelaiConservation: how long (milliseconds of the sessions' tick clock) a
  // frozen session may be taken back; 0 or less keeps none.
  explicit TReserveSessionsGelees(Int64 ADelaiConservation);
  ~TReserveSessionsGelees() override;

  // Invalidates the session and keeps it under its reconnection token; false
  // (the session invalidated all the same) when none is kept.
  bool Geler(ISessionUtilisateur* ASession);
  // The session frozen under that token, valid again with a new random
  // token (GetTokenReconnexion gives it to the client); none for a forged or
  // already used token, or a session kept beyond the delay or closed.
  IPtr<ISessionUtilisateur> Degeler(const TGUID& AToken, const TGUID& AIdentifiantLocal,
                                    const TypeInfosConnexionSession& AInfosConnexion);
  // Drops the session of that identifier for good; false when none was kept.
  bool Fermer(const TGUID& AIdentifiant);
  // Drops the sessions frozen for the delay or longer; the number dropped.
  Integer Purger();
  Integer Nombre();

 private:
  struct TEtat;
  std::unique_ptr<TEtat> FEtat;
};

}  // namespace cy
