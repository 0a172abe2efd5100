#include "net/AdressesIp.h"

#include <ifaddrs.h>
#include <netdb.h>
#include <netinet/in.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"
#include "foundation/base/Hexadecimal.h"
#include "foundation/base/UtilitairesBase.h"
#include "net/UtilitairesWinsock.h"

namespace cy {

CY_DEFINIR_RECORD(TypePlageIp)
CY_DEFINIR_RECORD(TypeBlocIp)

namespace detail_adressesip {

// The mask of a partial byte by the number of prefix bits that fall in it.
constexpr Byte cMasques[8] = {0, 128, 192, 224, 240, 248, 252, 254};

TBytes Octets(std::initializer_list<Byte> A) { return TBytes(A); }

TypeBlocIp Bloc(std::initializer_list<Byte> A, Integer ABits) { return CreerBlocIp(Octets(A), ABits); }

TBytes Zeros(std::size_t N, Byte APremier = 0, Byte ADernier = 0) {
  TBytes R(N, 0);
  R.front() = APremier;
  R.back() = ADernier;
  return R;
}

// The parts of a text between separators, empty parts kept.
TArray<std::u16string_view> Decouper(std::u16string_view S, Char ASeparateur) {
  TArray<std::u16string_view> R;
  std::size_t LDebut = 0;
  for (;;) {
    const std::size_t P = S.find(ASeparateur, LDebut);
    if (P == std::u16string_view::npos) {
      R.push_back(S.substr(LDebut));
      return R;
    }
    R.push_back(S.substr(LDebut, P - LDebut));
    LDebut = P + 1;
  }
}

// A decimal number of digits only (leading zeros allowed), at most AMax.
bool LireDecimal(std::u16string_view S, Integer AMax, Integer& AValeur) {
  if (S.empty()) return false;
  Int64 V = 0;
  for (Char C : S) {
    if (C < u'0' || C > u'9') return false;
    V = V * 10 + (C - u'0');
    if (V > AMax) return false;
  }
  AValeur = static_cast<Integer>(V);
  return true;
}

bool LireIPv4(std::u16string_view S, TBytes& A) {
  const auto LParties = Decouper(S, u'.');
  if (LParties.size() != 4) return false;
  TBytes R(4);
  for (std::size_t I = 0; I < 4; ++I) {
    Integer V;
    if (!LireDecimal(LParties[I], 255, V)) return false;
    R[I] = static_cast<Byte>(V);
  }
  A = std::move(R);
  return true;
}

bool LireIPv6(std::u16string_view S, TBytes& A) {
  // Every form has at most 8 groups of 4 digits and 7 separators.
  if (S.size() > 39) return false;
  TArray<std::u16string_view> LGroupes;
  const std::size_t LDouble = S.find(u"::");
  if (LDouble == std::u16string_view::npos) {
    LGroupes = Decouper(S, u':');
    if (LGroupes.size() != 8) return false;
  } else {
    const std::u16string_view LAvant = S.substr(0, LDouble), LApres = S.substr(LDouble + 2);
    const TArray<std::u16string_view> GA = LAvant.empty() ? TArray<std::u16string_view>() : Decouper(LAvant, u':');
    const TArray<std::u16string_view> GP = LApres.empty() ? TArray<std::u16string_view>() : Decouper(LApres, u':');
    if (GA.size() > 6 || GP.size() > 6 - GA.size()) return false;
    LGroupes = GA;
    LGroupes.insert(LGroupes.end(), 8 - GA.size() - GP.size(), u"0");
    LGroupes.insert(LGroupes.end(), GP.begin(), GP.end());
  }
  TBytes R(16);
  for (std::size_t I = 0; I < 8; ++I) {
    const std::u16string_view G = LGroupes[I];
    if (G.empty() || G.size() > 4) return false;
    unsigned V = 0;
    for (Char C : G) {
      const int D = ValeurChiffreHexa(C);
      if (D < 0) return false;
      V = V * 16 + static_cast<unsigned>(D);
    }
    R[2 * I] = static_cast<Byte>(V >> 8);
    R[2 * I + 1] = static_cast<Byte>(V);
  }
  A = std::move(R);
  return true;
}

bool Bit(const TBytes& A, Integer APosition) {  // 1-based, most significant first
  const Integer I = APosition - 1;
  return (A[static_cast<std::size_t>(I / 8)] >> (7 - I % 8)) & 1;
}

struct TElementFusion {
  TypeBlocIp Bloc;
  bool DeA;
};

}  // namespace detail_adressesip

using namespace detail_adressesip;

const TypeBlocsIp& BlocsIpTous() {
  static const TypeBlocsIp s{Bloc({0, 0, 0, 0}, 0), CreerBlocIp(TBytes(16, 0), 0)};
  return s;
}

const TypeBlocsIp& BlocsIpPrives() {
  static const TypeBlocsIp s{Bloc({10, 0, 0, 0}, 8), Bloc({172, 16, 0, 0}, 12), Bloc({192, 168, 0, 0}, 16),
                             CreerBlocIp(Zeros(16, 0xFC), 7)};
  return s;
}

const TypeBlocsIp& BlocsIpBoucleLocale() {
  static const TypeBlocsIp s{Bloc({127, 0, 0, 0}, 8), CreerBlocIp(Zeros(16, 0, 1), 128)};
  return s;
}

Integer ComparerAdressesIp(const TBytes& A, const TBytes& B) {
  if (&A == &B) return 0;
  if (A.size() != B.size()) return static_cast<Integer>(A.size()) - static_cast<Integer>(B.size());
  for (std::size_t I = 0; I < A.size(); ++I)
    if (A[I] != B[I]) return A[I] < B[I] ? -1 : 1;
  return 0;
}

Boolean AdresseIpSuivante(const TBytes& A, TBytes& R) {
  R = A;
  for (std::size_t I = R.size(); I-- > 0;)
    if (++R[I] != 0) return true;
  return false;
}

Boolean AdresseIpPrecedente(const TBytes& A, TBytes& R) {
  R = A;
  for (std::size_t I = R.size(); I-- > 0;)
    if (R[I]-- != 0) return true;
  return false;
}

Boolean EstAuPlusSuivante(const TBytes& A, const TBytes& B) {
  if (A.size() != B.size()) return false;
  if (ComparerAdressesIp(B, A) <= 0) return true;
  TBytes LSuivante;
  if (!AdresseIpSuivante(A, LSuivante)) return true;  // A is the last address: nothing lies above it
  return ComparerAdressesIp(B, LSuivante) == 0;
}

Boolean TypePlageIp::AbsorberSuivante(const TypePlageIp& R2) {
  if (Fin.size() != R2.Fin.size() || Debut.size() != R2.Debut.size() || Fin.size() != R2.Debut.size()) return false;
  if (ComparerAdressesIp(Fin, R2.Fin) >= 0) return true;
  if (!EstAuPlusSuivante(Fin, R2.Debut)) return false;
  Fin = R2.Fin;
  return true;
}

String AdresseIpEnTexte(const TBytes& A, TypeFormatIPv6 AFormat) {
  if (A.empty()) return String();
  if (A.size() == 4)
    return UIntToStr(A[0]) + u"." + UIntToStr(A[1]) + u"." + UIntToStr(A[2]) + u"." + UIntToStr(A[3]);
  if (A.size() != 16) throw Exception(SAdresseIpInvalide);
  // 32 lower-case digits cut into 8 groups of 4, leading zeros dropped unless
  // the full form is asked (at least one digit kept).
  const String LChiffres = BufferEnHexa(A.data(), A.size(), false);
  String G[8];
  for (std::size_t I = 0; I < 8; ++I) {
    G[I] = LChiffres.substr(4 * I, 4);
    if (AFormat != FIP6_Complet) G[I].erase(0, std::min(G[I].find_first_not_of(u'0'), std::size_t{3}));
  }
  auto Joindre = [&G](int ADe, int AA) {
    String R;
    for (int I = ADe; I < AA; ++I) {
      if (I > ADe) R += u":";
      R += G[I];
    }
    return R;
  };
  if (AFormat != FIP6_Compresse) return Joindre(0, 8);
  // The longest run of zero groups, the first on a tie, when it has two groups or more.
  int LDebutMax = -1, LLongueurMax = 0;
  for (int I = 0; I < 8;) {
    if (G[I] != u"0") {
      ++I;
      continue;
    }
    int J = I;
    while (J < 8 && G[J] == u"0") ++J;
    if (J - I > LLongueurMax) {
      LDebutMax = I;
      LLongueurMax = J - I;
    }
    I = J;
  }
  if (LLongueurMax < 2) return Joindre(0, 8);
  return Joindre(0, LDebutMax) + u"::" + Joindre(LDebutMax + LLongueurMax, 8);
}

Boolean EssayerTexteEnAdresseIp(const String& ATexte, TBytes& A) {
  if (ATexte.empty()) {
    A.clear();
    return true;
  }
  return LireIPv4(ATexte, A) || LireIPv6(ATexte, A);
}

TBytes TexteEnAdresseIp(const String& ATexte) {
  TBytes A;
  if (!EssayerTexteEnAdresseIp(ATexte, A)) throw EConvertError(STexteAdresseIpInvalide, ATexte);
  return A;
}

TypeBlocIp CreerBlocIp(const TBytes& A, Integer ANombreBits) {
  const Integer LMax = static_cast<Integer>(A.size()) * 8;
  if (ANombreBits < 0 || ANombreBits > LMax) throw Exception(SSuffixeHorsBornes, ANombreBits, LMax);
  TypeBlocIp R;
  R.Plage.Debut.resize(A.size());
  R.Plage.Fin.resize(A.size());
  for (std::size_t I = 0; I < A.size(); ++I) {
    const Integer LReste = ANombreBits - 8 * static_cast<Integer>(I);
    if (LReste >= 8) {
      R.Plage.Debut[I] = R.Plage.Fin[I] = A[I];
    } else if (LReste <= 0) {
      R.Plage.Debut[I] = 0;
      R.Plage.Fin[I] = 255;
    } else {
      R.Plage.Debut[I] = A[I] & cMasques[LReste];
      R.Plage.Fin[I] = static_cast<Byte>(A[I] | static_cast<Byte>(~cMasques[LReste]));
    }
  }
  R.NombreBits = ANombreBits;
  return R;
}

Integer TypeBlocIp::ComparerAdresse(const TBytes& X) const {
  const TBytes& D = Plage.Debut;
  if (X.size() != D.size() || X.empty())
    return static_cast<Integer>(X.size()) - static_cast<Integer>(D.size());
  Integer LReste = NombreBits;
  for (std::size_t I = 0; I < X.size(); ++I) {
    if (LReste < 8) return static_cast<Integer>(X[I] & cMasques[std::max<Integer>(LReste, 0)]) - D[I];
    if (X[I] != D[I]) return static_cast<Integer>(X[I]) - D[I];
    LReste -= 8;
  }
  return 0;
}

Boolean EstDansBlocsIp(const TypeBlocsIp& ABlocs, const TBytes& A) {
  // No address (a caller whose address is unknown) lies in no block, not even
  // in a block of empty addresses.
  if (A.empty()) return false;
  Integer LBas = 0, LHaut = static_cast<Integer>(ABlocs.size()) - 1;
  while (LBas <= LHaut) {
    const Integer LMilieu = LBas + (LHaut - LBas) / 2;
    const Integer C = ABlocs[static_cast<std::size_t>(LMilieu)].ComparerAdresse(A);
    if (C == 0) return true;
    if (C < 0)
      LHaut = LMilieu - 1;
    else
      LBas = LMilieu + 1;
  }
  return false;
}

TypeBlocsIp DecomposerPlageIp(const TypePlageIp& APlage) {
  const TBytes& F = APlage.Fin;
  if (APlage.Debut.size() != F.size()) throw Exception(SPlageIpVide);
  const Integer LNbBits = static_cast<Integer>(F.size()) * 8;
  TypeBlocsIp R;
  TBytes LCourant = APlage.Debut;
  for (;;) {
    std::size_t I = 0;
    while (I < F.size() && LCourant[I] == F[I]) ++I;
    if (I == F.size()) {
      R.push_back(CreerBlocIp(LCourant, LNbBits));
      return R;
    }
    if (F[I] < LCourant[I]) throw Exception(SPlageIpVide);
    // The first differing bit: the current address has 0 there, the end 1.
    Integer P = static_cast<Integer>(I) * 8 + 1;
    while (Bit(LCourant, P) == Bit(F, P)) ++P;
    Integer LDernierUn = 0;
    for (Integer B = LNbBits; B > P; --B)
      if (Bit(LCourant, B)) {
        LDernierUn = B;
        break;
      }
    TypeBlocIp LBloc;
    if (LDernierUn > 0) {
      LBloc = CreerBlocIp(LCourant, LDernierUn);
    } else {
      LBloc = CreerBlocIp(LCourant, P - 1);
      if (ComparerAdressesIp(LBloc.Plage.Fin, F) == 0) {
        R.push_back(std::move(LBloc));
        return R;
      }
      LBloc = CreerBlocIp(LCourant, P);
    }
    // The block ends before F, so the next address exists.
    AdresseIpSuivante(LBloc.Plage.Fin, LCourant);
    R.push_back(std::move(LBloc));
  }
}

TypeBlocsIp FusionnerBlocsIp(const TypeBlocsIp& A, const TypeBlocsIp& B) {
  TArray<TElementFusion> L;
  L.reserve(A.size() + B.size());
  std::size_t IA = 0, IB = 0;
  while (IA < A.size() || IB < B.size()) {
    if (IB < B.size() &&
        (IA == A.size() || ComparerAdressesIp(B[IB].Plage.Debut, A[IA].Plage.Debut) <= 0))
      L.push_back({B[IB++], false});
    else
      L.push_back({A[IA++], true});
  }
  std::size_t J = 0;
  while (J + 1 < L.size()) {
    if (L[J].DeA == L[J + 1].DeA) {
      ++J;
      continue;
    }
    TypePlageIp R = L[J].Bloc.Plage;
    std::size_t K = J;
    while (K + 1 < L.size() && R.AbsorberSuivante(L[K + 1].Bloc.Plage)) ++K;
    if (K == J) {
      ++J;
      continue;
    }
    std::size_t M = J;
    while (M > 0) {
      TypePlageIp LPrecedente = L[M - 1].Bloc.Plage;
      if (!LPrecedente.AbsorberSuivante(R)) break;
      R = std::move(LPrecedente);
      --M;
    }
    const TypeBlocsIp LBlocs = DecomposerPlageIp(R);
    L.erase(L.begin() + static_cast<std::ptrdiff_t>(M), L.begin() + static_cast<std::ptrdiff_t>(K + 1));
    TArray<TElementFusion> LNouveaux;
    for (const TypeBlocIp& LB : LBlocs) LNouveaux.push_back({LB, true});
    L.insert(L.begin() + static_cast<std::ptrdiff_t>(M), LNouveaux.begin(), LNouveaux.end());
    J = M + LNouveaux.size();
  }
  TypeBlocsIp R;
  R.reserve(L.size());
  for (TElementFusion& E : L) R.push_back(std::move(E.Bloc));
  return R;
}

String BlocIpEnTexte(const TypeBlocIp& ABloc, TypeFormatIPv6 AFormat) {
  return AdresseIpEnTexte(ABloc.Plage.Debut, AFormat) + u"/" + IntToStr(ABloc.NombreBits);
}

Boolean EssayerTexteEnBlocIp(const String& ATexte, TypeBlocIp& ABloc) {
  const std::size_t LBarre = ATexte.find(u'/');
  if (LBarre == String::npos) return false;
  TBytes A;
  Integer LBits;
  if (!LireDecimal(std::u16string_view(ATexte).substr(LBarre + 1), 128, LBits)) return false;
  if (!EssayerTexteEnAdresseIp(ATexte.substr(0, LBarre), A)) return false;
  if (static_cast<Integer>(A.size()) * 8 < LBits) return false;
  ABloc = CreerBlocIp(A, LBits);
  return true;
}

TypeBlocIp TexteEnBlocIp(const String& ATexte) {
  TypeBlocIp R;
  if (!EssayerTexteEnBlocIp(ATexte, R)) throw EConvertError(STexteBlocIpInvalide, ATexte);
  return R;
}

TypeBlocsIp CopierBlocsIp(const TypeBlocsIp& ABlocs) { return TypeBlocsIp(ABlocs); }

Boolean EstAdresseIpPrivee(const TBytes& A) { return EstDansBlocsIp(BlocsIpPrives(), A); }

Boolean EstAdresseIpBoucleLocale(const TBytes& A) { return EstDansBlocsIp(BlocsIpBoucleLocale(), A); }

TArray<String> GetAdressesIPv4Poste() {
  TArray<String> R;
  char LNom[256] = {};
  if (::gethostname(LNom, sizeof LNom - 1) != 0) return R;
  addrinfo LIndices{};
  LIndices.ai_family = AF_INET;
  LIndices.ai_socktype = SOCK_STREAM;
  addrinfo* LReponse = nullptr;
  if (::getaddrinfo(LNom, nullptr, &LIndices, &LReponse) != 0) return R;
  for (const addrinfo* P = LReponse; P; P = P->ai_next) {
    if (P->ai_family != AF_INET || !P->ai_addr) continue;
    TypeAdresseSocket S{};
    std::memcpy(&S, P->ai_addr, std::min<std::size_t>(P->ai_addrlen, sizeof S));
    R.push_back(AdresseIpEnTexte(GetOctetsIPv4(S)));
  }
  ::freeaddrinfo(LReponse);
  return R;
}

String ListeAdressesPosteEnTexte() { return JoindreNonVides(GetAdressesIPv4Poste(), u", "); }

Boolean EstTexteAdresseBoucleLocale(const String& ATexte) {
  TBytes A;
  return EssayerTexteEnAdresseIp(ATexte, A) && EstAdresseIpBoucleLocale(A);
}

Boolean EstAdresseDuPoste(const String& ATexte, Boolean AReponseBoucleLocale) {
  TBytes A;
  if (!EssayerTexteEnAdresseIp(ATexte, A)) return false;
  if (EstAdresseIpBoucleLocale(A)) return AReponseBoucleLocale;
  if (A.size() != 4 && A.size() != 16) return false;
  ifaddrs* LInterfaces = nullptr;
  if (::getifaddrs(&LInterfaces) != 0) return false;
  bool R = false;
  for (const ifaddrs* P = LInterfaces; P && !R; P = P->ifa_next) {
    if (!P->ifa_addr) continue;
    TypeAdresseSocket S{};
    if (A.size() == 4 && P->ifa_addr->sa_family == AF_INET) {
      std::memcpy(&S, P->ifa_addr, sizeof(sockaddr_in));
      R = ComparerAdressesIp(GetOctetsIPv4(S), A) == 0;
    } else if (A.size() == 16 && P->ifa_addr->sa_family == AF_INET6) {
      std::memcpy(&S, P->ifa_addr, sizeof(sockaddr_in6));
      R = ComparerAdressesIp(GetOctetsIPv6(S), A) == 0;
    }
  }
  ::freeifaddrs(LInterfaces);
  return R;
}

Boolean SontAdressesDuPoste(const TArray<String>& ATextes) {
  bool R = true;
  for (const String& T : ATextes)
    if (!EstAdresseDuPoste(T, false)) R = false;  // every text is tested
  return R;
}

}  // namespace cy
