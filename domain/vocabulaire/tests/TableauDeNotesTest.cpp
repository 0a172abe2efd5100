#include <gtest/gtest.h>

#include <algorithm>

#include "domain/vocabulaire/RessourceEx.h"
#include "domain/vocabulaire/TableauDeNotes.h"
#include "foundation/base/Exception.h"

using namespace cy;

namespace test_TableauDeNotesTest {

struct TCasAjout {
  const char* Nom;
  TypeNote Note;
  Double Coefficient;
  bool SiSup10;
  bool RemplacerComme0;
  UInt64 NoteAttendue;
  UInt64 SurUnAttendue;
  bool IgnoreAttendu;
  Integer NombreNotesAttendu;
};

UInt64 B(Double V) { return TypeNote(V).Bits(); }

TypeNoteEx Entree(Double ANote, Cardinal ANumero) {
  return TypeTableauDeNotes::ConstruireNoteEx(TypeNote(ANote), TypeCoefficient(1.0), false, false, false, false,
                                              TypeNote(20.0), false, TypeNote(20.0), ANumero);
}

}  // namespace test_TableauDeNotesTest

using namespace test_TableauDeNotesTest;

TEST(TableauDeNotes, AjouterNoteCases) {
  const TCasAjout kCas[] = {
      {"coefficient 0", TypeNote(15.0), 0.0, false, false, B(15.0), B(0.75), true, 0},
      {"coefficient -0", TypeNote(15.0), -0.0, false, false, B(15.0), B(0.75), true, 0},
      {"9 on 20 above half", TypeNote(9.0), 1.0, true, false, B(9.0), B(0.45), true, 0},
      {"10 on 20 above half", TypeNote(10.0), 1.0, true, false, B(10.0), B(0.5), true, 0},
      {"10.5 on 20 above half", TypeNote(10.5), 1.0, true, false, B(10.5), B(0.525), false, 1},
      {"9 on 20 plain", TypeNote(9.0), 1.0, false, false, B(9.0), B(0.45), false, 1},
      {"Abs* made 0", NoteAbsentZero, 1.0, false, true, 0, 0, false, 1},
      {"N.Rdu* made 0, above half", NoteNonRendueZero, 2.0, true, true, 0, 0, true, 0},
      {"Abs* kept", NoteAbsentZero, 1.0, false, false, TypeNote::kBitsAbsentZero, TypeNote::kBitsAbsentZero, false, 0},
      {"Abs kept", NoteAbsent, 1.0, false, true, TypeNote::kBitsAbsent, TypeNote::kBitsAbsent, false, 0},
      {"congratulations kept", NoteFelicitations, 1.0, true, true, TypeNote::kBitsFelicitations,
       TypeNote::kBitsFelicitations, false, 0},
  };
  for (const TCasAjout& C : kCas) {
    SCOPED_TRACE(C.Nom);
    TypeTableauDeNotes T;
    T.AjouterNote(C.Note, TypeCoefficient(C.Coefficient), false, false, C.SiSup10, C.RemplacerComme0, TypeNote(20.0),
                  true, TypeNote(10.0), 42);
    ASSERT_EQ(T.Count(), 1);
    const TypeNoteEx& E = T.Liste[0];
    EXPECT_EQ(E.Note.Bits(), C.NoteAttendue);
    EXPECT_EQ(E.NoteSurUn.Bits(), C.SurUnAttendue);
    EXPECT_EQ(E.AIgnorer, C.IgnoreAttendu);
    EXPECT_EQ(E.Bareme.Valeur, 20.0);
    EXPECT_EQ(E.BaremeReferent.Valeur, 10.0);
    EXPECT_TRUE(E.RamenerSurBaremeRef);
    EXPECT_EQ(E.SiSuperieureA10, C.SiSup10);
    EXPECT_EQ(E.Coefficient.Bits(), TypeCoefficient(C.Coefficient).Bits());
    EXPECT_EQ(E.Numero, 42u);
    EXPECT_EQ(T.NombreNotes(), C.NombreNotesAttendu);
    EXPECT_EQ(T.NombreNotesFacultativesBonus() + T.NombreNotesFacultativesNotes(), 0);
  }
}

