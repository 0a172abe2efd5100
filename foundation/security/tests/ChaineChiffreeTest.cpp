#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "foundation/base/Chaine.h"
#include "foundation/security/ChaineChiffree.h"

namespace cy {
namespace {

// A provider whose secret was just renewed: "previous" ciphers wrote the stored values.
class TFournisseurRenouvele : public TObjetInterfacable, public virtual IFournisseurChiffreurs {
  CY_CLASSE(TFournisseurRenouvele, TObjetInterfacable)
  CY_INTERFACES(IFournisseurChiffreurs)
 public:
  IPtr<IChiffreur> Normal = CreerChiffreurAESDepuisSecret(String(u"normal v2"));
  IPtr<IChiffreur> Sensible = CreerChiffreurAESDepuisSecret(String(u"sensible v2"));
  IPtr<IChiffreur> NormalPrecedent = CreerChiffreurAESDepuisSecret(String(u"normal v1"));
  IPtr<IChiffreur> SensiblePrecedent = CreerChiffreurAESDepuisSecret(String(u"sensible v1"));
  IPtr<IChiffreur> GetChiffreurNormal(bool APrecedent) override { return APrecedent ? NormalPrecedent : Normal; }
  IPtr<IChiffreur> GetChiffreurSensible(bool APrecedent) override {
    return APrecedent ? SensiblePrecedent : Sensible;
  }
};

struct ChaineChiffree : ::testing::Test {
  TFournisseurRenouvele* Fournisseur = Construire<TFournisseurRenouvele>();
  IPtr<IFournisseurChiffreurs> Ref{Fournisseur};
  IFournisseurChiffreurs& F = *Ref;
};

// A value read with a key other than its own fails on its padding, except
// about once in 256 values, whose deciphered garbage happens to end in a valid
// padding (the stored form carries no check of its own, and each value starts
// with a random prefix, so the same text gives other bytes each time). So the
// refusal is asked of up to eight fresh values: a reader given the right key
// would never refuse, one given a wrong key refuses all but once in 256^8.
// No read with the wrong key may give the clear text back. Gives the message
// of the first refusal.
String RefusAvecLaMauvaiseCle(const std::function<TBytes()>& AChiffrer,
                              const std::function<String(const TBytes&)>& ALire, const String& AClair) {
  for (int I = 0; I < 8; ++I) {
    const TBytes LValeur = AChiffrer();
    try {
      const String LLu = ALire(LValeur);
      EXPECT_NE(LLu, AClair) << "the wrong key gave the clear text back";
    } catch (const EExceptionChiffrement& E) {
      return E.Message();
    }
  }
  ADD_FAILURE() << "eight values read with the wrong key, none refused";
  return {};
}

TEST_F(ChaineChiffree, TaillesExactesEtAllerRetour) {
  struct Cas {
    String Texte;
    String Lu;
    std::size_t Taille;
  } const LCas[] = {
      {u"", u"", 0},
      {u"    \t ", u"", 0},
      {u"abcdefghijk", u"abcdefghijk", 16},       // 4 + 11 = 15 bytes: one block
      {u"abcdefghijkl", u"abcdefghijkl", 32},     // 4 + 12 = 16 bytes: a full padding block
      {u"  Éloïse Müller  ", u"Éloïse Müller", 32},  // 15 UTF-8 bytes once trimmed
      {u"12 rue de la Paix, 75002 Paris", u"12 rue de la Paix, 75002 Paris", 48},
      {u"日本語のテキスト", u"日本語のテキスト", 32},  // 24 UTF-8 bytes
  };
  for (const auto& C : LCas) {
    const auto V = TypeChaineChiffree::DepuisClair(C.Texte, F);
    EXPECT_EQ(V.FValeurChiffree.size(), C.Taille) << UTF8Encode(C.Texte);
    EXPECT_EQ(V.IsEmpty(), C.Taille == 0);
    EXPECT_EQ(TypeChaineChiffree::EnClair(V, F), C.Lu);
    const auto S = TypeChaineChiffreeSensible::DepuisClair(C.Texte, F);
    EXPECT_EQ(S.FValeurChiffree.size(), C.Taille);
    EXPECT_EQ(TypeChaineChiffreeSensible::EnClair(S, F), C.Lu);
  }
}

TEST_F(ChaineChiffree, PrefixeAleatoireEtComparaisons) {
  const auto A = TypeChaineChiffree::DepuisClair(u"Dupont", F);
  const auto B = TypeChaineChiffree::DepuisClair(u"Dupont", F);
  const auto C = TypeChaineChiffree::DepuisClair(u"dupont", F);
  const auto Vide = TypeChaineChiffree::DepuisClair(u"", F);
  EXPECT_NE(A.FValeurChiffree, B.FValeurChiffree);
  EXPECT_TRUE(TypeChaineChiffree::Egal(A, B, F));
  EXPECT_FALSE(TypeChaineChiffree::Egal(A, C, F));
  EXPECT_TRUE(TypeChaineChiffree::EgalSansCasse(A, C, F));
  EXPECT_TRUE(TypeChaineChiffree::EgalTexteSansCasse(A, u"  DUPONT ", F));
  EXPECT_FALSE(TypeChaineChiffree::EgalTexteSansCasse(A, u"Dupond", F));
  EXPECT_TRUE(TypeChaineChiffree::Egal(Vide, TypeChaineChiffree(), F));
  EXPECT_EQ(TypeChaineChiffree::Comparer(Vide, A, *Fournisseur->Normal), -1);
  EXPECT_EQ(TypeChaineChiffree::Comparer(A, Vide, *Fournisseur->Normal), 1);
  const auto E = TypeChaineChiffree::DepuisClair(u"Émile", F);
  const auto Z = TypeChaineChiffree::DepuisClair(u"Zoé", F);
  EXPECT_EQ(TypeChaineChiffree::Comparer(E, Z, *Fournisseur->Normal), -1);  // French order, not code units
  EXPECT_EQ(TypeChaineChiffree::ComparerSansCasse(Z, E, *Fournisseur->Normal), 1);
  // The sensitive comparison ignores case.
  const auto S1 = TypeChaineChiffreeSensible::DepuisClair(u"Martin", F);
  const auto S2 = TypeChaineChiffreeSensible::DepuisClair(u"MARTIN", F);
  Integer R = 5;
  EXPECT_FALSE(TypeChaineChiffreeSensible::ComparerPourTri(S1, S2, F, R));
  EXPECT_EQ(R, 0);
  EXPECT_TRUE(TypeChaineChiffreeSensible::ComparerPourTri(S1, TypeChaineChiffreeSensible::DepuisClair(u"Albert", F),
                                                          F, R));
  EXPECT_EQ(R, 1);
}

TEST_F(ChaineChiffree, MauvaisChiffreurEtSensibiliteSeparee) {
  const auto N = TypeChaineChiffree::DepuisClair(u"adresse", F);
  const auto S = TypeChaineChiffreeSensible::DepuisClair(u"adresse", F);
  // Each level has its own key.
  EXPECT_EQ(TypeChaineChiffreeSensible::EnClair(S, F), u"adresse");
  EXPECT_FALSE(RefusAvecLaMauvaiseCle(
                   [&] { return TypeChaineChiffreeSensible::DepuisClair(u"adresse", F).FValeurChiffree; },
                   [&](const TBytes& V) {
                     return TypeChaineChiffree::EnClairAvecChiffreur(TypeChaineChiffree::CreateValChiffree(V),
                                                                     *Fournisseur->Normal);
                   },
                   u"adresse")
                   .empty());
  EXPECT_EQ(TypeChaineChiffree::EnClair(N, F), u"adresse");
  EXPECT_EQ(RefusAvecLaMauvaiseCle(
                [&] { return TypeChaineChiffree::DepuisClair(u"adresse", F).FValeurChiffree; },
                [&](const TBytes& V) { return TypeChaineChiffree::EnClair(TypeChaineChiffree::CreateValChiffree(V), F, true); },
                u"adresse"),
            u"Échec de l'opération de chiffrement");
  EXPECT_THROW(TypeChaineChiffree::Egal(N, TypeChaineChiffree::CreateValChiffree(TBytes(16, 1)), F),
               EExceptionChiffrement);
  // A deciphered value shorter than its prefix is refused, not read past its end.
  const auto Court = TypeChaineChiffree::CreateValChiffree(Fournisseur->Normal->Chiffrer(TBytes{1, 2}));
  EXPECT_THROW(TypeChaineChiffree::EnClair(Court, F), EExceptionChiffrement);
}

TEST_F(ChaineChiffree, SecretRenouveleRechiffreALaLecture) {
  // Values written before the renewal.
  auto N = TypeChaineChiffree::DepuisClair(u"Élise Durand", F, true);
  auto S = TypeChaineChiffreeSensible::DepuisClair(u"0612345678", F, true);
  RefusAvecLaMauvaiseCle(
      [&] { return TypeChaineChiffree::DepuisClair(u"Élise Durand", F, true).FValeurChiffree; },
      [&](const TBytes& V) { return TypeChaineChiffree::EnClair(TypeChaineChiffree::CreateValChiffree(V), F); },
      u"Élise Durand");
  const TBytes LAvant = N.FValeurChiffree;
  // What the base does on reading after a renewal: previous -> current.
  N.ModifierChiffrement(*F.GetChiffreurNormal(true), *F.GetChiffreurNormal(false));
  S.ModifierChiffrement(*F.GetChiffreurSensible(true), *F.GetChiffreurSensible(false));
  EXPECT_NE(N.FValeurChiffree, LAvant);
  EXPECT_EQ(TypeChaineChiffree::EnClair(N, F), u"Élise Durand");
  EXPECT_EQ(TypeChaineChiffreeSensible::EnClair(S, F), u"0612345678");
  RefusAvecLaMauvaiseCle(
      [&] { return TypeChaineChiffree::DepuisClair(u"Élise Durand", F).FValeurChiffree; },
      [&](const TBytes& V) { return TypeChaineChiffree::EnClair(TypeChaineChiffree::CreateValChiffree(V), F, true); },
      u"Élise Durand");
  TypeChaineChiffree LVide;
  LVide.ModifierChiffrement(*F.GetChiffreurNormal(true), *F.GetChiffreurNormal(false));
  EXPECT_TRUE(LVide.IsEmpty());
}

TEST_F(ChaineChiffree, Telephone) {
  TypeTelephoneChiffre T;
  T.SetIndicatif(u"+33", F);
  T.SetNumero(u"+33 (0)6-12 34.56 78", F);
  EXPECT_EQ(T.GetIndicatif(F), u"33");
  EXPECT_EQ(T.GetNumero(F), u"330612345678");
  T.SetNumero(u"00 1234 5678 9012 345", F);
  EXPECT_EQ(T.GetNumero(F), u"456789012345");  // the last 12 of 17 digits
  EXPECT_EQ(TypeChaineChiffreeSensible::EnClair(T.FNumero, F), u"456789012345");
  // The number is enciphered with the sensitive key, not the normal one.
  RefusAvecLaMauvaiseCle(
      [&] {
        TypeTelephoneChiffre LAutre;
        LAutre.SetNumero(u"00 1234 5678 9012 345", F);
        return LAutre.FNumero.FValeurChiffree;
      },
      [&](const TBytes& V) {
        return TypeChaineChiffree::EnClairAvecChiffreur(TypeChaineChiffree::CreateValChiffree(V),
                                                        *F.GetChiffreurNormal(false));
      },
      u"456789012345");
}

TEST_F(ChaineChiffree, TelephoneDepuisEtVersLeTelephoneEnClair) {
  const TypeTelephone LClair = TypeTelephone::Create(u"+ 33", u"06.12.34.56.78");
  const TypeTelephoneChiffre T = TypeTelephoneChiffre::CreateDepuisTypeTelephone(LClair, F);
  // Both parts with the current sensitive cipher, never in clear.
  EXPECT_EQ(TypeChaineChiffreeSensible::EnClair(T.FIndicatif, F), u"33");
  EXPECT_EQ(TypeChaineChiffree::EnClairAvecChiffreur(TypeChaineChiffree::CreateValChiffree(T.FNumero.FValeurChiffree),
                                                     *Fournisseur->Sensible),
            u"0612345678");
  RefusAvecLaMauvaiseCle(
      [&] { return TypeTelephoneChiffre::CreateDepuisTypeTelephone(LClair, F).FNumero.FValeurChiffree; },
      [&](const TBytes& V) {
        return TypeChaineChiffree::EnClairAvecChiffreur(TypeChaineChiffree::CreateValChiffree(V),
                                                        *Fournisseur->SensiblePrecedent);
      },
      u"0612345678");
  EXPECT_EQ(T.EnTypeTelephone(F), LClair);
  EXPECT_EQ(T.NumeroFormate(F), u"06 12 34 56 78");
  EXPECT_EQ(T.IndicatifFormate(F), u"(+  33)");
  // A missing part stays empty both ways.
  const TypeTelephoneChiffre LSansIndicatif =
      TypeTelephoneChiffre::CreateDepuisTypeTelephone(TypeTelephone::Create(u"", u"612345678"), F);
  EXPECT_TRUE(LSansIndicatif.FIndicatif.IsEmpty());
  EXPECT_EQ(LSansIndicatif.EnTypeTelephone(F).GetIndicatif(), u"");
  EXPECT_EQ(LSansIndicatif.NumeroFormate(F), u"6 12 34 56 78");
}

// A table's comparer: the subclass gives the table's cipher.
class TComparateurEssai : public TComparateurChaineChiffree_ {
  CY_CLASSE(TComparateurEssai, TComparateurChaineChiffree_)
 public:
  explicit TComparateurEssai(IPtr<IChiffreur> AChiffreur) : FChiffreur(std::move(AChiffreur)) {}

