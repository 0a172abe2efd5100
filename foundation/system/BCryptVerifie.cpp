#include "foundation/system/BCryptVerifie.h"

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include <cstring>
#include <string>

#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"
#include "foundation/system/RestrictionsApiWindows.h"

struct cy::THashBCrypt {
  EVP_MD_CTX* DigestBCrypt = nullptr;
  EVP_MAC_CTX* Mac = nullptr;
  Cardinal Taille = 0;
};

namespace cy {

namespace {

CY_RESOURCESTRING(BCryptVerifie, SEchecHachage, u"Échec de l'opération de hachage (%2:s, 0x%0:.8x) : %1:s");
CY_RESOURCESTRING(BCryptVerifie, SErreurInterneBCrypt, u"Erreur interne (%2:s, 0x%0:.8x) : %1:s");
CY_RESOURCESTRING(BCryptVerifie, SHandleInvalideBCrypt, u"Le descripteur spécifié n'est pas valide");
CY_RESOURCESTRING(BCryptVerifie, SParametreIncorrectBCrypt, u"Un paramètre non valide a été passé à la fonction");
CY_RESOURCESTRING(BCryptVerifie, STamponTropPetitBCrypt, u"La mémoire tampon est trop petite");
CY_RESOURCESTRING(BCryptVerifie, SNonPrisEnChargeBCrypt, u"Cette requête n'est pas prise en charge");

// The algorithms reachable through handles. The index in this table is also
// the identity of an opened handle (see HandleOuvertBCrypt).
struct TAlgorithmeBCrypt {
  BCRYPT_ALG_HANDLE PseudoHandle;
  const char* NomDigest;
  bool Hmac;
};
constexpr TAlgorithmeBCrypt cAlgorithmesBCrypt[] = {
    {BCRYPT_MD5_ALG_HANDLE, "MD5", false},           {BCRYPT_SHA1_ALG_HANDLE, "SHA1", false},
    {BCRYPT_SHA256_ALG_HANDLE, "SHA256", false},     {BCRYPT_SHA384_ALG_HANDLE, "SHA384", false},
    {BCRYPT_SHA512_ALG_HANDLE, "SHA512", false},     {BCRYPT_HMAC_MD5_ALG_HANDLE, "MD5", true},
    {BCRYPT_HMAC_SHA1_ALG_HANDLE, "SHA1", true},     {BCRYPT_HMAC_SHA256_ALG_HANDLE, "SHA256", true},
    {BCRYPT_HMAC_SHA384_ALG_HANDLE, "SHA384", true}, {BCRYPT_HMAC_SHA512_ALG_HANDLE, "SHA512", true},
};
constexpr std::size_t cNombreAlgorithmesBCrypt = sizeof cAlgorithmesBCrypt / sizeof cAlgorithmesBCrypt[0];
// Opened handles: a fixed base plus the index shifted past the low four bits,
// which stay 0 as for any real handle.
constexpr BCRYPT_ALG_HANDLE cBaseHandlesOuverts = 0x10000;

BCRYPT_ALG_HANDLE HandleOuvertBCrypt(std::size_t AIndice) { return cBaseHandlesOuverts + (AIndice << 4); }

// OpenSSL's digests and HMAC are fetched once per process, so that no
// provider lookup happens per call.
struct TImplementationsBCrypt {
  EVP_MD* Digests[cNombreAlgorithmesBCrypt] = {};
  EVP_MAC* Hmac = nullptr;
  TImplementationsBCrypt() {
    for (std::size_t I = 0; I < cNombreAlgorithmesBCrypt; ++I)
      Digests[I] = EVP_MD_fetch(nullptr, cAlgorithmesBCrypt[I].NomDigest, nullptr);
    Hmac = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
  }
};
const TImplementationsBCrypt& ImplementationsBCrypt() {
  static const TImplementationsBCrypt* sImpl = new TImplementationsBCrypt;  // kept to the end of the process
  return *sImpl;
}

// The platform's text of a status; OpenSSL's own reason comes first when it gave one.
String TexteStatutBCrypt(NTSTATUS AStatut) {
  const unsigned long LErreur = ERR_get_error();
  ERR_clear_error();
  if (LErreur != 0) {
    char LTexte[256];
    ERR_error_string_n(LErreur, LTexte, sizeof LTexte);
    return UTF8ToString(LTexte);
  }
  switch (AStatut) {
    case STATUS_INVALID_HANDLE: return LoadResString(SHandleInvalideBCrypt);
    case STATUS_BUFFER_TOO_SMALL: return LoadResString(STamponTropPetitBCrypt);
    case STATUS_NOT_SUPPORTED: return LoadResString(SNonPrisEnChargeBCrypt);
    default: return LoadResString(SParametreIncorrectBCrypt);
  }
}

[[noreturn]] void EchecHachage(NTSTATUS AStatut, const char16_t* AFonction) {
  throw Exception(SEchecHachage, AStatut, TexteStatutBCrypt(AStatut), AFonction);
}

// The table entry of a handle, pseudo or opened; none for an unknown handle.
const TAlgorithmeBCrypt* AlgorithmeBCrypt(BCRYPT_ALG_HANDLE AHandle, std::size_t* AIndice = nullptr) {
  for (std::size_t I = 0; I < cNombreAlgorithmesBCrypt; ++I)
    if (cAlgorithmesBCrypt[I].PseudoHandle == AHandle || HandleOuvertBCrypt(I) == AHandle) {
      if (AIndice) *AIndice = I;
      return &cAlgorithmesBCrypt[I];
    }
  return nullptr;
}

const EVP_MD* DigestBCrypt(BCRYPT_ALG_HANDLE AHandle, const char16_t* AFonction, bool* AHmac = nullptr) {
  std::size_t I = 0;
  const TAlgorithmeBCrypt* A = AlgorithmeBCrypt(AHandle, &I);
  if (!A) EchecHachage(STATUS_INVALID_HANDLE, AFonction);
  const EVP_MD* LMd = ImplementationsBCrypt().Digests[I];
  if (!LMd || (A->Hmac && !ImplementationsBCrypt().Hmac)) EchecHachage(STATUS_NOT_SUPPORTED, AFonction);
  if (AHmac) *AHmac = A->Hmac;
  return LMd;
}

}  // namespace

void BCryptCreateHashVerifie(BCRYPT_ALG_HANDLE AAlgorithme, BCRYPT_HASH_HANDLE& AHash, const void* ASecret,
                             Cardinal ATailleSecret, Cardinal AOptions) {
  constexpr const char16_t* cFonction = u"BCryptCreateHash";
  AHash = nullptr;
  if (AOptions != 0 || (ATailleSecret > 0 && !ASecret)) EchecHachage(STATUS_INVALID_PARAMETER, cFonction);
  bool LHmac = false;
  const EVP_MD* LMd = DigestBCrypt(AAlgorithme, cFonction, &LHmac);
  auto* H = new THashBCrypt;
  H->Taille = static_cast<Cardinal>(EVP_MD_get_size(LMd));
  bool LOk;
  if (LHmac) {
    H->Mac = EVP_MAC_CTX_new(ImplementationsBCrypt().Hmac);
    char LNom[16];
    std::strncpy(LNom, EVP_MD_get0_name(LMd), sizeof LNom - 1);
    LNom[sizeof LNom - 1] = 0;
    const OSSL_PARAM LParams[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, LNom, 0),
                                  OSSL_PARAM_construct_end()};
    static const unsigned char cVide = 0;
    LOk = H->Mac && EVP_MAC_init(H->Mac, ATailleSecret ? static_cast<const unsigned char*>(ASecret) : &cVide,
                                 ATailleSecret, LParams) == 1;
  } else {
    if (ATailleSecret > 0) {  // a secret only makes sense for HMAC algorithms
      delete H;
      EchecHachage(STATUS_INVALID_PARAMETER, cFonction);
    }
    H->DigestBCrypt = EVP_MD_CTX_new();
    LOk = H->DigestBCrypt && EVP_DigestInit_ex2(H->DigestBCrypt, LMd, nullptr) == 1;
  }
  if (!LOk) {
    BCryptDestroyHash(H);
    EchecHachage(STATUS_INTERNAL_ERROR, cFonction);
  }
  AHash = H;
}

