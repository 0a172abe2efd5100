// Class identity: the root object, each class's exact name, its parent and
// its virtual constructor, so that messages, meta-information and "create by
// class name" work as in the rest of the system.
#pragma once

#include <memory>
#include <type_traits>

#include "foundation/base/Types.h"

namespace cy {

class TObject;

// The description of one class; one static instance per class, made by CY_CLASSE.
struct TClassInfo {
  const char16_t* Nom;          // exact class name, as written in the code
  const TClassInfo* Parent;     // none for TObject
  TObject* (*Constructeur)();   // virtual constructor; none for abstract classes
  std::size_t Taille;

  String ClassName() const;
  bool HeriteDe(const TClassInfo* AAncetre) const;  // true for the class itself
  // Creates an instance through the virtual constructor, completed by
  // AfterConstruction; raises when the class has none.
  TObject* Creer() const;
};

// A class reference.
using TClass = const TClassInfo*;

namespace detail_classe {
template <class T>
TObject* ConstruireParDefaut();
template <class T>
constexpr TObject* (*Constructeur())() {
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
    return &ConstruireParDefaut<T>;
  else
    return nullptr;
}
}  // namespace detail_classe

// Placed first in the body of every class derived from TObject. It leaves the
// access at private, the default of a class body.
#define CY_CLASSE(T, Parent)                                                                  \
 public:                                                                                      \
  using inherited [[maybe_unused]] = Parent;                                                  \
  static const ::cy::TClassInfo& ClassInfo() noexcept {                                       \
    static const ::cy::TClassInfo sInfo{u"" #T, &Parent::ClassInfo(),                         \
                                        ::cy::detail_classe::Constructeur<T>(), sizeof(T)};   \
    return sInfo;                                                                             \
  }                                                                                           \
  ::cy::TClass ClassType() const noexcept override { return &ClassInfo(); }                   \
                                                                                              \
 private:

// The root of every class of the system.
class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = default;
  TObject& operator=(const TObject&) = default;
  virtual ~TObject();

  static const TClassInfo& ClassInfo() noexcept;
  virtual TClass ClassType() const noexcept { return &ClassInfo(); }
  String ClassName() const;
  bool InheritsFrom(TClass AClasse) const { return ClassType()->HeriteDe(AClasse); }

  // Runs once construction through Construire has completed.
  virtual void AfterConstruction() {}
  // Runs before the destructor chain; may refuse the destruction by raising.
  virtual void BeforeDestruction() {}

  // Destroys the object: BeforeDestruction, then the destructor chain.
  void Free();
};

// Frees an object of the system that no reference count frees (owned by
// whoever holds it): TObjetPossede<T> frees it on every path out of a scope.
struct TLibererObjet {
  void operator()(TObject* AObjet) const {
    if (AObjet) AObjet->Free();
  }
};
template <class T>
using TObjetPossede = std::unique_ptr<T, TLibererObjet>;

// Creates an object and completes its construction (AfterConstruction), as
// every object of the system is created.
template <class T, class... A>
T* Construire(A&&... AArgs) {
  T* LObjet = new T(static_cast<A&&>(AArgs)...);
  try {
    LObjet->AfterConstruction();
  } catch (...) {
    delete LObjet;
    throw;
  }
  return LObjet;
}

namespace detail_classe {
template <class T>
TObject* ConstruireParDefaut() {
  return Construire<T>();
}
}  // namespace detail_classe

// Frees the object (when any) and sets the pointer to none first.
template <class T>
void FreeAndNil(T*& AObjet) {
  T* LObjet = AObjet;
  AObjet = nullptr;
  if (LObjet) LObjet->Free();
}

// The process-wide table of classes that can be created by name.
class TRegistreClasses {
 public:
  static void Enregistrer(TClass AClasse);
  // Exact name; none when unknown.
  static TClass Chercher(const String& ANom);
};

// Registers a class for creation by name; placed in the class's .cpp file.
#define CY_ENREGISTRER_CLASSE(T) \
  static const bool CY_CONCAT(sEnregistrementClasse_, __LINE__) = (::cy::TRegistreClasses::Enregistrer(&T::ClassInfo()), true)
#define CY_CONCAT_(a, b) a##b
#define CY_CONCAT(a, b) CY_CONCAT_(a, b)

}  // namespace cy
