// The declaration of a product table unit: the client-server table with its
// lookups named by field beside its list, and the built-in lists (code and
// label records, constant rows, texts) from which its articles are created.
// Every shape is one line in the header, expanded once in the table's .cpp.
//
// Beside the list CY_TABLE_<T>(I, R, G) of indexes and references
// (dataengine/XiClientServeur.h), a list CY_ACCES_<T>(N, L, V) names the
// lookups, one a line:
//
//   #define CY_ACCES_TXiPays_Base(N, L, V)                (continued with backslashes)
//     N(NumeroArticleDeNom, IndexNom, Nom)                Cardinal NumeroArticleDeNom(const String& ANom) const
//     N(NumeroArticleDeCodeEtNom, IndexCode, Code, Nom)   the key row's Code and Nom set, every key field compared
//     L(NumerosArticlesDeZone, IndexZone, Zone)           TArray<Cardinal>: the rows of that Zone, in index order
//     V(Nom)                                              String GetNom(Cardinal ANumero) const
//   CY_DECLARER_TABLE_CY(TXiPays_Base, TypePays);
//
// and CY_DEFINIR_TABLE_CY(TXiPays_Base) in the .cpp. N searches a unique
// index: the zero row with the named fields set, GetPremierNumero(key, 0),
// 0 when none; on a predicate index a key row that the predicate refuses
// answers 0 without searching. L searches a non-unique index with its
// leading fields set (as many as named). V reads the field of an article,
// the field's zero value when the article does not exist. Parameters and
// results take the field's type, a text field's as String. A table without
// lookups has an empty list.
#pragma once

#include <vector>

#include "dataengine/XiClientServeur.h"
#include "foundation/base/ResourceString.h"

