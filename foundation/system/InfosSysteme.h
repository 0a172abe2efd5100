// The operating-system description sent to the main data server when
// connecting: kernel version, distribution, system type and processor.
#pragma once

#include "foundation/base/TypeInfo.h"
#include "foundation/base/Types.h"

namespace cy {

// Version: kernel major.minor.patch ("6.1.0"); ServicePack: the distribution's
// name ("Debian GNU/Linux 12 (bookworm)"), at most 128 characters; ProductType:
// the system's name ("Linux"); ProcesseurArchitecture:
// "PROCESSOR_ARCHITECTURE_AMD64" and the like; InformationsComplementaires:
// the restrictions' text for the user agent.
#define CY_CHAMPS_TypeInfoOS(C)   \
  C(String, Version)              \
  C(String, ServicePack)          \
  C(String, ProductType)          \
  C(String, ProcesseurArchitecture) \
  C(String, InformationsComplementaires)
struct TypeInfoOS {
  CY_CHAMPS_RECORD(TypeInfoOS)

  // Fills the record from the running system; left untouched when the
  // system cannot be queried.
  void Remplir();
  // "Version=...;ServicePack=...;Type=...;ArchitectureProcesseur=..." and
  // ";RestrictionsApiWindows=..." when InformationsComplementaires is not empty.
  String EnChaine() const;
};
CY_DECLARER_TYPEINFO_RECORD(TypeInfoOS);

// A copy of the process's description, filled on first call.
TypeInfoOS GetInfoOS();
String InfoOSEnChaine();

// The processor name of the description for a machine name of uname ("x86_64").
String NomArchitectureProcesseur(const String& AMachine);

}  // namespace cy
