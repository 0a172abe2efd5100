// The service interface IServiceModuleNotation, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesVocabulaire.cpp.
#pragma once

#include "domain/vocabulaire/Notes.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"
#include "foundation/serialisation/Resultat.h"

namespace cy {

#define CY_SERVICE_IServiceModuleNotation(M)                                                                    \
  M(3, Creer, void, (const, String, ALibelle), (val, Cardinal, ANumeroRessource), (out, Cardinal, ANumeroCree)) \
  M(4, Dupliquer, void, (val, Cardinal, ANumeroModuleADupliquer), (val, Cardinal, ANumeroRessource),            \
    (out, Cardinal, ANumeroCree))                                                                               \
  M(5, ModifierLibelle, void, (val, Cardinal, ANumeroModuleNotation), (const, String, ALibelle))                \
  M(6, ModifierLibelleInternational, void, (val, Cardinal, ANumeroModuleNotation),                              \
    (const, String, ALibelleInternational))                                                                     \
  M(7, ModifierCoefficient, IPtr<IResultat>, (ouvert, Cardinal, AListeModulesNotation),                         \
    (val, Cardinal, ANumeroPeriodeNotation), (constref, TypeCoefficient, ACoefficient))                         \
  M(8, ModifierOrdre, void, (val, Cardinal, ANumeroModuleNotation), (val, Cardinal, AOrdre))                    \
  M(9, ModifierArrondiEleveDePeriodeNotation, IPtr<IResultat>, (ouvert, Cardinal, AListeModulesNotation),       \
    (val, Cardinal, ANumeroPeriodeNotation), (val, TypeArrondi, AArrondi))                                      \
  M(10, ModifierArrondiGeneralDePeriodeNotation, IPtr<IResultat>, (ouvert, Cardinal, AListeModulesNotation),    \
    (val, Cardinal, ANumeroPeriodeNotation), (val, TypeArrondi, AArrondi))                                      \
  M(11, ModifierNombrePointsECTS, IPtr<IResultat>, (ouvert, Cardinal, AListeModulesNotation),                   \
    (val, Double, ANombrePointsECTS))                                                                           \
  M(12, ModifierMoyenneSeuilECTS, IPtr<IResultat>, (ouvert, Cardinal, AListeModulesNotation),                   \
    (constref, TypeNote, AMoyenneSeuilECTS))                                                                    \
  M(13, Supprimer, IPtr<IResultat>, (ouvert, Cardinal, AListeModulesNotation))
CY_DECLARER_SERVICE(IServiceModuleNotation, "{A4832D2E-1F1A-47B4-BEF9-51430BDABD14}");

}  // namespace cy
