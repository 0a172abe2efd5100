// The caller of a session who is a user of the user base. The product base
// tells it from the application itself or another caller, and reads through
// GetNumeroArticle that user's article number in the user base.
#pragma once

#include "foundation/security/Qui.h"

namespace cy {

// The login side makes the concrete callers: GetNumeroArticle answers the
// user's current article number in the loaded user base (its Ident is what
// stays when the user base is read again).
class TQuiUTI : public TQui {
  CY_CLASSE(TQuiUTI, TQui)
};

}  // namespace cy
