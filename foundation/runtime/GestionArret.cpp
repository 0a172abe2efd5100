#include "foundation/runtime/GestionArret.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <thread>

#include "foundation/runtime/BouclePrincipale.h"

namespace cy {

namespace {

const int cSignaux[] = {SIGINT, SIGQUIT, SIGHUP, SIGTERM};

std::mutex gVerrouArret;
IPtr<IGestionSignauxArretApp> gGestion;
// The pipe the handler writes to; its write end is read by the handler
// without a lock, so it is only replaced while the handlers are not installed.
int gTube[2] = {-1, -1};
volatile sig_atomic_t gDescripteurEcriture = -1;
std::thread gVeilleur;

void GestionnaireSignal(int ASignal) {
  const int LErrno = errno;
  const int D = gDescripteurEcriture;
  if (D >= 0) {
    const unsigned char C = static_cast<unsigned char>(ASignal);
    [[maybe_unused]] ssize_t N = write(D, &C, 1);
  }
  errno = LErrno;
}

// A signal that nobody handles: the default action, as if never caught.
void ActionParDefaut(int ASignal) {
  signal(ASignal, SIG_DFL);
  raise(ASignal);
}

void Veiller(int ALecture) {
  for (;;) {
    unsigned char C;
    const ssize_t N = read(ALecture, &C, 1);
    if (N < 0 && errno == EINTR) continue;
    if (N <= 0) return;
    if (C == 0) return;  // the end asked by DefinirGestionSignauxArret
    IPtr<IGestionSignauxArretApp> LGestion;
    {
      std::lock_guard<std::mutex> L(gVerrouArret);
      LGestion = gGestion;
    }
    const Cardinal LCode = CodeControleDeSignal(C);
    bool LTraite = false;
    try {
      LTraite = LGestion && LGestion->TraiterSignal(LCode);
    } catch (...) {
    }
    if (!LTraite) ActionParDefaut(C);
  }
}

void InstallerSignaux() {
  if (gTube[0] >= 0) return;
  if (pipe2(gTube, O_CLOEXEC) != 0) return;
  fcntl(gTube[1], F_SETFL, O_NONBLOCK);
  gDescripteurEcriture = gTube[1];
  gVeilleur = std::thread(Veiller, gTube[0]);
  struct sigaction A {};
  A.sa_handler = GestionnaireSignal;
  sigemptyset(&A.sa_mask);
  A.sa_flags = SA_RESTART;
  for (int S : cSignaux) sigaction(S, &A, nullptr);
}

void Desinstaller() {
  if (gTube[0] < 0) return;
  for (int S : cSignaux) signal(S, SIG_DFL);
  const unsigned char LFin = 0;
  while (write(gTube[1], &LFin, 1) < 0 && errno == EINTR) {
  }
  if (gVeilleur.joinable()) gVeilleur.join();
  gDescripteurEcriture = -1;
  close(gTube[1]);
  close(gTube[0]);
  gTube[0] = gTube[1] = -1;
}

// The module's end clears what a run left installed.
struct TFinModuleArret {
  ~TFinModuleArret() {
    Desinstaller();
    std::lock_guard<std::mutex> L(gVerrouArret);
    gGestion = nullptr;
  }
} gFinModuleArret;

}  // namespace

void TGestionArretAppGraphique::DemanderArret() { PosterQuitter(); }

Cardinal CodeControleDeSignal(int ASignal) {
  switch (ASignal) {
    case SIGINT: return CTRL_C_EVENT;
    case SIGQUIT: return CTRL_BREAK_EVENT;
    case SIGHUP: return CTRL_CLOSE_EVENT;
    case SIGTERM: return CTRL_SHUTDOWN_EVENT;
    default: return 0xFFFFFFFFu;
  }
}

bool TGestionSignauxArretApp::TraiterSignal(Cardinal ASignal) {
  switch (ASignal) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      if (FGestionArret) FGestionArret->DemanderArret();
      return true;
    default:
      return false;
  }
}

void InstallerGestionSignauxArret(IGestionArretApp* AGestionArret) {
  if (AGestionArret) {
    IPtr<IGestionSignauxArretApp> L(Construire<TGestionSignauxArretApp>(AGestionArret));
    DefinirGestionSignauxArret(L.get());
  } else {
    DefinirGestionSignauxArret(nullptr);
  }
}

void DefinirGestionSignauxArret(IGestionSignauxArretApp* AGestion) {
  {
    std::lock_guard<std::mutex> L(gVerrouArret);
    gGestion = AGestion;
  }
  if (AGestion) InstallerSignaux();
  else Desinstaller();
}

}  // namespace cy
