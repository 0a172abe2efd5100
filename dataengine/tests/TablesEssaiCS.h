// Client-server tables shared by the tests of Idents, references and
// guarded operations: subjects, rooms, and courses that reference a
// subject (required), a room (optional) and a parent course by Ident.
#pragma once

#include "dataengine/XiClientServeur.h"
#include "foundation/serialisation/TableauStatique.h"

namespace cy {

#define CY_CHAMPS_TypeMatiereEssaiCS(C) C(Cardinal, Ident) C(String, Nom)
CY_DECLARER_RECORD(TypeMatiereEssaiCS);

#define CY_TABLE_TTableMatieresEssaiCS(I, R, G) I(IndexNom, Unique, "", "Nom")
CY_DECLARER_TABLE_CS(TTableMatieresEssaiCS, TypeMatiereEssaiCS);

#define CY_CHAMPS_TypeSalleEssaiCS(C) C(Cardinal, Ident) C(String, Nom) C(Boolean, Active)
CY_DECLARER_RECORD(TypeSalleEssaiCS);

#define CY_TABLE_TTableSallesEssaiCS(I, R, G)
CY_DECLARER_TABLE_CS(TTableSallesEssaiCS, TypeSalleEssaiCS);

#define CY_CHAMPS_TypeCoursEssaiCS(C) \
  C(Cardinal, Ident)                  \
  C(String, Libelle)                  \
  C(Cardinal, Matiere)                \
  C(Cardinal, Salle)                  \
  C(Cardinal, Parent)                 \
  C(Boolean, Actif)
CY_DECLARER_RECORD(TypeCoursEssaiCS);

// The subject's reference finds its referencing courses through IndexMatiere;
// the room's cannot use IndexSalleActifs (it leaves inactive rows out).
#define CY_TABLE_TTableCoursEssaiCS(I, R, G)                                \
  I(IndexMatiere, NonUnique, "", "Matiere", "Libelle")                   \
  I(IndexSalleActifs, NonUnique, "Actif", "Salle")                       \
  R("Matiere", TTableMatieresEssaiCS, NonNul, ParNumero)                 \
  R("salle", TTableSallesEssaiCS, NulAutorise, ParNumero)                \
  R("Parent", TTableCoursEssaiCS, NulAutorise, ParIdent)
CY_DECLARER_TABLE_CS(TTableCoursEssaiCS, TypeCoursEssaiCS);

// A row type without Ident field.
#define CY_CHAMPS_TypeSansIdentEssaiCS(C) C(Integer, Ident) C(String, Nom)
CY_DECLARER_RECORD(TypeSansIdentEssaiCS);
#define CY_TABLE_TTableSansIdentEssaiCS(I, R, G)
CY_DECLARER_TABLE_CS(TTableSansIdentEssaiCS, TypeSansIdentEssaiCS);

// A reference to a table the base does not hold.
#define CY_TABLE_TTableRefAbsenteEssaiCS(I, R, G) R("Matiere", TTableSallesEssaiCS, NonNul, ParNumero)
CY_DECLARER_TABLE_CS(TTableRefAbsenteEssaiCS, TypeCoursEssaiCS);

// A reference on a field that is not an unsigned 32-bit field.
#define CY_TABLE_TTableRefMalDeclareeEssaiCS(I, R, G) R("Libelle", TTableMatieresEssaiCS, NonNul, ParNumero)
CY_DECLARER_TABLE_CS(TTableRefMalDeclareeEssaiCS, TypeCoursEssaiCS);

// Reservations of a room or of a subject, chosen by the genre field; a
// genre without table, and one whose table is not allowed.
CY_ENUM(TypeGenreRessourceEssaiCS, grEssaiSalle, grEssaiMatiere, grEssaiSansTable, grEssaiNonAutorise);
#define CY_CHAMPS_TypeReservationEssaiCS(C) \
  C(Cardinal, Ident)                       \
  C(TypeGenreRessourceEssaiCS, Genre)      \
  C(Cardinal, Ressource)                   \
  C(String, Libelle)
CY_DECLARER_RECORD(TypeReservationEssaiCS);
#define CY_TABLE_TTableReservationsEssaiCS(I, R, G)                                              \
  G("Ressource", "Genre", TypeGenreRessourceEssaiCS, NonNul, ParNumero, grEssaiSalle, grEssaiMatiere, \
    grEssaiSansTable)
CY_DECLARER_TABLE_CS(TTableReservationsEssaiCS, TypeReservationEssaiCS);

// A row with one room per genre: a reference on "Salles[*]" stands on each.
using TypeSallesParGenreEssaiCS = TTableauStatique<TypeGenreRessourceEssaiCS, Cardinal>;
#define CY_CHAMPS_TypePlanningEssaiCS(C) C(Cardinal, Ident) C(TypeSallesParGenreEssaiCS, Salles)
CY_DECLARER_RECORD(TypePlanningEssaiCS);
#define CY_TABLE_TTablePlanningsEssaiCS(I, R, G) R("Salles[*]", TTableSallesEssaiCS, NulAutorise, ParNumero)
CY_DECLARER_TABLE_CS(TTablePlanningsEssaiCS, TypePlanningEssaiCS);

}  // namespace cy
