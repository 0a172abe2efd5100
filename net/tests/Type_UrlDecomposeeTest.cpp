#include <gtest/gtest.h>

#include "foundation/base/Chaine.h"
#include "foundation/serialisation/Base64.h"
#include "net/ExceptionWinhttp.h"
#include "net/Type_UrlDecomposee.h"

using namespace cy;

TEST(Type_UrlDecomposee, Decoupage) {
  struct {
    const char16_t* Url;
    bool Lu;
    const char16_t* Protocole;
    bool Https;
    const char16_t* Serveur;
    Word Port;
    const char16_t *Identifiant, *MotDePasse, *Chemin, *Extra;
  } Table[] = {
      {u"HTTPS://Serveur.Exemple.fr:8443/api/v1/eleves?limite=10#haut", true, u"https", true, u"Serveur.Exemple.fr",
       8443, u"", u"", u"/api/v1/eleves", u"?limite=10#haut"},
      {u"http://exemple.fr", true, u"http", false, u"exemple.fr", 80, u"", u"", u"", u""},
      {u"https://exemple.fr/", true, u"https", true, u"exemple.fr", 443, u"", u"", u"/", u""},
      {u"http://exemple.fr?x=1", true, u"http", false, u"exemple.fr", 80, u"", u"", u"", u"?x=1"},
      {u"http://exemple.fr#f", true, u"http", false, u"exemple.fr", 80, u"", u"", u"", u"#f"},
      {u"http://exemple.fr/a#f?x", true, u"http", false, u"exemple.fr", 80, u"", u"", u"/a", u"#f?x"},
      {u"http://jean:s3cr%40t@exemple.fr:81/p", true, u"http", false, u"exemple.fr", 81, u"jean", u"s3cr%40t", u"/p",
       u""},  // no unescaping
      {u"http://jean@exemple.fr/", true, u"http", false, u"exemple.fr", 80, u"jean", u"", u"/", u""},
      {u"http://jean:p@ss@exemple.fr/", true, u"http", false, u"exemple.fr", 80, u"jean", u"p@ss", u"/", u""},
      {u"http://[::1]:8080/x", true, u"http", false, u"::1", 8080, u"", u"", u"/x", u""},
      {u"http://[fe80::1]/", true, u"http", false, u"fe80::1", 80, u"", u"", u"/", u""},
      {u"ftp://fichiers.exemple.fr/pub", true, u"ftp", false, u"fichiers.exemple.fr", 80, u"", u"", u"/pub", u""},
      {u"FTP://f.fr:2121/", true, u"FTP", false, u"f.fr", 2121, u"", u"", u"/", u""},
      {u"http://exemple.fr/a b", true, u"http", false, u"exemple.fr", 80, u"", u"", u"/a b", u""},
      {u"serveur.exemple.fr", false, u"", false, nullptr, 0, nullptr, nullptr, nullptr, nullptr},
      {u"serveur:8080", false, u"serveur", false, nullptr, 0, nullptr, nullptr, nullptr, nullptr},
      {u"//serveur/x", false, u"", false, nullptr, 0, nullptr, nullptr, nullptr, nullptr},
      {u"http:/exemple.fr", false, u"http", false, nullptr, 0, nullptr, nullptr, nullptr, nullptr},
      {u"http://", false, u"http", false, nullptr, 0, nullptr, nullptr, nullptr, nullptr},
      {u"http:///chemin", false, u"http", false, nullptr, 0, nullptr, nullptr, nullptr, nullptr},
      {u"http://exemple.fr:/", false, u"http", false, nullptr, 0, nullptr, nullptr, nullptr, nullptr},
      {u"http://exemple.fr:0/", false, u"http", false, nullptr, 0, nullptr, nullptr, nullptr, nullptr},
      {u"http://exemple.fr:65536/", false, u"http", false, nullptr, 0, nullptr, nullptr, nullptr, nullptr},
      {u"http://exemple.fr:8a/", false, u"http", false, nullptr, 0, nullptr, nullptr, nullptr, nullptr},
      {u"http://exemple.fr:80:81/", false, u"http", false, nullptr, 0, nullptr, nullptr, nullptr, nullptr},
      {u"http://[::1/", false, u"http", false, nullptr, 0, nullptr, nullptr, nullptr, nullptr},
      {u"http://[::1]x/", false, u"http", false, nullptr, 0, nullptr, nullptr, nullptr, nullptr},
      {u"http://exe mple.fr/", false, u"http", false, nullptr, 0, nullptr, nullptr, nullptr, nullptr},
      {u"http://exemple.fr/a\r\nHost: autre", false, u"http", false, nullptr, 0, nullptr, nullptr, nullptr, nullptr},
      {u"http://user@/", false, u"http", false, nullptr, 0, nullptr, nullptr, nullptr, nullptr},
      {u"", false, u"", false, nullptr, 0, nullptr, nullptr, nullptr, nullptr},
  };
  for (const auto& C : Table) {
    TypeUrlDecomposee U;
    U.NomServeur = u"inchangé";
    EXPECT_EQ(U.TrySetUrlComplete(C.Url), C.Lu) << UTF8Encode(C.Url);
    EXPECT_EQ(U.Protocole, C.Protocole) << UTF8Encode(C.Url);  // set in every case
    if (!C.Lu) {
      EXPECT_EQ(U.NomServeur, u"inchangé");
      EXPECT_THROW(TypeUrlDecomposee::Create(C.Url), EExceptionWinhttp);
      continue;
    }
    EXPECT_EQ(U.Https, C.Https) << UTF8Encode(C.Url);
    EXPECT_EQ(U.NomServeur, C.Serveur) << UTF8Encode(C.Url);
    EXPECT_EQ(U.PortTcp, C.Port) << UTF8Encode(C.Url);
    EXPECT_EQ(U.Identifiant, C.Identifiant) << UTF8Encode(C.Url);
    EXPECT_EQ(U.MotDePasse, C.MotDePasse) << UTF8Encode(C.Url);
    EXPECT_EQ(U.ParamUrl, C.Chemin) << UTF8Encode(C.Url);
    EXPECT_EQ(U.ExtraInfo, C.Extra) << UTF8Encode(C.Url);
  }
  try {
    TypeUrlDecomposee::Create(u"exemple.fr");
    FAIL();
  } catch (const EExceptionWinhttp& E) {
    EXPECT_EQ(E.Code(), ERROR_WINHTTP_UNRECOGNIZED_SCHEME);
    EXPECT_TRUE(StartsStr(u"Échec de la requête http (WinHttpCrackUrl - 0x00002EE6)\r\n", E.Message())) << E.what();
  }
}

