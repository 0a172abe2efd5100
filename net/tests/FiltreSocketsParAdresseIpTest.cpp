#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/un.h>

#include <atomic>
#include <cstring>
#include <thread>

#include "foundation/base/Chaine.h"
#include "foundation/base/Format.h"
#include "net/FiltreSocketsParAdresseIp.h"

using namespace cy;

namespace test_FiltreSocketsParAdresseIp {

// The address reader takes no dotted IPv4 tail in IPv6 texts: the tables
// write mapped addresses as people do ("::ffff:127.0.0.1"), so the tail is
// turned into its two hexadecimal groups here.
String SansQueueIPv4(const String& ATexte) {
  const auto P = ATexte.rfind(u':');
  if (P == String::npos || ATexte.find(u'.') == String::npos) return ATexte;
  auto LFin = ATexte.find(u'/', P);
  if (LFin == String::npos) LFin = ATexte.size();
  const TBytes V4 = TexteEnAdresseIp(ATexte.substr(P + 1, LFin - P - 1));
  return ATexte.substr(0, P + 1) + Format(u"%x:%x", Integer(V4[0] << 8 | V4[1]), Integer(V4[2] << 8 | V4[3])) +
         ATexte.substr(LFin);
}

// A peer address from its text: "a.b.c.d" gives AF_INET, anything else AF_INET6.
TypeAdresseSocket AdressePair(const char16_t* ATexte) {
  const TBytes A = TexteEnAdresseIp(SansQueueIPv4(ATexte));
  TypeAdresseSocket R{};
  if (A.size() == 4) {
    auto& S = reinterpret_cast<sockaddr_in&>(R);
    S.sin_family = AF_INET;
    S.sin_port = htons(50123);
    std::memcpy(&S.sin_addr, A.data(), 4);
  } else {
    auto& S = reinterpret_cast<sockaddr_in6&>(R);
    S.sin6_family = AF_INET6;
    S.sin6_port = htons(50123);
    std::memcpy(&S.sin6_addr, A.data(), 16);
  }
  return R;
}

TypeBlocsIp BlocsFiltre(std::initializer_list<const char16_t*> ATextes) {
  TypeBlocsIp R;
  for (const char16_t* T : ATextes) R = FusionnerBlocsIp(R, TypeBlocsIp{TexteEnBlocIp(SansQueueIPv4(T))});
  return R;
}

}  // namespace test_FiltreSocketsParAdresseIp

using namespace test_FiltreSocketsParAdresseIp;

TEST(FiltreSocketsParAdresseIp, UnFiltreNeufNeRefuseRien) {
  auto F = CreerFiltreSocketsParAdresseIp();
  for (const char16_t* A : {u"127.0.0.1", u"10.0.0.1", u"0.0.0.0", u"::1", u"2001:db8::5", u"::ffff:10.1.2.3"})
    EXPECT_TRUE(F->Accepter(AdressePair(A))) << UTF8Encode(A);
}

TEST(FiltreSocketsParAdresseIp, ListeAutoriseeVideRefuseTout) {
  auto F = CreerFiltreSocketsParAdresseIp();
  F->AffecterBlocs({}, true);
  for (const char16_t* A : {u"127.0.0.1", u"::1", u"::ffff:127.0.0.1"}) EXPECT_FALSE(F->Accepter(AdressePair(A))) << UTF8Encode(A);
  F->AffecterBlocs({}, false);
  EXPECT_TRUE(F->Accepter(AdressePair(u"127.0.0.1")));
}

