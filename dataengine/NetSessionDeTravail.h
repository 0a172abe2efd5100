// The work session of a base: a flag that a client raises while it works on
// the base (every local table change starts one, each full write ends it),
// announced to the subscribers of its change event.
#pragma once

#include "foundation/base/ObjetInterfacable.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

class TBaseXi;
class TGestionnaireInvocateursMultiples;

struct ISessionDeTravail : virtual IInterface {
  CY_INTERFACE(ISessionDeTravail, "{ABDCEADC-0EEF-4706-AD17-CE837023DE36}")
  virtual void TerminerSession() = 0;
  virtual void DebuterSession() = 0;
  virtual Boolean GetSessionActive() = 0;
};

// The change event of a work session, called with the session. Subscribers
// implement this one-operation interface and subscribe to its invoker in the
// base's manager of notification invokers. No GUID is given for it by the
// system: the name-based (version 5) GUID of "cy:INotifSessionDeTravailChange".
#define CY_SERVICE_INotifSessionDeTravailChange(M) \
  M(3, SessionDeTravailChange, void, (val, IPtr<ISessionDeTravail>, ASession))
CY_DECLARER_SERVICE(INotifSessionDeTravailChange, "{7B27F940-6A34-52C6-BE57-B2B7E3FD6148}");
using TSessionDeTravailChangeEvent = INotifSessionDeTravailChange;

class TNetSessionDeTravail : public TObjetInterfacable, public virtual ISessionDeTravail {
  CY_CLASSE(TNetSessionDeTravail, TObjetInterfacable)
  CY_INTERFACES(ISessionDeTravail)
 public:
  // The manager is not owned; ASource is kept for the session's owner.
  TNetSessionDeTravail(TBaseXi* ABaseXi, TGestionnaireInvocateursMultiples* AGestionnaireEvenements,
                       IInterface* ASource);

  // Each changes the flag and tells the subscribers only when it changes;
  // a session does not start while the base has an open transaction.
  void TerminerSession() override;
  void DebuterSession() override;
  Boolean GetSessionActive() override { return FActive; }

  const IPtr<IInterface>& GetSource() const noexcept { return FSource; }

 protected:
  // True when the base has no open transaction.
  virtual Boolean PeutDebuter();

 private:
  void Notifier();

  TGestionnaireInvocateursMultiples* FGestionnaireEvenements;
  Boolean FActive = false;
  TBaseXi* FBaseXi;
  IPtr<IInterface> FSource;
};

}  // namespace cy
