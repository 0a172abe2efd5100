// Run-time type information: one descriptor per type (kind, size, ordinal
// width, enumeration names, set layout, record fields with offsets, element
// types, GUID, class, value operations, attributes). Formatters, parameter
// serialisers, field descriptions and comparers read only this descriptor.
//
// Declarations:
//   CY_ENUM(TypeGenre, gA, gB, gC);            an enumeration with its names (1 byte)
//   CY_ENUM_W(TypeGrand, Word, ...);           the same with another width
//   TSet<TypeGenre>                            a set with the original byte layout
//   a record: one list of fields, the struct generated from it in the header
//   and its descriptor expanded once in a .cpp:
//     #define CY_CHAMPS_TypeRec(C) C(Integer, FA) C(String, FB, u"x")
//     CY_DECLARER_RECORD(TypeRec);            header: struct + descriptor accessor
//     CY_DEFINIR_RECORD(TypeRec)              one .cpp: the descriptor
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/base/Classe.h"
#include "foundation/base/Guid.h"
#include "foundation/base/Interfaces.h"
#include "foundation/base/MacrosListes.h"

namespace cy {

// Kinds, in the platform's order (their names appear in messages: "tkRecord").
enum TTypeKind : Byte {
  tkUnknown, tkInteger, tkChar, tkEnumeration, tkFloat, tkString, tkSet, tkClass, tkMethod, tkWChar,
  tkLString, tkWString, tkVariant, tkArray, tkRecord, tkInterface, tkInt64, tkDynArray, tkUString,
  tkClassRef, tkPointer, tkProcedure, tkMRecord,
  // The system's own: the compact shared text of row fields (ChainePartagee.h).
  tkChainePartagee
};
String NomGenreType(TTypeKind AGenre);

// Width and sign of ordinal values.
enum TOrdType : Byte { otSByte, otUByte, otSWord, otUWord, otSLong, otULong };
enum TFloatType : Byte { ftSingle, ftDouble, ftExtended, ftComp, ftCurr };

struct TTypeInfo;
using PTypeInfo = const TTypeInfo*;

// One field of a record: its name, its type and its offset in the record.
struct TChampInfo {
  String Nom;
  PTypeInfo Type;
  std::size_t Offset;
};

// Operations on a value of the type, given by address.
struct TOperationsValeur {
  void (*Construire)(void* AValeur) = nullptr;   // placement of the empty value
  void (*Detruire)(void* AValeur) = nullptr;     // end of life of a constructed value
  void (*Copier)(void* ADest, const void* ASource) = nullptr;  // assignment
};

// Operations of dynamic arrays (std::vector).
struct TOperationsTableau {
  std::size_t (*Longueur)(const void* ATableau) = nullptr;
  void (*Redimensionner)(void* ATableau, std::size_t ALongueur) = nullptr;
  void* (*Element)(void* ATableau, std::size_t AIndice) = nullptr;
  const void* (*ElementConst)(const void* ATableau, std::size_t AIndice) = nullptr;
};

// An attribute attached to a type (the attribute classes derive from TObject).
struct TAttributType {
  const TObject* Attribut;
};

struct TTypeInfo {
  TTypeKind Kind = tkUnknown;
  String Nom;
  std::size_t Taille = 0;
  bool Gere = false;  // holds strings, interfaces or arrays (needs construction and destruction)

  // Ordinal kinds (integers, characters, enumerations) and tkInt64.
  TOrdType OrdType = otSLong;
  Int64 MinValue = 0;
  Int64 MaxValue = 0;
  // Enumerations: the names of MinValue..MaxValue, in order.
  std::vector<String> NomsValeurs;

  TFloatType FloatType = ftDouble;

  // Sets: the element enumeration; dynamic arrays: the element type.
  PTypeInfo TypeElement = nullptr;

  // Records.
  std::vector<TChampInfo> Champs;

  // Interfaces.
  TGUID Guid;
  // Class kind: the class of the object references (none: a class reference).
  TClass Classe = nullptr;

  TOperationsValeur Operations;
  TOperationsTableau OperationsTableau;

