// The service interface IServiceSaisieEleveEnEntreprise: the writes of the form
// in which a student enters the company of an internship, its contact persons
// and working hours, which the secretariat then takes over. Operations in slot
// order (the wire knows an operation by its slot); proxy, dispatch and
// description in ExpansionServicesEmargementStages.cpp.
#pragma once

#include "domain/vocabulaire/EnumerationsStages.h"
#include "domain/vocabulaire/Type_Adresse.h"
#include "domain/vocabulaire/Type_HorairesDeStage.h"
#include "foundation/security/ChaineChiffree.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"
#include "foundation/serialisation/Resultat.h"

namespace cy {

#define CY_SERVICE_IServiceSaisieEleveEnEntreprise(M)                                                                     \
  M(3, CreerContact, void, (const, String, ASaisieEleveNom), (val, Cardinal, ANumeroSaisieEleveEntreprise),              \
    (out, Cardinal, ANumeroCree))                                                                                        \
  M(4, CreerContactAvecContactExistant, void, (val, Cardinal, ANumeroSaisieEleveContactExistant),                        \
    (val, Cardinal, ANumeroSaisieEleveEntreprise), (out, Cardinal, ANumeroCree))                                         \
  M(5, SupprimerContact, IPtr<IResultat>, (val, Cardinal, ANumeroSaisieEleveContact))                                    \
  M(6, ModifierContactNumeroCivilite, void, (val, Cardinal, ANumeroSaisieEleveContact),                                  \
    (val, Cardinal, ANumeroSaisieEleveCivilite))                                                                         \
  M(7, ModifierContactTypeContact, void, (val, Cardinal, ANumeroSaisieEleveContact),                                     \
    (var, TypeGenreContact, ATypeGenreSaisieEleveContact))                                                               \
  M(8, ModifierContactNom, void, (val, Cardinal, ANumeroSaisieEleveContact), (const, String, ASaisieEleveNom))           \
  M(9, ModifierContactPrenoms, void, (val, Cardinal, ANumeroSaisieEleveContact), (const, String, ASaisieElevePrenoms))   \
  M(10, ModifierContactFonctionDansEntreprise, void, (val, Cardinal, ANumeroSaisieEleveContact),                         \
    (const, String, AFonctionSaisieEleve))                                                                               \
  M(11, ModifierContactNumeroFonctionDansEntrepriseExistante, void, (val, Cardinal, ANumeroSaisieEleveContact),          \
    (val, Cardinal, ANumeroFonctionDansEntrepriseExistante))                                                             \
  M(12, ModifierContactEmail, void, (val, Cardinal, ANumeroSaisieEleveContact),                                          \
    (const, TypeChaineChiffreeSensible, ASaisieEleveEmail))                                                              \
  M(13, ModifierContactTelephoneFixe, void, (val, Cardinal, ANumeroSaisieEleveContact),                                  \
    (constref, TypeTelephoneChiffre, ASaisieEleveTelephoneFixe))                                                         \
  M(14, ModifierContactTelephonePortable, void, (val, Cardinal, ANumeroSaisieEleveContact),                              \
    (constref, TypeTelephoneChiffre, ASaisieEleveTelephonePortable))                                                     \
  M(15, ModifierContactNumeroContactExistant, void, (val, Cardinal, ANumeroSaisieEleveContact),                          \
    (val, Cardinal, ANumeroContactExistant))                                                                             \
  M(16, CreerEntreprise, void, (const, String, ASaisieEleveSIRET), (val, Cardinal, ANumeroStage),                        \
    (out, Cardinal, ANumeroCree))                                                                                        \
  M(17, CreerEntrepriseExistante, void, (val, Cardinal, ANumeroEntrepriseExistante), (val, Cardinal, ANumeroStage),      \
    (out, Cardinal, ANumeroCree))                                                                                        \
  M(18, SupprimerEntreprise, IPtr<IResultat>, (val, Cardinal, ANumeroSaisieEleveEntreprise))                             \
  M(19, ModifierEntrepriseSIRET, void, (val, Cardinal, ANumeroSaisieEleveEntreprise), (const, String, ASaisieEleveSIRET)) \
  M(20, ModifierEntrepriseAPE, void, (val, Cardinal, ANumeroSaisieEleveEntreprise), (const, String, ASaisieEleveAPE))    \
  M(21, ModifierEntrepriseRaisonSociale, void, (val, Cardinal, ANumeroSaisieEleveEntreprise),                            \
    (const, String, ASaisieEleveRaisonSociale))                                                                          \
  M(22, ModifierEntrepriseSigle, void, (val, Cardinal, ANumeroSaisieEleveEntreprise), (const, String, ASaisieEleveSigle)) \
  M(23, ModifierEntrepriseAdresse, void, (val, Cardinal, ANumeroSaisieEleveEntreprise),                                  \
    (constref, TypeAdresse, ASaisieEleveAdresse))                                                                        \
  M(24, ModifierEntrepriseLieuInexistant, void, (val, Cardinal, ANumeroSaisieEleveEntreprise),                           \
    (const, String, ASaisieEleveLieuInexistant))                                                                         \
  M(25, ModifierEntreprisePaysInexistant, void, (val, Cardinal, ANumeroSaisieEleveEntreprise),                           \
    (const, String, ASaisieElevePaysInexistant))                                                                         \
  M(26, ModifierEntrepriseEstUnSiegeSocial, void, (val, Cardinal, ANumeroSaisieEleveEntreprise),                         \
    (val, Boolean, ASaisieEleveEstUnSiegeSocial))                                                                        \
  M(27, ModifierEntrepriseHoraires, void, (val, Cardinal, ANumeroSaisieEleveEntreprise),                                 \
    (constref, TypeHorairesDeStage, ASaisieEleveHoraires))                                                               \
  M(28, ModifierEntrepriseSujet, void, (val, Cardinal, ANumeroSaisieEleveEntreprise), (const, String, ASaisieEleveSujet)) \
  M(29, ModifierEntrepriseRefEtapeEcran, void, (val, Cardinal, ANumeroSaisieEleveEntreprise),                            \
    (val, TypeSaisieEleveEnEntrepriseRefEtapeEcran, ASaisieEleveRefEtapeEcran))                                          \
  M(30, ModifierEntrepriseUtilisationApi, void, (val, Cardinal, ANumeroSaisieEleveEntreprise),                           \
    (val, TypeEntrepriseUtilisationApi, ASaisieEleveUtilisationApi))
CY_DECLARER_SERVICE(IServiceSaisieEleveEnEntreprise, "{19BAC5D1-1E27-4600-B3EF-03D0165CD1DF}");

}  // namespace cy
