// Honours mentions, from the best to the failing ones, with their default
// texts, minimum percentages and minimum equivalent marks on a scale.
#pragma once

#include "domain/vocabulaire/DeclarationEnumeration.h"
#include "domain/vocabulaire/Notes.h"

#define CY_ENUMERATIONS_MENTION(E, N, X, S)                                                                \
  E(Type_Mention, TypeMention, "", PasDeMention, MentionA, MentionB, MentionC, MentionD, MentionE, MentionFX, \
    MentionF)

namespace cy {

CY_DECLARER_ENUMERATIONS(CY_ENUMERATIONS_MENTION)

// MentionA to MentionF in order (no PasDeMention).
TArray<TypeMention> ToutesLesMentions();
// "Très Bien", "Bien", "Assez Bien", "Passable" (D and E), "Insuffisant" (FX and F); empty for none.
String LibelleParDefaut(TypeMention AMention);
// 100, 90, 65, 35, 10, 0, -50; 0 for none.
Integer PourcentMinParDefaut(TypeMention AMention);
// On a scale with a pass mark: A, B, C, D at four, three, two, one fifth of
// the way from the pass mark to the scale, E the pass mark, FX half of it, F 0;
// the empty mark for none.
TypeNote NoteEquivMinParDefaut(TypeMention AMention, TypeNote ABareme, TypeNote ASeuil);
// The next better mention; MentionA and PasDeMention unchanged.
TypeMention MentionPrecedente(TypeMention AMention);
// The next lower mention; MentionF and PasDeMention unchanged.
TypeMention MentionSuivante(TypeMention AMention);

}  // namespace cy
