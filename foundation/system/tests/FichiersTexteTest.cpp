#include "foundation/system/FichiersTexte.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "DossierTemporaire.h"
#include "foundation/system/BVFile.h"
#include "foundation/system/EncodagesSysteme.h"
#include "foundation/system/EntitesSgml.h"
#include "foundation/base/Hexadecimal.h"
#include "foundation/system/UtilitairesChaines.h"

using namespace cy;
using cy::test::TDossierTemporaire;

namespace {
String LireOctets(const TBytes& B, const TEncoding* ADefaut, Int64* ATaille = nullptr) {
  TFluxMemoireTexte F(B);
  String S;
  const Int64 N = F.LireContenu(S, ADefaut);
  if (ATaille) *ATaille = N;
  return S;
}
}  // namespace

TEST(FichiersTexte, LectureSelonMarque) {
  struct Cas { TBytes Octets; const TEncoding* Defaut; String Attendu; } LCas[] = {
      {{0xEF, 0xBB, 0xBF, 0xC3, 0xA9}, TEncoding::ANSI(), u"é"},
      {{0xC3, 0xA9}, TEncoding::UTF8(), u"é"},
      {{0xC3, 0xA9}, TEncoding::ANSI(), u"Ã©"},
      {{0xC3, 0xA9}, nullptr, u"Ã©"},
      {{0xFF, 0xFE, 0xE9, 0x00, 0x41, 0x00}, TEncoding::UTF8(), u"éA"},
      {{0xFE, 0xFF, 0x00, 0xE9, 0x00, 0x41}, TEncoding::UTF8(), u"éA"},
      {{0x80, 0x9C}, TEncoding::ANSI(), u"€œ"},
      {{0xEF, 0xBB, 0xBF}, TEncoding::ANSI(), u""},
      {{}, TEncoding::UTF8(), u""},
      {{0xFF}, TEncoding::UTF8(), u"\uFFFD"},
  };
  for (const auto& C : LCas) {
    Int64 N = -1;
    EXPECT_EQ(LireOctets(C.Octets, C.Defaut, &N), C.Attendu);
    EXPECT_EQ(N, static_cast<Int64>(C.Octets.size()));
  }
}

TEST(FichiersTexte, EcritureAvecMarque) {
  struct Cas { String Texte; const TEncoding* Encodage; TBytes Attendu; } LCas[] = {
      {u"é", TEncoding::UTF8(), {0xEF, 0xBB, 0xBF, 0xC3, 0xA9}},
      {u"é", TEncoding::Unicode(), {0xFF, 0xFE, 0xE9, 0x00}},
      {u"é", EncodageBigEndianUnicode(), {0xFE, 0xFF, 0x00, 0xE9}},
      {u"é€", TEncoding::ANSI(), {0xE9, 0x80}},
      {u"", TEncoding::UTF8(), {}},
  };
  for (const auto& C : LCas) {
    TFluxMemoireTexte F;
    F.WriteBuffer("ancien contenu", 14);
    EXPECT_EQ(F.EcrireContenu(C.Texte, C.Encodage), static_cast<Int64>(C.Attendu.size()));
    EXPECT_EQ(F.Bytes(), C.Attendu);
    // Round trip whatever the reader's default.
    if (!C.Texte.empty() && C.Encodage != TEncoding::ANSI()) {
      EXPECT_EQ(LireOctets(F.Bytes(), TEncoding::ANSI()), C.Texte);
    }
  }
}

