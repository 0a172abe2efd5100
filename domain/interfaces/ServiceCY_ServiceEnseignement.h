// The service interface IServiceServiceEnseignement, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesVocabulaire.cpp.
#pragma once

#include "domain/vocabulaire/EnumerationsCours.h"
#include "foundation/base/Domaine.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"
#include "foundation/serialisation/Resultat.h"

namespace cy {

#define CY_SERVICE_IServiceServiceEnseignement(M)                                                                     \
  M(3, SynchroniserTableauCoursParDefaut, void, (ouvert, Cardinal, ATableauCours), (constref, TypeDomaine, ADomaine)) \
  M(4, VerifierTableauServicesEnseignement, void, (ouvert, Cardinal, ATableauServices))                               \
  M(5, ModifierOptionsTableau, IPtr<IResultat>, (ouvert, Cardinal, ATableauServices),                                 \
    (const, TypeOptionsServiceEnseignement, AOptionsService))                                                         \
  M(6, ModifierPublicsOccasionnelsTableau, IPtr<IResultat>, (ouvert, Cardinal, ATableauServices),                     \
    (ouvert, Cardinal, ATableauPublicsPlus), (ouvert, Cardinal, ATableauPublicsMoins),                                \
    (out, Boolean, AServicesSupprimes))                                                                               \
  M(7, ReinitialiserTableau, IPtr<IResultat>, (ouvert, Cardinal, ATableauServices))
CY_DECLARER_SERVICE(IServiceServiceEnseignement, "{073D50F8-A0FC-5035-A948-3EAE5B874B6E}");

}  // namespace cy