TEST(Type_UrlDecomposee, AllerRetour) {
  // Split then joined: the same text, except the parts the join writes in its
  // own way (scheme case, default port).
  struct {
    const char16_t *Url, *Reecrit;
  } Table[] = {
      {u"http://exemple.fr/a/b?c=d&e#f", nullptr},
      {u"https://exemple.fr:8443/", nullptr},
      {u"http://jean:secret@exemple.fr:8080/x?y", nullptr},
      {u"http://jean@exemple.fr/", nullptr},
      {u"http://[::1]:8080/x", nullptr},
      {u"https://[fe80::1]/", nullptr},
      {u"ftp://fichiers.exemple.fr/pub", nullptr},  // written back with its own word
      {u"ftp://fichiers.exemple.fr:21/pub", nullptr},
      {u"http://exemple.fr", nullptr},
      {u"http://exemple.fr?q", nullptr},
      {u"HTTPS://Exemple.FR:443/Chemin", u"https://Exemple.FR/Chemin"},
      {u"http://exemple.fr:80/", u"http://exemple.fr/"},
      {u"ftp://f.fr:80/", u"ftp://f.fr/"},
  };
  for (const auto& C : Table) {
    const TypeUrlDecomposee U = TypeUrlDecomposee::Create(C.Url);
    String R;
    ASSERT_TRUE(U.TryGetUrlComplete(R)) << UTF8Encode(C.Url);
    EXPECT_EQ(R, C.Reecrit ? C.Reecrit : C.Url);
    EXPECT_EQ(U.GetUrlComplete(), R);
    // And the rebuilt text splits into the same parts.
    const TypeUrlDecomposee V = TypeUrlDecomposee::Create(R);
    EXPECT_EQ(V.NomServeur, U.NomServeur);
    EXPECT_EQ(V.PortTcp, U.PortTcp);
    EXPECT_EQ(V.Https, U.Https);
    EXPECT_EQ(V.ParamUrl + V.ExtraInfo, U.ParamUrl + U.ExtraInfo);
    EXPECT_EQ(V.Identifiant, U.Identifiant);
    EXPECT_EQ(V.MotDePasse, U.MotDePasse);
  }
  // Parts set by hand.
  TypeUrlDecomposee U;
  U.Https = true;
  U.NomServeur = u"serveur";
  U.PortTcp = 0;  // the scheme's default
  U.ParamUrl = u"chemin";
  EXPECT_EQ(U.GetUrlComplete(), u"https://serveur/chemin");
  // Parts that do not make a URL: no server, a delimiter in the server, a
  // line break in the path.
  for (auto Modifier : {+[](TypeUrlDecomposee& X) { X.NomServeur.clear(); },
                        +[](TypeUrlDecomposee& X) { X.NomServeur = u"a/b"; },
                        +[](TypeUrlDecomposee& X) { X.ParamUrl = u"/a\r\nX-Injection: 1"; }}) {
    TypeUrlDecomposee X = U;
    Modifier(X);
    String R = u"avant";
    EXPECT_FALSE(X.TryGetUrlComplete(R));
    EXPECT_EQ(R, u"");
    try {
      X.GetUrlComplete();
      FAIL();
    } catch (const EExceptionWinhttp& E) {
      EXPECT_TRUE(StartsStr(u"Échec de la requête http (WinHttpCreateUrl - 0x", E.Message())) << E.what();
    }
  }
}

