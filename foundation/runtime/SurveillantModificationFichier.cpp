#include "foundation/runtime/SurveillantModificationFichier.h"

#include <errno.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cmath>

#include "foundation/base/Chaine.h"
#include "foundation/base/DateUtils.h"
#include "foundation/system/BVFile.h"
#include "foundation/system/BVPath.h"
#include "foundation/system/ErreursWindows.h"

namespace cy {

namespace {

[[noreturn]] void ErreurInterne(Cardinal ACode, std::u16string_view AFonction) {
  throw CreerExceptionErreurWindows(SErreurInterneWindows, ACode, AFonction);
}

uint32_t MasqueInotify(Cardinal AFiltre) {
  uint32_t M = 0;
  if (AFiltre & (cNotificationNomFichier | cNotificationNomDossier))
    M |= IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;
  if (AFiltre & cNotificationAttributs) M |= IN_ATTRIB;
  if (AFiltre & cNotificationTaille) M |= IN_MODIFY | IN_CLOSE_WRITE;
  // A write time also changes when a file is replaced by another (written
  // beside it then renamed), as editors and atomic writers do.
  if (AFiltre & cNotificationDerniereEcriture) M |= IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB | IN_MOVED_TO | IN_CREATE;
  return M;
}

// The descriptor closed whatever happens.
struct TDescripteur {
  int F = -1;
  ~TDescripteur() {
    if (F >= 0) ::close(F);
  }
};

Int64 Millisecondes(TDateTime A) { return std::llround(A.Valeur * static_cast<Double>(MSecsPerDay)); }

}  // namespace

// ---- watching thread ----

TThreadNotificationsFichier::TThreadNotificationsFichier(const String& ANomFichier, Cardinal AFlagNotifications)
    : TBVThread(nullptr, false), FNomFichier(ANomFichier.data(), ANomFichier.size()),
      FFlagNotifications(AFlagNotifications) {
  FEventFinThreadPrincipal = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (FEventFinThreadPrincipal < 0) ErreurInterne(static_cast<Cardinal>(errno), u"eventfd");
}

TThreadNotificationsFichier::~TThreadNotificationsFichier() {
  if (FEventFinThreadPrincipal >= 0) ::close(FEventFinThreadPrincipal);
}

void TThreadNotificationsFichier::Arreter() {
  const uint64_t U = 1;
  if (::write(FEventFinThreadPrincipal, &U, sizeof U) < 0) {
    // The counter cannot overflow from one write; nothing else can fail here.
  }
  Terminate();
  if (Started()) WaitFor(-1);
}

void TThreadNotificationsFichier::Execute() {
  NommerThread(u"SurvFichier");
  TDescripteur I;
  I.F = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  if (I.F < 0) ErreurInterne(static_cast<Cardinal>(errno), u"inotify_init1");
  String LDossier = TPath::GetDirectoryName(FNomFichier);
  if (LDossier.empty()) LDossier = u".";
  const int W = ::inotify_add_watch(I.F, UTF8Encode(LDossier).c_str(),
                                    MasqueInotify(FFlagNotifications) | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR);
  if (W < 0) ErreurInterne(static_cast<Cardinal>(errno), u"inotify_add_watch");
  alignas(struct inotify_event) char LTampon[8192];
  while (true) {
    struct pollfd P[2] = {{FEventFinThreadPrincipal, POLLIN, 0}, {I.F, POLLIN, 0}};
    const int R = ::poll(P, 2, -1);
    if (R < 0) {
      if (errno == EINTR) continue;
      ErreurInterne(static_cast<Cardinal>(errno), u"poll");
    }
    if (P[0].revents) return;  // the stop event
    if (!(P[1].revents & POLLIN)) ErreurInterne(EIO, u"poll");
    bool LDossierPerdu = false;
    while (true) {
      const ssize_t N = ::read(I.F, LTampon, sizeof LTampon);
      if (N < 0) {
        if (errno == EAGAIN) break;
        if (errno == EINTR) continue;
        ErreurInterne(static_cast<Cardinal>(errno), u"read");
      }
      if (N == 0) break;
      for (ssize_t K = 0; K + static_cast<ssize_t>(sizeof(struct inotify_event)) <= N;) {
        const auto* E = reinterpret_cast<const struct inotify_event*>(LTampon + K);
        if (E->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT)) LDossierPerdu = true;
        K += static_cast<ssize_t>(sizeof(struct inotify_event) + E->len);
      }
    }
    // The watched folder went away: the watch is dead, as the notification would be.
    if (LDossierPerdu) ErreurInterne(ENOENT, u"inotify_add_watch");
    const TDateTime T = TFile::LastWriteTime(FNomFichier);
    if (Millisecondes(T) != Millisecondes(FLastWriteTime)) {
      FLastWriteTime = T;
      FFichierModifie.store(1);
      ReveillerThreadControle();
    }
  }
}

// ---- service ----

TSurveillantModificationFichier::TSurveillantModificationFichier(const String& ANomFichier,
                                                                 ITraitementSurModificationFichier* ATraitement,
                                                                 Cardinal AFiltre)
    : FTraitement(ATraitement), FNomFichier(ANomFichier), FFiltre(AFiltre) {
  Demarrer();
}

TSurveillantModificationFichier::~TSurveillantModificationFichier() {
  if (FThread) {
    if (!FThread->Finished()) FThread->Arreter();
    FThread->Free();
    FThread = nullptr;
  }
}

void TSurveillantModificationFichier::Demarrer() {
  FThread = Construire<TThreadNotificationsFichier>(FNomFichier, FFiltre);
  FThread->Start();
}

bool TSurveillantModificationFichier::Executer() {
  // Held for the turn: a handler that forgets itself from inside its call stays alive until it returns.
  const IPtr<ITraitementSurModificationFichier> LTraitement = FTraitement;
  if (!LTraitement) return true;
  if (FThread) {
    if (FThread->Finished()) {
      if (FThread->FatalException()) {
        std::unique_ptr<Exception> E = FThread->ReprendreExceptionFatale();
        FThread->Free();
        FThread = nullptr;
        FRedemarrage = 0;
        LTraitement->SurErreurSurveillance(FNomFichier, E.get());
      }
      // A thread that ended without an exception stays, and is not restarted.
    } else if (FThread->EchangerFichierModifie()) {
      LTraitement->SurModificationFichier(FNomFichier);
    }
  } else if (FRedemarrage == 0) {
    FRedemarrage = TickCount64() + FDelaiRedemarrage;
  } else if (TickCount64() >= FRedemarrage) {
    FRedemarrage = 0;
    Demarrer();
  }
  return true;
}

}  // namespace cy
