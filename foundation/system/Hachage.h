// Digests (MD5, SHA-256 and the other algorithms of the platform's handles)
// of a buffer, a byte array, a text (as UTF-8) or a whole stream.
#pragma once

#include "foundation/base/Exception.h"
#include "foundation/base/Types.h"
#include "foundation/system/BCryptVerifie.h"

namespace cy {

class TStream;

TBytes CalculerHachage(BCRYPT_ALG_HANDLE AAlgorithme, const void* ADonnees, Cardinal ALongueur);
TBytes CalculerHachage(BCRYPT_ALG_HANDLE AAlgorithme, const TBytes& AOctets);
// The UTF-8 bytes of the text, without byte-order mark or terminator.
TBytes CalculerHachage(BCRYPT_ALG_HANDLE AAlgorithme, const String& ATexte);
// The whole stream from its first byte; its position is left where it was,
// also on failure.
TBytes CalculerHachage(BCRYPT_ALG_HANDLE AAlgorithme, TStream& AFlux);
// The digest length in bytes.
Cardinal GetTailleHachage(BCRYPT_ALG_HANDLE AAlgorithme);

TBytes CalculerMD5(const void* ADonnees, Cardinal ALongueur);
TBytes CalculerMD5(const TBytes& AOctets);
TBytes CalculerMD5(const String& ATexte);
TBytes CalculerMD5(TStream& AFlux);
TBytes CalculerSHA256(const void* ADonnees, Cardinal ALongueur);
TBytes CalculerSHA256(const TBytes& AOctets);
TBytes CalculerSHA256(const String& ATexte);
TBytes CalculerSHA256(TStream& AFlux);

// "La valeur de hachage n'a pas la taille attendue", for the caller to raise.
Exception ErreurTailleHachage();

// Same length and same bytes. Compares in a time that does not depend on
// where the bytes differ, since digests of secrets are compared with it.
bool OctetsIdentiques(const TBytes& A, const TBytes& B);

}  // namespace cy