TEST(TableauDeNotes, CountsAndTheirCache) {
  TypeTableauDeNotes T;
  const TypeNote V(20.0);
  const TypeCoefficient U(1.0);
  T.AjouterNote(TypeNote(12.0), U, false, false, false, false, V, false, V, 1);    // ordinary
  T.AjouterNote(TypeNote(8.0), U, false, false, false, false, V, false, V, 2);     // ordinary
  T.AjouterNote(TypeNote(3.0), U, false, true, false, false, V, false, V, 3);      // bonus
  T.AjouterNote(TypeNote(14.0), U, true, false, false, false, V, false, V, 4);     // optional, as a mark
  T.AjouterNote(TypeNote(14.0), U, true, true, false, false, V, false, V, 5);      // both flags: bonus wins
  T.AjouterNote(TypeNote(11.0), TypeCoefficient(0.0), false, false, false, false, V, false, V, 6);  // ignored
  T.AjouterNote(NoteDispense, U, false, false, false, false, V, false, V, 7);      // not a number
  EXPECT_EQ(T.NombreNotes(), 2);
  EXPECT_EQ(T.NombreNotesFacultativesBonus(), 2);
  EXPECT_EQ(T.NombreNotesFacultativesNotes(), 1);
  EXPECT_FALSE(T.FCachesInvalides);
  // A new entry invalidates the counts.
  T.AjouterNote(TypeNote(16.0), U, false, false, false, false, V, false, V, 8);
  EXPECT_TRUE(T.FCachesInvalides);
  EXPECT_EQ(T.NombreNotes(), 3);
  // A copy made by Create recounts.
  TypeTableauDeNotes C = TypeTableauDeNotes::Create(T);
  EXPECT_TRUE(C.FCachesInvalides);
  EXPECT_EQ(C.NombreNotes(), 3);
  // The copy is independent of its source.
  C.AjouterNote(TypeNote(1.0), U, false, false, false, false, V, false, V, 9);
  EXPECT_EQ(T.Count(), 8);
  EXPECT_EQ(C.Count(), 9);
}

TEST(TableauDeNotes, BonusEntriesOnlyMakeNoMark) {
  TypeTableauDeNotes T;
  EXPECT_TRUE(T.EstSansNote());
  const TypeNote V(20.0);
  T.AjouterNote(TypeNote(2.0), TypeCoefficient(1.0), false, true, false, false, V, false, V, 1);
  T.AjouterNote(TypeNote(1.0), TypeCoefficient(1.0), false, true, false, false, V, false, V, 2);
  EXPECT_EQ(T.NombreNotes(), 0);
  EXPECT_EQ(T.NombreNotesFacultativesBonus(), 2);
  EXPECT_TRUE(T.EstSansNote());
  T.AjouterNote(TypeNote(12.0), TypeCoefficient(1.0), true, false, false, false, V, false, V, 3);
  EXPECT_FALSE(T.EstSansNote());
}

TEST(TableauDeNotes, LookupByStudent) {
  TypeTableauDeNotes T;
  T.AjouterNoteEx(Entree(12.0, 7));
  T.AjouterNoteEx(Entree(15.0, 9));
  T.AjouterNoteEx(Entree(3.0, 7));
  EXPECT_EQ(T.IndiceDeNumero(7), 0);
  EXPECT_EQ(T.IndiceDeNumero(9), 1);
  EXPECT_EQ(T.IndiceDeNumero(8), -1);
  EXPECT_EQ(T.NoteDeNumero(7).Valeur, 12.0);
  EXPECT_EQ(T.NoteDeNumero(8).Bits(), TypeNote::kBitsVide);
  const TypeNoteEx LAbsent = T.NoteExDeNumero(8);
  EXPECT_EQ(LAbsent.Note.Bits(), TypeNote::kBitsVide);
  EXPECT_EQ(LAbsent.NoteSurUn.Bits(), TypeNote::kBitsVide);
  EXPECT_EQ(LAbsent.Bareme.Bits(), 0u);
  EXPECT_EQ(LAbsent.Coefficient.Bits(), 0u);
  EXPECT_EQ(LAbsent.Numero, 0u);
  EXPECT_FALSE(LAbsent.AIgnorer);
  EXPECT_EQ(T.NoteExDeNumero(9).NoteSurUn.Valeur, 0.75);
}

