#include <gtest/gtest.h>
#include <unistd.h>

#include "foundation/base/Chaine.h"
#include "net/EntitesHtml.h"
#include "net/HttpChaine.h"
#include "net/LanguesInterfaceUtilisateur.h"
#include "net/NomPoste.h"

using namespace cy;

namespace test_HttpChaine {

String Ecrire(std::initializer_list<Cardinal> AValeurs) {
  return THttpChaine::EnsembleCardinalToString(TypeEnsemble<Cardinal>(AValeurs));
}

}  // namespace test_HttpChaine

using namespace test_HttpChaine;

TEST(HttpChaine, ValeursSimples) {
  EXPECT_EQ(THttpChaine::BooleanToString(true), u"true");
  EXPECT_EQ(THttpChaine::BooleanToString(false), u"false");
  const String D = THttpChaine::TypeDomaineCycleToString(TypeDomaine::De({1, 3, 62, 63}));
  ASSERT_EQ(D.size(), 62u);
  EXPECT_EQ(D.substr(0, 4), u"1010");
  EXPECT_EQ(D.back(), u'1');  // week 62; week 63 is not written
  EXPECT_EQ(THttpChaine::TypeDomaineCycleToString(TypeDomaine{}), String(62, u'0'));
  struct {
    const char16_t* Texte;
    Cardinal Attendu;
  } Table[] = {{u"42", 42}, {u"-5", 0}, {u"abc", 0}, {u"", 0}, {u"4294967295", 4294967295u},
               {u"4294967296", 0}, {u"4294967297", 1}, {u"99999999999999999999", 0}};
  for (const auto& C : Table) EXPECT_EQ(THttpChaine::StringToCardinal(C.Texte), C.Attendu) << UTF8Encode(C.Texte);
  EXPECT_EQ(THttpChaine::CardinalToString(7, 3), u"007");
  EXPECT_EQ(THttpChaine::CardinalToString(1234, 2), u"1234");
  EXPECT_EQ(THttpChaine::CardinalToString(0, 0), u"0");
  EXPECT_EQ(THttpChaine::CardinalToString(5, -3), u"5");
  EXPECT_EQ(THttpChaine::StringToTColor(u"pas une couleur"), 0xFFFFFFu);
  EXPECT_EQ(THttpChaine::StringToTColor(THttpChaine::TColorToString(0x123456)), 0x123456u);
}

TEST(HttpChaine, EnsemblesDeNombres) {
  struct {
    const char16_t* Texte;
    bool Lu;
    const char16_t* Reecrit;
  } Table[] = {
      {u"[1,3..5,9]", true, u"[1,3..5,9]"},
      {u"0110", true, u"[1,2]"},
      {u"[2..x]", false, u"[]"},
      {u"[4,5]", true, u"[4,5]"},
      {u"[4..6]", true, u"[4..6]"},
      {u"[6..4]", true, u"[]"},  // an empty range adds nothing
      {u"[5,5,1..2,2]", true, u"[1,2,5]"},
      {u"[]", true, u"[]"},  // the empty set, as it is written
      {u"[1,]", false, u"[]"},
      {u"[,1]", false, u"[]"},
      {u"[-1]", false, u"[]"},  // not an unsigned value
      {u"[-3..2]", false, u"[]"},
      {u"[0..65535]", true, u"[0..65535]"},
      {u"[0..65536]", false, u"[]"},  // more values than a set text may hold
      {u"[0..2147483647]", false, u"[]"},
      {u"[1..3,10..70000]", false, u"[]"},
      {u"[99999999999]", false, u"[]"},
      {u"", true, u"[]"},
      {u"[", true, u"[]"},  // too short for brackets: a bit string without ones
      {u"x1y1", true, u"[1,3]"},
  };
  for (const auto& C : Table) {
    TypeEnsemble<Cardinal> E{77};
    EXPECT_EQ(THttpChaine::StringToEnsembleCardinal(C.Texte, E), C.Lu) << UTF8Encode(C.Texte);
    EXPECT_EQ(THttpChaine::EnsembleCardinalToString(E), C.Reecrit) << UTF8Encode(C.Texte);
  }
  EXPECT_EQ(Ecrire({}), u"[]");
  EXPECT_EQ(Ecrire({4, 5}), u"[4,5]");
  EXPECT_EQ(Ecrire({4, 5, 6}), u"[4..6]");
  EXPECT_EQ(Ecrire({0, 2, 3, 4, 8, 9, 4294967295u}), u"[0,2..4,8,9,4294967295]");
  TypeEnsemble<Cardinal> E;
  ASSERT_TRUE(THttpChaine::StringToEnsembleCardinal(u"[1,3..5,9]", E));
  EXPECT_EQ(E.Items(), (TArray<Cardinal>{1, 3, 4, 5, 9}));
}

