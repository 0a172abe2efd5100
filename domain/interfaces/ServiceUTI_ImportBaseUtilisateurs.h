// The service that imports (or merges) a user base into the user base, with its options.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"
#include "domain/vocabulaire/EnumerationsApplication.h"
#include "foundation/serialisation/Resultat.h"

namespace cy {

CY_ENUM(TypeOptionRecuperation, OR_Creer, OR_MettreAJour, OR_UtilisateurOrphelin, OR_PolitiquesSecurite);
using TypeOptionsRecuperation = TSet<TypeOptionRecuperation>;

#define CY_SERVICE_IServiceImportBaseUtilisateurs(M)                                                          \
  M(3, RecupererDonnees, IPtr<IResultat>, (const, TBytes, ABaseUtilisateurs),                                 \
    (const, TypeGenresClientMetier, AGenresClientMetierSupportes),                                           \
    (const, TypeOptionsRecuperation, AOptionsRecuperation), (out, Cardinal, ANbGroupesUtilisateursCrees),     \
    (out, Cardinal, ANbGroupesUtilisateursModifies), (out, Cardinal, ANbUtilisateursCrees),                   \
    (out, Cardinal, ANbUtilisateursModifies), (out, Boolean, AIdentifierPrenoms))                             \
  M(4, FusionnerDonnees, IPtr<IResultat>, (const, TBytes, ABaseUtilisateurs),                                 \
    (const, TypeGenresClientMetier, AGenresClientMetierSupportes),                                           \
    (const, TypeOptionsRecuperation, AOptionsRecuperation), (out, Cardinal, ANbGroupesUtilisateursCrees),     \
    (out, Cardinal, ANbGroupesUtilisateursModifies), (out, Cardinal, ANbUtilisateursCrees),                   \
    (out, Cardinal, ANbUtilisateursModifies))
CY_DECLARER_SERVICE(IServiceImportBaseUtilisateurs, "{03638431-D4AB-4983-9913-2CD19A3CC7D0}");

}  // namespace cy