TEST(Type_UrlDecomposee, AuthentificationBasique) {
  TypeUrlDecomposee U = TypeUrlDecomposee::Create(u"http://Aladdin:open%20sesame@exemple.fr/");
  U.MotDePasse = u"open sesame";
  EXPECT_EQ(U.AuthentificationBasique(), u"Authorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==");
  U.MotDePasse.clear();  // the user name followed by the colon
  EXPECT_EQ(U.AuthentificationBasique(), u"Authorization: Basic " + EncoderBase64(TBytes{'A', 'l', 'a', 'd', 'd', 'i', 'n', ':'}));
  U.Identifiant = u"élève";  // ANSI code page: one byte per letter
  EXPECT_EQ(U.AuthentificationBasique(), u"Authorization: Basic 6WzodmU6");
  U.Identifiant.clear();
  U.MotDePasse = u"secret";
  EXPECT_EQ(U.AuthentificationBasique(), u"");
}

TEST(ExceptionWinhttp, Messages) {
  const Cardinal LSansCode = 0;
  EXPECT_EQ(EExceptionWinhttp(LSansCode, u"").Message(), u"Échec de la requête http");
  EXPECT_EQ(EExceptionWinhttp(LSansCode, u"WinHttpOpen").Message(), u"Échec de la requête http (WinHttpOpen)");
  struct {
    Cardinal Code;
    const char16_t *Complement, *Attendu;
  } Table[] = {
      {12153, u"WinHttpReceiveResponse",
       u"Échec de la requête http (WinHttpReceiveResponse - 0x00002F79)\r\nEntête HTTP invalide."},
      {12178, u"", u"Échec de la requête http (0x00002F92)\r\nAuncun proxy n'a pu être localisé pour l'URL spécifiée."},
      {12185, u"x",
       u"Échec de la requête http (x - 0x00002F99)\r\nLe contexte pour le certificat SSL client ne dispose pas d'une "
       u"clé privée associée."},
      {12186, u"x",
       u"Échec de la requête http (x - 0x00002F9A)\r\nL'application n'a pas les privilèges requis pour accéder à la "
       u"clé privée associée au certificat client."},
      {12999, u"WinHttpSetOption, 84", u"Échec de la requête http (WinHttpSetOption, 84 - 0x000032C7)\r\nErreur non précisée."},
      {0x80090321, u"y", u"Échec de la requête http (y - 0x80090321)\r\nErreur non précisée."},
      {99999, u"", u"Échec de la requête http (0x0001869F)\r\nErreur non précisée."},
  };
  for (const auto& C : Table) {
    const EExceptionWinhttp E(C.Code, C.Complement);
    EXPECT_EQ(E.Message(), C.Attendu) << C.Code;
    EXPECT_EQ(E.Code(), C.Code);
    EXPECT_EQ(MessageErreurWinhttp(C.Code, C.Complement), C.Attendu);
  }
  // A code that has a text gets it after the line break.
  const String M = MessageErreurWinhttp(ERROR_WINHTTP_CANNOT_CONNECT, u"WinHttpConnect");
  EXPECT_TRUE(StartsStr(u"Échec de la requête http (WinHttpConnect - 0x00002EFD)\r\n", M));
  EXPECT_FALSE(EndsStr(u"\r\n", M));
  EXPECT_FALSE(EndsStr(u"Erreur non précisée.", M));
  EXPECT_FALSE(EndsStr(u"\r\n", MessageErreurWinhttp(2, u"")));  // a system error number has its text
}
