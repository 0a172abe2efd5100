// Overrides of the program's base folders. Administrators move the data,
// documents, configuration and runtime roots through the settings store (key
// "SOFTWARE\Brenva\SurchargeRepertoiresWindows" of the machine file); tests
// and deployments may also move them through environment variables, which
// win over the settings store:
//   CY_RACINE_DONNEES        data root          (default "/var/lib")
//   CY_RACINE_DOCUMENTS      documents root     (default $HOME/Documents, else the data root)
//   CY_RACINE_CONFIGURATION  configuration root (default "/etc")
//   CY_RACINE_EXECUTION      runtime root       (default "/run")
#pragma once

#include <map>

#include "foundation/base/ObjetInterfacable.h"

namespace cy {

inline constexpr char16_t cCleSurchargesRepertoires[] = u"SOFTWARE\\Brenva\\SurchargeRepertoiresWindows";
// Value names of the settings store.
inline constexpr char16_t cSurchargeDonnees[] = u"CSIDL_COMMON_APPDATA";
inline constexpr char16_t cSurchargeDocuments[] = u"CSIDL_MYDOCUMENTS";
inline constexpr char16_t cSurchargeConfiguration[] = u"DOSSIER_CONFIGURATION";
inline constexpr char16_t cSurchargeExecution[] = u"DOSSIER_EXECUTION";

struct ISurchargeRepertoiresWindows : virtual IInterface {
  CY_INTERFACE(ISurchargeRepertoiresWindows, "{91114E24-1868-435E-8CE3-3B3474A418DE}")
  // False, and nothing changed, when the name is already present.
  virtual bool Ajouter(const String& ANom, const String& ADossier) = 0;
  virtual TArray<String> GetCles() = 0;
  // Raises EListError "Élément introuvable" for a missing name.
  virtual String GetValeur(const String& ANom) = 0;
};

class TSurchargeRepertoireWindows : public TObjetInterfacable, public virtual ISurchargeRepertoiresWindows {
  CY_CLASSE(TSurchargeRepertoireWindows, TObjetInterfacable)
  CY_INTERFACES(ISurchargeRepertoiresWindows)
 public:
  TSurchargeRepertoireWindows() = default;
  bool Ajouter(const String& ANom, const String& ADossier) override;
  TArray<String> GetCles() override;
  String GetValeur(const String& ANom) override;
  bool GetLu() const { return FLu; }

 private:
  std::map<String, String> FValeurs;
  TArray<String> FOrdre;
  bool FLu = false;
};

// The base roots after overrides (no trailing separator).
struct TypeRacinesDossiers {
  String Donnees;
  String Documents;
  String Configuration;
  String Execution;
};

// Writes every pair under the key (raises the settings store's errors).
void EnregistrerSurchargesRepertoiresWindows(ISurchargeRepertoiresWindows* ASurcharges);
// The data folder (the value named by the program's file name, else
// "CSIDL_COMMON_APPDATA") and the documents folder ("CSIDL_MYDOCUMENTS");
// empty when absent. Never raises.
void LireSurchargesRepertoiresWindows(String& ADonnees, String& ADocuments);
// The roots: environment, then settings store, then defaults.
TypeRacinesDossiers LireRacinesDossiers();
// The folder of the application's internal data: data root + "Brenva/_Interne/Applications/" +
// the name (the program's path when empty) with its extension dropped, "/" and
// "\" as "#", ":" removed; with a trailing separator.
String GetDossierInterneApplication(const String& ANom);

CY_RESOURCESTRING(ImplSurchargeRepertoiresWindows, SElementIntrouvable, u"Élément introuvable");

}  // namespace cy