namespace cy {

// The type in which a row's field is given to and answered by its lookups.
template <class T>
struct TValeurChampLigne {
  using Type = T;
};
template <>
struct TValeurChampLigne<TChainePartagee> {
  using Type = String;
};
template <class TChamp>
using TValeurChamp = typename TValeurChampLigne<std::remove_cv_t<TChamp>>::Type;

template <class TChamp, class TValeur>
inline void AffecterChampLigne(TChamp& AChamp, const TValeur& AValeur) {
  AChamp = AValeur;
}
inline void AffecterChampLigne(TChainePartagee& AChamp, const String& AValeur) { AChamp = TChainePartagee(AValeur); }
inline void AffecterChampLigne(TChainePartagee& AChamp, const Char* AValeur) { AChamp = TChainePartagee(AValeur); }
inline void AffecterChampLigne(TChainePartagee& AChamp, const TResourceString& AValeur) {
  AChamp = TChainePartagee(LoadResString(AValeur));
}
template <class TChamp>
inline const TChamp& ValeurChampLigne(const TChamp& AChamp) {
  return AChamp;
}
inline String ValeurChampLigne(const TChainePartagee& AChamp) { return AChamp.EnChaine(); }

// The number of the article whose key equals the key row in a unique index;
// 0 when none, or when the index's mode procedure leaves such a row out.
Cardinal NumeroArticleDeCle(const TIndexComparaison_& AIndex, const void* ACle);
// The articles whose first ANiveau key fields equal those of the key row, in index order.
TArray<Cardinal> NumerosArticlesDeCle(const TIndexComparaison_& AIndex, const void* ACle, Integer ANiveau);
// The row of the article; nil when the number designates none.
const void* LigneOuNul(const TCustomXi& ATable, Cardinal ANumero) noexcept;

// ---- Built-in lists -----------------------------------------------------------------------------

// A code-and-label record of an official list: TCodeLibDiplomeNiveau is
// TCodeLib<Integer>, TCodeLibValiditeCEVC TCodeLib<String>.
template <class TCode>
struct TCodeLib {
  TCode Code{};
  String Libelle;
};

// ---- What a table unit declares, as data -------------------------------------------------------
// CY_DEFINIR_TABLE_CY records every declared table with its lists, so that one
// test checks them all: each field, key, filter, reference path, genre and
// lookup resolves against the row, wherever the table's family lies.

struct TypeDeclarationIndexCY {
  const char16_t* Nom;
  const char16_t* Sorte;   // as written: u"Unique", u"NonUnique", u"Predicat(EstIndexable)", u"Tri(C)"...
  const char16_t* Filtre;  // u"" when none
  std::vector<const char16_t*> Champs;
};

struct TypeDeclarationReferenceCY {
  const char16_t* Champ;              // a field or a path ("Adresse.Ville", "Liens[*]")
  const TClassInfo* Destination;      // nil for a reference by genre
  const char16_t* ChampGenre;         // by genre: the one-byte genre field
  PTypeInfo TypeGenre;
  std::vector<Integer> Genres;        // by genre: the genres allowed, all when empty
  Boolean ParIdent;
  Boolean NulAutorise;
};

struct TypeDeclarationAccesCY {
  Char Sorte;  // u'N' unique finder, u'L' non-unique finder, u'V' getter
  const char16_t* Fonction;
  const char16_t* Index;  // nil for a getter
  std::vector<const char16_t*> Champs;
};

struct TypeDeclarationTableCY {
  const TClassInfo* Classe;
  PTypeInfo TypeLigne;
  const char* Fichier;  // the header of the declaration, and its line
  Integer Ligne;
  std::vector<TypeDeclarationIndexCY> Index;
  std::vector<TypeDeclarationReferenceCY> References;
  std::vector<TypeDeclarationAccesCY> Acces;
};

CY_RESOURCESTRING(DeclarationTableCY, SChampTriInvalide, u"%s: champ de tri \"%s\" inexistant ou non entier");
CY_RESOURCESTRING(DeclarationTableCY, SChampParentInvalide, u"%s: champ parent \"%s\" inexistant ou non cardinal");
CY_RESOURCESTRING(DeclarationTableCY, SFiltreInvalide, u"%s: filtre \"%s\" inexistant ou non booléen");
CY_RESOURCESTRING(DeclarationTableCY, SCheminReferenceInvalide,
                  u"référence \"%s\" : chemin inexistant ou champ non cardinal");
CY_RESOURCESTRING(DeclarationTableCY, SChampGenreInvalide,
                  u"référence \"%s\" : champ de genre \"%s\" inexistant ou d'un autre type");
CY_RESOURCESTRING(DeclarationTableCY, SReferenceSansDestination, u"référence \"%s\" sans table de destination");
CY_RESOURCESTRING(DeclarationTableCY, SIndexAccesNonDeclare, u"%s: index \"%s\" non déclaré");
CY_RESOURCESTRING(DeclarationTableCY, SIndexAccesNonUnique, u"%s: l'index \"%s\" n'est pas unique");
CY_RESOURCESTRING(DeclarationTableCY, SIndexAccesUnique, u"%s: l'index \"%s\" est unique");
CY_RESOURCESTRING(DeclarationTableCY, SChampsAccesHorsCle,
                  u"%s: les champs ne sont pas les champs de tête de l'index \"%s\"");

using TFonctionDeclarationTableCY = const TypeDeclarationTableCY& (*)();
// Called once per table by the static registration of CY_DEFINIR_TABLE_CY.
void RecenserDeclarationTableCY(TFonctionDeclarationTableCY ADeclaration);
// Every declaration recorded in the program, in the order of recording.
std::vector<const TypeDeclarationTableCY*> DeclarationsTablesCY();
// What does not resolve against the row, one text per fault, each starting
// with the header's file and line ("tables/x/TableCY_X.h:12: TXiX_Base: ...");
// empty when the declaration is sound.
std::vector<String> VerifierDeclarationTableCY(const TypeDeclarationTableCY& ADeclaration);

inline String TexteListe(const Char* ATexte) { return String(ATexte); }
inline String TexteListe(const TResourceString& ATexte) { return LoadResString(ATexte); }
inline String TexteListe(const String& ATexte) { return ATexte; }

}  // namespace cy

// ---- The table's class and its lookups --------------------------------------------------------

#define CY_XI_ACCES_RIEN(...)
// Up to eight key fields for a lookup.
#define CY_XI_CHOISIR_9(a1, a2, a3, a4, a5, a6, a7, a8, a9, N, ...) N
#define CY_XI_NOMBRE(...) CY_XI_CHOISIR_9(__VA_ARGS__, 9, 8, 7, 6, 5, 4, 3, 2, 1, _)
#define CY_XI_TYPE_PARAM(Champ) const ::cy::TValeurChamp<decltype(TLigne::Champ)>& A##Champ
#define CY_XI_PARAMS(...) CY_XI_PARAMS_(CY_XI_NOMBRE(__VA_ARGS__), __VA_ARGS__)
#define CY_XI_PARAMS_(N, ...) CY_XI_PARAMS__(N, __VA_ARGS__)
#define CY_XI_PARAMS__(N, ...) CY_XI_PARAMS_##N(__VA_ARGS__)
#define CY_XI_PARAMS_1(a) CY_XI_TYPE_PARAM(a)
#define CY_XI_PARAMS_2(a, ...) CY_XI_TYPE_PARAM(a), CY_XI_PARAMS_1(__VA_ARGS__)
#define CY_XI_PARAMS_3(a, ...) CY_XI_TYPE_PARAM(a), CY_XI_PARAMS_2(__VA_ARGS__)
#define CY_XI_PARAMS_4(a, ...) CY_XI_TYPE_PARAM(a), CY_XI_PARAMS_3(__VA_ARGS__)
#define CY_XI_PARAMS_5(a, ...) CY_XI_TYPE_PARAM(a), CY_XI_PARAMS_4(__VA_ARGS__)
#define CY_XI_PARAMS_6(a, ...) CY_XI_TYPE_PARAM(a), CY_XI_PARAMS_5(__VA_ARGS__)
#define CY_XI_PARAMS_7(a, ...) CY_XI_TYPE_PARAM(a), CY_XI_PARAMS_6(__VA_ARGS__)
#define CY_XI_PARAMS_8(a, ...) CY_XI_TYPE_PARAM(a), CY_XI_PARAMS_7(__VA_ARGS__)
#define CY_XI_AFFECTER_CLE(ctx, Champ) ::cy::AffecterChampLigne(LCle.Champ, A##Champ);

