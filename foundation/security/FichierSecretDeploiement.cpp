#include "foundation/security/FichierSecretDeploiement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>

#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"
#include "foundation/base/Hexadecimal.h"
#include "foundation/security/Offuscation.h"

namespace cy {

namespace detail_FichierSecretDeploiement {

// A secret file is a few lines; anything large is not one.
constexpr off_t cTailleMaximale = 4096;

std::string LireContenu(const String& AChemin, const TypeMessagesSecretDeploiement& AMessages) {
  const int D = ::open(UTF8Encode(AChemin).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (D < 0) {
    if (errno == ELOOP) throw Exception(AMessages.NonProtege, AChemin);
    throw Exception(AMessages.Introuvable, AChemin);
  }
  struct stat S {};
  if (::fstat(D, &S) != 0 || !S_ISREG(S.st_mode) || (S.st_mode & 077) != 0) {
    ::close(D);
    throw Exception(AMessages.NonProtege, AChemin);
  }
  if (S.st_size > cTailleMaximale) {
    ::close(D);
    throw Exception(AMessages.MalForme, AChemin);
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

}  // namespace detail_FichierSecretDeploiement

std::vector<TBytes> LireFichierSecretDeploiement(const String& AChemin, std::initializer_list<const char16_t*> ANoms,
                                                 const TypeMessagesSecretDeploiement& AMessages) {
  using namespace detail_FichierSecretDeploiement;
  std::string LContenu = LireContenu(AChemin, AMessages);
  std::vector<TBytes> R(ANoms.size());
  std::vector<bool> LLus(ANoms.size(), false);
  bool LValide = true;
  std::size_t P = 0;
  while (P < LContenu.size() && LValide) {
    std::size_t LFin = LContenu.find('\n', P);
    if (LFin == std::string::npos) LFin = LContenu.size();
    String LLigne = Trim(UTF8ToString(std::string_view(LContenu).substr(P, LFin - P)));
    P = LFin + 1;
    if (LLigne.empty() || LLigne[0] == u'#') continue;
    const std::size_t LEgal = LLigne.find(u'=');
    LValide = false;
    if (LEgal != String::npos) {
      const String LNom = LowerCase(Trim(LLigne.substr(0, LEgal)));
      std::size_t I = 0;
      for (const char16_t* N : ANoms) {
        if (LNom == N) break;
        ++I;
      }
      if (I < ANoms.size() && !LLus[I]) {
        String LValeur = Trim(LLigne.substr(LEgal + 1));
        LValide = TryHexaEnOctets(LValeur, R[I]);
        LLus[I] = LValide;
        EffacerTexte(LValeur);
      }
    }
    EffacerTexte(LLigne);
  }
  if (!LContenu.empty()) Effacer(LContenu.data(), LContenu.size());
  if (!LValide) {
    for (TBytes& V : R) EffacerEtVider(V);
    throw Exception(AMessages.MalForme, AChemin);
  }
  return R;
}

}  // namespace cy
