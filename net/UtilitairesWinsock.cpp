#include "net/UtilitairesWinsock.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "foundation/base/Chaine.h"
#include "foundation/system/ErreursWindows.h"

namespace cy {

namespace detail_winsock {

// The text as ASCII bytes; False for any character outside printable ASCII
// (addresses and zone names are never anything else).
bool EnAscii(const String& ATexte, std::string& R) {
  R.clear();
  R.reserve(ATexte.size());
  for (Char C : ATexte) {
    if (C <= u' ' || C > u'~') return false;
    R.push_back(static_cast<char>(C));
  }
  return true;
}

// A port written in decimal, 1 to 5 digits, at most 65535.
bool LirePort(std::string_view S, Word& APort) {
  if (S.empty() || S.size() > 5) return false;
  unsigned V = 0;
  for (char C : S) {
    if (C < '0' || C > '9') return false;
    V = V * 10 + static_cast<unsigned>(C - '0');
  }
  if (V > 0xFFFF) return false;
  APort = static_cast<Word>(V);
  return true;
}

bool LireAdresseIPv4(const std::string& S, TypeAdresseSocket& AAdresse) {
  auto& A = reinterpret_cast<sockaddr_in&>(AAdresse);
  const std::size_t LDeuxPoints = S.find(':');
  Word LPort = 0;
  if (LDeuxPoints != std::string::npos && !LirePort(std::string_view(S).substr(LDeuxPoints + 1), LPort)) return false;
  const std::string LHote = S.substr(0, LDeuxPoints);
  if (::inet_pton(AF_INET, LHote.c_str(), &A.sin_addr) != 1) return false;
  A.sin_family = AF_INET;
  A.sin_port = htons(LPort);
  return true;
}

bool LireAdresseIPv6(const std::string& S, TypeAdresseSocket& AAdresse) {
  auto& A = reinterpret_cast<sockaddr_in6&>(AAdresse);
  std::string LHote = S;
  Word LPort = 0;
  if (!S.empty() && S[0] == '[') {
    const std::size_t LFin = S.find(']');
    if (LFin == std::string::npos) return false;
    LHote = S.substr(1, LFin - 1);
    const std::string_view LReste = std::string_view(S).substr(LFin + 1);
    if (!LReste.empty() && (LReste[0] != ':' || !LirePort(LReste.substr(1), LPort))) return false;
  }
  uint32_t LZone = 0;
  const std::size_t LPourcent = LHote.find('%');
  if (LPourcent != std::string::npos) {
    const std::string LNomZone = LHote.substr(LPourcent + 1);
    LHote.resize(LPourcent);
    if (LNomZone.empty() || LNomZone.size() >= IF_NAMESIZE) return false;
    if (LNomZone.find_first_not_of("0123456789") == std::string::npos) {
      unsigned long V = std::stoul(LNomZone);  // at most 15 digits: fits
      if (V > 0xFFFFFFFFul) return false;
      LZone = static_cast<uint32_t>(V);
    } else {
      LZone = ::if_nametoindex(LNomZone.c_str());
      if (LZone == 0) return false;
    }
  }
  if (::inet_pton(AF_INET6, LHote.c_str(), &A.sin6_addr) != 1) return false;
  A.sin6_family = AF_INET6;
  A.sin6_port = htons(LPort);
  A.sin6_scope_id = LZone;
  return true;
}

// The resolver's text for its code, without trailing blanks and full stops.
String TexteErreurResolution(int ACode, int AErrno) {
  String R = ACode == EAI_SYSTEM ? MessageErreurSysteme(static_cast<Cardinal>(AErrno))
                                 : UTF8ToString(::gai_strerror(ACode));
  while (!R.empty() && (R.back() <= u' ' || R.back() == u'.')) R.pop_back();
  return R;
}

// The inode of the first socket whose local port is APort in one of the
// kernel's TCP tables; 0 when none.
unsigned long InodeSocketTcp(const char* ATable, Integer APort) {
  std::ifstream F(ATable);
  std::string LLigne;
  if (!std::getline(F, LLigne)) return 0;  // the heading
  while (std::getline(F, LLigne)) {
    // "  sl  local_address rem_address   st tx_queue:rx_queue tr:tm->when retrnsmt   uid  timeout inode"
    char LLocale[64] = {}, LDistante[64] = {};
    unsigned LSl = 0, LEtat = 0, LUid = 0;
    unsigned long LFiles1 = 0, LFiles2 = 0, LTr = 0, LQuand = 0, LRetrans = 0, LDelai = 0, LInode = 0;
    if (std::sscanf(LLigne.c_str(), "%u: %63s %63s %x %lx:%lx %lx:%lx %lx %u %lu %lu", &LSl, LLocale, LDistante, &LEtat,
                    &LFiles1, &LFiles2, &LTr, &LQuand, &LRetrans, &LUid, &LDelai, &LInode) != 12)
      continue;
    const char* LPortTexte = std::strrchr(LLocale, ':');
    if (!LPortTexte) continue;
    if (std::strtol(LPortTexte + 1, nullptr, 16) == APort) return LInode;
  }
  return 0;
}

String NomProcessusDetenteurInode(unsigned long AInode) {
  const std::string LCible = "socket:[" + std::to_string(AInode) + "]";
  DIR* LProc = ::opendir("/proc");
  if (!LProc) return String();
  String R;
  while (const dirent* E = ::readdir(LProc)) {
    if (E->d_name[0] < '1' || E->d_name[0] > '9') continue;
    const std::string LDossierFd = std::string("/proc/") + E->d_name + "/fd";
    DIR* LFds = ::opendir(LDossierFd.c_str());
    if (!LFds) continue;  // another user's process: not ours to see
    bool LTrouve = false;
    while (const dirent* D = ::readdir(LFds)) {
      char LLien[64];
      const std::string LChemin = LDossierFd + "/" + D->d_name;
      const ssize_t N = ::readlink(LChemin.c_str(), LLien, sizeof LLien - 1);
      if (N > 0 && LCible == std::string_view(LLien, static_cast<std::size_t>(N))) {
        LTrouve = true;
        break;
      }
    }
    ::closedir(LFds);
    if (LTrouve) {
      std::ifstream LComm(std::string("/proc/") + E->d_name + "/comm");
      std::string LNom;
      std::getline(LComm, LNom);
      R = UTF8ToString(LNom);
      break;
    }
  }
  ::closedir(LProc);
  return R;
}

}  // namespace detail_winsock

using namespace detail_winsock;

EActivationImpossible::EActivationImpossible(Integer APort) : FPortNum(APort) { SetMessage(ComposerMessage()); }

String EActivationImpossible::ComposerMessage() const {
  const String LProgramme = ProgrammeDetenteurPortTcp(FPortNum);
  if (!LProgramme.empty())
    return Format(LoadResString(SActivationImpossibleApplication), u"TCP", FPortNum, LProgramme);
  return Format(LoadResString(SActivationImpossiblePort), u"TCP", FPortNum);
}

String ProgrammeDetenteurPortTcp(Integer APort) {
  if (APort <= 0 || APort > 0xFFFF) return String();
  unsigned long LInode = InodeSocketTcp("/proc/net/tcp", APort);
  if (LInode == 0) LInode = InodeSocketTcp("/proc/net/tcp6", APort);
  if (LInode == 0) return String();
  return NomProcessusDetenteurInode(LInode);
}

String NormaliserTexteIPv4(const String& ATexte) {
  String R;
  R.reserve(ATexte.size());
  bool LDebutNombre = true;
  for (Char C : ATexte) {
    const bool LChiffre = C >= u'0' && C <= u'9';
    if (C == u'0' && LDebutNombre) continue;
    if (!LChiffre && LDebutNombre) R.push_back(u'0');
    R.push_back(C);
    LDebutNombre = !LChiffre;
  }
  if (LDebutNombre) R.push_back(u'0');
  return R;
}

Boolean EssayerAdresseSocketDepuisTexte(Integer AFamille, const String& ATexte, TypeAdresseSocket& AAdresse) {
  AssurerWinsock();
  std::memset(&AAdresse, 0, sizeof AAdresse);
  std::string LTexte;
  // The longest form is a bracketed IPv6 address with a zone and a port.
  if (ATexte.size() > 128) return false;
  bool R = false;
  if (AFamille == AF_INET)
    R = EnAscii(NormaliserTexteIPv4(ATexte), LTexte) && LireAdresseIPv4(LTexte, AAdresse);
  else if (AFamille == AF_INET6)
    R = EnAscii(ATexte, LTexte) && LireAdresseIPv6(LTexte, AAdresse);
  if (!R) std::memset(&AAdresse, 0, sizeof AAdresse);
  return R;
}

TypeAdresseSocket AdresseSocketDepuisTexte(Integer AFamille, const String& ATexte) {
  TypeAdresseSocket A;
  if (!EssayerAdresseSocketDepuisTexte(AFamille, ATexte, A)) {
    const Cardinal LCode = (AFamille == AF_INET || AFamille == AF_INET6) ? EINVAL : EAFNOSUPPORT;
    throw Exception(FormaterErreurWindowsRes(SAdresseInvalideVersAdresse, LCode, u""));
  }
  return A;
}

String TexteDepuisAdresseSocket(const TypeAdresseSocket& AAdresse) {
  AssurerWinsock();
  char LTampon[INET6_ADDRSTRLEN + 1] = {};
  if (AAdresse.ss_family == AF_INET) {
    const auto& A = reinterpret_cast<const sockaddr_in&>(AAdresse);
    ::inet_ntop(AF_INET, &A.sin_addr, LTampon, sizeof LTampon);
    String R = AsciiToString(LTampon);
    if (A.sin_port != 0) R += u":" + UIntToStr(ntohs(A.sin_port));
    return R;
  }
  if (AAdresse.ss_family == AF_INET6) {
    const auto& A = reinterpret_cast<const sockaddr_in6&>(AAdresse);
    ::inet_ntop(AF_INET6, &A.sin6_addr, LTampon, sizeof LTampon);
    String R = AsciiToString(LTampon);
    if (A.sin6_scope_id != 0) R += u"%" + UIntToStr(A.sin6_scope_id);
    if (A.sin6_port != 0) R = u"[" + R + u"]:" + UIntToStr(ntohs(A.sin6_port));
    return R;
  }
  throw Exception(FormaterErreurWindowsRes(SAdresseInvalideVersTexte, EAFNOSUPPORT, u""));
}

TArray<TypeAdresseSocket> ResoudreNom(const String& ANom, const String& AService, Integer AFlags, Integer AFamille,
                                      Integer ATypeSocket, Integer AProtocole) {
  AssurerWinsock();
  const std::string LNom = UTF8Encode(ANom), LService = UTF8Encode(AService);
  addrinfo LIndices{};
  LIndices.ai_flags = AFlags;
  LIndices.ai_family = AFamille;
  LIndices.ai_socktype = ATypeSocket;
  LIndices.ai_protocol = AProtocole;
  addrinfo* LReponse = nullptr;
  int LCode;
  int LErrno = 0;
  // A name with a NUL inside would be cut short by the resolver.
  if (LNom.find('\0') != std::string::npos || LService.find('\0') != std::string::npos) {
    LCode = EAI_NONAME;
  } else {
    LCode = ::getaddrinfo(LNom.empty() ? nullptr : LNom.c_str(), LService.empty() ? nullptr : LService.c_str(),
                          &LIndices, &LReponse);
    LErrno = errno;
  }
  if (LCode != 0)
    throw Exception(Format(LoadResString(SEchecResolutionDns), ANom, LCode, TexteErreurResolution(LCode, LErrno)));
  TArray<TypeAdresseSocket> R;
  for (const addrinfo* P = LReponse; P; P = P->ai_next) {
    TypeAdresseSocket A{};
    if (P->ai_addr && P->ai_addrlen <= sizeof A) std::memcpy(&A, P->ai_addr, P->ai_addrlen);
    R.push_back(A);
  }
  ::freeaddrinfo(LReponse);
  return R;
}

TypeAdresseSocket ChoisirAdresseIPv4(const TArray<TypeAdresseSocket>& AAdresses) {
  if (AAdresses.empty()) throw EListError(SListIndexError, 0);
  for (const TypeAdresseSocket& A : AAdresses)
    if (A.ss_family == AF_INET) return A;
  return AAdresses.front();
}

const TypeAdresseSocket& VerifierAdresseIPv4(const TypeAdresseSocket& AAdresse) {
  if (AAdresse.ss_family != AF_INET) throw Exception(SAdresseProtocoleInvalide);
  return AAdresse;
}

const TypeAdresseSocket& VerifierAdresseIPv6(const TypeAdresseSocket& AAdresse) {
  if (AAdresse.ss_family != AF_INET6) throw Exception(SAdresseProtocoleInvalide);
  return AAdresse;
}

Word GetPortIPv4(const TypeAdresseSocket& AAdresse) {
  return ntohs(reinterpret_cast<const sockaddr_in&>(VerifierAdresseIPv4(AAdresse)).sin_port);
}

Word GetPortIPv6(const TypeAdresseSocket& AAdresse) {
  return ntohs(reinterpret_cast<const sockaddr_in6&>(VerifierAdresseIPv6(AAdresse)).sin6_port);
}

TBytes GetOctetsIPv4(const TypeAdresseSocket& AAdresse) {
  const auto* P = reinterpret_cast<const Byte*>(&reinterpret_cast<const sockaddr_in&>(AAdresse).sin_addr);
  return TBytes(P, P + 4);
}

TBytes GetOctetsIPv6(const TypeAdresseSocket& AAdresse) {
  const auto* P = reinterpret_cast<const Byte*>(&reinterpret_cast<const sockaddr_in6&>(AAdresse).sin6_addr);
  return TBytes(P, P + 16);
}

Exception ErreurWinsock(const TResourceString& AModele) {
  return Exception(FormaterErreurWindowsRes(AModele, DerniereErreurWindows(), u""));
}

void LireTaillesTamponsSocket(int ASocket, Integer& ATailleReception, Integer& ATailleEnvoi) {
  int V = 0;
  socklen_t L = sizeof V;
  ATailleReception = ::getsockopt(ASocket, SOL_SOCKET, SO_RCVBUF, &V, &L) == 0 ? V : 0;
  V = 0;
  L = sizeof V;
  ATailleEnvoi = ::getsockopt(ASocket, SOL_SOCKET, SO_SNDBUF, &V, &L) == 0 ? V : 0;
}

void AffecterTaillesTamponsSocket(int ASocket, Integer ATailleReception, Integer ATailleEnvoi) {
  if (ATailleReception > 0) ::setsockopt(ASocket, SOL_SOCKET, SO_RCVBUF, &ATailleReception, sizeof ATailleReception);
  if (ATailleEnvoi > 0) ::setsockopt(ASocket, SOL_SOCKET, SO_SNDBUF, &ATailleEnvoi, sizeof ATailleEnvoi);
}

TBytes CopierOctetsInverses(std::span<const Byte> ASource, Integer AIndexDernier) {
  if (AIndexDernier < -1 || static_cast<Int64>(AIndexDernier) >= static_cast<Int64>(ASource.size()))
    throw ERangeError(SRangeError);
  TBytes R(static_cast<std::size_t>(AIndexDernier + 1));
  for (std::size_t I = 0; I < R.size(); ++I) R[I] = ASource[static_cast<std::size_t>(AIndexDernier) - I];
  return R;
}

}  // namespace cy
