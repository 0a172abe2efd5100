#include "domain/RegistreBaseCY.h"

#include "foundation/base/Classe.h"

// The product's registries, expanded at build time from domain/RegistreBaseCY.txt.
#include "RegistreBaseCY_Genere.inc"
