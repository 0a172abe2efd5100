#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "DossierTemporaire.h"
#include "foundation/base/Chaine.h"
#include "foundation/system/CompresseurZipper.h"
#include "foundation/system/BVZipper.h"

namespace test_CompresseurZipperTest {

using namespace cy;
namespace fs = std::filesystem;

// Records what the compressor asks of its progress display.
class TProgressionEssai : public TObjetInterfacable, public virtual IProgression {
  CY_CLASSE(TProgressionEssai, TObjetInterfacable)
  CY_INTERFACES(IProgression)
 public:
  bool EstInterrompu() override { return false; }
  void NettoyerInterruption() override {}
  void SetTitre(const String&) override {}
  void SetTexteInfo(const String&) override {}
  Integer GetValeur() override { return Valeur; }
  void SetValeur(Integer A) override {
    Valeur = A;
    Appels += "V";
  }
  Integer GetValeurMin() override { return 0; }
  void SetValeurMin(Integer) override { Appels += "M"; }
  Integer GetValeurMax() override { return 0; }
  void SetValeurMax(Integer) override {}
  void Avancer(Integer APas) override { Valeur += APas; }
  TBVPatienceOptions GetOptions() override { return {}; }
  void SetOptions(TBVPatienceOptions) override {}
  bool EstVisible() override { return false; }
  TRectEcran GetScreenRect() override { return {}; }
  void Afficher() override {}
  void Masquer() override {}
  Integer Valeur = -1;
  std::string Appels;
};

void Ecrire(const fs::path& P, const std::string& T) {
  std::ofstream F(P, std::ios::binary);
  F << T;
}

String S(const fs::path& P) { return UTF8ToString(P.string()); }

TEST(CompresseurZipper, NomDeLArchive) {
  EXPECT_EQ(TCompresseurZipper::NomArchive(u"export", false), u"export.zip");
  EXPECT_EQ(TCompresseurZipper::NomArchive(u"export.tar", false), u"export.tar");
  EXPECT_EQ(TCompresseurZipper::NomArchive(u"export.ZIP", true), u"export.ZIP");
  EXPECT_EQ(TCompresseurZipper::NomArchive(u"export.tar", true), u"export.tar.zip");
  TypeInformationsArchiveStream I;
  I.SetBaseDirectory(u"/base/Dossier");
  EXPECT_EQ(TCompresseurZipper::NomDansArchive(u"/base/dossier/sous/a.txt", I, nullptr), u"sous/a.txt");
  EXPECT_EQ(TCompresseurZipper::NomDansArchive(u"/ailleurs/a.txt", I, nullptr), u"/ailleurs/a.txt");
}

TEST(CompresseurZipper, ReprendLesEntreesInchangeesDeLArchiveDeReference) {
  cy::test::TDossierTemporaire T;
  const fs::path D = T.Chemin;
  fs::create_directories(D / "src");
  Ecrire(D / "src" / "a.txt", "inchangé");
  Ecrire(D / "src" / "b.txt", "avant");
  // The reference keeps its entries stored (method 0): a copied entry keeps that method.
  {
    TBVZipFile* Z = Construire<TBVZipFile>();
    Z->Open(S(D / "ref.zip"), zmWrite);
    Z->AddFile(S(D / "src" / "a.txt"), u"a.txt", 0);
    Z->AddFile(S(D / "src" / "b.txt"), u"b.txt", 0);
    Z->Close();
    Z->Free();
  }
  Ecrire(D / "src" / "b.txt", "après");
  IPtr<IZipper> Ref = CreerZipper();
  Ref->Ouvrir(S(D / "ref.zip"));
  TCompresseurZipper* C = Construire<TCompresseurZipper>(Ref.get());
  IPtr<IInterface> G(static_cast<IAvecConteneur*>(C));
  TProgressionEssai* P = Construire<TProgressionEssai>();
  IPtr<IProgression> IP(P);
  C->SetProgression(IP.get());
  EXPECT_EQ(P->Appels, "MV");
  C->Ouvrir(S(D / "nouvelle"), false);
  TypeInformationsArchiveStream I;
  I.SetBaseDirectory(S(D / "src"));
  EXPECT_TRUE(C->AjouterFichier(S(D / "src" / "a.txt"), I));
  EXPECT_TRUE(C->AjouterFichier(S(D / "src" / "b.txt"), I));
  EXPECT_FALSE(C->AjouterFichier(S(D / "src" / "absent.txt"), I));
  TBytesStream Flux(TBytes{'x'});
  I.AvecDerniereModification = true;
  I.DerniereModification = 0x5A215C00;
  I.AvecAttributsExternes = true;
  I.AttributsExternes = 0x20;
  EXPECT_TRUE(C->AjouterFichierDepuisStream(u"flux.txt", &Flux, I));
  EXPECT_EQ(C->NombreFichiersArchives(), 3);
  EXPECT_EQ(P->Valeur, 2);  // one step per file added from disk
  auto* Z = dynamic_cast<TBVZipper*>(dynamic_cast<TObject*>(C->Zipper()))->Archive();
  EXPECT_EQ(Z->FileInfo(0).CompressionMethod, 0);  // copied compressed as it was
  EXPECT_EQ(Z->FileInfo(1).CompressionMethod, 8);  // changed: compressed again
  EXPECT_EQ(Z->FileInfo(2).ModifiedDateTime, 0x5A215C00u);
  EXPECT_EQ(Z->FileInfo(2).ExternalAttributes, 0x20u);
  C->Fermer();
  Ref->Fermer();
  TBVZipFile* L = Construire<TBVZipFile>();
  L->Open(S(D / "nouvelle.zip"), zmRead);
  EXPECT_EQ(L->Read(L->IndexOf(u"a.txt")), (TBytes{'i', 'n', 'c', 'h', 'a', 'n', 'g', 0xC3, 0xA9}));
  EXPECT_EQ(L->Read(L->IndexOf(u"b.txt")), (TBytes{'a', 'p', 'r', 0xC3, 0xA8, 's'}));
  L->Close();
  L->Free();
}

}  // namespace test_CompresseurZipperTest
