#include "foundation/system/BVStringList.h"

#include <gtest/gtest.h>

#include <fstream>

#include "DossierTemporaire.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/Format.h"
#include "foundation/base/Proprietes.h"
#include "foundation/system/BVFile.h"

using namespace cy;
using cy::test::TDossierTemporaire;

namespace {
TArray<String> Items(const TBVStringList& L) { return L.ToStringArray(); }
}  // namespace

TEST(BVStringList, NonTrieeGardeLOrdreEtLesDoublons) {
  TBVStringList L;
  EXPECT_EQ(L.Add(u"b"), 0);
  EXPECT_EQ(L.Add(u"a"), 1);
  EXPECT_EQ(L.Add(u"b"), 2);
  L.Insert(0, u"z");
  L.Insert(4, u"fin");
  EXPECT_EQ(Items(L), (TArray<String>{u"z", u"b", u"a", u"b", u"fin"}));
  EXPECT_EQ(L.IndexOf(u"B"), 1) << "sans casse par défaut";
  L.SetCaseSensitive(true);
  EXPECT_EQ(L.IndexOf(u"B"), -1);
  L.Delete(0);
  L.Exchange(0, 1);
  L.PutString(3, u"FIN");
  EXPECT_EQ(Items(L), (TArray<String>{u"a", u"b", u"b", u"FIN"}));
  for (Integer I : {-1, 4}) {
    try {
      (void)L[I];
      ADD_FAILURE() << I;
    } catch (const EStringListError& E) {
      EXPECT_EQ(E.Message(), Format(u"Indice de liste hors limites (%d)", I));
    }
  }
  EXPECT_THROW(L.Insert(5, u"x"), EStringListError);
  EXPECT_THROW(L.Delete(4), EStringListError);
}

TEST(BVStringList, TrieeSelonLaPolitiqueDesDoublons) {
  struct {
    TypeDuplicates Politique;
    TArray<String> Attendu;
    bool Refus;
  } const cCas[] = {
      {dupIgnore, {u"Alpha", u"beta", u"Été", u"zulu"}, false},
      {dupAccept, {u"ALPHA", u"Alpha", u"beta", u"Été", u"zulu"}, false},
      {dupError, {u"Alpha", u"beta", u"Été", u"zulu"}, true},
  };
  for (const auto& C : cCas) {
    TBVStringList L{u"zulu", u"Été", u"Alpha"};
    L.SetSorted(true);  // sorts what is there, in the French order ("Été" before "zulu")
    L.SetDuplicates(C.Politique);
    EXPECT_EQ(L.Add(u"beta"), 1);
    if (C.Refus) {
      try {
        L.Add(u"ALPHA");
        ADD_FAILURE();
      } catch (const EStringListError& E) {
        EXPECT_EQ(E.Message(), u"La liste de chaînes n'autorise pas les doublons");
      }
    } else {
      // Ignored: the index of the one present; accepted: placed before the equal one.
      EXPECT_EQ(L.Add(u"ALPHA"), 0);
    }
    EXPECT_EQ(Items(L), C.Attendu) << static_cast<int>(C.Politique);
    EXPECT_EQ(L.IndexOf(u"ÉTÉ"), static_cast<Integer>(C.Attendu.size()) - 2);
    Integer I = -1;
    EXPECT_FALSE(L.Find(u"gamma", I));
    EXPECT_EQ(I, static_cast<Integer>(C.Attendu.size()) - 1) << "où elle serait insérée";
    EXPECT_THROW(L.Insert(0, u"x"), EStringListError);
    EXPECT_THROW(L.PutString(0, u"x"), EStringListError);
  }
}

TEST(BVStringList, CasseSensibleRetrieEtDistingueLesChaines) {
  TBVStringList L;
  L.SetSorted(true);
  L.SetDuplicates(dupError);
  L.Add(u"b");
  L.Add(u"A");
  EXPECT_THROW(L.Add(u"a"), EStringListError);
  L.SetCaseSensitive(true);
  L.Add(u"a");
  EXPECT_EQ(Items(L), (TArray<String>{u"a", u"A", u"b"}));
  EXPECT_EQ(L.IndexOf(u"A"), 1);
}

