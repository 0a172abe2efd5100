// TNomCopie: the successive candidate names of a copy ('Cours', 'Cours -
// Copie', 'Cours - Copie (2)'...) within a length limit.
#pragma once

#include "foundation/base/Types.h"

namespace cy {

struct TNomCopie {
  String FNomOrigine;
  String FNomRepertoire;  // kept for the caller
  String FNomExtension;   // kept for the caller
  Integer FEssai = 0;
  String FChaineCopie;  // " - Copie" or empty
  Integer FTailleMaxi = 0;
  Integer FNombreMaxEssai = 0;
  Boolean FCommencerParNomIdentique = false;

  TNomCopie() = default;
  TNomCopie(const String& ANom, const String& ARepertoire, const String& AExtension, Integer ATailleMaxi,
            Integer ANombreMaxEssai, bool ASansTexteCopie, bool ACommencerParNomIdentique);
  void Init(const String& ANom, const String& ARepertoire, const String& AExtension, Integer ATailleMaxi,
            Integer ANombreMaxEssai, bool ASansTexteCopie, bool ACommencerParNomIdentique);
  // The next candidate; empty when none fits.
  String ProchainNomDestination();
  bool NombreMaximalEssaiAtteint() const { return FEssai >= FNombreMaxEssai; }
};

}  // namespace cy
