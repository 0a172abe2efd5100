#include "foundation/system/UtilitairesChaines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"
#include "foundation/system/EncodagesSysteme.h"

using namespace cy;

using Liste = TArray<String>;

TEST(UtilitairesChaines, DecouperChaine) {
  struct Cas { String Texte, Sep; Integer Max; bool Trim; Liste Attendu; } LCas[] = {
      {u"a.b.", u".", -1, false, {u"a", u"b", u""}},
      {u"a.b.c", u".", 2, false, {u"a", u"b.c"}},
      {u"", u".", -1, false, {u""}},
      {u" a ; b ", u";", -1, true, {u"a", u"b"}},
      {u"a.b", u".", 0, false, {}},
      {u"a..b", u".", -1, false, {u"a", u"", u"b"}},
      {u"a.b", u"", -1, false, {u"a.b"}},
      {u"a::b::c", u"::", -1, false, {u"a", u"b", u"c"}},
      {u"a.b.c", u".", 1, false, {u"a.b.c"}},
  };
  for (const auto& C : LCas) EXPECT_EQ(DecouperChaine(C.Texte, C.Sep, C.Max, C.Trim), C.Attendu) << UTF8Encode(C.Texte);
}

TEST(UtilitairesChaines, ExtraireEtChercher) {
  EXPECT_EQ(ExtraireEntre(u"<a>x</a>", u"<a>", u"</a>"), u"x");
  EXPECT_EQ(ExtraireEntre(u"<a>x</a>", u"<a>", u""), u"x</a>");
  EXPECT_EQ(ExtraireEntre(u"<a>x</a>", u"<b>", u"</a>"), u"");
  EXPECT_EQ(ExtraireEntre(u"x</a>", u"", u"</a>"), u"x");
  String T = u"k=v";
  EXPECT_EQ(ExtraireJeton(T, u'='), u"k");
  EXPECT_EQ(T, u"v");
  T = u"k";
  EXPECT_EQ(ExtraireJeton(T, String(u"==")), u"k");
  EXPECT_EQ(T, u"");
  EXPECT_EQ(ExtraireJeton(T, u'='), u"");
  T = u"a==b==c";
  EXPECT_EQ(ExtraireJeton(T, String(u"==")), u"a");
  EXPECT_EQ(T, u"b==c");
  EXPECT_EQ(PositionDerniereOccurrence(u"ab", u"abcab"), 4);
  EXPECT_EQ(PositionDerniereOccurrence(u"ab", u"abcab", 3), 1);
  EXPECT_EQ(PositionDerniereOccurrence(u"abcdef", u"abc"), 0);
  EXPECT_EQ(PositionDerniereOccurrence(u"ab", u"abcab", 9), 4);
  EXPECT_TRUE(ContientNonAscii(u"café"));
  EXPECT_FALSE(ContientNonAscii(u""));
  EXPECT_TRUE(CaractereDansChaine(u'b', u"abc"));
}

TEST(UtilitairesChaines, Edition) {
  EXPECT_EQ(CompleterAvecEspaces(u"abc", 5), u"abc  ");
  EXPECT_EQ(CompleterAvecEspaces(u"abcdef", 5), u"abcdef");
  EXPECT_EQ(JoindreChaines(u", ", {u"a", u"b", u"c"}, 1), u"a, b");
  EXPECT_EQ(JoindreChaines(u", ", {u"a", u"b"}, -1), u"");
  String T = u"a-b_c-";
  SupprimerCaracteres(T, u"-_");
  EXPECT_EQ(T, u"abc");
  EXPECT_EQ(SupprimerCaractere(u" a b ", u' '), u"ab");
  T = u"a,b;c";
  RemplacerCaracteres(T, u",;", u"--");
  EXPECT_EQ(T, u"a--b--c");
  EXPECT_EQ(PremiereLettreEnMajuscule(u"élève"), u"Élève");
  EXPECT_EQ(PremiereLettreEnMajuscule(u""), u"");
  T = u"";
  ConcatenerAvecSeparateur(T, u"a", u", ");
  ConcatenerAvecSeparateur(T, u"", u", ");
  ConcatenerAvecSeparateur(T, u"b", u", ");
  EXPECT_EQ(T, u"a, b");
}

