#include "foundation/security/ReserveSessionsGelees.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <mutex>

#include "foundation/base/Hexadecimal.h"
#include "foundation/system/Hachage.h"

namespace cy {

TBytes CleTokenReconnexion(const TGUID& AToken) { return CalculerSHA256(GUIDToString(AToken)); }

String EmpreinteTokenReconnexion(const TGUID& AToken) {
  const TBytes LCle = CleTokenReconnexion(AToken);
  return BufferEnHexa(LCle.data(), 4);
}

namespace detail_ReserveSessionsGelees {
// Byte strings in byte order, compared byte by byte: std::less of two
// vectors compares through memcmp, and g++ -O3 cannot bound the length it
// derives from the two sizes (-Wstringop-overread) though both are sizes of
// real vectors. The keys here are digests of a few dozen bytes.
struct TOrdreOctets {
  bool operator()(const TBytes& A, const TBytes& B) const noexcept {
    const std::size_t LCommun = std::min(A.size(), B.size());
    for (std::size_t I = 0; I < LCommun; ++I)
      if (A[I] != B[I]) return A[I] < B[I];
    return A.size() < B.size();
  }
};
}  // namespace detail_ReserveSessionsGelees

struct TReserveSessionsGelees::TEtat {
  std::mutex Verrou;
  Int64 Delai = 0;
  std::map<TBytes, IPtr<ISessionUtilisateur>, detail_ReserveSessionsGelees::TOrdreOctets> Sessions;

  // Takes out, under the lock, the sessions frozen for the delay or longer;
  // the caller releases them after the lock.
  std::vector<IPtr<ISessionUtilisateur>> Expirees() {
    std::vector<IPtr<ISessionUtilisateur>> R;
    const Int64 LLimite = TSessionUtilisateur::TickCourant() - Delai + 1;
    for (auto It = Sessions.begin(); It != Sessions.end();) {
      if (It->second->EstInvalideeAvant(LLimite)) {
        R.push_back(std::move(It->second));
        It = Sessions.erase(It);
      } else {
        ++It;
      }
    }
    return R;
  }
};

TReserveSessionsGelees::TReserveSessionsGelees(Int64 ADelaiConservation) : FEtat(std::make_unique<TEtat>()) {
  FEtat->Delai = ADelaiConservation;
}

TReserveSessionsGelees::~TReserveSessionsGelees() = default;

bool TReserveSessionsGelees::Geler(ISessionUtilisateur* ASession) {
  if (!ASession) return false;
  ASession->Invalider();
  if (FEtat->Delai <= 0) return false;
  IPtr<ISessionUtilisateur> LSession(ASession);
  const TBytes LCle = CleTokenReconnexion(ASession->GetTokenReconnexion());
  IPtr<ISessionUtilisateur> LRemplacee;
  {
    std::lock_guard<std::mutex> L(FEtat->Verrou);
    auto& LPlace = FEtat->Sessions[LCle];
    LRemplacee = std::move(LPlace);
    LPlace = LSession;
  }
  return true;
}

IPtr<ISessionUtilisateur> TReserveSessionsGelees::Degeler(const TGUID& AToken, const TGUID& AIdentifiantLocal,
                                                          const TypeInfosConnexionSession& AInfosConnexion) {
  if (AToken.IsEmpty()) return nullptr;
  const TBytes LCle = CleTokenReconnexion(AToken);
  IPtr<ISessionUtilisateur> LSession;
  std::vector<IPtr<ISessionUtilisateur>> LExpirees;
  {
    std::lock_guard<std::mutex> L(FEtat->Verrou);
    LExpirees = FEtat->Expirees();
    const auto It = FEtat->Sessions.find(LCle);
    if (It == FEtat->Sessions.end()) return nullptr;
    // Taken out before it is used: the same token never finds it again.
    LSession = std::move(It->second);
    FEtat->Sessions.erase(It);
  }
  // The session is the caller's alone now; the client receives a new token.
  LSession->Revalider(CreateGUID(), AIdentifiantLocal, AInfosConnexion);
  return LSession;
}

bool TReserveSessionsGelees::Fermer(const TGUID& AIdentifiant) {
  IPtr<ISessionUtilisateur> LSession;
  std::lock_guard<std::mutex> L(FEtat->Verrou);
  for (auto It = FEtat->Sessions.begin(); It != FEtat->Sessions.end(); ++It)
    if (It->second->GetIdentifiant() == AIdentifiant) {
      LSession = std::move(It->second);
      FEtat->Sessions.erase(It);
      return true;
    }
  return false;
}

Integer TReserveSessionsGelees::Purger() {
  std::vector<IPtr<ISessionUtilisateur>> LExpirees;
  {
    std::lock_guard<std::mutex> L(FEtat->Verrou);
    LExpirees = FEtat->Expirees();
  }
  return static_cast<Integer>(LExpirees.size());
}

Integer TReserveSessionsGelees::Nombre() {
  std::lock_guard<std::mutex> L(FEtat->Verrou);
  return static_cast<Integer>(FEtat->Sessions.size());
}

}  // namespace cy
