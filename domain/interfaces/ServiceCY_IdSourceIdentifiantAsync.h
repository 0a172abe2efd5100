// The service interface IServiceIdSourceIdentifiantAsync, its operations in slot order (the wire
// knows an operation by its slot); proxy, dispatch and description in ExpansionServicesVocabulaire.cpp.
// The operations of IServiceIdSourceIdentifiant whose outcome is reported later through the status
// callback given first. An asynchronous call returns nothing, so Creer has no created number here:
// the caller learns the outcome from the callback.
#pragma once

#include "domain/vocabulaire/EnumerationsDocuments.h"
#include "foundation/runtime/CallbackAvecAttente.h"
#include "foundation/security/Offuscation.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceIdSourceIdentifiantAsync(M)                                                               \
  M(3, Creer, void, (const, IPtr<ICallbackStatutOperation>, ACallback), (val, Cardinal, ANumeroRessource),           \
    (val, TypeGenreRessourceSourceIdentifiant, AGenreRessource), (val, Cardinal, ANumeroSourceIdentifiant),          \
    (constref, TypeLoginOffusque, AIdentifiant))                                                                     \
  M(4, CreerOuModifier, void, (const, IPtr<ICallbackStatutOperation>, ACallback), (val, Cardinal, ANumeroRessource), \
    (val, TypeGenreRessourceSourceIdentifiant, AGenreRessource), (val, Cardinal, ANumeroSourceIdentifiant),          \
    (constref, TypeLoginOffusque, AIdentifiant))                                                                     \
  M(5, ModifierIdentifiant, void, (const, IPtr<ICallbackStatutOperation>, ACallback),                                \
    (val, Cardinal, ANumeroIdSourceIdentifiant), (constref, TypeLoginOffusque, AIdentifiant))                        \
  M(6, AffecterIdsSourceIdentifiant, void, (const, IPtr<ICallbackStatutOperation>, ACallback),                       \
    (val, Cardinal, ANumeroSourceIdentifiant), (val, Boolean, AEffacerTousLesIdAvantAffectations),                   \
    (ouvert, Cardinal, ATableauNumerosAvecIDObsoletes), (const, TypeAffectationsIdParGenre, AAffectations))          \
  M(7, Supprimer, void, (const, IPtr<ICallbackStatutOperation>, ACallback),                                          \
    (val, Cardinal, ANumeroIdSourceIdentifiant))                                                                     \
  M(8, AffecterIdentifiant, void, (const, IPtr<ICallbackStatutOperation>, ACallback),                                \
    (val, Cardinal, ANumeroSourceIdentifiant), (val, Cardinal, ANumeroRessource),                                    \
    (val, TypeGenreRessourceSourceIdentifiant, AGenreRessource), (constref, TypeLoginOffusque, AIdentifiant),        \
    (val, Boolean, ASupprimerAffectationAvant))
CY_DECLARER_SERVICE(IServiceIdSourceIdentifiantAsync, "{EDE74834-98BF-4C33-A527-5FB259D926A3}");

}  // namespace cy
