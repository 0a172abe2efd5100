// The typed in-memory table over a row record, its typed comparison index,
// and the one way a table is declared: its row type and its indexes named by
// field, in a short list in the header, expanded once in a .cpp.
//
// The row record is declared as a list of fields (foundation/base/TypeInfo.h),
// with CY_DECLARER_LIGNE instead of CY_DECLARER_RECORD:
//
//   #define CY_CHAMPS_TypeSalle(C) C(Cardinal, Ident) C(String, Nom) C(Integer, Capacite) C(Boolean, Active)
//   CY_DECLARER_LIGNE(TypeSalle);
//
// A row's String fields are held as TChainePartagee (four bytes, shared by
// the copies of the row that backups, reads and commands make); everything
// that reads fields through the descriptor (comparers, formatters, parameter
// serialisers, field texts) handles them as texts, in the same byte form as a
// String field. Code that sets or reads such a field converts explicitly:
// L.Nom = TChainePartagee(u"Salle 1"), L.Nom.EnChaine(), L.Nom.Vue().
//
// and its table lists its indexes, each I(Member, Unique or NonUnique,
// "BooleanFilterField" or "", "Field", "Field"...):
//
//   #define CY_INDEX_TTableSalles(I)            (continued with backslashes)
//     I(IndexNom, Unique, "", "Nom^")           "^": text without case or accents
//     I(IndexCapacite, NonUnique, "", "!Capacite", "Nom")   "!": descending
//     I(IndexActives, NonUnique, "Active", "Nom")           only rows whose Active is True
//   CY_DECLARER_TABLE(TTableSalles, TypeSalle);
//
// In the table's .cpp, in namespace cy: CY_DEFINIR_RECORD(TypeSalle) and
// CY_DEFINIR_TABLE(TTableSalles). Field names are checked when the table is
// built: a name the row type lacks raises EExceptionErreurCreationIndex, so a
// misspelt index fails at start-up, never silently.
#pragma once

#include <type_traits>

#include "dataengine/IndexXi.h"
#include "foundation/base/ChainePartagee.h"
#include "foundation/base/MacrosListes.h"

namespace cy {

// The form in which a row holds a field of the listed type.
template <class T>
struct TFormeChampLigne {
  using Type = T;
};
template <>
struct TFormeChampLigne<String> {
  using Type = TChainePartagee;
};
template <class T>
using TChampLigne = typename TFormeChampLigne<T>::Type;

template <class T>
class TIndexComparaison : public TIndexComparaison_ {
 public:
  using TIndexComparaison_::TIndexComparaison_;
  Cardinal GetPremierNumero(const T& ACle, Integer ANiveau = 0) const {
    return TIndexComparaison_::GetPremierNumero(&ACle, ANiveau);
  }
  std::vector<Cardinal> GetNumeros(const T& ACle, Integer ANiveau = 0) const {
    return TIndexComparaison_::GetNumeros(&ACle, ANiveau);
  }
  Integer Compter(const T& ACle, Integer ANiveau = 0) const { return TIndexComparaison_::Compter(&ACle, ANiveau); }
  Cardinal ChercherEtLire(T& ACle, Integer ANiveau = 0) const {
    return TIndexComparaison_::ChercherEtLire(&ACle, ANiveau);
  }
};

// A table of rows of type T (a record with a descriptor).
template <class T>
class TXi : public TCustomXi {
  static_assert(alignof(T) <= 8, "rows are placed 8-byte aligned after their article header");

 public:
  using TLigne = T;
  TXi() : TCustomXi(TDescripteurLigne::De(TypeInfo<T>())) {}

  Cardinal Creer(const T& ALigne) { return CreerArticle(&ALigne); }
  Boolean Modifier(Cardinal ANumero, const T& ALigne) { return ModifierArticle(ANumero, &ALigne); }
  Boolean Lire(Cardinal ANumero, T& ALigne) const { return TCustomXi::Lire(ANumero, &ALigne); }
  // The stored row; raises EExceptionArticleInexistant when the number designates none.
  const T& Ligne(Cardinal ANumero) const { return *static_cast<const T*>(GetArticle(ANumero, 1)->Contenu()); }
  const T& LigneSansControle(Cardinal ANumero) const {
    return *static_cast<const T*>(GetPtrContenuNumero(ANumero));
  }
  void InitialiserValeur(T& ALigne) const { InitialiserContenu(&ALigne); }

