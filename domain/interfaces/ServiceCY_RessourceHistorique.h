// The service interface IServiceRessourceHistorique, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesEmargementStages.cpp.
#pragma once

#include "domain/vocabulaire/EnumerationsApplication.h"
#include "domain/vocabulaire/EnumerationsMoyennes.h"
#include "domain/vocabulaire/Notes.h"
#include "domain/vocabulaire/Type_GenreRessource.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceRessourceHistorique(M)                                                       \
  M(3, Creer, void, (val, TypeGenreRessource, AGenre), (const, String, ANom), (const, String, APrenom), \
    (const, String, ACode), (out, Cardinal, ANumeroCree))                                               \
  M(4, ModifierParametreNotationAnnuelDeLaRessource, void, (val, Cardinal, ANumeroRessource),           \
    (val, TypeGenreTableHistorique, AGenreRessourceHistorique), (val, Cardinal, ANumeroAnnee),          \
    (val, TypeMethodeCalculMoyenneGenerale, AMethodeCalculMoyenneGenerale),                             \
    (val, TypeMethodeCalculMoyenneAnnuelle, AMethodeCalculMoyenneAnnuelle),                             \
    (val, Boolean, AECTSValidationParMention), (val, Boolean, AECTSAttributionParModule),               \
    (val, Boolean, AECTSAvecRattrapage), (const, TypeNote, AECTSNoteSeuilRattrapage),                   \
    (const, String, AFormation))                                                                        \
  M(5, AffecterEleveALaRessource, void, (val, Cardinal, ANumeroRessource),                              \
    (val, TypeGenreTableHistorique, AGenreRessourceHistorique), (val, Cardinal, ANumeroRessourceMere),  \
    (val, TypeGenreTableHistorique, AGenreRessourceMereHistorique), (val, Cardinal, ANumeroEleve),      \
    (val, TypeGenreTableHistorique, AGenreEleveHistorique), (val, Cardinal, ANumeroAnnee),              \
    (out, Cardinal, ANumeroCree))                                                                       \
  M(6, EnleverLesElevesDeLaRessource, void, (val, Cardinal, ANumeroRessource),                          \
    (val, TypeGenreTableHistorique, AGenreRessourceHistorique))                                         \
  M(7, HistoriserLaRessource, void, (val, Cardinal, ANumeroRessource), (out, Cardinal, ANumeroCree))    \
  M(8, RemplacerLaRessourceHistoriqueEquivalente, void, (val, Cardinal, ANumeroRessource))
CY_DECLARER_SERVICE(IServiceRessourceHistorique, "{62A63675-C920-4127-AB91-37554482C3F4}");

}  // namespace cy