TEST(FiltreSocketsParAdresseIp, TableDesAdressesEtDesBlocs) {
  // Each case is checked with the blocks as the allowed list and as the
  // refused list: the answers must be exact opposites.
  struct {
    std::initializer_list<const char16_t*> Blocs;
    const char16_t* Pair;
    bool DansLesBlocs;
  } Table[] = {
      {{u"127.0.0.0/8", u"::1/128"}, u"127.0.0.1", true},
      {{u"127.0.0.0/8", u"::1/128"}, u"127.255.255.255", true},
      {{u"127.0.0.0/8", u"::1/128"}, u"10.0.0.1", false},
      {{u"127.0.0.0/8", u"::1/128"}, u"128.0.0.0", false},
      {{u"127.0.0.0/8", u"::1/128"}, u"::1", true},
      {{u"127.0.0.0/8", u"::1/128"}, u"::2", false},
      {{u"10.0.0.0/8", u"192.168.1.0/24"}, u"192.168.1.255", true},
      {{u"10.0.0.0/8", u"192.168.1.0/24"}, u"192.168.2.0", false},
      {{u"10.0.0.0/8", u"192.168.1.0/24"}, u"9.255.255.255", false},
      {{u"2001:db8::/32"}, u"2001:db8:ffff::1", true},
      {{u"2001:db8::/32"}, u"2001:db9::", false},
      {{u"0.0.0.0/0"}, u"::1", false},  // IPv4 blocks never hold an IPv6 peer
      {{u"::/0"}, u"8.8.8.8", false},   // nor IPv6 blocks an IPv4 peer
      // An IPv4 block does not hold the IPv4-compatible form, only the mapped one.
      {{u"127.0.0.0/8"}, u"::127.0.0.1", false},
      // A client of a dual-stack socket: its IPv4 address decides, so the
      // IPv4 blocks of a list hold for listeners on "::" as well.
      {{u"127.0.0.0/8"}, u"::ffff:127.0.0.1", true},
      {{u"10.0.0.0/8"}, u"::ffff:10.20.30.40", true},
      {{u"10.0.0.0/8"}, u"::ffff:11.0.0.1", false},
      // A block written in the mapped form still holds that peer.
      {{u"::ffff:0:0/96"}, u"::ffff:1.2.3.4", true},
      // But a plain IPv4 peer is not an IPv6 address.
      {{u"::ffff:127.0.0.1/128"}, u"127.0.0.1", false},
  };
  auto F = CreerFiltreSocketsParAdresseIp();
  for (const auto& C : Table) {
    const TypeBlocsIp B = BlocsFiltre(C.Blocs);
    F->AffecterBlocs(B, true);
    EXPECT_EQ(F->Accepter(AdressePair(C.Pair)), C.DansLesBlocs) << "autorisées, " << UTF8Encode(C.Pair);
    F->AffecterBlocs(B, false);
    EXPECT_EQ(F->Accepter(AdressePair(C.Pair)), !C.DansLesBlocs) << "refusées, " << UTF8Encode(C.Pair);
  }
}

TEST(FiltreSocketsParAdresseIp, UneAutreFamilleEstRefusee) {
  auto F = CreerFiltreSocketsParAdresseIp();
  TypeAdresseSocket A{};
  reinterpret_cast<sockaddr_un&>(A).sun_family = AF_UNIX;
  EXPECT_FALSE(F->Accepter(A));  // even by a filter that refuses nothing
  F->AffecterBlocs(BlocsIpTous(), true);
  EXPECT_FALSE(F->Accepter(A));
  TypeAdresseSocket LVide{};
  EXPECT_FALSE(F->Accepter(LVide));
}

TEST(FiltreSocketsParAdresseIp, LesBlocsSontCopies) {
  auto F = CreerFiltreSocketsParAdresseIp();
  TypeBlocsIp B = BlocsFiltre({u"127.0.0.0/8"});
  F->AffecterBlocs(B, true);
  B = BlocsFiltre({u"10.0.0.0/8"});  // the caller's list changes afterwards
  EXPECT_TRUE(F->Accepter(AdressePair(u"127.0.0.1")));
  EXPECT_FALSE(F->Accepter(AdressePair(u"10.0.0.1")));
}

TEST(FiltreSocketsParAdresseIp, RemplacementPendantLesAcceptations) {
  // One thread accepts while another keeps replacing the list: every answer
  // must come from one whole list (either one allows 127.0.0.1 and refuses
  // 10.0.0.1 in its own way), never from a half-replaced one.
  auto F = CreerFiltreSocketsParAdresseIp();
  const TypeBlocsIp LAutorises = BlocsFiltre({u"127.0.0.0/8"});
  const TypeBlocsIp LRefuses = BlocsFiltre({u"10.0.0.0/8", u"172.16.0.0/12"});
  F->AffecterBlocs(LAutorises, true);
  std::atomic<bool> LFin{false};
  std::thread LEcrivain([&] {
    for (int I = 0; I < 20000; ++I) F->AffecterBlocs(I % 2 ? LAutorises : LRefuses, I % 2 == 1);
    LFin = true;
  });
  int LErreurs = 0;
  while (!LFin) {
    if (!F->Accepter(AdressePair(u"127.0.0.1"))) ++LErreurs;
    if (F->Accepter(AdressePair(u"10.0.0.1"))) ++LErreurs;
  }
  LEcrivain.join();
  EXPECT_EQ(LErreurs, 0);
}
