// The service interface IServiceLibelleHeure, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesEmargementStages.cpp.
#pragma once

#include "domain/vocabulaire/EnumerationsCours.h"
#include "domain/vocabulaire/Type_Places.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceLibelleHeure(M)                                                     \
  M(3, ModifierHoraire, void, (val, TypePositionPlage, APosition), (const, TypePlace, APlace), \
    (const, String, AHoraire))                                                                 \
  M(4, ModifierTableauHoraire, void, (ouvert, TypePlace, ATableauPlaces),                      \
    (ouvert, String, ATableauHorairesDebut), (ouvert, String, ATableauHorairesFin))            \
  M(5, ModifierTableauVisibleEcranZir, void, (ouvert, TypePlace, ATableauPlaces),              \
    (ouvert, Boolean, ATableauVisiblesDebut), (ouvert, Boolean, ATableauVisiblesFin))          \
  M(6, ModifierTableauVisibleImpressionZir, void, (ouvert, TypePlace, ATableauPlaces),         \
    (ouvert, Boolean, ATableauVisiblesDebut), (ouvert, Boolean, ATableauVisiblesFin))          \
  M(7, ModifierTableauVisibleEcranPlanning, void, (ouvert, TypePlace, ATableauPlaces),         \
    (ouvert, Boolean, ATableauVisiblesDebut), (ouvert, Boolean, ATableauVisiblesFin))          \
  M(8, ModifierTableauVisibleImpressionPlanning, void, (ouvert, TypePlace, ATableauPlaces),    \
    (ouvert, Boolean, ATableauVisiblesDebut), (ouvert, Boolean, ATableauVisiblesFin))
CY_DECLARER_SERVICE(IServiceLibelleHeure, "{CD0B359F-5476-4F45-80D4-4CC031882542}");

}  // namespace cy
