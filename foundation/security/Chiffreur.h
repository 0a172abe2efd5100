// The cipher of the whole system (IChiffreur) with its abstract base, AES in
// CBC mode with PKCS#7 padding built from a key, from a secret or at random,
// the start-up known-answer test and the exception of enciphering failures.
#pragma once

#include <memory>

#include "foundation/base/Exception.h"
#include "foundation/base/ObjetInterfacable.h"
#include "foundation/security/Aleatoire.h"

namespace cy {

struct IChiffreur : virtual IInterface {
  CY_INTERFACE(IChiffreur, "{AEFB2AB8-A4F1-437F-9E91-6694BBEFD430}")
  virtual TBytes Chiffrer(const void* ABuffer, Integer ALongueur) = 0;
  virtual TBytes Chiffrer(const TBytes& AOctets) = 0;
  virtual bool PeutDechiffrer() = 0;
  // False on failure; never raises for wrong data or a wrong key.
  virtual bool TryDechiffrer(const void* ABuffer, Integer ALongueur, TBytes& AResultat) = 0;
  virtual bool TryDechiffrer(const TBytes& AOctets, TBytes& AResultat) = 0;
  virtual TBytes Dechiffrer(const void* ABuffer, Integer ALongueur) = 0;
  virtual TBytes Dechiffrer(const TBytes& AOctets) = 0;
  // The enciphered array deciphers to exactly the clear array.
  virtual bool EstChiffrementDe(const TBytes& AClair, const TBytes& AChiffre) = 0;
  // EstChiffrementDe, raising EExceptionChiffrement when it is False.
  virtual bool VerifierChiffrementDe(const TBytes& AClair, const TBytes& AChiffre) = 0;
};

class EExceptionChiffrement : public Exception { CY_EXCEPTION(EExceptionChiffrement, Exception) };

CY_RESOURCESTRING(Chiffreur, SEchecOperationChiffrement, u"Échec de l'opération de chiffrement");
CY_RESOURCESTRING(Chiffreur, SErreurInterneCrypto, u"Erreur interne (%2:s, 0x%0:.8x) : %1:s");
CY_RESOURCESTRING(Chiffreur, SChiffrementImpossible, u"Chiffrement impossible (%2:s, 0x%0:.8x) : %1:s");
CY_RESOURCESTRING(Chiffreur, SVerificationSignatureEchouee,
                  u"La vérification de la signature a échoué (%2:s, 0x%0:.8x) : %1:s");
CY_RESOURCESTRING(Chiffreur, SSignatureImpossible, u"Signature impossible (%2:s, 0x%0:.8x) : %1:s");
CY_RESOURCESTRING(Chiffreur, SValeurHachageTaille, u"La valeur de hachage n'a pas la taille attendue");

// An EExceptionChiffrement whose text is AFormat with %0 the library's error
// code, %1 its text and %2 the function name.
EExceptionChiffrement CreerExceptionChiffrement(const TResourceString& AFormat, Cardinal AStatut,
                                                const String& AFonction);
// The same from the crypto library's last error of the calling thread.
EExceptionChiffrement CreerExceptionChiffrementOpenSsl(const TResourceString& AFormat, const String& AFonction);
// "Échec de l'opération de chiffrement".
EExceptionChiffrement CreerExceptionEchecChiffrement();

// Abstract base: the buffer forms of Chiffrer and TryDechiffrer and
// PeutDechiffrer are the cipher's; every other operation is built on them.
class TChiffreur : public TObjetInterfacable, public virtual IChiffreur {
  CY_CLASSE(TChiffreur, TObjetInterfacable)
  CY_INTERFACES(IChiffreur)
 public:
  TBytes Chiffrer(const TBytes& AOctets) override;
  bool TryDechiffrer(const TBytes& AOctets, TBytes& AResultat) override;
  TBytes Dechiffrer(const void* ABuffer, Integer ALongueur) override;
  TBytes Dechiffrer(const TBytes& AOctets) override;
  bool EstChiffrementDe(const TBytes& AClair, const TBytes& AChiffre) override;
  bool VerifierChiffrementDe(const TBytes& AClair, const TBytes& AChiffre) override;
  using IChiffreur::Chiffrer;
  using IChiffreur::TryDechiffrer;
};

// The symmetric algorithms of the system.
enum class TypeAlgorithmeSymetrique : Byte { AesCbc };

// A block cipher in CBC mode with PKCS#7 padding; every operation starts from
// the initial vector given at construction. Not to be used by two threads at once.
class TChiffreurSymetrique : public TChiffreur {
  CY_CLASSE(TChiffreurSymetrique, TChiffreur)
 public:
  // The key is copied into the library's key schedule; the caller wipes its copy.
  TChiffreurSymetrique(TypeAlgorithmeSymetrique AAlgorithme, const TBytes& ACle, const TBytes& AIV,
                       Integer ATailleIV);
  ~TChiffreurSymetrique() override;

  using TChiffreur::Chiffrer;
  using TChiffreur::TryDechiffrer;
  TBytes Chiffrer(const void* ABuffer, Integer ALongueur) override;
  bool PeutDechiffrer() override { return true; }
  bool TryDechiffrer(const void* ABuffer, Integer ALongueur, TBytes& AResultat) override;

 private:
  struct TContextes;
  Integer FTailleIV;
  TBytes FIVInitial;
  std::unique_ptr<TContextes> FContextes;
};

// A block cipher; authenticated modes (nonce and tag sizes) are not offered
// and raise "Échec de l'opération de chiffrement".
IPtr<IChiffreur> CreerChiffreurSymetrique(TypeAlgorithmeSymetrique AAlgorithme, const TBytes& ACle,
                                          const TBytes& AIV, Integer ATailleIV, Integer ATailleNonce,
                                          Integer ATailleTag);
// AES-CBC with PKCS#7 padding: a 16, 24 or 32-byte key (AES-128/192/256), an
// initial vector of 16 bytes or none (all zero). The only way the system
// builds a symmetric cipher.
IPtr<IChiffreur> CreerChiffreurAES(const TBytes& ACle, const TBytes& AIV);
// AES-256: key and initial vector from the SHA-384 digest of the secret.
IPtr<IChiffreur> CreerChiffreurAESDepuisSecret(const TBytes& ASecret);
// The same over the UTF-8 bytes of the text.
IPtr<IChiffreur> CreerChiffreurAESDepuisSecret(const String& ASecret);
// A random 32-byte key and 16-byte initial vector.
IPtr<IChiffreur> CreerChiffreurAESAleatoire();

// The start-up test of the symmetric cipher: a published AES-CBC vector
// enciphered and deciphered twice (the working vector must be reset between
// operations). False when the library gives anything else.
bool TesterChiffreurSymetrique();
// The start-up routine that this unit registers on the process's chain of
// start-up routines: with a single cipher library there is no other path to
// fall back on, so a failed test stops the start with EExceptionChiffrement
// rather than letting the program encipher with a faulty cipher.
void VerifierChiffreurSymetriqueAuDemarrage();

}  // namespace cy
