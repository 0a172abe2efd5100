#include "domain/base/ParametresNotation.h"

#include "domain/base/ParametresObjetsBaseImpl.h"
#include "foundation/base/DictionnaireExtensions.h"
#include "foundation/runtime/InformationApplication.h"

namespace cy {

CY_DEFINIR_PARAMETRES(Notation)

namespace detail_ParametresNotation {

// The distribution country of the base's application; France when the base
// carries no application information.
TypePaysDistribution Pays(TDictionnaireExtensions* AExtensions) {
  if (AExtensions)
    if (IPtr<IInformationApplication> L = AExtensions->Get<IInformationApplication>(true))
      return L->GetPaysDistribution();
  return FRANCE;
}

Double Bareme(TypePaysDistribution APays) { return APays == FRANCE || APays == USA ? 20 : 30; }

Double Seuil(TypePaysDistribution APays) {
  switch (APays) {
    case FRANCE:
    case USA: return 10;
    case ITALIE: return 18;
    default: return 15;
  }
}

}  // namespace detail_ParametresNotation

void TParametresNotation::Reinitialiser() {
  namespace D = detail_ParametresNotation;
  TValeurs& V = FValeurs;
  V.BaremeNotation = TypeNote(D::Bareme(D::Pays(GetExtensions())));
  V.BaremeMoyenneGeneraleAnnuelle = TypeNote(D::Bareme(D::Pays(GetExtensions())));
  V.SeuilNotation = TypeNote(D::Seuil(D::Pays(GetExtensions())));
  V.InvPrecisionNotation = 100;
  V.SurplusBareme = TypeNote(1);
  V.NotePlusActivee = false;
  V.NoteEnRouge = false;
  V.ProfService = true;
  V.PublierNotes = true;
  V.MoyenneMatiere = true;
  V.AvecSousService = true;
  V.MoyenneSousService = true;
  V.AppreciationSousService = false;
  V.ProfSousService = true;
  V.MatiereSousService = true;
  V.HintRattrapage = LoadResString(SHintRattrapageDefaut);
  V.EcartSeuilPourRattrapage = TypeNote(2);
}

}  // namespace cy
