// The service interface IServiceSite, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesVocabulaire.cpp.
// A colour travels as the signed 32-bit value of its RGB form.
#pragma once

#include "domain/vocabulaire/EnumerationsCours.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceSite(M)                                                                           \
  M(3, Creer, void, (const, String, ANom), (val, Integer, ACouleur), (out, Cardinal, ANumeroCree))           \
  M(4, ModifierNom, void, (val, Cardinal, ANumeroSite), (const, String, ANom))                               \
  M(5, ModifierParDefaut, void, (val, Cardinal, ANumeroSite))                                                \
  M(6, ModifierCouleur, void, (val, Cardinal, ANumeroSite), (val, Integer, ACouleur))                        \
  M(7, ModifierDureeTrajet, void, (val, Cardinal, ANumeroTrajetSite), (val, Integer, ADureeTrajet))          \
  M(8, ModifierGenreActivation, void, (val, TypeGenreActivation, AGenreActivation))                          \
  M(9, ModifierActivationPause, void, (val, TypeGenrePauseSite, AGenre), (val, Boolean, AActivation))        \
  M(10, ModifierPositionPause, void, (val, TypeGenrePauseSite, AGenre), (val, Integer, APosition))           \
  M(11, ModifierMaxChangements, void, (val, TypeGenreRessourceSite, AGenre), (val, Integer, AMaxChangement)) \
  M(12, Supprimer, void, (val, Cardinal, ANumeroSite))
CY_DECLARER_SERVICE(IServiceSite, "{1F1F531B-D15A-599B-81C2-D6F5352A07ED}");

}  // namespace cy
