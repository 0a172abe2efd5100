// How the product's enumerations are declared: one entry per enumeration in a
// catalogue list (declaring module, type, name prefix, value names in order),
// expanded into the C++ enumerations in the catalogue's header and into their
// type information and module description once, in the catalogue's .cpp; and
// the shared operations on them: texts loaded through the translation at each
// call, reverse conversions by scan, the name form, older forms converted by
// ordinal, sets by byte width, and TypeEnumereEntier.
//
// A catalogue list takes four entry macros:
//   E(Module, TypeX, "PFX_", PFX_A, PFX_B, ...)   an enumeration; a reserved
//       position is written as a placeholder name (PFX_Reserve7) and keeps its ordinal
//   N(Module, TypeX, "PFX_", u"exchanged names", CppA, CppB, ...)   the same when
//       the exchanged names cannot be C++ names (a leading underscore and capital)
//   X(Module, TypeX, "PFX_")   an enumeration a lower layer declares: the catalogue
//       gives it its module and prefix only, so that nothing is declared twice
//   S(TypeXs, TypeX)   the set of an enumeration, with the byte width of the rule
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "foundation/base/ResourceString.h"
#include "foundation/base/TypeInfo.h"

namespace cy {

// What a declaration says of its enumeration beyond the type information.
struct TInfoEnumeration {
  PTypeInfo Type;
  const char16_t* Module;   // the declaring module ("Type_ProduitBrenva")
  const char16_t* Prefixe;  // the prefix of the value names ("PBV_"), possibly empty
};

// The description of a declared enumeration; none for a type no catalogue declares.
const TInfoEnumeration* ChercherInfoEnumeration(PTypeInfo AType);

// Byte width of the set of an enumeration of ANombreValeurs values, as stored
// data lays it out: 1 byte up to 8 values, 2 up to 16, 4 up to 32, else 8.
constexpr std::size_t LargeurEnsembleEnumeration(int ANombreValeurs) {
  return ANombreValeurs <= 8 ? 1 : ANombreValeurs <= 16 ? 2 : ANombreValeurs <= 32 ? 4 : 8;
}

template <class E>
constexpr int NombreValeurs() {
  return MaxEnumeration(static_cast<const E*>(nullptr)) + 1;
}

// ---- Texts -----------------------------------------------------------------------
// The text of ordinal AOrdinal in a table of string-table entries (one per
// value, in order; an entry without text has a null Texte), loaded through
// the translation at each call; empty outside the table or without text.
String TexteDeTable(const TResourceString* ATable, std::size_t ANombre, Int64 AOrdinal);

// Reverse conversion by scan: the first value, in ordinal order, whose text
// equals ATexte exactly; the value of ordinal 0 when none does.
template <class E, class F>
E ValeurParScan(F&& ATexteDe, std::u16string_view ATexte) {
  for (int I = 0; I < NombreValeurs<E>(); ++I)
    if (ATexteDe(static_cast<E>(I)) == ATexte) return static_cast<E>(I);
  return static_cast<E>(0);
}

// ---- Name form -------------------------------------------------------------------
// The value name with every occurrence of the enumeration's prefix removed;
// empty for a value outside the enumeration.
String TexteFormeNom(PTypeInfo AType, Int64 AOrdinal);
// The ordinal whose name is the prefix followed by ATexte (exact comparison);
// no value when no name matches, so that no out-of-range ordinal reaches a
// field or a stream.
std::optional<Int64> OrdinalFormeNom(PTypeInfo AType, std::u16string_view ATexte);

template <class E>
String TexteFormeNom(E AValeur) {
  return TexteFormeNom(TypeInfo<E>(), static_cast<Int64>(AValeur));
}
template <class E>
std::optional<E> ValeurFormeNom(std::u16string_view ATexte) {
  const std::optional<Int64> R = OrdinalFormeNom(TypeInfo<E>(), ATexte);
  if (!R) return std::nullopt;
  return static_cast<E>(*R);
}

// ---- Older forms -----------------------------------------------------------------
// An older form whose values are the first values of the current one.
template <class ENouveau, class EAncien>
constexpr ENouveau ConvertirParOrdinal(EAncien AValeur) {
  static_assert(NombreValeurs<EAncien>() <= NombreValeurs<ENouveau>(), "the older form has more values");
  return static_cast<ENouveau>(static_cast<int>(AValeur));
}
// A set of an older form, member by member.
template <class ENouveau, class EAncien>
constexpr TSet<ENouveau> ConvertirEnsembleParOrdinal(const TSet<EAncien>& AEnsemble) {
  TSet<ENouveau> R;
  for (int I = 0; I < NombreValeurs<EAncien>(); ++I)
    if (AEnsemble.Contains(static_cast<EAncien>(I))) R.Include(ConvertirParOrdinal<ENouveau>(static_cast<EAncien>(I)));
  return R;
}

// ---- One-byte sets as a 32-bit value ---------------------------------------------
// The set's byte in the low byte of the value, other bits 0; and back, the
// value's low byte becoming the set (higher bits are dropped).
template <class E>
constexpr Cardinal EnsembleEnCardinal(const TSet<E>& AEnsemble) {
  static_assert(sizeof(TSet<E>) == 1, "a one-byte set");
  return AEnsemble.Octets[0];
}
template <class E>
constexpr TSet<E> CardinalEnEnsemble(Cardinal AValeur) {
  static_assert(sizeof(TSet<E>) == 1, "a one-byte set");
  TSet<E> R;
  R.Octets[0] = static_cast<Byte>(AValeur & 0xFF);
  return R;
}

// ---- TypeEnumereEntier ------------------------------------------------------------
// The ordinal of an enumeration value as a signed 32-bit record field, for
// the kinds that tables store as plain integers.
#define CY_CHAMPS_TypeEnumereEntier(C) C(Integer, FValeur)
struct TypeEnumereEntier {
  CY_CHAMPS_RECORD(TypeEnumereEntier)