TEST(TableauDeNotes, ListOfEntries) {
  TypeListeNoteEx L;
  for (Cardinal I = 0; I < 8; ++I) L.Append(Entree(I, I));
  EXPECT_EQ(L.Capacite(), 8);
  L.Append(Entree(8, 8));
  EXPECT_EQ(L.Capacite(), 12);
  // Positions: negative ones count from the end; outside raises.
  EXPECT_EQ(L[-1].Numero, 8u);
  EXPECT_EQ(L[-9].Numero, 0u);
  try {
    (void)L[9];
    FAIL();
  } catch (const ERangeError& E) {
    EXPECT_EQ(E.Message(), u"Erreur de vérification d'étendue");
  }
  EXPECT_THROW((void)L[-10], ERangeError);
  // Copies share until one writes.
  TypeListeNoteEx C = L;
  C.SetItem(0, Entree(19.0, 99));
  EXPECT_EQ(L[0].Numero, 0u);
  EXPECT_EQ(C[0].Numero, 99u);
  // Assign gives an unshared copy.
  TypeListeNoteEx A;
  A.Assign(L);
  EXPECT_EQ(A.Count(), 9);
  A.DonneesModifiables()[0].Numero = 77;
  EXPECT_EQ(L[0].Numero, 0u);
  // Iteration reads the items in order.
  Cardinal LAttendu = 0;
  for (const TypeNoteEx& E : L) EXPECT_EQ(E.Numero, LAttendu++);
  EXPECT_EQ(LAttendu, 9u);
}

TEST(TableauDeNotes, SortInPlaceByMarkOnOne) {
  TypeListeNoteEx L;
  const Double kNotes[] = {12.0, 3.0, 18.0, 3.0, 0.0, 20.0, 7.5, 12.0, 1.0, 19.0};
  Cardinal N = 0;
  for (Double V : kNotes) L.Append(Entree(V, N++));
  L.Append(TypeTableauDeNotes::ConstruireNoteEx(NoteAbsent, TypeCoefficient(1.0), false, false, false, false,
                                                TypeNote(20.0), false, TypeNote(20.0), 50));
  L.Append(TypeTableauDeNotes::ConstruireNoteEx(NoteFelicitations, TypeCoefficient(1.0), false, false, false, false,
                                                TypeNote(20.0), false, TypeNote(20.0), 51));
  const TypeListeNoteEx LAvant = L;
  L.SortInPlace([](const TypeNoteEx& A, const TypeNoteEx& B) { return TCompareTypeNoteEx::Comparer(A, B); });
  ASSERT_EQ(L.Count(), 12);
  EXPECT_EQ(L[0].Numero, 50u);   // Abs first
  EXPECT_EQ(L[11].Numero, 51u);  // congratulations last
  for (Integer I = 1; I < L.Count(); ++I) EXPECT_LE(L[I - 1].NoteSurUn.Comparer(L[I].NoteSurUn), 0) << I;
  // Same entries, and the copy taken before is untouched.
  std::vector<Cardinal> LNumeros;
  for (const TypeNoteEx& E : L) LNumeros.push_back(E.Numero);
  std::sort(LNumeros.begin(), LNumeros.end());
  EXPECT_EQ(LNumeros, (std::vector<Cardinal>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 50, 51}));
  EXPECT_EQ(LAvant[0].Numero, 0u);
  // Descending with another comparison.
  L.SortInPlace([](const TypeNoteEx& A, const TypeNoteEx& B) { return -TCompareTypeNoteEx::Comparer(A, B); });
  EXPECT_EQ(L[0].Numero, 51u);
  EXPECT_EQ(L[11].Numero, 50u);
  // The entry order is installed once.
  EXPECT_THROW(TypeListe<TypeNoteEx>::SetComparer(std::make_shared<TCompareTypeNoteEx>()), ENotSupportedException);
}

TEST(TableauDeNotes, RecordDescriptor) {
  const PTypeInfo T = TypeInfo<TypeNoteEx>();
  ASSERT_EQ(T->Champs.size(), 11u);
  const char16_t* kNoms[] = {u"Note", u"Bareme", u"BaremeReferent", u"NoteSurUn", u"Coefficient", u"FacultatifBonus",
                             u"FacultatifNote", u"SiSuperieureA10", u"RamenerSurBaremeRef", u"AIgnorer", u"Numero"};
  for (std::size_t I = 0; I < 11; ++I) EXPECT_EQ(T->Champs[I].Nom, kNoms[I]);
  EXPECT_EQ(T->Champs[0].Type->Nom, u"TypeNote");
  EXPECT_EQ(T->Champs[4].Type->Nom, u"TypeCoefficient");
}

