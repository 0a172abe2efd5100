#include <gtest/gtest.h>
#include <netdb.h>
#include <netinet/in.h>
#include <unistd.h>

#include <cstring>

#include "foundation/base/Chaine.h"
#include "net/AdressesIp.h"
#include "net/UtilitairesWinsock.h"

using namespace cy;

namespace test_UtilitairesWinsock {

TypeAdresseSocket IPv4(std::initializer_list<Byte> AOctets, Word APort) {
  TypeAdresseSocket S{};
  auto& A = reinterpret_cast<sockaddr_in&>(S);
  A.sin_family = AF_INET;
  A.sin_port = htons(APort);
  std::memcpy(&A.sin_addr, TBytes(AOctets).data(), 4);
  return S;
}

// A listening TCP socket on a free loopback port.
struct TEcoute {
  int Socket = -1;
  Word Port = 0;
  TEcoute() {
    Socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in A{};
    A.sin_family = AF_INET;
    A.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(Socket, reinterpret_cast<sockaddr*>(&A), sizeof A);
    ::listen(Socket, 1);
    socklen_t L = sizeof A;
    ::getsockname(Socket, reinterpret_cast<sockaddr*>(&A), &L);
    Port = ntohs(A.sin_port);
  }
  ~TEcoute() { ::close(Socket); }
};

}  // namespace test_UtilitairesWinsock

using namespace test_UtilitairesWinsock;

TEST(UtilitairesWinsock, NormalisationIPv4) {
  struct {
    const char16_t *Texte, *Attendu;
  } Table[] = {
      {u"010.001.000.001", u"10.1.0.1"}, {u"000.0.00.0", u"0.0.0.0"}, {u"1.2.3.4:0080", u"1.2.3.4:80"},
      {u"1.2.3.4", u"1.2.3.4"},          {u"100.200.0.10", u"100.200.0.10"}, {u"", u"0"},
      {u"0", u"0"},                      {u"a0b", u"0a0b0"},  // a non-digit at the start of a number gets a 0 first
  };
  for (const auto& C : Table) EXPECT_EQ(NormaliserTexteIPv4(C.Texte), C.Attendu) << UTF8Encode(C.Texte);
}

