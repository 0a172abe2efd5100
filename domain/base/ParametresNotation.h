// TParametresNotation: how marks are handled in a product base (grading
// scale, pass mark, precision, rules of teaching sub-services), stored as
// "Notation".
#pragma once

#include "domain/base/ParametresObjetsBase.h"

namespace cy {

// The property table in declaration order; the change numbers 0 to 16 are all
// used, in another order than the declarations.
#define CY_PARAMETRES_Notation(P)                 \
  P(BaremeNotation, TypeNote, 0, u"")             \
  P(InvPrecisionNotation, Integer, 10, u"")       \
  P(SurplusBareme, TypeNote, 12, u"")             \
  P(NotePlusActivee, Boolean, 13, u"")            \
  P(NoteEnRouge, Boolean, 14, u"")                \
  P(SeuilNotation, TypeNote, 9, u"")              \
  P(ProfService, Boolean, 1, u"")                 \
  P(PublierNotes, Boolean, 16, u"")               \
  P(MoyenneMatiere, Boolean, 2, u"")              \
  P(AvecSousService, Boolean, 3, u"")             \
  P(MoyenneSousService, Boolean, 4, u"")          \
  P(AppreciationSousService, Boolean, 5, u"")     \
  P(ProfSousService, Boolean, 6, u"")             \
  P(MatiereSousService, Boolean, 7, u"")          \
  P(HintRattrapage, String, 8, u"")               \
  P(EcartSeuilPourRattrapage, TypeNote, 11, u"")  \
  P(BaremeMoyenneGeneraleAnnuelle, TypeNote, 15, u"")

CY_DECLARER_PARAMETRES(Notation, "{EDD97B29-76EC-4DA8-9F21-6622801D71EB}", "{D91C57C3-E415-4BCB-954F-566459D1BDAB}");

CY_RESOURCESTRING(ParametresNotation, SHintRattrapageDefaut, u"ECTS accordés sur la base de la moyenne générale");

class TParametresNotation : public _TParametresNotation {
  CY_CLASSE(TParametresNotation, _TParametresNotation)
 public:
  TParametresNotation() = default;
  // The defaults, written directly; scale and pass mark by the distribution
  // country of the application information in the base's extensions.
  void Reinitialiser();
};

}  // namespace cy