// ---- Extended resources ----

TEST(RessourceEx, SortedSetByKindThenNumber) {
  TypeEnsembleRessourceEx E{TypeRessourceEx::Init(ProfesseurEx, 9), TypeRessourceEx::Init(ClasseEx, 7)};
  EXPECT_TRUE(E.Add(TypeRessourceEx::Init(ClasseEx, 5)));
  ASSERT_EQ(E.Count(), 3);
  EXPECT_EQ(E[0], TypeRessourceEx::Init(ProfesseurEx, 9));
  EXPECT_EQ(E[1], TypeRessourceEx::Init(ClasseEx, 5));
  EXPECT_EQ(E[2], TypeRessourceEx::Init(ClasseEx, 7));
  EXPECT_FALSE(E.Add(TypeRessourceEx::Init(ClasseEx, 5)));
  EXPECT_EQ(E.Count(), 3);
  // Numbers compare unsigned; appending past the last item needs no search.
  EXPECT_TRUE(E.Add(TypeRessourceEx::Init(ClasseEx, 0xFFFFFFFFu)));
  EXPECT_EQ(E[-1].Numero, 0xFFFFFFFFu);
  EXPECT_TRUE(E.Contains(TypeRessourceEx::Init(ClasseEx, 7)));
  EXPECT_FALSE(E.Contains(TypeRessourceEx::Init(SalleEx, 7)));
  Integer LPos;
  EXPECT_FALSE(E.Dichotomy(TypeRessourceEx::Init(ClasseEx, 6), LPos, 0));
  EXPECT_EQ(LPos, 2);
  // Union by merging, one copy of the common items.
  const TypeEnsembleRessourceEx F{TypeRessourceEx::Init(ClasseEx, 5), TypeRessourceEx::InitInvalide(),
                                  TypeRessourceEx::Init(GroupeEx, 1)};
  const TypeEnsembleRessourceEx U = E + F;
  ASSERT_EQ(U.Count(), 6);
  EXPECT_EQ(U[1], TypeRessourceEx::Init(GroupeEx, 1));
  EXPECT_EQ(U[-1], TypeRessourceEx::InitInvalide());
  EXPECT_THROW((void)U[6], ERangeError);
  // Creation from an array in any order, repeats dropped.
  const TypeEnsembleRessourceEx G{TypeRessourceEx::Init(SalleEx, 2), TypeRessourceEx::Init(SalleEx, 1),
                                  TypeRessourceEx::Init(SalleEx, 2)};
  EXPECT_EQ(G.Count(), 2);
  EXPECT_EQ(G[0].Numero, 1u);
  EXPECT_TRUE(TypeRessourceEx::Init(GroupeEx, 100) < TypeRessourceEx::Init(ClasseEx, 1));
  EXPECT_EQ(TypeRessourceEx::InitInvalide().Genre, InvalideEx);
}

TEST(RessourceEx, KindsSetAsSixteenBits) {
  const TypeGenresRessourcesEx S{ProfesseurEx, SalleEx};
  EXPECT_EQ(sizeof S, 2u);
  EXPECT_EQ(TMethodesGenresRessources::GenresRessourcesExEnCardinal(S), 17u);
  EXPECT_EQ(TMethodesGenresRessources::GenresRessourcesExEnCardinal(TypeGenresRessourcesEx{InvalideEx}), 0x1000u);
  EXPECT_TRUE(TMethodesGenresRessources::CardinalEnGenresRessourcesEx(17) == S);
  // Bits beyond the kinds are dropped.
  const TypeGenresRessourcesEx T = TMethodesGenresRessources::CardinalEnGenresRessourcesEx(0xFFFFFFFFu);
  EXPECT_EQ(TMethodesGenresRessources::GenresRessourcesExEnCardinal(T), 0x1FFFu);
  EXPECT_EQ(TypeInfo<TypeGenreRessourceEx>()->NomValeur(12), u"InvalideEx");
  EXPECT_EQ(TypeInfo<TypeRessourceEx>()->Champs.size(), 2u);
}
