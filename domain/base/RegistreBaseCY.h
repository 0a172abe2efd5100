// The registries of the product base as data: its parameter objects, tables,
// tables of each kind value, query objects and display-query objects, in
// creation order, with the objects each constructor takes. Declared once in
// domain/base/RegistreBaseCY.txt, checked at build time and expanded into constant
// entries; an entry whose class is built carries its creation function.
#pragma once

#include <span>

#include "foundation/base/Exception.h"
#include "foundation/base/ResourceString.h"
#include "foundation/base/TypeInfo.h"

namespace cy {

class TObject;
struct IAccesseurLectureSessionCourante;
struct IGestionBaseUtilisateurs;

CY_RESOURCESTRING(RegistreBaseCY, SObjetRegistreAbsent, u"Objet de la base absent : %s (rang %d)");
CY_RESOURCESTRING(RegistreBaseCY, SClasseNonConstruite, u"Classe de la base non construite : %s");

// One object a constructor takes.
struct TypeArgumentRegistreBaseCY {
  enum TypeGenre : Byte {
    arAucun,
    arTable,                     // Rang: the table's rank in the table registry
    arParametres,                // Rang: the parameter object's rank
    arRequetes,                  // Rang: the query objects, then the display-query objects
    arUsine,                     // the week-and-place factory
    arAccesseur,                 // the current-session accessor of the base
    arGestionBaseUtilisateurs,   // the user-base management extension, nil when absent
  };
  TypeGenre Genre;
  Integer Rang;
};

class TContexteRegistreBaseCY;

using TCreateurRegistreBaseCY = TObject* (*)(const TContexteRegistreBaseCY& AContexte);

// The creation functions of the built classes that lie in the libraries above
// this one (tables, queries), registered by class name when the program
// starts: each such library expands the declarations for its own classes.
void EnregistrerCreateurBaseCY(const char16_t* AClasse, TCreateurRegistreBaseCY ACreateur);
// Nil when none is registered under that name.
TCreateurRegistreBaseCY CreateurBaseCY(std::u16string_view AClasse);

// One entry of a registry.
struct TypeEntreeRegistreBaseCY {
  const char16_t* Classe;
  const char16_t* Unite;           // query objects: the unit that declares the class
  const char16_t* Enregistrement;  // tables built on a shared-products table: their row record
  Byte Marque;                     // tables: 0 product, 1 on a shared-products table, 2 shared-products table
  Integer Ligne;                   // line of the declaration
  const TypeArgumentRegistreBaseCY* Arguments;
  Integer NombreArguments;
  // The class is built (and so is everything it takes).
  bool Construite;
  // Its creation function when it lies in this library; otherwise the one
  // its library registers under its name (CreateurBaseCY).
  TCreateurRegistreBaseCY Creer;

  std::span<const TypeArgumentRegistreBaseCY> ListeArguments() const {
    return {Arguments, static_cast<std::size_t>(NombreArguments)};
  }
  bool EstConstruite() const noexcept { return Construite; }
  // Raises SClasseNonConstruite when the class is not built or its library is
  // not linked into the program.
  TCreateurRegistreBaseCY Createur() const;
};

// One value of a kind type and the rank of its table (-1: none).
struct TypeValeurGenreBaseCY {
  const char16_t* Valeur;
  Integer Ordinal;  // -1 while the kind type is not built
  Integer RangTable;
};

struct TypeEntreeGenreBaseCY {
  const char16_t* Type;
  const char16_t* Unite;
  Integer Ligne;
  // Nil while the kind type is not built.
  PTypeInfo (*TypeInfoGenre)();
  const TypeValeurGenreBaseCY* Valeurs;
  Integer NombreValeurs;

  std::span<const TypeValeurGenreBaseCY> ListeValeurs() const {
    return {Valeurs, static_cast<std::size_t>(NombreValeurs)};
  }
};

struct TypeRegistreBaseCY {
  const char16_t* Source;
  std::span<const TypeEntreeRegistreBaseCY> Parametres;
  std::span<const TypeEntreeRegistreBaseCY> Tables;
  std::span<const TypeEntreeGenreBaseCY> Genres;
  std::span<const TypeEntreeRegistreBaseCY> Requetes;
  std::span<const TypeEntreeRegistreBaseCY> RequetesVisu;

  // The rank of the entry of that class in the list; -1 when none.
  static Integer Rang(std::span<const TypeEntreeRegistreBaseCY> AListe, std::u16string_view AClasse);
  // How many entries of the list are built.
  static Integer NombreConstruites(std::span<const TypeEntreeRegistreBaseCY> AListe);
  // The rank of a query class among the queries followed by the display
  // queries (as a base holds them); -1 when none.
  Integer RangRequetes(std::u16string_view AClasse) const;
};

// The product's registries.
const TypeRegistreBaseCY& RegistreBaseCY();

// What a creation function receives: the objects created before it. Each
// accessor raises when the object is missing or of another class than the
// declaration says, so that a wrong registry never hands out a wrong pointer.
class TContexteRegistreBaseCY {
 public:
  virtual ~TContexteRegistreBaseCY() = default;
  virtual TObject* Table(Integer ARang) const = 0;
  virtual TObject* Parametres(Integer ARang) const = 0;
  virtual TObject* Requetes(Integer ARang) const = 0;
  virtual TObject* Usine() const = 0;
  virtual IAccesseurLectureSessionCourante* AccesseurSessionCourante() const = 0;
  virtual IGestionBaseUtilisateurs* GestionBaseUtilisateurs() const = 0;

  template <class T>
  T* TableDe(Integer ARang) const {
    return Verifier<T>(Table(ARang), ARang);
  }
  // A table handed by its class name (a shared-products table given to a
  // table of a lower folder, which cannot name its class): of class T and of
  // the class AClasse or one derived from it.
  template <class T>
  T* TableNommeeDe(Integer ARang, const char16_t* AClasse) const {
    TObject* L = Table(ARang);
    if (!L || !DeLaClasse(L, AClasse)) throw Exception(SObjetRegistreAbsent, String(AClasse), ARang);
    return Verifier<T>(L, ARang);
  }
  template <class T>
  T* ParametresDe(Integer ARang) const {
    return Verifier<T>(Parametres(ARang), ARang);
  }
  template <class T>
  T* RequetesDe(Integer ARang) const {
    return Verifier<T>(Requetes(ARang), ARang);
  }
  template <class T>
  T* UsineDe() const {
    return Verifier<T>(Usine(), -1);
  }

 private:
  // The object's class or one of its ancestors is named AClasse.
  static bool DeLaClasse(const TObject* AObjet, std::u16string_view AClasse);
  template <class T>
  static T* Verifier(TObject* AObjet, Integer ARang) {
    T* L = dynamic_cast<T*>(AObjet);
    if (!L) throw Exception(SObjetRegistreAbsent, String(T::ClassInfo().Nom), ARang);
    return L;
  }
};

}  // namespace cy
