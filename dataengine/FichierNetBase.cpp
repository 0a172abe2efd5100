// The base file of a NetBase: opening with share locks, reading, crash-safe
// saving, appending commands, flushing.
#include "dataengine/FichierNetBase.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <string_view>
#include <thread>

#include "dataengine/CommandeModification.h"
#include "dataengine/NetDatabaseFormatter.h"
#include "foundation/base/Aleatoire.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/ErreurSysteme.h"
#include "foundation/base/Format.h"
#include "foundation/base/Hexadecimal.h"
#include "foundation/base/Progression.h"
#include "foundation/base/Stream.h"
#include "foundation/serialisation/ContexteSerialisation.h"
#include "foundation/serialisation/FichierReseau.h"
#include "foundation/system/BVFile.h"
#include "foundation/system/BVPath.h"
#include "foundation/system/CompresseurZip.h"

namespace cy {

namespace detail_FichierNetBase {

// A stream over a file descriptor it owns. Base files go through it rather
// than through named opening so that the descriptor written and synced
// during a save is the very one kept open (and locked) afterwards.
class TFluxDescripteur : public TStream {
  CY_CLASSE(TFluxDescripteur, TStream)
 public:
  TFluxDescripteur() = default;
  explicit TFluxDescripteur(int ADescripteur) : FDescripteur(ADescripteur) {}
  ~TFluxDescripteur() override {
    if (FDescripteur >= 0) ::close(FDescripteur);
  }
  Int64 Read(void* ABuffer, Int64 ANombre) override {
    Int64 R = 0;
    while (R < ANombre) {
      const ssize_t N = ::read(FDescripteur, static_cast<Byte*>(ABuffer) + R, static_cast<std::size_t>(ANombre - R));
      if (N < 0 && errno == EINTR) continue;
      if (N <= 0) break;
      R += N;
    }
    return R;
  }
  Int64 Write(const void* ABuffer, Int64 ANombre) override {
    Int64 R = 0;
    while (R < ANombre) {
      const ssize_t N =
          ::write(FDescripteur, static_cast<const Byte*>(ABuffer) + R, static_cast<std::size_t>(ANombre - R));
      if (N < 0 && errno == EINTR) continue;
      if (N <= 0) {
        FErreur = errno;
        break;
      }
      R += N;
    }
    return R;
  }
  Int64 Seek(Int64 ADecalage, TSeekOrigin AOrigine) override {
    const int O = AOrigine == soBeginning ? SEEK_SET : (AOrigine == soCurrent ? SEEK_CUR : SEEK_END);
    const off_t R = ::lseek(FDescripteur, static_cast<off_t>(ADecalage), O);
    return R < 0 ? -1 : R;
  }
  Int64 GetSize() override {
    struct stat S;
    return ::fstat(FDescripteur, &S) == 0 ? S.st_size : 0;
  }
  void SetSize(Int64 ATaille) override {
    if (::ftruncate(FDescripteur, static_cast<off_t>(ATaille)) != 0)
      throw EWriteError(MessageErreurSysteme(static_cast<Cardinal>(errno)));
  }
  int Descripteur() const noexcept { return FDescripteur; }
  int DerniereErreur() const noexcept { return FErreur; }

