// The kinds of users of the web client.
#pragma once

#include "foundation/base/TypeInfo.h"

namespace cy {

CY_ENUM(TypeUtilisateurInternet, UtilisateurInternet_Aucun, UtilisateurInternet_Professeur, UtilisateurInternet_Eleve,
        UtilisateurInternet_PersonnelAdministratif, UtilisateurInternet_PersonnelTechnique, UtilisateurInternet_Parent,
        UtilisateurInternet_Entreprise);

}  // namespace cy