TEST(UtilitairesChaines, Repliement) {
  EXPECT_EQ(SupprimerDiacritiques(u"Élève"), u"Eleve");
  EXPECT_EQ(SupprimerDiacritiques(u"Ça où Noël"), u"Ca ou Noel");
  EXPECT_EQ(DevelopperLigatures(u"Œuvre æ ß ﬁn"), u"OEuvre ae ss fin");
  EXPECT_EQ(RemplacerITurcs(u"\u0131\u0130x"), u"iIx");
  EXPECT_EQ(NormaliserChaine(u"ÉLÈVE \u0130", coIgnoreCase | coIgnoreNonSpace, true), u"eleve i");
  EXPECT_EQ(NormaliserChaine(u"ÉLÈVE", coIgnoreCase, false), u"élève");
  EXPECT_EQ(NormaliserChaine(u"\u0130", 0, true), u"\u0130");
  EXPECT_EQ(ReplierChaine(u"e\u0301", MAP_PRECOMPOSED), u"é");
  EXPECT_EQ(ReplierChaine(u"é", MAP_COMPOSITE), u"e\u0301");
  EXPECT_EQ(ReplierChaine(u"\u0663", MAP_FOLDDIGITS), u"3");
  EXPECT_EQ(ReplierChaine(u"", MAP_COMPOSITE), u"");
  EXPECT_EQ(ConvertirEnNomFichierAscii(u"Emploi du temps: 2A/B"), u"Emploi_du_temps_2AB");
  EXPECT_EQ(ConvertirEnNomFichierAscii(u"Élève Œ €"), u"Eleve_OE_");
}

TEST(UtilitairesChaines, Encodages) {
  const TEncoding* E = nullptr;
  const TBytes LUtf8{0xEF, 0xBB, 0xBF, 'a'}, LLe{0xFF, 0xFE, 'a', 0}, LBe{0xFE, 0xFF, 0, 'a'}, LRien{'a'};
  EXPECT_EQ(DetecterEncodage(LUtf8, E), 3);
  EXPECT_EQ(E, TEncoding::UTF8());
  EXPECT_EQ(DetecterEncodage(LLe, E), 2);
  EXPECT_EQ(E, TEncoding::Unicode());
  EXPECT_EQ(DetecterEncodage(LBe, E), 2);
  EXPECT_EQ(E, EncodageBigEndianUnicode());
  EXPECT_EQ(DetecterEncodage(LRien, E), 0);
  EXPECT_EQ(E, TEncoding::ANSI());
  EXPECT_EQ(DetecterEncodage(LRien, E, TEncoding::UTF8()), 0);
  EXPECT_EQ(E, TEncoding::UTF8());
  LibererEncodage(E);
  EXPECT_EQ(E, nullptr);
  EXPECT_EQ(ConvertirParEncodage(u"é€Œ中", TEncoding::ANSI()), u"é€Œ?");
  const TEncoding* L1 = GetEncodageParPageDeCode(CP_LATIN1);
  ASSERT_NE(L1, nullptr);
  EXPECT_EQ(ConvertirParEncodage(u"é€", L1), u"é?");
  LibererEncodage(L1);
  EXPECT_EQ(L1, nullptr);
  EXPECT_EQ(GetEncodageParPageDeCode(999999), nullptr);
  EXPECT_EQ(OctetsEnChaine({0x41, 0xE9}), u"A\u00E9");
  EXPECT_EQ(ChaineEnOctets(u"A\u01E9"), (TBytes{0x41, 0xE9}));
}

