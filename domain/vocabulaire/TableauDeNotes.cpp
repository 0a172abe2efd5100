#include "domain/vocabulaire/TableauDeNotes.h"

#include <utility>

namespace cy {

CY_DEFINIR_RECORD(TypeNoteEx)

template class TypeListe<TypeNoteEx>;

// ---- TypeListeNoteEx ----------------------------------------------------------

void TypeListeNoteEx::Assign(const TypeListeNoteEx& AListe) {
  TypeListeNoteEx L;
  L.AssurerCapacite(AListe.Count());
  L.Append(AListe);
  *this = std::move(L);
}

TypeNoteEx* TypeListeNoteEx::DonneesModifiables() {
  if (Count() == 0) return nullptr;
  RendreUnique();
  // The handle shares the list's own (now private) array: writes through it
  // are writes to the list.
  TTableauPartage<TypeNoteEx> LItems = _ItemsByRef();
  return LItems.Data();
}

void TypeListeNoteEx::SortInPlace(const TypeMethodeComparaisonListe& AComp) {
  if (Count() < 2) return;
  TypeNoteEx* D = DonneesModifiables();
  // The pivot is followed through the swaps; the left part is sorted by
  // recursion, the right part by the same loop.
  auto Trier = [&](auto&& ASoi, Integer L, Integer R) -> void {
    Integer I;
    do {
      I = L;
      Integer J = R;
      Integer P = L + ((R - L) >> 1);
      do {
        while (AComp(D[I], D[P]) < 0) ++I;
        while (AComp(D[J], D[P]) > 0) --J;
        if (I <= J) {
          if (I != J) std::swap(D[I], D[J]);
          if (P == I)
            P = J;
          else if (P == J)
            P = I;
          ++I;
          --J;
        }
      } while (I <= J);
      if (L < J) ASoi(ASoi, L, J);
      L = I;
    } while (I < R);
  };
  Trier(Trier, 0, Count() - 1);
}

// ---- TypeTableauDeNotes ---------------------------------------------------------

TypeTableauDeNotes TypeTableauDeNotes::Create(const TypeTableauDeNotes& ASource) {
  TypeTableauDeNotes R;
  R.Liste = ASource.Liste;  // shared until one of them writes
  R.FCachesInvalides = true;
  return R;
}

Integer TypeTableauDeNotes::IndiceDeNumero(Cardinal ANumero) const noexcept {
  const Integer N = Liste.Count();
  const TypeNoteEx* D = Liste.Donnees();
  for (Integer I = 0; I < N; ++I)
    if (D[I].Numero == ANumero) return I;
  return -1;
}

TypeNote TypeTableauDeNotes::NoteDeNumero(Cardinal ANumero) const noexcept {
  const Integer I = IndiceDeNumero(ANumero);
  return I >= 0 ? Liste.Donnees()[I].Note : NoteVide;
}

TypeNoteEx TypeTableauDeNotes::NoteExDeNumero(Cardinal ANumero) const noexcept {
  const Integer I = IndiceDeNumero(ANumero);
  if (I >= 0) return Liste.Donnees()[I];
  TypeNoteEx R{};
  R.Note = NoteVide;
  R.NoteSurUn = NoteVide;
  return R;
}

TypeNoteEx TypeTableauDeNotes::ConstruireNoteEx(TypeNote ANote, TypeCoefficient ACoefficient,
                                                Boolean AFacultatifCommeNote, Boolean AFacultatifCommeBonus,
                                                Boolean AUniquementSiSupA10, Boolean ARemplacerNotationComme0,
                                                TypeNote ABareme, Boolean ARamenerSurBaremeRef,
                                                TypeNote ABaremeReferent, Cardinal ANumero) noexcept {
  const TypeNote LNote = ARemplacerNotationComme0 ? ANote.ValeurEtoileeEnZero() : ANote;
  TypeNoteEx R{};
  R.Note = LNote;
  R.Bareme = ABareme;
  R.NoteSurUn = LNote.SurBareme(ABareme);
  R.Coefficient = ACoefficient;
  R.FacultatifBonus = AFacultatifCommeBonus;
  R.FacultatifNote = AFacultatifCommeNote;
  R.SiSuperieureA10 = AUniquementSiSupA10;
  R.RamenerSurBaremeRef = ARamenerSurBaremeRef;
  R.BaremeReferent = ABaremeReferent;
  R.Numero = ANumero;
  // A zero coefficient is an ordinary comparison of reals: -0 is zero too.
  R.AIgnorer = ACoefficient.Valeur == 0.0 ||
               (AUniquementSiSupA10 && R.NoteSurUn.EstNumerique() && R.NoteSurUn.Valeur <= 0.5);
  return R;
}

void TypeTableauDeNotes::AjouterNote(TypeNote ANote, TypeCoefficient ACoefficient, Boolean AFacultatifCommeNote,
                                     Boolean AFacultatifCommeBonus, Boolean AUniquementSiSupA10,
                                     Boolean ARemplacerNotationComme0, TypeNote ABareme, Boolean ARamenerSurBaremeRef,
                                     TypeNote ABaremeReferent, Cardinal ANumero) {
  AjouterNoteEx(ConstruireNoteEx(ANote, ACoefficient, AFacultatifCommeNote, AFacultatifCommeBonus, AUniquementSiSupA10,
                                 ARemplacerNotationComme0, ABareme, ARamenerSurBaremeRef, ABaremeReferent, ANumero));
}

void TypeTableauDeNotes::ActualiserCaches() const {
  if (!FCachesInvalides) return;
  Integer LNotes = 0, LBonus = 0, LFacultatives = 0;
  const Integer N = Liste.Count();
  const TypeNoteEx* D = Liste.Donnees();
  for (Integer I = 0; I < N; ++I) {
    const TypeNoteEx& E = D[I];
    if (E.AIgnorer || !E.Note.EstNumerique()) continue;
    if (E.FacultatifBonus)
      ++LBonus;
    else if (E.FacultatifNote)
      ++LFacultatives;
    else
      ++LNotes;
  }
  FCacheNombreNotes = LNotes;
  FCacheNombreNotesFacultativesBonus = LBonus;
  FCacheNombreNotesFacultativesNotes = LFacultatives;
  FCachesInvalides = false;
}

Integer TypeTableauDeNotes::NombreNotes() const {
  ActualiserCaches();
  return FCacheNombreNotes;
}

Integer TypeTableauDeNotes::NombreNotesFacultativesBonus() const {
  ActualiserCaches();
  return FCacheNombreNotesFacultativesBonus;
}

Integer TypeTableauDeNotes::NombreNotesFacultativesNotes() const {
  ActualiserCaches();
  return FCacheNombreNotesFacultativesNotes;
}

Boolean TypeTableauDeNotes::IsEqual(const TypeTableauDeNotes& A) const noexcept {
  const Integer N = Liste.Count();
  if (N != A.Liste.Count()) return false;
  const TypeNoteEx* D = Liste.Donnees();
  const TypeNoteEx* E = A.Liste.Donnees();
  if (D == E) return true;
  for (Integer I = 0; I < N; ++I) {
    const TypeNoteEx& X = D[I];
    const TypeNoteEx& Y = E[I];
    if (X.Note.Bits() != Y.Note.Bits() || X.Bareme.Bits() != Y.Bareme.Bits() ||
        X.BaremeReferent.Bits() != Y.BaremeReferent.Bits() || X.NoteSurUn.Bits() != Y.NoteSurUn.Bits() ||
        X.Coefficient.Bits() != Y.Coefficient.Bits() || X.FacultatifBonus != Y.FacultatifBonus ||
        X.FacultatifNote != Y.FacultatifNote || X.SiSuperieureA10 != Y.SiSuperieureA10 ||
        X.RamenerSurBaremeRef != Y.RamenerSurBaremeRef || X.AIgnorer != Y.AIgnorer || X.Numero != Y.Numero)
      return false;
  }
  return true;
}

}  // namespace cy
