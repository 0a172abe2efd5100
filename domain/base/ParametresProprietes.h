// TParametresProprietes: what a base says of itself (hosted or not, to be
// verified at its next opening, a random identifier, the date of its last
// change and its identity card), stored as "PROPRIETES".
#pragma once

#include "domain/base/ParametresObjetsBase.h"

namespace cy {

#define CY_PARAMETRES_Proprietes(P)                                \
  P(VersionHebergee, Boolean, 0, u"")                              \
  P(VerificationBaseNecessaire, Boolean, 1, u"")                   \
  P(IdentificateurBase, Cardinal, 2, u"")                          \
  P(DateDerniereModification, TDateTime, CY_PARAM_LOCAL, u"")      \
  P(CarteIdentite, String, CY_PARAM_LOCAL, u"")

CY_DECLARER_PARAMETRES(Proprietes, "{6AB036BE-FA1C-5DAD-A0D0-9BD574F6E22D}", "{3305F384-7536-5563-83AF-1BF165EC1392}");

class TParametresProprietes : public _TParametresProprietes {
  CY_CLASSE(TParametresProprietes, _TParametresProprietes)
 public:
  // Every field zero; marked initialised.
  TParametresProprietes() { MarquerInitialise(); }

  // The defaults, written directly; IdentificateurBase drawn from 0 to 65534.
  void Reinitialiser();
  // Whether the card names a real customer; an unreadable card gives False,
  // without raising. Changing the card afterwards does not recompute it.
  void AnalyserCarteIdentite(Byte AMode);
  // False until AnalyserCarteIdentite has run.
  Boolean ReferenceClientConnue() const noexcept { return FReferenceClientConnueCalculee && FReferenceClientConnue; }

 private:
  Boolean FReferenceClientConnue = false;
  Boolean FReferenceClientConnueCalculee = false;
};

}  // namespace cy
