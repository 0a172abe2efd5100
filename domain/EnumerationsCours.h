// The enumerations of the timetable: days and grid positions, course states,
// kinds and relations, cancellations and make-up sessions, room reservations,
// display panels, time slots, printable resource kinds, administered groups
// and users, duplication and shifting of courses, splitting of students into
// groups, oral exams, teaching services, and the rights of teachers by
// connection mode with their older stored forms; with their texts and codes.
#pragma once

#include "domain/DeclarationEnumeration.h"

// The days of the week, first: the day subrange below is built on them.
#define CY_ENUMERATIONS_JOURS(E, N, X, S)                                                                     \
  E(Type_JourCY, TypeJourCY_Base, "CY_", CY_Bidon, CY_Lundi, CY_Mardi, CY_Mercredi, CY_Jeudi, CY_Vendredi,  \
    CY_Samedi, CY_Dimanche)

namespace cy {

CY_DECLARER_ENUMERATIONS(CY_ENUMERATIONS_JOURS)

// A day of the week, 1 (Monday) to 7 (Sunday): the values CY_Lundi to
// CY_Dimanche of TypeJourCY_Base, one byte. It converts to and from
// TypeJourCY_Base freely, as a subrange does; its type information knows only
// the seven days, so formatters refuse CY_Bidon. The default is Monday, the
// lowest value, so that an untouched field is still a day.
struct TypeJourCY {
  TypeJourCY_Base Valeur = CY_Lundi;

  constexpr TypeJourCY() = default;
  constexpr TypeJourCY(TypeJourCY_Base AValeur) : Valeur(AValeur) {}
  constexpr operator TypeJourCY_Base() const { return Valeur; }
};
static_assert(sizeof(TypeJourCY) == 1);
PTypeInfo TypeInfoDe(const TypeJourCY*);
// The highest day; sets of days lay out bit n for day n (bit 0 is never used).
constexpr int MaxEnumeration(const TypeJourCY*) { return CY_Dimanche; }
inline constexpr TypeJourCY_Base kPremierJourCY = CY_Lundi;
inline constexpr TypeJourCY_Base kDernierJourCY = CY_Dimanche;

}  // namespace cy

// The catalogue, in the order of the modules.
#define CY_ENUMERATIONS_COURS(E, N, X, S)                                                                     \
  X(Type_JourCY, TypeJourCY, "CY_")                                                                           \
  S(TypeEnsembleJoursCY, TypeJourCY)

namespace cy {

CY_DECLARER_ENUMERATIONS(CY_ENUMERATIONS_COURS)

}  // namespace cy
