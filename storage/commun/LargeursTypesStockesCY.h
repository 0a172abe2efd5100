// The byte width of each set and sub-record type that the product's stored
// layouts hold and the vocabulary declares without saying its width, settled
// from the catalogue declarations. A stored record writes a set as its bytes
// and a Double as 8 bytes (the record serialiser), so these widths are part
// of the stored format; a type that changes width is a new layout.
//
// | type                              | declared as                                           | stored width |
// |-----------------------------------|-------------------------------------------------------|--------------|
// | TypeEnsembleCompactabilite        | set of TypeGenreCompactabilite (3 values)             | 1 byte       |
// | TypeCaracteristiquesContexteVisio | set of TypeCaracteristiqueContexteVisio (2 values)    | 1 byte       |
// | TypeEnsembleJoursCY               | set of TypeJourCY (7 days)                            | 1 byte       |
// | TypeNote                          | a Double (special marks as NaN payloads)              | 8 bytes      |
// | TypeCoefficient                   | a Double                                              | 8 bytes      |
#pragma once

#include "domain/vocabulaire/EnumerationsCours.h"
#include "domain/vocabulaire/EnumerationsDocuments.h"
#include "domain/vocabulaire/Notes.h"

namespace cy {

static_assert(sizeof(TypeEnsembleCompactabilite) == 1);
static_assert(sizeof(TypeCaracteristiquesContexteVisio) == 1);
static_assert(sizeof(TypeEnsembleJoursCY) == 1);
static_assert(sizeof(TypeNote) == 8);
static_assert(sizeof(TypeCoefficient) == 8);

}  // namespace cy
