#include "foundation/security/OutilsOctets.h"

#include <openssl/crypto.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"
#include "foundation/system/Hachage.h"
#include "foundation/system/Hexadecimal.h"

namespace cy::detail_outilsoctets {


TBytes Condenser(TypeCondensat AAlgorithme, const void* ADonnees, std::size_t ATaille) {
  BCRYPT_ALG_HANDLE LAlgo = BCRYPT_SHA256_ALG_HANDLE;
  switch (AAlgorithme) {
    case TypeCondensat::MD5: LAlgo = BCRYPT_MD5_ALG_HANDLE; break;
    case TypeCondensat::SHA1: LAlgo = BCRYPT_SHA1_ALG_HANDLE; break;
    case TypeCondensat::SHA256: LAlgo = BCRYPT_SHA256_ALG_HANDLE; break;
    case TypeCondensat::SHA384: LAlgo = BCRYPT_SHA384_ALG_HANDLE; break;
  }
  if (ATaille > 0xFFFFFFFFu) throw EArgumentOutOfRangeException(SArgumentInvalid);
  static const Byte sVide = 0;
  return CalculerHachage(LAlgo, ATaille ? ADonnees : &sVide, static_cast<Cardinal>(ATaille));
}

String EnHexa(const Byte* AOctets, std::size_t ATaille, bool AMajuscules) {
  return BufferEnHexa(AOctets, ATaille, AMajuscules);
}

TBytes DepuisHexa(const String& ATexte) { return HexaEnOctets(ATexte); }

void Effacer(void* ABuffer, std::size_t ATaille) {
  if (ABuffer && ATaille) OPENSSL_cleanse(ABuffer, ATaille);
}

bool OctetsIdentiques(const TBytes& A, const TBytes& B) {
  if (A.size() != B.size()) return false;
  return A.empty() || CRYPTO_memcmp(A.data(), B.data(), A.size()) == 0;
}

void EcrireFichierAtomique(const String& ANomFichier, const TBytes& AOctets, unsigned AMode) {
  const std::string LChemin = UTF8Encode(ANomFichier);
  const std::string LTemporaire = LChemin + ".tmp" + std::to_string(::getpid());
  const int F = ::open(LTemporaire.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, AMode);
  if (F < 0) throw EFCreateError(SFCreateErrorEx, ANomFichier, UTF8ToString(std::strerror(errno)));
  std::size_t LEcrit = 0;
  bool LSucces = ::fchmod(F, AMode) == 0;
  while (LSucces && LEcrit < AOctets.size()) {
    const ssize_t N = ::write(F, AOctets.data() + LEcrit, AOctets.size() - LEcrit);
    if (N < 0 && errno == EINTR) continue;
    LSucces = N > 0;
    if (LSucces) LEcrit += static_cast<std::size_t>(N);
  }
  LSucces = LSucces && ::fsync(F) == 0;
  LSucces = ::close(F) == 0 && LSucces;
  if (!LSucces || ::rename(LTemporaire.c_str(), LChemin.c_str()) != 0) {
    ::unlink(LTemporaire.c_str());
    throw EWriteError(SWriteError);
  }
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
