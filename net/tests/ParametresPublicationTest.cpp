#include <gtest/gtest.h>

#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"
#include "net/ParametresPublication.h"

using namespace cy;

TEST(ParametresPublication, PrefixeUrl) {
  struct {
    const char16_t* Adresse;
    Word Port;
    bool Chiffre;
    const char16_t *Racine, *Attendu;
  } Table[] = {
      {u"", 8080, false, u"Svc", u"http://+:8080/Svc/"},
      {u"0.0.0.0", 8080, false, u"Svc", u"http://+:8080/Svc/"},
      {u"192.168.1.10", 443, true, u"", u"https://192.168.1.10:443/"},
      {u"10.0.0.1", 80, false, u"a/b", u"http://10.0.0.1:80/a/b/"},
  };
  for (const auto& L : Table) {
    TypeParametresPublication P;
    P.AdresseIPEcoute = L.Adresse;
    P.PortTcpEcoute = L.Port;
    P.Chiffre = L.Chiffre;
    P.Racine = L.Racine;
    EXPECT_EQ(P.GetPrefixeUrl(), L.Attendu);
  }
}

TEST(ParametresPublication, UrlLocaleEtPublique) {
  TypeParametresPublication P;
  P.PortTcpEcoute = 8080;
  P.Racine = u"Svc";
  EXPECT_EQ(P.GetUrlLocale(), u"");
  EXPECT_EQ(P.GetUrlPublique(), u"");
  P.NomMachineLocal = u"SERVEUR-EDT";
  EXPECT_EQ(P.GetUrlLocale(), u"http://serveur-edt:8080/Svc/");
  P.PortTcpEcoute = 0;
  P.Racine.clear();
  EXPECT_EQ(P.GetUrlLocale(), u"http://serveur-edt");
  P.Chiffre = true;
  P.PortTcpEcoute = 443;
  EXPECT_EQ(P.GetUrlLocale(), u"https://serveur-edt");
  EXPECT_EQ(P.GetUrlPublique(), u"https://serveur-edt");
  P.AdressePublique = u"https://edt.exemple.fr/public";
  EXPECT_EQ(P.GetUrlPublique(), u"https://edt.exemple.fr/public");
}

TEST(ParametresPublication, ConversionDeLaFormeTexte) {
  TypeParametresPublicationV1 V1;
  V1.AdresseIPEcoute = u"10.0.0.1";
  V1.PortTcpEcoute = u"8o8o";
  V1.AdresseIPEcouteAdmin = u"127.0.0.1";
  V1.PortTcpAdmin = u"9090";
  V1.Chiffre = true;
  V1.Racine = u"Svc";
  V1.AdressesIPLocale = {u"10.0.0.1", u"10.0.0.2"};
  V1.NomMachineLocal = u"poste";
  V1.AdressePublique = u"https://public/";
  V1.PortTcpPublic = u"70000";  // outside a port's range
  V1.DateDerniereUtilisation = TDateTime(45000.5);
  const TypeParametresPublication P(V1);
  EXPECT_EQ(P.AdresseIPEcoute, u"10.0.0.1");
  EXPECT_EQ(P.PortTcpEcoute, 0);
  EXPECT_EQ(P.AdresseIPEcouteAdmin, u"127.0.0.1");
  EXPECT_EQ(P.PortTcpAdmin, 9090);
  EXPECT_TRUE(P.Chiffre);
  EXPECT_EQ(P.Racine, u"Svc");
  EXPECT_EQ(P.AdressesIPLocale, (TArray<String>{u"10.0.0.1", u"10.0.0.2"}));
  EXPECT_EQ(P.NomMachineLocal, u"poste");
  EXPECT_EQ(P.AdressePublique, u"https://public/");
  EXPECT_EQ(P.PortTcpPublic, 0);
  EXPECT_EQ(P.DateDerniereUtilisation, TDateTime(45000.5));
}

TEST(PrefixesUrl, Decomposition) {
  struct {
    const char16_t* Texte;
    bool Valide;
    bool Https;
    const char16_t* Hote;
    Word Port;
    const char16_t* Racine;
  } Table[] = {
      {u"http://+:8080/Svc/", true, false, u"+", 8080, u"/Svc/"},
      {u"HTTPS://192.168.1.10:443/", true, true, u"192.168.1.10", 443, u"/"},
      {u"http://*:80/a/b", true, false, u"+", 80, u"/a/b/"},
      {u"http://0.0.0.0:80", true, false, u"+", 80, u"/"},
      {u"http://[::1]:8443/x/", true, false, u"::1", 8443, u"/x/"},
      {u"http://Serveur:81/", true, false, u"serveur", 81, u"/"},
      {u"http://+/Svc/", false, false, nullptr, 0, nullptr},         // no port
      {u"http://+:0/", false, false, nullptr, 0, nullptr},
      {u"http://+:65536/", false, false, nullptr, 0, nullptr},
      {u"http://+:80x/", false, false, nullptr, 0, nullptr},
      {u"ftp://+:21/", false, false, nullptr, 0, nullptr},
      {u"http://+:80/a b/", false, false, nullptr, 0, nullptr},
      {u"http://+:80/a/../b/", false, false, nullptr, 0, nullptr},
      {u"http://+:80//", false, false, nullptr, 0, nullptr},
      {u"http://+:80/a?b", false, false, nullptr, 0, nullptr},
      {u"http://[::1/", false, false, nullptr, 0, nullptr},
      {u"", false, false, nullptr, 0, nullptr},
  };
  for (const auto& L : Table) {
    TypePrefixeUrl P;
    EXPECT_EQ(TypePrefixeUrl::EssayerDecomposer(L.Texte, P), L.Valide) << UTF8Encode(L.Texte);
    if (!L.Valide || !L.Hote) continue;
    EXPECT_EQ(P.Https, L.Https);
    EXPECT_EQ(P.Hote, L.Hote);
    EXPECT_EQ(P.Port, L.Port);
    EXPECT_EQ(P.Racine, L.Racine);
  }
  EXPECT_THROW(TypePrefixeUrl::Decomposer(u"http://+/"), EArgumentException);
}

