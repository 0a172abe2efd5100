// The content of an in-memory base described by the Idents of its articles:
// a digest that a copy compares with the main server's, and the text it
// summarises, for finding where two copies differ.
#pragma once

#include "foundation/base/ResourceString.h"
#include "foundation/base/Types.h"

namespace cy {

class TBaseXi;

CY_RESOURCESTRING(EmpreinteBaseXi, SFinDeTable, u"Fin de %s");

// SHA-256 (32 bytes) of, for each table in registration order, the Idents of
// its articles in Ident-index order (4 bytes little-endian each, local Idents
// left out, as they exist on one copy only), followed by the separator
// "STBX". Only the Idents count: two copies holding the same articles under
// the same Idents have the same digest whatever their fields hold.
TBytes CalculerEmpreinteBaseXiMinimale(const TBaseXi& ABaseXi);

// For each table: its class name; one line per article with its Ident (an
// article of Ident 0 followed by its content between two lines of 24 "*");
// then "Fin de <class>" directly followed by the class name. Lines end with
// CR LF.
String DecrireContenuBaseXi(const TBaseXi& ABaseXi);

}  // namespace cy
