// How the product's tables reach the user base loaded beside the product base:
// through the user-base management registered in the base's extensions, and
// the user base's tables found by class name (their classes sit above the
// product's tables).
#pragma once

#include <string_view>

#include "foundation/base/ResourceString.h"
#include "foundation/base/Types.h"

namespace cy {

class TBaseXi;
class TDictionnaireExtensions;
class TXiClientServeur_;
struct IAccesUtilisateursBaseUtilisateurs;

CY_RESOURCESTRING(AccesBaseUtilisateurs, SBaseUtilisateursNonAssignee, u"Base utilisateurs non assignée");
CY_RESOURCESTRING(AccesBaseUtilisateurs, STableBaseUtilisateursNonConstruite,
                  u"Table de la base utilisateurs non construite : %s");

// The loaded user base: "Extension non recensée %s" when the base registers no
// user-base management (or the table belongs to no base), "Base utilisateurs
// non assignée" when no user base is loaded.
TBaseXi& BaseUtilisateursChargee(const TDictionnaireExtensions* AExtensions);
// Its table of that class; "Table de la base utilisateurs non construite : %s"
// when the user base has none.
TXiClientServeur_& TableBaseUtilisateurs(const TDictionnaireExtensions* AExtensions, std::u16string_view AClasse);
// The user table's answers beyond its Idents; the same refusals, and the
// unbuilt-table one when the user table does not give them.
IAccesUtilisateursBaseUtilisateurs& AccesUtilisateurs(TXiClientServeur_& AUtilisateurs);

}  // namespace cy
