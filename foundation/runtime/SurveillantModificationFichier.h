// Watches one file and tells a handler, on the application's main loop, when
// its last write time changed. One watching thread per file waits on an
// inotify watch of the file's folder (sub-folders not watched) and on a stop
// event; the service object, run by the main loop, hands the news to the
// handler, reports a failure of the watching thread once and restarts the
// watching a minute later.
#pragma once

#include <atomic>

#include "foundation/runtime/BVThread.h"
#include "foundation/runtime/ServicesApplication.h"

namespace cy {

// Notification filter bits (the change kinds of a folder).
inline constexpr Cardinal cNotificationNomFichier = 0x01;
inline constexpr Cardinal cNotificationNomDossier = 0x02;
inline constexpr Cardinal cNotificationAttributs = 0x04;
inline constexpr Cardinal cNotificationTaille = 0x08;
inline constexpr Cardinal cNotificationDerniereEcriture = 0x10;

struct ITraitementSurModificationFichier : virtual IInterface {
  CY_INTERFACE(ITraitementSurModificationFichier, "{9449AE50-15C4-443F-B1E5-FE676D9AE7F4}")
  virtual void SurModificationFichier(const String& AFichier) = 0;
  // The watching thread ended on this exception.
  virtual void SurErreurSurveillance(const String& AFichier, Exception* AException) = 0;
};

struct IServiceBrenvaSurveillantModificationFichier : virtual IServiceBrenva {
  CY_INTERFACE(IServiceBrenvaSurveillantModificationFichier, "{7891EB98-E664-4719-9F24-523EA4964F66}")
  // Drops the handler: no further notification.
  virtual void OublierTraitement() = 0;
};

class TThreadNotificationsFichier : public TBVThread {
  CY_CLASSE(TThreadNotificationsFichier, TBVThread)
 public:
  // Raises "Erreur interne (...)" when the stop event cannot be created.
  TThreadNotificationsFichier(const String& ANomFichier, Cardinal AFlagNotifications);
  ~TThreadNotificationsFichier() override;
  // Sets the stop event and waits for the thread to end.
  void Arreter();
  // Set by the thread when the file's time changed; read and cleared by the service.
  bool EchangerFichierModifie() { return FFichierModifie.exchange(0) != 0; }

 protected:
  void Execute() override;

 private:
  String FNomFichier;
  int FEventFinThreadPrincipal = -1;  // eventfd: the stop event
  std::atomic<Integer> FFichierModifie{0};
  TDateTime FLastWriteTime;
  Cardinal FFlagNotifications;
};

class TSurveillantModificationFichier : public TServiceBrenvaNonReentrant,
                                        public virtual IServiceBrenvaSurveillantModificationFichier {
  CY_CLASSE(TSurveillantModificationFichier, TServiceBrenvaNonReentrant)
  CY_INTERFACES(IServiceBrenvaSurveillantModificationFichier)
 public:
  TSurveillantModificationFichier() = default;
  // Stores them, creates the watching thread and starts it.
  TSurveillantModificationFichier(const String& ANomFichier, ITraitementSurModificationFichier* ATraitement,
                                  Cardinal AFiltre = cNotificationDerniereEcriture);
  ~TSurveillantModificationFichier() override;

  // One turn of the main loop; always true (the service stays registered).
  bool Executer() override;
  void OublierTraitement() override { FTraitement.reset(); }

  // The pause before watching again after a failure (60 000 ms).
  void SetDelaiRedemarrage(Int64 ADelaiMs) { FDelaiRedemarrage = ADelaiMs; }
  bool Surveille() const { return FThread != nullptr; }

 private:
  void Demarrer();

  TThreadNotificationsFichier* FThread = nullptr;
  IPtr<ITraitementSurModificationFichier> FTraitement;
  String FNomFichier;
  Int64 FRedemarrage = 0;
  Cardinal FFiltre = cNotificationDerniereEcriture;
  Int64 FDelaiRedemarrage = 60000;
};

}  // namespace cy
