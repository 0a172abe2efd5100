#include "foundation/security/Offuscation.h"

#include <openssl/crypto.h>

#include <ostream>

#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"
#include "foundation/security/Aleatoire.h"
#include "foundation/base/Hexadecimal.h"
#include "foundation/base/CodageLE.h"
#include "foundation/serialisation/AttributsTypes.h"

namespace cy {

namespace {

CY_RESOURCESTRING(Offuscation, SErreurDesoffuscation, u"Erreur de déssoffuscation.");
CY_RESOURCESTRING(Offuscation, SHexaOffusqueIncorrect, u"Valeur héxadécimale incorrecte");

constexpr std::size_t cTailleGraine = 4;
constexpr std::size_t cTailleBloc = 16;

// The keystream generator: a splitmix64 sequence started from the seed bytes.
// Any deterministic generator serves; values written by this one are read
// back by this one only.
struct TGenerateurFlux {
  UInt64 Etat;
  explicit TGenerateurFlux(const Byte* AGraine, Integer ALongueur) : Etat(0x4F66667573717565ull) {
    for (Integer I = 0; I < ALongueur; ++I) Etat = (Etat ^ AGraine[I]) * 0x100000001B3ull;
  }
  UInt64 Suivant() {
    UInt64 Z = (Etat += 0x9E3779B97F4A7C15ull);
    Z = (Z ^ (Z >> 30)) * 0xBF58476D1CE4E5B9ull;
    Z = (Z ^ (Z >> 27)) * 0x94D049BB133111EBull;
    return Z ^ (Z >> 31);
  }
};

// The deterministic keystream of a seed, ALongueur bytes long.
TBytes FluxCleOffuscation(const Byte* AGraine, Integer ALongueurGraine, Integer ALongueur) {
  TBytes R(static_cast<std::size_t>(ALongueur));
  TGenerateurFlux LGen(AGraine, ALongueurGraine);
  for (std::size_t I = 0; I < R.size(); I += 8) {
    const UInt64 V = LGen.Suivant();
    for (std::size_t J = 0; J < 8 && I + J < R.size(); ++J) R[I + J] = static_cast<Byte>(V >> (8 * J));
  }
  return R;
}

// The UTF-8 bytes of a secret text; the intermediate string is wiped.
TBytes OctetsUtf8Secret(const String& ATexte) {
  std::string L = UTF8Encode(ATexte);
  TBytes R(L.begin(), L.end());
  Effacer(L.data(), L.size());
  return R;
}

}  // namespace

void Effacer(void* ABuffer, std::size_t ATaille) {
  if (ABuffer && ATaille) OPENSSL_cleanse(ABuffer, ATaille);
}

void EffacerTexte(String& ATexte) {
  if (!ATexte.empty()) Effacer(ATexte.data(), ATexte.size() * sizeof(Char));
}

void AppliquerMasqueOffuscation(const Byte* ASource, Byte* ACible, Integer ALongueur, const Byte* AGraine,
                                Integer ALongueurGraine) {
  if (ALongueur <= 0) return;
  TBytes LFlux = FluxCleOffuscation(AGraine, ALongueurGraine, ALongueur);
  for (Integer I = 0; I < ALongueur; ++I) ACible[I] = static_cast<Byte>(ASource[I] ^ LFlux[I]);
  Effacer(LFlux);
}

TBytes OffusquerOctets(const TBytes& AOctets) {
  const std::size_t N = AOctets.size();
  const std::size_t P = cTailleBloc - N % cTailleBloc;
  TBytes R(cTailleGraine + N + P, static_cast<Byte>(P));
  const Cardinal LGraine = AleatoireOrdinaire32();
  for (std::size_t I = 0; I < cTailleGraine; ++I) R[I] = static_cast<Byte>(LGraine >> (8 * I));
  if (N) std::copy(AOctets.begin(), AOctets.end(), R.begin() + cTailleGraine);
  Byte* LDonnees = R.data() + cTailleGraine;
  AppliquerMasqueOffuscation(LDonnees, LDonnees, static_cast<Integer>(N + P), R.data(), cTailleGraine);
  return R;
}

bool TryDesoffusquerOctets(const TBytes& AOffusque, TBytes& AOctets) {
  EffacerEtVider(AOctets);
  if (AOffusque.size() <= cTailleGraine || (AOffusque.size() - cTailleGraine) % cTailleBloc != 0) return false;
  const std::size_t A = AOffusque.size() - cTailleGraine;
  TBytes LClair(A);
  AppliquerMasqueOffuscation(AOffusque.data() + cTailleGraine, LClair.data(), static_cast<Integer>(A),
                             AOffusque.data(), cTailleGraine);
  const std::size_t P = LClair.back();
  bool LValide = P >= 1 && P <= cTailleBloc && P <= A;
  for (std::size_t I = A - (LValide ? P : 0); LValide && I < A; ++I) LValide = LClair[I] == P;
  if (!LValide) {
    Effacer(LClair);
    return false;
  }
  Effacer(LClair.data() + (A - P), P);
  LClair.resize(A - P);
  AOctets = std::move(LClair);
  return true;
}

TBytes DesoffusquerOctets(const TBytes& AOffusque) {
  TBytes R;
  if (!TryDesoffusquerOctets(AOffusque, R)) throw Exception(SErreurDesoffuscation);
  return R;
}

TBytes OffusquerChaine(const String& ATexte) {
  TBytes LClair = OctetsUtf8Secret(ATexte);
  TBytes R = OffusquerOctets(LClair);
  Effacer(LClair);
  return R;
}

bool TryDesoffusquerChaine(const TBytes& AOffusque, String& ATexte) {
  TBytes LClair;
  if (!TryDesoffusquerOctets(AOffusque, LClair)) {
    ATexte.clear();
    return false;
  }
  ATexte = UTF8ToString(LClair.data(), LClair.size());
  Effacer(LClair);
  return true;
}

String DesoffusquerChaine(const TBytes& AOffusque) {
  String R;
  if (!TryDesoffusquerChaine(AOffusque, R)) throw Exception(SErreurDesoffuscation);
  return R;
}

Integer ComparerValeursOffusquees(const TBytes& AGauche, const TBytes& ADroite, const TypeModeComparaison& AMode) {
  if (&AGauche == &ADroite || AGauche == ADroite) return 0;
  String LGauche = DesoffusquerChaine(AGauche);
  String LDroite;
  try {
    LDroite = DesoffusquerChaine(ADroite);
  } catch (...) {
    EffacerTexte(LGauche);
    throw;
  }
  const Integer R = ComparerTextesLocale(LGauche, LDroite, AMode);
  EffacerTexte(LGauche);
  EffacerTexte(LDroite);
  return R;
}

Byte CodeModeComparaison(const TypeModeComparaison& AMode) {
  return static_cast<Byte>((AMode.Contains(ocIgnorerCasse) ? 1 : 0) | (AMode.Contains(ocIgnorerAccents) ? 2 : 0));
}

TypeModeComparaison ModeComparaisonDepuisCode(Byte ACode) {
  TypeModeComparaison R;
  if (ACode & 1) R.Include(ocIgnorerCasse);
  if (ACode & 2) R.Include(ocIgnorerAccents);
  return R;
}

Integer ComparerModesComparaison(const TypeModeComparaison& AGauche, const TypeModeComparaison& ADroite) {
  const Byte G = CodeModeComparaison(AGauche), D = CodeModeComparaison(ADroite);
  return G == D ? 0 : (G < D ? -1 : 1);
}

namespace detail_offuscation {

String EnHexaTexteOffusque(const TBytes& AValeur, const TypeModeComparaison& AMode) {
  TBytes LCode;
  AjouterLE<Cardinal>(LCode, CodeModeComparaison(AMode));
  return OctetsEnHexa(AValeur) + OctetsEnHexa(LCode);
}

void DepuisHexaTexteOffusque(const String& AHexa, TBytes& AValeur, TypeModeComparaison& AMode) {
  if (AHexa.size() < 8 || AHexa.size() % 2 != 0) throw EConvertError(SHexaOffusqueIncorrect);
  const TBytes LCode = HexaEnOctets(AHexa.substr(AHexa.size() - 8));
  AValeur = HexaEnOctets(AHexa.substr(0, AHexa.size() - 8));
  AMode = ModeComparaisonDepuisCode(static_cast<Byte>(LCode[0] & 3));
}

}  // namespace detail_offuscation

TypeLoginOffusque TypeLoginOffusque::Create(const String& AClair) {
  TypeLoginOffusque R;
  String LTexte = Trim(AClair);
  R.ValeurOffusquee = OffusquerChaine(LTexte);
  EffacerTexte(LTexte);
  R.ModeComparaison = {ocIgnorerCasse};
  return R;
}

TypeMotDePasseOffusque TypeMotDePasseOffusque::Create(const String& AClair) {
  TypeMotDePasseOffusque R;
  String LTexte = Trim(AClair);
  R.ValeurOffusquee = OffusquerChaine(LTexte);
  EffacerTexte(LTexte);
  return R;
}

Integer ComparerLoginsPourIndex(const TypeLoginOffusque& AGauche, const TypeLoginOffusque& ADroite) {
  return TypeLoginOffusque::ComparerPourIndex(AGauche, ADroite, {ocIgnorerCasse, ocIgnorerAccents});
}

Integer ComparerLoginsAvecMode(const TypeLoginOffusque& AGauche, const TypeLoginOffusque& ADroite) {
  return AGauche.ComparerAvecMode(ADroite);
}

Integer ComparerMotsDePasseAvecMode(const TypeMotDePasseOffusque& AGauche, const TypeMotDePasseOffusque& ADroite) {
  return AGauche.ComparerAvecMode(ADroite);
}

std::ostream& operator<<(std::ostream& AFlux, const TypeLoginOffusque&) {
  return AFlux << UTF8Encode(cMasqueValeurSecrete);
}

std::ostream& operator<<(std::ostream& AFlux, const TypeMotDePasseOffusque&) {
  return AFlux << UTF8Encode(cMasqueValeurSecrete);
}

namespace detail_offuscation {

// The text form of an obfuscated value: the mask, whatever the value.
class TReprMasqueDecl : public TStringReprDecl {
 public:
  String ToStringRepr(const void*) const override { return cMasqueValeurSecrete; }
};

// Both records are the shared shape and add no field of their own, so the
// descriptor lists the shape's two fields.
template <class T>
PTypeInfo CreerTypeInfoTexteOffusque(const char16_t* ANom) {
  static_assert(sizeof(T) == sizeof(TTexteOffusque<T>), "an obfuscated record holds only the shared fields");
  PTypeInfo R = detail_typeinfo::CreerRecord<T>(
      ANom, {TChampInfo{u"ValeurOffusquee", TypeInfo<TBytes>(), offsetof(T, ValeurOffusquee)},
             TChampInfo{u"ModeComparaison", TypeInfo<TypeModeComparaison>(), offsetof(T, ModeComparaison)}});
  DeclarerTexteMasque(R);
  return R;
}

}  // namespace detail_offuscation

void DeclarerTexteMasque(PTypeInfo AType) {
  DeclarerStringReprType(AType, ClasseDeclaration<detail_offuscation::TReprMasqueDecl>());
}

PTypeInfo TypeInfoDe(const TypeLoginOffusque*) {
  static const PTypeInfo sInfo =
      detail_offuscation::CreerTypeInfoTexteOffusque<TypeLoginOffusque>(u"TypeLoginOffusque");
  return sInfo;
}

PTypeInfo TypeInfoDe(const TypeMotDePasseOffusque*) {
  static const PTypeInfo sInfo =
      detail_offuscation::CreerTypeInfoTexteOffusque<TypeMotDePasseOffusque>(u"TypeMotDePasseOffusque");
  return sInfo;
}

}  // namespace cy
