#include "foundation/security/Chiffreur.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include "foundation/base/Chaine.h"
#include "foundation/base/RoutinesDemarrage.h"
#include "foundation/security/ChiffreurCertificat.h"
#include "foundation/system/Hachage.h"
#include "foundation/base/Hexadecimal.h"
#include "foundation/security/Offuscation.h"

namespace cy {

// Named, not anonymous: the cipher's own context record holds these.
namespace detail_chiffreur {
struct TLibererContexte {
  void operator()(EVP_CIPHER_CTX* C) const { EVP_CIPHER_CTX_free(C); }
};
using PContexte = std::unique_ptr<EVP_CIPHER_CTX, TLibererContexte>;
}  // namespace detail_chiffreur
using detail_chiffreur::PContexte;

namespace {

CY_RESOURCESTRING(Chiffreur, SDechiffrementNonPermis, u"Ce chiffreur ne permet pas le déchiffrement.");

constexpr Integer cTailleBlocAES = 16;

const EVP_CIPHER* AlgorithmeAES(std::size_t ATailleCle) {
  switch (ATailleCle) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: return nullptr;
  }
}

}  // namespace

EExceptionChiffrement CreerExceptionChiffrement(const TResourceString& AFormat, Cardinal AStatut,
                                                const String& AFonction) {
  char LTexte[256] = "";
  if (AStatut) ERR_error_string_n(AStatut, LTexte, sizeof LTexte);
  return EExceptionChiffrement(AFormat, AStatut, UTF8ToString(LTexte), AFonction);
}

EExceptionChiffrement CreerExceptionChiffrementOpenSsl(const TResourceString& AFormat, const String& AFonction) {
  const unsigned long LCode = ERR_peek_last_error();
  ERR_clear_error();
  return CreerExceptionChiffrement(AFormat, static_cast<Cardinal>(LCode), AFonction);
}

EExceptionChiffrement CreerExceptionEchecChiffrement() { return EExceptionChiffrement(SEchecOperationChiffrement); }

// ---------------------------------------------------------------- TChiffreur

TBytes TChiffreur::Chiffrer(const TBytes& AOctets) {
  return Chiffrer(AOctets.data(), static_cast<Integer>(AOctets.size()));
}

bool TChiffreur::TryDechiffrer(const TBytes& AOctets, TBytes& AResultat) {
  AResultat.clear();
  return TryDechiffrer(AOctets.data(), static_cast<Integer>(AOctets.size()), AResultat);
}

TBytes TChiffreur::Dechiffrer(const void* ABuffer, Integer ALongueur) {
  if (!PeutDechiffrer()) throw Exception(SDechiffrementNonPermis);
  TBytes R;
  if (!TryDechiffrer(ABuffer, ALongueur, R)) throw CreerExceptionEchecChiffrement();
  return R;
}

TBytes TChiffreur::Dechiffrer(const TBytes& AOctets) {
  return Dechiffrer(AOctets.data(), static_cast<Integer>(AOctets.size()));
}

bool TChiffreur::EstChiffrementDe(const TBytes& AClair, const TBytes& AChiffre) {
  TBytes LDechiffre;
  const bool R = TryDechiffrer(AChiffre, LDechiffre) && OctetsIdentiques(LDechiffre, AClair);
  Effacer(LDechiffre);
  return R;
}

bool TChiffreur::VerifierChiffrementDe(const TBytes& AClair, const TBytes& AChiffre) {
  if (!EstChiffrementDe(AClair, AChiffre)) throw CreerExceptionEchecChiffrement();
  return true;
}

// ---------------------------------------------------------------- TChiffreurSymetrique

// One context per direction, each holding the key schedule made once; an
// operation only resets the initial vector.
struct TChiffreurSymetrique::TContextes {
  PContexte Chiffrement;
  PContexte Dechiffrement;
};