  // The value at AValeur, of the enumeration AType describes. Raises
  // EConvertError "AValeur doit être un énuméré ou un ensemble" when AType is
  // not an enumeration, ERangeError "Valeur hors limites" when the ordinal is
  // outside the type's values.
  static TypeEnumereEntier Creer(const void* AValeur, PTypeInfo AType);
  template <class E>
  static TypeEnumereEntier Creer(E AValeur) {
    return Creer(&AValeur, TypeInfo<E>());
  }
  Integer Valeur() const { return FValeur; }
};
CY_DECLARER_TYPEINFO_RECORD(TypeEnumereEntier);

CY_RESOURCESTRING(DeclarationEnumeration, SEnumerationAttendue, u"AValeur doit être un énuméré ou un ensemble");
CY_RESOURCESTRING(DeclarationEnumeration, SValeurEnumerationHorsLimites, u"Valeur hors limites");

namespace detail_enumeration {
// Registers the descriptions of one catalogue (from its .cpp's start-up).
void EnregistrerCatalogue(const TInfoEnumeration* const* AInfos, std::size_t ANombre);
}  // namespace detail_enumeration

}  // namespace cy

// ---- Expansion in the catalogue's header -------------------------------------------

#define CY_ENUM_DECL_E(Module, T, Prefixe, ...)                                                      \
  enum T : ::cy::Byte { __VA_ARGS__ };                                                               \
  ::cy::PTypeInfo TypeInfoDe(const T*);                                                              \
  constexpr int MaxEnumeration(const T*) { return ::cy::detail_typeinfo::CompterNoms(#__VA_ARGS__) - 1; } \
  constexpr std::size_t OctetsEnsemble(const T*) {                                                   \
    return ::cy::LargeurEnsembleEnumeration(::cy::detail_typeinfo::CompterNoms(#__VA_ARGS__));       \
  }
#define CY_ENUM_DECL_N(Module, T, Prefixe, Noms, ...) CY_ENUM_DECL_E(Module, T, Prefixe, __VA_ARGS__)
#define CY_ENUM_DECL_X(Module, T, Prefixe)
#define CY_ENUM_DECL_S(TS, T)                                                                  \
  using TS = ::cy::TSet<T>;                                                                    \
  static_assert(sizeof(TS) == ::cy::LargeurEnsembleEnumeration(::cy::NombreValeurs<T>()),      \
                #TS ": the set's width differs from the rule of stored data");

// Expands a catalogue list into its C++ declarations (in namespace cy).
#define CY_DECLARER_ENUMERATIONS(Liste) Liste(CY_ENUM_DECL_E, CY_ENUM_DECL_N, CY_ENUM_DECL_X, CY_ENUM_DECL_S)

// ---- Expansion in the catalogue's .cpp -----------------------------------------------

#define CY_ENUM_DEF_N(Module, T, Prefixe, Noms, ...)                                                        \
  ::cy::PTypeInfo TypeInfoDe(const T*) {                                                                    \
    static const ::cy::PTypeInfo sInfo = ::cy::detail_typeinfo::CreerEnumeration(u"" #T, sizeof(T), Noms); \
    return sInfo;                                                                                           \
  }                                                                                                         \
  static_assert(::cy::detail_typeinfo::CompterNoms(#__VA_ARGS__) ==                                         \
                    ::cy::detail_typeinfo::CompterNoms(#Noms),                  \
                #T ": as many exchanged names as values");
#define CY_ENUM_DEF_E(Module, T, Prefixe, ...) CY_ENUM_DEF_N(Module, T, Prefixe, u"" #__VA_ARGS__, __VA_ARGS__)
#define CY_ENUM_DEF_X(Module, T, Prefixe)
#define CY_ENUM_DEF_S(TS, T)

#define CY_ENUM_INFO_E(Module, T, Prefixe, ...) \
  ::cy::TInfoEnumeration{::cy::TypeInfo<T>(), u"" #Module, u"" Prefixe},
#define CY_ENUM_INFO_N(Module, T, Prefixe, Noms, ...) CY_ENUM_INFO_E(Module, T, Prefixe)
#define CY_ENUM_INFO_X(Module, T, Prefixe) CY_ENUM_INFO_E(Module, T, Prefixe)
#define CY_ENUM_INFO_S(TS, T)

// Expands a catalogue list into its type information and registers the
// modules and prefixes (once per program, as the library is linked whole).
#define CY_DEFINIR_ENUMERATIONS(Liste)                                                                  \
  Liste(CY_ENUM_DEF_E, CY_ENUM_DEF_N, CY_ENUM_DEF_X, CY_ENUM_DEF_S)                                     \
  namespace {                                                                                           \
  const bool s_EnregistrementCatalogue_##Liste = [] {                                                   \
    static const ::cy::TInfoEnumeration sInfos[] = {                                                    \
        Liste(CY_ENUM_INFO_E, CY_ENUM_INFO_N, CY_ENUM_INFO_X, CY_ENUM_INFO_S)};                         \
    static const ::cy::TInfoEnumeration* sPointeurs[sizeof sInfos / sizeof sInfos[0]];                  \
    for (std::size_t I = 0; I < sizeof sInfos / sizeof sInfos[0]; ++I) sPointeurs[I] = &sInfos[I];     \
    ::cy::detail_enumeration::EnregistrerCatalogue(sPointeurs, sizeof sInfos / sizeof sInfos[0]);        \
    return true;                                                                                        \
  }();                                                                                                  \
  }
