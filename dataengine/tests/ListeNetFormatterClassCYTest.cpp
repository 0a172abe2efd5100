// The product's formatter classes on hand-made headers: which class reads a
// file, the version of a legacy header, and the stored-table names renamed by
// version.
#include <gtest/gtest.h>

#include "dataengine/ListeNetFormatterClassCY.h"
#include "dataengine/NetDonnee.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/Encodage.h"
#include "foundation/base/Stream.h"
#include "foundation/security/GestionSecretChiffrementSymetrique.h"

namespace cy {
namespace test_ListeNetFormatterClassCY {

// A legacy header: twelve little-endian words.
TBytes EnteteAncien(std::initializer_list<Word> AMots, std::size_t ATaille = 24) {
  TBytes R;
  for (Word M : AMots) {
    R.push_back(static_cast<Byte>(M & 0xFF));
    R.push_back(static_cast<Byte>(M >> 8));
  }
  R.resize(ATaille, 0);
  return R;
}

TNetFormatterClass Lecteur(const TBytes& AImage, Int64 APosition = 0) {
  IPtr<TListeNetFormatterClassCY> L(Construire<TListeNetFormatterClassCY>());
  auto* S = new TBytesStream(AImage);
  S->SetPosition(APosition);
  IPtr<IFormatter> F = CreerFormateurBinaire(S, true);
  TNetFormatterClass C = L->GetClasseLecture(F.get(), u"base.cyb");
  EXPECT_EQ(S->GetPosition(), APosition);  // put back
  return C;
}

TEST(ListeNetFormatterClassCY, ClasseChoisieParLePremierMot) {
  const TNetFormatterClass Cly = ClasseNetFormatter<TSupFormatterClyMonoFichier>();
  const TNetFormatterClass CY7 = ClasseNetFormatter<TNetDataBaseFormatterCY7>();
  const TNetFormatterClass SMP = ClasseNetFormatter<TSupFormatterSMPMultiFichier>();
  struct Cas {
    const char* Nom;
    TBytes Image;
    TNetFormatterClass Attendu;
  } LCas[] = {
      {"2120", {0x48, 0x08, 1, 6}, Cly},
      {"2120 sur 24 octets", EnteteAncien({2120, 1, 6}), Cly},
      {"3342", {0x0E, 0x0D, 1, 6}, CY7},
      {"ancien 3.1.5", EnteteAncien({3, 1, 5, 0, 0, 0, 0, 0, 0, 0, 0, 12}), SMP},
      {"ancien 7.1.99, H11 99", EnteteAncien({7, 1, 99, 0, 0, 0, 0, 0, 0, 0, 0, 99}), SMP},
      {"ancien H0 8", EnteteAncien({8, 1, 5}), nullptr},
      {"ancien H1 2", EnteteAncien({3, 2, 5}), nullptr},
      {"ancien H2 100", EnteteAncien({3, 1, 100}), nullptr},
      {"ancien H11 100", EnteteAncien({3, 1, 5, 0, 0, 0, 0, 0, 0, 0, 0, 100}), nullptr},
      {"ancien court", EnteteAncien({3, 1, 5}, 23), nullptr},
      {"autre mot", EnteteAncien({2121, 1, 6}), nullptr},
      {"vide", {}, nullptr},
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    EXPECT_EQ(Lecteur(C.Image), C.Attendu);
    if (C.Image.size() > 3) {
      EXPECT_EQ(Lecteur(C.Image, 3), C.Attendu);
    }
  }
  IPtr<TListeNetFormatterClassCY> L(Construire<TListeNetFormatterClassCY>());
  EXPECT_EQ(L->GetClasseEcriture(), Cly);
  EXPECT_EQ(Cly->Signature, 2120);
  EXPECT_EQ(CY7->Signature, 3342);
  for (TNetFormatterClass C : {Cly, CY7, SMP}) EXPECT_EQ(C->GetProduitFichier(), PBV_CY);
  EXPECT_EQ(Cly->GetEncodingBase(), TEncoding::UTF8());
  EXPECT_EQ(CY7->GetEncodingBase(), TEncoding::ANSI());
  EXPECT_EQ(SMP->GetEncodingBase(), TEncoding::ANSI());
}

TEST(ListeNetFormatterClassCY, VersionDUnEnteteAncien) {
  struct Cas {
    TBytes Image;
    TypeVersion Version;
  } LCas[] = {
      {EnteteAncien({3, 1, 5, 0, 0, 0, 0, 0, 0, 0, 0, 12}), TypeVersion{3, 1, 5, 12}},
      {EnteteAncien({3, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 12}), TypeVersion{3, 0, 5, 0}},
      {EnteteAncien({4, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 7}), TypeVersion{4, 0, 2, 7}},
      {EnteteAncien({2, 1, 9, 0, 0, 0, 0, 0, 0, 0, 0, 7}), TypeVersion{2, 1, 9, 0}},
      {EnteteAncien({3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 99}), TypeVersion{3, 1, 0, 99}},
  };
  IPtr<TListeNetFormatterClassCY> L(Construire<TListeNetFormatterClassCY>());
  for (const Cas& C : LCas) {
    IPtr<IFormatter> F = CreerFormateurBinaire(new TBytesStream(C.Image), true);
    TNetFormatterClass K = nullptr;
    TypeVersion V;
    TypeProduitBrenva P = PBV_NONASSIGNE;
    IPtr<IGestionSecretChiffrementSymetrique> G;
    EXPECT_EQ(L->LireInfosFormateur(0, F.get(), u"ancien", K, V, P, G), 1);
    EXPECT_EQ(K, ClasseNetFormatter<TSupFormatterSMPMultiFichier>());
    EXPECT_EQ(V.Numeros, C.Version.Numeros);
    EXPECT_EQ(P, PBV_CY);
  }
  // A legacy header whose first number is 0 gives no usable version.
  IPtr<IFormatter> F = CreerFormateurBinaire(new TBytesStream(EnteteAncien({0, 1, 5})), true);
  TNetFormatterClass K = nullptr;
  TypeVersion V;
  TypeProduitBrenva P = PBV_NONASSIGNE;
  IPtr<IGestionSecretChiffrementSymetrique> G;
  EXPECT_EQ(L->LireInfosFormateur(0, F.get(), u"ancien", K, V, P, G), -1);
}

String Traduire(TNetFormatterClass AClasse, const String& ANom, const TypeVersion& AVersion) {
  IPtr<IFormatter> F0 = CreerFormateurBinaire(new TBytesStream(), true);
  TNetFormatter* F = AClasse->CreerSurFormateur(F0.get(), nullptr);
  const String R = F->TraduireNomNetDonnee(ANom, AVersion);
  F->Free();
  return R;
}

TEST(ListeNetFormatterClassCY, NomsDesTablesSelonLaVersion) {
  const TNetFormatterClass Cly = ClasseNetFormatter<TSupFormatterClyMonoFichier>();
  const TNetFormatterClass CY7 = ClasseNetFormatter<TNetDataBaseFormatterCY7>();
  const TNetFormatterClass SMP = ClasseNetFormatter<TSupFormatterSMPMultiFichier>();
  struct Cas {
    TNetFormatterClass Classe;
    const char16_t* Nom;
    TypeVersion Version;
    const char16_t* Attendu;
  } LCas[] = {
      {CY7, u"sms", {7, 9}, u"SMSENVOYE"},
      {CY7, u"SMS", {7, 9, 9, 9}, u"SMSENVOYE"},
      {CY7, u"sms", {8, 0, 0}, u"sms"},
      {CY7, u"SMS", {8}, u"SMS"},
      {CY7, u"CourrierEnvoye", {7}, u"LETTREENVOYEE"},
      {CY7, u"COURRIERENVOYE", {8, 0, 1}, u"COURRIERENVOYE"},
      {CY7, u"CLIENTSRESTOAUTH2", {7}, u"CLIENTSRESTOAUTH2"},
      {Cly, u"ClientsRestOAuth2", {2023, 5}, u"JETONOAUTH2"},
      {Cly, u"CLIENTSRESTOAUTH2", {2024}, u"CLIENTSRESTOAUTH2"},
      {Cly, u"CLIENTSRESTOAUTH2", {2024, 0, 0}, u"CLIENTSRESTOAUTH2"},
      {Cly, u"SMS", {2020}, u"SMS"},
      {SMP, u"SMS", {3, 1}, u"SMS"},
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(UTF8Encode(C.Nom));
    EXPECT_EQ(Traduire(C.Classe, C.Nom, C.Version), C.Attendu);
  }
}

}  // namespace test_ListeNetFormatterClassCY
}  // namespace cy
