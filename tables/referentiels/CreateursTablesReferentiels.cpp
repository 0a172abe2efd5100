// The creation functions of the tables of this family, registered by class
// name for the product base (expanded from domain/RegistreBaseCY.txt).
#include "domain/RegistreBaseCY.h"
#include "RegistreBaseCY_TablesReferentiels.inc"
