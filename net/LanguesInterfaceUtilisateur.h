// The preferred user-interface languages under the names the translation
// code calls, over the foundation's per-thread and process-wide lists, and
// the multi-string form of a list of language identifiers.
#pragma once

#include "foundation/system/LanguesPreferees.h"

namespace cy {

// Each language as 4 hexadecimal digits (most significant byte first) and a
// NUL, the whole followed by one more NUL; the empty list is two NULs.
String MultiChaineDeLangues(const TypeLanguesPreferees& ALangues);
// Reads ANombre entries (4 digits at steps of 5 characters; reading stops at
// the end of the text or at an entry that is not hexadecimal), then drops every
// neutral entry (primary language 0).
TypeLanguesPreferees LanguesDeMultiChaine(const String& AMultiChaine, Integer ANombre);

// The process-wide list and the calling thread's own.
inline void DefinirLanguesPrefereesProcessus(const TypeLanguesPreferees& ALangues) {
  DefinirLanguesPreferees(ALangues);
}
// The languages set on the calling thread.
inline TypeLanguesPreferees GetLanguesPrefereesThread() { return LanguesPrefereesThreadSeules(); }
// The languages in which texts are looked up: the thread's own, the
// process-wide list, then the user's language, each followed by its primary
// language, without repeats.
inline TypeLanguesPreferees GetLanguesInterfaceUtilisateur() { return LanguesPrefereesThread(); }

}  // namespace cy
