// Checked digest primitives in the platform's algorithm-handle form, over
// OpenSSL 3 (EVP): each raises "Échec de l'opération de hachage" (or
// "Erreur interne" for property reads) with the status and the name of the
// failing operation, so that callers never test a status.
#pragma once

#include "foundation/base/Types.h"

namespace cy {

// An algorithm: a fixed pseudo-handle (low four bits equal to 1) or an
// opened algorithm (from the cache of SubstituerHandleBCrypt).
using BCRYPT_ALG_HANDLE = NativeUInt;
// A running digest, made by BCryptCreateHashVerifie and freed by BCryptDestroyHash.
struct THashBCrypt;
using BCRYPT_HASH_HANDLE = THashBCrypt*;
using NTSTATUS = Cardinal;

inline constexpr BCRYPT_ALG_HANDLE BCRYPT_MD5_ALG_HANDLE = 0x21;
inline constexpr BCRYPT_ALG_HANDLE BCRYPT_SHA1_ALG_HANDLE = 0x31;
inline constexpr BCRYPT_ALG_HANDLE BCRYPT_SHA256_ALG_HANDLE = 0x41;
inline constexpr BCRYPT_ALG_HANDLE BCRYPT_SHA384_ALG_HANDLE = 0x51;
inline constexpr BCRYPT_ALG_HANDLE BCRYPT_SHA512_ALG_HANDLE = 0x61;
inline constexpr BCRYPT_ALG_HANDLE BCRYPT_HMAC_MD5_ALG_HANDLE = 0x91;
inline constexpr BCRYPT_ALG_HANDLE BCRYPT_HMAC_SHA1_ALG_HANDLE = 0xA1;
inline constexpr BCRYPT_ALG_HANDLE BCRYPT_HMAC_SHA256_ALG_HANDLE = 0xB1;
inline constexpr BCRYPT_ALG_HANDLE BCRYPT_HMAC_SHA384_ALG_HANDLE = 0xC1;
inline constexpr BCRYPT_ALG_HANDLE BCRYPT_HMAC_SHA512_ALG_HANDLE = 0xD1;

inline constexpr NTSTATUS STATUS_INVALID_HANDLE = 0xC0000008;
inline constexpr NTSTATUS STATUS_INVALID_PARAMETER = 0xC000000D;
inline constexpr NTSTATUS STATUS_BUFFER_TOO_SMALL = 0xC0000023;
inline constexpr NTSTATUS STATUS_NOT_SUPPORTED = 0xC00000BB;
inline constexpr NTSTATUS STATUS_INTERNAL_ERROR = 0xC00000E5;

// Property names answered by BCryptGetPropertyVerifie.
inline constexpr const char16_t* BCRYPT_HASH_LENGTH = u"HashDigestLength";
inline constexpr const char16_t* BCRYPT_OBJECT_LENGTH = u"ObjectLength";

// Starts a digest (an HMAC when the algorithm is one, keyed by ASecret).
void BCryptCreateHashVerifie(BCRYPT_ALG_HANDLE AAlgorithme, BCRYPT_HASH_HANDLE& AHash, const void* ASecret,
                             Cardinal ATailleSecret, Cardinal AOptions);
void BCryptHashDataVerifie(BCRYPT_HASH_HANDLE AHash, const void* ADonnees, Cardinal ALongueur, Cardinal AOptions);
// Writes the digest; ATailleSortie must be the digest length.
void BCryptFinishHashVerifie(BCRYPT_HASH_HANDLE AHash, void* ASortie, Cardinal ATailleSortie, Cardinal AOptions);
// Frees a running digest (none is accepted).
void BCryptDestroyHash(BCRYPT_HASH_HANDLE AHash) noexcept;
// One call: digest (or HMAC) of the data into ASortie.
void BCryptHashVerifie(BCRYPT_ALG_HANDLE AAlgorithme, const void* ASecret, Cardinal ATailleSecret,
                       const void* ADonnees, Cardinal ALongueur, void* ASortie, Cardinal ATailleSortie);
// Reads a 4-byte property ("HashDigestLength", "ObjectLength"). Without an
// output buffer only the size is answered.
void BCryptGetPropertyVerifie(BCRYPT_ALG_HANDLE AObjet, const String& APropriete, void* ASortie, Cardinal ATaille,
                              Cardinal& AEcrits, Cardinal AOptions);
// The handle to use: an opened algorithm kept in a process-wide cache when
// the restrictions record refuses pseudo-handles, else the handle itself.
BCRYPT_ALG_HANDLE SubstituerHandleBCrypt(BCRYPT_ALG_HANDLE AAlgorithme);

}  // namespace cy