  // Name of an enumeration value; empty outside MinValue..MaxValue.
  String NomValeur(Int64 AValeur) const;
  // Value of an enumeration name (compared without ASCII case, as identifiers are).
  bool ValeurDeNom(std::u16string_view ANom, Int64& AValeur) const;
  // Reads / writes an ordinal of this type's width at an address.
  Int64 LireOrdinal(const void* AAdresse) const;
  void EcrireOrdinal(void* AAdresse, Int64 AValeur) const;
  const TChampInfo* ChercherChamp(std::u16string_view ANom) const;

  // Attributes placed on the type (comparers, serialisers, string forms...).
  std::vector<const TObject*> Attributs() const;
  void AjouterAttribut(const TObject* AAttribut) const;  // at start-up, before threads read them
  // Attributes placed on one field of a record (option descriptions...), in
  // the order they were added; none for a field the record does not have.
  std::vector<const TObject*> AttributsChamp(std::u16string_view AChamp) const;
  // At start-up, like AjouterAttribut; raises EArgumentException when the
  // record has no such field. The attribute is kept for the process's life.
  void AjouterAttributChamp(std::u16string_view AChamp, const TObject* AAttribut) const;
};

// ---- Descriptor lookup -------------------------------------------------------
// TypeInfo<T>() finds the overload TypeInfoDe(const T*) by argument-dependent
// lookup; the declarations below and the CY_ macros provide them.
PTypeInfo TypeInfoDe(const bool*);
PTypeInfo TypeInfoDe(const ShortInt*);
PTypeInfo TypeInfoDe(const Byte*);
PTypeInfo TypeInfoDe(const SmallInt*);
PTypeInfo TypeInfoDe(const Word*);
PTypeInfo TypeInfoDe(const Integer*);
PTypeInfo TypeInfoDe(const Cardinal*);
PTypeInfo TypeInfoDe(const Int64*);
PTypeInfo TypeInfoDe(const UInt64*);
PTypeInfo TypeInfoDe(const Single*);
PTypeInfo TypeInfoDe(const Double*);
PTypeInfo TypeInfoDe(const TDateTime*);
PTypeInfo TypeInfoDe(const Char*);
PTypeInfo TypeInfoDe(const String*);
PTypeInfo TypeInfoDe(const TGUID*);
PTypeInfo TypeInfoDe(const TClass*);
template <class T, class A>
PTypeInfo TypeInfoDe(const std::vector<T, A>*);
template <class I>
PTypeInfo TypeInfoDe(const IPtr<I>*);
template <class E>
struct TSet;
template <class E>
PTypeInfo TypeInfoDe(const TSet<E>*);

template <class T>
PTypeInfo TypeInfo() {
  return TypeInfoDe(static_cast<const T*>(nullptr));
}

namespace detail_typeinfo {

template <class T>
TOperationsValeur OperationsDe() {
  TOperationsValeur R;
  R.Construire = [](void* P) { new (P) T(); };
  R.Detruire = [](void* P) { static_cast<T*>(P)->~T(); };
  R.Copier = [](void* D, const void* S) { *static_cast<T*>(D) = *static_cast<const T*>(S); };
  return R;
}

// Builds and keeps a descriptor for the process's lifetime.
TTypeInfo* NouveauTypeInfo(TTypeKind AKind, const char16_t* ANom, std::size_t ATaille, bool AGere);
PTypeInfo CreerEnumeration(const char16_t* ANom, std::size_t ATaille, std::u16string_view ANoms);
PTypeInfo CreerEnsemble(const char16_t* ANom, std::size_t ATaille, PTypeInfo AElement);

// Number of names in "a, b, c".
constexpr int CompterNoms(std::string_view S) {
  int N = 1;
  for (char C : S)
    if (C == ',') ++N;
  return N;
}

// Number of fields of an aggregate record, counted by brace initialisation.
struct TousTypes {
  template <class T>
  operator T() const;
};
template <class T, class... A>
constexpr std::size_t NombreChamps() {
  if constexpr (requires { T{A{}..., TousTypes{}}; })
    return NombreChamps<T, A..., TousTypes>();
  else
    return sizeof...(A);
}

template <class T>
struct EstVecteur : std::false_type {};
template <class T, class A>
struct EstVecteur<std::vector<T, A>> : std::true_type {};

// One field of a record's list as constant data (the descriptor is built
// from it by one function for every record, not by code per record).
struct TChampListe {
  const char16_t* Nom;
  PTypeInfo (*Type)();
  std::size_t Offset;
};
PTypeInfo CreerRecordListe(const char16_t* ANom, std::size_t ATaille, bool AGere, const TChampListe* AChamps,
                           std::size_t ANombre, TOperationsValeur AOperations);

template <class T>
PTypeInfo CreerRecord(const char16_t* ANom, std::vector<TChampInfo> AChamps) {
  TTypeInfo* R = NouveauTypeInfo(tkRecord, ANom, sizeof(T), !std::is_trivially_copyable_v<T>);
  R->Champs = std::move(AChamps);
  R->Operations = OperationsDe<T>();
  return R;
}

}  // namespace detail_typeinfo

// Dynamic arrays.
template <class T, class A>
PTypeInfo TypeInfoDe(const std::vector<T, A>*) {
  static const PTypeInfo sInfo = [] {
    PTypeInfo LElement = TypeInfo<T>();
    TTypeInfo* R = detail_typeinfo::NouveauTypeInfo(tkDynArray, nullptr, sizeof(std::vector<T, A>), true);
    R->Nom = u"TArray<" + LElement->Nom + u">";
    R->TypeElement = LElement;
    R->Operations = detail_typeinfo::OperationsDe<std::vector<T, A>>();
    R->OperationsTableau.Longueur = [](const void* P) { return static_cast<const std::vector<T, A>*>(P)->size(); };
    R->OperationsTableau.Redimensionner = [](void* P, std::size_t N) { static_cast<std::vector<T, A>*>(P)->resize(N); };
    if constexpr (!std::is_same_v<T, bool>) {
      R->OperationsTableau.Element = [](void* P, std::size_t I) -> void* {
        return &(*static_cast<std::vector<T, A>*>(P))[I];
      };
      R->OperationsTableau.ElementConst = [](const void* P, std::size_t I) -> const void* {
        return &(*static_cast<const std::vector<T, A>*>(P))[I];
      };
    }
    return R;
  }();
  return sInfo;
}

// Interface references.
template <class I>
PTypeInfo TypeInfoDe(const IPtr<I>*) {
  static const PTypeInfo sInfo = [] {
    TTypeInfo* R = detail_typeinfo::NouveauTypeInfo(tkInterface, I::NomInterface, sizeof(IPtr<I>), true);
    R->Guid = I::IID;
    R->Operations = detail_typeinfo::OperationsDe<IPtr<I>>();
    return R;
  }();
  return sInfo;
}

// Object references of classes of the system.
template <class T, std::enable_if_t<std::is_base_of_v<TObject, T>, int> = 0>
PTypeInfo TypeInfoDe(T* const*) {
  static const PTypeInfo sInfo = [] {
    TTypeInfo* R = detail_typeinfo::NouveauTypeInfo(tkClass, T::ClassInfo().Nom, sizeof(T*), false);
    R->Classe = &T::ClassInfo();
    R->Operations = detail_typeinfo::OperationsDe<T*>();
    return R;
  }();
  return sInfo;
}

// ---- Sets ---------------------------------------------------------------------
// Byte count of a set of 0..AMax, as the platform lays it out (3 bytes take 4).
constexpr std::size_t TailleEnsemble(int AMax) {
  const std::size_t N = static_cast<std::size_t>(AMax / 8) + 1;
  return N == 3 ? 4 : N;
}

// Byte count of a set of E in memory and in stored records: the platform's
// (TailleEnsemble) unless E's declaration gives its own width with
// OctetsEnsemble(const E*), found by argument-dependent lookup. The product's
// enumerations do: their sets of more than 32 values take eight bytes.
template <class E>
constexpr std::size_t OctetsEnsembleDe() {
  if constexpr (requires { OctetsEnsemble(static_cast<const E*>(nullptr)); })
    return OctetsEnsemble(static_cast<const E*>(nullptr));
  else
    return TailleEnsemble(MaxEnumeration(static_cast<const E*>(nullptr)));
}

// A set of the values of enumeration E: bit v of the bytes holds value v.
// Bytes beyond the one of the highest value (the padding of a wider layout)
// stay 0.
template <class E>
struct TSet {
  static constexpr int Max = MaxEnumeration(static_cast<const E*>(nullptr));
  static_assert(OctetsEnsembleDe<E>() >= TailleEnsemble(Max), "a set's width holds every value");
  Byte Octets[OctetsEnsembleDe<E>()] = {};

