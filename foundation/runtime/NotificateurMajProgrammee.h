// Announces a scheduled update in advance: on idle time it checks how close
// the update's due time is, and tells the update client's subscribers once
// when it comes within two hours, once more within five minutes, and when an
// announced update is cancelled. The update client may schedule from the
// thread of its link while the main loop checks: the state is guarded, and
// the subscribers are called outside the guard.
#pragma once

#include <functional>
#include <mutex>

#include "foundation/runtime/ClientSvcMaj.h"
#include "foundation/runtime/ServicesApplication.h"

namespace cy {

// The clocks the notifier reads; tests give their own.
struct THorlogesMajProgrammee {
  std::function<TDateTime()> MaintenantLocal;  // the local date-time of now
  std::function<Int64()> TickCount;            // milliseconds since start-up
  static THorlogesMajProgrammee Systeme();
};

class TNotificateurMajProgrammee {
 public:
  static constexpr Int64 CDelaiLong = 7200000;   // two hours
  static constexpr Int64 CDelaiCourt = 300000;   // five minutes
  static constexpr Int64 CDelaiManque = 180000;  // three minutes past: missed

  // Registers its check as an idle-time application service, active.
  explicit TNotificateurMajProgrammee(IAbonneClientSvcMaj* AAbonne,
                                      THorlogesMajProgrammee AHorloges = THorlogesMajProgrammee::Systeme());
  ~TNotificateurMajProgrammee();
  TNotificateurMajProgrammee(const TNotificateurMajProgrammee&) = delete;
  TNotificateurMajProgrammee& operator=(const TNotificateurMajProgrammee&) = delete;

  // Schedules an update at AHeureMaj minutes after midnight (today, or
  // tomorrow when that time has passed). The same hour again only changes the
  // version, keeping the due time and the notices given.
  void SetProchaineMaj(TypeProduitBrenva AProduit, TypeGenreApplicationBrenva AGenreApp, const TypeVersion& AVersion,
                       Integer AHeureMaj);
  void AnnulerMaj();
  // An update within two hours (a negative count of seconds once due), without changing anything.
  bool MajProgrammee(TypeProduitBrenva& AProduit, TypeGenreApplicationBrenva& AGenreApp, TypeVersion& AVersion,
                     Integer& ANbSecondesAvantMaj, TypeNatureDelaiAvantMaj& ANatureDelai) const;
  // The idle-time check.
  void VerifierEcheance();
  bool EstProgrammee() const;

 private:
  // The first step (short before long) whose threshold the time left is within.
  static bool EtapeDe(Int64 AReste, TypeNatureDelaiAvantMaj& AEtape);

  void AnnulerMajVerrouille();

  mutable std::mutex FVerrou;
  IPtr<IAbonneClientSvcMaj> FAbonne;
  THorlogesMajProgrammee FHorloges;
  TypeProduitBrenva FProduit = PBV_NONASSIGNE;
  TypeGenreApplicationBrenva FGenreApp = GAI_Monoposte;
  TypeVersion FVersion;
  Integer FHeureMaj = -1;
  IPtr<IServiceBrenva> FServiceBrenva;
  Int64 FTickcountProchaineMaj = 0;
  bool FNotifieDeMajProgrammee[2] = {false, false};
  bool FNotifierMajAnnulee = false;
};

}  // namespace cy
