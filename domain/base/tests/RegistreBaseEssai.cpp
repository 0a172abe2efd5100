#include "RegistreBaseEssai.h"

#include "foundation/base/Classe.h"

namespace cy {
namespace test_RegistreBaseEssai {

CY_DEFINIR_RECORD(TypeLigneRegistreEssai)

std::vector<String>& Journal() {
  static std::vector<String> sJournal;
  return sJournal;
}

bool gEchecTableC = false;

TXiRegistreEssaiC::TXiRegistreEssaiC(IAccesseurLectureSessionCourante* AAccesseur, TXiRegistreEssaiB* AB)
    : TXiRegistreEssai(u"TXiRegistreEssaiC"), FAccesseur(AAccesseur), FB(AB) {
  if (gEchecTableC) throw Exception(String(u"échec voulu de la table C"));
}

}  // namespace test_RegistreBaseEssai
}  // namespace cy

// The fixture registry, expanded at build time.
#include "RegistreBaseEssai_Genere.inc"
