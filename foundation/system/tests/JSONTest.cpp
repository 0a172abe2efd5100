#include "foundation/system/JSONUtilitaire.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <memory>

#include "foundation/base/Chaine.h"

using namespace cy;

namespace {

struct Liberer {
  void operator()(TObject* P) const {
    if (P) P->Free();
  }
};
using PObjet = std::unique_ptr<TJSONObject, Liberer>;
using PValeur = std::unique_ptr<TJSONValue, Liberer>;

PObjet Lire(const String& S) {
  PObjet O(TJSONUtilitaire::Parse(S));
  EXPECT_TRUE(O) << UTF8Encode(S);
  return O;
}

}  // namespace

TEST(JSON, ParseEtEcriture) {
  struct Cas { String Texte; bool Objet; String Ecrit; } LCas[] = {
      {u"{\"a\":1}", true, u"{\"a\":1}"},
      {u" { \"a\" : [1, 2.50, -3e2, true, false, null, \"x\\ny\\u00e9\"] , \"b\":{}} ", true,
       u"{\"a\":[1,2.50,-3e2,true,false,null,\"x\\nyé\"],\"b\":{}}"},
      {u"[1,2]", false, u""},
      {u"\"s\"", false, u""},
      {u"{", false, u""},
      {u"", false, u""},
      {u"{\"a\":1,}", false, u""},
      {u"{\"a\":1} x", false, u""},
      {u"{'a':1}", false, u""},
      {u"{\"a\":NaN}", false, u""},
  };
  for (const auto& C : LCas) {
    PObjet O(TJSONUtilitaire::Parse(C.Texte));
    EXPECT_EQ(O != nullptr, C.Objet) << UTF8Encode(C.Texte);
    if (O) {
      EXPECT_EQ(TJSONUtilitaire::ToStr(O.get()), C.Ecrit);
    }
  }
  PValeur T(TJSONUtilitaire::ParseToTJSONValue(u"[1,\"a\"]"));
  ASSERT_TRUE(T);
  EXPECT_EQ(T->ToJSON(), u"[1,\"a\"]");
  EXPECT_EQ(TJSONUtilitaire::ToStr(nullptr), u"");
  // Control characters and quotes are escaped on writing, and read back the same.
  PObjet O(Construire<TJSONObject>());
  TJSONUtilitaire::SetString(O.get(), u"s", String(u"a\"b\\c\x01\t", 7));
  EXPECT_EQ(O->ToJSON(), u"{\"s\":\"a\\\"b\\\\c\\u0001\\t\"}");
  PObjet O2(TJSONUtilitaire::Parse(O->ToJSON()));
  String S;
  ASSERT_TRUE(TJSONUtilitaire::GetStringNative(O2.get(), u"s", S));
  EXPECT_EQ(S, String(u"a\"b\\c\x01\t", 7));
}

TEST(JSON, EntreeMalformeeDonneUneErreurClaire) {
  String E;
  EXPECT_EQ(TJSONValue::ParseJSONValue(std::string_view("{\"a\":"), &E), nullptr);
  EXPECT_NE(E.find(u"Texte JSON incorrect"), String::npos) << UTF8Encode(E);
  // Invalid UTF-8 inside a string.
  EXPECT_EQ(TJSONValue::ParseJSONValue(std::string_view("{\"a\":\"\xC3\"}"), &E), nullptr);
  EXPECT_FALSE(E.empty());
  // Deep nesting is refused, not a stack overflow.
  std::string LProfond(100000, '[');
  EXPECT_EQ(TJSONValue::ParseJSONValue(std::string_view(LProfond), &E), nullptr);
  EXPECT_NE(E.find(u"imbriqué"), String::npos);
  std::string LLimite = std::string(256, '[') + std::string(256, ']');
  PValeur V(TJSONValue::ParseJSONValue(std::string_view(LLimite), &E));
  EXPECT_TRUE(V);
  // Size limit.
  TJSONValue::DefinirLimites(10, 256);
  EXPECT_EQ(TJSONValue::ParseJSONValue(std::string_view("{\"abcdefgh\":1}"), &E), nullptr);
  EXPECT_NE(E.find(u"trop grand"), String::npos);
  TJSONValue::DefinirLimites(64u * 1024u * 1024u, 256);
}