TEST(UtilitairesChaines, ListeEchappee) {
  EXPECT_EQ(EncoderListeEchappee({u"a;b", u"c"}, 1, u';', u'\\'), u"a\\;b;c;");
  EXPECT_EQ(EncoderListeEchappee({}, -1, u';', u'\\'), u"");
  EXPECT_EQ(EncoderListeEchappee({u""}, 0, u';', u'\\'), u";");
  EXPECT_EQ(DecoderListeEchappee(u"a\\;b;c;", u';', u'\\'), (Liste{u"a;b", u"c"}));
  EXPECT_EQ(DecoderListeEchappee(u";;", u';', u'\\'), (Liste{u"", u""}));
  EXPECT_EQ(DecoderListeEchappee(u"", u';', u'\\'), Liste{});
  for (const String& T : {String(u"a;b"), String(u"a;b\\")}) {
    try {
      DecoderListeEchappee(T, u';', u'\\');
      FAIL();
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message(), u"Chaîne de caractères tronquée");
    }
  }
  const Liste LItems{u"x\\y", u";", u"", u"z"};
  EXPECT_EQ(DecoderListeEchappee(EncoderListeEchappee(LItems, 3, u';', u'\\'), u';', u'\\'), LItems);
}

TEST(UtilitairesChaines, Comparateurs) {
  Integer R = 99;
  EXPECT_TRUE(ComparerEntiers(-5, 3, R));
  EXPECT_EQ(R, -1);
  EXPECT_FALSE(ComparerEntiers(3, 3, R));
  EXPECT_EQ(R, 0);
  EXPECT_TRUE(ComparerCardinaux(0xFFFFFFFFu, 1, R));
  EXPECT_EQ(R, 1);
  EXPECT_TRUE(ComparerInt64(INT64_MIN, INT64_MAX, R));
  EXPECT_EQ(R, -1);
  EXPECT_TRUE(ComparerBooleens(false, true, R));
  EXPECT_EQ(R, -1);
  EXPECT_TRUE(ComparerOctets(200, 100, R));
  EXPECT_EQ(R, 1);
  const double NaN = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(ComparerReels(NaN, 1, R));
  EXPECT_EQ(R, 1);
  EXPECT_TRUE(ComparerReels(1, NaN, R));
  EXPECT_EQ(R, 1);
  EXPECT_TRUE(ComparerReelsOrdreTotal(1, NaN, R));
  EXPECT_EQ(R, -1);
  EXPECT_TRUE(ComparerReelsOrdreTotal(NaN, 1, R));
  EXPECT_EQ(R, 1);
  EXPECT_TRUE(ComparerReelsOrdreTotal(-NaN, -INFINITY, R));
  EXPECT_EQ(R, -1);
  EXPECT_FALSE(ComparerReelsOrdreTotal(0.0, -0.0, R));
  EXPECT_FALSE(ComparerReelsOrdreTotal(NaN, NaN, R));
  EXPECT_TRUE(ComparerTableauxCardinaux({1, 2}, {1, 2, 0}, R));
  EXPECT_EQ(R, -1);
  EXPECT_TRUE(ComparerTableauxCardinaux({2}, {1, 5}, R));
  EXPECT_EQ(R, 1);
  EXPECT_FALSE(ComparerTableauxCardinaux({}, {}, R));
  const Byte A[] = {1, 0x80}, B[] = {1, 0x7F};
  EXPECT_TRUE(ComparerMemoire(A, B, 2, R));
  EXPECT_EQ(R, 1);  // bytes compare unsigned
  EXPECT_FALSE(ComparerMemoire(A, B, 1, R));
  EXPECT_EQ(ComparerTableauxOctets({1, 2, 3}, {9}), 2);
  EXPECT_EQ(ComparerTableauxOctets({1, 2}, {1, 3}), -1);
  EXPECT_TRUE(ComparerTextes(u"abc", u"ABD", R));
  EXPECT_EQ(R, -1);
  EXPECT_FALSE(ComparerTextes(u"Élève", u"élève", R));
  EXPECT_EQ(ComparerSansCasseNiAccents(u"", u"a"), -1);
  EXPECT_EQ(ComparerSansCasseNiAccents(u"a", u""), 1);
  EXPECT_EQ(ComparerSansCasseNiAccents(u"", u""), 0);
  EXPECT_EQ(ComparerSansCasseNiAccents(u"Élève", u"eleve"), 0);
  EXPECT_EQ(ComparerSansCasseNiAccents(u"eleve", u"Emile"), -1);
}
