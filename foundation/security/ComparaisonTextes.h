// Locale comparison of texts for the security layer (logins, passwords and
// enciphered fields compared by their clear text), with the two options the
// system uses: ignore case and ignore accents (non-spacing marks).
#pragma once

#include "foundation/base/TypeInfo.h"
#include "foundation/base/Types.h"

namespace cy {

// The members of the platform's comparison options that the system uses.
CY_ENUM(TypeOptionComparaison, ocIgnorerCasse, ocIgnorerAccents);
using TypeModeComparaison = TSet<TypeOptionComparaison>;

// -1, 0 or 1: the French collation under the mode. Without any option two
// different texts never compare equal (ties of the collation are broken by
// the code units), so an exact comparison stays exact.
Integer ComparerTextesLocale(const String& AGauche, const String& ADroite, const TypeModeComparaison& AMode);

}  // namespace cy
