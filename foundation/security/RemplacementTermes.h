// Renaming of the product's terms in translated texts: every whole-word
// occurrence of a term is replaced, keeping the occurrence's case style and,
// when the text says more than the term, a trace of the old term.
#pragma once

#include "foundation/base/Types.h"

namespace cy {

// The marker that the translation-modification utility removes at the end.
inline constexpr const char16_t* cMarqueurRemplacement = u"$R\u00A7";

// APos is 1-based; true for a blank or one of ! " ' ( ) , . / : ; < > ?
bool EstSeparateur(const String& ATexte, Integer APos);
// The occurrence of AMot at APos stands between separators or text ends.
bool EstMotEntier(Integer APos, const String& ATexte, const String& AMot);
String AdapterCasse(const String& AOccurrence, const String& ARemplacement);
String RemplacerMotsEntiers(const String& ATexte, const String& AMot, const String& ARemplacement);
void RemplacerTerme(const String& AMot, const String& ARemplacement, bool AEntreCrochets, String& ATexte);
void SupprimerMarqueurRemplacement(String& ATexte);

}  // namespace cy
