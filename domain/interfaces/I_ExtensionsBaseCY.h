// Two extensions the product base object receives at creation and registers
// in its extension dictionary: the functional-rights management of the base
// and the management of the user base. Their operations are added by the
// units that implement them; here they are what the base and its queries
// fetch by GUID.
#pragma once

#include "foundation/base/Interfaces.h"

namespace cy {

struct IGestionDroitsFonctionnelsBase : virtual IInterface {
  CY_INTERFACE(IGestionDroitsFonctionnelsBase, "{AC8CE394-E4E1-4BBD-AC23-EC725B5CD058}")
};

struct IGestionBaseUtilisateurs : virtual IInterface {
  CY_INTERFACE(IGestionBaseUtilisateurs, "{56456DC1-F35D-45B6-9B82-E6DA9D29EDFE}")
};

}  // namespace cy
