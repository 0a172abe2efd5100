// The conversion of each row field of a stored layout, one word per field,
// and the expansion of a layout's conversion list into its table of
// conversions (data: the same conversion code serves every layout, see
// NetXiCY.h). Included only by the .cpp of a table unit, which declares for
// each layout
//
//   #define CY_CONVERSIONS_TNetX(V)  V(Copie, Ident, Ident)  V(Chiffree, Nom, Nom)
//     V(Reference, IdentMatiere, NumeroMatiere, TXiMatiere, ZeroAucun, Erreur)
//   (a long list continues its #define over several lines with backslashes)
//   CY_DEFINIR_NET_CY(TNetX, TypeX, TypeNetX);
//
// The kinds (stored field first, then row field):
//   Copie(Net, Ligne)                                  the value as it is
//   Chiffree(Net, Ligne)                               enciphered text, bytes as they are
//   Sensible(Net, Ligne, DejaSensible)                 sensitive text; DejaSensible: stored as sensitive
//   Reference(Net, Ligne, TXi, Zero, Manquant)         Ident <-> article number of TXi; Zero: ZeroAucun
//                                                      (0 means none) or ZeroResolu (0 is a missing article);
//                                                      Manquant on reading: Erreur, Defaut(N) (N a constant)
//                                                      or DefautTable(F) (F(TBaseXiCY*) the table's default
//                                                      article, asked when an article is missing); writing
//                                                      reports the error
//   ReferenceSens(Net, Ligne, TXi, Zero, ManquantLecture, ManquantEcriture)
//                                                      the same with a rule for each direction
//   ReferenceGenre(Net, Ligne, Genre, TypeGenre, (Valeurs...), Mot, Zero, Manquant)
//                                                      Ident <-> number in the table the base associates
//                                                      with the value of the field Genre (same name in
//                                                      both records) of the genre type TypeGenre, for the
//                                                      values listed; any other value gives 0 and
//                                                      "Article Mot inexistant pour le genre". Zero:
//                                                      ZeroAucun, ZeroResolu, or ZeroAucunToutGenre (0
//                                                      means none whatever the genre)
//   Adresse(Net, Ligne)                                TypeNetAdresse <-> TypeAdresse
//   AdresseAvant2025(Net, Ligne)                       TypeNetAdresse_Avant2025 -> TypeAdresse (older layouts)
//   Telephone(Net, Ligne, DejaSensible)                TypeNetTelephoneChiffreSensible <-> TypeTelephoneChiffre
//   Constante(Ligne, Valeur)                           reading sets the value; nothing stored
//   NonStocke(Ligne)                                   kept in memory only
//   Crochet(Nom)                                       a conversion written by hand in the unit:
//                                                      Nom(ANetXi, E, A, ALecture, R) on reading and
//                                                      Nom(ANetXi, A, E, R) on writing (current layouts)
//
// A layout expands into constant data (its table of conversions and its
// class's name) and one small accessor: no class, no template per layout.
#pragma once

#include <cstddef>
#include <type_traits>

#include "dataengine/XiClientServeur.h"
#include "domain/base/CYBaseXi.h"
#include "storage/commun/DeclarationNetTableCY.h"
#include "storage/commun/NetHelperCY_Adresse.h"
#include "storage/commun/NetTypesCY.h"
#include "storage/commun/NetXiCY.h"

