// Finding the interlocutor of a role: directly among the published
// interlocutors, or among those connected through the interlocutor of a relay
// role; and the provider that does it for one relay role.
#pragma once

#include "dataengine/Interlocuteur.h"

namespace cy {

// The published interlocutor of ARoles (two masks match when they share a
// bit); nil when there is none or no register is published.
IPtr<IInterlocuteur> GetInterlocuteurDeRole(Integer ARoles);

// The interlocutor of ARoles, else the first interlocutor connected through
// the interlocutor of ARolesRelais whose roles match ARoles; nil when none.
IPtr<IInterlocuteur> TryGetInterlocuteurDeRoleViaRelais(Integer ARoles, Integer ARolesRelais);
// The same, raising "Interlocuteur non trouvé." when none.
IPtr<IInterlocuteur> GetInterlocuteurDeRoleViaRelais(Integer ARoles, Integer ARolesRelais);

// Gives the interlocutor of a role, looked up each time through one relay.
// No GUID is given for it by the system: the name-based (version 5) GUID of
// "cy:IFournisseurInterlocuteur".
struct IFournisseurInterlocuteur : virtual IInterface {
  CY_INTERFACE(IFournisseurInterlocuteur, "{315AA551-90F5-5515-8E53-09907E7C0460}")
  // Raises "Interlocuteur non trouvé." when none.
  virtual IPtr<IInterlocuteur> GetInterlocuteur(Integer ARoles) = 0;
  // Nil when none.
  virtual IPtr<IInterlocuteur> TryGetInterlocuteur(Integer ARoles) = 0;
};

class TFournisseurInterlocuteurPublic : public TObjetInterfacable, public virtual IFournisseurInterlocuteur {
  CY_CLASSE(TFournisseurInterlocuteurPublic, TObjetInterfacable)
  CY_INTERFACES(IFournisseurInterlocuteur)
 public:
  explicit TFournisseurInterlocuteurPublic(Integer ARolesRelais) : FRolesRelais(ARolesRelais) {}
  IPtr<IInterlocuteur> GetInterlocuteur(Integer ARoles) override {
    return GetInterlocuteurDeRoleViaRelais(ARoles, FRolesRelais);
  }
  IPtr<IInterlocuteur> TryGetInterlocuteur(Integer ARoles) override {
    return TryGetInterlocuteurDeRoleViaRelais(ARoles, FRolesRelais);
  }
  Integer GetRolesRelais() const noexcept { return FRolesRelais; }

 private:
  Integer FRolesRelais;
};

// The proxy (or local service) of interface I among the services reachable
// through an interlocutor; raises "Service non recensé" when it offers none.
template <class I>
IPtr<I> ServiceDeInterlocuteur(IInterlocuteur& AInterlocuteur);

}  // namespace cy

#include "foundation/serialisation/ListeProxies.h"

namespace cy {

template <class I>
IPtr<I> ServiceDeInterlocuteur(IInterlocuteur& AInterlocuteur) {
  IPtr<I> R = InterfaceDe<I>(AInterlocuteur.GetListeProxies().GetServiceDeGuid(I::IID));
  if (!R) throw EProxyNonRecense_GraveNePasIgnorer(SServiceNonRecense, GUIDToString(I::IID));
  return R;
}

}  // namespace cy
