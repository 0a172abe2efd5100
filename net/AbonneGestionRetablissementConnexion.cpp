#include "net/AbonneGestionRetablissementConnexion.h"

#include "foundation/serialisation/ExpansionServiceInvocable.h"
#include "foundation/serialisation/InvocateurMultiple.h"

namespace cy {

CY_IMPLEMENTER_SERVICE(IAbonneGestionRetablissementConnexion_)

TAbonneGestionRetablissementConnexion::TAbonneGestionRetablissementConnexion(IInvocateurMultiple* AAbonnes)
    : FAbonnes(AAbonnes) {
  IAbonneGestionRetablissementConnexion_* LMoi = this;
  if (FAbonnes) FAbonnes->Abonner(LMoi, false);
}

TAbonneGestionRetablissementConnexion::~TAbonneGestionRetablissementConnexion() = default;

void TAbonneGestionRetablissementConnexion::Desabonner() {
  if (!FAbonnes) return;
  IAbonneGestionRetablissementConnexion_* LMoi = this;
  FAbonnes->Desabonner(LMoi);
}

}  // namespace cy