#define CY_XI_DECL_NUMERO(Fonction, Index, ...) ::cy::Cardinal Fonction(CY_XI_PARAMS(__VA_ARGS__)) const;
#define CY_XI_DECL_NUMEROS(Fonction, Index, ...) \
  ::cy::TArray<::cy::Cardinal> Fonction(CY_XI_PARAMS(__VA_ARGS__)) const;
#define CY_XI_DECL_VALEUR(Champ) ::cy::TValeurChamp<decltype(TLigne::Champ)> Get##Champ(::cy::Cardinal ANumero) const;

// The definitions need the class's name, which the list's entries do not
// carry: each entry becomes a tuple, and the tuples are walked with the class.
#define CY_XI_TUPLE_N(...) , (XiNumero, __VA_ARGS__)
#define CY_XI_TUPLE_L(...) , (XiNumeros, __VA_ARGS__)
#define CY_XI_TUPLE_V(...) , (XiValeur, __VA_ARGS__, _)
#define CY_XI_DEFINIR_ACCES(T, Tuple) CY_XI_DEFINIR_ACCES_(T, CY_XI_DEPLIER Tuple)
#define CY_XI_DEPLIER(...) __VA_ARGS__
#define CY_XI_DEFINIR_ACCES_(T, ...) CY_XI_DEFINIR_ACCES__(T, __VA_ARGS__)
#define CY_XI_DEFINIR_ACCES__(T, Sorte, ...) CY_XI_DEF_##Sorte(T, __VA_ARGS__)
#define CY_XI_DEF_XiNumero(T, Fonction, Index, ...)                        \
  ::cy::Cardinal T::Fonction(CY_XI_PARAMS(__VA_ARGS__)) const {           \
    TLigne LCle;                                                          \
    CY_FOR_EACH(CY_XI_AFFECTER_CLE, _, __VA_ARGS__)                       \
    return ::cy::NumeroArticleDeCle(*Index, &LCle);                       \
  }
#define CY_XI_DEF_XiNumeros(T, Fonction, Index, ...)                                   \
  ::cy::TArray<::cy::Cardinal> T::Fonction(CY_XI_PARAMS(__VA_ARGS__)) const {         \
    TLigne LCle;                                                                      \
    CY_FOR_EACH(CY_XI_AFFECTER_CLE, _, __VA_ARGS__)                                   \
    return ::cy::NumerosArticlesDeCle(*Index, &LCle, CY_XI_NOMBRE(__VA_ARGS__));      \
  }
#define CY_XI_DEF_XiValeur(T, Champ, ...)                                                           \
  ::cy::TValeurChamp<decltype(T::TLigne::Champ)> T::Get##Champ(::cy::Cardinal ANumero) const {    \
    const auto* LLigne = static_cast<const TLigne*>(::cy::LigneOuNul(*this, ANumero));            \
    if (!LLigne) return {};                                                                       \
    return ::cy::ValeurChampLigne(LLigne->Champ);                                                 \
  }

