// Preferred user-interface languages: a list per thread and one for the
// process, as 16-bit language identifiers (0x040C French of France, 12 the
// neutral French), falling back on the user's language taken from the locale.
#pragma once

#include "foundation/base/Types.h"

namespace cy {

using TypeLanguesPreferees = TArray<Word>;

// The primary (neutral) language of an identifier: its 10 low bits.
constexpr Word LanguePrimaire(Word AIdLangue) { return static_cast<Word>(AIdLangue & 0x3FF); }

// Sets the process-wide list (each language followed by its primary
// language) and the calling thread's own list.
void DefinirLanguesPreferees(const TypeLanguesPreferees& ALangues);
// Sets the calling thread's own list; an empty array clears it.
void DefinirLanguesPrefereesThread(const TypeLanguesPreferees& ALangues);
// The calling thread's languages merged with the fallbacks, in order and
// without repeats: the thread's own languages, the process-wide list, then the
// user's default language; each language is followed by its primary language
// when that is not already in the list. Identifiers whose primary language is
// 0 are left out. Never empty unless the user's language is unknown (0).
TypeLanguesPreferees LanguesPrefereesThread();
// The languages set on the calling thread alone (without primary language 0).
TypeLanguesPreferees LanguesPrefereesThreadSeules();

// The user's default language: the one set by DefinirLangueUtilisateur, else
// the process locale (LC_ALL, LC_MESSAGES, LANG) mapped to an identifier,
// else French (0x040C).
Word LangueUtilisateurParDefaut();
// Replaces the user's default language (0 goes back to the process locale).
// Meant for start-up and tests.
void DefinirLangueUtilisateur(Word AIdLangue);

// Locale name <-> language identifier: "fr_FR" or "fr-FR" gives 0x040C, "fr"
// gives 12; 0 for an unknown name. The name of an identifier ("fr_FR", "en");
// empty when unknown.
Word IdLangueDeNomLocale(const String& ANomLocale);
String NomLocaleDeIdLangue(Word AIdLangue);
// The language's native name ("français", "English") or, with APays, its
// native display name with the country ("français (France)"); the first
// character upper-cased. Empty when the identifier is unknown.
String NomNatifLangue(Word AIdLangue, bool APays);

}  // namespace cy
