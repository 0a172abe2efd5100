#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>

#include "foundation/base/Chaine.h"
#include "foundation/base/DateUtils.h"
#include "foundation/base/Exception.h"
#include "net/UtilitaireConnexionHttp.h"

using namespace cy;

namespace test_UtilitaireConnexionHttp {

using U = TUtilitaireConnexionHttp;

// Runs the test in a known local time zone (Paris: UTC+1 in winter, UTC+2 in
// summer), then restores the process's own.
struct TFuseauParis {
  std::string FAncien;
  bool FAvait;
  TFuseauParis() {
    const char* A = std::getenv("TZ");
    FAvait = A != nullptr;
    if (A) FAncien = A;
    ::setenv("TZ", "Europe/Paris", 1);
    ::tzset();
  }
  ~TFuseauParis() {
    if (FAvait)
      ::setenv("TZ", FAncien.c_str(), 1);
    else
      ::unsetenv("TZ");
    ::tzset();
  }
};

TDateTime Date(Word A, Word M, Word J, Word H, Word Mi, Word S) { return EncodeDateTime(A, M, J, H, Mi, S, 0); }

String EnTexte(TDateTime D) {
  Word A, M, J, H, Mi, S, Ms;
  DecodeDateTime(D, A, M, J, H, Mi, S, Ms);
  if (Ms >= 500) {  // rounding of the real representation
    D = TDateTime(D.Valeur + 1.0 / 86400000);
    DecodeDateTime(D, A, M, J, H, Mi, S, Ms);
  }
  return Format(u"%.4d-%.2d-%.2d %.2d:%.2d:%.2d", A, M, J, H, Mi, S);
}

struct TChamp {
  bool Trouve;
  String Fichier;
  std::string Valeur;
};

TChamp Champ(const String& ANom, const String& AFrontiere, const std::string& ACorps) {
  TChamp R;
  TBytes V{1, 2, 3};
  R.Fichier = u"avant";
  R.Trouve = U::ExtraireDonneeFormulaireMultiPartie(ANom, AFrontiere, ACorps, R.Fichier, V);
  R.Valeur.assign(V.begin(), V.end());
  return R;
}

String Formats(const String& AEntete) {
  const auto L = U::GetFormatsCompressionAcceptes(AEntete);
  String R;
  for (Integer I = 0; I < L->Count(); ++I)
    R += (I ? u" " : u"") + L->Items(I).Nom() + u"=" + FloatToStrGeneral(L->Items(I).Poids());
  return R;
}

}  // namespace test_UtilitaireConnexionHttp

using namespace test_UtilitaireConnexionHttp;

TEST(UtilitaireConnexionHttp, CheminsAbsolus) {
  struct {
    const char16_t *Chemin, *Attendu;
  } Table[] = {
      {u"", u""},
      {u".", u""},
      {u"..", u""},
      {u"C:\\..\\Windows\\x.txt", u"C:\\Windows\\x.txt"},  // ".." right under the drive is dropped
      {u"C:\\.", u"C:\\"},
      {u"C:\\", u"C:\\"},
      {u"C:\\a\\b\\..\\c", u"C:\\a\\c"},
      {u"C:\\a\\.\\b\\.\\c", u"C:\\a\\b\\c"},
      {u"C:\\a\\b\\.", u"C:\\a\\b"},
      {u"C:\\a\\..\\..\\..\\b", u"C:\\b"},
      {u"\\\\serveur\\partage\\..\\..\\x", u"\\\\serveur\\x"},  // never above the server
      {u"\\\\serveur\\.", u"\\\\serveur\\"},
      {u"\\docs\\..\\x", u"\\x"},
      {u"\\..\\..\\x", u"\\x"},
      {u"a\\..\\b", u"b"},
      {u"a\\b\\..\\..\\..\\c", u"c"},
      {u"..\\x", u"x"},
      {u"C:..\\x", u"C:x"},
      {u"C:\\a\\..b\\c", u"C:\\a\\..b\\c"},  // a name that begins with two dots is a name
      {u"C:\\a\\...\\c", u"C:\\a\\...\\c"},
      {u"C:\\a\\b\\..", u"C:\\a"},
  };
  for (const auto& C : Table) EXPECT_EQ(U::AbsolutisePath(C.Chemin), C.Attendu) << UTF8Encode(C.Chemin);
  // A long hostile path ends with nothing above its root.
  String LLong = u"C:";
  for (int I = 0; I < 2000; ++I) LLong += u"\\..\\.";
  EXPECT_EQ(U::AbsolutisePath(LLong + u"\\x"), u"C:\\x");
}

