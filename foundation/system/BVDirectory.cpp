// Directory trees on POSIX.
#include "foundation/system/BVDirectory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "foundation/base/Chaine.h"
#include "foundation/system/BVPath.h"

namespace cy {

namespace {

struct TEntree {
  String Nom;
  bool Dossier = false;  // a real folder, not a link to one
  bool Lien = false;
};

// The entries of a folder matching the masks, without "." and "..".
TArray<TEntree> Lister(const String& APath, const String& AMasque) {
  TArray<TEntree> R;
  DIR* D = ::opendir(UTF8Encode(APath).c_str());
  if (!D) return R;
  while (dirent* E = ::readdir(D)) {
    const std::string N = E->d_name;
    if (N == "." || N == "..") continue;
    TEntree LEntree;
    LEntree.Nom = UTF8ToString(N);
    if (!AMasque.empty() && !TPath::Correspondent(LEntree.Nom, AMasque)) continue;
    struct stat LSt;
    if (::lstat(UTF8Encode(TPath::Make(APath, LEntree.Nom)).c_str(), &LSt) != 0) continue;
    LEntree.Lien = S_ISLNK(LSt.st_mode);
    LEntree.Dossier = S_ISDIR(LSt.st_mode);
    R.push_back(std::move(LEntree));
  }
  ::closedir(D);
  std::sort(R.begin(), R.end(), [](const TEntree& A, const TEntree& B) { return A.Nom < B.Nom; });
  return R;
}

bool EstFichierOuLienFichier(const String& AChemin) {
  struct stat LSt;
  return ::stat(UTF8Encode(AChemin).c_str(), &LSt) == 0 && S_ISREG(LSt.st_mode);
}

// Copies one file; an existing destination is left as it is.
bool CopierFichier(const String& ASource, const String& ADestination) {
  const int S = ::open(UTF8Encode(ASource).c_str(), O_RDONLY | O_CLOEXEC);
  if (S < 0) return false;
  struct stat LSt;
  ::fstat(S, &LSt);
  const int D = ::open(UTF8Encode(ADestination).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, LSt.st_mode & 0777);
  if (D < 0) {
    ::close(S);
    return false;
  }
  bool LOk = true;
  char LBuffer[65536];
  for (;;) {
    ssize_t N = ::read(S, LBuffer, sizeof LBuffer);
    if (N < 0 && errno == EINTR) continue;
    if (N <= 0) {
      LOk = N == 0;
      break;
    }
    const char* P = LBuffer;
    while (N > 0) {
      const ssize_t W = ::write(D, P, static_cast<std::size_t>(N));
      if (W < 0 && errno == EINTR) continue;
      if (W <= 0) {
        LOk = false;
        break;
      }
      P += W;
      N -= W;
    }
    if (!LOk) break;
  }
  ::close(S);
  if (::close(D) != 0) LOk = false;
  if (!LOk) ::unlink(UTF8Encode(ADestination).c_str());
  return LOk;
}

}  // namespace

bool TDirectory::CreateDirectory(const String& APath, unsigned ADroits) {
  if (APath.empty()) return false;
  try {
    const String LComplet = TPath::GetFullPath(APath);
    String LCourant;
    for (std::size_t I = 1; I <= LComplet.size(); ++I) {
      if (I < LComplet.size() && LComplet[I] != TPath::Separateur) continue;
      LCourant = LComplet.substr(0, I);
      if (::mkdir(UTF8Encode(LCourant).c_str(), static_cast<mode_t>(ADroits)) != 0 && errno != EEXIST) return false;
    }
    return Exists(APath);
  } catch (...) {
    return false;
  }
}

void TDirectory::CopyDirectory(const String& APath, const String& APathDest, bool AAvecRecopieDesRepertoireVide,
                               const std::function<void()>& AProgression) {
  for (const TEntree& E : Lister(APath, u"*.*")) {
    const String LSource = TPath::Make(APath, E.Nom);
    if (E.Dossier) {
      if (E.Nom[0] == u'.') continue;
      if (AAvecRecopieDesRepertoireVide) CreateDirectory(APathDest);
      CopyDirectory(LSource, TPath::Make(APathDest, E.Nom), AAvecRecopieDesRepertoireVide, AProgression);
    } else {
      // Links to folders are not followed, links to files copy the file;
      // devices, pipes and sockets are not copied.
      if (!EstFichierOuLienFichier(LSource)) continue;
      CreateDirectory(APathDest);
      CopierFichier(LSource, TPath::Make(APathDest, E.Nom));
      if (AProgression) AProgression();
    }
  }
}

bool TDirectory::DeleteContent(const String& APath, const String& AFiltre) {
  bool LOk = true;
  for (const TEntree& E : Lister(APath, AFiltre)) {
    const String LChemin = TPath::Make(APath, E.Nom);
    const std::string LUtf8 = UTF8Encode(LChemin);
    if (E.Dossier) {
      // A folder without write permission could not have its content removed.
      ::chmod(LUtf8.c_str(), 0700);
      if (!Delete(LChemin, true)) LOk = false;
    } else if (::unlink(LUtf8.c_str()) != 0) {
      LOk = false;
    }
  }
  return LOk;
}

bool TDirectory::Delete(const String& APath, bool ARecursive) {
  bool LContenu = true;
  if (ARecursive) LContenu = DeleteContent(APath, u"*.*");
  const bool LSuppression = ::rmdir(UTF8Encode(APath).c_str()) == 0;
  return LSuppression && LContenu;
}

bool TDirectory::Exists(const String& APath) {
  struct stat LSt;
  return !APath.empty() && ::stat(UTF8Encode(APath).c_str(), &LSt) == 0 && S_ISDIR(LSt.st_mode);
}

TArray<String> TDirectory::GetFiles(const String& APath, const String& AMasque, bool AUniquementLesFichiers) {
  TArray<String> R;
  for (const TEntree& E : Lister(APath, AMasque))
    if (!E.Dossier || !AUniquementLesFichiers) R.push_back(E.Nom);
  return R;
}

TArray<TEntreeDossier> TDirectory::GetEntrees(const String& APath, const String& ASuffixe) {
  TArray<TEntreeDossier> R;
  std::string LDossier = UTF8Encode(APath);
  if (LDossier.empty()) LDossier = ".";
  DIR* D = ::opendir(LDossier.c_str());
  if (!D) return R;
  const std::string LSuffixe = UTF8Encode(ASuffixe);
  while (dirent* E = ::readdir(D)) {
    const std::string LNom = E->d_name;
    if (LNom == "." || LNom == "..") continue;
    if (LNom.size() < LSuffixe.size() || LNom.compare(LNom.size() - LSuffixe.size(), LSuffixe.size(), LSuffixe) != 0)
      continue;
    struct stat S;
    const std::string LChemin = LDossier + (LDossier.back() == '/' ? "" : "/") + LNom;
    if (::stat(LChemin.c_str(), &S) != 0) continue;
    TEntreeDossier LEntree;
    LEntree.Nom = UTF8ToString(LNom);
    LEntree.Taille = S.st_size;
    LEntree.DateModifNs = static_cast<Int64>(S.st_mtim.tv_sec) * 1000000000 + S.st_mtim.tv_nsec;
    LEntree.EstDossier = S_ISDIR(S.st_mode);
    R.push_back(std::move(LEntree));
  }
  ::closedir(D);
  return R;
}

Integer TDirectory::FilesCount(const String& APath) {
  Integer N = 0;
  for (const TEntree& E : Lister(APath, u"*.*"))
    if (!E.Dossier) ++N;
  return N;
}

Integer TDirectory::AllFilesCount(const String& APath, const String& AFiltre, bool AvecSousRepertoire) {
  Integer N = 0;
  for (const TEntree& E : Lister(APath, u"*")) {
    if (E.Dossier) {
      if (AvecSousRepertoire && E.Nom[0] != u'.') N += AllFilesCount(TPath::Make(APath, E.Nom), AFiltre, true);
    } else if (TPath::Correspondent(E.Nom, AFiltre)) {
      ++N;
    }
  }
  return N;
}

}  // namespace cy
