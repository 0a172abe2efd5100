#include <gtest/gtest.h>

#include "foundation/base/Chaine.h"
#include "foundation/base/ComparaisonLocale.h"
#include "foundation/base/Exception.h"
#include "foundation/system/GestionIcu.h"

using namespace cy;

namespace {

Integer Comparer(IComparateurChaines* C, const String& A, const String& B) { return C->Compare(A, B); }

struct TGestion {
  explicit TGestion(bool AIcu) : Objet(Construire<TGestionIcu>(AIcu)), Interface(Objet) {}
  ~TGestion() { Interface = nullptr; }
  TGestionIcu* Objet;
  IPtr<IGestionIcu> Interface;
};

}  // namespace

TEST(GestionIcu, OptionDesactiveeComparateursNatifs) {
  TGestion G(false);
  EXPECT_FALSE(G.Interface->IcuChargee());
  IPtr<IComparateurChaines> C;
  G.Interface->CreerComparateur(C, cForcePrimaire, u"fr");
  ASSERT_TRUE(C);
  EXPECT_EQ(C->Compare(u"élève", u"ELEVE"), 0);
  // Nothing installed: the entry point answers natively (tertiary without flags).
  const String A = u"élève", B = u"Élève";
  EXPECT_NE(CompareStringExPlateforme(u"fr", 0, A.data(), -1, B.data(), -1), CSTR_EQUAL);
}

TEST(GestionIcu, ForcesDesComparateurs) {
  TGestion G(true);
  ASSERT_TRUE(G.Interface->IcuChargee());
  IPtr<IComparateurChaines> P, S, I;
  G.Interface->CreerComparateur(P, cForcePrimaire, u"fr");
  G.Interface->CreerComparateur(S, cForceSecondaire, u"fr");
  G.Interface->CreerComparateur(I, cForceIdentique, u"fr");
  struct Cas {
    const char16_t* A;
    const char16_t* B;
    Integer Primaire, Secondaire, Identique;  // -2: differ, sign not checked
  } Table[] = {
      {u"élève", u"ELEVE", 0, -2, -2},
      {u"Élève", u"élève", 0, 0, -2},
      {u"élève", u"eleve", 0, 1, 1},
      // Ligatures are their two letters for the letters only; ICU gives the
      // ligature a secondary mark, so case-insensitive comparers tell them apart.
      {u"cœur", u"coeur", 0, -2, -2},
      {u"Œuvre", u"oeuvre", 0, -2, -2},
      {u"cœur", u"coeurs", -1, -1, -1},
      {u"città", u"citta", 0, 1, 1},
      {u"perché", u"perche", 0, 1, 1},
      {u"caffè", u"caffé", 0, -2, -2},
      {u"e\u0301", u"é", 0, 0, 0},  // canonical equivalents
      {u"abc", u"abd", -1, -1, -1},
      {u"", u"a", -1, -1, -1},
      {u"a", u"", 1, 1, 1},
      {u"", u"", 0, 0, 0},
  };
  for (const Cas& C : Table) {
    const std::string Nom = UTF8Encode(C.A) + " / " + UTF8Encode(C.B);
    auto Verifier = [&](IComparateurChaines* K, Integer Attendu, const char* Force) {
      const Integer R = Comparer(K, C.A, C.B);
      if (Attendu == -2)
        EXPECT_NE(R, 0) << Nom << " " << Force;
      else
        EXPECT_EQ(R, Attendu) << Nom << " " << Force;
      EXPECT_EQ(Comparer(K, C.B, C.A), -R) << Nom << " " << Force;
    };
    Verifier(P.get(), C.Primaire, "primaire");
    Verifier(S.get(), C.Secondaire, "secondaire");
    Verifier(I.get(), C.Identique, "identique");
  }
  // Alphabetical order of accented words, not code-unit order.
  EXPECT_LT(Comparer(I.get(), u"élan", u"fabrique"), 0);
  EXPECT_LT(Comparer(I.get(), u"zèbre", u"Zoé"), 0);
  EXPECT_LT(Comparer(I.get(), u"abricot", u"Abricot"), 0);  // lower case first at equal letters
}

TEST(GestionIcu, IntercepteurDuPointEntree) {
  const String A = u"élève", B = u"ELEVE", C = u"Élève", D = u"zèbre";
  {
    TGestion G(true);
    EXPECT_EQ(CompareStringPlateforme(0x040C, NORM_IGNORENONSPACE, A.data(), -1, B.data(), -1), CSTR_EQUAL);
    EXPECT_NE(CompareStringPlateforme(0x040C, NORM_IGNORECASE, A.data(), -1, B.data(), -1), CSTR_EQUAL);
    EXPECT_EQ(CompareStringPlateforme(0x040C, NORM_IGNORECASE, A.data(), -1, C.data(), -1), CSTR_EQUAL);
    EXPECT_NE(CompareStringPlateforme(0x040C, 0, A.data(), -1, C.data(), -1), CSTR_EQUAL);
    EXPECT_EQ(CompareStringPlateforme(LOCALE_INVARIANT, 0, A.data(), -1, D.data(), -1), CSTR_LESS_THAN);
    EXPECT_EQ(CompareStringExPlateforme(u"", 0, D.data(), -1, A.data(), -1), CSTR_GREATER_THAN);
    // An empty string is below any other, whatever the flags.
    const String Vide;
    EXPECT_EQ(CompareStringPlateforme(0x0410, NORM_IGNORECASE, Vide.data(), 0, A.data(), 5), CSTR_LESS_THAN);
    // Any locale other than the invariant one is answered with the user's:
    // under Swedish rules "ö" sorts after "z"; the user's French puts it before.
    const String O = u"öl", Z = u"zz";
    EXPECT_EQ(CompareStringExPlateforme(u"sv", 0, O.data(), -1, Z.data(), -1), CSTR_LESS_THAN);
    // The process's list and set order goes through the interceptor.
    EXPECT_LT(ComparerChainesLocale(u"élève", u"eleve2"), 0);
    EXPECT_GT(ComparerChainesLocale(u"Élève", u"élève"), 0);
  }
  // Destroyed: native again (Swedish rules apply).
  const String O = u"öl", Z = u"zz";
  EXPECT_EQ(CompareStringExPlateforme(u"sv", 0, O.data(), -1, Z.data(), -1), CSTR_GREATER_THAN);
}

TEST(GestionIcu, NomsDeLocales) {
  EXPECT_EQ(NomLocaleDeLCID(LOCALE_INVARIANT), u"");
  EXPECT_EQ(NomLocaleDeLCID(0x040C), u"fr_FR");
  EXPECT_EQ(NomLocaleDeLCID(0x0410), u"it_IT");
  EXPECT_EQ(NomLocaleDeLCID(LOCALE_USER_DEFAULT), LocaleComparaison());
  EXPECT_THROW(NomLocaleDeLCID(0x7FFF0), EOSError);
  String S;
  EXPECT_TRUE(EstLocaleInvariante(&S));
  EXPECT_FALSE(EstLocaleInvariante(nullptr));
}
