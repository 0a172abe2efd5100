#include <gtest/gtest.h>

#include "foundation/base/MethodesMathematique.h"
#include "foundation/base/VecteurCycleCardinal.h"

using namespace cy;

TEST(VecteurCycleCardinal, HomogeneousValuesAndThresholds) {
  TVecteurCycleCardinal V;
  Cardinal val = 99;
  EXPECT_TRUE(V.ValeurHomogene(TypeDomaine{}, val));
  EXPECT_EQ(val, 0u);
  EXPECT_TRUE(V.OuEstPlusGrand(0).EstVide());
  V.SetValeurs(TypeDomaine::De({3, 5}), 7);
  EXPECT_TRUE(V.ValeurHomogene(TypeDomaine::De({3, 5}), val));
  EXPECT_EQ(val, 7u);
  V.SetValeurs(TypeDomaine::De({5}), 8);
  EXPECT_FALSE(V.ValeurHomogene(TypeDomaine::De({3, 5}), val));
  V.SetValeurs(TypeDomaine::De({62}), 0xFFFFFFFFu);  // compared unsigned
  EXPECT_EQ(V.OuEstPlusGrand(7), TypeDomaine::De({5, 62}));
  EXPECT_EQ(V.GetValeur(62), 0xFFFFFFFFu);
  V.Vider();
  EXPECT_EQ(V.GetValeur(5), 0u);
}

TEST(MethodesDomaine, CuttingWeekSets) {
  EXPECT_EQ(TMethodesDomaine::PremiersCycles(TypeDomaine::De({2, 5, 9}), 2), TypeDomaine::De({2, 5}));
  EXPECT_EQ(TMethodesDomaine::PremiersCycles(TypeDomaine::De({2, 5, 9}), 5), TypeDomaine::De({2, 5, 9}));
  EXPECT_TRUE(TMethodesDomaine::PremiersCycles(TypeDomaine::De({2}), 0).EstVide());
  TypeDomaine tous;
  for (Byte w = 1; w <= 62; ++w) tous.AjouterCycle(w);
  TypeDomaine D = tous;
  TMethodesDomaine::SupprimerLesCycles(10, 20, D);
  for (Byte w = 1; w <= 62; ++w) EXPECT_EQ(D.Contient(w), w < 10 || w > 20) << int(w);
  TMethodesDomaine::SupprimerLesCycles(30, 25, D);
  EXPECT_TRUE(D.Contient(27));
  const Integer valeurs[] = {5, -3, 10, 0};
  EXPECT_EQ(TMethodesIntegerParCycle::DomaineDepassantSeuil(valeurs, -1, TypeDomaine::De({1, 2, 3, 4})),
            TypeDomaine::De({1, 3, 4}));
  EXPECT_EQ(TypeDomaine{}.AjouterCycle(64).Valeur, 0u);
}

TEST(MethodesMathematique, RoundingModes) {
  using M = TMethodesMathematique;
  using R = TypeModeArrondi;
  const struct { Double v; R mode; Integer attendu; } cas[] = {
      {2.5, R::rmNearest, 3},         {-2.5, R::rmNearest, -2},         {2.9999999999999, R::rmDown, 3},
      {3.0000000000001, R::rmUp, 3},  {1e12, R::rmNearest, 2147483647}, {-1e12, R::rmDown, -2147483647},
      {-2.7, R::rmTruncate, -2},      {2.2, R::rmUp, 3},                {-2.2, R::rmDown, -3},
  };
  for (const auto& c : cas) EXPECT_EQ(M::DoubleEnEntier(c.v, c.mode), c.attendu) << c.v;
  EXPECT_EQ(M::ArrondirAvecMode(2.5, R::rmNearest), 2);
  EXPECT_EQ(M::ArrondirAvecMode(3.5, R::rmNearest), 4);
  EXPECT_EQ(M::ArrondirAvecMode(-2.5, R::rmNearest), -2);
  EXPECT_DOUBLE_EQ(M::ArrondirPrecision(10.005, 100, R::rmNearest), 10.01);
  EXPECT_DOUBLE_EQ(M::ArrondirMultiple(7.4, 0.5, R::rmDown), 7.0);
}

TEST(MethodesMathematique, ChecksumsAndBitCounts) {
  const char chiffres[] = "123456789";
  EXPECT_EQ(TMethodesMathematique::Crc16(chiffres, 9), 0xBB3D);
  EXPECT_EQ(TMethodesMathematique::Crc32(chiffres, 9, 0), 0xCBF43926u);
  const Cardinal debut = TMethodesMathematique::Crc32(chiffres, 4, 0);
  EXPECT_EQ(TMethodesMathematique::Crc32(chiffres + 4, 5, debut), 0xCBF43926u);
  EXPECT_EQ(TMethodesMathematique::Crc32_Old(u"abc"), 0x1C57DB13u);
  const Byte ensemble[2] = {0x09, 0x02};
  EXPECT_EQ(TMethodesMathematique::CompterElements(ensemble, 2), 3);
}

TEST(ListeNumerosEtDomainesCycle, GrowthSteps) {
  TypeListeNumerosEtDomainesCycle L;
  L.Ajouter(1, {}, 1);
  EXPECT_EQ(L.Capacite(), 10);
  while (L.Count() < 20) L.Ajouter(2, {}, 1);
  L.Ajouter(3, TypeDomaine::De({4}), 2);
  EXPECT_EQ(L.Capacite(), 30);
  while (L.Count() < 30) L.Ajouter(2, {}, 1);
  L.Ajouter(4, {}, 1).NbOccurrences = 9;
  EXPECT_EQ(L.Capacite(), 130);
  EXPECT_EQ(L[30].NbOccurrences, 9);
  EXPECT_EQ(L[20].Domaine, TypeDomaine::De({4}));
}

TEST(ElementsAMAJListeNominative, UpdateNeeded) {
  auto E = TypeElementsAMAJListeNominative::Create();
  EXPECT_FALSE(E.MAJNecessaire());
  E.TDsEnTrop.Add(12);
  EXPECT_TRUE(E.MAJNecessaire());
  TypeEnsembleOptionsMAJListeNominative O{OMLN_EtudiantsEnTrop};
  EXPECT_EQ(O.Octets[0], 2);
}
