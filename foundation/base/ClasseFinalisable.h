// Static classes: classes used only through their class-level operations,
// whose process-wide or per-thread state is released in an orderly way
// (last registered first) at the end of the application, the process or the thread.
#pragma once

#include "foundation/base/Types.h"

namespace cy {

// Marks a class that is never instantiated: all its operations and state are
// class-level (static).
class TClasseNonInstanciable {
 public:
  TClasseNonInstanciable() = delete;
};

// The class-level description of a finalisable static class: its name and its
// class-level "virtual" Finaliser. One constant instance per class, made by
// CY_CLASSE_FINALISABLE; its address is the class reference kept in the lists.
struct TInfoClasseFinalisable {
  const char16_t* Nom;
  void (*Finaliser)();
};

// A reference to a finalisable static class.
using TypeClasseFinalisable = const TInfoClasseFinalisable*;

// When the state of a static class is released.
enum TypeGenreClasseFinalisable : Byte {
  cfFinalisationPrecoce,  // at the application's end (process-wide list)
  cfFinalisationTardive,  // at the very end of the process (process-wide list)
  cfFinalisationThread    // at the end of the thread that registered it (its own list)
};

// Base of the static classes that build state on first use. A descendant
// declares `static void Finaliser();` (releases its static state so that a
// later use builds it again), places CY_CLASSE_FINALISABLE(TFoo) in its body,
// and calls Enregistrer(ClasseFinalisable(), kind) once, when it first builds
// its state.
class TClasseFinalisable : public TClasseNonInstanciable {
 public:
  // Appends the class at the end of the list of that kind (for
  // cfFinalisationThread, the calling thread's list). No duplicate check; a
  // kind outside the three values does nothing.
  static void Enregistrer(TypeClasseFinalisable AClasse, TypeGenreClasseFinalisable AGenre);

  // Finalises, last registered first, with exceptions of a Finaliser ignored:
  //   cfFinalisationPrecoce: the early list, then the calling thread's list;
  //   cfFinalisationTardive: the early list, the calling thread's list, the late list;
  //   cfFinalisationThread: the calling thread's list.
  static void FinaliserTout(TypeGenreClasseFinalisable AGenre);

  // Number of classes waiting in a list (for cfFinalisationThread, the
  // calling thread's); for diagnostics and tests.
  static std::size_t NombreEnregistrees(TypeGenreClasseFinalisable AGenre);
};

}  // namespace cy

// Placed in the body of a finalisable static class T that declares
// `static void Finaliser();`; gives T::ClasseFinalisable(), its class reference.
#define CY_CLASSE_FINALISABLE(T)                                              \
 public:                                                                      \
  static ::cy::TypeClasseFinalisable ClasseFinalisable() noexcept {           \
    static constexpr ::cy::TInfoClasseFinalisable sInfo{u"" #T, &T::Finaliser}; \
    return &sInfo;                                                            \
  }                                                                           \
                                                                              \
 private:
