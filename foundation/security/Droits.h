// Rights objects that a caller's session holds under the GUID of a rights
// interface, the API rights, and the registry that grants functional rights
// for the time an elevator lives. A check that cannot decide refuses.
#pragma once

#include "foundation/base/Ensemble.h"
#include "foundation/base/ObjetInterfacable.h"
#include "foundation/base/ResourceString.h"
#include "foundation/base/TypeInfo.h"

namespace cy {

struct IDroitAdministrationUtilisateurs : virtual IInterface {
  CY_INTERFACE(IDroitAdministrationUtilisateurs, "{05186F99-023E-4DD9-9810-74E544722F51}")
};
struct IDroitZUR : virtual IInterface {
  CY_INTERFACE(IDroitZUR, "{1D13134F-3D08-4AD5-96DD-262A0D0C9F54}")
};
struct IDroitAccesStandard : virtual IInterface {
  CY_INTERFACE(IDroitAccesStandard, "{F45884DC-593D-4468-80CE-D34B584FAA93}")
  // True when AAcces is 7 or less and its bit is set.
  virtual bool EstAutorise(Byte AAcces) = 0;
};
struct IDroitMatiere : virtual IDroitAccesStandard {
  CY_INTERFACE(IDroitMatiere, "{2CF254C9-281E-448B-ADB4-CEC907B7C3B1}")
};
struct IDroitSignatureElectronique : virtual IInterface {
  CY_INTERFACE(IDroitSignatureElectronique, "{C454514F-5073-4E2A-954F-5A3A69FE319E}")
  virtual bool GetPremierDroit() = 0;
  virtual bool GetSecondDroit() = 0;
};
struct IDroitAdministrationServeur : virtual IInterface {
  CY_INTERFACE(IDroitAdministrationServeur, "{25E3ADB4-351E-461F-A611-ECC3B2520674}")
  // One question per bit 0 to 4 of the value.
  virtual bool GetDroitBit0() = 0;
  virtual bool GetDroitBit1() = 0;
  virtual bool GetDroitBit2() = 0;
  // The right asked before stopping the application.
  virtual bool GetDroitBit3() = 0;
  virtual bool GetDroitBit4() = 0;
};
struct IDroitsApi : virtual IInterface {
  CY_INTERFACE(IDroitsApi, "{5DEE2F79-03CD-4B51-BFAC-3381C44B4A5C}")
  virtual TypeEnsemble<String> GetDroits() = 0;
};

class TDroit : public TObjetInterfacable {
  CY_CLASSE(TDroit, TObjetInterfacable)
 public:
  TDroit() = default;
};

class TDroitAdministrationUtilisateurs : public TDroit, public virtual IDroitAdministrationUtilisateurs {
  CY_CLASSE(TDroitAdministrationUtilisateurs, TDroit)
  CY_INTERFACES(IDroitAdministrationUtilisateurs)
};

class TDroitZUR : public TDroit, public virtual IDroitZUR {
  CY_CLASSE(TDroitZUR, TDroit)
  CY_INTERFACES(IDroitZUR)
};

class TDroitAccesStandard : public TDroit, public virtual IDroitAccesStandard {
  CY_CLASSE(TDroitAccesStandard, TDroit)
  CY_INTERFACES(IDroitAccesStandard)
 public:
  TDroitAccesStandard(bool AAcces0, bool AAcces1, bool AAcces2);
  bool EstAutorise(Byte AAcces) override;

 private:
  Byte FAcces = 0;
};

class TDroitMatiereApplication : public TDroitAccesStandard, public virtual IDroitMatiere {
  CY_CLASSE(TDroitMatiereApplication, TDroitAccesStandard)
  CY_INTERFACES(IDroitMatiere)
 public:
  TDroitMatiereApplication() : TDroitAccesStandard(true, true, true) {}
};

// The three flags come from the administrative user's rights profile.
class TDroitMatiereAdministratif : public TDroitAccesStandard, public virtual IDroitMatiere {
  CY_CLASSE(TDroitMatiereAdministratif, TDroitAccesStandard)
  CY_INTERFACES(IDroitMatiere)
 public:
  using TDroitAccesStandard::TDroitAccesStandard;
};

class TDroitSignatureElectroniqueAdministratif : public TDroit, public virtual IDroitSignatureElectronique {
  CY_CLASSE(TDroitSignatureElectroniqueAdministratif, TDroit)
  CY_INTERFACES(IDroitSignatureElectronique)
 public:
  TDroitSignatureElectroniqueAdministratif(bool APremier, bool ASecond) : FPremier(APremier), FSecond(ASecond) {}
  bool GetPremierDroit() override { return FPremier; }
  bool GetSecondDroit() override { return FSecond; }