TEST(UtilitairesWinsock, AdressesDepuisTexte) {
  struct {
    Integer Famille;
    const char16_t* Texte;
    bool Lu;
    const char16_t* Ecrit;  // TexteDepuisAdresseSocket of the result
  } Table[] = {
      {AF_INET, u"010.001.000.001", true, u"10.1.0.1"},  // never octal
      {AF_INET, u"000.0.00.0", true, u"0.0.0.0"},
      {AF_INET, u"127.0.0.1", true, u"127.0.0.1"},
      {AF_INET, u"1.2.3.4:0080", true, u"1.2.3.4:80"},
      {AF_INET, u"1.2.3.4:65535", true, u"1.2.3.4:65535"},
      {AF_INET, u"1.2.3.4:65536", false, nullptr},
      {AF_INET, u"1.2.3.4:", true, u"1.2.3.4"},  // normalised to port 0
      {AF_INET, u"256.2.3.4", false, nullptr},
      {AF_INET, u"1.2.3", false, nullptr},
      {AF_INET, u"::1", false, nullptr},
      {AF_INET, u"1.2.3.4 ", false, nullptr},
      {AF_INET, u"", false, nullptr},
      {AF_INET6, u"::1", true, u"::1"},
      {AF_INET6, u"fe80::1%3", true, u"fe80::1%3"},  // zone by number
      {AF_INET6, u"fe80::1%lo", true, u"fe80::1%1"},  // zone by interface name
      {AF_INET6, u"[::1]:8080", true, u"[::1]:8080"},
      {AF_INET6, u"[fe80::1%2]:443", true, u"[fe80::1%2]:443"},
      {AF_INET6, u"[::1]", true, u"::1"},
      {AF_INET6, u"::ffff:1.2.3.4", true, u"::ffff:1.2.3.4"},  // the mapped form, as the system writes it
      {AF_INET6, u"fe80::1%", false, nullptr},
      {AF_INET6, u"fe80::1%interface-inconnue", false, nullptr},
      {AF_INET6, u"fe80::1%99999999999", false, nullptr},
      {AF_INET6, u"[::1]:", false, nullptr},
      {AF_INET6, u"[::1]8080", false, nullptr},
      {AF_INET6, u"[::1", false, nullptr},
      {AF_INET6, u"1::1:8080", true, u"1::1:8080"},  // without brackets the last group is part of the address
      {AF_INET6, u"1.2.3.4", false, nullptr},
      {AF_INET6, u"1::2::3", false, nullptr},
      {AF_INET6, u"fe80::1%l\u00e9", false, nullptr},
      {AF_UNIX, u"/tmp/x", false, nullptr},
  };
  for (const auto& C : Table) {
    TypeAdresseSocket A;
    std::memset(&A, 0x5A, sizeof A);
    EXPECT_EQ(EssayerAdresseSocketDepuisTexte(C.Famille, C.Texte, A), C.Lu) << UTF8Encode(C.Texte);
    if (C.Lu) {
      EXPECT_EQ(A.ss_family, C.Famille);
      EXPECT_EQ(TexteDepuisAdresseSocket(A), C.Ecrit) << UTF8Encode(C.Texte);
    } else {
      const TypeAdresseSocket LZero{};
      EXPECT_EQ(std::memcmp(&A, &LZero, sizeof A), 0) << "not cleared: " << UTF8Encode(C.Texte);
    }
  }
  try {
    AdresseSocketDepuisTexte(AF_INET, u"1.2.3");
    FAIL();
  } catch (const Exception& E) {
    EXPECT_TRUE(StartsStr(u"Adresse invalide (WSAStringToAddress, 22) : ", E.Message())) << E.what();
  }
  EXPECT_EQ(TexteDepuisAdresseSocket(IPv4({127, 0, 0, 1}, 0)), u"127.0.0.1");
  EXPECT_EQ(TexteDepuisAdresseSocket(IPv4({127, 0, 0, 1}, 80)), u"127.0.0.1:80");
  TypeAdresseSocket LInconnue{};
  LInconnue.ss_family = AF_UNIX;
  try {
    TexteDepuisAdresseSocket(LInconnue);
    FAIL();
  } catch (const Exception& E) {
    EXPECT_TRUE(StartsStr(u"Adresse invalide (WSAAddressToString, ", E.Message())) << E.what();
  }
}

TEST(UtilitairesWinsock, VuesTypees) {
  const TypeAdresseSocket A4 = IPv4({10, 1, 2, 3}, 8080);
  const TypeAdresseSocket A6 = AdresseSocketDepuisTexte(AF_INET6, u"[fe80::1:2]:443");
  EXPECT_EQ(GetPortIPv4(A4), 8080);
  EXPECT_EQ(GetPortIPv6(A6), 443);
  EXPECT_EQ(GetOctetsIPv4(A4), (TBytes{10, 1, 2, 3}));
  EXPECT_EQ(AdresseIpEnTexte(GetOctetsIPv6(A6)), u"fe80::1:2");
  EXPECT_EQ(&VerifierAdresseIPv4(A4), &A4);
  for (auto Appel : {+[](const TypeAdresseSocket& A) { GetPortIPv6(A); },
                     +[](const TypeAdresseSocket& A) { VerifierAdresseIPv6(A); }}) {
    try {
      Appel(A4);
      FAIL();
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message(), u"L'adresse n'est pas une adresse valide pour ce protocole.");
    }
  }
  EXPECT_THROW(GetPortIPv4(A6), Exception);
}

