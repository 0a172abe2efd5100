#include "foundation/security/ExtracteurItemPersistancePhysiqueChiffree.h"

#include "foundation/security/FluxSecurise.h"

namespace cy {

TExtracteurItemPersistancePhysiqueChiffree::TExtracteurItemPersistancePhysiqueChiffree(
    String ARepertoire, TFluxSecuriseChiffrement* AFluxSecurise, bool AProprietaireFlux)
    : FRepertoire(std::move(ARepertoire)), FFluxSecurise(AFluxSecurise), FProprietaireFlux(AProprietaireFlux) {}

TExtracteurItemPersistancePhysiqueChiffree::~TExtracteurItemPersistancePhysiqueChiffree() {
  if (FProprietaireFlux) FreeAndNil(FFluxSecurise);
}

void TExtracteurItemPersistancePhysiqueChiffree::ExtraireItem(IPersistancePhysique& APersistance, Cardinal ANumero,
                                                              const String& ANomFichier) {
  const String LChemin = CheminExtraction(FRepertoire, ANomFichier);
  TBytesStream LFlux;
  APersistance.ExtraireItemVersFlux(ANumero, LFlux);
  LFlux.SetPosition(0);
  FFluxSecurise->ChiffrerDansFichier(LChemin, LFlux, true);
}

void TExtracteurItemPersistancePhysiqueChiffree::ExtraireOctets(const TBytes& AOctets, const String& ANomFichier) {
  const String LChemin = CheminExtraction(FRepertoire, ANomFichier);
  TBytesStream LFlux(AOctets);
  FFluxSecurise->ChiffrerDansFichier(LChemin, LFlux, true);
}

void TExtracteurItemPersistancePhysiqueChiffree::SimulerExtraction(const String& ANomFichier) {
  TSimulateurExtraction::SimulerExtractionFichier(FRepertoire, ANomFichier);
}

}  // namespace cy
