// The kinds of user sessions and of authenticated individuals: the
// vocabulary shared by the sessions and the product's enumeration catalogue.
#pragma once

#include "foundation/base/TypeInfo.h"

namespace cy {

CY_ENUM(TypeGenreSession, gsApplicative, gsClientExecutable, gsClientHttp, gsApi);

// Kinds of authenticated individuals.
CY_ENUM(TypeGenreIndividuAuthentifiable, GIAU_Indefini, GIAU_Administratif, GIAU_Professeur, GIAU_Personnel,
        GIAU_Eleve, GIAU_Responsable, GIAU_MaitreDeStage, GIAU_Contact, GIAU_Appariteur, GIAU_InspecteurPedagogique);

}  // namespace cy
