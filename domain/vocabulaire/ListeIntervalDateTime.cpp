#include "domain/vocabulaire/ListeIntervalDateTime.h"

#include <algorithm>

namespace cy {


TIntervalDatetimeDynArray FusionnerIntervallesDateTime(TSpanIntervalles AIntervalles) {
  return TArrayIntervalDateTimeHelper::TrierEtCumuler(AIntervalles);
}

TIntervalDatetimeDynArray FusionnerIntervallesValides(TSpanIntervalles AIntervalles) {
  TIntervalDatetimeDynArray LValides;
  for (const TypeIntervalDateTime& I : AIntervalles)
    if (!(I.DateFin.Valeur < I.DateDebut.Valeur)) LValides.push_back(I);
  return FusionnerIntervallesDateTime(LValides);
}

Boolean IntervallesEquivalents(TSpanIntervalles A, TSpanIntervalles B) {
  if (A.size() != B.size()) return false;
  TypeListeIntervalDatetime LA = TypeListeIntervalDatetime::Create(A), LB = TypeListeIntervalDatetime::Create(B);
  LA.SortInPlace();
  LB.SortInPlace();
  return LA == LB;
}

TIntervalDatetimeDynArray IntervalleEnTableau(TDateTime ADebut, TDateTime AFin) {
  return {TypeIntervalDateTime::Create(ADebut, AFin)};
}

}  // namespace cy
