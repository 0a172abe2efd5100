// The users' changes of the program's texts, per language: a default text
// and the text that replaces it, applied to the process's translations by
// TModificationTraductionCY.
#pragma once

#include "dataengine/DeclarationTableCY.h"

namespace cy {

// IdLangue: the decimal text of the 16-bit language number.
#define CY_CHAMPS_TypeModificationTraduction(C) \
  C(Cardinal, Ident) C(String, ValeurDefaut) C(String, ValeurModifiee) C(String, IdLangue)
CY_DECLARER_LIGNE(TypeModificationTraduction);

// One change of a text per language (case ignored); the changes of a language.
#define CY_TABLE_TXiModificationTraduction_Base(I, R, G)             \
  I(IndexValeurDefautLangue, Unique, "", "ValeurDefaut", "IdLangue") \
  I(IndexLangue, NonUnique, "", "IdLangue")
#define CY_ACCES_TXiModificationTraduction_Base(N, L, V)                                          \
  N(NumeroArticleDeValeurDefautEtLangue, IndexValeurDefautLangue, ValeurDefaut, IdLangue)         \
  L(NumerosArticlesDeLangue, IndexLangue, IdLangue)
CY_DECLARER_TABLE_CY(TXiModificationTraduction_Base, TypeModificationTraduction);

class TXiModificationTraduction : public TXiModificationTraduction_Base {
  CY_CLASSE(TXiModificationTraduction, TXiModificationTraduction_Base)
 public:
  TXiModificationTraduction() = default;
};

}  // namespace cy
