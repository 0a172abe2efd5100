// The service of the user base that manages the secondary servers of a data server.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"
#include "domain/vocabulaire/EnumerationsApplication.h"

namespace cy {

#define CY_SERVICE_IServiceServeurSecondaire(M)                                                                  \
  M(3, Creer, void, (val, Cardinal, ANumeroServeurDonnees), (val, TypeGenreServeurSecondaire, AGenre),          \
    (const, String, ANomPublie), (const, String, ARacine), (out, Cardinal, ANumeroCree))                        \
  M(4, CreerAvecGUID, void, (val, Cardinal, ANumeroServeurDonnees), (const, String, AGUID),                     \
    (val, TypeGenreServeurSecondaire, AGenre), (const, String, ANomPublie), (const, String, ARacine),            \
    (out, Cardinal, ANumeroCree))                                                                                \
  M(5, ModifierNomPublie, void, (val, Cardinal, ANumeroServeurSecondaire), (const, String, ANomPublie))          \
  M(6, ModifierAdresseIpEcouteDonnees, void, (val, Cardinal, ANumeroServeurSecondaire), (const, String, AAdresseIp)) \
  M(7, ModifierPortTcpEcouteDonnees, void, (val, Cardinal, ANumeroServeurSecondaire), (val, Word, APort))        \
  M(8, ModifierAdresseIpEcouteAdminDonnees, void, (val, Cardinal, ANumeroServeurSecondaire),                    \
    (const, String, AAdresseIp))                                                                                 \
  M(9, ModifierPortTcpEcouteAdminDonnees, void, (val, Cardinal, ANumeroServeurSecondaire), (val, Word, APort))   \
  M(10, ModifierChiffre, void, (val, Cardinal, ANumeroServeurSecondaire), (val, Boolean, AChiffre))             \
  M(11, ModifierRacine, void, (val, Cardinal, ANumeroServeurSecondaire), (const, String, ARacine))              \
  M(12, ModifierAdressesIpLocalesDonnees, void, (val, Cardinal, ANumeroServeurSecondaire),                      \
    (ouvert, String, AAdressesIp))                                                                               \
  M(13, ModifierNomMachineLocaleDonnees, void, (val, Cardinal, ANumeroServeurSecondaire), (const, String, ANomMachine)) \
  M(14, ModifierUrlPubliqueDonnees, void, (val, Cardinal, ANumeroServeurSecondaire), (const, String, AUrl))     \
  M(15, ModifierPortTcpPublicDonnees, void, (val, Cardinal, ANumeroServeurSecondaire), (val, Word, APort))      \
  M(16, SupprimerAssociationPosteHote, void, (val, Cardinal, ANumeroServeurSecondaire))                         \
  M(17, Supprimer, void, (val, Cardinal, ANumeroServeurSecondaire))                                             \
  M(18, SupprimerTableau, void, (ouvert, Cardinal, ATableauServeursSecondaires))
CY_DECLARER_SERVICE(IServiceServeurSecondaire, "{F8ACB6FC-5761-41FD-ABA9-C9E725C5EE16}");

}  // namespace cy
