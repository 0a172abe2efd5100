// The service interface IServiceIdSourceIdentifiant, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesVocabulaire.cpp.
#pragma once

#include "domain/vocabulaire/EnumerationsDocuments.h"
#include "foundation/security/Offuscation.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceIdSourceIdentifiant(M)                                                                   \
  M(3, Creer, void, (val, Cardinal, ANumeroRessource), (val, TypeGenreRessourceSourceIdentifiant, AGenreRessource), \
    (val, Cardinal, ANumeroSourceIdentifiant), (constref, TypeLoginOffusque, AIdentifiant),                         \
    (out, Cardinal, ANumeroCree))                                                                                   \
  M(4, CreerOuModifier, void, (val, Cardinal, ANumeroRessource),                                                    \
    (val, TypeGenreRessourceSourceIdentifiant, AGenreRessource), (val, Cardinal, ANumeroSourceIdentifiant),         \
    (constref, TypeLoginOffusque, AIdentifiant))                                                                    \
  M(5, ModifierIdentifiant, void, (val, Cardinal, ANumeroIdSourceIdentifiant),                                      \
    (constref, TypeLoginOffusque, AIdentifiant))                                                                    \
  M(6, AffecterIdsSourceIdentifiant, void, (val, Cardinal, ANumeroSourceIdentifiant),                               \
    (val, Boolean, AEffacerTousLesIdAvantAffectations), (ouvert, Cardinal, ATableauNumerosAvecIDObsoletes),         \
    (const, TypeAffectationsIdParGenre, AAffectations))                                                             \
  M(7, Supprimer, void, (val, Cardinal, ANumeroIdSourceIdentifiant))                                                \
  M(8, NeJamaisRapprocher, void, (val, Cardinal, ANumeroSourceIdentifiant), (val, Cardinal, ANumeroRessource),      \
    (val, TypeGenreRessourceSourceIdentifiant, AGenreRessource))                                                    \
  M(9, AffecterIdentifiant, void, (val, Cardinal, ANumeroSourceIdentifiant), (val, Cardinal, ANumeroRessource),     \
    (val, TypeGenreRessourceSourceIdentifiant, AGenreRessource), (constref, TypeLoginOffusque, AIdentifiant),       \
    (val, Boolean, ASupprimerAffectationAvant))                                                                     \
  M(10, PreparerIdentifiantsDeRessourcesPourPartenaire, Cardinal, (val, Cardinal, ANumeroSourceIdentifiant),        \
    (ouvert, Cardinal, ATableauRessources), (val, TypeGenreRessourceSourceIdentifiant, AGenreRessource))
CY_DECLARER_SERVICE(IServiceIdSourceIdentifiant, "{4A09C6B6-451F-46AF-92FD-534AD7B3D35D}");

}  // namespace cy
