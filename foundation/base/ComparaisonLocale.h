// Comparison of two strings in the user's locale, case-sensitive: the order
// of the lists and sets of strings. It goes through one replaceable function,
// so that the collation manager can take it over once it is built.
#pragma once

#include "foundation/base/Types.h"

namespace cy {

// Compares two runs of UTF-16 code units; answers -1, 0 or +1.
using TFonctionComparaisonLocale = Integer (*)(const Char* A, Integer ALongueurA, const Char* B, Integer ALongueurB);

// -1, 0 or +1. Two references to one string, and strings with the same code
// units, compare 0 without collating.
Integer ComparerChainesLocale(const String& A, const String& B);

// Installs the function behind ComparerChainesLocale; none restores the
// collator of the process locale. Answers the function it replaces (none for
// the built-in one). Meant for start-up, before strings are compared.
TFonctionComparaisonLocale InstallerComparaisonLocale(TFonctionComparaisonLocale AFonction);

// The built-in comparison: the ICU collator of the process locale at tertiary
// strength (accents and case matter).
Integer ComparerChainesCollateur(const Char* A, Integer ALongueurA, const Char* B, Integer ALongueurB);

// The locale of the built-in collator ("fr" unless set), e.g. "fr", "en_GB".
// Setting it replaces the collator for later comparisons; meant for start-up.
void DefinirLocaleComparaison(const char* ANomLocale);
String LocaleComparaison();

}  // namespace cy
