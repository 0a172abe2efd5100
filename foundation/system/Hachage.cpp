#include "foundation/system/Hachage.h"

#include <openssl/crypto.h>

#include <algorithm>

#include "foundation/base/Chaine.h"
#include "foundation/base/Stream.h"
#include "foundation/system/RestrictionsApiWindows.h"

namespace cy {

namespace {

CY_RESOURCESTRING(Hachage, STailleHachage, u"La valeur de hachage n'a pas la taille attendue");

constexpr Cardinal cTailleMorceauHachage = 0x4000;

// A running digest freed on every path.
class THashTemporaire {
 public:
  explicit THashTemporaire(BCRYPT_ALG_HANDLE AAlgorithme) { BCryptCreateHashVerifie(AAlgorithme, FHash, nullptr, 0, 0); }
  ~THashTemporaire() { BCryptDestroyHash(FHash); }
  THashTemporaire(const THashTemporaire&) = delete;
  THashTemporaire& operator=(const THashTemporaire&) = delete;
  BCRYPT_HASH_HANDLE Handle() const { return FHash; }

 private:
  BCRYPT_HASH_HANDLE FHash = nullptr;
};

TBytes VerifierTailleHachage(TBytes AHachage, std::size_t ATaille) {
  if (AHachage.size() != ATaille) throw ErreurTailleHachage();
  return AHachage;
}

}  // namespace

Exception ErreurTailleHachage() { return Exception(STailleHachage); }

Cardinal GetTailleHachage(BCRYPT_ALG_HANDLE AAlgorithme) {
  Cardinal LTaille = 0, LEcrits = 0;
  BCryptGetPropertyVerifie(SubstituerHandleBCrypt(AAlgorithme), BCRYPT_HASH_LENGTH, &LTaille, sizeof LTaille, LEcrits, 0);
  if (LEcrits != sizeof LTaille) throw ErreurTailleHachage();
  return LTaille;
}

TBytes CalculerHachage(BCRYPT_ALG_HANDLE AAlgorithme, const void* ADonnees, Cardinal ALongueur) {
  const BCRYPT_ALG_HANDLE LHandle = SubstituerHandleBCrypt(AAlgorithme);
  TBytes R(GetTailleHachage(LHandle));
  if (RestrictionsApiWindows().SansBCryptHash) {
    THashTemporaire H(LHandle);
    BCryptHashDataVerifie(H.Handle(), ADonnees, ALongueur, 0);
    BCryptFinishHashVerifie(H.Handle(), R.data(), static_cast<Cardinal>(R.size()), 0);
  } else {
    BCryptHashVerifie(LHandle, nullptr, 0, ADonnees, ALongueur, R.data(), static_cast<Cardinal>(R.size()));
  }
  return R;
}

TBytes CalculerHachage(BCRYPT_ALG_HANDLE AAlgorithme, const TBytes& AOctets) {
  if (AOctets.size() <= 0xFFFFFFFFu)
    return CalculerHachage(AAlgorithme, AOctets.data(), static_cast<Cardinal>(AOctets.size()));
  // More than one call takes (32-bit length): fed in parts to a running
  // digest rather than cut short.
  const BCRYPT_ALG_HANDLE LHandle = SubstituerHandleBCrypt(AAlgorithme);
  TBytes R(GetTailleHachage(LHandle));
  THashTemporaire H(LHandle);
  constexpr std::size_t cPart = 0x40000000;
  for (std::size_t P = 0; P < AOctets.size(); P += cPart)
    BCryptHashDataVerifie(H.Handle(), AOctets.data() + P,
                          static_cast<Cardinal>(std::min(cPart, AOctets.size() - P)), 0);
  BCryptFinishHashVerifie(H.Handle(), R.data(), static_cast<Cardinal>(R.size()), 0);
  return R;
}

TBytes CalculerHachage(BCRYPT_ALG_HANDLE AAlgorithme, const String& ATexte) {
  const std::string LUtf8 = UTF8Encode(ATexte);
  return CalculerHachage(AAlgorithme, LUtf8.data(), static_cast<Cardinal>(LUtf8.size()));
}

TBytes CalculerHachage(BCRYPT_ALG_HANDLE AAlgorithme, TStream& AFlux) {
  // A memory block is hashed in place (within the 32-bit length of one call).
  if (auto* LMemoire = dynamic_cast<TMemoryStream*>(&AFlux); LMemoire && LMemoire->GetSize() <= 0xFFFFFFFF)
    return CalculerHachage(AAlgorithme, LMemoire->Memory(), static_cast<Cardinal>(LMemoire->GetSize()));
  const BCRYPT_ALG_HANDLE LHandle = SubstituerHandleBCrypt(AAlgorithme);
  TBytes R(GetTailleHachage(LHandle));
  const Int64 LPosition = AFlux.GetPosition();
  try {
    THashTemporaire H(LHandle);
    TBytes LMorceau(cTailleMorceauHachage);
    AFlux.SetPosition(0);
    Int64 LRestant = AFlux.GetSize();
    while (LRestant > 0) {
      const Int64 LATraiter = LRestant < cTailleMorceauHachage ? LRestant : cTailleMorceauHachage;
      AFlux.ReadBuffer(LMorceau.data(), LATraiter);
      BCryptHashDataVerifie(H.Handle(), LMorceau.data(), static_cast<Cardinal>(LATraiter), 0);
      LRestant -= LATraiter;
    }
    BCryptFinishHashVerifie(H.Handle(), R.data(), static_cast<Cardinal>(R.size()), 0);
  } catch (...) {
    AFlux.SetPosition(LPosition);
    throw;
  }
  AFlux.SetPosition(LPosition);
  return R;
}

TBytes CalculerMD5(const void* ADonnees, Cardinal ALongueur) {
  return VerifierTailleHachage(CalculerHachage(BCRYPT_MD5_ALG_HANDLE, ADonnees, ALongueur), 16);
}
TBytes CalculerMD5(const TBytes& AOctets) { return VerifierTailleHachage(CalculerHachage(BCRYPT_MD5_ALG_HANDLE, AOctets), 16); }
TBytes CalculerMD5(const String& ATexte) { return VerifierTailleHachage(CalculerHachage(BCRYPT_MD5_ALG_HANDLE, ATexte), 16); }
TBytes CalculerMD5(TStream& AFlux) { return VerifierTailleHachage(CalculerHachage(BCRYPT_MD5_ALG_HANDLE, AFlux), 16); }

TBytes CalculerSHA256(const void* ADonnees, Cardinal ALongueur) {
  return VerifierTailleHachage(CalculerHachage(BCRYPT_SHA256_ALG_HANDLE, ADonnees, ALongueur), 32);
}
TBytes CalculerSHA256(const TBytes& AOctets) { return VerifierTailleHachage(CalculerHachage(BCRYPT_SHA256_ALG_HANDLE, AOctets), 32); }
TBytes CalculerSHA256(const String& ATexte) { return VerifierTailleHachage(CalculerHachage(BCRYPT_SHA256_ALG_HANDLE, ATexte), 32); }
TBytes CalculerSHA256(TStream& AFlux) { return VerifierTailleHachage(CalculerHachage(BCRYPT_SHA256_ALG_HANDLE, AFlux), 32); }

bool OctetsIdentiques(const TBytes& A, const TBytes& B) {
  if (A.size() != B.size()) return false;
  if (A.empty()) return true;
  return CRYPTO_memcmp(A.data(), B.data(), A.size()) == 0;
}

}  // namespace cy
