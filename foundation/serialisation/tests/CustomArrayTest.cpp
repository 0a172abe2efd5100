#include <gtest/gtest.h>

#include "OutilsTest.h"
#include "foundation/serialisation/CustomArray.h"
#include "foundation/serialisation/FormateurTexte.h"

using namespace cy;
using namespace cy::test;

namespace {

struct TTableau {
  TArrayOfString* A;
  explicit TTableau(Integer ACapacite = 0, Integer AIncrement = 100)
      : A(Construire<TArrayOfString>(ACapacite, AIncrement)) {}
  ~TTableau() { A->Free(); }
  TArrayOfString* operator->() { return A; }
  std::vector<String> Elements() {
    std::vector<String> R;
    for (const String& S : *A) R.push_back(S);
    return R;
  }
};

TEST(ArrayOfString, CroissanceEtAjout) {
  TTableau T(0, 100);
  EXPECT_EQ(T->Ajouter(u"b"), 0);
  EXPECT_EQ(T->GetCapacite(), 100);
  for (int I = 1; I < 101; ++I) T->Ajouter(u"x");
  EXPECT_EQ(T->GetCapacite(), 200);
  TTableau U;
  EXPECT_EQ(U->Ajouter(u"b"), 0);
  EXPECT_EQ(U->Ajouter(u"a"), 1);
  EXPECT_EQ(U->Ajouter(u"c"), 2);
  EXPECT_FALSE(U->FTrie);
  Integer I;
  EXPECT_TRUE(U->Chercher(u"A", I, 0, true));
  EXPECT_EQ(I, 1);
  EXPECT_FALSE(U->Enlever(u"z"));
}

TEST(ArrayOfString, ToujoursTrieSansDoublons) {
  TTableau T;
  T->FToujoursTrie = true;
  T->FDoublonsAutorises = false;
  EXPECT_EQ(T->Ajouter(u"b"), 0);
  EXPECT_EQ(T->Ajouter(u"a"), 0);
  EXPECT_EQ(T->Ajouter(u"b"), 1);
  EXPECT_EQ(T.Elements(), (std::vector<String>{u"a", u"b"}));
  T->SetElement(0, u"z");  // refused in an always-sorted array
  T->Inserer(u"z", 0);
  EXPECT_EQ(T.Elements(), (std::vector<String>{u"a", u"b"}));
  Integer I;
  EXPECT_FALSE(T->Chercher(u"ab", I));
  EXPECT_EQ(I, 1);  // the first place whose element is not before the value
  EXPECT_TRUE(T->Chercher(u"b", I, 1, false));
  EXPECT_EQ(I, 1);
}

TEST(ArrayOfString, IndicesHorsLimitesEtDeplacements) {
  TTableau T;
  for (const char16_t* S : {u"x", u"y", u"z"}) T->Ajouter(S);
  T->SetElement(3, u"w");
  EXPECT_EQ(T->GetCount(), 3);
  EXPECT_EQ(T->GetElement(-1), u"");
  EXPECT_TRUE(T->EstValeurNulle(-1));
  T->Deplacer(0, 2);
  EXPECT_EQ(T.Elements(), (std::vector<String>{u"y", u"z", u"x"}));
  for (int K = 0; K < 3; ++K) T->Ajouter(u"r");
  EXPECT_EQ(T->EnleverOccurrences(u"R", 2), 2);
  EXPECT_EQ(T.Elements(), (std::vector<String>{u"y", u"z", u"x", u"r"}));
  TTableau Vide;
  auto It = Vide->GetEnumerator();
  EXPECT_FALSE(It.MoveNext());
}

TEST(ArrayOfString, SerialiseOctetParOctetEtRelu) {
  TTableau T(4, 10);
  T->Ajouter(u"b");
  T->Ajouter(u"é");
  T->FModeComparaison = 1;
  const TBytes B = EcrireBinaire([&](TBinaryFormatter& F) { F.WriteInstance(T.A, TFSTout::Classe()); });
  EXPECT_EQ(Hexa(B), Hexa(Octets()
                              .Chaine("TARRAYOFSTRING")
                              .Int32(4).Int32(10).Brut({0, 0}).Int32(1).Chaine("NIL").Brut({0, 1})
                              .Int32(2).Chaine("b").Chaine("\xC3\xA9")));
  TObject* L = nullptr;
  LireBinaire(B, [&](TBinaryFormatter& F) { L = F.ReadInstance(TFSTout::Classe()); });
  auto* R = dynamic_cast<TArrayOfString*>(L);
  ASSERT_NE(R, nullptr);
  EXPECT_EQ(R->GetCount(), 2);
  EXPECT_EQ(R->GetCapacite(), 4);
  EXPECT_EQ(R->FIncrementTaille, 10);
  EXPECT_EQ(R->FModeComparaison, 1);
  EXPECT_FALSE(R->FTrie);
  EXPECT_EQ(R->GetElement(1), u"é");
  TCustomArray* C = R->Cloner();
  EXPECT_EQ(static_cast<TArrayOfString*>(C)->GetElement(0), u"b");
  C->Free();
  R->Free();
}

TEST(ArrayOfString, CompteEtCapaciteVenusDuFluxBornes) {
  // A count larger than the bytes left: refused before anything is allocated.
  const TBytes B = Octets()
                       .Chaine("TARRAYOFSTRING")
                       .Int32(0).Int32(100).Brut({0, 1}).Int32(0).Chaine("NIL").Brut({0, 1})
                       .Int32(1 << 30).Chaine("a");
  EXPECT_THROW(LireBinaire(B, [](TBinaryFormatter& F) { F.ReadInstance(TFSTout::Classe()); }), EReadError);
  // A huge capacity with a small count: the storage stays small.
  const TBytes C = Octets()
                       .Chaine("TARRAYOFSTRING")
                       .Int32(INT32_MAX).Int32(100).Brut({0, 1}).Int32(0).Chaine("NIL").Brut({0, 1})
                       .Int32(1).Chaine("a");
  TObject* L = nullptr;
  LireBinaire(C, [&](TBinaryFormatter& F) { L = F.ReadInstance(TFSTout::Classe()); });
  auto* R = dynamic_cast<TArrayOfString*>(L);
  ASSERT_NE(R, nullptr);
  EXPECT_EQ(R->GetCapacite(), 1 + TCustomArray::kMargeCapaciteLue);
  R->Free();
}

TEST(ArrayOfString, ParametreDeComparaisonLuAppartientAuxReferences) {
  // An array whose comparison parameter is itself an array, as a stream may
  // say: the parameter read is freed with the last reference (sanitizer builds
  // report a leak otherwise).
  TTableau Interne;
  Interne->Ajouter(u"i");
  TTableau T;
  T->FParamComparaison = IPtr<IInterface>(static_cast<IFSTout*>(Interne.A));
  const TBytes B = EcrireBinaire([&](TBinaryFormatter& F) { F.WriteInstance(T.A, TFSTout::Classe()); });
  T->FParamComparaison.reset();
  TObject* L = nullptr;
  LireBinaire(B, [&](TBinaryFormatter& F) { L = F.ReadInstance(TFSTout::Classe()); });
  auto* R = dynamic_cast<TArrayOfString*>(L);
  ASSERT_NE(R, nullptr);
  auto* P = dynamic_cast<TArrayOfString*>(dynamic_cast<TObject*>(R->FParamComparaison.get()));
  ASSERT_NE(P, nullptr);
  EXPECT_EQ(P->GetElement(0), u"i");
  R->FParamComparaison.reset();  // the last reference frees the parameter
  R->Free();
}

TEST(ArrayOfString, TraceEtParametres) {
  TTableau T(0, 100);
  TBytesStream LFlux;
  TFormateurTexte* F = Construire<TFormateurTexte>(nullptr, &LFlux, false);
  F->WriteInstance(T.A, TFSPourTrace::Classe());
  F->Free();
  const String Texte = UTF8ToString(LFlux.Memory(), static_cast<std::size_t>(LFlux.GetSize()));
  EXPECT_EQ(Texte,
            u"Objet\r\n  NomMetaInfo\r\n    TARRAYOFSTRING\r\n"
            u"  Classe\r\n    TArrayOfString\r\n  NombreElements\r\n    0\r\n  Taille\r\n    0\r\n"
            u"  IncrementTaille\r\n    100\r\n  LibererElements\r\n    false\r\n  Trie\r\n    true\r\n"
            u"  ModeComparaison\r\n    0\r\n  ToujoursTrie\r\n    false\r\n  DoublonsAutorises\r\n    true\r\n"
            u"  ParamComparaison\r\n    Objet\r\n      NomMetaInfo\r\n        NIL\r\n  Elements\r\n");

  IPtr<IParametreString> P = CreerParametreString(u"v", u"p");
  EXPECT_EQ(T->AjouterDepuisValeur(P.get()), 0);
  P->SetValeur(u"");
  T->EcrireDansValeur(0, P.get());
  EXPECT_EQ(P->GetValeur(), u"v");
  IPtr<IParametreInteger> N = CreerParametreInteger(1, u"n");
  EXPECT_THROW(T->AjouterDepuisValeur(N.get()), EInvalidCast);

  // The string type knows its array class.
  IPtr<IAvecClasseArray> L;
  ASSERT_TRUE(Supports<IAvecClasseArray>(static_cast<IInterface*>(TMethodesString::DeclarerMetaInfo().get()), L));
  EXPECT_EQ(L->GetMetaInfoClasseArray()->GetClasse(), &TArrayOfString::ClassInfo());
}

}  // namespace
