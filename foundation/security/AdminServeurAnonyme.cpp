#include "foundation/security/AdminServeurAnonyme.h"

#include "foundation/security/Droits.h"

namespace cy {

bool TInstanciateurQuiAdminServeurAnonyme::EstApplicable(TypeGenreSession AGenre, const TGUID&, void*, Byte ACode,
                                                         Integer ANumero) {
  return (AGenre == gsClientExecutable || AGenre == gsClientHttp) && ACode == 0 &&
         ANumero == NumeroAdminServeurAnonyme;
}

TQui* TInstanciateurQuiAdminServeurAnonyme::Instancier(TypeGenreSession, const TGUID&, void*, Byte, Integer ANumero,
                                                       Integer) {
  return Construire<TQuiAdminServeur>(ANumero);
}

bool TRemplisseurSessionAdminServeurAnonyme::EstApplicable(ISessionUtilisateur* ASession) {
  if (!ASession) return false;
  auto* LQui = dynamic_cast<TQuiAdminServeur*>(ASession->GetQui());
  return LQui && LQui->GetNumero() == NumeroAdminServeurAnonyme;
}

void TRemplisseurSessionAdminServeurAnonyme::Remplir(ISessionUtilisateur* ASession) {
  IPtr<IDroitAdministrationServeur> LDroit(Construire<TDroitAdministrationServeur>(8));
  ASession->AjouterExtension(IDroitAdministrationServeur::IID, LDroit.get());
}

}  // namespace cy
