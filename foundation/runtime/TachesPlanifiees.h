// The process-wide service that polls scheduled tasks from the main loop:
// each pass of the application services gives every registered task the
// chance to run (the task decides by itself whether it is due).
#pragma once

#include "foundation/runtime/ServicesApplication.h"

namespace cy {

struct ITachePlanifieeMin : virtual IInterface {
  CY_INTERFACE(ITachePlanifieeMin, "{3AE1B472-A696-45FB-ACDE-CED86F3A52C4}")
  // Runs the task when it is due; the result is not used here.
  virtual bool Executer() = 0;
};

struct IServiceTachesPlanifiees : virtual IServiceBrenva {
  CY_INTERFACE(IServiceTachesPlanifiees, "{427A56F8-2F0A-4ED8-86CC-E3334D803B23}")
  virtual void AjouterTache(ITachePlanifieeMin* ATache) = 0;
  // Takes out one occurrence.
  virtual void EnleverTache(ITachePlanifieeMin* ATache) = 0;
};

class TServiceTachesPlanifiees : public TServiceBrenvaNonReentrant, public virtual IServiceTachesPlanifiees {
  CY_CLASSE(TServiceTachesPlanifiees, TServiceBrenvaNonReentrant)
  CY_INTERFACES(IServiceTachesPlanifiees)
 public:
  TServiceTachesPlanifiees() = default;
  void AjouterTache(ITachePlanifieeMin* ATache) override { FTaches.push_back(IPtr<ITachePlanifieeMin>(ATache)); }
  void EnleverTache(ITachePlanifieeMin* ATache) override;
  // Never keeps the main loop from sleeping.
  bool Executer() override;
  std::size_t NombreTaches() const { return FTaches.size(); }

 private:
  TArray<IPtr<ITachePlanifieeMin>> FTaches;
};

class TServicesTachesPlanifiees : public TObject {
  CY_CLASSE(TServicesTachesPlanifiees, TObject)
 public:
  TServicesTachesPlanifiees();
  ~TServicesTachesPlanifiees() override;
  void Ajouter(ITachePlanifieeMin* ATache, TypeDeclenchementServiceBrenva ADeclenchement);
  void Enlever(ITachePlanifieeMin* ATache, TypeDeclenchementServiceBrenva ADeclenchement);

 private:
  IPtr<IServiceTachesPlanifiees> FServices[2];
};

class TSingletonTachesPlanifiees : public TClasseFinalisable {
 public:
  static void Ajouter(ITachePlanifieeMin* ATache, TypeDeclenchementServiceBrenva ADeclenchement);
  static void Enlever(ITachePlanifieeMin* ATache, TypeDeclenchementServiceBrenva ADeclenchement);
  static bool Existe();
  static void Finaliser();
  CY_CLASSE_FINALISABLE(TSingletonTachesPlanifiees)
};

}  // namespace cy
