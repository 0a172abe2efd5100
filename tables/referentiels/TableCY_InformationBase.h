// The history of the operations that transformed the base as a whole
// (creation, conversions, changes of the first date or of the number of
// weeks, imports): when, with what result, by which application, at which
// version of the base.
#pragma once

#include "dataengine/DeclarationTableCY.h"
#include "domain/vocabulaire/EnumerationsApplication.h"
#include "foundation/system/Version.h"

namespace cy {

#define CY_CHAMPS_TypeInformationBase(C)                                                              \
  C(Cardinal, Ident) C(TDateTime, Date) C(TypeIBOperation, Operation)                                 \
  C(TypeIBResultatOperation, ResultatOperation) C(TypeIBApplication, ApplicationInfo) C(TypeVersion, BaseInfo)
CY_DECLARER_LIGNE(TypeInformationBase);

// The history in chronological order, rows of one date-time in Ident order;
// read through the index, no lookup of its own.
#define CY_TABLE_TXiInformationBase_Base(I, R, G) I(IndexDate, NonUnique, "", "Date", "Ident")
#define CY_ACCES_TXiInformationBase_Base(N, L, V)
CY_DECLARER_TABLE_CY(TXiInformationBase_Base, TypeInformationBase);

class TXiInformationBase : public TXiInformationBase_Base {
  CY_CLASSE(TXiInformationBase, TXiInformationBase_Base)
 public:
  TXiInformationBase() = default;

  // The row of an operation about to be recorded: now, not defined, ok, and
  // the application of the base's extensions (its version, product, kind and
  // distribution country); without it no product, GAI_Indefini and FRANCE.
  // The version of the base is left empty for the code that records it.
  void ValeurVide(TypeInformationBase& ALigne) const override;
  // The same at a given date-time (the tests' clock).
  void ValeurVide(TypeInformationBase& ALigne, TDateTime ADate) const;
  // The history, oldest first.
  std::vector<Cardinal> NumerosChronologiques() const;
};

}  // namespace cy
