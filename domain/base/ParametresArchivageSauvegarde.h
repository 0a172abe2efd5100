// The product's archiving and backup parameter objects: the shared blocks with
// the product's folder names ("Archives", "Sauvegardes", "SauvegardesMonoposte",
// never added to a folder the manager gives) and a link to the base
// properties of the base they belong to.
#pragma once

#include "domain/base/ParametresCPArchivageSauvegarde.h"

namespace cy {

class TParametresProprietes;

class TParametresArchivage : public TParametresCPArchivage {
  CY_CLASSE(TParametresArchivage, TParametresCPArchivage)
 public:
  explicit TParametresArchivage(TParametresProprietes* AParametresProprietes);
  TParametresProprietes* ParametresProprietes() const noexcept { return FParametresProprietes; }

 protected:
  TParametresCPArchivage* CreerInstance() override;

 private:
  TParametresProprietes* FParametresProprietes;
};

class TParametresSauvegarde : public TParametresCPSauvegarde {
  CY_CLASSE(TParametresSauvegarde, TParametresCPSauvegarde)
 public:
  explicit TParametresSauvegarde(TParametresProprietes* AParametresProprietes);
  TParametresProprietes* ParametresProprietes() const noexcept { return FParametresProprietes; }

 protected:
  TParametresCPSauvegarde* CreerInstance() override;

 private:
  TParametresProprietes* FParametresProprietes;
};

// The backup of a single-user installation.
class TParametresSauvegardeMonoposte : public TParametresCPSauvegarde {
  CY_CLASSE(TParametresSauvegardeMonoposte, TParametresCPSauvegarde)
 public:
  explicit TParametresSauvegardeMonoposte(TParametresProprietes* AParametresProprietes);
  TParametresProprietes* ParametresProprietes() const noexcept { return FParametresProprietes; }

 protected:
  TParametresCPSauvegarde* CreerInstance() override;

 private:
  TParametresProprietes* FParametresProprietes;
};

}  // namespace cy