// A walk of its own over the tuples, so that the walks inside an entry
// (CY_FOR_EACH over the key fields) stay free to expand.
#define CY_XI_EXPAND(...) CY_XI_EXPAND3(CY_XI_EXPAND3(CY_XI_EXPAND3(CY_XI_EXPAND3(__VA_ARGS__))))
#define CY_XI_EXPAND3(...) CY_XI_EXPAND2(CY_XI_EXPAND2(CY_XI_EXPAND2(CY_XI_EXPAND2(__VA_ARGS__))))
#define CY_XI_EXPAND2(...) CY_XI_EXPAND1(CY_XI_EXPAND1(CY_XI_EXPAND1(CY_XI_EXPAND1(__VA_ARGS__))))
#define CY_XI_EXPAND1(...) __VA_ARGS__
#define CY_XI_POUR_CHAQUE(M, ctx, ...) __VA_OPT__(CY_XI_EXPAND(CY_XI_POUR_CHAQUE_AIDE(M, ctx, __VA_ARGS__)))
#define CY_XI_POUR_CHAQUE_AIDE(M, ctx, a1, ...) \
  M(ctx, a1) __VA_OPT__(CY_XI_POUR_CHAQUE_ENCORE CY_PARENS(M, ctx, __VA_ARGS__))
#define CY_XI_POUR_CHAQUE_ENCORE() CY_XI_POUR_CHAQUE_AIDE
#define CY_XI_DEFINIR_TUPLES(T, ...) CY_XI_POUR_CHAQUE(CY_XI_DEFINIR_ACCES, T, __VA_ARGS__)
#define CY_XI_DEFINIR_TUPLES_(...) CY_XI_DEFINIR_TUPLES(__VA_ARGS__)

// The table's class of a product table unit: the client-server table of the
// list CY_TABLE_<T>, with the lookups of the list CY_ACCES_<T>.
#define CY_DECLARER_TABLE_CY(T, Ligne)                                                        \
  class T : public ::cy::TXiClientServeur<Ligne> {                                            \
    CY_CLASSE(T, ::cy::TXiClientServeur<Ligne>)                                               \
   public:                                                                                    \
    using TClasseTable = T;                                                                   \
    static constexpr const char* cFichierDeclaration = __FILE__;                              \
    static constexpr ::cy::Integer cLigneDeclaration = __LINE__;                              \
    static const ::cy::TypeDeclarationTableCY& Declaration();                                 \
    T();                                                                                      \
    void DeclarerReferencements(const ::cy::TTablesXi& ATables) override;                     \
    CY_TABLE_##T(CY_XI_MEMBRE_INDEX, CY_XI_RIEN, CY_XI_RIEN)                                  \
    CY_ACCES_##T(CY_XI_DECL_NUMERO, CY_XI_DECL_NUMEROS, CY_XI_DECL_VALEUR)                     \
  }

