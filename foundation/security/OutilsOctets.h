// Byte helpers shared by the security units: digests through OpenSSL,
// hexadecimal forms, little-endian reading of untrusted byte images and the
// wiping of clear copies of secrets.
#pragma once

#include <cstddef>

#include "foundation/base/Types.h"

namespace cy {
class TStream;

namespace detail_outilsoctets {

enum class TypeCondensat : Byte { MD5, SHA1, SHA256, SHA384 };

// The digest of ATaille bytes (16, 20, 32 or 48 bytes).
TBytes Condenser(TypeCondensat AAlgorithme, const void* ADonnees, std::size_t ATaille);
inline TBytes Condenser(TypeCondensat AAlgorithme, const TBytes& AOctets) {
  return Condenser(AAlgorithme, AOctets.data(), AOctets.size());
}

// Two hexadecimal digits per byte.
String EnHexa(const Byte* AOctets, std::size_t ATaille, bool AMajuscules = true);
inline String EnHexa(const TBytes& AOctets, bool AMajuscules = true) {
  return EnHexa(AOctets.data(), AOctets.size(), AMajuscules);
}
// The reverse of EnHexa; an odd length or a non-hexadecimal character raises
// EConvertError "Valeur héxadécimale incorrecte".
TBytes DepuisHexa(const String& ATexte);

// Overwrites the bytes with zeros in a way the compiler keeps.
void Effacer(void* ABuffer, std::size_t ATaille);
inline void Effacer(TBytes& AOctets) {
  if (!AOctets.empty()) Effacer(AOctets.data(), AOctets.size());
}
// Wipes then empties.
inline void EffacerEtVider(TBytes& AOctets) {
  Effacer(AOctets);
  AOctets.clear();
}

// Same length and same bytes, in a time that does not depend on where they differ.
bool OctetsIdentiques(const TBytes& A, const TBytes& B);

// Writes the bytes to a temporary file beside ANomFichier (mode AMode),
// forces them to the disk and renames it: the target is complete or absent.
// Raises EFCreateError or EWriteError.
void EcrireFichierAtomique(const String& ANomFichier, const TBytes& AOctets, unsigned AMode = 0600);

void EcrireLE32(TBytes& ACible, Cardinal AValeur);
void EcrireLE64(TBytes& ACible, UInt64 AValeur);

// A bounded reader over an untrusted byte image: every read checks what is
// left and raises EReadError "Erreur de lecture du flux" on a short image.
class TLecteurOctets {
 public:
  TLecteurOctets(const Byte* AOctets, std::size_t ATaille) : FOctets(AOctets), FTaille(ATaille) {}
  explicit TLecteurOctets(const TBytes& AOctets) : TLecteurOctets(AOctets.data(), AOctets.size()) {}

  Byte LireOctet();
  Integer LireInteger();
  Int64 LireInt64();
  TBytes LireBuffer(std::size_t ANombre);
  // Int32 count (refused when negative or beyond the image) then the bytes.
  TBytes LireBytes();
  std::size_t Restant() const { return FTaille - FPosition; }
  std::size_t Position() const { return FPosition; }

 private:
  const Byte* Prendre(std::size_t ANombre);
  const Byte* FOctets;
  std::size_t FTaille;
  std::size_t FPosition = 0;
};

}  // namespace detail_outilsoctets
}  // namespace cy