TChiffreurSymetrique::TChiffreurSymetrique(TypeAlgorithmeSymetrique AAlgorithme, const TBytes& ACle,
                                           const TBytes& AIV, Integer ATailleIV)
    : FTailleIV(ATailleIV), FContextes(std::make_unique<TContextes>()) {
  const EVP_CIPHER* LAlgo = nullptr;
  if (AAlgorithme == TypeAlgorithmeSymetrique::AesCbc) LAlgo = AlgorithmeAES(ACle.size());
  if (!LAlgo || ATailleIV != EVP_CIPHER_get_iv_length(LAlgo)) throw CreerExceptionEchecChiffrement();
  FIVInitial.assign(static_cast<std::size_t>(ATailleIV), 0);
  if (!AIV.empty()) {
    if (AIV.size() != FIVInitial.size()) throw CreerExceptionEchecChiffrement();
    FIVInitial = AIV;
  }
  FContextes->Chiffrement.reset(EVP_CIPHER_CTX_new());
  FContextes->Dechiffrement.reset(EVP_CIPHER_CTX_new());
  if (!FContextes->Chiffrement || !FContextes->Dechiffrement ||
      EVP_EncryptInit_ex(FContextes->Chiffrement.get(), LAlgo, nullptr, ACle.data(), FIVInitial.data()) != 1 ||
      EVP_DecryptInit_ex(FContextes->Dechiffrement.get(), LAlgo, nullptr, ACle.data(), FIVInitial.data()) != 1)
    throw CreerExceptionChiffrementOpenSsl(SErreurInterneCrypto, u"EVP_CipherInit_ex");
}

TChiffreurSymetrique::~TChiffreurSymetrique() = default;

TBytes TChiffreurSymetrique::Chiffrer(const void* ABuffer, Integer ALongueur) {
  if (ALongueur < 0 || (ALongueur > 0 && !ABuffer)) throw CreerExceptionEchecChiffrement();
  EVP_CIPHER_CTX* C = FContextes->Chiffrement.get();
  const std::size_t LTaille = static_cast<std::size_t>(FTailleIV) * (static_cast<std::size_t>(ALongueur) / FTailleIV + 1);
  TBytes R(LTaille);
  static const Byte sVide = 0;  // an empty input still passes a valid pointer
  int L1 = 0, L2 = 0;
  if (EVP_EncryptInit_ex(C, nullptr, nullptr, nullptr, FIVInitial.data()) != 1 ||
      EVP_EncryptUpdate(C, R.data(), &L1, ALongueur ? static_cast<const Byte*>(ABuffer) : &sVide, ALongueur) != 1 ||
      EVP_EncryptFinal_ex(C, R.data() + L1, &L2) != 1)
    throw CreerExceptionChiffrementOpenSsl(SChiffrementImpossible, u"EVP_EncryptUpdate");
  if (static_cast<std::size_t>(L1) + static_cast<std::size_t>(L2) != LTaille) throw CreerExceptionEchecChiffrement();
  return R;
}

bool TChiffreurSymetrique::TryDechiffrer(const void* ABuffer, Integer ALongueur, TBytes& AResultat) {
  AResultat.clear();
  // CBC with padding only deciphers whole, non-empty blocks.
  if (ALongueur <= 0 || ALongueur % FTailleIV != 0 || !ABuffer) return false;
  EVP_CIPHER_CTX* C = FContextes->Dechiffrement.get();
  TBytes R(static_cast<std::size_t>(ALongueur) + static_cast<std::size_t>(FTailleIV));
  int L1 = 0, L2 = 0;
  const bool LSucces = EVP_DecryptInit_ex(C, nullptr, nullptr, nullptr, FIVInitial.data()) == 1 &&
                       EVP_DecryptUpdate(C, R.data(), &L1, static_cast<const Byte*>(ABuffer), ALongueur) == 1 &&
                       EVP_DecryptFinal_ex(C, R.data() + L1, &L2) == 1;
  if (!LSucces) {
    ERR_clear_error();
    Effacer(R);
    return false;
  }
  Effacer(R.data() + L1 + L2, R.size() - static_cast<std::size_t>(L1 + L2));
  R.resize(static_cast<std::size_t>(L1 + L2));
  AResultat = std::move(R);
  return true;
}

// ---------------------------------------------------------------- factories

IPtr<IChiffreur> CreerChiffreurSymetrique(TypeAlgorithmeSymetrique AAlgorithme, const TBytes& ACle,
                                          const TBytes& AIV, Integer ATailleIV, Integer ATailleNonce,
                                          Integer ATailleTag) {
  if (ATailleNonce != 0 || ATailleTag != 0) throw CreerExceptionEchecChiffrement();
  return IPtr<IChiffreur>(Construire<TChiffreurSymetrique>(AAlgorithme, ACle, AIV, ATailleIV));
}

