// Candidate names of copies.
#include "foundation/system/UtilitaireDuplication.h"

#include "foundation/base/Chaine.h"
#include "foundation/base/ResourceString.h"

namespace cy {

namespace {
CY_RESOURCESTRING(UtilitaireDuplication, SCopie, u"Copie");

// Removes spaces and control characters at both ends.
String Nettoyer(const String& S) { return Trim(S); }
}  // namespace

TNomCopie::TNomCopie(const String& ANom, const String& ARepertoire, const String& AExtension, Integer ATailleMaxi,
                     Integer ANombreMaxEssai, bool ASansTexteCopie, bool ACommencerParNomIdentique) {
  Init(ANom, ARepertoire, AExtension, ATailleMaxi, ANombreMaxEssai, ASansTexteCopie, ACommencerParNomIdentique);
}

void TNomCopie::Init(const String& ANom, const String& ARepertoire, const String& AExtension, Integer ATailleMaxi,
                     Integer ANombreMaxEssai, bool ASansTexteCopie, bool ACommencerParNomIdentique) {
  FNomOrigine = ANom;
  FNomRepertoire = ARepertoire;
  FNomExtension = AExtension;
  FEssai = 0;
  FChaineCopie = ASansTexteCopie ? String() : u" - " + LoadResString(SCopie);
  FTailleMaxi = ATailleMaxi;
  FNombreMaxEssai = ANombreMaxEssai;
  FCommencerParNomIdentique = ACommencerParNomIdentique;
}

String TNomCopie::ProchainNomDestination() {
  if (FEssai == 0 && FCommencerParNomIdentique) {
    FCommencerParNomIdentique = false;
    return FNomOrigine;
  }
  ++FEssai;
  if (FNomOrigine.empty() || FTailleMaxi < static_cast<Integer>(FChaineCopie.size()) + 4) return String();
  String LSuffixe;
  if (!FChaineCopie.empty())
    LSuffixe = FEssai == 1 ? FChaineCopie : FChaineCopie + u" (" + IntToStr(FEssai) + u")";
  else
    LSuffixe = u" (" + IntToStr(FEssai) + u")";
  String LNom = FNomOrigine;
  const Integer LExces = static_cast<Integer>(LNom.size() + LSuffixe.size()) - FTailleMaxi;
  if (LExces > 0) LNom.resize(LNom.size() > static_cast<std::size_t>(LExces) ? LNom.size() - static_cast<std::size_t>(LExces) : 0);
  return Nettoyer(LNom + LSuffixe);
}

}  // namespace cy
