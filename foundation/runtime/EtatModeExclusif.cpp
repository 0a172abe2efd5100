#include "foundation/runtime/EtatModeExclusif.h"

#include "foundation/serialisation/ExpansionServiceInvocable.h"

namespace cy {

CY_DEFINIR_RECORD(TypeInfosAncienVerrous)
CY_IMPLEMENTER_SERVICE(ICallbackGestionModeExclusif)

void TCallbackGestionModeExclusif::SignalerChangementModeExclusif(
    TypeGenreApplicationBrenva AGenreApplication, const TGUID& AIdInterlocuteurCible, Boolean AModeExclusif,
    Boolean AModifsValidees, TypeActionExclusive AAction, const TGUID& AIdInterlocuteurDemandeur,
    Cardinal AIdentUtilisateurDemandeur) {
  FEtat->SetModificationsValidees(AModifsValidees);
  FEtat->SetActionModeExclusif(AAction);
  FEtat->SetIdInterlocuteurDemandeur(AIdInterlocuteurDemandeur);
  FEtat->SetIdentUtilisateurDemandeur(AIdentUtilisateurDemandeur);
  // Whether the state changed is the manager's business: its subscribers
  // have been told when it did.
  FEtat->ChangerModeExclusif(AModeExclusif, AGenreApplication, AIdInterlocuteurDemandeur, AIdInterlocuteurCible);
}

void TCallbackGestionModeExclusif::SignalerChangementVerrouModeExclusif(TypeGenreApplicationBrenva AGenreApplication,
                                                                        const TGUID& AIdInterlocuteurCible,
                                                                        Boolean AVerrouModeExclusif) {
  FEtat->ChangerVerrouModeExclusif(AVerrouModeExclusif, AGenreApplication, AIdInterlocuteurCible);
}

void TCallbackGestionModeExclusif::SignalerDesinteretChangementModeExclusif() {
  FEtat->SignalerDesinteretChangementModeExclusif();
}

}  // namespace cy