 private:
  int FDescripteur = -1;
  int FErreur = 0;
};

// The share rules of the opening modes, kept with open-file-description
// locks on four bytes far past any real content: two say what this opening
// does (reads, writes), two what it refuses to others (reading, writing).
// An opening takes its own bytes, then looks for another opening whose
// bytes conflict; two racing openings both see each other and both fail,
// never both succeed.
constexpr off_t cOctetsVerrou = static_cast<off_t>(0x7FFFFFFFFFFF0000LL);
enum : int { cLit = 0, cEcrit = 1, cRefuseLecture = 2, cRefuseEcriture = 3 };

bool ModeEcrit(Byte AMode) { return AMode == cModeOuvertureLectureEcriture || AMode == cModeOuvertureLectureEcritureExclusive; }

bool PrendreVerrou(int AFd, Byte AMode) {
  const bool LEcrit = ModeEcrit(AMode);
  const bool LRefuseLecture = AMode == cModeOuvertureLectureEcritureExclusive;
  const bool LRefuseEcriture = AMode != cModeOuvertureLectureSeule;
  auto Poser = [&](int K, short ATypeVerrou) {
    struct flock F {};
    F.l_type = ATypeVerrou;
    F.l_whence = SEEK_SET;
    F.l_start = cOctetsVerrou + K;
    F.l_len = 1;
    return ::fcntl(AFd, F_OFD_SETLK, &F) == 0;
  };
  auto Libre = [&](int K) {
    struct flock F {};
    F.l_type = F_WRLCK;
    F.l_whence = SEEK_SET;
    F.l_start = cOctetsVerrou + K;
    F.l_len = 1;
    return ::fcntl(AFd, F_OFD_GETLK, &F) == 0 && F.l_type == F_UNLCK;
  };
  bool R = Poser(cLit, F_RDLCK) && (!LEcrit || Poser(cEcrit, F_RDLCK)) &&
           (!LRefuseLecture || Poser(cRefuseLecture, F_RDLCK)) && (!LRefuseEcriture || Poser(cRefuseEcriture, F_RDLCK));
  R = R && Libre(cRefuseLecture) && (!LEcrit || Libre(cRefuseEcriture)) && (!LRefuseLecture || Libre(cLit)) &&
      (!LRefuseEcriture || Libre(cEcrit));
  if (!R) {
    struct flock F {};
    F.l_type = F_UNLCK;
    F.l_whence = SEEK_SET;
    F.l_start = cOctetsVerrou;
    F.l_len = 4;
    ::fcntl(AFd, F_OFD_SETLK, &F);
  }
  return R;
}

IPtr<IResultat> ErreurAvecCause(const String& AMessage, const std::exception& ACause) {
  IPtr<IResultat> R = CreerErreur(AMessage);
  R->AjouterResultat(CreerErreur(TexteException(ACause)).get());
  return R;
}

void SynchroniserDossier(const String& ADossier) {
  const int D = ::open(UTF8Encode(ADossier.empty() ? String(u".") : ADossier).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (D < 0) throw EWriteError(MessageErreurSysteme(static_cast<Cardinal>(errno)));
  const int R = ::fsync(D);
  const int E = errno;
  ::close(D);
  if (R != 0) throw EWriteError(MessageErreurSysteme(static_cast<Cardinal>(E)));
}

TFluxDescripteur* FluxDe(TFichierReseau* AFichier) {
  if (!AFichier || !AFichier->Formateur()) return nullptr;
  TStream* S = AFichier->Formateur()->GetFlux();
  return S && S->InheritsFrom(&TFluxDescripteur::ClassInfo()) ? static_cast<TFluxDescripteur*>(S) : nullptr;
}

// Copies the whole of ASource into ACible 1 MiB at a time; false on a short copy.
bool CopierFlux(TStream* ASource, TStream* ACible) {
  ASource->SetPosition(0);
  const Int64 LTaille = ASource->GetSize();
  TBytes T(static_cast<std::size_t>(std::min<Int64>(std::max<Int64>(LTaille, 1), 1 << 20)));
  Int64 LCopie = 0;
  while (LCopie < LTaille) {
    const Int64 N = ASource->Read(T.data(), std::min<Int64>(LTaille - LCopie, static_cast<Int64>(T.size())));
    if (N <= 0 || ACible->Write(T.data(), N) != N) return false;
    LCopie += N;
  }
  return true;
}

}  // namespace detail_FichierNetBase

using detail_FichierNetBase::TFluxDescripteur;

TFichierNetBase::TFichierNetBase(INetBaseFichier* ANetBase, const String& AExtension)
    : FExtension(AExtension), FNetBase(ANetBase) {
  if (FNetBase) {
    FListeFormateurs = FNetBase->GetListeFormateurs();
    FContexteSerialisation = FNetBase->GetContexteSerialisation();
  }
}

TFichierNetBase::~TFichierNetBase() {
  LibererFormateurs();
  if (FFichierOuvert) FFichierOuvert->Free();
}

void TFichierNetBase::LibererFormateurs() {
  FreeAndNil(FFormateurLecture);
  FreeAndNil(FFormateurEcriture);
}

// ---- Partial sending ---------------------------------------------------------------------------

void TFichierNetBase::DebuterEnvoiPartiel() {
  for (TCustomNetDonnee* N : FNetDonnees) N->SetEnvoiPartiel(true);
}

void TFichierNetBase::TerminerEnvoiPartiel() {
  for (TCustomNetDonnee* N : FNetDonnees) N->SetEnvoiPartiel(false);
}

void TFichierNetBase::SetEnvoiPartiel(Boolean AValeur) {
  if (AValeur == FEnvoiPartiel) return;
  FEnvoiPartiel = AValeur;
  if (AValeur) DebuterEnvoiPartiel();
  else TerminerEnvoiPartiel();
}

// ---- Names -------------------------------------------------------------------------------------

void TFichierNetBase::SetExtension(const String& AExtension) {
  FExtension = AExtension;
  if (!FNomFichier.empty()) DefinirNomFichier(FNomFichier, false);
}

IPtr<IResultat> TFichierNetBase::DefinirNomFichier(const String& ANom, Boolean AGarderExtension) {
  if (ANom.empty()) return nullptr;
  const String LExtension = TPath::GetExtension(ANom);
  if (AGarderExtension && !LExtension.empty()) FExtension = LExtension;
  String LBase = ANom.substr(0, ANom.size() - LExtension.size());
  FNomFichier = TPath::GetFullPath(LBase + FExtension);
  return nullptr;
}

Boolean TFichierNetBase::Existe() { return !FNomFichier.empty() && TFile::Exists(FNomFichier); }

Boolean TFichierNetBase::SupprimerFichier() {
  if (!Existe()) return true;
  return TFile::Delete(FNomFichier);
}

void TFichierNetBase::SetFichierOuvert(TFichierReseau* AFichier) {
  if (AFichier == FFichierOuvert) return;
  if (FFichierOuvert) FFichierOuvert->Free();
  FFichierOuvert = AFichier;
}

IFormatter* TFichierNetBase::GetFormateurOuvert() {
  return FFichierOuvert ? static_cast<IFormatter*>(FFichierOuvert->Formateur()) : nullptr;
}

Boolean TFichierNetBase::EstOuvertValide() {
  TFluxDescripteur* F = detail_FichierNetBase::FluxDe(FFichierOuvert);
  if (!F) return FFichierOuvert && FFichierOuvert->EstAccessible();
  struct stat S;
  return ::fstat(F->Descripteur(), &S) == 0 && S.st_nlink > 0;
}

Int64 TFichierNetBase::GetTaille() {
  if (IFormatter* F = GetFormateurOuvert()) return F->GetFlux()->GetSize();
  struct stat S;
  return !FNomFichier.empty() && ::stat(UTF8Encode(FNomFichier).c_str(), &S) == 0 ? S.st_size : 0;
}

Integer TFichierNetBase::GetDrapeauxFichier() {
  TNetFormatterClass C = FListeFormateurs ? FListeFormateurs->GetClasseEcriture() : nullptr;
  return C ? C->GetDrapeauxFichier() : 0;
}

// ---- Opening, creating, closing ----------------------------------------------------------------

void TFichierNetBase::OuvrirAvecVerrou(Byte AMode) {
  const int LFd = ::open(UTF8Encode(FNomFichier).c_str(),
                         (detail_FichierNetBase::ModeEcrit(AMode) ? O_RDWR : O_RDONLY) | O_CLOEXEC);
  if (LFd < 0) throw EFOpenError(MessageErreurSysteme(static_cast<Cardinal>(errno)));
  TFluxDescripteur* LFlux = Construire<TFluxDescripteur>(LFd);
  if (!detail_FichierNetBase::PrendreVerrou(LFd, AMode)) {
    LFlux->Free();
    throw ExceptionNetAvecErreur<EExceptionVerrouillageFichier>(Format(LoadResString(SFichierVerrouille), FNomFichier));
  }
  SetFichierOuvert(Construire<TFichierReseau>(LFlux, true));
  FModeOuvert = AMode;
  if (detail_FichierNetBase::ModeEcrit(AMode)) RetirerTemporairesAbandonnes();
}

IPtr<IResultat> TFichierNetBase::Ouvrir(Byte AMode, Boolean AAttendre) {
  if (FFichierOuvert) return nullptr;
  if (!Existe()) return CreerErreur(Format(LoadResString(SFichierNExistePas), FNomFichier));
  // Held elsewhere: with AAttendre, tried again every 100 ms for 5 s.
  for (Integer LEssai = 1;; ++LEssai) {
    try {
      OuvrirAvecVerrou(AMode);
      return nullptr;
    } catch (const std::exception& E) {
      if (!AAttendre || LEssai >= 50)
        return detail_FichierNetBase::ErreurAvecCause(Format(LoadResString(SImpossibleOuvrirFichier), FNomFichier), E);
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }
}

IPtr<IResultat> TFichierNetBase::Creer(Byte AMode) {
  Fermer();
  try {
    RemplacerParContenu(TBytes(), AMode);
    return nullptr;
  } catch (const std::exception& E) {
    return detail_FichierNetBase::ErreurAvecCause(Format(LoadResString(SImpossibleCreerFichierBase), FNomFichier), E);
  }
}

void TFichierNetBase::Fermer() { SetFichierOuvert(nullptr); }

void TFichierNetBase::RemplacerParContenu(const TBytes& AContenu, Byte AMode) {
  const std::string LNom = UTF8Encode(FNomFichier);
  const String LDossier = TPath::GetDirectoryName(FNomFichier);
  const bool LCreation = !FFichierOuvert;
  // A file that another program holds in a conflicting mode is not replaced
  // under it (its own opening is checked, not only ours).
  if (!FFichierOuvert && TFile::Exists(FNomFichier)) {
    const int LFd = ::open(LNom.c_str(), O_RDONLY | O_CLOEXEC);
    if (LFd >= 0) {
      const bool LLibre = detail_FichierNetBase::PrendreVerrou(LFd, AMode);
      ::close(LFd);
      if (!LLibre)
        throw ExceptionNetAvecErreur<EExceptionVerrouillageFichier>(Format(LoadResString(SFichierVerrouille), FNomFichier));
    }
  }
  Byte LAlea[8];
  RemplirAleatoire(LAlea, sizeof LAlea);
  String LNomTemporaire = u".";
  LNomTemporaire += TPath::GetFileName(FNomFichier);
  LNomTemporaire += u".";
  LNomTemporaire += BufferEnHexa(LAlea, sizeof LAlea);
  LNomTemporaire += u".tmp";
  const String LTemporaire = TPath::Make(LDossier, LNomTemporaire);
  const std::string LTemp = UTF8Encode(LTemporaire);
  const int LFd = ::open(LTemp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (LFd < 0) throw EFCreateError(MessageErreurSysteme(static_cast<Cardinal>(errno)));
  TFluxDescripteur* LFlux = Construire<TFluxDescripteur>(LFd);
  auto Echec = [&](const String& AMessage) {
    LFlux->Free();
    ::unlink(LTemp.c_str());
    throw ExceptionNetAvecErreur<EExceptionEcritureFichierPhysique>(AMessage);
  };
  // Locked before it takes the name, so that no other opening slips in
  // between the rename and the lock.
  if (!detail_FichierNetBase::PrendreVerrou(LFd, AMode)) Echec(Format(LoadResString(SFichierVerrouille), FNomFichier));
  if (!AContenu.empty() &&
      LFlux->Write(AContenu.data(), static_cast<Int64>(AContenu.size())) != static_cast<Int64>(AContenu.size()))
    Echec(LoadResString(STailleEcriteNonValide) + u" : " + MessageErreurSysteme(static_cast<Cardinal>(LFlux->DerniereErreur())));
  if (::fsync(LFd) != 0) Echec(LoadResString(SErreurFlush) + u" : " + MessageErreurSysteme(static_cast<Cardinal>(errno)));
  if (::rename(LTemp.c_str(), LNom.c_str()) != 0) Echec(MessageErreurSysteme(static_cast<Cardinal>(errno)));
  // From here the new content is the file: a failure to sync the folder is
  // reported, the file is kept.
  TFichierReseau* LNouveau = Construire<TFichierReseau>(LFlux, true);
  SetFichierOuvert(LNouveau);
  FModeOuvert = AMode;
  FPositionCommandeTronquee = -1;
  LFlux->SetPosition(0);
  // A creation is an opening for writing: what earlier saves left goes.
  if (LCreation && detail_FichierNetBase::ModeEcrit(AMode)) RetirerTemporairesAbandonnes();
  try {
    detail_FichierNetBase::SynchroniserDossier(LDossier);
  } catch (const std::exception& E) {
    throw ExceptionNetAvecErreur<EExceptionEcritureFichierPhysique>(LoadResString(SErreurFlush) + u" : " +
                                                                    TexteException(E));
  }
}

void TFichierNetBase::VerifierOuvert(Boolean ARouvrir) {
  if (FFichierOuvert && EstOuvertValide()) return;
  if (!ARouvrir) throw ExceptionNetAvecErreur<EExceptionEcritureFichier>(LoadResString(SFichierOuvertInvalide));
  Fermer();
  IPtr<IResultat> R = Ouvrir(FNetBase ? FNetBase->GetModeOuverture() : cModeOuvertureLectureEcriture, false);
  if (R) {
    IPtr<IResultat> E = CreerErreur(LoadResString(SReouvertureImpossible));
    E->AjouterResultat(R.get());
    throw EExceptionEcritureFichier(E.get());
  }
}

void TFichierNetBase::Vider() {
  FCommandesEcrites = false;
  TFluxDescripteur* F = detail_FichierNetBase::FluxDe(FFichierOuvert);
  if (F && ::fsync(F->Descripteur()) != 0)
    throw ExceptionNetAvecErreur<EExceptionEcritureFichierPhysique>(LoadResString(SErreurFlush));
}

// ---- Copies ------------------------------------------------------------------------------------

void TFichierNetBase::PreparerCible(const String& ANomCible) {
  if (!TFile::Exists(ANomCible)) return;
  try {
    TFile::EcrireAtomique(ANomCible, TBytes());
  } catch (const std::exception&) {
    throw ExceptionNetAvecErreur<EExceptionEcritureFichier>(
        Format(LoadResString(SImpossibleCopierFichier), FNomFichier, ANomCible));
  }
}

void TFichierNetBase::CopierVers(const String& ANomCible, Boolean ADepuisDisque) {
  try {
    if (ADepuisDisque && Existe()) {
      TFile::EcrireAtomique(ANomCible, TFile::LireTout(FNomFichier));
      return;
    }
    if (!ADepuisDisque && FFichierOuvert) {
      TStream* S = GetFormateurOuvert()->GetFlux();
      const Int64 LPosition = S->GetPosition();
      TBytesStream LCopie;
      const bool LComplet = detail_FichierNetBase::CopierFlux(S, &LCopie);
      S->SetPosition(LPosition);
      if (LComplet) {
        TFile::EcrireAtomique(ANomCible, LCopie.Bytes());
        return;
      }
    }
  } catch (const std::exception&) {
  }
  throw ExceptionNetAvecErreur<EExceptionEcritureFichier>(
      Format(LoadResString(SImpossibleCopierFichier), FNomFichier, ANomCible));
}

void TFichierNetBase::CopierContenuVers(IFormatter* ACible, Boolean ADonnerFlux) {
  const bool LOuvertIci = !FFichierOuvert;
  if (LOuvertIci) {
    IPtr<IResultat> R = Ouvrir(cModeOuvertureLectureSeule, true);
    if (R) throw EExceptionLectureFichier(R.get());
  }
  try {
    TStream* S = GetFormateurOuvert()->GetFlux();
    const Int64 LPosition = S->GetPosition();
    const Int64 LTaille = S->GetSize();
    if (ADonnerFlux) {
      if (LTaille > INT32_MAX) throw EWriteError(Format(LoadResString(SElementTropGrand), 2));
      ACible->WriteInteger(static_cast<Integer>(LTaille));
    }
    const bool LComplet = detail_FichierNetBase::CopierFlux(S, ACible->GetFlux());
    S->SetPosition(LPosition);
    if (!LComplet) throw ExceptionNetAvecErreur<EExceptionEcritureFichier>(LoadResString(STailleEcriteNonValide));
  } catch (...) {
    if (LOuvertIci) Fermer();
    throw;
  }
  if (LOuvertIci) Fermer();
}

Boolean TFichierNetBase::Archiver(TCompresseurZip* AArchiveur, ITransformateurArchivageFichier* ATransformateur,
                                  Integer AOption, Double AValeur, const String& ANom) {
  if (!AArchiveur || !Existe() || !FFichierOuvert) return false;
  TStream* S = GetFormateurOuvert()->GetFlux();
  TypeInformationsArchiveStream LInfos;
  if (!ANom.empty()) LInfos.SetBaseDirectory(ANom);
  const Int64 LPosition = S->GetPosition();
  struct TRetour {
    TStream* S;
    Int64 P;
    ~TRetour() { S->SetPosition(P); }
  } LRetour{S, LPosition};
  if (ATransformateur && (ATransformateur->TransformationDemandee(AOption) || AValeur != 0)) {
    S->SetPosition(0);
    TStream* LCopie = ATransformateur->Transformer(S, AOption, AValeur);
    if (!LCopie) return true;
    std::unique_ptr<TStream, void (*)(TStream*)> LGarde(LCopie, [](TStream* P) { P->Free(); });
    LCopie->SetPosition(0);
    AArchiveur->AjouterFichierDepuisStream(FNomFichier, LCopie, LInfos);
    return true;
  }
  // The file itself, dated from its descriptor.
  if (TFluxDescripteur* F = detail_FichierNetBase::FluxDe(FFichierOuvert)) {
    LInfos.SetDerniereModificationDepuisDescripteur(F->Descripteur());
    S->SetPosition(0);
    AArchiveur->AjouterFichierDepuisStream(FNomFichier, S, LInfos);
  }
  return true;
}

// ---- Torn command section, stale temporary files -----------------------------------------------

void TFichierNetBase::MettreDeCoteCommandeTronquee(Boolean ACouper) {
  IFormatter* F = GetFormateurOuvert();
  if (FPositionCommandeTronquee < 0 || !F) return;
  TStream* S = F->GetFlux();
  const Int64 LTaille = S->GetSize();
  // Another content than the one read (reopened, replaced): its end is not torn.
  if (LTaille != FTailleLueAvecTronquee || FPositionCommandeTronquee >= LTaille) {
    FPositionCommandeTronquee = -1;
    return;
  }
  // The copy is on disk, synced with its folder, before a byte leaves the
  // file; made once, whatever the number of saves that fail after it. A
  // file of no name (a content in memory) has no folder to keep it.
  if (!FCommandeTronqueeCopiee && !FNomFichier.empty()) {
    Byte LAlea[4];
    RemplirAleatoire(LAlea, sizeof LAlea);
    const String LCopie = FNomFichier + u".commandes-tronquees-" + IntToStr(FPositionCommandeTronquee) + u"-" +
                          BufferEnHexa(LAlea, sizeof LAlea);
    const std::string LNomCopie = UTF8Encode(LCopie);
    int LFd = -1;
    auto Echec = [&](const String& ACause) {
      if (LFd >= 0) {
        ::close(LFd);
        ::unlink(LNomCopie.c_str());
      }
      throw ExceptionNetAvecErreur<EExceptionEcritureFichier>(
          Format(LoadResString(SCopieCommandeTronqueeImpossible), FNomFichier, ACause));
    };
    TBytes LOctets(static_cast<std::size_t>(LTaille - FPositionCommandeTronquee));
    const Int64 LPosition = S->GetPosition();
    S->SetPosition(FPositionCommandeTronquee);
    const Int64 LLus = S->Read(LOctets.data(), static_cast<Int64>(LOctets.size()));
    S->SetPosition(LPosition);
    if (LLus != static_cast<Int64>(LOctets.size())) Echec(LoadResString(STailleEcriteNonValide));
    LFd = ::open(LNomCopie.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (LFd < 0) Echec(MessageErreurSysteme(static_cast<Cardinal>(errno)));
    Int64 LEcrits = 0;
    while (LEcrits < static_cast<Int64>(LOctets.size())) {
      const ssize_t N = ::write(LFd, LOctets.data() + LEcrits, static_cast<std::size_t>(static_cast<Int64>(LOctets.size()) - LEcrits));
      if (N < 0 && errno == EINTR) continue;
      if (N <= 0) Echec(MessageErreurSysteme(static_cast<Cardinal>(N < 0 ? errno : ENOSPC)));
      LEcrits += N;
    }
    if (::fsync(LFd) != 0) Echec(MessageErreurSysteme(static_cast<Cardinal>(errno)));
    ::close(LFd);
    LFd = -1;
    try {
      detail_FichierNetBase::SynchroniserDossier(TPath::GetDirectoryName(FNomFichier));
    } catch (const std::exception& E) {
      Echec(TexteException(E));
    }
    FNomCopieCommandeTronquee = LCopie;
    FCommandeTronqueeCopiee = true;
  }
  // A save keeps the torn bytes in the file until its new content replaces
  // it (which forgets the position): a failed save leaves them to be cut.
  if (!ACouper) return;
  try {
    S->SetSize(FPositionCommandeTronquee);
  } catch (const std::exception& E) {
    throw ExceptionNetAvecErreur<EExceptionEcritureFichier>(TexteException(E));
  }
  if (TFluxDescripteur* D = detail_FichierNetBase::FluxDe(FFichierOuvert); D && ::fsync(D->Descripteur()) != 0)
    throw ExceptionNetAvecErreur<EExceptionEcritureFichierPhysique>(LoadResString(SErreurFlush));
  FPositionCommandeTronquee = -1;
}

void TFichierNetBase::RetirerTemporairesAbandonnes() noexcept {
  // The name a save gives its temporary file: "." + file name + "." + 16
  // hexadecimal digits + ".tmp" (see RemplacerParContenu).
  std::string LPrefixe = ".";
  LPrefixe += UTF8Encode(TPath::GetFileName(FNomFichier));
  LPrefixe += '.';
  const std::string LSuffixe = ".tmp";
  const String LDossier = TPath::GetDirectoryName(FNomFichier);
  DIR* D = ::opendir(UTF8Encode(LDossier.empty() ? String(u".") : LDossier).c_str());
  if (!D) return;
  const int LDossierFd = ::dirfd(D);
  while (const dirent* E = ::readdir(D)) {
    const std::string_view N(E->d_name);
    if (N.size() != LPrefixe.size() + 16 + LSuffixe.size() || N.substr(0, LPrefixe.size()) != LPrefixe ||
        N.substr(N.size() - LSuffixe.size()) != LSuffixe)
      continue;
    const std::string_view LHexa = N.substr(LPrefixe.size(), 16);
    if (!std::all_of(LHexa.begin(), LHexa.end(), [](char C) { return std::isxdigit(static_cast<unsigned char>(C)) != 0; }))
      continue;
    const int LFd = ::openat(LDossierFd, E->d_name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (LFd < 0) continue;
    struct stat S;
    // A save in progress holds its temporary file locked from its creation on.
    struct flock F {};
    F.l_type = F_WRLCK;
    F.l_whence = SEEK_SET;
    F.l_start = 0;
    F.l_len = 0;
    const bool LLibre = ::fstat(LFd, &S) == 0 && S_ISREG(S.st_mode) && S.st_uid == ::geteuid() &&
                        ::fcntl(LFd, F_OFD_GETLK, &F) == 0 && F.l_type == F_UNLCK;
    ::close(LFd);
    if (LLibre) ::unlinkat(LDossierFd, E->d_name, 0);
  }
  ::closedir(D);
}

// ---- Netdonnees --------------------------------------------------------------------------------

Integer TFichierNetBase::AjouterNetDonnee(TCustomNetDonnee* ANetDonnee) {
  auto It = std::find(FNetDonnees.begin(), FNetDonnees.end(), ANetDonnee);
  if (It != FNetDonnees.end()) return static_cast<Integer>(It - FNetDonnees.begin());
  FNetDonnees.push_back(ANetDonnee);
  std::weak_ptr<TFichierNetBase*> LVivant = FVivant;
  ANetDonnee->AjouterOnDelete([LVivant](TCustomNetDonnee* N) {
    if (auto L = LVivant.lock()) {
      auto& V = (*L)->FNetDonnees;
      V.erase(std::remove(V.begin(), V.end(), N), V.end());
    }
  });
  return static_cast<Integer>(FNetDonnees.size() - 1);
}

void TFichierNetBase::EchangerNetDonnees(const String& ANom1, const String& ANom2) {
  auto Trouver = [&](const String& N) {
    return std::find_if(FNetDonnees.begin(), FNetDonnees.end(), [&](TCustomNetDonnee* D) { return D->GetNom() == N; });
  };
  auto A = Trouver(ANom1);
  auto B = Trouver(ANom2);
  // Both must be listed; otherwise the order is left as it is.
  if (A != FNetDonnees.end() && B != FNetDonnees.end()) std::iter_swap(A, B);
}

// ---- Commands ----------------------------------------------------------------------------------

IPtr<IResultat> TFichierNetBase::EcrireCommandes(const std::vector<TypeCommandeSerialisee>& ACommandes) {
  struct TFin {
    Boolean& F;
    ~TFin() { F = true; }
  } LFin{FCommandesEcrites};
  if (!FFichierOuvert)
    throw ExceptionNetAvecErreur<EExceptionEcritureFichier>(Format(LoadResString(SErreurEcritureCommandes), FNomFichier));
  TBytes LContenu;
  for (const TypeCommandeSerialisee& C : ACommandes)
    if (C.Contient(ACS_EcritureDansFichier)) LContenu.insert(LContenu.end(), C.Flux.begin(), C.Flux.end());
  // Appended after torn bytes, the commands would make the whole file
  // unreadable: the torn section goes first.
  if (FPositionCommandeTronquee >= 0) MettreDeCoteCommandeTronquee(true);
  TStream* S = GetFormateurOuvert()->GetFlux();
  const Int64 LTaille = S->Seek(0, soEnd);
  Int64 LEcrits = 0;
  while (LEcrits < static_cast<Int64>(LContenu.size())) {
    const Int64 N = std::min<Int64>(static_cast<Int64>(LContenu.size()) - LEcrits, 1 << 20);
    const Int64 E = S->Write(LContenu.data() + LEcrits, N);
    LEcrits += std::max<Int64>(E, 0);
    if (E != N) {
      // A partial section would be read back as a damaged one: the file is
      // put back to its size before this append.
      TFluxDescripteur* F = detail_FichierNetBase::FluxDe(FFichierOuvert);
      const int LErreur = F ? F->DerniereErreur() : 0;
      try {
        S->SetSize(LTaille);
      } catch (...) {
      }
      String M = LoadResString(STailleEcriteNonValide);
      if (LErreur) M += u" : " + MessageErreurSysteme(static_cast<Cardinal>(LErreur));
      throw ExceptionNetAvecErreur<EExceptionEcritureFichier>(M);
    }
  }
  if (FObservateur) {
    try {
      FObservateur->TailleApresCommandes(S->GetSize());
    } catch (...) {
    }
  }
  return nullptr;
}

// ---- Reading -----------------------------------------------------------------------------------

IPtr<IResultat> TFichierNetBase::LireEnteteEtParametres(Byte AModeSecret) {
  IPtr<IResultat> R = FFormateurLecture->LireEnteteEtParametres(AModeSecret);
  if (FNetBase) FNetBase->FinLectureParametresBase();
  return R;
}

IPtr<IResultat> TFichierNetBase::LireDonnees(std::vector<String>* AClasses, IProgression* AProgression) {
  IPtr<IResultat> R;
  try {
    while (FFormateurLecture->LireTagDonnee()) {
      TCustomNetDonnee* N = nullptr;
      IPtr<IResultat> L = FFormateurLecture->LireDonnee(N);
      if (N && AClasses) AClasses->push_back(N->GetNomClasseXi());
      AjouterErreur(L.get(), R, LoadResString(SErreurLectureDonnees));
      if (AProgression) AProgression->Avancer(1);
    }
  } catch (EExceptionAbandonLecture&) {
    throw;
  } catch (EExceptionNet& E) {
    AjouterErreur(E.GetResultat().get(), R, LoadResString(SErreurLectureDonnees));
    throw EExceptionLectureFichier(R.get());
  } catch (const std::exception& E) {
    AjouterErreur(CreerErreur(TexteException(E)).get(), R, LoadResString(SErreurLectureDonnees));
    throw EExceptionLectureFichier(R.get());
  }
  return R;
}

IPtr<IResultat> TFichierNetBase::LireCommandes() {
  const String LTexte = Format(LoadResString(SErreurLectureCommandes), FNomFichier);
  IPtr<IResultat> R;
  TStream* S = FFormateurLecture->GetFlux();
  auto Tronquee = [&](Int64 APosition) {
    FPositionCommandeTronquee = APosition;
    FTailleLueAvecTronquee = S->GetSize();
    FCommandeTronqueeCopiee = false;
    AjouterErreur(CreerErreur(Format(LoadResString(SCommandeTronquee), FNomFichier, APosition)).get(), R, LTexte);
  };
  Boolean LPremiere = true;
  try {
    for (;;) {
      const Int64 LTag = S->GetPosition();
      if (!FFormateurLecture->LireTagCommande()) {
        // Bytes after the last whole section: a section whose tag or size
        // was being appended when the program stopped.
        if (S->GetPosition() < S->GetSize()) Tronquee(LTag);
        break;
      }
      if (LPremiere) {
        LPremiere = false;
        auto Deux = [](const TypeVersion& V) { return TypeVersion::Create(V, 2, true); };
        auto* LFormateurBase = dynamic_cast<TNetDatabaseFormatter*>(FFormateurLecture);
        if (FNetBase && LFormateurBase &&
            Deux(LFormateurBase->GetVersionBase()) < Deux(FNetBase->GetVersionApplication()) &&
            !FNetBase->CommandesSurConversionPermises())
          throw EExceptionLectureCommandesSurConversion(CreerErreur(LTexte).get());
        if (FNetBase) FNetBase->AjouterEtat(cEtatNetBaseCommandesLues);
      }
      // A section that announces more bytes than the file holds is the last
      // one, cut short while it was appended.
      const Int64 LApresTag = S->GetPosition();
      Byte LTaille[4];
      if (S->Read(LTaille, 4) != 4 || LireLE<Integer>(LTaille) < 0 ||
          LApresTag + 4 + LireLE<Integer>(LTaille) > S->GetSize()) {
        Tronquee(LTag);
        break;
      }
      S->SetPosition(LApresTag);
      TCommandeModification* C = nullptr;
      AjouterErreur(FFormateurLecture->LireCommande(C).get(), R, LTexte);
      if (C) {
        IPtr<IResultat> LExec;
        try {
          LExec = FNetBase ? FNetBase->ExecuterCommandeLue(C) : nullptr;
        } catch (...) {
          C->Free();
          throw;
        }
        C->Free();
        AjouterErreur(LExec.get(), R, LTexte);
      }
    }
  } catch (EExceptionLectureCommandesSurConversion&) {
    throw;
  } catch (EExceptionLectureConflitCommandeCreationArticleInitial&) {
    throw;
  } catch (EExceptionAbandonLecture&) {
    throw;
  } catch (EExceptionNet& E) {
    AjouterErreur(E.GetResultat().get(), R, LTexte);
    throw EExceptionLectureFichier(R.get());
  } catch (const std::exception& E) {
    AjouterErreur(CreerErreur(TexteException(E)).get(), R, LTexte);
    throw EExceptionLectureFichier(R.get());
  }
  return R;
}

void TFichierNetBase::Lire(IPtr<IResultat>& AResultat, Byte AModeSecret, std::vector<String>* AClasses,
                           IProgression* AProgression) {
  AResultat = nullptr;
  FPositionCommandeTronquee = -1;
  const String LTexte = Format(LoadResString(SErreurLectureFichier), FNomFichier);
  auto Rassembler = [&](IResultat* ASous) { AjouterErreur(ASous, AResultat, LTexte); };
  struct TNettoyage {
    TFichierNetBase* F;
    ~TNettoyage() {
      if (F->FNetBase) F->FNetBase->SetFormateurTraduction(nullptr);
      FreeAndNil(F->FFormateurLecture);
    }
  };
  try {
    TNettoyage LNettoyage{this};
    TNetFormatterClass C = FListeFormateurs ? FListeFormateurs->GetClasseLectureFichier(this) : nullptr;
    if (!C) throw EExceptionFormatFichierInconnu(CreerErreur(LoadResString(SFormatFichierInconnu)).get());
    const Cardinal LEtats = FNetBase ? FNetBase->GetEtats() : 0;
    if (FNetBase && (LEtats & (1u << cEtatNetBaseLectureFlux))) FNetBase->SetProduit(C->GetProduitFichier());
    FreeAndNil(FFormateurLecture);
    FFormateurLecture = C->CreerSurFichier(this, FListeFormateurs->GetSource().get());
    FFormateurLecture->SetContexteSerialisation(FContexteSerialisation.get());
    FFormateurLecture->GetFlux()->SetPosition(0);
    // A stream copy (a stream read, state 7, that is not the complete base,
    // state 8) is in the current layout: no name translator is kept for it.
    const Boolean LCopieFlux = (LEtats & (1u << cEtatNetBaseLectureFlux)) != 0 && (LEtats & (1u << 8)) == 0;
    if (FNetBase && !LCopieFlux) FNetBase->SetFormateurTraduction(FFormateurLecture);
    Rassembler(LireEnteteEtParametres(AModeSecret).get());
    if (AProgression) AProgression->SetValeurMax((FNetBase ? FNetBase->GetNombreNetDonnees() : 0) + 1);
    Rassembler(LireDonnees(AClasses, AProgression).get());
    Rassembler(LireCommandes().get());
  } catch (EExceptionLectureConflitCommandeCreationArticleInitial&) {
    throw;
  } catch (EExceptionLectureCommandesSurConversion&) {
    throw;
  } catch (EExceptionAbandonLecture&) {
    throw;
  } catch (EExceptionFormatFichierInconnu& E) {
    Rassembler(E.GetResultat().get());
    throw EExceptionFormatFichierInconnu(AResultat.get());
  } catch (EExceptionNet& E) {
    Rassembler(E.GetResultat().get());
    throw EExceptionLectureFichier(AResultat.get());
  } catch (const std::exception& E) {
    Rassembler(CreerErreur(TexteException(E)).get());
    throw EExceptionLectureFichier(AResultat.get());
  }
}

// ---- Writing -----------------------------------------------------------------------------------

IPtr<IResultat> TFichierNetBase::EcrireEnteteEtParametres(Byte AOptionSecret, Double ADate) {
  return FFormateurEcriture->EcrireEnteteEtParametres(AOptionSecret, ADate);
}

IPtr<IResultat> TFichierNetBase::EcrireDonnees(IProgression* AProgression) {
  const String LTexte = Format(LoadResString(SErreurEcritureDonnees), FNomFichier);
  IPtr<IResultat> R;
  try {
    for (TCustomNetDonnee* N : FNetDonnees) {
      AjouterErreur(FFormateurEcriture->EcrireDonnee(N).get(), R, LTexte);
      if (AProgression) AProgression->Avancer(1);
    }
  } catch (EExceptionNet& E) {
    AjouterErreur(E.GetResultat().get(), R, LTexte);
    throw EExceptionEcritureFichier(R.get());
  } catch (const std::exception& E) {
    AjouterErreur(CreerErreur(TexteException(E)).get(), R, LTexte);
    throw EExceptionEcritureFichier(R.get());
  }
  return R;
}

void TFichierNetBase::Ecrire(IPtr<IResultat>& AResultat, IFormatter* ACible, Byte AOptionSecret, Double ADate,
                             Boolean AVersFormateur, Boolean AObserverAvant, Boolean AObserverApres,
                             IProgression* AProgression) {
  AResultat = nullptr;
  const String LTexte = Format(LoadResString(SErreurEcritureFichier), FNomFichier);
  auto Rassembler = [&](IResultat* ASous) { AjouterErreur(ASous, AResultat, LTexte); };
  if (!ACible && !FFichierOuvert) VerifierOuvert(true);
  // The new content is built whole in memory, the open file set aside.
  TBytesStream* LMemoire = Construire<TBytesStream>();
  TFichierReseau* LFichierMemoire = Construire<TFichierReseau>(LMemoire, true);
  TFichierReseau* LOuvert = FFichierOuvert;
  FFichierOuvert = LFichierMemoire;
  auto Retablir = [&]() {
    FreeAndNil(FFormateurEcriture);
    FFichierOuvert = LOuvert;
  };
  try {
    if (!ACible && AObserverAvant && FObservateur && LOuvert) {
      TStream* S = LOuvert->Formateur()->GetFlux();
      S->SetPosition(0);
      FObservateur->ContenuAvantEcriture(S);
    }
    TNetFormatterClass C = FListeFormateurs ? FListeFormateurs->GetClasseEcriture() : nullptr;
    if (!C) {
      Retablir();
      LFichierMemoire->Free();
      AResultat = CreerErreur(LoadResString(SAucuneClasseEcriture));
      return;
    }
    FFormateurEcriture = C->CreerSurFichier(this, FListeFormateurs->GetSource().get());
    FFormateurEcriture->SetContexteSerialisation(FContexteSerialisation.get());
    FFormateurEcriture->GetFlux()->SetPosition(0);
    Rassembler(EcrireEnteteEtParametres(AOptionSecret, ADate).get());
    Rassembler(EcrireDonnees(AProgression).get());
    Retablir();
    const TBytes LContenu = LMemoire->Bytes();
    if (!ACible) {
      // A content whose writing reported an error is not put over a good
      // file: the file keeps its previous content and the error is answered.
      if (!(AResultat && AResultat->EstErreur())) {
        // A file opened for reading only is not written, as its stream could not be.
        if (detail_FichierNetBase::FluxDe(FFichierOuvert) && !detail_FichierNetBase::ModeEcrit(FModeOuvert))
          throw ExceptionNetAvecErreur<EExceptionEcritureFichierPhysique>(
              Format(LoadResString(SFichierEnLectureSeule), FNomFichier));
        // The new content leaves the torn section out: its bytes are kept aside first.
        if (FPositionCommandeTronquee >= 0) MettreDeCoteCommandeTronquee(false);
        RemplacerParContenu(LContenu, FModeOuvert);
        if (AObserverApres && FObservateur) {
          LMemoire->SetPosition(0);
          FObservateur->ContenuApresEcriture(LMemoire);
        }
      }
    } else if (AVersFormateur) {
      if (LContenu.size() > static_cast<std::size_t>(INT32_MAX)) throw EWriteError(Format(LoadResString(SElementTropGrand), 2));
      ACible->WriteInteger(static_cast<Integer>(LContenu.size()));
      if (!LContenu.empty()) ACible->WriteBuffer(LContenu.data(), static_cast<Integer>(LContenu.size()));
    } else if (!detail_FichierNetBase::CopierFlux(LMemoire, ACible->GetFlux())) {
      throw ExceptionNetAvecErreur<EExceptionEcritureFichierPhysique>(LoadResString(STailleEcriteNonValide));
    }
    FreeAndNil(LFichierMemoire);
    if (!ACible) Vider();
  } catch (EExceptionEcritureFichierPhysique& E) {
    if (LFichierMemoire && FFichierOuvert == LFichierMemoire) Retablir();
    if (LFichierMemoire) LFichierMemoire->Free();
    Rassembler(E.GetResultat().get());
    throw;
  } catch (EExceptionNet& E) {
    if (LFichierMemoire && FFichierOuvert == LFichierMemoire) Retablir();
    if (LFichierMemoire) LFichierMemoire->Free();
    Rassembler(E.GetResultat().get());
    throw EExceptionEcritureFichier(AResultat.get());
  } catch (const std::exception& E) {
    if (LFichierMemoire && FFichierOuvert == LFichierMemoire) Retablir();
    if (LFichierMemoire) LFichierMemoire->Free();
    Rassembler(CreerErreur(TexteException(E)).get());
    throw EExceptionEcritureFichier(AResultat.get());
  }
}

}  // namespace cy
