// The service interface IServiceGestionDoubleAuthentification, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesVocabulaire.cpp.
#pragma once

#include "domain/vocabulaire/EnumerationsApplication.h"
#include "foundation/security/ChaineChiffree.h"
#include "foundation/security/Offuscation.h"
#include "foundation/security/SecretAuthentification.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceGestionDoubleAuthentification(M)                                                           \
  M(3, ModifierMode, void, (val, Cardinal, ANumeroIndividu), (val, TypeGenreConnexion, AGenreIndividu),               \
    (val, TypeModeGestionDoubleAuthentification, AMode))                                                              \
  M(4, AffecterCodePIN, void, (val, Cardinal, ANumeroIndividu), (val, TypeGenreConnexion, AGenreIndividu),            \
    (constref, TypeChaineChiffreeSensible, ACodePIN))                                                                 \
  M(5, ReInitialiserCodePIN, TypeMotDePasseOffusque, (val, Cardinal, ANumeroIndividu),                                \
    (val, TypeGenreConnexion, AGenreIndividu), (val, Boolean, AEffacerSourcesConnexions))                             \
  M(6, CreerSourceConnexionConnue, void, (val, Cardinal, ANumeroIndividu), (val, TypeGenreConnexion, AGenreIndividu), \
    (val, TypeGenreSourceConnexion, AGenreSource), (constref, TypeChaineChiffree, ALibelleSysteme),                   \
    (constref, TypeChaineChiffree, ALibelleSaisi), (constref, TypeChaineChiffree, AIdentifiantSysteme))               \
  M(7, RenommerSourceConnexionConnue, void, (val, Cardinal, ANumeroIndividu),                                         \
    (val, TypeGenreConnexion, AGenreIndividu), (val, TypeGenreSourceConnexion, AGenreSource),                         \
    (constref, TypeChaineChiffree, AIdentifiantSysteme), (constref, TypeChaineChiffree, ALibelleSaisi))               \
  M(8, ModifierSourceConnexionConnue, void, (val, Cardinal, ANumeroIndividu),                                         \
    (val, TypeGenreConnexion, AGenreIndividu), (val, TypeGenreSourceConnexion, AGenreSource),                         \
    (constref, TypeChaineChiffree, ALibelleSaisi), (constref, TypeChaineChiffree, ALibelleSysteme),                   \
    (constref, TypeChaineChiffree, AIdentifiantSysteme))                                                              \
  M(9, SupprimerSourceConnexionConnue, void, (val, Cardinal, ANumeroSource))
CY_DECLARER_SERVICE(IServiceGestionDoubleAuthentification, "{ABC1B851-976E-4EC8-B6FC-68BB33D351F7}");

}  // namespace cy