TEST(FichiersTexte, FichiersEtEcritureAtomique) {
  TDossierTemporaire D;
  const String F = D.F("texte.txt");
  EcrireFichierTexte(F, u"premier", TEncoding::UTF8());
  struct stat St;
  ASSERT_EQ(::stat(UTF8Encode(F).c_str(), &St), 0);
  EXPECT_EQ(St.st_mode & 0777, 0600u);
  EcrireFichierTexte(F, u"deuxième", TEncoding::UTF8(), 0644);
  String S;
  EXPECT_EQ(LireFichierTexte(F, S), 3 + 9);
  EXPECT_EQ(S, u"deuxième");
  ASSERT_EQ(::stat(UTF8Encode(F).c_str(), &St), 0);
  EXPECT_EQ(St.st_mode & 0777, 0644u);
  // No temporary file left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(D.Chemin), std::filesystem::directory_iterator()), 1);
  // A failed write (missing folder) raises and leaves nothing.
  EXPECT_THROW(EcrireFichierTexte(D.F("absent/x.txt"), u"x", TEncoding::UTF8()), Exception);
  {
    TFichierTexte T(D.F("flux.txt"), fmCreate);
    EXPECT_EQ(T.EcrireContenu(u"abc", TEncoding::UTF8()), 6);
    String L;
    EXPECT_EQ(T.LireContenu(L), 6);
    EXPECT_EQ(L, u"abc");
  }
  EXPECT_THROW(TFichierTexte(D.F("absent.txt"), fmOpenRead), EFOpenError);
}

TEST(FichiersTexte, EcritureAtomiqueRemplaceSansDemiFichier) {
  TDossierTemporaire D;
  const String F = D.F("base.dat");
  TFile::EcrireAtomique(F, TBytes(100000, 1));
  // Writing into a folder that refuses new files keeps the old content whole.
  ::chmod(D.Chemin.c_str(), 0500);
  if (::geteuid() != 0) {
    EXPECT_THROW(TFile::EcrireAtomique(F, TBytes(10, 2)), Exception);
    EXPECT_EQ(TFile::LireTout(F), TBytes(100000, 1));
  }
  ::chmod(D.Chemin.c_str(), 0700);
  TFile::EcrireAtomique(F, TBytes(10, 2));
  EXPECT_EQ(TFile::LireTout(F), TBytes(10, 2));
}

TEST(FichiersTexte, Ressources) {
  EnregistrerRessource(u"Aide", u"TEXTE", {0xEF, 0xBB, 0xBF, 'o', 'k'});
  TRessourceTexte R(u"aide", u"texte");
  String S;
  EXPECT_EQ(R.LireContenu(S), 5);
  EXPECT_EQ(S, u"ok");
  EXPECT_THROW(R.Write("x", 1), EWriteError);
  EXPECT_THROW(TRessourceTexte(u"absente", u"TEXTE"), EResNotFound);
  EXPECT_THROW(TRessourceTexte(u"../../etc/passwd", u"TEXTE"), EResNotFound);
}

TEST(EntitesSgml, Tables) {
  TEntitesXml X;
  EXPECT_EQ(X.ChercherEntiteParNom(u"apos")->GetCaractere(), u"'");
  EXPECT_EQ(X.ChercherEntiteParCaractere(60)->GetEntiteNommee(), u"&lt;");
  EXPECT_EQ(X.ChercherEntiteParCaractere(233)->GetEntiteNommee(), u"&#233;");
  EXPECT_EQ(X.ChercherEntiteParCaractere(0x1F600)->GetCaractere(), u"\U0001F600");
  IPtr<IEntiteSgml> E;
  for (const String& N : {String(u"#233"), String(u"#xE9"), String(u"#XE9"), String(u"#0xE9"), String(u"#$E9")}) {
    ASSERT_TRUE(X.TryChercherEntiteParNom(N, E)) << UTF8Encode(N);
    EXPECT_EQ(E->GetCode(), 233u);
    EXPECT_EQ(E->GetEntiteNumerique(), u"&#233;");
  }
  EXPECT_FALSE(X.TryChercherEntiteParNom(u"#4294967296", E));
  EXPECT_FALSE(X.TryChercherEntiteParNom(u"#", E));
  EXPECT_FALSE(X.TryChercherEntiteParNom(u"AMP", E));  // names are case-sensitive
  try {
    X.ChercherEntiteParNom(u"foo");
    FAIL();
  } catch (const Exception& Ex) {
    EXPECT_EQ(Ex.Message(), u"L'entité 'foo' est inconnue");
  }
  EXPECT_THROW(X.AjouterEntite(38, u"autre"), EListError);
  EXPECT_THROW(X.AjouterEntite(1000, u"amp"), EListError);
}

