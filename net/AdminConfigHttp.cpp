#include "net/AdminConfigHttp.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>

#include "foundation/base/Chaine.h"
#include "foundation/base/ErreurSysteme.h"
#include "foundation/base/Exception.h"
#include "foundation/base/Hexadecimal.h"
#include "net/AdressesIp.h"
#include "net/VerificationCertificatServeur.h"

namespace cy {

namespace {

// Bindings, certificates and keys are small; anything larger is not one.
constexpr std::size_t cTailleMaxFichier = 1 << 20;

std::mutex gReglageFichier;
String gFichierLiaisons = u"/etc/calyra/liaisons-certificats.conf";

// The whole content of an open descriptor, at most cTailleMaxFichier bytes;
// False with errno set on a read error, EFBIG beyond the size.
bool LireDescripteur(int AFd, std::string& R) {
  R.clear();
  char LTampon[16384];
  for (;;) {
    const ssize_t N = ::read(AFd, LTampon, sizeof LTampon);
    if (N < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (N == 0) return true;
    if (R.size() + static_cast<std::size_t>(N) > cTailleMaxFichier) {
      errno = EFBIG;
      return false;
    }
    R.append(LTampon, static_cast<std::size_t>(N));
  }
}

struct TDescripteur {
  int Fd = -1;
  explicit TDescripteur(int AFd) : Fd(AFd) {}
  TDescripteur(const TDescripteur&) = delete;
  TDescripteur& operator=(const TDescripteur&) = delete;
  ~TDescripteur() {
    if (Fd >= 0) ::close(Fd);
  }
};

int Ouvrir(const String& AChemin) { return ::open(UTF8Encode(AChemin).c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY); }

// ---------------------------------------------------------------- reading the bindings file

[[noreturn]] void LeverLigne(const String& AFichier, Integer ALigne, const String& ADetail) {
  throw Exception(SLigneLiaisonInvalide, AFichier, ALigne, ADetail);
}

bool EstBlanc(char C) { return C == ' ' || C == '\t' || C == '\r'; }

// The fields of a line, up to a field that begins a comment.
std::vector<std::string_view> DecouperChamps(std::string_view ALigne) {
  std::vector<std::string_view> R;
  std::size_t I = 0;
  while (I < ALigne.size()) {
    while (I < ALigne.size() && EstBlanc(ALigne[I])) ++I;
    const std::size_t D = I;
    while (I < ALigne.size() && !EstBlanc(ALigne[I])) ++I;
    if (I == D) break;
    if (ALigne[D] == '#') break;
    R.push_back(ALigne.substr(D, I - D));
  }
  return R;
}

// A decimal port from 1 to 65535, without sign or blank.
bool LirePort(std::string_view ATexte, Word& APort) {
  if (ATexte.empty() || ATexte.size() > 5) return false;
  Cardinal V = 0;
  for (char C : ATexte) {
    if (C < '0' || C > '9') return false;
    V = V * 10 + Cardinal(C - '0');
  }
  if (V == 0 || V > 65535) return false;
  APort = static_cast<Word>(V);
  return true;
}

// A DNS host name: labels of letters, digits and hyphens (not at either end
// of a label), at most 63 bytes each and 253 in all, the last one not all
// digits (so that a mistyped IPv4 address is not taken for a name).
bool EstNomHote(std::string_view ANom) {
  if (ANom.empty() || ANom.size() > 253) return false;
  std::size_t D = 0;
  bool LDernierNumerique = false;
  while (D <= ANom.size()) {
    std::size_t F = ANom.find('.', D);
    if (F == std::string_view::npos) F = ANom.size();
    const std::string_view L = ANom.substr(D, F - D);
    if (L.empty() || L.size() > 63 || L.front() == '-' || L.back() == '-') return false;
    LDernierNumerique = true;
    for (char C : L) {
      const bool LChiffre = C >= '0' && C <= '9';
      if (!LChiffre && !(C >= 'a' && C <= 'z') && !(C >= 'A' && C <= 'Z') && C != '-') return false;
      if (!LChiffre) LDernierNumerique = false;
    }
    D = F + 1;
  }
  return !LDernierNumerique;
}

void AffecterPort(TypeAdresseSocket& A, Word APort) {
  if (A.ss_family == AF_INET)
    reinterpret_cast<sockaddr_in&>(A).sin_port = htons(APort);
  else if (A.ss_family == AF_INET6)
    reinterpret_cast<sockaddr_in6&>(A).sin6_port = htons(APort);
}

// "a.b.c.d:port", "[v6]:port" or "host:port".
bool LirePointAttache(std::string_view ATexte, TypeLiaisonCertificat& L) {
  const std::size_t P = ATexte.rfind(':');
  if (P == std::string_view::npos || P == 0) return false;
  Word LPort = 0;
  if (!LirePort(ATexte.substr(P + 1), LPort)) return false;
  const std::string_view LHote = ATexte.substr(0, P);
  L.MasqueReseau = TypeAdresseSocket{};
  if (LHote.front() == '[') {
    if (LHote.size() < 3 || LHote.back() != ']') return false;
    TBytes A;
    if (!EssayerTexteEnAdresseIp(UTF8ToString(LHote.substr(1, LHote.size() - 2)), A) || A.size() != 16) return false;
    auto& S = reinterpret_cast<sockaddr_in6&>(L.MasqueReseau);
    S.sin6_family = AF_INET6;
    std::memcpy(&S.sin6_addr, A.data(), 16);
  } else {
    TBytes A;
    if (EssayerTexteEnAdresseIp(UTF8ToString(LHote), A)) {
      if (A.size() != 4) return false;  // an IPv6 address is written in brackets
      auto& S = reinterpret_cast<sockaddr_in&>(L.MasqueReseau);
      S.sin_family = AF_INET;
      std::memcpy(&S.sin_addr, A.data(), 4);
    } else {
      if (!EstNomHote(LHote)) return false;
      L.Hote = LowerCase(UTF8ToString(LHote));
      L.MasqueReseau.ss_family = AF_INET;  // the any-address: a host name holds for every address
    }
  }
  AffecterPort(L.MasqueReseau, LPort);
  return true;
}

bool LireChemin(std::string_view ATexte, String& R) {
  R = UTF8ToString(ATexte);
  return !R.empty() && R.front() == u'/';
}

// The identity of a binding's endpoint, for refusing a second binding of it.
String ClePointAttache(const TypeLiaisonCertificat& L) {
  if (!L.Hote.empty()) return L.Hote + u":" + L.StrPortTcp;
  return TexteDepuisAdresseSocket(L.MasqueReseau);
}

String EmpreinteEnTexte(const TBytes& A) { return OctetsEnHexa(A); }

// ---------------------------------------------------------------- certificate files

struct TLibererBio {
  void operator()(BIO* P) const { BIO_free(P); }
};

// No terminal prompt for an enciphered key: such a key is simply unreadable.
int SansMotDePasse(char*, int, int, void*) { return -1; }

std::string LireFichierCertificat(const String& AChemin, bool& ATrouve) {
  ATrouve = false;
  TDescripteur F(Ouvrir(AChemin));
  if (F.Fd < 0) {
    if (errno == ENOENT) return {};
    const int E = errno;
    throw Exception(SFichierCertificatIllisible, AChemin, MessageErreurSysteme(Cardinal(E)));
  }
  std::string R;
  if (!LireDescripteur(F.Fd, R)) {
    const int E = errno;
    throw Exception(SFichierCertificatIllisible, AChemin, MessageErreurSysteme(Cardinal(E)));
  }
  ATrouve = true;
  return R;
}

std::vector<X509*> LireCertificatsPem(const std::string& AContenu) {
  std::vector<X509*> R;
  std::unique_ptr<BIO, TLibererBio> B(BIO_new_mem_buf(AContenu.data(), static_cast<int>(AContenu.size())));
  if (!B) return R;
  while (X509* X = PEM_read_bio_X509(B.get(), nullptr, &SansMotDePasse, nullptr)) R.push_back(X);
  if (R.empty()) {
    // A single DER certificate.
    const unsigned char* P = reinterpret_cast<const unsigned char*>(AContenu.data());
    if (X509* X = d2i_X509(nullptr, &P, static_cast<long>(AContenu.size()))) R.push_back(X);
  }
  ERR_clear_error();
  return R;
}

}  // namespace

void DefinirFichierLiaisonsCertificats(const String& AFichier) {
  std::lock_guard L(gReglageFichier);
  gFichierLiaisons = AFichier;
}

String FichierLiaisonsCertificats() {
  std::lock_guard L(gReglageFichier);
  return gFichierLiaisons;
}

// ---------------------------------------------------------------- TypeLiaisonCertificat

void TypeLiaisonCertificat::MajChampsCalcules() {
  const auto LFamille = MasqueReseau.ss_family;
  StrPortTcp.clear();
  if (LFamille == AF_INET) StrPortTcp = UIntToStr(GetPortIPv4(MasqueReseau));
  if (LFamille == AF_INET6) StrPortTcp = UIntToStr(GetPortIPv6(MasqueReseau));

  if (!Hote.empty()) {
    StrHote = Hote;
  } else {
    try {
      TypeAdresseSocket LSansPort = MasqueReseau;
      AffecterPort(LSansPort, 0);
      if (LFamille == AF_INET) {
        const TBytes A = GetOctetsIPv4(LSansPort);
        StrHote = std::all_of(A.begin(), A.end(), [](Byte O) { return O == 0; })
                      ? LoadResString(SHoteDefautIPv4)
                      : LoadResString(SMasqueIPv4) + u" " + TexteDepuisAdresseSocket(LSansPort);
      } else if (LFamille == AF_INET6) {
        const TBytes A = GetOctetsIPv6(LSansPort);
        StrHote = std::all_of(A.begin(), A.end(), [](Byte O) { return O == 0; })
                      ? LoadResString(SHoteDefautIPv6)
                      : LoadResString(SMasqueIPv6) + u" " + TexteDepuisAdresseSocket(LSansPort);
      } else {
        StrHote = LoadResString(SMasqueAutre) + u" " + TexteDepuisAdresseSocket(LSansPort);
      }
    } catch (const Exception&) {
      StrHote = LoadResString(SMasqueInvalide);
    }
  }

  // Only the certificate file is read here: describing a binding needs no key.
  IPtr<ICertificat> C;
  try {
    bool LTrouve = false;
    const std::string LContenu = LireFichierCertificat(FichierCertificat, LTrouve);
    std::vector<X509*> LCertificats = LireCertificatsPem(LContenu);
    if (!LCertificats.empty()) C = CreerCertificat(LCertificats.front());
    for (X509* X : LCertificats) X509_free(X);
  } catch (const Exception&) {
    C = nullptr;
  }
  EmpreinteCertificat.clear();
  if (C) {
    EmpreinteCertificat = C->GetEmpreinte(BCRYPT_SHA1_ALG_HANDLE);
    ObjetCertificat = C->GetNomConvivial();
    if (ObjetCertificat.empty()) ObjetCertificat = C->GetSujet(CERT_SIMPLE_NAME_STR);
  } else {
    ObjetCertificat = Format(LoadResString(SCertificatIntrouvableEmpreinte),
                             EmpreinteCertificat.empty() ? FichierCertificat : EmpreinteEnTexte(EmpreinteCertificat));
  }
}

TypeFichiersLiaison TypeLiaisonCertificat::LireFichiers() const {
  TypeFichiersLiaison R;
  bool LTrouve = false;
  const std::string LContenu = LireFichierCertificat(FichierCertificat, LTrouve);
  if (!LTrouve) return R;
  std::vector<X509*> LCertificats = LireCertificatsPem(LContenu);
  if (LCertificats.empty()) return R;

  // The private key: refused when other users may read or change it.
  EVP_PKEY* LCle = nullptr;
  {
    TDescripteur F(Ouvrir(FichierCle));
    struct stat S {};
    if (F.Fd >= 0 && ::fstat(F.Fd, &S) == 0) {
      if ((S.st_mode & (S_IROTH | S_IWOTH)) != 0) {
        for (X509* X : LCertificats) X509_free(X);
        throw Exception(SCleAccessibleAutres, FichierCle);
      }
      std::string LOctets;
      if (LireDescripteur(F.Fd, LOctets)) {
        std::unique_ptr<BIO, TLibererBio> B(BIO_new_mem_buf(LOctets.data(), static_cast<int>(LOctets.size())));
        if (B) LCle = PEM_read_bio_PrivateKey(B.get(), nullptr, &SansMotDePasse, nullptr);
        OPENSSL_cleanse(LOctets.data(), LOctets.size());
      }
    }
  }
  if (LCle && X509_check_private_key(LCertificats.front(), LCle) != 1) {
    EVP_PKEY_free(LCle);
    LCle = nullptr;
  }
  ERR_clear_error();
  if (LCle) R.ClePrivee.reset(LCle, &EVP_PKEY_free);

  R.Certificat = CreerCertificat(LCertificats.front(), LCle);
  for (std::size_t I = 1; I < LCertificats.size(); ++I) R.Chaine.push_back(CreerCertificat(LCertificats[I]));
  for (X509* X : LCertificats) X509_free(X);  // the certificates took their own references

  if (!FichierChaine.empty()) {
    bool LChaineTrouvee = false;
    const std::string LChaine = LireFichierCertificat(FichierChaine, LChaineTrouvee);
    if (!LChaineTrouvee)
      throw Exception(SFichierCertificatIllisible, FichierChaine, MessageErreurSysteme(Cardinal(ENOENT)));
    for (X509* X : LireCertificatsPem(LChaine)) {
      R.Chaine.push_back(CreerCertificat(X));
      X509_free(X);
    }
  }
  return R;
}

IPtr<ICertificat> TypeLiaisonCertificat::Certificat() const { return LireFichiers().Certificat; }

// ---------------------------------------------------------------- reading the file

TArray<TypeLiaisonCertificat> LireTexteLiaisonsCertificats(const String& AFichier, std::string_view AContenu) {
  TArray<TypeLiaisonCertificat> LHotes;
  TArray<TypeLiaisonCertificat> LAdresses;
  std::vector<String> LCles;
  Integer LNumero = 0;
  std::size_t D = 0;
  if (AContenu.substr(0, 3) == "\xEF\xBB\xBF") D = 3;  // the byte-order mark some editors write
  while (D < AContenu.size()) {
    std::size_t F = AContenu.find('\n', D);
    if (F == std::string_view::npos) F = AContenu.size();
    const std::string_view LLigne = AContenu.substr(D, F - D);
    D = F + 1;
    ++LNumero;
    const auto LChamps = DecouperChamps(LLigne);
    if (LChamps.empty()) continue;
    for (char C : LLigne)
      if ((static_cast<unsigned char>(C) < 0x20 && !EstBlanc(C)) || C == 0x7F)
        LeverLigne(AFichier, LNumero, LoadResString(SLigneCaractereControle));
    if (LChamps.size() < 3 || LChamps.size() > 4) LeverLigne(AFichier, LNumero, LoadResString(SLigneNombreChamps));

    TypeLiaisonCertificat L;
    if (!LirePointAttache(LChamps[0], L))
      LeverLigne(AFichier, LNumero, Format(LoadResString(SLignePointAttache), UTF8ToString(LChamps[0])));
    String* LChemins[] = {&L.FichierCertificat, &L.FichierCle, &L.FichierChaine};
    for (std::size_t I = 1; I < LChamps.size(); ++I)
      if (!LireChemin(LChamps[I], *LChemins[I - 1]))
        LeverLigne(AFichier, LNumero, Format(LoadResString(SLigneCheminRelatif), UTF8ToString(LChamps[I])));
    L.MajChampsCalcules();
    const String LCle = ClePointAttache(L);
    if (std::find(LCles.begin(), LCles.end(), LCle) != LCles.end())
      LeverLigne(AFichier, LNumero, Format(LoadResString(SLigneDoublon), UTF8ToString(LChamps[0])));
    LCles.push_back(LCle);
    (L.Hote.empty() ? LAdresses : LHotes).push_back(std::move(L));
  }
  for (auto& L : LAdresses) LHotes.push_back(std::move(L));
  return LHotes;
}

// ---------------------------------------------------------------- TAdminConfigHttp

TAdminConfigHttp::TAdminConfigHttp(const String& AFichier)
    : FFichier(AFichier.empty() ? FichierLiaisonsCertificats() : AFichier) {
  // The families the machine can open sockets of.
  for (int LFamille : {AF_INET, AF_INET6}) {
    const int S = ::socket(LFamille, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (S >= 0) {
      ::close(S);
      (LFamille == AF_INET ? FIpV4Actif : FIpV6Actif) = true;
    }
  }
  if (::access(UTF8Encode(FFichier).c_str(), R_OK) != 0 && errno == EACCES) FAccesRefuse = true;
}

TArray<TypeLiaisonCertificat> TAdminConfigHttp::ListerLiaisonsCertificats() const {
  TDescripteur F(Ouvrir(FFichier));
  if (F.Fd < 0) {
    if (errno == ENOENT) return {};
    const int E = errno;
    throw Exception(SInterrogationConfigHttpEchec, Cardinal(E), MessageErreurSysteme(Cardinal(E)));
  }
  // Checked on the open file itself, so that it cannot be swapped in between:
  // whoever may change this file chooses the certificates and keys the
  // server presents.
  struct stat S {};
  if (::fstat(F.Fd, &S) != 0) {
    const int E = errno;
    throw Exception(SInterrogationConfigHttpEchec, Cardinal(E), MessageErreurSysteme(Cardinal(E)));
  }
  if (!S_ISREG(S.st_mode) || (S.st_uid != 0 && S.st_uid != ::geteuid()) || (S.st_mode & (S_IWGRP | S_IWOTH)) != 0)
    throw Exception(SFichierLiaisonsNonProtege, FFichier);
  std::string LContenu;
  if (!LireDescripteur(F.Fd, LContenu)) {
    const int E = errno;
    if (E == EFBIG) throw Exception(SFichierLiaisonsTropGrand, FFichier);
    throw Exception(SInterrogationConfigHttpEchec, Cardinal(E), MessageErreurSysteme(Cardinal(E)));
  }
  return LireTexteLiaisonsCertificats(FFichier, LContenu);
}

void TAdminConfigHttp::VerifierLiaisonsCertificatsAveclePort(Word APort) const {
  const String LPort = UIntToStr(APort);
  bool LTrouvee = false;
  for (const TypeLiaisonCertificat& L : ListerLiaisonsCertificats()) {
    if (L.StrPortTcp != LPort) continue;
    LTrouvee = true;
    try {
      const TypeFichiersLiaison LFichiers = L.LireFichiers();
      VerifierCertificatServeur(LFichiers.Certificat, LFichiers.Chaine);
    } catch (Exception& E) {
      E.SetMessage(Format(LoadResString(SLiaisonInvalide), L.StrHote, L.StrPortTcp, E.Message()));
      throw;
    }
  }
  if (!LTrouvee) throw Exception(SAucuneLiaisonPort, Integer(APort));
}

void TAdminConfigHttp::VerifierLiaisonsPort(Word APort) { TAdminConfigHttp().VerifierLiaisonsCertificatsAveclePort(APort); }

}  // namespace cy
