// The service interface IServiceParametresTemps, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesVocabulaire.cpp.
#pragma once

#include "domain/vocabulaire/Duree.h"
#include "domain/vocabulaire/EnumerationsCours.h"
#include "foundation/base/Domaine.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceParametresTemps(M)                                                                         \
  M(3, ModifierPremiereDate, TypeResultChangementPremiereDate, (const, TDateTime, APremiereDate),                     \
    (constref, TypeParametresChangementPremiereDate, AParametres),                                                    \
    (val, TypeGenreChangementPremiereDate, AGenreModif))                                                              \
  M(4, ModifierPremiereDateDesBasesExemples, void, (const, TDateTime, APremiereDate))                                 \
  M(5, ModifierDomaineVerrouillage, void, (constref, TypeDomaine, ADomaine))                                          \
  M(6, ModifierClotureAutomatique, void, (val, Boolean, AClotureAutomatique))                                         \
  M(7, ModifierNombreSemaines, void, (val, Integer, ANombreSemaines))                                                 \
  M(8, CloturerLesSemainesEcoulees, void)                                                                             \
  M(9, ConversionGrilleHoraire, void, (val, Integer, ANouvellePlacesParJour), (val, Integer, ANouvelleHeuresParJour), \
    (const, TypeEnsembleJoursCY, ANouvelleJourOuvres), (constref, TypeDuree, ANouvelleDureeSequence),                 \
    (val, TypeConservationDureeDesCours, AConservationDureeDesCours))
CY_DECLARER_SERVICE(IServiceParametresTemps, "{E0D90961-E1A0-41D0-9355-705986110B28}");

}  // namespace cy