TEST(UtilitaireConnexionHttp, DatesHttp) {
  TFuseauParis LParis;
  // Winter (UTC+1) and summer (UTC+2) local times written as GMT.
  EXPECT_EQ(U::RFC1123_Date(Date(1994, 11, 6, 9, 49, 37)), u"Sun, 06 Nov 1994 08:49:37 GMT");
  EXPECT_EQ(U::RFC1123_Date(Date(2024, 7, 1, 2, 0, 0)), u"Mon, 01 Jul 2024 00:00:00 GMT");
  EXPECT_EQ(U::RFC1123_Date(Date(2000, 1, 1, 0, 30, 5)), u"Fri, 31 Dec 1999 23:30:05 GMT");
  EXPECT_EQ(U::RFC1123_Date(Date(2026, 12, 17, 12, 0, 0)), u"Thu, 17 Dec 2026 11:00:00 GMT");
  EXPECT_EQ(U::RFC1123_Date(Date(1900, 1, 1, 12, 0, 0)).substr(0, 16), u"Mon, 01 Jan 1900");
  EXPECT_EQ(U::RFC1123_Date(Date(1899, 12, 29, 12, 0, 0)).substr(0, 4), u"Fri,");  // before day 0

  struct {
    const char16_t *Texte, *Local;
  } Table[] = {
      // The three forms of the HTTP date, all UTC.
      {u"Sun, 06 Nov 1994 08:49:37 GMT", u"1994-11-06 09:49:37"},
      {u"Sunday, 06-Nov-94 08:49:37 GMT", u"1994-11-06 09:49:37"},
      {u"Sun Nov  6 08:49:37 1994", u"1994-11-06 09:49:37"},
      {u"Tue Jul 16 23:00:00 2024", u"2024-07-17 01:00:00"},
      {u"Wednesday, 01-Jan-25 00:00:00 GMT", u"2025-01-01 01:00:00"},
      {u"Friday, 31-Dec-99 23:59:59 GMT", u"2000-01-01 00:59:59"},
      // Without "GMT" the fixed-position form is taken as local time.
      {u"Sun, 06 Nov 1994 08:49:37", u"1994-11-06 08:49:37"},
      {u"Sun, 06 Nov 1994 08:49:37 UTC", u"1994-11-06 08:49:37"},
      // Fixed positions: the names are not checked.
      {u"XXX, 29 Feb 2024 12:00:00 GMT", u"2024-02-29 13:00:00"},
      {u"Mon, 01 Jan 2024 00:00:xx GMT", u"2024-01-01 01:00:00"},  // an unreadable number counts as 0
  };
  for (const auto& C : Table) EXPECT_EQ(EnTexte(U::RFC1123_StrToDate(C.Texte)), C.Local) << UTF8Encode(C.Texte);

  // Impossible dates and times, and texts in none of the forms, raise the
  // conversion error and never read past their end.
  for (const char16_t* T : {u"", u"Sun", u"Sun, 06", u"Sun, 31 Feb 1994 08:49:37 GMT", u"Sun, 06 Xyz 1994 08:49:37 GMT",
                            u"Sun, 06 Nov 1994 25:00:00 GMT", u"Sun, 06 Nov 1994 08:60:00 GMT", u"Sun, 06 Nov 0000 08:49:37 GMT",
                            u"Sun, -1 Nov 1994 08:49:37 GMT", u"Sunday, 06-Nov-94 08:49:37", u"Sun Nov 31 08:49:37 1994",
                            u"Sun Nov  6 08:49:37 94", u"pas une date du tout"})
    EXPECT_THROW(U::RFC1123_StrToDate(T), EConvertError) << UTF8Encode(T);

  // Written then read back: the same date to the second, in both seasons.
  for (TDateTime D : {Date(2024, 1, 15, 10, 11, 12), Date(2024, 8, 15, 23, 59, 59), Date(1970, 1, 1, 1, 0, 0),
                      Date(2099, 12, 31, 23, 0, 0)})
    EXPECT_EQ(EnTexte(U::RFC1123_StrToDate(U::RFC1123_Date(D))), EnTexte(D));
}

