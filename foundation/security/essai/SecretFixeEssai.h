// A base secret for the tests and benchmarks: two fixed AES keys (ordinary
// and sensitive data), never renewed, so what a test enciphers is the same
// bytes from one run to the next and its stored fixtures can be compared to
// the letter. Built only with the tests or the benchmarks.
#pragma once

#include "foundation/base/ObjetInterfacable.h"
#include "foundation/security/Chiffreur.h"
#include "foundation/security/GestionSecretChiffrementSymetrique.h"

namespace cy {

class TSecretFixeEssai : public TObjetInterfacable, public virtual IGestionSecretChiffrementSymetrique {
  CY_CLASSE(TSecretFixeEssai, TObjetInterfacable)
  CY_INTERFACES(IGestionSecretChiffrementSymetrique)
 public:
  // Each key is 32 times its byte, each IV 16 times its own. Every user keeps
  // the bytes its fixtures were written with.
  explicit TSecretFixeEssai(Byte ACleNormale = 1, Byte AIVNormal = 2, Byte ACleSensible = 9, Byte AIVSensible = 8);
  TBytes EcrireBlocSecret(TDateTime, TypeStrategieCertificatChiffrement, Integer) override { return {}; }
  TBytes GetEmpreinteSecret() override { return TBytes(32, 0); }
  IPtr<IChiffreur> GetChiffreurLecture(TypeSensibiliteDonnees) override { return nullptr; }
  IPtr<IChiffreur> GetChiffreurEcriture(TypeSensibiliteDonnees ASensibilite) override {
    return ASensibilite == SD_Sensible ? FSensible : FNormal;
  }
  bool NecessiteRechiffrement() override { return false; }
  void OublierAnciensChiffreurs() override {}
  void GetBlocs(TBytes&, TBytes&, TBytes&, TBytes&) override {}
  bool StrategieNecessiteRechiffrement(TypeStrategieCertificatChiffrement) override { return false; }
  void RemplacerBlocDansFlux(TStream&, TStream&, TypeStrategieCertificatChiffrement, TDateTime) override {}
  bool MettreAJourBlocDansFlux(TStream&, TypeStrategieCertificatChiffrement, TDateTime, bool, bool) override {
    return false;
  }

 private:
  IPtr<IChiffreur> FNormal, FSensible;
};

}  // namespace cy
