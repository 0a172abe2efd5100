// The users' wordings of a base pushed into the process's translations: each
// change of the base's translation-changes table replaces a default text by
// its modified text in the texts of its language, at the end of every read of
// the stored base and when it opens.
#pragma once

#include <map>
#include <vector>

#include "foundation/base/ObjetInterfacable.h"
#include "foundation/system/ChangementDeLangue.h"
#include "foundation/system/DictionnaireTraductions.h"

namespace cy {

class TBaseXiCY;
class TXiModificationTraduction;
struct IProgression;

// The marker around each replaced text, which is no bound, so that a later
// change never matches inside a replaced text; removed once the changes of a
// language are applied.
inline constexpr const char16_t* cMarqueurRemplacement = u"$R\u00A7";

// When AValeurDefaut occurs in AValeur (case ignored), replaces each of its
// occurrences bounded by the ends of the text or by one of
// space ! " ' ( ) , . / : ; < > ? by: AValeurModifiee when the whole text is
// the trimmed default, else "[" + AValeurModifiee + "]" with AAvecRemplacement,
// else the default followed by " [" + AValeurModifiee + "]", each between two
// cMarqueurRemplacement. An empty default changes nothing (it would match
// every text).
void RemplacerValeurDefaut(const String& AValeurDefaut, const String& AValeurModifiee, Boolean AAvecRemplacement,
                           String& AValeur);
// Removes every cMarqueurRemplacement from the text.
void RetirerMarqueurRemplacement(String& AValeur);

class TModificationTraductionCY {
 public:
  // Applies the base's changes to every language of the process (its
  // language definitions, in their order) in the process's translation
  // dictionary; nothing without a dictionary. AProgression, when given, is
  // shown for the time of the work.
  static void ModifierTraductions(TBaseXiCY* ABaseXiCY, IProgression* AProgression);
  // The same on a given dictionary (nil: nothing) and languages.
  static void ModifierTraductions(TBaseXiCY* ABaseXiCY, IProgression* AProgression,
                                  IDictionnaireTraductions* ADictionnaire, const TypeDefinitionsLangues& ALangues);
};

// What the dictionary calls for each of its texts, for one application of a
// base's changes: it reads the base's setting and changes once, per language.
class TAppelModifierValeur : public TObjetInterfacable, public virtual IPersonnalisationTraductions {
  CY_CLASSE(TAppelModifierValeur, TObjetInterfacable)
  CY_INTERFACES(IPersonnalisationTraductions)
 public:
  // Raises when the base has no translation-changes table or setting.
  explicit TAppelModifierValeur(TBaseXiCY* ABaseXiCY);
  // Applies the changes of the language to the text; a language without
  // change leaves it as it is.
  void ModifierTraduction(String& AValeur, Word AIdLangue) override;

 private:
  struct TChangement {
    String Defaut;
    String DefautPlie;        // case folded
    String DefautNettoyePlie; // trimmed, case folded
    String Modifiee;
  };
  const std::vector<TChangement>& Changements(Word AIdLangue);

  TXiModificationTraduction* FTable;
  Boolean FAvecRemplacement;
  std::map<Word, std::vector<TChangement>> FChangements;
};

}  // namespace cy