  // A comparison index over the named fields; AFiltre names a Boolean field
  // (see CreerFiltreChampBooleen) or is empty. The table owns it.
  TIndexComparaison<T>* CreerIndex(const std::vector<String>& AChamps, Boolean AUnique,
                                   const String& AFiltre = String(), const String& ANom = String()) {
    return new TIndexComparaison<T>(this, AChamps, CreerFiltreChampBooleen(*this, AFiltre, AUnique), ANom);
  }
};

}  // namespace cy

// ---- Declaration macros (used inside namespace cy) ---------------------------------------------

// A row record: the struct of the list CY_CHAMPS_<T>, its String fields held
// as TChainePartagee; CY_DEFINIR_RECORD(T) in one .cpp gives its descriptor.
#define CY_LIGNE_MEMBRE(Type, Nom, ...) ::cy::TChampLigne<Type> Nom{__VA_ARGS__};
#define CY_DECLARER_LIGNE(T)       \
  struct T {                       \
    CY_CHAMPS_##T(CY_LIGNE_MEMBRE) \
  };                               \
  CY_DECLARER_TYPEINFO_RECORD(T)

// The second argument of an index entry says what kind of entry it is:
// Unique or NonUnique (a key index), Predicat(P) (client-server tables: a
// unique index over the rows for which the table's P answers True),
// Tri(C) or TriParente(C) (client-server tables: an Integer field kept equal
// to the row's rank in the order of the table's C, counted among the rows of
// the same parent with TriParente). Each kind is spelt as three arguments,
// its sort, a flag and its procedure, for the two macros below.
#define CY_XI_UNICITE_Unique true
#define CY_XI_UNICITE_NonUnique false
#define CY_XI_SORTE_Unique XiCle, true, _
#define CY_XI_SORTE_NonUnique XiCle, false, _
#define CY_XI_SORTE_Predicat(Proc) XiPredicat, true, Proc
#define CY_XI_SORTE_Tri(Proc) XiTri, false, Proc
#define CY_XI_SORTE_TriParente(Proc) XiTri, true, Proc
#define CY_XI_APPLIQUER_SORTE(M, ...) M(__VA_ARGS__)

#define CY_XI_MEMBRE_INDEX(Nom, Sorte, Filtre, ...) CY_XI_APPLIQUER_SORTE(CY_XI_MEMBRE_SORTE, CY_XI_SORTE_##Sorte, Nom)
#define CY_XI_MEMBRE_SORTE(Sorte, Drapeau, Proc, Nom) CY_XI_MEMBRE_##Sorte(Proc, Nom)
#define CY_XI_MEMBRE_XiCle(Proc, Nom) ::cy::TIndexComparaison<TLigne>* Nom = nullptr;

#define CY_XI_NOM_CHAMP(ctx, Champ) ::cy::String(u"" Champ),
#define CY_XI_LISTE_CHAMPS(...) std::vector<::cy::String>{CY_FOR_EACH(CY_XI_NOM_CHAMP, _, __VA_ARGS__)}
#define CY_XI_CREER_INDEX(Nom, Sorte, Filtre, ...) \
  CY_XI_APPLIQUER_SORTE(CY_XI_CREER_SORTE, CY_XI_SORTE_##Sorte, Nom, Filtre, __VA_ARGS__)
#define CY_XI_CREER_SORTE(Sorte, Drapeau, Proc, Nom, Filtre, ...) \
  CY_XI_CREER_##Sorte(Drapeau, Proc, Nom, Filtre, __VA_ARGS__)
#define CY_XI_CREER_XiCle(Unique, Proc, Nom, Filtre, ...)                                      \
  Nom = CreerIndex(CY_XI_LISTE_CHAMPS(__VA_ARGS__), Unique, ::cy::String(u"" Filtre), ::cy::String(u"" #Nom));

// The table class with one member per index of the list CY_INDEX_<T>.
#define CY_DECLARER_TABLE(T, Ligne)     \
  class T : public ::cy::TXi<Ligne> {   \
    CY_CLASSE(T, ::cy::TXi<Ligne>)      \
   public:                              \
    T();                                \
    CY_INDEX_##T(CY_XI_MEMBRE_INDEX)    \
  }

// The constructor that builds the indexes, in the order of the list.
#define CY_DEFINIR_TABLE(T) \
  T::T() { CY_INDEX_##T(CY_XI_CREER_INDEX) }