TEST(UtilitairesWinsock, Resolution) {
  // A numeric name resolves without any resolver configuration.
  const TArray<TypeAdresseSocket> L = ResoudreNom(u"127.0.0.1", u"80", AI_NUMERICHOST, AF_UNSPEC, SOCK_STREAM, 0);
  ASSERT_FALSE(L.empty());
  EXPECT_EQ(TexteDepuisAdresseSocket(L.front()), u"127.0.0.1:80");
  // The first IPv4 record is chosen even when an IPv6 record comes first.
  const TypeAdresseSocket A6 = AdresseSocketDepuisTexte(AF_INET6, u"::1");
  const TypeAdresseSocket A4 = IPv4({192, 0, 2, 1}, 0);
  EXPECT_EQ(ChoisirAdresseIPv4({A6, A4}).ss_family, AF_INET);
  EXPECT_EQ(ChoisirAdresseIPv4({A6}).ss_family, AF_INET6);
  EXPECT_THROW(ChoisirAdresseIPv4({}), EListError);
  // A failure names the searched name twice, the code and its text.
  String LAvecNul = u"a";
  LAvecNul.push_back(u'\0');
  LAvecNul += u"b";
  for (const String& N : {String(u"nom.invalide"), LAvecNul}) {
    try {
      ResoudreNom(N, u"", AI_NUMERICHOST, AF_UNSPEC, SOCK_STREAM, 0);
      FAIL();
    } catch (const Exception& E) {
      const String M = E.Message();
      EXPECT_TRUE(StartsStr(u"Échec de la résolution DNS du nom \"" + N + u"\" (GetAddrInfoW, ", M)) << E.what();
      EXPECT_TRUE(EndsStr(u".\r\nVeuillez vérifier que l'adresse saisie \"" + N + u"\" est correcte.", M)) << E.what();
    }
  }
}

TEST(UtilitairesWinsock, TamponsEtOctets) {
  const int S = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(S, 0);
  Integer R0, E0, R1, E1;
  LireTaillesTamponsSocket(S, R0, E0);
  EXPECT_GT(R0, 0);
  EXPECT_GT(E0, 0);
  AffecterTaillesTamponsSocket(S, 0, 0);  // changes nothing
  LireTaillesTamponsSocket(S, R1, E1);
  EXPECT_EQ(R1, R0);
  EXPECT_EQ(E1, E0);
  AffecterTaillesTamponsSocket(S, 10000, 0);
  LireTaillesTamponsSocket(S, R1, E1);
  EXPECT_NE(R1, R0);
  EXPECT_EQ(E1, E0);
  ::close(S);
  LireTaillesTamponsSocket(-1, R1, E1);  // a failed read gives 0
  EXPECT_EQ(R1, 0);
  EXPECT_EQ(E1, 0);

  const TBytes Source{1, 2, 3, 4, 5};
  EXPECT_EQ(CopierOctetsInverses(Source, 4), (TBytes{5, 4, 3, 2, 1}));
  EXPECT_EQ(CopierOctetsInverses(Source, 1), (TBytes{2, 1}));
  EXPECT_EQ(CopierOctetsInverses(Source, -1), TBytes{});
  EXPECT_THROW(CopierOctetsInverses(Source, 5), ERangeError);
  EXPECT_THROW(CopierOctetsInverses(Source, -2), ERangeError);
}

TEST(UtilitairesWinsock, PortOccupe) {
  // A port that nobody holds: the second message.
  {
    Word LLibre;
    {
      TEcoute E;
      LLibre = E.Port;
    }
    const EActivationImpossible E(LLibre);
    EXPECT_EQ(E.PortNum(), LLibre);
    EXPECT_EQ(E.Message(), u"Impossible d'activer l'application sur le port TCP " + UIntToStr(LLibre) +
                               u". Vérifiez qu'il n'est pas déjà utilisé par une autre application.");
  }
  // A port this very process listens on: it is named.
  TEcoute E;
  const String LProgramme = ProgrammeDetenteurPortTcp(E.Port);
  EXPECT_FALSE(LProgramme.empty());
  const EActivationImpossible X(E.Port);
  EXPECT_EQ(X.Message(), u"Impossible d'activer l'application sur le port TCP " + UIntToStr(E.Port) +
                             u" car l'application " + LProgramme + u" utilise ce port.");
  // Raised and caught as its own class and as a network exception.
  try {
    X.Relancer();
  } catch (const EExceptionReseau& R) {
    EXPECT_EQ(R.ClassName(), u"EActivationImpossible");
    EXPECT_EQ(R.ComposerMessage(), X.Message());
  }
}