IPtr<IChiffreur> CreerChiffreurAES(const TBytes& ACle, const TBytes& AIV) {
  return CreerChiffreurSymetrique(TypeAlgorithmeSymetrique::AesCbc, ACle, AIV, cTailleBlocAES, 0, 0);
}

IPtr<IChiffreur> CreerChiffreurAESDepuisSecret(const TBytes& ASecret) {
  TBytes LCondensat = CalculerHachage(BCRYPT_SHA384_ALG_HANDLE, ASecret);
  if (LCondensat.size() != 48) throw Exception(SValeurHachageTaille);
  TBytes LCle(LCondensat.begin(), LCondensat.begin() + 32);
  const TBytes LIV(LCondensat.begin() + 32, LCondensat.end());
  IPtr<IChiffreur> R;
  try {
    R = CreerChiffreurAES(LCle, LIV);
  } catch (...) {
    Effacer(LCle);
    Effacer(LCondensat);
    throw;
  }
  Effacer(LCle);
  Effacer(LCondensat);
  return R;
}

IPtr<IChiffreur> CreerChiffreurAESDepuisSecret(const String& ASecret) {
  std::string LUtf8 = UTF8Encode(ASecret);
  TBytes LOctets(LUtf8.begin(), LUtf8.end());
  Effacer(LUtf8.data(), LUtf8.size());
  IPtr<IChiffreur> R;
  try {
    R = CreerChiffreurAESDepuisSecret(LOctets);
  } catch (...) {
    Effacer(LOctets);
    throw;
  }
  Effacer(LOctets);
  return R;
}

IPtr<IChiffreur> CreerChiffreurAESAleatoire() {
  TBytes LCle = GenererOctetsAleatoires(32);
  const TBytes LIV = GenererOctetsAleatoires(16);
  IPtr<IChiffreur> R;
  try {
    R = CreerChiffreurAES(LCle, LIV);
  } catch (...) {
    Effacer(LCle);
    throw;
  }
  Effacer(LCle);
  return R;
}

bool TesterChiffreurSymetrique() {
  try {
    // NIST SP 800-38A, F.2.1 (CBC-AES128), first two blocks.
    const TBytes LCle = HexaEnOctets(u"2B7E151628AED2A6ABF7158809CF4F3C");
    const TBytes LIV = HexaEnOctets(u"000102030405060708090A0B0C0D0E0F");
    const TBytes LClair = HexaEnOctets(u"6BC1BEE22E409F96E93D7E117393172AAE2D8A571E03AC9C9EB76FAC45AF8E51");
    const TBytes LAttendu = HexaEnOctets(u"7649ABAC8119B246CEE98E9B12E9197D5086CB9B507219EE95DB113A917678B2");
    IPtr<IChiffreur> LChiffreur = CreerChiffreurAES(LCle, LIV);
    const TBytes LChiffre = LChiffreur->Chiffrer(LClair);
    if (LChiffre.size() != LClair.size() + 16 || !std::equal(LAttendu.begin(), LAttendu.end(), LChiffre.begin()))
      return false;
    return LChiffreur->EstChiffrementDe(LClair, LChiffre) && LChiffreur->EstChiffrementDe(LClair, LChiffre);
  } catch (const std::exception&) {
    return false;
  }
}

void VerifierChiffreurSymetriqueAuDemarrage() {
  if (!TesterChiffreurSymetrique()) throw EExceptionChiffrement(SEchecOperationChiffrement);
}

namespace {
// Registered while the module is initialised, so that an application object
// runs the tests once during its own initialisation. The certificate path's
// test goes first, then the symmetric cipher's; both are put on the chain
// from this one unit so that their order does not depend on the order in
// which units are initialised.
bool EnregistrerTestsDemarrage() {
  for (TRoutinesDemarrage::TRoutine R : {&VerifierChiffreurCertificatAuDemarrage, &VerifierChiffreurSymetriqueAuDemarrage})
    if (!TRoutinesDemarrage::Contient(R)) TRoutinesDemarrage::Enregistrer(R);
  return true;
}
const bool gTestsDemarrageEnregistres = EnregistrerTestsDemarrage();
}  // namespace

}  // namespace cy
