#include "dataengine/FournisseurInterlocuteurPublic.h"

#include "foundation/base/DictionnaireExtensions.h"

namespace cy {

IPtr<IInterlocuteur> GetInterlocuteurDeRole(Integer ARoles) {
  const IPtr<IGestionnaireInterlocuteurs> L = TSingletonDictionnaireExtensions::Get<IGestionnaireInterlocuteurs>(true);
  if (!L) return nullptr;
  return L->Chercher(ARoles, false);
}

IPtr<IInterlocuteur> TryGetInterlocuteurDeRoleViaRelais(Integer ARoles, Integer ARolesRelais) {
  if (IPtr<IInterlocuteur> R = GetInterlocuteurDeRole(ARoles)) return R;
  const IPtr<IInterlocuteur> LRelais = GetInterlocuteurDeRole(ARolesRelais);
  if (!LRelais) return nullptr;
  for (const IPtr<IInterlocuteur>& I : LRelais->GetInterlocuteursConnectes())
    if (I && (I->GetRoles() & ARoles) != 0) return I;
  return nullptr;
}

IPtr<IInterlocuteur> GetInterlocuteurDeRoleViaRelais(Integer ARoles, Integer ARolesRelais) {
  IPtr<IInterlocuteur> R = TryGetInterlocuteurDeRoleViaRelais(ARoles, ARolesRelais);
  if (!R) throw Exception(SInterlocuteurNonTrouve);
  return R;
}

}  // namespace cy
