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

// Closes the descriptor whatever leaves the reading.
struct TDescripteur {
  int D;
  ~TDescripteur() {
    if (D >= 0) ::close(D);
  }
};

std::string LireContenu(const String& AChemin, const TypeMessagesSecretDeploiement& AMessages) {
  // A pipe put in the file's place must not hang start-up waiting for a
  // writer (O_NONBLOCK), a link is not followed, a terminal does not become
  // the process's own, and no child inherits the descriptor.
  const TDescripteur D{::open(UTF8Encode(AChemin).c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC)};
  if (D.D < 0) {
    // A link (ELOOP), or a socket or device with nothing behind it (ENXIO).
    if (errno == ELOOP || errno == ENXIO) throw Exception(AMessages.NonOrdinaire, AChemin);
    throw Exception(AMessages.Introuvable, AChemin);
  }
  // Checked on the descriptor that is read, not on the path, so that nothing
  // can be swapped in between.
  struct stat S {};
  if (::fstat(D.D, &S) != 0 || !S_ISREG(S.st_mode)) throw Exception(AMessages.NonOrdinaire, AChemin);
  const uid_t LService = ::geteuid();
  if (S.st_uid != 0 && S.st_uid != LService)
    throw Exception(AMessages.Proprietaire, AChemin, static_cast<Int64>(S.st_uid), static_cast<Int64>(LService));
  if ((S.st_mode & 077) != 0) throw Exception(AMessages.NonProtege, AChemin);
  if (S.st_size > cTailleMaximale) throw Exception(AMessages.MalForme, AChemin);
  std::string R(static_cast<std::size_t>(S.st_size), '\0');
  std::size_t LLu = 0;
  while (LLu < R.size()) {
    const ssize_t N = ::read(D.D, R.data() + LLu, R.size() - LLu);
    if (N < 0 && errno == EINTR) continue;
    if (N <= 0) break;
    LLu += static_cast<std::size_t>(N);
  }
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
