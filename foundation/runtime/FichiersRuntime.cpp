#include "foundation/runtime/FichiersRuntime.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"

namespace cy::detail_runtime {

namespace {
String TexteErreur(int E) { return UTF8ToString(std::strerror(E)); }
}  // namespace

void EcrireFichierSur(const String& ANomFichier, const void* AOctets, std::size_t ANombre) {
  const std::string LNom = UTF8Encode(ANomFichier);
  static std::atomic<unsigned> sCompteur{0};
  const std::string LTemp = LNom + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(++sCompteur);
  const int D = open(LTemp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (D < 0) throw EFCreateError(SFCreateErrorEx, ANomFichier, TexteErreur(errno));
  const Byte* P = static_cast<const Byte*>(AOctets);
  std::size_t LReste = ANombre;
  int LErreur = 0;
  while (LReste > 0) {
    const ssize_t N = write(D, P, LReste);
    if (N < 0) {
      if (errno == EINTR) continue;
      LErreur = errno;
      break;
    }
    P += N;
    LReste -= static_cast<std::size_t>(N);
  }
  if (!LErreur && fsync(D) != 0) LErreur = errno;
  if (close(D) != 0 && !LErreur) LErreur = errno;
  if (!LErreur && rename(LTemp.c_str(), LNom.c_str()) != 0) LErreur = errno;
  if (LErreur) {
    unlink(LTemp.c_str());
    throw EFCreateError(SFCreateErrorEx, ANomFichier, TexteErreur(LErreur));
  }
}

bool LireFichierEntier(const String& ANomFichier, TBytes& AOctets) {
  AOctets.clear();
  const int D = open(UTF8Encode(ANomFichier).c_str(), O_RDONLY | O_CLOEXEC);
  if (D < 0) return false;
  Byte LTampon[65536];
  for (;;) {
    const ssize_t N = read(D, LTampon, sizeof LTampon);
    if (N < 0) {
      if (errno == EINTR) continue;
      close(D);
      return false;
    }
    if (N == 0) break;
    AOctets.insert(AOctets.end(), LTampon, LTampon + N);
  }
  close(D);
  return true;
}

bool CreerDossiers(const String& ADossier) {
  std::string L = UTF8Encode(ADossier);
  while (L.size() > 1 && L.back() == '/') L.pop_back();
  if (L.empty()) return true;
  struct stat S;
  if (stat(L.c_str(), &S) == 0) return S_ISDIR(S.st_mode);
  const std::size_t P = L.rfind('/');
  if (P != std::string::npos && P > 0 && !CreerDossiers(UTF8ToString(L.substr(0, P)))) return false;
  return mkdir(L.c_str(), 0700) == 0 || errno == EEXIST;
}

bool FichierExiste(const String& ANomFichier) {
  struct stat S;
  return stat(UTF8Encode(ANomFichier).c_str(), &S) == 0 && !S_ISDIR(S.st_mode);
}

bool SupprimerFichier(const String& ANomFichier) { return unlink(UTF8Encode(ANomFichier).c_str()) == 0; }

TArray<TEntreeDossier> ListerDossier(const String& ADossier, const String& ASuffixe) {
  TArray<TEntreeDossier> R;
  std::string LDossier = UTF8Encode(ADossier);
  if (LDossier.empty()) LDossier = ".";
  DIR* D = opendir(LDossier.c_str());
  if (!D) return R;
  const std::string LSuffixe = UTF8Encode(ASuffixe);
  while (dirent* E = readdir(D)) {
    const std::string LNom = E->d_name;
    if (LNom == "." || LNom == "..") continue;
    if (LNom.size() < LSuffixe.size() || LNom.compare(LNom.size() - LSuffixe.size(), LSuffixe.size(), LSuffixe) != 0)
      continue;
    struct stat S;
    const std::string LChemin = LDossier + (LDossier.back() == '/' ? "" : "/") + LNom;
    if (stat(LChemin.c_str(), &S) != 0) continue;
    TEntreeDossier LEntree;
    LEntree.Nom = UTF8ToString(LNom);
    LEntree.Taille = S.st_size;
    LEntree.DateModifNs = static_cast<Int64>(S.st_mtim.tv_sec) * 1000000000 + S.st_mtim.tv_nsec;
    LEntree.EstDossier = S_ISDIR(S.st_mode);
    R.push_back(std::move(LEntree));
  }
  closedir(D);
  return R;
}

String DossierDe(const String& ANomFichier) {
  const auto P = ANomFichier.rfind(u'/');
  return P == String::npos ? String() : ANomFichier.substr(0, P + 1);
}

}  // namespace cy::detail_runtime
