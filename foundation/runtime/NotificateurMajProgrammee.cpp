#include "foundation/runtime/NotificateurMajProgrammee.h"

#include <cmath>

#include "foundation/base/DateUtils.h"
#include "foundation/system/BVPath.h"

namespace cy {

namespace {

// The idle-time service that runs the notifier's check.
class TServiceBrenvaNotificateurMajProgrammee : public TServiceBrenvaNonReentrant {
  CY_CLASSE(TServiceBrenvaNotificateurMajProgrammee, TServiceBrenvaNonReentrant)
 public:
  explicit TServiceBrenvaNotificateurMajProgrammee(TNotificateurMajProgrammee* ANotificateur)
      : FNotificateur(ANotificateur) {}
  bool Executer() override {
    FNotificateur->VerifierEcheance();
    return true;
  }

 private:
  TNotificateurMajProgrammee* FNotificateur;
};

}  // namespace

THorlogesMajProgrammee THorlogesMajProgrammee::Systeme() {
  return {[] { return HorodatageEnDateTime(HorodatageUTCEnMs(), false); }, [] { return TickCount64(); }};
}

TNotificateurMajProgrammee::TNotificateurMajProgrammee(IAbonneClientSvcMaj* AAbonne, THorlogesMajProgrammee AHorloges)
    : FAbonne(AAbonne), FHorloges(std::move(AHorloges)) {
  FServiceBrenva = IPtr<IServiceBrenva>(Construire<TServiceBrenvaNotificateurMajProgrammee>(this));
  TServicesApplication::Ajouter(FServiceBrenva.get(), dsiIdle, psiIndifferent, true);
}

TNotificateurMajProgrammee::~TNotificateurMajProgrammee() {
  if (FServiceBrenva) {
    FServiceBrenva->SetActif(false);
    TServicesApplication::Enlever(FServiceBrenva.get());
  }
}

void TNotificateurMajProgrammee::SetProchaineMaj(TypeProduitBrenva AProduit, TypeGenreApplicationBrenva AGenreApp,
                                                 const TypeVersion& AVersion, Integer AHeureMaj) {
  std::lock_guard<std::mutex> L(FVerrou);
  FVersion = AVersion;
  if (AHeureMaj == FHeureMaj) return;
  AnnulerMajVerrouille();
  FProduit = AProduit;
  FGenreApp = AGenreApp;
  FHeureMaj = AHeureMaj;
  const TDateTime LMaintenant = FHorloges.MaintenantLocal();
  double LEcheance = std::floor(LMaintenant.Valeur) + AHeureMaj / 1440.0;
  if (LMaintenant.Valeur >= LEcheance) LEcheance += 1;
  const Int64 LDistance = std::llround((LEcheance - LMaintenant.Valeur) * 86400000.0);
  FTickcountProchaineMaj = FHorloges.TickCount() + LDistance;
}

bool TNotificateurMajProgrammee::EstProgrammee() const {
  std::lock_guard<std::mutex> L(FVerrou);
  return FHeureMaj != -1;
}

void TNotificateurMajProgrammee::AnnulerMaj() {
  std::lock_guard<std::mutex> L(FVerrou);
  AnnulerMajVerrouille();
}

void TNotificateurMajProgrammee::AnnulerMajVerrouille() {
  FHeureMaj = -1;
  for (bool& LNotifie : FNotifieDeMajProgrammee) {
    if (LNotifie) {
      LNotifie = false;
      FNotifierMajAnnulee = true;
    }
  }
}

bool TNotificateurMajProgrammee::EtapeDe(Int64 AReste, TypeNatureDelaiAvantMaj& AEtape) {
  if (CDelaiCourt >= AReste) {
    AEtape = ndmDelaiCourt;
    return true;
  }
  if (CDelaiLong >= AReste) {
    AEtape = ndmDelaiLong;
    return true;
  }
  return false;
}

void TNotificateurMajProgrammee::VerifierEcheance() {
  bool LAnnoncer = false, LAnnulee = false;
  TypeProduitBrenva LProduit = PBV_NONASSIGNE;
  TypeGenreApplicationBrenva LGenreApp = GAI_Monoposte;
  TypeVersion LVersion;
  Int64 LReste = 0;
  TypeNatureDelaiAvantMaj LEtape = ndmDelaiLong;
  {
    std::lock_guard<std::mutex> L(FVerrou);
    if (FHeureMaj != -1) {
      LReste = FTickcountProchaineMaj - FHorloges.TickCount();
      if (LReste <= -CDelaiManque) {
        AnnulerMajVerrouille();
      } else if (EtapeDe(LReste, LEtape) && !FNotifieDeMajProgrammee[LEtape]) {
        FNotifieDeMajProgrammee[LEtape] = true;
        FNotifierMajAnnulee = false;
        LAnnoncer = true;
        LProduit = FProduit;
        LGenreApp = FGenreApp;
        LVersion = FVersion;
      }
    }
    LAnnulee = FNotifierMajAnnulee;
    FNotifierMajAnnulee = false;
  }
  if (LAnnoncer) FAbonne->SurMajProgrammee(LProduit, LGenreApp, LVersion, static_cast<Integer>(LReste / 1000), LEtape);
  if (LAnnulee) FAbonne->SurMajAnnulee();
}

bool TNotificateurMajProgrammee::MajProgrammee(TypeProduitBrenva& AProduit, TypeGenreApplicationBrenva& AGenreApp,
                                               TypeVersion& AVersion, Integer& ANbSecondesAvantMaj,
                                               TypeNatureDelaiAvantMaj& ANatureDelai) const {
  std::lock_guard<std::mutex> L(FVerrou);
  AVersion = TypeVersion();
  if (FHeureMaj == -1) return false;
  const Int64 LReste = FTickcountProchaineMaj - FHorloges.TickCount();
  if (LReste <= -CDelaiManque || !EtapeDe(LReste, ANatureDelai)) return false;
  AProduit = FProduit;
  AGenreApp = FGenreApp;
  AVersion = FVersion;
  ANbSecondesAvantMaj = static_cast<Integer>(LReste / 1000);
  return true;
}

}  // namespace cy
