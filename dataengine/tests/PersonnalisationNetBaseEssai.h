// The customisation of a NetBase that tests, fuzz targets and benchmarks
// start from: a plain serialisation context, a file of the engine's own
// class (".cyb"), reading and writing, a working session of the engine, and
// nothing else (no patches, proxies, formatters, verifier or file observer).
// Each use overrides what it varies. No test framework here.
#pragma once

#include "dataengine/FichierNetBase.h"
#include "dataengine/NetBase.h"
#include "dataengine/NetSessionDeTravail.h"
#include "foundation/serialisation/ContexteSerialisation.h"

namespace cy::test_PersonnalisationNetBaseEssai {

class TPersonnalisationNetBaseEssai : public TObjetInterfacable, public virtual IPersonnalisationNetBase {
  CY_CLASSE(TPersonnalisationNetBaseEssai, TObjetInterfacable)
  CY_INTERFACES(IPersonnalisationNetBase)
 public:
  IPtr<IContexteSerialisation> CreerContexteSerialisation(TNetBase*) override {
    return IPtr<IContexteSerialisation>(Construire<TContexteSerialisation>());
  }
  IPtr<IFichierNetBase> CreerFichier(TNetBase* N) override {
    return IPtr<IFichierNetBase>(Construire<TFichierNetBase>(static_cast<INetBaseFichier*>(N), String(u".cyb")));
  }
  void GetModesOuverture(std::vector<Byte>& AModes, TNetBase*) override { AModes = {cModeOuvertureLectureEcriture}; }
  IPtr<ISessionDeTravail> CreerSignalModification(TGestionnaireInvocateursMultiples* I, TNetBase* N) override {
    return IPtr<ISessionDeTravail>(Construire<TNetSessionDeTravail>(N->GetBaseXi(), I, nullptr));
  }
  IPtr<IInterface> GetPatcheurs(TNetBase*) override { return nullptr; }
  void AjouterProxies(TNetBase*) override {}
  void ApresChargementDepuisFlux(TNetBase*, Boolean) override {}
  void RetirerProxies(TNetBase*) override {}
  void AvantFermeture(TNetBase*) override {}
  IPtr<IListeNetFormatterClass> GetListeFormateurs() override { return nullptr; }
  TVerificateurBase* CreerVerificateur(TBaseXi*) override { return nullptr; }
  Boolean AvecVerificateur() override { return false; }
  void PreparerProxies(TNetBase*) override {}
  IPtr<IObservateurFichierNetBase> GetObservateurFichier() override { return nullptr; }
  void ApresVerrouillageMAJ(TNetBase*) override {}
};

}  // namespace cy::test_PersonnalisationNetBaseEssai