TEST(BVStringList, TexteEnLignes) {
  struct {
    const char16_t* Texte;
    TArray<String> Lignes;
  } const cCas[] = {
      {u"", {}},
      {u"a", {u"a"}},
      {u"a\r\nb\r\n", {u"a", u"b"}},
      {u"a\nb\rc\r\n\r\nd", {u"a", u"b", u"c", u"", u"d"}},
      {u"\n", {u""}},
      {u"a\n\nb\n\n", {u"a", u"", u"b", u""}},
      {u"a\r\rb", {u"a", u"", u"b"}},
  };
  for (const auto& C : cCas) {
    TBVStringList L;
    L.SetText(C.Texte);
    EXPECT_EQ(Items(L), C.Lignes) << UTF8Encode(C.Texte);
  }
  TBVStringList L{u"un", u"", u"deux"};
  EXPECT_EQ(L.Text(), u"un\r\n\r\ndeux\r\n");
  L.SetLineBreak(u"\n");
  EXPECT_EQ(L.Text(), u"un\n\ndeux\n");
  EXPECT_EQ(TBVStringList().Text(), u"");
}

TEST(BVStringList, NomsEtValeurs) {
  TBVStringList L{u"Port=8080", u"sans separateur", u"Nom=a=b", u"=vide", u"nom=second"};
  EXPECT_EQ(L.Names(0), u"Port");
  EXPECT_EQ(L.Names(1), u"");
  EXPECT_EQ(L.ValueFromIndex(2), u"a=b") << "seul le premier séparateur compte";
  EXPECT_EQ(L.Values(u"NOM"), u"a=b") << "la première entrée, sans casse";
  EXPECT_EQ(L.Values(u""), u"vide");
  EXPECT_EQ(L.Values(u"absent"), u"");
  L.SetValue(u"port", u"443");
  EXPECT_EQ(L[0], u"port=443");
  L.SetValue(u"Hote", u"localhost");
  EXPECT_EQ(L[5], u"Hote=localhost");
  L.SetValue(u"Nom", u"");
  EXPECT_EQ(L.IndexOfName(u"nom"), 3) << "la seconde entrée reste";
  L.SetNameValueSeparator(u':');
  L.SetValue(u"cle", u"v");
  EXPECT_EQ(L.Values(u"CLE"), u"v");
  // A sorted list keeps its order when a value changes.
  TBVStringList T{u"b=2", u"a=1", u"c=3"};
  T.SetSorted(true);
  T.SetValue(u"b", u"20");
  EXPECT_EQ(Items(T), (TArray<String>{u"a=1", u"b=20", u"c=3"}));
}

TEST(BVStringList, SauvegardeUtf8AvecMarqueEtRelecture) {
  TDossierTemporaire D;
  const String LNom = D.S() + u"/liste.txt";
  TBVStringList L{u"élève", u"", u"日本"};
  L.SaveToFile(LNom);
  EXPECT_EQ(TFile::LireTout(LNom), (TBytes{0xEF, 0xBB, 0xBF, 0xC3, 0xA9, 'l', 0xC3, 0xA8, 'v', 'e', '\r', '\n', '\r', '\n',
                                           0xE6, 0x97, 0xA5, 0xE6, 0x9C, 0xAC, '\r', '\n'}));
  TBVStringList R;
  R.Add(u"ancien");
  R.LoadFromFile(LNom);
  EXPECT_EQ(Items(R), Items(L));
  // Without a mark the bytes are read as UTF-8; a UTF-16 mark is honoured.
  std::ofstream(D.Chemin / "sans.txt", std::ios::binary) << "a\xC3\xA9\nb";
  R.LoadFromFile(D.S() + u"/sans.txt");
  EXPECT_EQ(Items(R), (TArray<String>{u"aé", u"b"}));
  std::ofstream(D.Chemin / "utf16.txt", std::ios::binary) << std::string("\xFF\xFE" "x\0\n\0y\0", 8);
  R.LoadFromFile(D.S() + u"/utf16.txt");
  EXPECT_EQ(Items(R), (TArray<String>{u"x", u"y"}));
  EXPECT_THROW(R.LoadFromFile(D.S() + u"/absent.txt"), EFOpenError);
}

TEST(BVStringList, ObjetsAccompagnentLesChaines) {
  TObject A, B;
  TBVStringList L;
  L.SetSorted(true);
  L.AddObject(u"b", &B);
  L.AddObject(u"a", &A);
  EXPECT_EQ(L.Objects(0), &A);
  EXPECT_EQ(L.Objects(1), &B);
  L.PutObject(1, nullptr);
  EXPECT_EQ(L.Objects(1), nullptr);
  TBVStringList M;
  M.AddStrings(L);
  M.AddStrings(M);
  M.AddStrings(TArray<String>{u"c"});
  EXPECT_EQ(Items(M), (TArray<String>{u"a", u"b", u"a", u"b", u"c"}));
  EXPECT_EQ(M.Objects(2), &A);
}
