// What the running program is: its product, kind of module, version,
// platform, distribution country and deployment environment (the application
// information), and the server this process serves (the execution context).
#pragma once

#include "foundation/base/ObjetInterfacable.h"
#include "foundation/runtime/ProduitBrenva.h"
#include "foundation/system/Version.h"

namespace cy {

// The full path of the program file.
String CheminProgramme();

struct IContexteExecution : virtual IInterface {
  CY_INTERFACE(IContexteExecution, "{0A833EA8-C39C-45A6-B217-3C2B9F2B65B8}")
  virtual String GetNom() = 0;
  virtual String GetComplement() = 0;
  virtual void SetComplement(const String& ATexte) = 0;
  virtual bool EstServeur() = 0;
};

class TContexteExecution : public TObjetInterfacable, public virtual IContexteExecution {
  CY_CLASSE(TContexteExecution, TObjetInterfacable)
  CY_INTERFACES(IContexteExecution)
 public:
  TContexteExecution() = default;
  TContexteExecution(const String& ANom, bool AEstServeur) : FNom(ANom), FEstServeur(AEstServeur) {}
  String GetNom() override { return FNom; }
  String GetComplement() override { return FComplement; }
  void SetComplement(const String& ATexte) override { FComplement = ATexte; }
  bool EstServeur() override { return FEstServeur; }

 private:
  String FNom, FComplement;
  bool FEstServeur = false;
};

// The context named by AValeurForcee, else by the command-line option
// ACommutateur; without a value: a name derived from the program's path
// (ANomParDefautDepuisExe), none (AAutoriserAbsence), or an exception.
IPtr<IContexteExecution> CreerContexteExecution(const String& ACommutateur, bool AEstServeur,
                                                const String& AValeurForcee, bool ANomParDefautDepuisExe,
                                                bool AAutoriserAbsence);

// Deployment environment: 0 production, 1 staging, 2 development.
using TypeEnvironnementDeploiement = Byte;
inline constexpr TypeEnvironnementDeploiement cEnvProduction = 0, cEnvStaging = 1, cEnvDeveloppement = 2;
// The environment of a name (case ignored); any other name gives production.
TypeEnvironnementDeploiement EnvironnementDeNom(const String& ANom);
String NomEnvironnement(TypeEnvironnementDeploiement AEnvironnement);

struct IInformationApplication : virtual IInterface {
  CY_INTERFACE(IInformationApplication, "{6773D394-BE83-4BE7-A6CF-4099AAADC2A8}")
  virtual TypeVersion GetVersion() = 0;
  virtual String GetNomProduit() = 0;
  virtual String GetNomApplication() = 0;
  virtual String GetNomProduitVersion() = 0;
  virtual String GetNom() = 0;
  virtual String GetCodeGenre() = 0;
  virtual TypePaysDistribution GetPaysDistribution() = 0;
  virtual String GetVersionCommerciale() = 0;
  virtual TypeProduitBrenva GetProduit() = 0;
  virtual TypePlateforme GetPlateforme() = 0;
  virtual TypeGenreApplicationBrenva GetGenre() = 0;
  virtual bool GetPaysDistributionParDefaut() = 0;
  virtual TypeEnvironnementDeploiement GetEnvironnement() = 0;
  virtual void SetEnvironnement(TypeEnvironnementDeploiement AEnvironnement) = 0;
  virtual String GetLibelle(Integer ANbNumeros, Byte AOptions) = 0;
  virtual String GetLibelleVersion(const TypeVersion& AVersion, Integer ANbNumeros, Byte AOptions) = 0;
  virtual String GetLibelleComplet(const TypeVersion& AVersion, Integer ANbNumeros, Byte AOptions,
                                   TypeProduitBrenva AProduit, TypeGenreApplicationBrenva AGenre) = 0;
  virtual Integer GetAnneeVersionProduit(TypeProduitBrenva AProduit, Integer ANumero, Integer ADecalage) = 0;
  virtual Integer GetAnneeVersion(Integer ANumero) = 0;
  virtual String GetTexteAnneeVersion(Integer ANumero) = 0;
  virtual bool GetEnvironnementModifiable() = 0;
};

// Label options of GetLibelle*.
inline constexpr Byte cLibelleSansNom = 0x01, cLibelleAvecGenre = 0x02, cLibelleAvecPlateforme = 0x10;

// The marketing year of version number n of a product (the rules of each product).
Integer AnneeVersionProduit(TypeProduitBrenva AProduit, Integer ANumero);

class TInformationApplication : public TObjetInterfacable, public virtual IInformationApplication {
  CY_CLASSE(TInformationApplication, TObjetInterfacable)
  CY_INTERFACES(IInformationApplication)
 public:
  TInformationApplication() = default;
  // AModeEnvironnement: 0 none, 1 the machine settings, 2 the variable "BV_ENVIRONNEMENT".
  TInformationApplication(const String& ANom, TypeProduitBrenva AProduit, TypeGenreApplicationBrenva AGenre,
                          const TypeVersion& AVersion, TypePlateforme APlateforme,
                          TypePaysDistribution APaysDistribution, Byte AModeEnvironnement);

