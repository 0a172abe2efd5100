// The service of the user base that manages its user groups. The main data
// server implements it; this system calls it through the generic proxy found
// in the user base's proxy list.
#pragma once

#include "dataengine/ResultatBase.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"
#include "users/uti/TableUTI_GroupeUtilisateurs.h"

namespace cy {

#define CY_SERVICE_IServiceGroupeUtilisateurs(M)                                                                  \
  M(3, Creer, void, (val, TypeGenreAutorisation, AAutorisation), (const, String, ANom),                           \
    (const, TypeConnexionAutoriseeClientMetier, AConnexionAutorisee), (const, TypeDroitsGenreClientMetier, ADroits), \
    (out, Cardinal, ANumeroCree))                                                                                 \
  M(4, CreerAvecOrigineCreation, void, (val, TypeGenreAutorisation, AAutorisation),                               \
    (val, TypeOrigineCreationGroupeUtilisateur, AOrigineCreation), (const, String, ANom),                         \
    (const, TypeConnexionAutoriseeClientMetier, AConnexionAutorisee), (const, TypeDroitsGenreClientMetier, ADroits), \
    (out, Cardinal, ANumeroCree))                                                                                 \
  M(5, DupliquerTableau, IPtr<IResultat>, (ouvert, Cardinal, ATableauGroupeUtilisateurs),                         \
    (out, TArray<Cardinal>, ATableauGroupesDupliques), (val, TypeOptionOperationTableau, AOption))                \
  M(6, ModifierAutorisation, void, (val, Cardinal, ANumeroGroupeUtilisateurs), (val, TypeGenreAutorisation, AAutorisation)) \
  M(7, ModifierNom, void, (val, Cardinal, ANumeroGroupeUtilisateurs), (const, String, ANom))                      \
  M(8, ModifierDroits, void, (val, Cardinal, ANumeroGroupeUtilisateurs), (ouvert, Byte, ADroits))                 \
  M(9, ModifierConnexionAutorisee, void, (val, Cardinal, ANumeroGroupeUtilisateurs),                              \
    (val, TypeGenreClientMetier, AGenreClientMetier), (val, Boolean, AAutorise))                                  \
  M(10, ModifierOptionsDeconnexionAutomatique, void, (val, Cardinal, ANumeroGroupeUtilisateurs),                  \
    (val, Boolean, AActive), (val, Integer, ADelai))                                                              \
  M(11, Supprimer, void, (val, Cardinal, ANumeroGroupeUtilisateurs))                                              \
  M(12, SupprimerTableau, IPtr<IResultat>, (ouvert, Cardinal, ATableauGroupesUtilisateurs),                       \
    (val, TypeOptionOperationTableau, AOption))
CY_DECLARER_SERVICE(IServiceGroupeUtilisateurs, "{CB0D3342-BFD7-4E40-BF10-0431D89D0CD8}");

}  // namespace cy
