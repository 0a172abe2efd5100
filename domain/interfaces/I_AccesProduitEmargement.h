// The access of the sign-in exchange code to the product's data. Its 23
// operations come with the exchange code that calls them.
#pragma once

#include "foundation/base/Interfaces.h"

namespace cy {

struct IAccesProduitEmargement : virtual IInterface {
  CY_INTERFACE(IAccesProduitEmargement, "{2708A9F6-3EBC-4DFA-8E5A-F9CE6CAAC385}")
};

}  // namespace cy
