// The service interface IServiceSauvegarde, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesCommunProduits.cpp.
#pragma once

#include "foundation/security/ChaineChiffree.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceSauvegarde(M)                                                                    \
  M(3, ModifierSauvegardeActive, void, (val, Boolean, AMonoposte), (val, Boolean, ASauvegardeActive))       \
  M(4, ModifierFrequenceSauvegarde, void, (val, Boolean, AMonoposte), (val, Integer, AFrequenceSauvegarde)) \
  M(5, ModifierRepertoireSauvegarde, void, (val, Boolean, AMonoposte),                                      \
    (const, TypeChaineChiffree, ARepertoireSauvegarde))                                                     \
  M(6, ModifierCompteurDerniereSauvegarde, void, (val, Boolean, AMonoposte),                                \
    (val, Integer, ACompteurDerniereSauvegarde))                                                            \
  M(7, ModifierDateDerniereSauvegarde, void, (val, Boolean, AMonoposte),                                    \
    (const, TDateTime, ADateDerniereSauvegarde))                                                            \
  M(8, ModifierParametres, void, (val, Boolean, AMonoposte), (val, Boolean, ASauvegardeActive),             \
    (val, Integer, AFrequenceSauvegarde), (const, TypeChaineChiffree, ARepertoireSauvegarde),               \
    (val, Integer, ACompteurDerniereSauvegarde), (const, TDateTime, ADateDerniereSauvegarde))
CY_DECLARER_SERVICE(IServiceSauvegarde, "{6F93243F-7BAA-4CF4-8994-43A6D5A87C6A}");

}  // namespace cy