TEST(JSON, CheminsEnEcriture) {
  struct Cas { String Depart, Chemin, Attendu; } LCas[] = {
      {u"{}", u"a.b", u"{\"a\":{\"b\":\"x\"}}"},
      {u"{\"a\":3}", u"a.b", u"{\"a\":{\"b\":\"x\"}}"},
      {u"{\"a\":{\"c\":1}}", u"a.b", u"{\"a\":{\"c\":1,\"b\":\"x\"}}"},
      {u"{\"n\":1,\"m\":2}", u"n", u"{\"m\":2,\"n\":\"x\"}"},
      {u"{}", u"  a  ", u"{\"a\":\"x\"}"},
  };
  for (const auto& C : LCas) {
    PObjet O = Lire(C.Depart);
    EXPECT_NE(TJSONUtilitaire::SetString(O.get(), C.Chemin, u"x"), nullptr);
    EXPECT_EQ(O->ToJSON(), C.Attendu) << UTF8Encode(C.Chemin);
  }
  PObjet O = Lire(u"{\"n\":1,\"m\":2}");
  TJSONUtilitaire::SetInteger(O.get(), u"n", 5);
  EXPECT_EQ(O->ToJSON(), u"{\"m\":2,\"n\":5}");
  EXPECT_EQ(TJSONUtilitaire::SetString(O.get(), u"  ", u"x"), nullptr);
  EXPECT_EQ(TJSONUtilitaire::SetString(nullptr, u"a", u"x"), nullptr);
  TJSONValue* LGarde = Construire<TJSONNull>();
  EXPECT_EQ(TJSONUtilitaire::AddPair(O.get(), u"", LGarde), nullptr);
  LGarde->Free();  // still the caller's
  EXPECT_EQ(TJSONUtilitaire::SetDouble(O.get(), u"d", std::nan("")), nullptr);
  EXPECT_EQ(TJSONUtilitaire::SetDouble(O.get(), u"d", INFINITY), nullptr);
  EXPECT_EQ(TJSONUtilitaire::SetDuree(O.get(), u"v", std::bit_cast<double>(0xFFF8000000000000ULL)), O.get());
  EXPECT_EQ(TJSONUtilitaire::SetDuree(O.get(), u"w", INFINITY), O.get());
  EXPECT_EQ(TJSONUtilitaire::SetDuree(O.get(), u"z", -INFINITY), nullptr);
  TJSONUtilitaire::SetDouble(O.get(), u"f", 1.5);
  TJSONUtilitaire::SetBoolean(O.get(), u"b", true);
  TJSONUtilitaire::SetCardinal(O.get(), u"c", 4000000000u);
  TJSONUtilitaire::SetInt64(O.get(), u"i", -9000000000LL);
  TJSONUtilitaire::SetString(O.get(), u"s", u"a\r\nb\rc");
  EXPECT_EQ(O->ToJSON(), u"{\"m\":2,\"n\":5,\"v\":0,\"w\":0,\"f\":1.5,\"b\":true,\"c\":4000000000,\"i\":-9000000000,"
                         u"\"s\":\"a\\nb\\nc\"}");
  PObjet V(TJSONUtilitaire::CreerObjet(-1, u"", -1));
  EXPECT_EQ(V->ToJSON(), u"{}");
  PObjet V2(TJSONUtilitaire::CreerObjet(3, u"x", 0));
  EXPECT_EQ(V2->ToJSON(), u"{\"G\":3,\"L\":\"x\",\"P\":0}");
  TJSONArray* T = TJSONUtilitaire::CreerTableau(O.get(), u"t.u");
  T->Add(Construire<TJSONNumber>(1));
  TJSONObject* LSous = Construire<TJSONObject>();
  EXPECT_EQ(TJSONUtilitaire::AjouterObjet(O.get(), u"o", LSous), LSous);
  EXPECT_EQ(TJSONUtilitaire::GetTableau(O.get(), u"t.u"), T);
}

