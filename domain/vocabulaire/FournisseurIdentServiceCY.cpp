#include "domain/vocabulaire/FournisseurIdentServiceCY.h"

namespace cy {

String TFournisseurIdentServiceCY::GetIdentService() { return FContexte ? FContexte->GetNom() : String(); }

}  // namespace cy
