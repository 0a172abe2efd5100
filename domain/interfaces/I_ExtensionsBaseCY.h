// Two extensions the product base object receives at creation and registers
// in its extension dictionary: the functional-rights management of the base
// and the management of the user base. Their operations are added by the
// units that implement them; here they are what the base and its queries
// fetch by GUID.
#pragma once

#include "foundation/base/Interfaces.h"
#include "foundation/base/Types.h"

namespace cy {

class TBaseXi;

struct IGestionDroitsFonctionnelsBase : virtual IInterface {
  CY_INTERFACE(IGestionDroitsFonctionnelsBase, "{AC8CE394-E4E1-4BBD-AC23-EC725B5CD058}")
};

struct IGestionBaseUtilisateurs : virtual IInterface {
  CY_INTERFACE(IGestionBaseUtilisateurs, "{56456DC1-F35D-45B6-9B82-E6DA9D29EDFE}")
  // The user base loaded in memory; nil while none is. The product base
  // reads it through its generic tables only (the user base's classes sit
  // above the product's tables).
  virtual TBaseXi* GetBaseUtilisateurs() = 0;
};

// What the product base reads of the user base's user table beyond its
// Idents: the user the user base was created with, and a user's title. The
// user table implements it; the product's user copies reach it through the
// table found by class name in the loaded user base.
struct IAccesUtilisateursBaseUtilisateurs : virtual IInterface {
  CY_INTERFACE(IAccesUtilisateursBaseUtilisateurs, "{4E981E0F-44E0-5E92-8973-0C70BEA03E44}")
  // The article number of the initial user; 0 when none.
  virtual Cardinal GetNumeroUtilisateurInitial() = 0;
  // The title of that user; empty when the user does not exist.
  virtual String GetCiviliteUtilisateur(Cardinal ANumero) = 0;
};

}  // namespace cy