namespace cy {

template <class TNet>
TNetXi* FabriqueNetCY(const TypeCreationNetXi& ACreation) {
  return CreerNetXiCY(ACreation, TNet::Disposition());
}

namespace detail_ConversionsNetCY {

// A plain copy; a row text held in another form than the stored String
// converts explicitly. One instance per pair of types, shared by the layouts.
template <class D, class S>
void Copier(void* AD, const void* AS) {
  D& ADestination = *static_cast<D*>(AD);
  const S& ASource = *static_cast<const S*>(AS);
  if constexpr (std::is_assignable_v<D&, const S&>)
    ADestination = ASource;
  else if constexpr (std::is_same_v<D, String> && requires { ASource.Vue().AjouterA(ADestination); }) {
    // Into the stored String, emptied and kept from article to article.
    ADestination.clear();
    ASource.Vue().AjouterA(ADestination);
  } else if constexpr (requires { ASource.EnChaine(); })
    ADestination = ASource.EnChaine();
  else
    ADestination = D(ASource);
}

template <bool Ecrit, class N, class L>
constexpr TypeConversionChampCY Copie(std::size_t ANet, std::size_t ALigne) {
  TypeConversionChampCY R;
  R.Conversion = GConv_Copie;
  R.Net = static_cast<std::uint32_t>(ANet);
  R.Ligne = static_cast<std::uint32_t>(ALigne);
  // The same plain type (Booleans read from a file are already 0 or 1): its bytes.
  if constexpr (std::is_same_v<N, L> && std::is_trivially_copyable_v<N> && sizeof(N) <= 0xFFFF) {
    R.Taille = static_cast<std::uint16_t>(sizeof(N));
  } else {
    R.Lire = &Copier<L, N>;
    if constexpr (Ecrit) R.Ecrire = &Copier<N, L>;
  }
  return R;
}

// A kind whose two fields must have the given types.
template <class NAttendu, class LAttendu, class N, class L>
constexpr TypeConversionChampCY Typee(TypeGenreConversionCY AConversion, std::size_t ANet, std::size_t ALigne,
                                      Boolean ADejaSensible = false) {
  static_assert(std::is_same_v<N, NAttendu>, "the stored field is not of the type its conversion converts");
  static_assert(std::is_same_v<L, LAttendu>, "the row field is not of the type its conversion converts");
  TypeConversionChampCY R;
  R.Conversion = AConversion;
  R.Net = static_cast<std::uint32_t>(ANet);
  R.Ligne = static_cast<std::uint32_t>(ALigne);
  R.DejaSensible = ADejaSensible;
  return R;
}

constexpr TypeConversionChampCY Reference(std::size_t ANet, std::size_t ALigne, const TClassInfo& (*ATable)() noexcept,
                                          Boolean AZeroResolu, TypeManquantCY ALecture, TypeManquantCY AEcriture) {
  TypeConversionChampCY R;
  R.Conversion = GConv_Reference;
  R.Net = static_cast<std::uint32_t>(ANet);
  R.Ligne = static_cast<std::uint32_t>(ALigne);
  R.Table = ATable;
  R.ZeroResolu = AZeroResolu;
  R.ManquantLecture = ALecture;
  R.ManquantEcriture = AEcriture;
  return R;
}

template <class GN, class GL>
constexpr TypeConversionChampCY ReferenceGenre(std::size_t ANet, std::size_t ALigne, std::size_t AGenreNet,
                                               std::size_t AGenreLigne, TypeReferenceGenreCY AGenre,
                                               TypeManquantCY AManquant) {
  static_assert((std::is_enum_v<GN> || std::is_same_v<GN, Integer>) && sizeof(GN) <= 4 &&
                    (std::is_enum_v<GL> || std::is_same_v<GL, Integer>) && sizeof(GL) <= 4,
                "a genre field is an enumeration, or an Integer holding the ordinal in its low byte");
  TypeConversionChampCY R;
  R.Conversion = GConv_ReferenceGenre;
  R.Net = static_cast<std::uint32_t>(ANet);
  R.Ligne = static_cast<std::uint32_t>(ALigne);
  R.Genre = AGenre;
  R.GenreNet = static_cast<std::uint32_t>(AGenreNet);
  R.GenreLigne = static_cast<std::uint32_t>(AGenreLigne);
  R.TailleGenreNet = static_cast<Byte>(sizeof(GN));
  R.TailleGenreLigne = static_cast<Byte>(sizeof(GL));
  R.GenreEntierNet = !std::is_enum_v<GN>;
  R.GenreEntierLigne = !std::is_enum_v<GL>;
  R.ManquantLecture = AManquant;
  // Writing uses no default: a missing article is reported.
  return R;
}

template <bool Ecrit, class N, class L>
constexpr TypeConversionChampCY AdresseAvant2025(std::size_t ANet, std::size_t ALigne) {
  static_assert(!Ecrit, "an address before 2025 is read only: its layout is an older one");
  return Typee<TypeNetAdresse_Avant2025, TypeAdresse, N, L>(GConv_AdresseAvant2025, ANet, ALigne);
}

using TLireCY = void (*)(void*, const void*);
constexpr TypeConversionChampCY Constante(std::size_t ALigne, TLireCY ALire) {
  TypeConversionChampCY R;
  R.Conversion = GConv_Constante;
  R.Ligne = static_cast<std::uint32_t>(ALigne);
  R.Lire = ALire;
  return R;
}

// Nothing to convert; the row field named is checked to exist.
constexpr TypeConversionChampCY NonStocke(std::size_t ALigne) {
  TypeConversionChampCY R;
  R.Ligne = static_cast<std::uint32_t>(ALigne);
  return R;
}

constexpr TypeConversionChampCY Crochet(decltype(TypeConversionChampCY::CrochetLire) ALire,
                                        decltype(TypeConversionChampCY::CrochetEcrire) AEcrire) {
  TypeConversionChampCY R;
  R.Conversion = GConv_Crochet;
  R.CrochetLire = ALire;
  R.CrochetEcrire = AEcrire;
  return R;
}

}  // namespace detail_ConversionsNetCY

// ---- The entries of a layout's table (TNet_: stored record, TLigne_: row; Ecrit: current layout) ---

#define CY_NETCY_TYPE_NET(Net) decltype(TNet_::Net)
#define CY_NETCY_TYPE_LIGNE(Ligne) decltype(TLigne_::Ligne)

#define CY_NETCY_ZERO_ZeroAucun false
#define CY_NETCY_ZERO_ZeroResolu true
#define CY_NETCY_ZEROGENRE_ZeroAucun ::cy::ZGenre_Aucun
#define CY_NETCY_ZEROGENRE_ZeroResolu ::cy::ZGenre_Resolu
#define CY_NETCY_ZEROGENRE_ZeroAucunToutGenre ::cy::ZGenre_AucunToutGenre
#define CY_NETCY_MANQUANT_Erreur ::cy::TypeManquantCY{false, 0u, nullptr}
#define CY_NETCY_MANQUANT_Defaut(N) ::cy::TypeManquantCY{true, static_cast<::cy::Cardinal>(N), nullptr}
#define CY_NETCY_MANQUANT_DefautTable(F) ::cy::TypeManquantCY{true, 0u, &F}
#define CY_NETCY_LISTE(...) {__VA_ARGS__}

#define CY_NETCY_E_Copie(Ecrit, Net, Ligne)                                                            \
  ::cy::detail_ConversionsNetCY::Copie<Ecrit, CY_NETCY_TYPE_NET(Net), CY_NETCY_TYPE_LIGNE(Ligne)>( \
      offsetof(TNet_, Net), offsetof(TLigne_, Ligne))
#define CY_NETCY_E_Chiffree(Ecrit, Net, Ligne)                                                                    \
  ::cy::detail_ConversionsNetCY::Typee<::cy::TypeNetChaineChiffree, ::cy::TypeChaineChiffree,                   \
                                       CY_NETCY_TYPE_NET(Net), CY_NETCY_TYPE_LIGNE(Ligne)>(                     \
      ::cy::GConv_Chiffree, offsetof(TNet_, Net), offsetof(TLigne_, Ligne))
#define CY_NETCY_E_Sensible(Ecrit, Net, Ligne, DejaSensible)                                                      \
  ::cy::detail_ConversionsNetCY::Typee<::cy::TypeNetChaineChiffreeSensible, ::cy::TypeChaineChiffreeSensible,   \
                                       CY_NETCY_TYPE_NET(Net), CY_NETCY_TYPE_LIGNE(Ligne)>(                     \
      ::cy::GConv_Sensible, offsetof(TNet_, Net), offsetof(TLigne_, Ligne), DejaSensible)
#define CY_NETCY_E_Reference(Ecrit, Net, Ligne, TXi, Zero, Manquant)                                     \
  CY_NETCY_E_ReferenceSens(Ecrit, Net, Ligne, TXi, Zero, Manquant, Erreur)
#define CY_NETCY_E_ReferenceSens(Ecrit, Net, Ligne, TXi, Zero, ManquantLecture, ManquantEcriture)        \
  ::cy::detail_ConversionsNetCY::Reference(offsetof(TNet_, Net), offsetof(TLigne_, Ligne), &TXi::ClassInfo, \
                                           CY_NETCY_ZERO_##Zero, CY_NETCY_MANQUANT_##ManquantLecture,        \
                                           CY_NETCY_MANQUANT_##ManquantEcriture)
#define CY_NETCY_E_ReferenceGenre(Ecrit, Net, Ligne, Genre, TypeGenre, Valeurs, Mot, Zero, Manquant)           \
  ::cy::detail_ConversionsNetCY::ReferenceGenre<CY_NETCY_TYPE_NET(Genre), CY_NETCY_TYPE_LIGNE(Genre)>(        \
      offsetof(TNet_, Net), offsetof(TLigne_, Ligne), offsetof(TNet_, Genre), offsetof(TLigne_, Genre),       \
      ::cy::TypeReferenceGenreCY{&::cy::TypeInfo<TypeGenre>,                                                  \
                                 ::cy::TypeGenresAdmisCY::De<TypeGenre>(CY_NETCY_LISTE Valeurs), u"" #Mot,    \
                                 CY_NETCY_ZEROGENRE_##Zero},                                                  \
      CY_NETCY_MANQUANT_##Manquant)
#define CY_NETCY_E_Adresse(Ecrit, Net, Ligne)                                                                  \
  ::cy::detail_ConversionsNetCY::Typee<::cy::TypeNetAdresse, ::cy::TypeAdresse, CY_NETCY_TYPE_NET(Net),      \
                                       CY_NETCY_TYPE_LIGNE(Ligne)>(::cy::GConv_Adresse, offsetof(TNet_, Net), \
                                                                   offsetof(TLigne_, Ligne))
#define CY_NETCY_E_AdresseAvant2025(Ecrit, Net, Ligne)                                                     \
  ::cy::detail_ConversionsNetCY::AdresseAvant2025<Ecrit, CY_NETCY_TYPE_NET(Net), CY_NETCY_TYPE_LIGNE(Ligne)>( \
      offsetof(TNet_, Net), offsetof(TLigne_, Ligne))
#define CY_NETCY_E_Telephone(Ecrit, Net, Ligne, DejaSensible)                                                  \
  ::cy::detail_ConversionsNetCY::Typee<::cy::TypeNetTelephoneChiffreSensible, ::cy::TypeTelephoneChiffre,     \
                                       CY_NETCY_TYPE_NET(Net), CY_NETCY_TYPE_LIGNE(Ligne)>(                   \
      ::cy::GConv_Telephone, offsetof(TNet_, Net), offsetof(TLigne_, Ligne), DejaSensible)
#define CY_NETCY_E_Constante(Ecrit, Ligne, Valeur)                                     \
  ::cy::detail_ConversionsNetCY::Constante(offsetof(TLigne_, Ligne), [](void* P, const void*) { \
    *static_cast<CY_NETCY_TYPE_LIGNE(Ligne)*>(P) = (Valeur);                         \
  })
#define CY_NETCY_E_NonStocke(Ecrit, Ligne) ::cy::detail_ConversionsNetCY::NonStocke(offsetof(TLigne_, Ligne))
#define CY_NETCY_CROCHET_ECRIRE_true(Nom)                                                               \
  [](::cy::TNetXiCY& N, const void* A, void* E, ::cy::IPtr<::cy::IResultat>& R) {                     \
    Nom(N, *static_cast<const TLigne_*>(A), *static_cast<TNet_*>(E), R);                               \
  }
#define CY_NETCY_CROCHET_ECRIRE_false(Nom) nullptr
#define CY_NETCY_E_Crochet(Ecrit, Nom)                                                                      \
  ::cy::detail_ConversionsNetCY::Crochet(                                                                   \
      [](::cy::TNetXiCY& N, const void* E, void* A, ::cy::Boolean L, ::cy::IPtr<::cy::IResultat>& R) {   \
        Nom(N, *static_cast<const TNet_*>(E), *static_cast<TLigne_*>(A), L, R);                             \
      },                                                                                                    \
      CY_NETCY_CROCHET_ECRIRE_##Ecrit(Nom))

#define CY_NETCY_COURANTE(Genre, ...) CY_NETCY_E_##Genre(true, __VA_ARGS__),
#define CY_NETCY_ANCIENNE(Genre, ...) CY_NETCY_E_##Genre(false, __VA_ARGS__),

// ---- Layouts ----------------------------------------------------------------------------------------

#define CY_NETCY_DISPOSITION(TNetX, TypeX, TypeNetX, Entree, Ancienne, ClasseParente)                         \
  struct TNetX {                                                                                              \
    static const ::cy::TypeDispositionCY& Disposition();                                                      \
  };                                                                                                          \
  const ::cy::TypeDispositionCY& TNetX::Disposition() {                                                       \
    using TNet_ [[maybe_unused]] = TypeNetX;                                                                  \
    using TLigne_ [[maybe_unused]] = TypeX;                                                                   \
    static constexpr ::cy::TypeConversionChampCY cConversions[] = {CY_CONVERSIONS_##TNetX(Entree)};          \
    static const ::cy::TypeDispositionCY sDisposition{                                                        \
        {u"" #TNetX, &ClasseParente::ClassInfo(), nullptr, sizeof(ClasseParente)},                          \
        &::cy::TypeInfo<TypeNetX>,                                                                            \
        sizeof(TypeNetX),                                                                                     \
        cConversions,                                                                                         \
        sizeof(cConversions) / sizeof(cConversions[0]),                                                       \
        Ancienne};                                                                                            \
    return sDisposition;                                                                                      \
  }                                                                                                           \
  static_assert(true)

// The current layout TNetX of the rows TypeX in the stored records TypeNetX,
// from the list CY_CONVERSIONS_TNetX: it reads and writes.
#define CY_DEFINIR_NET_CY(TNetX, TypeX, TypeNetX) \
  CY_NETCY_DISPOSITION(TNetX, TypeX, TypeNetX, CY_NETCY_COURANTE, false, ::cy::TNetXiCYType)

// An older layout: reading only.
#define CY_DEFINIR_NET_CY_ANCIEN(TNetX, TypeX, TypeNetX) \
  CY_NETCY_DISPOSITION(TNetX, TypeX, TypeNetX, CY_NETCY_ANCIENNE, true, ::cy::TNetXiCYTypeAncien)

}  // namespace cy