TEST(UtilitaireConnexionHttp, ChampsMultiParties) {
  const std::string LCorps =
      "preambule\r\n"
      "--XyZ\r\n"
      "Content-Disposition: form-data; name=\"titre\"\r\n"
      "\r\n"
      "Bonjour\r\n"
      "--XyZ\r\n"
      "content-disposition: form-data; name=\"fichier\"; filename=\"r\xc3\xa9sum\xc3\xa9.txt\"\r\n"
      "Content-Type: text/plain\r\n"
      "\r\n"
      "ligne 1\r\nligne 2\r\n--X\r\n"
      "\r\n"
      "--XyZ\r\n"
      "Content-Disposition: form-data; name=\"vide\"\r\n"
      "\r\n"
      "\r\n"
      "--XyZ\r\n"
      "Content-Type: text/plain\r\n"
      "\r\n"
      "sans disposition\r\n"
      "--XyZ\r\n"
      "Content-Disposition: form-data; name=\"titre2\"\r\n"
      "\r\n"
      "second\r\n"
      "--XyZ\r\n"
      "Content-Disposition: form-data; name=\"\xc3\xa9l\xc3\xa8ve\"\r\n"
      "\r\n"
      "Zo\xc3\xa9\r\n"
      "--XyZ--\r\n";
  struct {
    const char16_t* Nom;
    String Frontiere;
    bool Trouve;
    const char16_t* Fichier;
    std::string Valeur;
  } Table[] = {
      {u"titre", u"XyZ", true, u"", "Bonjour"},
      {u"TITRE", u"XyZ", true, u"", "Bonjour"},  // names compare without case
      {u"fichier", u"XyZ", true, u"résumé.txt", "ligne 1\r\nligne 2\r\n--X\r\n"},  // a near-boundary inside the value
      {u"vide", u"XyZ", true, u"", ""},
      {u"titre2", u"XyZ", true, u"", "second"},  // not taken by "titre"
      {u"élève", u"XyZ", true, u"", "Zo\xc3\xa9"},
      {u"tit", u"XyZ", false, u"", ""},  // a prefix of a name is not the name
      {u"absent", u"XyZ", false, u"", ""},
      {u"titre", u"xyz", false, u"", ""},  // the boundary is compared exactly
      {u"titre", u"", false, u"", ""},
      {u"titre", u"Xy", false, u"", ""},
      {u"titre", String(71, u'X'), false, u"", ""},
  };
  for (const auto& C : Table) {
    const TChamp R = Champ(C.Nom, C.Frontiere, LCorps);
    EXPECT_EQ(R.Trouve, C.Trouve) << UTF8Encode(C.Nom);
    EXPECT_EQ(R.Fichier, C.Fichier) << UTF8Encode(C.Nom);
    EXPECT_EQ(R.Valeur, C.Valeur) << UTF8Encode(C.Nom);
  }
}

TEST(UtilitaireConnexionHttp, ChampsMultiPartiesHostiles) {
  struct {
    const char* Cas;
    String Frontiere;
    std::string Corps;
    bool Trouve;
    std::string Valeur;
  } Table[] = {
      {"corps vide", u"b", "", false, ""},
      {"delimiteur seul", u"b", "--b\r\n", false, ""},
      {"en-tetes sans fin", u"b", "--b\r\nContent-Disposition: form-data; name=\"a\"", false, ""},
      {"sans ligne vide", u"b", "--b\r\nContent-Disposition: form-data; name=\"a\"\r\n", true, ""},
      {"valeur sans fin", u"b", "--b\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\nabc", true, ""},
      {"nom sans guillemet fermant", u"b", "--b\r\nContent-Disposition: form-data; name=\"a\r\n\r\nx\r\n--b", false, ""},
      {"frontiere avec caracteres speciaux", u"(.*)+?[]", "--(.*)+?[]\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\nv\r\n--(.*)+?[]--",
       true, "v"},
      {"frontiere avec CR LF", u"b\r\n--b", "--b\r\n--b\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\nv\r\n--b\r\n--b",
       true, "v"},
      {"frontiere dans la valeur", u"b", "--b\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\nx--b\r\n--b", true, "x--b"},
      {"octets nuls", u"b", std::string("--b\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n") + std::string("\0\0\xff", 3) + "\r\n--b", true,
       std::string("\0\0\xff", 3)},
      {"parties sans nom", u"b", "--b\r\nContent-Disposition: form-data\r\n\r\nx\r\n--b\r\n--b\r\n", false, ""},
      {"frontiere en fin de corps", u"b", "x\r\n--b", false, ""},
  };
  for (const auto& C : Table) {
    const TChamp R = Champ(u"a", C.Frontiere, C.Corps);
    EXPECT_EQ(R.Trouve, C.Trouve) << C.Cas;
    EXPECT_EQ(R.Valeur, C.Valeur) << C.Cas;
  }
  // Many small parts before the asked one are walked through.
  std::string LCorps;
  for (int I = 0; I < 20000; ++I) LCorps += "--b\r\nContent-Disposition: form-data; name=\"p\"\r\n\r\n.\r\n";
  LCorps += "--b\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\nfin\r\n--b--";
  EXPECT_EQ(Champ(u"a", u"b", LCorps).Valeur, "fin");
  // The byte-array form reads the same.
  const TBytes LOctets(LCorps.begin(), LCorps.end());
  String F;
  TBytes V;
  EXPECT_TRUE(U::ExtraireDonneeFormulaireMultiPartie(u"a", u"b", LOctets, F, V));
  EXPECT_EQ(V, (TBytes{'f', 'i', 'n'}));
}