void BCryptHashDataVerifie(BCRYPT_HASH_HANDLE AHash, const void* ADonnees, Cardinal ALongueur, Cardinal AOptions) {
  constexpr const char16_t* cFonction = u"BCryptHashData";
  if (!AHash) EchecHachage(STATUS_INVALID_HANDLE, cFonction);
  if (AOptions != 0 || (ALongueur > 0 && !ADonnees)) EchecHachage(STATUS_INVALID_PARAMETER, cFonction);
  if (ALongueur == 0) return;
  const int R = AHash->Mac ? EVP_MAC_update(AHash->Mac, static_cast<const unsigned char*>(ADonnees), ALongueur)
                           : EVP_DigestUpdate(AHash->DigestBCrypt, ADonnees, ALongueur);
  if (R != 1) EchecHachage(STATUS_INTERNAL_ERROR, cFonction);
}

void BCryptFinishHashVerifie(BCRYPT_HASH_HANDLE AHash, void* ASortie, Cardinal ATailleSortie, Cardinal AOptions) {
  constexpr const char16_t* cFonction = u"BCryptFinishHash";
  if (!AHash) EchecHachage(STATUS_INVALID_HANDLE, cFonction);
  if (AOptions != 0 || ATailleSortie != AHash->Taille || !ASortie) EchecHachage(STATUS_INVALID_PARAMETER, cFonction);
  int R;
  if (AHash->Mac) {
    std::size_t LEcrits = 0;
    R = EVP_MAC_final(AHash->Mac, static_cast<unsigned char*>(ASortie), &LEcrits, ATailleSortie);
  } else {
    unsigned int LEcrits = 0;
    R = EVP_DigestFinal_ex(AHash->DigestBCrypt, static_cast<unsigned char*>(ASortie), &LEcrits);
  }
  if (R != 1) EchecHachage(STATUS_INTERNAL_ERROR, cFonction);
}

