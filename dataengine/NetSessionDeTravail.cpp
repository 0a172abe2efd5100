#include "dataengine/NetSessionDeTravail.h"

#include "dataengine/BaseXi.h"
#include "foundation/serialisation/ExpansionServiceInvocable.h"
#include "foundation/serialisation/InvocateurMultiple.h"

namespace cy {

CY_IMPLEMENTER_SERVICE(INotifSessionDeTravailChange)

TNetSessionDeTravail::TNetSessionDeTravail(TBaseXi* ABaseXi, TGestionnaireInvocateursMultiples* AGestionnaireEvenements,
                                           IInterface* ASource)
    : FGestionnaireEvenements(AGestionnaireEvenements), FBaseXi(ABaseXi), FSource(ASource) {}

Boolean TNetSessionDeTravail::PeutDebuter() { return !FBaseXi || !FBaseXi->EstEnTransaction(); }

void TNetSessionDeTravail::DebuterSession() {
  if (FActive || !PeutDebuter()) return;
  FActive = true;
  Notifier();
}

void TNetSessionDeTravail::TerminerSession() {
  if (!FActive) return;
  FActive = false;
  Notifier();
}

void TNetSessionDeTravail::Notifier() {
  if (!FGestionnaireEvenements) return;
  IPtr<TSessionDeTravailChangeEvent> L = FGestionnaireEvenements->Invocateur<TSessionDeTravailChangeEvent>();
  if (L) L->SessionDeTravailChange(IPtr<ISessionDeTravail>(static_cast<ISessionDeTravail*>(this)));
}

}  // namespace cy