 protected:
  IPtr<IChiffreur> GetChiffreur() override { return FChiffreur; }

 private:
  IPtr<IChiffreur> FChiffreur;
};

TEST_F(ChaineChiffree, ComparateurNonTypeTrieSurLeTexteClairSansCasse) {
  IChiffreur& N = *Fournisseur->Normal;
  IPtr<IComparateurNonType> C(Construire<TComparateurEssai>(Fournisseur->Normal));
  std::vector<TypeChaineChiffree> L;
  for (const char16_t* T : {u"zoé", u"Émile", u"", u"adèle", u"ZOÉ"})
    L.push_back(TypeChaineChiffree::DepuisClairAvecChiffreur(T, N));
  std::stable_sort(L.begin(), L.end(),
                   [&](const TypeChaineChiffree& A, const TypeChaineChiffree& B) { return C->Comparer(&A, &B) < 0; });
  std::vector<String> LClairs;
  for (const auto& V : L) LClairs.push_back(TypeChaineChiffree::EnClairAvecChiffreur(V, N));
  EXPECT_EQ(LClairs, (std::vector<String>{u"", u"adèle", u"Émile", u"zoé", u"ZOÉ"}));
  EXPECT_EQ(C->Comparer(&L[3], &L[4]), 0);
  // Without a cipher, or with another one, the comparison raises rather than guess an order.
  IPtr<IComparateurNonType> LSans(Construire<TComparateurEssai>(nullptr));
  try {
    LSans->Comparer(&L[1], &L[2]);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Chiffreur non assigné");
  }
  IPtr<IComparateurNonType> LAutre(Construire<TComparateurEssai>(Fournisseur->Sensible));
  RefusAvecLaMauvaiseCle(
      [&] { return TypeChaineChiffree::DepuisClairAvecChiffreur(u"adèle", N).FValeurChiffree; },
      [&](const TBytes& V) {
        const auto LGauche = TypeChaineChiffree::CreateValChiffree(V);
        const auto LDroite = TypeChaineChiffree::DepuisClairAvecChiffreur(u"Émile", N);
        LAutre->Comparer(&LGauche, &LDroite);
        return String();
      },
      u"adèle");
}

TEST(FournisseurChiffreurNormale, UnSeulChiffreur) {
  auto LChiffreur = CreerChiffreurAESAleatoire();
  IPtr<IFournisseurChiffreurs> P(Construire<TFournisseurChiffreurNormale>(LChiffreur));
  EXPECT_EQ(P->GetChiffreurNormal(false), LChiffreur);
  EXPECT_EQ(P->GetChiffreurNormal(true), LChiffreur);
  try {
    P->GetChiffreurSensible(false);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Appel hors de propos");
  }
  IPtr<IFournisseurChiffreurs> LSans(Construire<TFournisseurChiffreurNormale>(nullptr));
  try {
    TypeChaineChiffree::DepuisClair(u"x", *LSans);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Chiffreur non assigné");
  }
}

}  // namespace
}  // namespace cy
