// The service interface IServiceFichierExterne, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesCommunProduits.cpp.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceFichierExterne(M)                                                                  \
  M(3, CreerFichier, void, (const, String, ANomFichierRelatif), (val, Cardinal, AGenre),                      \
    (const, TBytes, AContenu), (out, Cardinal, ANumeroCree))                                                  \
  M(4, CreerEnregistrement, void, (const, String, ANomFichierRelatif), (val, Cardinal, AGenre),               \
    (val, Int64, ATaille), (const, TBytes, ACheckSum), (out, Cardinal, ANumeroCree))                          \
  M(5, ModifierNomFichier, void, (val, Cardinal, ANumeroFichierExterne), (const, String, ANomFichierRelatif), \
    (val, Boolean, ARenommageFichierPhysique))                                                                \
  M(6, ModifierFichier, void, (val, Cardinal, ANumeroFichierExterne), (const, TBytes, AContenu),              \
    (val, Boolean, AFichierPhysiqueSeulement))                                                                \
  M(7, ModifierEnregistrement, Boolean, (val, Cardinal, ANumeroFichierExterne), (const, TBytes, AContenu))    \
  M(8, RenommerFichierPhysique, Boolean, (const, String, AAncienFichierRelatif),                              \
    (const, String, ANouveauFichierRelatif), (val, Cardinal, AGenre))                                         \
  M(9, GestionFichierPhysiqueAbsent, void, (val, Cardinal, ANumeroFichierExterne))                            \
  M(10, SupprimerFichier, void, (val, Cardinal, ANumeroFichierExterne))                                       \
  M(11, SupprimerFichierPhysique, Boolean, (val, Cardinal, ANumeroFichierExterne))                            \
  M(12, SupprimerArticle, void, (val, Cardinal, ANumeroFichierExterne))                                       \
  M(13, SupprimerFichiersObsoletes, void)                                                                     \
  M(14, SupprimerRollBackInformations, void)                                                                  \
  M(15, RollBack, void)                                                                                       \
  M(16, FichierExiste, Boolean, (val, Cardinal, ANumeroFichierExterne))                                       \
  M(17, FichierExisteSynchronise, Boolean, (val, Cardinal, ANumeroFichierExterne))                            \
  M(18, GetContenu, TBytes, (val, Cardinal, ANumeroFichierExterne))                                           \
  M(19, SynchroniserAvecFichierPhysique, void)                                                                \
  M(20, NombreFichiersExistantEtSynchronises, Integer, (ouvert, Cardinal, ANumerosFichierExterne))            \
  M(21, AuMoinsUnFichierExistantEtSynchronise, Boolean, (ouvert, Cardinal, ANumerosFichierExterne))
CY_DECLARER_SERVICE(IServiceFichierExterne, "{44463C4F-FEC3-44CD-BB37-4CEAABCFACB1}");

}  // namespace cy
