// Obfuscated values: logins, passwords and deployment secrets held in memory
// as seed + (data XOR keystream) rather than in clear. Not encipherment (no
// key): it keeps clear text out of memory dumps, traces and journals, which
// only ever see a mask.
#pragma once

#include <cstddef>
#include <iosfwd>

#include "foundation/base/Types.h"
#include "foundation/security/ComparaisonTextes.h"

namespace cy {

// What traces and journals print in place of an obfuscated value.
inline constexpr const char16_t* cMasqueValeurSecrete = u"********";

// Target[i] = ASource[i] XOR keystream(seed)[i] for i < ALongueur; nothing for 0 or less.
void AppliquerMasqueOffuscation(const Byte* ASource, Byte* ACible, Integer ALongueur, const Byte* AGraine,
                                Integer ALongueurGraine);

TBytes OffusquerOctets(const TBytes& AOctets);
// False (and an empty result) when the form is damaged.
bool TryDesoffusquerOctets(const TBytes& AOffusque, TBytes& AOctets);
// Raises Exception "Erreur de déssoffuscation." when damaged.
TBytes DesoffusquerOctets(const TBytes& AOffusque);

TBytes OffusquerChaine(const String& ATexte);
bool TryDesoffusquerChaine(const TBytes& AOffusque, String& ATexte);
String DesoffusquerChaine(const TBytes& AOffusque);

// -1, 0 or 1; equal arrays are equal without de-obfuscation; otherwise both
// clear texts live only inside the comparison and are wiped afterwards.
Integer ComparerValeursOffusquees(const TBytes& AGauche, const TBytes& ADroite, const TypeModeComparaison& AMode);

// Stored code of a mode: bit 0 ignore case, bit 1 ignore accents.
Byte CodeModeComparaison(const TypeModeComparaison& AMode);
TypeModeComparaison ModeComparaisonDepuisCode(Byte ACode);
Integer ComparerModesComparaison(const TypeModeComparaison& AGauche, const TypeModeComparaison& ADroite);

// Overwrites the bytes with zeros in a way the compiler keeps (for clear
// copies of secrets: keys, passwords, deciphered values).
void Effacer(void* ABuffer, std::size_t ATaille);
inline void Effacer(TBytes& AOctets) {
  if (!AOctets.empty()) Effacer(AOctets.data(), AOctets.size());
}
// Wipes then empties.
inline void EffacerEtVider(TBytes& AOctets) {
  Effacer(AOctets);
  AOctets.clear();
}
// Overwrites a text's code units with zeros.
void EffacerTexte(String& ATexte);

namespace detail_offuscation {

// The common shape of obfuscated logins and passwords; T is the record type.
template <class T>
struct TTexteOffusque {
  TBytes ValeurOffusquee;
  TypeModeComparaison ModeComparaison;

  // The hexadecimal form written by EnHexa: obfuscated bytes, then the mode
  // code as a 32-bit little-endian integer (8 digits).
  static T CreateHexa(const String& AHexa);

  String EnClair() const { return DesoffusquerChaine(ValeurOffusquee); }
  String EnHexa() const;
  // The mask, never the value: what traces and journals show.
  String EnTrace() const { return cMasqueValeurSecrete; }
  bool EstVide() const { return ValeurOffusquee.empty(); }

  static Integer Comparer(const T& AGauche, const T& ADroite) {
    return ComparerValeursOffusquees(AGauche.ValeurOffusquee, ADroite.ValeurOffusquee,
                                     AGauche.ModeComparaison + ADroite.ModeComparaison);
  }
  static Integer ComparerPourIndex(const T& AGauche, const T& ADroite, const TypeModeComparaison& AMode) {
    return ComparerValeursOffusquees(AGauche.ValeurOffusquee, ADroite.ValeurOffusquee, AMode);
  }
  bool MemeValeurQue(const T& AAutre) const { return Comparer(static_cast<const T&>(*this), AAutre) == 0; }
  T Dupliquer() const { return static_cast<const T&>(*this); }
  Integer ComparerAvecMode(const T& AAutre) const {
    const Integer R = ComparerModesComparaison(ModeComparaison, AAutre.ModeComparaison);
    return R != 0 ? R : Comparer(static_cast<const T&>(*this), AAutre);
  }
};

// Out of line parts shared by both records.
String EnHexaTexteOffusque(const TBytes& AValeur, const TypeModeComparaison& AMode);
void DepuisHexaTexteOffusque(const String& AHexa, TBytes& AValeur, TypeModeComparaison& AMode);

template <class T>
T TTexteOffusque<T>::CreateHexa(const String& AHexa) {
  T R;
  DepuisHexaTexteOffusque(AHexa, R.ValeurOffusquee, R.ModeComparaison);
  return R;
}

template <class T>
String TTexteOffusque<T>::EnHexa() const {
  return EnHexaTexteOffusque(ValeurOffusquee, ModeComparaison);
}

}  // namespace detail_offuscation

// A login held obfuscated; compared ignoring case.
struct TypeLoginOffusque : detail_offuscation::TTexteOffusque<TypeLoginOffusque> {
  // The text trimmed of characters up to U+0020, obfuscated; mode ignore case.
  static TypeLoginOffusque Create(const String& AClair);
};

// A password held obfuscated; compared exactly.
struct TypeMotDePasseOffusque : detail_offuscation::TTexteOffusque<TypeMotDePasseOffusque> {
  static TypeMotDePasseOffusque Create(const String& AClair);
};

// Sorted-list comparers: logins ignoring case and accents; both by mode then value.
Integer ComparerLoginsPourIndex(const TypeLoginOffusque& AGauche, const TypeLoginOffusque& ADroite);
Integer ComparerLoginsAvecMode(const TypeLoginOffusque& AGauche, const TypeLoginOffusque& ADroite);
Integer ComparerMotsDePasseAvecMode(const TypeMotDePasseOffusque& AGauche, const TypeMotDePasseOffusque& ADroite);

// Streams print the mask (tests and diagnostics never show the value).
std::ostream& operator<<(std::ostream& AFlux, const TypeLoginOffusque& AValeur);
std::ostream& operator<<(std::ostream& AFlux, const TypeMotDePasseOffusque& AValeur);

// Type information of both records, so that they can be parameters of service
// interfaces and fields of records. They travel field by field: the obfuscated
// bytes as a byte array, then the mode as its one-byte code (bit 0 ignore
// case, bit 1 ignore accents). Their text form (field descriptions, traces)
// is the mask, never the value.
PTypeInfo TypeInfoDe(const TypeLoginOffusque*);
PTypeInfo TypeInfoDe(const TypeMotDePasseOffusque*);

// Makes the text form of a secret type (traces, field descriptions) the mask:
// those of both records above, and of the enciphered texts of rows.
void DeclarerTexteMasque(PTypeInfo AType);

}  // namespace cy
