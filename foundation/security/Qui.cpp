#include "foundation/security/Qui.h"

namespace cy {

String TQuiAdminServeur::GetLibelle() { return u"Admin"; }

TypeLoginOffusque TQuiAdminServeur::GetLogin() { return TypeLoginOffusque::Create(String()); }

TypeMotDePasseOffusque TQuiAdminServeur::GetMotDePasse() { return TypeMotDePasseOffusque::Create(String()); }

}  // namespace cy