void BCryptDestroyHash(BCRYPT_HASH_HANDLE AHash) noexcept {
  if (!AHash) return;
  EVP_MD_CTX_free(AHash->DigestBCrypt);
  EVP_MAC_CTX_free(AHash->Mac);
  delete AHash;
}

void BCryptHashVerifie(BCRYPT_ALG_HANDLE AAlgorithme, const void* ASecret, Cardinal ATailleSecret,
                       const void* ADonnees, Cardinal ALongueur, void* ASortie, Cardinal ATailleSortie) {
  constexpr const char16_t* cFonction = u"BCryptHash";
  bool LHmac = false;
  const EVP_MD* LMd = DigestBCrypt(AAlgorithme, cFonction, &LHmac);
  if (ATailleSortie != static_cast<Cardinal>(EVP_MD_get_size(LMd)) || !ASortie || (ALongueur > 0 && !ADonnees))
    EchecHachage(STATUS_INVALID_PARAMETER, cFonction);
  if (!LHmac) {
    if (ATailleSecret > 0) EchecHachage(STATUS_INVALID_PARAMETER, cFonction);
    static const unsigned char cVide = 0;
    unsigned int LEcrits = 0;
    if (EVP_Digest(ALongueur ? ADonnees : &cVide, ALongueur, static_cast<unsigned char*>(ASortie), &LEcrits, LMd,
                   nullptr) != 1)
      EchecHachage(STATUS_INTERNAL_ERROR, cFonction);
    return;
  }
  BCRYPT_HASH_HANDLE H = nullptr;
  try {
    BCryptCreateHashVerifie(AAlgorithme, H, ASecret, ATailleSecret, 0);
    BCryptHashDataVerifie(H, ADonnees, ALongueur, 0);
    BCryptFinishHashVerifie(H, ASortie, ATailleSortie, 0);
  } catch (...) {
    BCryptDestroyHash(H);
    throw;
  }
  BCryptDestroyHash(H);
}

void BCryptGetPropertyVerifie(BCRYPT_ALG_HANDLE AObjet, const String& APropriete, void* ASortie, Cardinal ATaille,
                              Cardinal& AEcrits, Cardinal AOptions) {
  constexpr const char16_t* cFonction = u"BCryptGetProperty";
  auto Echec = [&](NTSTATUS S) { throw Exception(SErreurInterneBCrypt, S, TexteStatutBCrypt(S), cFonction); };
  AEcrits = 0;
  std::size_t I = 0;
  if (!AlgorithmeBCrypt(AObjet, &I)) Echec(STATUS_INVALID_HANDLE);
  if (AOptions != 0) Echec(STATUS_INVALID_PARAMETER);
  Cardinal LValeur;
  if (APropriete == BCRYPT_HASH_LENGTH) {
    const EVP_MD* LMd = ImplementationsBCrypt().Digests[I];
    if (!LMd) Echec(STATUS_NOT_SUPPORTED);
    LValeur = static_cast<Cardinal>(EVP_MD_get_size(LMd));
  } else if (APropriete == BCRYPT_OBJECT_LENGTH) {
    LValeur = sizeof(THashBCrypt);
  } else {
    Echec(STATUS_NOT_SUPPORTED);
  }
  AEcrits = sizeof LValeur;
  if (!ASortie) return;  // only the size was asked
  if (ATaille < sizeof LValeur) Echec(STATUS_BUFFER_TOO_SMALL);
  std::memcpy(ASortie, &LValeur, sizeof LValeur);
}

BCRYPT_ALG_HANDLE SubstituerHandleBCrypt(BCRYPT_ALG_HANDLE AAlgorithme) {
  if (!RestrictionsApiWindows().SansSupportPseudoHandlesBCrypt || (AAlgorithme & 0xF) != 1) return AAlgorithme;
  // The cache of opened handles: one per algorithm, made on first use and
  // valid until the end of the process.
  std::size_t I = 0;
  if (!AlgorithmeBCrypt(AAlgorithme, &I)) return AAlgorithme;  // unknown: the calls will report it
  return HandleOuvertBCrypt(I);
}

}  // namespace cy
