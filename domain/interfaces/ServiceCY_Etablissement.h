// The service interface IServiceEtablissement, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesVocabulaire.cpp.
#pragma once

#include "domain/vocabulaire/EnumerationsCours.h"
#include "foundation/security/ChaineChiffree.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceEtablissement(M)                                                                          \
  M(3, Creer, void, (val, Cardinal, ARangEtablissement), (const, String, ANumeroRNE), (out, Cardinal, ANumeroCree))  \
  M(4, MettreAJourIdentiteEtablissement, void, (val, Cardinal, ANumeroEtablissement), (const, String, ANom),         \
    (const, String, AAdresse1), (const, String, AAdresse2), (const, String, AAdresse3), (const, String, AAdresse4),  \
    (const, String, ACodePostal), (const, String, ANumeroRNE), (const, String, ATelSecretariat),                     \
    (const, String, AFax), (const, String, AAdresseSiteInternet), (const, String, AEmail),                           \
    (val, Cardinal, ANumeroVille), (val, Cardinal, ANumeroPays), (val, Cardinal, ANumeroProvince),                   \
    (val, Cardinal, ANumeroGenreEtablissement), (val, Cardinal, ANumeroLogo), (val, Boolean, ACFADEntreprise))       \
  M(5, ModifierCFADEntreprise, void, (val, Cardinal, ANumeroEtablissement), (val, Boolean, ACFADEntreprise))         \
  M(6, ModifierNom, void, (val, Cardinal, ANumeroEtablissement), (const, String, ANom))                              \
  M(7, ModifierRang, void, (val, Cardinal, ANumeroEtablissement), (val, Cardinal, ARangEtablissement))               \
  M(8, ModifierAdresse1, void, (val, Cardinal, ANumeroEtablissement), (constref, TypeChaineChiffree, AAdresse))      \
  M(9, ModifierAdresse2, void, (val, Cardinal, ANumeroEtablissement), (constref, TypeChaineChiffree, AAdresse))      \
  M(10, ModifierAdresse3, void, (val, Cardinal, ANumeroEtablissement), (constref, TypeChaineChiffree, AAdresse))     \
  M(11, ModifierAdresse4, void, (val, Cardinal, ANumeroEtablissement), (constref, TypeChaineChiffree, AAdresse))     \
  M(12, ModifierCoordonnees_X, void, (val, Cardinal, ANumeroEtablissement),                                          \
    (constref, TypeChaineChiffree, ACoordonnees_X))                                                                  \
  M(13, ModifierCoordonnees_Y, void, (val, Cardinal, ANumeroEtablissement),                                          \
    (constref, TypeChaineChiffree, ACoordonnees_Y))                                                                  \
  M(14, ModifierCP, void, (val, Cardinal, ANumeroEtablissement), (constref, TypeChaineChiffree, ACodePostal))        \
  M(15, ModifierVille, void, (val, Cardinal, ANumeroEtablissement), (val, Cardinal, ANumeroVille))                   \
  M(16, ModifierPays, void, (val, Cardinal, ANumeroEtablissement), (val, Cardinal, ANumeroPays))                     \
  M(17, ModifierProvince, void, (val, Cardinal, ANumeroEtablissement), (val, Cardinal, ANumeroProvince))             \
  M(18, ModifierGenreEtablissement, void, (val, Cardinal, ANumeroEtablissement),                                     \
    (val, Cardinal, ANumeroGenreEtablissement))                                                                      \
  M(19, ModifierNumeroRNE, void, (val, Cardinal, ANumeroEtablissement), (const, String, ANumeroRNE))                 \
  M(20, ModifierTelSecretariat, void, (val, Cardinal, ANumeroEtablissement), (const, String, ATelSecretariat))       \
  M(21, ModifierFax, void, (val, Cardinal, ANumeroEtablissement), (const, String, AFax))                             \
  M(22, ModifierOrigineConstruction, void, (val, Cardinal, ANumeroEtablissement),                                    \
    (val, TypeOrigineConstruction, AOrigineConstruction))                                                            \
  M(23, ModifierNumeroHebergement, void, (val, Cardinal, ANumeroEtablissement), (const, String, ANumeroHebergement)) \
  M(24, ModifierAdresseSiteInternet, void, (val, Cardinal, ANumeroEtablissement),                                    \
    (const, String, AAdresseSiteInternet))                                                                           \
  M(25, ModifierNumeroSIRET, void, (val, Cardinal, ANumeroEtablissement), (const, String, ANumeroSIRET))             \
  M(26, ModifierEmailSecretariat, void, (val, Cardinal, ANumeroEtablissement), (const, String, AEmail))              \
  M(27, ModifierNumeroLogo, void, (val, Cardinal, ANumeroEtablissement), (val, Cardinal, ANumeroLogo))
CY_DECLARER_SERVICE(IServiceEtablissement, "{5D981312-A820-4519-BA00-D48C38EBEC75}");

}  // namespace cy