  constexpr TSet() = default;
  constexpr TSet(std::initializer_list<E> AValeurs) {
    for (E V : AValeurs) Include(V);
  }
  constexpr bool Contains(E V) const {
    const int I = static_cast<int>(V);
    return I >= 0 && I <= Max && (Octets[I >> 3] >> (I & 7)) & 1;
  }
  constexpr TSet& Include(E V) {
    const int I = static_cast<int>(V);
    if (I >= 0 && I <= Max) Octets[I >> 3] = static_cast<Byte>(Octets[I >> 3] | (1u << (I & 7)));
    return *this;
  }
  constexpr TSet& Exclude(E V) {
    const int I = static_cast<int>(V);
    if (I >= 0 && I <= Max) Octets[I >> 3] = static_cast<Byte>(Octets[I >> 3] & ~(1u << (I & 7)));
    return *this;
  }
  constexpr bool Vide() const {
    for (Byte B : Octets)
      if (B) return false;
    return true;
  }
  friend constexpr TSet operator+(TSet A, const TSet& B) {
    for (std::size_t I = 0; I < sizeof A.Octets; ++I) A.Octets[I] = static_cast<Byte>(A.Octets[I] | B.Octets[I]);
    return A;
  }
  friend constexpr TSet operator*(TSet A, const TSet& B) {
    for (std::size_t I = 0; I < sizeof A.Octets; ++I) A.Octets[I] = static_cast<Byte>(A.Octets[I] & B.Octets[I]);
    return A;
  }
  friend constexpr TSet operator-(TSet A, const TSet& B) {
    for (std::size_t I = 0; I < sizeof A.Octets; ++I) A.Octets[I] = static_cast<Byte>(A.Octets[I] & ~B.Octets[I]);
    return A;
  }
  // Inclusion.
  friend constexpr bool operator<=(const TSet& A, const TSet& B) { return (A - B).Vide(); }
  friend constexpr bool operator==(const TSet& A, const TSet& B) {
    for (std::size_t I = 0; I < sizeof A.Octets; ++I)
      if (A.Octets[I] != B.Octets[I]) return false;
    return true;
  }
};

template <class E>
PTypeInfo TypeInfoDe(const TSet<E>*) {
  static const PTypeInfo sInfo = [] {
    PTypeInfo LElement = TypeInfo<E>();
    return detail_typeinfo::CreerEnsemble(nullptr, sizeof(TSet<E>), LElement);
  }();
  return sInfo;
}

}  // namespace cy

