#include <gtest/gtest.h>

#include "OutilsTest.h"
#include "foundation/serialisation/CustomParametre.h"
#include "foundation/serialisation/MethodesTypesSimples.h"

using namespace cy;
using namespace cy::test;

namespace {

// ---- Simple-type families ---------------------------------------------------------------------

TEST(MethodesTypesSimples, OctetsDesFamilles) {
  EXPECT_EQ(Hexa(EcrireBinaire([](TBinaryFormatter& F) { TMethodesByte::Serialiser(200, &F); })),
            Hexa(Octets{200, 0, 0, 0}));
  LireBinaire(Octets().Int32(300), [](TBinaryFormatter& F) { EXPECT_EQ(TMethodesByte::Deserialiser(&F), 44); });
  EXPECT_EQ(Hexa(EcrireBinaire([](TBinaryFormatter& F) { TMethodesBooleen::Serialiser(true, &F); })), Hexa(Octets{1}));
  EXPECT_EQ(Hexa(EcrireBinaire([](TBinaryFormatter& F) { TMethodesIntegerDynArray::Serialiser({5}, &F); })),
            Hexa(Octets().Int32(1).Int32(5)));
  EXPECT_EQ(Hexa(EcrireBinaire([](TBinaryFormatter& F) { TMethodesBytes::Serialiser({9}, &F); })),
            Hexa(Octets().Int32(1).Brut({9})));
  EXPECT_EQ(Hexa(EcrireBinaire([](TBinaryFormatter& F) { TMethodesCardinal::Serialiser(1, &F); })),
            Hexa(Octets().Int32(1)));
  EXPECT_EQ(EcrireBinaire([](TBinaryFormatter& F) { TMethodesDateTime::Serialiser(TDateTime(1.0), &F); }).size(), 8u);
}

TEST(MethodesTypesSimples, ViderComparerEtNoms) {
  TBytes B{1, 2};
  TMethodesBytes::Vider(B);
  EXPECT_TRUE(B.empty());
  TArray<Integer> T{1};
  TMethodesIntegerDynArray::Vider(T, true);
  EXPECT_TRUE(T.empty());
  EXPECT_TRUE(TMethodesString::EstValeurNulle(u""));
  EXPECT_EQ(TMethodesString::Comparer(u"abc", u"ABD", 0), -1);
  EXPECT_EQ(TMethodesString::Comparer(u"abc", u"ABD", 1), 1);
  EXPECT_EQ(TMethodesString::Comparer(u"a", u"A"), 0);
  EXPECT_EQ(TMethodesInteger::Comparer(2, 1), 1);

  EXPECT_EQ(TMethodesCardinal::DeclarerMetaInfo(), TMethodesCardinal::DeclarerMetaInfo());
  for (const char16_t* N : {u"CARDINAL", u"longword", u"LongCard", u"UINT32"})
    EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(N), TMethodesCardinal::DeclarerMetaInfo()) << UTF8Encode(N);
  // The byte family stays out of the names: "INTEGER" keeps meaning the integer type.
  TMethodesByte::DeclarerMetaInfo();
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(u"INTEGER"), TMethodesInteger::DeclarerMetaInfo());
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(u"TDateTime"), TMethodesDateTime::DeclarerMetaInfo());
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfo(GUID("{40AAC242-CA51-4E20-A92A-2B46AC8CCF5E}"), u"x"),
            TMethodesByte::DeclarerMetaInfo());
}

// ---- Parameter objects ------------------------------------------------------------------------

TEST(Parametres, CreationEtCopie) {
  IPtr<IParametreCardinal> C = CreerParametreCardinal(7, u"AIdentificateurBase");
  EXPECT_EQ(C->GetNom(), u"AIdentificateurBase");
  EXPECT_EQ(C->GetValeur(), 7u);
  EXPECT_FALSE(C->GetLibererValeur());

  IPtr<IParametreDouble> A = CreerParametreDouble(1.5, u"a");
  A->SetLibererValeur(true);
  IPtr<IParametreDouble> B = CreerParametreDouble(0, u"b");
  B->AffecterDepuis(A.get());
  EXPECT_EQ(B->GetNom(), u"a");
  EXPECT_TRUE(B->GetLibererValeur());
  EXPECT_EQ(B->GetValeur(), 1.5);
  // Another value type: the name and flag are copied, then the cast fails.
  IPtr<IParametreString> S = CreerParametreString(u"x", u"s");
  EXPECT_THROW(S->AffecterDepuis(A.get()), EInvalidCast);
  EXPECT_EQ(S->GetNom(), u"a");
}

TEST(Parametres, OctetsCompletsEtValeurSeule) {
  IPtr<IParametreString> P = CreerParametreString(u"valeur", u"nom");
  const TBytes B = EcrireBinaire([&](TBinaryFormatter& F) { F.WriteObjet(P.get(), TFSTout::Classe()); });
  EXPECT_EQ(Hexa(B), Hexa(Octets().Chaine("TPARAMETRESTRING").Chaine("nom").Brut({0}).Chaine("valeur")));
  IPtr<IInterface> L;
  LireBinaire(B, [&](TBinaryFormatter& F) { L = F.ReadObjet(TFSTout::Classe()).Conserver(); });
  IPtr<IParametreString> R;
  ASSERT_TRUE(Supports<IParametreString>(L.get(), R));
  EXPECT_EQ(R->GetNom(), u"nom");
  EXPECT_EQ(R->GetValeur(), u"valeur");

  EXPECT_EQ(Hexa(EcrireBinaire([&](TBinaryFormatter& F) { F.WriteObjet(P.get(), TFSElements::Classe()); })),
            Hexa(Octets().Chaine("TPARAMETRESTRING").Chaine("valeur")));
  IPtr<IParametreIntegerDynArray> T = CreerParametreIntegerDynArray({1, 2}, u"t");
  EXPECT_EQ(Hexa(EcrireBinaire([&](TBinaryFormatter& F) { F.WriteObjet(T.get(), TFSTout::Classe()); })),
            Hexa(Octets().Chaine("TPARAMETREINTEGERDYNARRAY").Chaine("t").Brut({0}).Int32(2).Int32(1).Int32(2)));
}

TEST(Parametres, LiensDeMetaInformation) {
  IPtr<IMetaInfo> LBooleen = TMethodesBooleen::DeclarerMetaInfo();
  IPtr<IAvecClasseParametre> L;
  ASSERT_TRUE(Supports<IAvecClasseParametre>(static_cast<IInterface*>(LBooleen.get()), L));
  IPtr<IMetaInfoClasse> M = L->GetMetaInfoClasseParametre();
  ASSERT_TRUE(M);
  EXPECT_EQ(M->GetClasse(), &TParametreBooleen::ClassInfo());
  IPtr<IAvecMetaInfoTypeDonnee> D;
  ASSERT_TRUE(Supports<IAvecMetaInfoTypeDonnee>(static_cast<IInterface*>(M.get()), D));
  EXPECT_EQ(D->GetMetaInfoTypeDonnee(), LBooleen);
}

}  // namespace
