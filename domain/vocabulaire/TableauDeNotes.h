// Tables of marks: one entry per student with the mark, its scale, its
// coefficient and its optional status; the averages are made of them. The
// rule that builds an entry (AjouterNote) and the cached counts live here.
#pragma once

#include <functional>

#include "domain/vocabulaire/Notes.h"
#include "foundation/base/Liste.h"

namespace cy {

// One student's mark with what the averaging needs to know about it.
#define CY_CHAMPS_TypeNoteEx(C)   \
  C(TypeNote, Note)               \
  C(TypeNote, Bareme)             \
  C(TypeNote, BaremeReferent)     \
  C(TypeNote, NoteSurUn)          \
  C(TypeCoefficient, Coefficient) \
  C(Boolean, FacultatifBonus)     \
  C(Boolean, FacultatifNote)      \
  C(Boolean, SiSuperieureA10)     \
  C(Boolean, RamenerSurBaremeRef) \
  C(Boolean, AIgnorer)            \
  C(Cardinal, Numero)
CY_DECLARER_RECORD(TypeNoteEx);

using TypeTableauNoteEx = TArray<TypeNoteEx>;

// Orders two entries by their marks on a scale of one (the order of marks).
class TCompareTypeNoteEx final : public IComparer<TypeNoteEx> {
 public:
  static Integer Comparer(const TypeNoteEx& A, const TypeNoteEx& B) noexcept { return A.NoteSurUn.Comparer(B.NoteSurUn); }
  Integer Compare(const TypeNoteEx& A, const TypeNoteEx& B) const override { return Comparer(A, B); }
};

namespace detail_conteneurs {
template <class Tag>
struct TComparaisonInstallee<Tag, TypeNoteEx> {
  static constexpr bool Installee = true;
  static Integer Comparer(const TypeNoteEx& A, const TypeNoteEx& B) { return TCompareTypeNoteEx::Comparer(A, B); }
};
}  // namespace detail_conteneurs

extern template class TypeListe<TypeNoteEx>;

// The entries of a table, in insertion order; copies share the items until
// one of them writes.
class TypeListeNoteEx : public TypeListe<TypeNoteEx> {
 public:
  using TypeMethodeComparaisonListe = std::function<Integer(const TypeNoteEx&, const TypeNoteEx&)>;

  using TypeListe<TypeNoteEx>::TypeListe;
  TypeListeNoteEx() noexcept = default;

  // The count and a private copy of the items of AListe.
  void Assign(const TypeListeNoteEx& AListe);
  // Quicksort with the middle item of each range as pivot (not stable).
  void SortInPlace(const TypeMethodeComparaisonListe& AComp);
  // The items, writable in place (the array is made private first).
  TypeNoteEx* DonneesModifiables();
  // The items, for reading.
  const TypeNoteEx* Donnees() const { return Count() > 0 ? &GetItem(0) : nullptr; }
};

// A table of marks with its three cached counts.
struct TypeTableauDeNotes {
  mutable Integer FCacheNombreNotes = 0;
  mutable Integer FCacheNombreNotesFacultativesBonus = 0;
  mutable Integer FCacheNombreNotesFacultativesNotes = 0;
  mutable Boolean FCachesInvalides = false;
  TypeListeNoteEx Liste;

  // A table over a copy of ASource's entries; its counts to be recomputed.
  static TypeTableauDeNotes Create(const TypeTableauDeNotes& ASource);

  Integer Count() const noexcept { return Liste.Count(); }
  void InvaliderCaches() noexcept { FCachesInvalides = true; }

  // Position of the first entry of the student, -1 when none.
  Integer IndiceDeNumero(Cardinal ANumero) const noexcept;
  // The student's mark; the empty mark when none.
  TypeNote NoteDeNumero(Cardinal ANumero) const noexcept;
  // The student's entry; when none, an all-zero entry whose mark and mark on
  // one are the empty mark.
  TypeNoteEx NoteExDeNumero(Cardinal ANumero) const noexcept;

  void AjouterNoteEx(const TypeNoteEx& ANoteEx) {
    Liste.Append(ANoteEx);
    FCachesInvalides = true;
  }
  // Builds an entry: a starred mark becomes 0 when ARemplacerNotationComme0;
  // the entry is ignored when its coefficient is 0, or when it counts only
  // above half the scale and is not above it.
  void AjouterNote(TypeNote ANote, TypeCoefficient ACoefficient, Boolean AFacultatifCommeNote,
                   Boolean AFacultatifCommeBonus, Boolean AUniquementSiSupA10, Boolean ARemplacerNotationComme0,
                   TypeNote ABareme, Boolean ARamenerSurBaremeRef, TypeNote ABaremeReferent, Cardinal ANumero);
  static TypeNoteEx ConstruireNoteEx(TypeNote ANote, TypeCoefficient ACoefficient, Boolean AFacultatifCommeNote,
                                     Boolean AFacultatifCommeBonus, Boolean AUniquementSiSupA10,
                                     Boolean ARemplacerNotationComme0, TypeNote ABareme, Boolean ARamenerSurBaremeRef,
                                     TypeNote ABaremeReferent, Cardinal ANumero) noexcept;

  // Entries counted (not ignored, with a number as mark): ordinary marks,
  // optional marks counted as bonus, optional marks counted as marks.
  Integer NombreNotes() const;
  Integer NombreNotesFacultativesBonus() const;
  Integer NombreNotesFacultativesNotes() const;
  // No ordinary and no optional mark counted as a mark (bonus entries do not count).
  Boolean EstSansNote() const { return NombreNotes() == 0 && NombreNotesFacultativesNotes() == 0; }

  // Same entries, pattern for pattern (used to recognise the empty table).
  Boolean IsEqual(const TypeTableauDeNotes& A) const noexcept;
  friend Boolean operator==(const TypeTableauDeNotes& A, const TypeTableauDeNotes& B) noexcept { return A.IsEqual(B); }

 private:
  void ActualiserCaches() const;
};

using TypeTableauxDeNotes = TArray<TypeTableauDeNotes>;

}  // namespace cy
