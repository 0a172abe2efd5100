// The display-query object of the hour labels: it keeps the time parameters
// and the hour labels of the base for the display code that shows them.
#pragma once

#include "dataengine/BaseXi.h"

namespace cy {

class TRequetesVisuLibelleHeure : public TRequetesXi {
  CY_CLASSE(TRequetesVisuLibelleHeure, TRequetesXi)
 public:
  // Neither is owned.
  TRequetesVisuLibelleHeure(TParametresBase* AParametresTemps, TParametresBase* AParametresLibelleHeure)
      : FParametresTemps(AParametresTemps), FParametresLibelleHeure(AParametresLibelleHeure) {}
  TParametresBase* GetParametresTemps() const noexcept { return FParametresTemps; }
  TParametresBase* GetParametresLibelleHeure() const noexcept { return FParametresLibelleHeure; }

 private:
  TParametresBase* FParametresTemps;
  TParametresBase* FParametresLibelleHeure;
};

}  // namespace cy
