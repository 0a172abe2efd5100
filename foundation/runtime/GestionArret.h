// Stop requests: the stop manager that ends the main loop, and the stop
// signals of a console run (interrupt, quit, hang-up, termination), which
// are received by a watcher thread that only asks the stop manager.
#pragma once

#include "foundation/base/ObjetInterfacable.h"

namespace cy {

struct IGestionArretApp : virtual IInterface {
  CY_INTERFACE(IGestionArretApp, "{B1979EFF-F238-4B78-86A2-8EC8EF54ECAD}")
  // Asks the application to stop; returns at once; callable from any thread.
  virtual void DemanderArret() = 0;
};

// Posts the quit of the main loop.
class TGestionArretAppGraphique : public TObjetInterfacable, public virtual IGestionArretApp {
  CY_CLASSE(TGestionArretAppGraphique, TObjetInterfacable)
  CY_INTERFACES(IGestionArretApp)
 public:
  TGestionArretAppGraphique() = default;
  void DemanderArret() override;
};

// The console control codes a stop signal stands for.
inline constexpr Cardinal CTRL_C_EVENT = 0, CTRL_BREAK_EVENT = 1, CTRL_CLOSE_EVENT = 2, CTRL_LOGOFF_EVENT = 5,
                          CTRL_SHUTDOWN_EVENT = 6;
// The console control code of a system signal (SIGINT 0, SIGQUIT 1, SIGHUP 2,
// SIGTERM 6); 0xFFFFFFFF for another signal.
Cardinal CodeControleDeSignal(int ASignal);

struct IGestionSignauxArretApp : virtual IInterface {
  CY_INTERFACE(IGestionSignauxArretApp, "{0F96B619-DC55-434F-A3A2-C7A549176A44}")
  // True when the signal is handled (the process is then not ended by it).
  virtual bool TraiterSignal(Cardinal ASignal) = 0;
};

class TGestionSignauxArretApp : public TObjetInterfacable, public virtual IGestionSignauxArretApp {
  CY_CLASSE(TGestionSignauxArretApp, TObjetInterfacable)
  CY_INTERFACES(IGestionSignauxArretApp)
 public:
  TGestionSignauxArretApp() = default;
  explicit TGestionSignauxArretApp(IGestionArretApp* AGestionArret) : FGestionArret(AGestionArret) {}
  bool TraiterSignal(Cardinal ASignal) override;

 private:
  IPtr<IGestionArretApp> FGestionArret;
};

// With a stop manager: installs the stop signals, handled through it; with
// none: restores the default handling of the signals.
void InstallerGestionSignauxArret(IGestionArretApp* AGestionArret);
// Keeps the object as the process-wide one: SIGINT, SIGQUIT, SIGHUP and
// SIGTERM are then caught (a handler writes the signal to a pipe, a watcher
// thread reads it and calls TraiterSignal; a signal not handled ends the
// process the default way); none restores the defaults and ends the watcher.
void DefinirGestionSignauxArret(IGestionSignauxArretApp* AGestion);

}  // namespace cy