TEST(JSON, CheminsEnLecture) {
  PObjet O = Lire(
      u"{\"n\":12,\"s\":\"a\\nb\",\"f\":1.5,\"big\":2147483648,\"neg\":-1,\"u\":4294967295,\"over\":4294967296,"
      u"\"e\":1e3,\"b\":\"true\",\"t\":true,\"o\":{\"p\":{\"q\":\"r\"}},\"c\":\"#FF8000\",\"arr\":[1,\"2\",-3,4]}");
  String S = u"garbage";
  EXPECT_FALSE(TJSONUtilitaire::GetStringNative(O.get(), u"n", S));
  EXPECT_EQ(S, u"");
  EXPECT_TRUE(TJSONUtilitaire::GetString(O.get(), u"s", S));
  EXPECT_EQ(S, u"a\r\nb");
  EXPECT_TRUE(TJSONUtilitaire::GetString(O.get(), u"o.p.q", S));
  EXPECT_EQ(S, u"r");
  EXPECT_FALSE(TJSONUtilitaire::GetString(O.get(), u"o.x.q", S));
  EXPECT_FALSE(TJSONUtilitaire::GetString(O.get(), u"n.x", S));
  EXPECT_FALSE(TJSONUtilitaire::GetString(nullptr, u"s", S));

  struct CasEntier { String Chemin; bool Ok; Integer Valeur; } LEntiers[] = {
      {u"n", true, 12}, {u"f", false, 0}, {u"big", false, 0}, {u"neg", true, -1}, {u"e", false, 0},
      {u"s", false, 0}, {u"absent", false, 0},
  };
  for (const auto& C : LEntiers) {
    Integer V = 77;
    EXPECT_EQ(TJSONUtilitaire::GetInteger(O.get(), C.Chemin, V), C.Ok) << UTF8Encode(C.Chemin);
    EXPECT_EQ(V, C.Valeur);
  }
  struct CasCardinal { String Chemin; bool Ok; Cardinal Valeur; } LCardinaux[] = {
      {u"n", true, 12}, {u"big", true, 2147483648u}, {u"u", true, 4294967295u}, {u"neg", false, 0}, {u"over", false, 0},
  };
  for (const auto& C : LCardinaux) {
    Cardinal V = 77;
    EXPECT_EQ(TJSONUtilitaire::GetCardinal(O.get(), C.Chemin, V), C.Ok) << UTF8Encode(C.Chemin);
    EXPECT_EQ(V, C.Valeur);
  }
  Double D;
  EXPECT_TRUE(TJSONUtilitaire::GetDouble(O.get(), u"e", D));
  EXPECT_EQ(D, 1000.0);
  EXPECT_FALSE(TJSONUtilitaire::GetDouble(O.get(), u"s", D));
  EXPECT_EQ(D, 0.0);
  bool B = true;
  EXPECT_FALSE(TJSONUtilitaire::GetBoolean(O.get(), u"b", B));
  EXPECT_FALSE(B);
  EXPECT_TRUE(TJSONUtilitaire::GetBoolean(O.get(), u"t", B));
  EXPECT_TRUE(B);
  EXPECT_TRUE(TJSONUtilitaire::GetBoolean(O.get(), u"t"));
  Cardinal C;
  EXPECT_TRUE(TJSONUtilitaire::GetColor(O.get(), u"c", C));
  EXPECT_EQ(C, 0x0080FFu);
  EXPECT_EQ(TJSONUtilitaire::TColorToString(C), u"#FF8000");
  EXPECT_EQ(TJSONUtilitaire::StringToTColor(u"#f80"), 0x0088FFu);
  EXPECT_EQ(TJSONUtilitaire::StringToTColor(u"n'importe"), 0xFFFFFFu);
  TJSONObject* P;
  EXPECT_TRUE(TJSONUtilitaire::GetObjet(O.get(), u"o.p", P));
  EXPECT_EQ(P->Count(), 1);
  TJSONArray* A = TJSONUtilitaire::GetTableau(O.get(), u"arr");
  ASSERT_NE(A, nullptr);
  // The system's lists, items in the array's order.
  EXPECT_EQ(TJSONUtilitaire::GetTableauListeCardinal(A).Items(), (TArray<Cardinal>{1, 0, 4}));
  EXPECT_EQ(TJSONUtilitaire::GetTableauListeInteger(A).Items(), (TArray<Integer>{1, -3, 4}));
  EXPECT_EQ(TJSONUtilitaire::GetTableauListeString(A).Items(), (TArray<String>{u"2"}));
  EXPECT_TRUE(TJSONUtilitaire::GetTableauListeString(nullptr).IsEmpty());
  EXPECT_EQ(TJSONUtilitaire::GetTableauListeCardinal(A).Count(), 3);
}

TEST(JSON, GetStringLimite) {
  PObjet O(Construire<TJSONObject>());
  String LLong;
  for (int I = 0; I < 6000; ++I) LLong += u"a\r\n";  // 18000 characters, 12000 with single line feeds
  O->AddPair(u"s", Construire<TJSONString>(LLong));
  String S;
  ASSERT_TRUE(TJSONUtilitaire::GetString(O.get(), u"s", S));
  EXPECT_EQ(S.size(), 15000u);  // 10000 characters with LF, each of the 5000 LF expanded to CR LF
  ASSERT_TRUE(TJSONUtilitaire::GetString(O.get(), u"s", S, 0));
  EXPECT_EQ(S, LLong);
  ASSERT_TRUE(TJSONUtilitaire::GetString(O.get(), u"s", S, 3));
  EXPECT_EQ(S, u"a\r\na");
}
