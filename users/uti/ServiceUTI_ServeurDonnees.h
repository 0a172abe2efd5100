// The service of the user base that manages its data servers. The main data
// server implements it; this system calls it through the generic proxy found
// in the user base's proxy list.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

// Slots 18 and 19 belong to operations this system never calls; they keep
// their place so that the following ones go out with their own slot.
#define CY_SERVICE_IServiceServeurDonnees(M)                                                                      \
  M(3, Creer, void, (const, String, ANomSysteme), (val, Boolean, ADevenirAdmin), (out, Cardinal, ANumeroCree))   \
  M(4, CreerSansNom, void, (out, Cardinal, ANumeroCree))                                                          \
  M(5, CreerAvecGUID, void, (const, String, AGUID), (out, Cardinal, ANumeroCree))                                 \
  M(6, Dupliquer, void, (val, Cardinal, ANumeroServeurDonnees), (val, Boolean, ARecupererUtilisateurs),          \
    (out, Cardinal, ANumeroCree))                                                                                 \
  M(7, ModifierNomSysteme, void, (val, Cardinal, ANumeroServeurDonnees), (const, String, ANomSysteme))            \
  M(8, ModifierNomPublie, void, (val, Cardinal, ANumeroServeurDonnees), (const, String, ANomPublie))              \
  M(9, ModifierAdresseIpEcoute, void, (val, Cardinal, ANumeroServeurDonnees), (const, String, AAdresseIp))        \
  M(10, ModifierPortTcpEcoute, void, (val, Cardinal, ANumeroServeurDonnees), (val, Word, APort))                  \
  M(11, ModifierAdresseIpEcouteAdmin, void, (val, Cardinal, ANumeroServeurDonnees), (const, String, AAdresseIp))  \
  M(12, ModifierPortTcpEcouteAdmin, void, (val, Cardinal, ANumeroServeurDonnees), (val, Word, APort))             \
  M(13, ModifierAdressesIpLocales, void, (val, Cardinal, ANumeroServeurDonnees), (ouvert, String, AAdressesIp))   \
  M(14, ModifierNomMachineLocale, void, (val, Cardinal, ANumeroServeurDonnees), (const, String, ANomMachine))     \
  M(15, ModifierAdressePublique, void, (val, Cardinal, ANumeroServeurDonnees), (const, String, AAdresse))         \
  M(16, ModifierPortTcpPublic, void, (val, Cardinal, ANumeroServeurDonnees), (val, Word, APort))                  \
  M(17, SupprimerAssociationPosteHote, void, (val, Cardinal, ANumeroServeurDonnees))                              \
  CY_SVC_RESERVEE(M, 18)                                                                                          \
  CY_SVC_RESERVEE(M, 19)                                                                                          \
  M(20, Supprimer, void, (val, Cardinal, ANumeroServeurDonnees))                                                  \
  M(21, SupprimerTableau, void, (ouvert, Cardinal, ATableauServeursDonnees))                                      \
  M(22, AppliquerUnModele, void, (val, Cardinal, ANumeroServeurDonnees), (val, Cardinal, ANumeroModeleServeurDonnees))
CY_DECLARER_SERVICE(IServiceServeurDonnees, "{BDA51CA6-C2B0-4474-AC85-D051EC15A47E}");

}  // namespace cy
