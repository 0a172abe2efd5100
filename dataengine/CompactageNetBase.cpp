#include "dataengine/CompactageNetBase.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "dataengine/ExceptionsNet.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/Format.h"
#include "foundation/base/Guid.h"
#include "foundation/base/Progression.h"
#include "foundation/runtime/InformationApplication.h"
#include "foundation/system/LanceurProcessus.h"
#include "foundation/system/LigneDeCommande.h"

namespace cy {

namespace detail_CompactageNetBase {

namespace fs = std::filesystem;

fs::path CheminFs(const String& AChemin) { return fs::path(UTF8Encode(AChemin)); }
String CheminCy(const fs::path& AChemin) { return UTF8ToString(AChemin.string()); }

// Owned by root and writable by no one else.
bool ProtegeParRoot(const struct stat& AInfos) { return AInfos.st_uid == 0 && (AInfos.st_mode & (S_IWGRP | S_IWOTH)) == 0; }

// Copies the whole of one file into a new file (which must not exist), then
// syncs it. False on any failure, with the partial copy removed.
bool CopierDansNouveauFichier(const std::string& ASource, const std::string& ACible) {
  const int LSource = ::open(ASource.c_str(), O_RDONLY | O_CLOEXEC);
  if (LSource < 0) return false;
  const int LCible = ::open(ACible.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (LCible < 0) {
    ::close(LSource);
    return false;
  }
  std::vector<char> LTampon(1 << 20);
  bool LOk = true;
  for (;;) {
    const ssize_t N = ::read(LSource, LTampon.data(), LTampon.size());
    if (N < 0 && errno == EINTR) continue;
    if (N < 0) {
      LOk = false;
      break;
    }
    if (N == 0) break;
    ssize_t LEcrits = 0;
    while (LEcrits < N) {
      const ssize_t E = ::write(LCible, LTampon.data() + LEcrits, static_cast<std::size_t>(N - LEcrits));
      if (E < 0 && errno == EINTR) continue;
      if (E <= 0) {
        LOk = false;
        break;
      }
      LEcrits += E;
    }
    if (!LOk) break;
  }
  if (LOk && ::fsync(LCible) != 0) LOk = false;
  ::close(LSource);
  if (::close(LCible) != 0) LOk = false;
  if (!LOk) ::unlink(ACible.c_str());
  return LOk;
}

void SyncDossier(const fs::path& ADossier) {
  const int D = ::open(ADossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (D < 0) return;
  ::fsync(D);
  ::close(D);
}

}  // namespace detail_CompactageNetBase

using namespace detail_CompactageNetBase;

// ---- Converter programs --------------------------------------------------------------------------

Boolean ConvertisseurAutorise(const String& ADossier, const String& AChemin) {
  if (ADossier.empty() || AChemin.empty()) return false;
  const fs::path LDossier = CheminFs(ADossier), LChemin = CheminFs(AChemin);
  if (!LDossier.is_absolute() || !LChemin.is_absolute()) return false;
  std::error_code E;
  const fs::path LDossierReel = fs::canonical(LDossier, E);
  if (E) return false;
  const fs::path LCheminReel = fs::canonical(LChemin, E);
  if (E) return false;
  // The resolved program must sit directly in the resolved folder.
  if (LCheminReel.parent_path() != LDossierReel) return false;
  struct stat LInfosDossier {}, LInfosProgramme {};
  if (::stat(LDossierReel.c_str(), &LInfosDossier) != 0 || !S_ISDIR(LInfosDossier.st_mode)) return false;
  if (::stat(LCheminReel.c_str(), &LInfosProgramme) != 0 || !S_ISREG(LInfosProgramme.st_mode)) return false;
  if (!ProtegeParRoot(LInfosDossier) || !ProtegeParRoot(LInfosProgramme)) return false;
  return (LInfosProgramme.st_mode & S_IXUSR) != 0;
}

Boolean TConvertisseurBaseProgramme::VersionEstGeree(Byte AGenre, Cardinal AV1, Cardinal AV2, Cardinal AV3,
                                                     Cardinal AV4) {
  return ExecuterProgramme({FChemin, u"VersionEstGeree", IntToStr(AGenre), UIntToStr(AV1), UIntToStr(AV2),
                            UIntToStr(AV3), UIntToStr(AV4)}) == 0;
}

Boolean TConvertisseurBaseProgramme::Convertir(Integer APays, const String& ASource, const String& ACible) {
  return ExecuterProgrammeFichiers({FChemin, u"Convertir", IntToStr(APays)}, ASource, ACible) == 0;
}

// ---- Compaction --------------------------------------------------------------------------------

TCompactageNetBase::TCompactageNetBase(const String& ADossierConvertisseurs) : FDossier(ADossierConvertisseurs) {}

std::vector<IPtr<IConvertisseurBase>> TCompactageNetBase::GetCandidats() {
  std::vector<IPtr<IConvertisseurBase>> R;
  if (FDossier.empty()) return R;
  std::vector<String> LNoms;
  std::error_code E;
  for (fs::directory_iterator It(CheminFs(FDossier), E), Fin; !E && It != Fin; It.increment(E)) {
    const String LNom = CheminCy(It->path().filename());
    if (!StartsStr(u"ConvBase", LNom)) continue;
    const String LChemin = CheminCy(It->path());
    if (ConvertisseurAutorise(FDossier, LChemin)) LNoms.push_back(LChemin);
  }
  std::sort(LNoms.begin(), LNoms.end());
  String LValeur;
  if (TLigneDeCommande::ValeurParam(u"DllConvBase", LValeur) && !LValeur.empty() &&
      ConvertisseurAutorise(FDossier, LValeur))
    LNoms.push_back(LValeur);
  for (const String& N : LNoms) R.push_back(IPtr<IConvertisseurBase>(Construire<TConvertisseurBaseProgramme>(N)));
  return R;
}

String TCompactageNetBase::NomSauvegardeLibre(const String& ANomFichier) {
  const fs::path LChemin = CheminFs(ANomFichier);
  const fs::path LDossier = LChemin.parent_path();
  const std::string LBase = LChemin.stem().string() + "_CMD";
  for (Integer I = 0;; ++I) {
    const std::string LNom = LBase + (I == 0 ? std::string() : std::to_string(I)) + ".bak";
    const fs::path L = LDossier / LNom;
    std::error_code E;
    if (!fs::exists(fs::symlink_status(L, E))) return CheminCy(L);
  }
}

Boolean TCompactageNetBase::Compacter(const String& ANomFichier, IInformationApplication* AInformationApplication,
                                      Byte AGenre, const TypeVersion& AVersion, IProgression* AProgression) {
  IPtr<IConvertisseurBase> LChoisi;
  for (const IPtr<IConvertisseurBase>& C : GetCandidats()) {
    Boolean LAccepte = false;
    try {
      LAccepte = C->VersionEstGeree(AGenre, AVersion.GetNumeroOuZero(0), AVersion.GetNumeroOuZero(1),
                                    AVersion.GetNumeroOuZero(2), AVersion.GetNumeroOuZero(3));
    } catch (...) {
      LAccepte = false;
    }
    if (LAccepte) {
      LChoisi = C;
      break;
    }
  }
  if (!LChoisi) {
    String LVersionFichier = AVersion.EnChaine(u".");
    String LVersionProgramme;
    if (AInformationApplication) {
      LVersionFichier = AInformationApplication->GetLibelleVersion(AVersion, 3, 0);
      LVersionProgramme = AInformationApplication->GetLibelleVersion(AInformationApplication->GetVersion(), 4, 0);
    }
    EExceptionAbandonLecture LErreur(CausePreRenseignee, nullptr);
    LErreur.AffecterMessageEtTitre(Format(LoadResString(SBaseMalCompactee), LVersionFichier + u".x", LVersionProgramme),
                                   LoadResString(SOuvertureImpossible));
    throw LErreur;
  }
  const Integer LPays = AInformationApplication ? static_cast<Integer>(AInformationApplication->GetPaysDistribution()) : 0;
  if (!Convertir(LChoisi.get(), ANomFichier, LPays, AProgression)) {
    EExceptionAbandonLecture LErreur(ErreurInconnue, nullptr);
    LErreur.DeterminerMessageEtTitreSelonCause();
    throw LErreur;
  }
  return true;
}

Boolean TCompactageNetBase::Convertir(IConvertisseurBase* AConvertisseur, const String& ANomFichier, Integer APays,
                                      IProgression* AProgression) {
  TBVPatienceOptions LOptions;
  if (AProgression) {
    LOptions = AProgression->GetOptions();
    AProgression->SetOptions(TBVPatienceOptions{BVPOInfinie});
    AProgression->SetTitre(LoadResString(SCompactageEnCours));
    AProgression->Afficher();
  }
  Boolean R = false;
  const fs::path LFichier = CheminFs(ANomFichier);
  // The converted content goes to a private file of the same folder, which
  // replaces the base file by a rename once the backup is safe: the base
  // file is never left half-written.
  // Appended rather than "x" + ...: the insertion at the front goes through
  // the overlap branch of basic_string::replace, whose length g++ -O3 cannot
  // bound (-Wstringop-overflow).
  std::string LNomTemporaire(".");
  LNomTemporaire += LFichier.filename().string();
  LNomTemporaire += '.';
  LNomTemporaire += UTF8Encode(GUIDToString(CreateGUID()));
  LNomTemporaire += ".tmp";
  const fs::path LTemporaire = LFichier.parent_path() / LNomTemporaire;
  try {
    struct stat LInfos {};
    if (::stat(LFichier.c_str(), &LInfos) == 0 && S_ISREG(LInfos.st_mode) &&
        AConvertisseur->Convertir(APays, ANomFichier, CheminCy(LTemporaire))) {
      const int LSortie = ::open(LTemporaire.c_str(), O_RDONLY | O_CLOEXEC);
      const bool LSynchronise = LSortie >= 0 && ::fsync(LSortie) == 0;
      if (LSortie >= 0) ::close(LSortie);
      if (LSynchronise) {
        const String LSauvegarde = NomSauvegardeLibre(ANomFichier);
        if (CopierDansNouveauFichier(LFichier.string(), UTF8Encode(LSauvegarde)) &&
            ::rename(LTemporaire.c_str(), LFichier.c_str()) == 0) {
          SyncDossier(LFichier.parent_path());
          R = true;
        }
      }
    }
  } catch (...) {
    R = false;
  }
  std::error_code E;
  fs::remove(LTemporaire, E);
  if (AProgression) {
    AProgression->Masquer();
    AProgression->SetOptions(LOptions);
  }
  return R;
}

}  // namespace cy
