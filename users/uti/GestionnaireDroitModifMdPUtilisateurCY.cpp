#include "users/uti/GestionnaireDroitModifMdPUtilisateurCY.h"

namespace cy {

namespace detail_GestionnaireDroitModifMdPUtilisateurCY {
CY_ENREGISTRER_CLASSE(TGestionnaireDroitModifMdPUtilisateurCY);
}  // namespace detail_GestionnaireDroitModifMdPUtilisateurCY

Boolean TGestionnaireDroitModifMdPUtilisateurCY::PeutModifierMotDePasse(Cardinal, Cardinal) { return false; }

}  // namespace cy