 private:
  bool FPremier, FSecond;
};

class TDroitAdministrationServeur : public TObjetInterfacable, public virtual IDroitAdministrationServeur {
  CY_CLASSE(TDroitAdministrationServeur, TObjetInterfacable)
  CY_INTERFACES(IDroitAdministrationServeur)
 public:
  explicit TDroitAdministrationServeur(Integer AValeur) : FValeur(AValeur) {}
  bool GetDroitBit0() override { return Bit(0); }
  bool GetDroitBit1() override { return Bit(1); }
  bool GetDroitBit2() override { return Bit(2); }
  bool GetDroitBit3() override { return Bit(3); }
  bool GetDroitBit4() override { return Bit(4); }

 private:
  bool Bit(int N) const { return (static_cast<Cardinal>(FValeur) >> N) & 1; }
  Integer FValeur;
};

class TDroitAdministrationServeurSuperAdministrateur : public TDroitAdministrationServeur {
  CY_CLASSE(TDroitAdministrationServeurSuperAdministrateur, TDroitAdministrationServeur)
 public:
  TDroitAdministrationServeurSuperAdministrateur() : TDroitAdministrationServeur(15) {}
};

class TDroitsApi : public TDroit, public virtual IDroitsApi {
  CY_CLASSE(TDroitsApi, TDroit)
  CY_INTERFACES(IDroitsApi)
 public:
  explicit TDroitsApi(const TypeEnsemble<String>& ADroits) : FDroits(ADroits) {}
  TypeEnsemble<String> GetDroits() override { return FDroits; }

 private:
  TypeEnsemble<String> FDroits;
};

IPtr<IDroitsApi> CreerDroitsApi(const TypeEnsemble<String>& ADroits);

// ---- Checks that refuse when they cannot decide --------------------------------------------
// The rights object holds the interface I (false when there is none, when it
// lacks I, or when asking raises).
template <class I>
bool PossedeDroit(IInterface* ADroits) noexcept {
  if (!ADroits) return false;
  try {
    IPtr<I> LDroit;
    return Supports<I>(ADroits, LDroit) && LDroit;
  } catch (...) {
    return false;
  }
}
// An access kind of a standard-access rights object; false when the object
// is missing, is not a standard-access right, or fails to answer.
bool AccesAutorise(IInterface* ADroits, Byte AAcces) noexcept;
// Raises Exception "Droits insuffisants" unless AAutorise.
void ExigerDroit(bool AAutorise);

// ---- Functional rights elevation ----------------------------------------------------------
// The functional rights that can be elevated are an enumeration of the
// domain vocabulary (TypeDroitFonctionnelElever, values 0 to 10); a set of
// them travels as a 16-bit value, bit v for value v. The registry is given
// that enumeration's type information and keeps the names of the values.
using TypeDroitsFonctionnelsEleverBits = Word;

// Names of the elevated rights, one occurrence per live elevator: two
// elevators of one right keep it elevated until both are gone.
class TGestionnaireElevateurDroitsFonctionnels {
 public:
  explicit TGestionnaireElevateurDroitsFonctionnels(PTypeInfo AEnumeration) : FEnumeration(AEnumeration) {}
  void AjouterDroitsPourElevation(TypeDroitsFonctionnelsEleverBits ADroitFonctionnel);
  void SupprimerDroitsPourElevation(TypeDroitsFonctionnelsEleverBits ADroitFonctionnel);
  bool EstUnDroitElever(Integer ADroitFonctionnel) const;
  const TArray<String>& Liste() const { return FListeString; }

 private:
  String Nom(Integer AValeur) const;
  PTypeInfo FEnumeration;
  TArray<String> FListeString;
};

struct IElevateurDroitsFonctionnels : virtual IInterface {
  CY_INTERFACE(IElevateurDroitsFonctionnels, "{B93B8CF7-D105-51AD-AD47-A9A973E32DE9}")
};

// Elevates its rights from creation to destruction; the registry must outlive it.
class TElevateurDroitsFonctionnels : public TObjetInterfacable, public virtual IElevateurDroitsFonctionnels {
  CY_CLASSE(TElevateurDroitsFonctionnels, TObjetInterfacable)
  CY_INTERFACES(IElevateurDroitsFonctionnels)
 public:
  TElevateurDroitsFonctionnels(TGestionnaireElevateurDroitsFonctionnels* AGestionnaire,
                               TypeDroitsFonctionnelsEleverBits ADroitFonctionnel);
  ~TElevateurDroitsFonctionnels() override;

 private:
  TGestionnaireElevateurDroitsFonctionnels* FGestionnaire;
  TypeDroitsFonctionnelsEleverBits FDroits;
};

CY_RESOURCESTRING(Droits, SDroitsInsuffisants, u"Droits insuffisants");

}  // namespace cy
