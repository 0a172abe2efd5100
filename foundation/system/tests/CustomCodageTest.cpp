#include <gtest/gtest.h>

#include <set>

#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"
#include "foundation/system/CustomCodage.h"

using namespace cy;

namespace {
bool Dans(Char C, std::u16string_view A) { return A.find(C) != std::u16string_view::npos; }
constexpr std::u16string_view cChiffres = u"23456789";
constexpr std::u16string_view cMin = u"abcdefghjkmnpqrstuvwxyz";
constexpr std::u16string_view cMaj = u"ABCDEFGHJKMNPQRSTUVWXYZ";
constexpr std::u16string_view cSpe = u"&$*%!?#@+=";
}  // namespace

TEST(CustomCodage, SansRepetitionEpuiseLAlphabet) {
  for (int Essai = 0; Essai < 20; ++Essai) {
    const String S = TCustomCodage::GetRandomString(8, true, {tcNum}, {});
    ASSERT_EQ(S.size(), 8u);
    EXPECT_EQ(std::set<Char>(S.begin(), S.end()).size(), 8u);
    for (Char C : S) EXPECT_TRUE(Dans(C, cChiffres));
  }
  try {
    TCustomCodage::GetRandomString(9, true, {tcNum}, {});
    FAIL();
  } catch (const EArgumentOutOfRangeException& E) {
    EXPECT_EQ(E.Message(),
              u"Le nombre de caractères demandé sans doublons (9) dépasse l'ensemble des caractères disponibles (8)");
  }
}

TEST(CustomCodage, ClassesObligatoires) {
  const TypesPwdChar Toutes{tcNum, tcMin, tcMaj, tcSpe};
  try {
    TCustomCodage::GetRandomString(3, false, {}, Toutes);
    FAIL();
  } catch (const EArgumentOutOfRangeException& E) {
    EXPECT_EQ(E.Message(),
              u"Le nombre de caractères demandé (3) doit être supérieur ou égal aux nombres d'éléments obligatoires à insérer (4)");
  }
  for (int Essai = 0; Essai < 20; ++Essai) {
    const String S = TCustomCodage::GetRandomString(4, false, {}, Toutes);
    ASSERT_EQ(S.size(), 4u);
    EXPECT_TRUE(Dans(S[0], cChiffres));
    EXPECT_TRUE(Dans(S[1], cMin));
    EXPECT_TRUE(Dans(S[2], cMaj));
    EXPECT_TRUE(Dans(S[3], cSpe));
  }
  // Longer codes hold every mandatory class and never a confusable character.
  for (int Essai = 0; Essai < 50; ++Essai) {
    const String S = TCustomCodage::GetRandomString(10, false, {tcLet}, {tcNum, tcMaj});
    ASSERT_EQ(S.size(), 10u);
    bool Chiffre = false, Majuscule = false;
    for (Char C : S) {
      Chiffre |= Dans(C, cChiffres);
      Majuscule |= Dans(C, cMaj);
      EXPECT_FALSE(Dans(C, u"01iloILO")) << UTF8Encode(S);
    }
    EXPECT_TRUE(Chiffre && Majuscule) << UTF8Encode(S);
  }
}

TEST(CustomCodage, LimitesParClasseEtSansRepetitionEntreAlphabets) {
  TypeOccurences Max = cOccurencesIllimitees;
  Max[tcNum] = 2;
  for (int Essai = 0; Essai < 50; ++Essai) {
    const String S = TCustomCodage::GetRandomString(12, false, {tcNum, tcMaj}, {tcMaj}, Max);
    int Chiffres = 0;
    for (Char C : S) Chiffres += Dans(C, cChiffres);
    EXPECT_LE(Chiffres, 2) << UTF8Encode(S);
  }
  // tcLet and tcMin share letters: without repetition no letter comes twice,
  // with or without mandatory classes, and the result passes the check.
  for (int Essai = 0; Essai < 50; ++Essai) {
    for (const String& S : {TCustomCodage::GetRandomString(40, true, {tcLet, tcMin}, {}),
                            TCustomCodage::GetRandomString(40, true, {tcLet}, {tcMin}, Max)}) {
      EXPECT_EQ(std::set<Char>(S.begin(), S.end()).size(), S.size()) << UTF8Encode(S);
    }
  }
  // 46 distinct letters, not 46 + 23.
  EXPECT_THROW(TCustomCodage::GetRandomString(47, true, {tcLet, tcMin}, {}), EArgumentOutOfRangeException);
  // A class limited to 0 is never drawn; nothing left to draw is an argument error.
  Max[tcNum] = 0;
  EXPECT_THROW(TCustomCodage::GetRandomString(3, false, {tcNum}, {}, Max), EArgumentOutOfRangeException);
}

TEST(CustomCodage, Verification) {
  struct Cas {
    const char16_t* Code;
    Integer Min;
    bool SansRep;
    TypesPwdChar Oblig;
    bool Attendu;
    TypesPwdChar Manquants;
    bool TropCourt, Repetitions, Chaines;
  } Table[] = {
      {u"abc1", 0, false, {tcNum, tcMaj}, false, {tcMaj}, false, false, false},
      {u"Abc1", 0, false, {tcNum, tcMaj}, true, {}, false, false, false},
      {u"Abc1", 5, false, {}, false, {}, true, false, false},
      {u"abca", 0, true, {}, false, {}, false, true, false},
      {u"abcA", 0, true, {}, true, {}, false, false, false},
      {u"DUPONT", 0, false, {}, false, {}, false, false, true},
      {u"dupont1", 0, false, {}, true, {}, false, false, false},
      {u"Jean", 0, false, {}, false, {}, false, false, true},
      {u"éa1", 0, false, {tcSpe}, true, {}, false, false, false},
      {u"aa1", 0, false, {tcSpe}, false, {tcSpe}, false, false, false},
  };
  const TArray<String> Interdites{u"dupont", u"jean"};
  for (const Cas& C : Table) {
    TypesPwdChar Manquants{tcNum};
    bool TropCourt = true, Rep = true, Ch = true;
    const bool R = TCustomCodage::VerifierString(C.Code, C.Min, C.SansRep, C.Oblig, Interdites, cOccurencesIllimitees,
                                                 Manquants, TropCourt, Rep, Ch);
    const std::string Nom = UTF8Encode(C.Code);
    EXPECT_EQ(R, C.Attendu) << Nom;
    EXPECT_TRUE(Manquants == C.Manquants) << Nom;
    EXPECT_EQ(TropCourt, C.TropCourt) << Nom;
    EXPECT_EQ(Rep, C.Repetitions) << Nom;
    EXPECT_EQ(Ch, C.Chaines) << Nom;
  }
  // Forbidden strings compare without case beyond ASCII.
  TypesPwdChar M;
  bool T, R, Ch;
  EXPECT_FALSE(TCustomCodage::VerifierString(u"ÉLODIE", 0, false, {}, {u"élodie"}, cOccurencesIllimitees, M, T, R, Ch));
  EXPECT_TRUE(Ch);
}
