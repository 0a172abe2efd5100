// The folders where the program keeps its own files (configuration, caches,
// traces, working copies of bases), built from the application's information.
#pragma once

#include "foundation/runtime/ConfigurationModeles.h"

namespace cy {

// Base folder kinds.
inline constexpr Byte cBaseDonneesCommunes = 0;  // the data root
inline constexpr Byte cBaseDocuments = 1;        // the documents root
inline constexpr Byte cBaseTemporaire = 2;       // the temporary folder
inline constexpr Byte cBaseConfiguration = 3;    // the configuration root
inline constexpr Byte cBaseExecution = 4;        // the runtime root

// Options (bits).
inline constexpr Byte cOptionDossierCreer = 1;     // create the folder and its parents
inline constexpr Byte cOptionDossierAvecPays = 2;  // add the two-letter code of the application's country

// The kind of an execution context: 0 server, 1 planning, 2 installation, 3 none of these.
// Contexts without this interface count as a server when EstServeur, else as none.
struct IGenreContexteExecution : virtual IInterface {
  CY_INTERFACE(IGenreContexteExecution, "{D18375A3-2EC1-4976-B586-7123926D8DFA}")
  virtual Byte GetGenreContexte() = 0;
};

struct IDossierSpecial : virtual IInterface {
  CY_INTERFACE(IDossierSpecial, "{B1579B90-4714-464C-946D-A3A6CBD1CC26}")
  virtual String GetDossier(Byte ABase, TypeNiveauDossierSpecial ANiveau, Byte AOptions,
                            const String& ASousDossier) = 0;
  virtual String GetDossierApplication(const String& ADossierApplication, Byte ABase, TypeNiveauDossierSpecial ANiveau,
                                       Byte AOptions, const String& ASousDossier) = 0;
  virtual String GetDossierContexteExecution(IContexteExecution* AContexte) = 0;
  virtual String GetDossierTravail() = 0;
  // Stores the folder and creates it with its parents; whether it exists afterwards.
  virtual bool SetDossierTravail(const String& ADossier) = 0;
};

}  // namespace cy
