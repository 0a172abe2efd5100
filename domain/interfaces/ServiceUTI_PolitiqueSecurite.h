// The security policies of the user base, one per kind of person who logs in.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"
#include "domain/vocabulaire/EnumerationsApplication.h"
#include "foundation/security/SecretAuthentification.h"

namespace cy {

#define CY_SERVICE_IServicePolitiqueSecurite(M)                                                                 \
  M(3, CreerPolitiqueSecurite, void, (val, TypeGenreIndividuAuthentifiable, AGenreIndividu),                    \
    (val, Integer, ATailleMinMotDePasse), (const, TypeOptionsGenerationMotDePasse, AOptionsGenerationMotDePasse), \
    (val, Boolean, AAutoriserReInitialisationMotDePasse), (val, Integer, ANombreJoursDureeMaximumMotDePasse),   \
    (val, TypePolitiqueChangementMotDePassePerime, APolitiqueChangementMotDePassePerime),                       \
    (val, Boolean, AAutoriseChoixStrategieDoubleAuth),                                                          \
    (const, TypeModesGestionDoubleAuthentification, AModesDoubleAuthentification),                             \
    (val, Boolean, AAutoriserReInitialisationCodePIN), (val, Boolean, AActiverEnvoiCodePINParSMS))              \
  M(4, ModifierOptionsGenerationMotDePasse, void, (val, TypeGenreIndividuAuthentifiable, AGenreIndividu),       \
    (const, TypeOptionsGenerationMotDePasse, AOptionsGenerationMotDePasse))                                     \
  M(5, ModifierTailleMinMotDePasse, void, (val, TypeGenreIndividuAuthentifiable, AGenreIndividu),               \
    (val, Integer, ATailleMinMotDePasse))                                                                       \
  M(6, ModifierDureeMaximumMotDePasse, void, (val, TypeGenreIndividuAuthentifiable, AGenreIndividu),            \
    (val, Integer, ANombreJours))                                                                               \
  M(7, SetPolitiqueChangementMotDePassePerime, void, (val, TypeGenreIndividuAuthentifiable, AGenreIndividu),    \
    (val, TypePolitiqueChangementMotDePassePerime, APolitique))                                                 \
  M(8, AutoriserReInitialisationMotDePasse, void, (val, TypeGenreIndividuAuthentifiable, AGenreIndividu),       \
    (val, Boolean, AAutoriser))                                                                                 \
  M(9, ActiverEnvoiCodePINParSMS, void, (val, TypeGenreIndividuAuthentifiable, AGenreIndividu),                 \
    (val, Boolean, AActiver))                                                                                   \
  M(10, AutoriseChoixStrategieDoubleAuth, void, (val, TypeGenreIndividuAuthentifiable, AGenreIndividu),         \
    (val, Boolean, AAutoriseChoixStrategieDoubleAuth))                                                          \
  M(11, AffecterModesDoubleAuthentification, void, (val, TypeGenreIndividuAuthentifiable, AGenreIndividu),      \
    (const, TypeModesGestionDoubleAuthentification, AModes))                                                    \
  M(12, AutoriserReInitialisationCodePIN, void, (val, TypeGenreIndividuAuthentifiable, AGenreIndividu),         \
    (val, Boolean, AAutoriser))                                                                                 \
  M(13, ReInitialiserParDefaut, void, (val, TypeGenreIndividuAuthentifiable, AGenreIndividu))
CY_DECLARER_SERVICE(IServicePolitiqueSecurite, "{AAA18F8B-3357-494D-8C4F-84F3627B1B9B}");

}  // namespace cy