TEST(PrefixesUrl, EnregistrementEtRetrait) {
  TTablePrefixesUrl T;
  T.Ajouter(u"http://+:8080/Svc/", 1);
  T.Ajouter(u"http://+:8080/Admin/", 2);
  T.Ajouter(u"https://+:8080/Svc/", 3);  // other scheme
  T.Ajouter(u"http://127.0.0.1:8080/Svc/", 4);  // named host
  EXPECT_THROW(T.Ajouter(u"http://*:8080/svc", 5), EListError);
  EXPECT_THROW(T.Ajouter(u"http:/+:8080/", 5), EArgumentException);
  EXPECT_EQ(T.Count(), 4);
  EXPECT_TRUE(T.Enlever(u"http://+:8080/SVC/"));
  EXPECT_FALSE(T.Enlever(u"http://+:8080/Svc/"));
  EXPECT_FALSE(T.Enlever(u"pas un préfixe"));
  EXPECT_EQ(T.Count(), 3);
}

TEST(PrefixesUrl, LaRacineLaPlusLongueChoisitLeService) {
  TTablePrefixesUrl T;
  T.Ajouter(u"http://+:8080/", 1);
  T.Ajouter(u"http://+:8080/Svc/", 2);
  T.Ajouter(u"http://+:8080/Svc/api/", 3);
  T.Ajouter(u"http://127.0.0.1:8080/Svc/", 4);
  T.Ajouter(u"https://+:8443/Svc/", 5);
  T.Ajouter(u"http://+:9090/Admin/", 6);
  T.Ajouter(u"http://edt.exemple.fr:8080/Public/", 7);
  struct {
    bool Https;
    const char16_t* Adresse;
    Word Port;
    const char16_t *Hote, *Chemin;
    UInt64 Attendu;  // 0: none
  } Table[] = {
      {false, u"10.0.0.1", 8080, u"", u"/svc/api/v1/eleves", 3},
      {false, u"10.0.0.1", 8080, u"", u"/svc/apiv2", 2},  // "api" is not a whole segment
      {false, u"10.0.0.1", 8080, u"", u"/Svc", 2},        // the root without its final slash
      {false, u"10.0.0.1", 8080, u"", u"/Svcx/", 1},
      {false, u"10.0.0.1", 8080, u"", u"/sv", 1},          // shorter than a root
      {false, u"10.0.0.1", 8080, u"", u"/sVC/API", 3},     // any case, root without its slash
      {false, u"10.0.0.1", 8080, u"", u"/Svç/", 1},        // not ASCII: no case folding
      {false, u"10.0.0.1", 8080, u"", u"/", 1},
      {false, u"10.0.0.1", 8080, u"", u"", 1},
      {false, u"127.0.0.1", 8080, u"", u"/Svc/x", 4},     // named host before every host
      {false, u"127.0.0.1", 8080, u"", u"/Svc/api/x", 3},  // a longer root still wins
      {true, u"10.0.0.1", 8443, u"", u"/Svc/x", 5},
      {true, u"10.0.0.1", 8443, u"", u"/Autre/", 0},
      {true, u"10.0.0.1", 8080, u"", u"/Svc/x", 0},       // no TLS prefix on that port
      {false, u"10.0.0.1", 9090, u"", u"/Admin/x", 6},
      {false, u"10.0.0.1", 9090, u"", u"/Svc/x", 0},
      {false, u"10.0.0.1", 8080, u"EDT.exemple.fr", u"/public/a", 7},
      {false, u"10.0.0.1", 8080, u"autre.fr", u"/public/a", 1},
  };
  for (const auto& L : Table) {
    const auto* E = T.Trouver(L.Https, L.Adresse, L.Port, L.Hote, L.Chemin);
    EXPECT_EQ(E ? E->Contexte : 0, L.Attendu) << UTF8Encode(L.Chemin) << " " << UTF8Encode(L.Adresse);
  }
}