// ---- Declaration macros (used inside namespace cy) ---------------------------

#define CY_ENUM_W(T, Largeur, ...)                                                                  \
  enum T : Largeur { __VA_ARGS__ };                                                                 \
  inline ::cy::PTypeInfo TypeInfoDe(const T*) {                                                     \
    static const ::cy::PTypeInfo sInfo = ::cy::detail_typeinfo::CreerEnumeration(u"" #T, sizeof(T), \
                                                                                 u"" #__VA_ARGS__); \
    return sInfo;                                                                                   \
  }                                                                                                 \
  constexpr int MaxEnumeration(const T*) { return ::cy::detail_typeinfo::CompterNoms(#__VA_ARGS__) - 1; }

#define CY_ENUM(T, ...) CY_ENUM_W(T, ::cy::Byte, __VA_ARGS__)

// ---- Records -----------------------------------------------------------------
// A record is declared once, as a list of its fields in order:
//
//   #define CY_CHAMPS_TypeFiche(C)  C(Integer, Numero)  C(String, Nom, u"sans nom")  C(Double, Poids)
//
// (a long list continues its #define over several lines with backslashes)
//
// Each entry is C(Type, Name) or C(Type, Name, default): the field is
// Type Name{default}, value-initialised without a default (zero, empty).
// Types with commas are given through an alias.
//
// In the header, CY_DECLARER_RECORD(TypeFiche); generates the struct and
// declares the descriptor accessor only, so that includers pay for nothing
// else. A record that also has member functions writes its struct around
// CY_CHAMPS_RECORD(TypeFiche) and follows it with
// CY_DECLARER_TYPEINFO_RECORD(TypeFiche);. In exactly one .cpp, in the same
// namespace, CY_DEFINIR_RECORD(TypeFiche) expands the descriptor (names,
// types, offsets, value operations) from the same list.

#define CY_RECORD_MEMBRE(Type, Nom, ...) Type Nom{__VA_ARGS__};
// The descriptor of the member as declared (a row record may hold a field in
// another form than the listed type, see dataengine/DeclarationTable.h).
#define CY_RECORD_INFO_CHAMP(Type, Nom, ...)                                                             \
  ::cy::detail_typeinfo::TChampListe{u"" #Nom, &::cy::TypeInfo<decltype(TRecordDecrit_::Nom)>,          \
                                     offsetof(TRecordDecrit_, Nom)},
#define CY_RECORD_UN_CHAMP(Type, Nom, ...) +1

// The fields of the list, inside a struct written by hand.
#define CY_CHAMPS_RECORD(T) CY_CHAMPS_##T(CY_RECORD_MEMBRE)

// The descriptor accessor, found by argument-dependent lookup.
#define CY_DECLARER_TYPEINFO_RECORD(T) ::cy::PTypeInfo TypeInfoDe(const T*)

// The struct is made of its list: its descriptor need not count its fields.
#define CY_DECLARER_RECORD(T)                        \
  struct T {                                         \
    CY_CHAMPS_RECORD(T)                              \
    using StructureDeSaListe_ [[maybe_unused]] = T;  \
  };                                                 \
  CY_DECLARER_TYPEINFO_RECORD(T)

namespace cy::detail_typeinfo {
// A struct written by hand must hold exactly the listed fields: counted by
// brace initialisation, a costly check to compile, skipped for a struct made
// of its list.
template <class T>
constexpr bool ChampsDeLaListe(std::size_t ANombre) {
  if constexpr (requires { typename T::StructureDeSaListe_; })
    return std::is_same_v<typename T::StructureDeSaListe_, T>;
  else
    return !std::is_aggregate_v<T> || NombreChamps<T>() == ANombre;
}
}  // namespace cy::detail_typeinfo

// The descriptor; a struct written by hand must hold exactly the listed fields.
#define CY_DEFINIR_RECORD(T)                                                                                 \
  static_assert(::cy::detail_typeinfo::ChampsDeLaListe<T>(0 CY_CHAMPS_##T(CY_RECORD_UN_CHAMP)),             \
                #T ": the struct holds fields that its field list does not name");                          \
  ::cy::PTypeInfo TypeInfoDe(const T*) {                                                                     \
    using TRecordDecrit_ = T;                                                                                \
    static constexpr ::cy::detail_typeinfo::TChampListe cChamps[] = {CY_CHAMPS_##T(CY_RECORD_INFO_CHAMP)};   \
    static const ::cy::PTypeInfo sInfo = ::cy::detail_typeinfo::CreerRecordListe(                            \
        u"" #T, sizeof(T), !std::is_trivially_copyable_v<T>, cChamps, sizeof(cChamps) / sizeof(cChamps[0]),  \
        ::cy::detail_typeinfo::OperationsDe<T>());                                                           \
    return sInfo;                                                                                            \
  }
