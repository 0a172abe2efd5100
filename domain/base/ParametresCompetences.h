// TParametresCompetences: how competences are handled in a product base (the
// competence switch, the symbols of evaluation levels, the decision
// threshold), stored as "Competences".
#pragma once

#include "domain/vocabulaire/EnumerationsEleves.h"
#include "domain/base/ParametresObjetsBase.h"

namespace cy {

class TParametresConfiguration;

#define CY_PARAMETRES_Competences(P)                                  \
  P(GestionDesCompetences, Boolean, 1, u"")                           \
  P(SymboleNiveauEvaluation, TypeSymboleNiveauEvalCompetences, 5, u"") \
  P(SeuilDecision, TypeNote, 10, u"")

CY_DECLARER_PARAMETRES(Competences, "{AB1F947A-03ED-52E0-9E3E-46B0E8F8CEC0}", "{A995815B-74CE-56F9-B8F2-0580C1207609}");

class TParametresCompetences : public _TParametresCompetences {
  CY_CLASSE(TParametresCompetences, _TParametresCompetences)
 public:
  // The defaults, set here once: the block is not reset with the others.
  // GestionDesCompetences follows the configuration's GestionParEleves at
  // this moment.
  explicit TParametresCompetences(TParametresConfiguration* AParametresConfiguration);
};

}  // namespace cy
