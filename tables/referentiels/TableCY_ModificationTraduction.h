// The users' changes of the program's texts, per language: a default text
// and the text that replaces it, applied to the process's translations by
// TModificationTraductionCY.
#pragma once

#include "dataengine/XiClientServeur.h"

namespace cy {

// IdLangue: the decimal text of the 16-bit language number.
#define CY_CHAMPS_TypeModificationTraduction(C) \
  C(Cardinal, Ident) C(String, ValeurDefaut) C(String, ValeurModifiee) C(String, IdLangue)
CY_DECLARER_LIGNE(TypeModificationTraduction);

// One change of a text per language (case ignored); the changes of a language.
#define CY_TABLE_TXiModificationTraduction_Base(I, R, G)             \
  I(IndexValeurDefautLangue, Unique, "", "ValeurDefaut", "IdLangue") \
  I(IndexLangue, NonUnique, "", "IdLangue")
CY_DECLARER_TABLE_CS(TXiModificationTraduction_Base, TypeModificationTraduction);

class TXiModificationTraduction : public TXiModificationTraduction_Base {
  CY_CLASSE(TXiModificationTraduction, TXiModificationTraduction_Base)
 public:
  TXiModificationTraduction() = default;

  // 0 when none.
  Cardinal NumeroArticleDeValeurDefautEtLangue(const String& AValeurDefaut, const String& AIdLangue) const;
  // Every change of a language, in index order.
  std::vector<Cardinal> NumerosArticlesDeLangue(const String& AIdLangue) const;
};

}  // namespace cy
