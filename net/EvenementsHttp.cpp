#include "net/EvenementsHttp.h"

#include <memory>

#include "foundation/base/DictionnaireObjetParClasse.h"
#include "net/EchangeServeurHttp.h"

namespace cy {

TReceptionDonneesRequeteHttp::TReceptionDonneesRequeteHttp(TEchangeConnexionHttp* AConnexion)
    : TEvenementConnexion(GEH_DonneesRequete, AConnexion), FPostedDataBuffer(AConnexion->GetCorpsRequete()) {}

TSuiviConnexionHttp& SuiviConnexionHttp(TEchangeConnexionHttp& AEchange) {
  TSuiviConnexionHttp* LSuivi = nullptr;
  if (!AEchange.GetObjets().TryGet(LSuivi) || !LSuivi) {
    LSuivi = new TSuiviConnexionHttp();
    AEchange.GetObjets().Enregistrer(LSuivi, true);
  }
  return *LSuivi;
}

void TGestionnaireJournauxHttp::EnregistrerPuisLibererEvenement(TEvenementHttp* AEvenement) {
  const std::unique_ptr<TEvenementHttp> LEvenement(AEvenement);
  if (!LEvenement) return;
  for (const IPtr<IJournalHttp>& J : FJournaux) {
    try {
      if (J->GetActif() && J->AccepteEvenement(*LEvenement)) J->EnregistrerEvenement(*LEvenement);
    } catch (...) {
      // A failing journal never stops the request nor the other journals.
    }
  }
}

}  // namespace cy