  TypeVersion GetVersion() override { return FVersion; }
  String GetNomProduit() override { return FNomProduit; }
  String GetNomApplication() override { return FNomApplication; }
  String GetNomProduitVersion() override { return FNomProduitVersion; }
  String GetNom() override { return FNom; }
  String GetCodeGenre() override { return FCodeGenre; }
  TypePaysDistribution GetPaysDistribution() override { return FPaysDistribution; }
  String GetVersionCommerciale() override { return FVersionCommerciale; }
  TypeProduitBrenva GetProduit() override { return FProduit; }
  TypePlateforme GetPlateforme() override { return FPlateforme; }
  TypeGenreApplicationBrenva GetGenre() override { return FGenre; }
  bool GetPaysDistributionParDefaut() override { return FPaysDistributionParDefaut; }
  TypeEnvironnementDeploiement GetEnvironnement() override { return FEnvironnement; }
  void SetEnvironnement(TypeEnvironnementDeploiement AEnvironnement) override;
  String GetLibelle(Integer ANbNumeros, Byte AOptions) override;
  String GetLibelleVersion(const TypeVersion& AVersion, Integer ANbNumeros, Byte AOptions) override;
  String GetLibelleComplet(const TypeVersion& AVersion, Integer ANbNumeros, Byte AOptions,
                           TypeProduitBrenva AProduit, TypeGenreApplicationBrenva AGenre) override;
  Integer GetAnneeVersionProduit(TypeProduitBrenva AProduit, Integer ANumero, Integer ADecalage) override;
  Integer GetAnneeVersion(Integer ANumero) override;
  String GetTexteAnneeVersion(Integer ANumero) override;
  bool GetEnvironnementModifiable() override { return FModeEnvironnement != 0; }

 protected:
  bool FPaysDistributionParDefaut = false;

 private:
  String FNom;
  TypeProduitBrenva FProduit = PBV_NONASSIGNE;
  TypeGenreApplicationBrenva FGenre = GAI_Indefini;
  TypeVersion FVersion;
  TypePlateforme FPlateforme = linux64;
  TypePaysDistribution FPaysDistribution = FRANCE;
  TypeEnvironnementDeploiement FEnvironnement = cEnvProduction;
  Byte FModeEnvironnement = 0;
  String FVersionCommerciale, FNomProduit, FNomApplication, FNomProduitVersion, FCodeGenre;
};

// The usual information: the product's code as name, the program's own
// version and platform, and the distribution country read from the ".distrib"
// file beside the program when asked.
class TInformationApplicationCommuneBrenva : public TInformationApplication {
  CY_CLASSE(TInformationApplicationCommuneBrenva, TInformationApplication)
 public:
  TInformationApplicationCommuneBrenva() = default;
  TInformationApplicationCommuneBrenva(TypeProduitBrenva AProduit, TypeGenreApplicationBrenva AGenre,
                                       bool ALirePaysDistribution, TypePaysDistribution APaysParDefaut,
                                       Byte AModeEnvironnement);
  // The country named by the text of a ".distrib" file; false when none matches.
  static bool LirePaysDistribution(const String& ATexte, TypePaysDistribution& APays);

 private:
  struct TPaysLu {
    TypePaysDistribution Pays;
    bool ParDefaut;
  };
  static TPaysLu PaysDistribution(bool ALire, TypePaysDistribution APaysParDefaut);
  TInformationApplicationCommuneBrenva(TypeProduitBrenva AProduit, TypeGenreApplicationBrenva AGenre, TPaysLu APays,
                                       Byte AModeEnvironnement);
};

CY_RESOURCESTRING(InformationApplication, SLanceSansParametres,
                  u"ATTENTION !!! L'application a été lancée sans les paramètres d'éxécution !");

}  // namespace cy