TEST(EntitesSgml, Textes) {
  EXPECT_EQ(EncoderEntitesXml(u"a<b & \"c\"", false), u"a&lt;b &amp; \"c\"");
  EXPECT_EQ(EncoderEntitesXml(u"a<b & \"c\"", true), u"a&lt;b &amp; &quot;c&quot;");
  EXPECT_EQ(DecoderEntitesXml(u"&amp;lt; &lt;x&gt; &quot;", true), u"&lt; <x> \"");
  TEntitesSgml T;
  T.AjouterEntite(233, u"eacute");
  T.AjouterEntite(338, u"OElig");
  T.AjouterEntite(8364, u"euro");
  EXPECT_EQ(DecoderEntites(u"caf&eacute; &amp;amp; &#233;&#x41;", T), u"café &amp; éA");
  EXPECT_EQ(DecoderEntites(u"caf&eacute; &amp;amp; &#233;&#x41;", T, true), u"café &amp;amp; é&#x41;");
  EXPECT_EQ(DecoderEntites(u"&amp;eacute; &#38;lt;", T), u"&eacute; &lt;");
  try {
    DecoderEntites(u"a & b", T);
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Une entité n'est pas terminée dans la chaîne \"a & b\".");
  }
  EXPECT_THROW(DecoderEntites(u"&foo;", T), Exception);
  const TEncoding* L1 = GetEncodageParPageDeCode(CP_LATIN1);
  EXPECT_EQ(EncoderCaracteresHorsEncodage(u"Œuvre à 20 €", L1, T), u"&OElig;uvre à 20 &euro;");
  EXPECT_EQ(EncoderCaracteresHorsEncodage(u"x\U0001F600y", L1, T), u"x&#128512;y");
  LibererEncodage(L1);
  EXPECT_EQ(SautsDeLigneEnHtml(u"a\r\nb\nc"), u"a<br>\r\nb\nc");
}

TEST(Hexadecimal, Conversions) {
  const Byte B[] = {0, 171};
  EXPECT_EQ(BufferEnHexa(B, 2, true), u"00AB");
  EXPECT_EQ(BufferEnHexa(B, 2, false), u"00ab");
  struct Cas { String Texte; bool Ok; TBytes Octets; } LCas[] = {
      {u"0aFF", true, {10, 255}}, {u"abc", false, {}}, {u"zz", false, {}}, {u"", true, {}}, {u"0g", false, {}},
  };
  for (const auto& C : LCas) {
    TBytes R{9};
    EXPECT_EQ(TryHexaEnOctets(C.Texte, R), C.Ok) << UTF8Encode(C.Texte);
    if (C.Ok) {
      EXPECT_EQ(R, C.Octets);
    }
  }
  try {
    HexaEnOctets(u"xy");
    FAIL();
  } catch (const EConvertError& E) {
    EXPECT_EQ(E.Message(), u"Valeur héxadécimale incorrecte");
  }
  Byte LBuf[2];
  EXPECT_FALSE(TryHexaEnBuffer(u"00", LBuf, 2));
  EXPECT_THROW(HexaEnBuffer(u"0", LBuf, 1), EConvertError);
  EXPECT_EQ(OctetsEnHexaUtf8({0xDE, 0xAD}), (TBytes{'D', 'E', 'A', 'D'}));
  EXPECT_EQ(HexaUtf8EnOctets({'d', 'e', 'A', 'D'}), (TBytes{0xDE, 0xAD}));
  EXPECT_THROW(HexaUtf8EnOctets({0xC3, 0xA9}), EConvertError);
}
