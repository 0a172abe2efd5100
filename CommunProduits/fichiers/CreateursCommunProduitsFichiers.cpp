// The creation functions of the shared-products tables of this family,
// registered by class name for the product base (expanded from
// domain/base/RegistreBaseCY.txt).
#include "domain/base/RegistreBaseCY.h"
#include "RegistreBaseCY_CommunProduitsFichiers.inc"
