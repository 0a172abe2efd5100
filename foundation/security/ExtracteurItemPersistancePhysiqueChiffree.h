// The extractor that writes stored items as compressed secured files, so that
// documents leave the base enciphered for the holder of a certificate.
#pragma once

#include "foundation/security/ExtracteurItemPersistancePhysique.h"

namespace cy {

class TFluxSecuriseChiffrement;

class TExtracteurItemPersistancePhysiqueChiffree : public TObjetInterfacable,
                                                   public virtual IExtracteurItemPersistancePhysique {
  CY_CLASSE(TExtracteurItemPersistancePhysiqueChiffree, TObjetInterfacable)
  CY_INTERFACES(IExtracteurItemPersistancePhysique)
 public:
  // AProprietaireFlux: the extractor frees the writer when it is destroyed.
  TExtracteurItemPersistancePhysiqueChiffree(String ARepertoire, TFluxSecuriseChiffrement* AFluxSecurise,
                                             bool AProprietaireFlux);
  ~TExtracteurItemPersistancePhysiqueChiffree() override;

  void ExtraireItem(IPersistancePhysique& APersistance, Cardinal ANumero, const String& ANomFichier) override;
  void ExtraireOctets(const TBytes& AOctets, const String& ANomFichier) override;
  void SimulerExtraction(const String& ANomFichier) override;

 private:
  String FRepertoire;
  TFluxSecuriseChiffrement* FFluxSecurise;
  bool FProprietaireFlux;
};

}  // namespace cy
