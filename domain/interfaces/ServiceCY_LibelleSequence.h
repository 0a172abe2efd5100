// The service interface IServiceLibelleSequence, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesProduit.cpp.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceLibelleSequence(M)                                                                \
  M(3, ModifierLibelle, void, (val, Integer, ASequence), (const, String, ALibelle))                          \
  M(4, ModifierVisibleEcranZir, void, (val, Integer, ASequence), (val, Boolean, AVisible))                   \
  M(5, ModifierVisibleImpressionZir, void, (val, Integer, ASequence), (val, Boolean, AVisible))              \
  M(6, ModifierVisibleEcranPlanning, void, (val, Integer, ASequence), (val, Boolean, AVisible))              \
  M(7, ModifierVisibleImpressionPlanning, void, (val, Integer, ASequence), (val, Boolean, AVisible))         \
  M(8, ModifierTableauLibelle, void, (ouvert, Integer, ATableauSequence), (ouvert, String, ATableauLibelle)) \
  M(9, ModifierTableauVisibleEcranZir, void, (ouvert, Integer, ATableauSequence),                            \
    (ouvert, Boolean, ATableauVisibles))                                                                     \
  M(10, ModifierTableauVisibleImpressionZir, void, (ouvert, Integer, ATableauSequence),                      \
    (ouvert, Boolean, ATableauVisibles))                                                                     \
  M(11, ModifierTableauVisibleEcranPlanning, void, (ouvert, Integer, ATableauSequence),                      \
    (ouvert, Boolean, ATableauVisibles))                                                                     \
  M(12, ModifierTableauVisibleImpressionPlanning, void, (ouvert, Integer, ATableauSequence),                 \
    (ouvert, Boolean, ATableauVisibles))
CY_DECLARER_SERVICE(IServiceLibelleSequence, "{E4E52FDE-D224-4237-8BC5-9A3FE25B3EDE}");

}  // namespace cy