#define CY_DEFINIR_TABLE_CY(T)                                                                   \
  CY_DEFINIR_TABLE_CS(T)                                                                         \
  CY_XI_DEFINIR_TUPLES_(T CY_ACCES_##T(CY_XI_TUPLE_N, CY_XI_TUPLE_L, CY_XI_TUPLE_V))             \
  const ::cy::TypeDeclarationTableCY& T::Declaration() {                                         \
    static const ::cy::TypeDeclarationTableCY sDeclaration = [] {                                \
      ::cy::TypeDeclarationTableCY LD{&T::ClassInfo(), ::cy::TypeInfo<TLigne>(), cFichierDeclaration, \
                                      cLigneDeclaration, {}, {}, {}};                            \
      CY_TABLE_##T(CY_XI_DESC_INDEX, CY_XI_DESC_REF, CY_XI_DESC_REF_GENRE)                       \
      CY_ACCES_##T(CY_XI_DESC_N, CY_XI_DESC_L, CY_XI_DESC_V)                                     \
      return LD;                                                                                 \
    }();                                                                                         \
    return sDeclaration;                                                                         \
  }                                                                                              \
  [[maybe_unused]] static const bool sDeclarationRecensee_##T =                                  \
      (::cy::RecenserDeclarationTableCY(&T::Declaration), true);

#define CY_XI_DESC_CHAMP(ctx, Champ) u"" Champ,
#define CY_XI_DESC_INDEX(Nom, Sorte, Filtre, ...) \
  LD.Index.push_back({u"" #Nom, u"" #Sorte, u"" Filtre, {CY_FOR_EACH(CY_XI_DESC_CHAMP, _, __VA_ARGS__)}});
#define CY_XI_DESC_REF(Champ, Destination, Nul, Par) \
  LD.References.push_back({u"" Champ, &Destination::ClassInfo(), nullptr, nullptr, {}, CY_XI_PAR_##Par, CY_XI_NUL_##Nul});
#define CY_XI_DESC_REF_GENRE(Champ, ChampGenre, TypeGenre, Nul, Par, ...)                                    \
  LD.References.push_back({u"" Champ, nullptr, u"" ChampGenre, ::cy::TypeInfo<TypeGenre>(),                  \
                           {CY_FOR_EACH(CY_XI_GENRE_ENTIER, _, __VA_ARGS__)}, CY_XI_PAR_##Par, CY_XI_NUL_##Nul});
#define CY_XI_DESC_NOM(ctx, Champ) u"" #Champ,
#define CY_XI_DESC_N(Fonction, Index, ...) \
  LD.Acces.push_back({u'N', u"" #Fonction, u"" #Index, {CY_FOR_EACH(CY_XI_DESC_NOM, _, __VA_ARGS__)}});
#define CY_XI_DESC_L(Fonction, Index, ...) \
  LD.Acces.push_back({u'L', u"" #Fonction, u"" #Index, {CY_FOR_EACH(CY_XI_DESC_NOM, _, __VA_ARGS__)}});
#define CY_XI_DESC_V(Champ) LD.Acces.push_back({u'V', u"Get" #Champ, nullptr, {u"" #Champ}});

// ---- Built-in lists ---------------------------------------------------------------------------
//
// In the header, the list's accessor; the entries stand in the .cpp, one a
// line, and are built at each call (the texts in the caller's languages):
//
//   using TCodeLibDiplomeNiveau = TCodeLib<Integer>;
//   CY_DECLARER_LISTE_CODELIB(ListeDiplomesNiveaux, TCodeLibDiplomeNiveau);
//   CY_DECLARER_LISTE_LIGNES(ListeAcademies, TypeAcademie);
//   CY_DECLARER_LISTE_TEXTES(ListeCivilites);
//
//   #define CY_LISTE_ListeDiplomesNiveaux(E) E(3, u"CAP, BEP") E(4, SBaccalaureat)
//   CY_DEFINIR_LISTE_CODELIB(ListeDiplomesNiveaux)
//   #define CY_LISTE_ListeAcademies(E) E((Code, u"00"), (Nom, u"Étranger")) E((Code, u"01"), (Nom, u"Paris"))
//   CY_DEFINIR_LISTE_LIGNES(ListeAcademies)
//   #define CY_LISTE_ListeCivilites(E) E(SCiviliteM) E(SCiviliteMme)
//   CY_DEFINIR_LISTE_TEXTES(ListeCivilites)
//
// A label is a literal or a resource string (translated when the list is
// read). A constant row is the zero row (Ident 0) with the named fields set.

#define CY_DECLARER_LISTE_CODELIB(Liste, TypeCodeLib) \
  using TElement##Liste = TypeCodeLib;                \
  std::vector<TypeCodeLib> Liste()
#define CY_XI_ELEMENT_CODELIB(Code, Libelle) LListe.push_back({Code, ::cy::TexteListe(Libelle)});
#define CY_DEFINIR_LISTE_CODELIB(Liste)                      \
  std::vector<TElement##Liste> Liste() {                     \
    std::vector<TElement##Liste> LListe;                     \
    CY_LISTE_##Liste(CY_XI_ELEMENT_CODELIB) return LListe;   \
  }

#define CY_DECLARER_LISTE_LIGNES(Liste, Ligne) \
  using TElement##Liste = Ligne;               \
  std::vector<Ligne> Liste()
#define CY_XI_AFFECTER_CONSTANTE(ctx, Paire) CY_XI_AFFECTER_CONSTANTE_ Paire
#define CY_XI_AFFECTER_CONSTANTE_(Champ, Valeur) ::cy::AffecterChampLigne(LLigne.Champ, Valeur);
#define CY_XI_ELEMENT_LIGNE(...)                                  \
  {                                                               \
    TElementListe LLigne;                                         \
    CY_FOR_EACH(CY_XI_AFFECTER_CONSTANTE, _, __VA_ARGS__)         \
    LListe.push_back(std::move(LLigne));                          \
  }
#define CY_DEFINIR_LISTE_LIGNES(Liste)                       \
  std::vector<TElement##Liste> Liste() {                     \
    using TElementListe = TElement##Liste;                   \
    std::vector<TElementListe> LListe;                       \
    CY_LISTE_##Liste(CY_XI_ELEMENT_LIGNE) return LListe;     \
  }

#define CY_DECLARER_LISTE_TEXTES(Liste) std::vector<::cy::String> Liste()
#define CY_XI_ELEMENT_TEXTE(Texte) LListe.push_back(::cy::TexteListe(Texte));
#define CY_DEFINIR_LISTE_TEXTES(Liste)                  \
  std::vector<::cy::String> Liste() {                   \
    std::vector<::cy::String> LListe;                   \
    CY_LISTE_##Liste(CY_XI_ELEMENT_TEXTE) return LListe; \
  }