TEST(UtilitaireConnexionHttp, CodagesAcceptes) {
  struct {
    const char16_t *Entete, *Attendu;
  } Table[] = {
      {u"gzip, deflate", u"gzip=1 deflate=1 identity=0.5"},
      {u"deflate;q=0.5,gzip", u"gzip=1 deflate=0.5 identity=0.25"},
      {u"gzip;q=0.8, *;q=0.1", u"gzip=0.8 *=0.1"},  // "*" named: no identity added
      {u"IDENTITY, gzip;q=0.3", u"IDENTITY=1 gzip=0.3"},
      {u"gzip; q=0.5", u"gzip=1 q=0.5=1 identity=0.5"},  // after a blank the parameter is an item of its own
      {u"gzip;q=0.5;level=1", u"gzip=1 identity=0.5"},  // two parameters: weight 1
      {u"gzip;q=abc", u"gzip=1 identity=0.5"},
      {u"gzip;Q=0.2", u"gzip=0.2 identity=0.1"},
      {u"gzip;q=0, br", u"br=1 identity=0.5 gzip=0"},  // weight 0 stays, at the end
      {u"", u"identity=0.5"},
      {u"  ", u"identity=0.5"},
      {u"\"g,z\", br", u"g,z=1 br=1 identity=0.5"},
      {u"\"a\"\"b\"", u"a\"b=1 identity=0.5"},
      {u"gzip,", u"gzip=1 identity=0.5"},
      {u",,,", u"identity=0.5"},
      {u"gzip;q=nan, br;q=inf", u"gzip=1 br=1 identity=0.5"},
      {u"a;q=2, b;q=0.5", u"a=2 b=0.5 identity=0.25"},
  };
  for (const auto& C : Table) EXPECT_EQ(Formats(C.Entete), C.Attendu) << UTF8Encode(C.Entete);
  const auto L = U::GetFormatsCompressionAcceptes(u"GZip, deflate");
  EXPECT_TRUE(L->Contient(u"gzip"));
  EXPECT_TRUE(L->Contient(u"Identity"));
  EXPECT_FALSE(L->Contient(u"br"));
  // A huge header costs no more than sorting it.
  String LLong;
  for (int I = 0; I < 50000; ++I) LLong += u"c" + IntToStr(I % 7) + u";q=0." + IntToStr(I % 9) + u",";
  EXPECT_EQ(U::GetFormatsCompressionAcceptes(LLong)->Count(), 50001);
}

TEST(UtilitaireConnexionHttp, ParametresEtStatuts) {
  struct {
    const char16_t *Parametres, *Nom;
    bool Trouve;
    const char16_t* Valeur;
  } Table[] = {
      {u"a=1&&b=2&fin", u"fin", true, u""},
      {u"a=1&&b=2&fin", u"B", true, u"2"},
      {u"Nom=x%20y&nom=z", u"nom", true, u"x%20y"},  // the first one, not decoded
      {u"a=1=2", u"a", true, u"1=2"},
      {u"a=1", u"b", false, u""},
      {u"", u"a", false, u""},
      {u"&", u"", true, u""},
      {u"=v", u"", true, u"v"},
  };
  for (const auto& C : Table) {
    String V = u"avant";
    EXPECT_EQ(U::ExtraireParametreHttp(C.Parametres, C.Nom, V), C.Trouve) << UTF8Encode(C.Parametres);
    EXPECT_EQ(V, C.Valeur) << UTF8Encode(C.Parametres);
  }
  EXPECT_EQ(U::DescriptionStatut(200), u"OK");
  EXPECT_EQ(U::MessageStatut(200), u"");
  EXPECT_EQ(U::DescriptionStatut(404), u"Not Found");
  EXPECT_EQ(U::MessageStatut(404), u"The server has not found anything matching the requested address (URI) ( not found ).");
  EXPECT_EQ(U::DescriptionStatut(416), u"Requested range unsatifiable");
  EXPECT_EQ(U::DescriptionStatut(422), u"Unprocessable Entity");
  EXPECT_EQ(U::MessageStatut(422), u"");
  EXPECT_EQ(U::MessageStatut(306), u"Switch Proxy");
  for (Integer C : {402, 408, 410, 502, 0, -1, 999}) {
    EXPECT_EQ(U::DescriptionStatut(C), u"") << C;
    EXPECT_EQ(U::MessageStatut(C), u"") << C;
  }
  EXPECT_EQ(U::DescriptionStatut(65536 + 500), u"Internal Server Error");  // compared as a 16-bit number
}