TEST(EntitesHtml, Table) {
  const TEntitesHtml& T = TEntitesHtml::ParDefaut();
  EXPECT_EQ(&T, &TEntitesHtml::ParDefaut());
  struct {
    Cardinal Code;
    const char16_t* Nom;
  } Table[] = {{233, u"eacute"}, {160, u"nbsp"},   {255, u"yuml"},  {338, u"OElig"},  {402, u"fnof"},
               {913, u"Alpha"},  {969, u"omega"},  {977, u"thetasym"}, {8364, u"euro"}, {8465, u"image"},
               {8472, u"weierp"}, {9001, u"lang"}, {9830, u"diams"}, {38, u"amp"},    {34, u"quot"}};
  for (const auto& C : Table) {
    EXPECT_EQ(T.ChercherEntiteParCaractere(C.Code)->GetEntiteNommee(), u"&" + String(C.Nom) + u";") << C.Code;
    IPtr<IEntiteSgml> E;
    ASSERT_TRUE(T.TryChercherEntiteParNom(C.Nom, E)) << UTF8Encode(C.Nom);
    EXPECT_EQ(E->GetCode(), C.Code);
  }
  IPtr<IEntiteSgml> E;
  EXPECT_FALSE(T.TryChercherEntiteParNom(u"apos", E));  // not an HTML 4.01 name
  EXPECT_FALSE(T.TryChercherEntiteParNom(u"Eacute ", E));
  // All 252 names: every Latin-1 character from 160 on has one.
  Integer LNommees = 0;
  for (Cardinal C = 0; C < 10000; ++C)
    if (T.ChercherEntiteParCaractere(C)->GetEntiteNommee().substr(0, 2) != u"&#") ++LNommees;
  EXPECT_EQ(LNommees, 252);
  for (Cardinal C = 160; C <= 255; ++C)
    EXPECT_NE(T.ChercherEntiteParCaractere(C)->GetEntiteNommee().substr(0, 2), u"&#") << C;
  EXPECT_EQ(DecoderEntites(u"&eacute;l&egrave;ve &amp; &euro;", T), u"élève & €");
}

TEST(NomPoste, NomComplet) {
  String N, D;
  GetNomPosteEtDomaine(N, D);
  char LNom[256] = {};
  ASSERT_EQ(::gethostname(LNom, sizeof LNom - 1), 0);
  const String LSysteme = UTF8ToString(LNom);
  EXPECT_FALSE(N.empty());
  EXPECT_EQ(N.find(u'.'), String::npos);
  EXPECT_TRUE(StartsStr(N, LSysteme));
  EXPECT_EQ(GetNomCompletPoste(), NomCompletPoste(N, D));
  EXPECT_EQ(NomCompletPoste(u"poste", u""), u"poste");  // no trailing dot outside a domain
  EXPECT_EQ(NomCompletPoste(u"Poste", u"Ecole.Local"), u"Poste.Ecole.Local");
}

TEST(LanguesInterfaceUtilisateur, MultiChaines) {
  EXPECT_EQ(MultiChaineDeLangues({}), String(2, u'\0'));
  const String M = MultiChaineDeLangues({0x040C, 0x000C});
  EXPECT_EQ(M, String(u"040C\0" u"000C\0\0", 11));
  EXPECT_EQ(LanguesDeMultiChaine(M, 2), (TypeLanguesPreferees{0x040C, 0x000C}));
  // Neutral entries (primary language 0) are dropped wherever they stand.
  EXPECT_EQ(LanguesDeMultiChaine(String(u"0400\0" u"0409\0" u"0000\0\0", 16), 3), (TypeLanguesPreferees{0x0409}));
  // A count larger than the text, or a damaged entry, stops the reading.
  EXPECT_EQ(LanguesDeMultiChaine(M, 50), (TypeLanguesPreferees{0x040C, 0x000C}));
  EXPECT_EQ(LanguesDeMultiChaine(String(u"040C\0zz0C\0\0", 11), 2), (TypeLanguesPreferees{0x040C}));
  EXPECT_EQ(LanguesDeMultiChaine(u"", 1), TypeLanguesPreferees{});
  // Setting French (France) on the thread puts it first.
  DefinirLanguesPrefereesThread({0x040C});
  EXPECT_EQ(GetLanguesPrefereesThread(), (TypeLanguesPreferees{0x040C}));
  const TypeLanguesPreferees L = GetLanguesInterfaceUtilisateur();
  ASSERT_GE(L.size(), 2u);
  EXPECT_EQ(L[0], 0x040C);
  EXPECT_EQ(L[1], 0x000C);
  DefinirLanguesPrefereesThread({});
}
