#include "foundation/security/ChiffreurDefiLogin.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>

#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"
#include "foundation/base/Hexadecimal.h"
#include "foundation/security/Chiffreur.h"
#include "foundation/security/SecretAuthentification.h"

namespace cy {

namespace detail_ChiffreurDefiLogin {

std::mutex gVerrouCle;
TBytes gCleOffusquee;  // empty: none configured

bool TailleCleValide(std::size_t N) { return N == 16 || N == 24 || N == 32; }

// The whole file, read through one descriptor whose owner-only mode was
// checked (a link is not followed, so the checked file is the file read).
std::string LireFichierProtege(const String& AChemin) {
  const int D = ::open(UTF8Encode(AChemin).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (D < 0) {
    if (errno == ELOOP) throw Exception(SCleICalNonProtegee, AChemin);
    throw Exception(SCleICalIntrouvable, AChemin);
  }
  struct stat S {};
  if (::fstat(D, &S) != 0 || !S_ISREG(S.st_mode) || (S.st_mode & 077) != 0) {
    ::close(D);
    throw Exception(SCleICalNonProtegee, AChemin);
  }
  // A key file is a few lines; anything large is not one.
  if (S.st_size > 4096) {
    ::close(D);
    throw Exception(SCleICalMalFormee, AChemin);
  }
  std::string R(static_cast<std::size_t>(S.st_size), '\0');
  std::size_t LLu = 0;
  while (LLu < R.size()) {
    const ssize_t N = ::read(D, R.data() + LLu, R.size() - LLu);
    if (N < 0 && errno == EINTR) continue;
    if (N <= 0) break;
    LLu += static_cast<std::size_t>(N);
  }
  ::close(D);
  R.resize(LLu);
  return R;
}

void EffacerStd(std::string& S) {
  if (!S.empty()) Effacer(S.data(), S.size());
}

}  // namespace detail_ChiffreurDefiLogin

using namespace detail_ChiffreurDefiLogin;

IPtr<IChiffreur> CreerChiffreurDefiLogin(const TypeLoginOffusque& ALogin, const TypeMotDePasseOffusque& AMotDePasse) {
  return CreerChiffreurDefiLogin(ALogin, ALogin.ModeComparaison, AMotDePasse);
}

IPtr<IChiffreur> CreerChiffreurDefiLogin(const TypeLoginOffusque& ALogin, const TypeModeComparaison& AModeComparaison,
                                         const TypeMotDePasseOffusque& AMotDePasse) {
  String LLogin = ALogin.EnClair();
  String LReplie = ReplierTexteAuthentification(LLogin, AModeComparaison);
  EffacerTexte(LLogin);
  String LMotDePasse = AMotDePasse.EnClair();
  String LSecret = u"$" + LReplie + u"-" + LMotDePasse + u"$";
  EffacerTexte(LReplie);
  EffacerTexte(LMotDePasse);
  IPtr<IChiffreur> R;
  try {
    R = CreerChiffreurAESDepuisSecret(LSecret);
  } catch (...) {
    EffacerTexte(LSecret);
    throw;
  }
  EffacerTexte(LSecret);
  return R;
}

void DefinirCleChiffrementUrlICal(const TBytes& ACle) {
  if (!TailleCleValide(ACle.size())) throw Exception(SCleICalMalFormee, String(u"-"));
  TBytes LOffusquee = OffusquerOctets(ACle);
  std::lock_guard L(gVerrouCle);
  gCleOffusquee = std::move(LOffusquee);
}

void ChargerCleChiffrementUrlICal(const String& AChemin) {
  std::string LContenu = LireFichierProtege(AChemin);
  TBytes LCle;
  bool LLue = false, LValide = true;
  std::size_t P = 0;
  while (P < LContenu.size() && LValide) {
    std::size_t LFin = LContenu.find('\n', P);
    if (LFin == std::string::npos) LFin = LContenu.size();
    String LLigne = Trim(UTF8ToString(std::string_view(LContenu).substr(P, LFin - P)));
    P = LFin + 1;
    if (LLigne.empty() || LLigne[0] == u'#') continue;
    const std::size_t LEgal = LLigne.find(u'=');
    if (LEgal == String::npos || LowerCase(Trim(LLigne.substr(0, LEgal))) != u"cle" || LLue) {
      LValide = false;
    } else {
      String LValeur = Trim(LLigne.substr(LEgal + 1));
      LValide = TryHexaEnOctets(LValeur, LCle);
      LLue = LValide;
      EffacerTexte(LValeur);
    }
    EffacerTexte(LLigne);
  }
  EffacerStd(LContenu);
  if (!LValide || !LLue || !TailleCleValide(LCle.size())) {
    EffacerEtVider(LCle);
    throw Exception(SCleICalMalFormee, AChemin);
  }
  DefinirCleChiffrementUrlICal(LCle);
  EffacerEtVider(LCle);
}

bool CleChiffrementUrlICalDefinie() {
  std::lock_guard L(gVerrouCle);
  return !gCleOffusquee.empty();
}

void OublierCleChiffrementUrlICal() {
  std::lock_guard L(gVerrouCle);
  EffacerEtVider(gCleOffusquee);
}

String CalculerJetonICalSecurise(Byte AGenreEspace, Byte AGenreRessourceInternet, const String& APremiereLettre,
                                 const String& AHashCle) {
  TBytes LOffusquee;
  {
    std::lock_guard L(gVerrouCle);
    LOffusquee = gCleOffusquee;
  }
  if (LOffusquee.empty()) throw Exception(SCleICalNonConfiguree);
  const String LTexte = IntToStr(AGenreEspace) + u"\u25CC" + IntToStr(AGenreRessourceInternet) + u"\u25CC" +
                        APremiereLettre + u"\u25CC" + AHashCle;
  TBytes LCle = DesoffusquerOctets(LOffusquee);
  IPtr<IChiffreur> LChiffreur;
  try {
    LChiffreur = CreerChiffreurAES(LCle, TBytes());
  } catch (...) {
    EffacerEtVider(LCle);
    throw;
  }
  EffacerEtVider(LCle);
  const std::string LUtf8 = UTF8Encode(LTexte);
  const TBytes LChiffre = LChiffreur->Chiffrer(LUtf8.data(), static_cast<Integer>(LUtf8.size()));
  return OctetsEnHexa(LChiffre, true);
}

}  // namespace cy
