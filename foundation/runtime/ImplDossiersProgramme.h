// TDossierSpecial: the program's folders under the maker's folder of a base
// root (data, documents, temporary, configuration, runtime), by level
// (maker, product, application, all versions, this version), with the
// country, a sub-folder and the "instance" command-line option.
#pragma once

#include "foundation/runtime/I_DossiersProgramme.h"
#include "foundation/runtime/ImplSurchargeRepertoiresWindows.h"
#include "foundation/system/BVPath.h"

namespace cy {

class TDossierSpecial : public TObjetInterfacable, public virtual IDossierSpecial {
  CY_CLASSE(TDossierSpecial, TObjetInterfacable)
  CY_INTERFACES(IDossierSpecial)
 public:
  TDossierSpecial() = default;
  // Overrides given are first written to the settings store (nothing when
  // that is not possible); then the roots are read.
  TDossierSpecial(IInformationApplication* AInformationApplication, IContexteExecution* AContexteExecution,
                  ISurchargeRepertoiresWindows* ASurcharges);

  String GetDossier(Byte ABase, TypeNiveauDossierSpecial ANiveau, Byte AOptions, const String& ASousDossier) override;
  String GetDossierApplication(const String& ADossierApplication, Byte ABase, TypeNiveauDossierSpecial ANiveau,
                               Byte AOptions, const String& ASousDossier) override;
  String GetDossierContexteExecution(IContexteExecution* AContexte) override;
  String GetDossierTravail() override;
  bool SetDossierTravail(const String& ADossier) override;

  // The value of the "instance" option, checked: one folder name (no "/",
  // "\", "." or "..", no control character); empty when absent. Raises
  // ECheminRefuse otherwise.
  static String Instance();

 private:
  IPtr<IInformationApplication> FInformationApplication;
  String FDossierTravail;
  TypeRacinesDossiers FRacines;
};

CY_RESOURCESTRING(ImplDossierSpecial, SInstanceRefusee, u"Nom d'instance refusé : \"%s\"");

}  // namespace cy
