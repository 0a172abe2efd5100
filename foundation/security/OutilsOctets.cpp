#include "foundation/security/OutilsOctets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <cstring>

#include "foundation/base/Exception.h"

namespace cy::detail_outilsoctets {

namespace {
CY_RESOURCESTRING(OutilsOctets, SValeurHexaIncorrecte, u"Valeur héxadécimale incorrecte");
CY_RESOURCESTRING(OutilsOctets, SEchecHachage, u"Échec de l'opération de hachage (%2:s, 0x%0:.8x) : %1:s");

int ValeurHexa(Char C) {
  if (C >= u'0' && C <= u'9') return C - u'0';
  if (C >= u'A' && C <= u'F') return C - u'A' + 10;
  if (C >= u'a' && C <= u'f') return C - u'a' + 10;
  return -1;
}
}  // namespace

TBytes Condenser(TypeCondensat AAlgorithme, const void* ADonnees, std::size_t ATaille) {
  const EVP_MD* LAlgo = nullptr;
  switch (AAlgorithme) {
    case TypeCondensat::MD5: LAlgo = EVP_md5(); break;
    case TypeCondensat::SHA1: LAlgo = EVP_sha1(); break;
    case TypeCondensat::SHA256: LAlgo = EVP_sha256(); break;
    case TypeCondensat::SHA384: LAlgo = EVP_sha384(); break;
  }
  TBytes R(static_cast<std::size_t>(EVP_MD_get_size(LAlgo)));
  unsigned int LTaille = 0;
  static const Byte sVide = 0;
  if (EVP_Digest(ATaille ? ADonnees : &sVide, ATaille, R.data(), &LTaille, LAlgo, nullptr) != 1 ||
      LTaille != R.size())
    throw Exception(SEchecHachage, Integer(0), String(u"digest"), String(u"EVP_Digest"));
  return R;
}

String EnHexa(const Byte* AOctets, std::size_t ATaille, bool AMajuscules) {
  static const char16_t* const sMaj = u"0123456789ABCDEF";
  static const char16_t* const sMin = u"0123456789abcdef";
  const char16_t* LChiffres = AMajuscules ? sMaj : sMin;
  String R;
  R.resize(ATaille * 2);
  for (std::size_t I = 0; I < ATaille; ++I) {
    R[2 * I] = LChiffres[AOctets[I] >> 4];
    R[2 * I + 1] = LChiffres[AOctets[I] & 15];
  }
  return R;
}

TBytes DepuisHexa(const String& ATexte) {
  if (ATexte.size() % 2 != 0) throw EConvertError(SValeurHexaIncorrecte);
  TBytes R(ATexte.size() / 2);
  for (std::size_t I = 0; I < R.size(); ++I) {
    const int H = ValeurHexa(ATexte[2 * I]), L = ValeurHexa(ATexte[2 * I + 1]);
    if (H < 0 || L < 0) throw EConvertError(SValeurHexaIncorrecte);
    R[I] = static_cast<Byte>(H * 16 + L);
  }
  return R;
}

void Effacer(void* ABuffer, std::size_t ATaille) {
  if (ABuffer && ATaille) OPENSSL_cleanse(ABuffer, ATaille);
}

bool OctetsIdentiques(const TBytes& A, const TBytes& B) {
  if (A.size() != B.size()) return false;
  return A.empty() || CRYPTO_memcmp(A.data(), B.data(), A.size()) == 0;
}

void EcrireLE32(TBytes& ACible, Cardinal AValeur) {
  for (int I = 0; I < 4; ++I) ACible.push_back(static_cast<Byte>(AValeur >> (8 * I)));
}

void EcrireLE64(TBytes& ACible, UInt64 AValeur) {
  for (int I = 0; I < 8; ++I) ACible.push_back(static_cast<Byte>(AValeur >> (8 * I)));
}

const Byte* TLecteurOctets::Prendre(std::size_t ANombre) {
  if (ANombre > Restant()) throw EReadError(SReadError);
  const Byte* P = FOctets + FPosition;
  FPosition += ANombre;
  return P;
}

Byte TLecteurOctets::LireOctet() { return *Prendre(1); }

Integer TLecteurOctets::LireInteger() {
  const Byte* P = Prendre(4);
  const Cardinal V = Cardinal(P[0]) | Cardinal(P[1]) << 8 | Cardinal(P[2]) << 16 | Cardinal(P[3]) << 24;
  return static_cast<Integer>(V);
}

Int64 TLecteurOctets::LireInt64() {
  const Byte* P = Prendre(8);
  UInt64 V = 0;
  for (int I = 7; I >= 0; --I) V = V << 8 | P[I];
  return static_cast<Int64>(V);
}

TBytes TLecteurOctets::LireBuffer(std::size_t ANombre) {
  const Byte* P = Prendre(ANombre);
  return TBytes(P, P + ANombre);
}

TBytes TLecteurOctets::LireBytes() {
  const Integer N = LireInteger();
  if (N < 0 || static_cast<std::size_t>(N) > Restant()) throw EReadError(SReadError);
  return LireBuffer(static_cast<std::size_t>(N));
}

}  // namespace cy::detail_outilsoctets
