// How a NetBase meets those who build, publish and check it: the base
// instantiator, the controllers called after a reading and before a writing,
// and the parameters of the creation of a new base.
#pragma once

#include "foundation/base/ObjetInterfacable.h"
#include "foundation/base/ResourceString.h"

namespace cy {

class TBaseXi;
class TNetBase;

CY_RESOURCESTRING(InstanciateurBase, SImpossiblePublierDeuxBases, u"Impossible de publier deux bases");

struct IInstanciateurBase : virtual IInterface {
  CY_INTERFACE(IInstanciateurBase, "{306B57BD-4EEB-472F-A0ED-86CC50A73444}")
  // Builds the in-memory base and its NetBase; AParametre (the rank the list
  // of bases creates) becomes the NetBase's creation value. The caller owns both.
  virtual void Instancier(Integer AParametre, TBaseXi*& ABaseXi, TNetBase*& ANetBase) = 0;
  // The published NetBase, nil when none.
  virtual TNetBase* GetNetBase() = 0;
  // Makes ANetBase the published one (nil: none); see PublierNetBase in NetBase.h.
  virtual void PublierNetBase(TNetBase* ANetBase, Boolean AAvecInterlocuteur) = 0;
  // Suspend and resume the trace display the instantiator was given, if any.
  virtual void SuspendreAfficheurTrace() = 0;
  virtual void ReprendreAfficheurTrace() = 0;
};

// Called in registration order after a base was read; refuses the base by
// raising EExceptionControlePostLecture.
struct IControleurPostLecture : virtual IInterface {
  CY_INTERFACE(IControleurPostLecture, "{88B25841-16C4-4B25-97F2-4F844B9AF5A0}")
  virtual void Controler() = 0;
};

// Called in registration order before a base is written or saved under
// another name; refuses by raising EExceptionControlePreEcriture, whose
// message becomes the error of the save.
struct IControleurPreEcriture : virtual IInterface {
  CY_INTERFACE(IControleurPreEcriture, "{5ABCBE2A-4EA4-4E68-812D-91A7534CD677}")
  virtual void Controler() = 0;
};

// The parameters of the creation of a new base, and their manager kept by the
// manager of displayed bases. Nothing in this program calls them; each keeps
// a name and a value.
struct IParametrageCreationBase : virtual IInterface {
  CY_INTERFACE(IParametrageCreationBase, "{6727DA6F-A2EB-4130-A881-A218A32A9BA5}")
  virtual String GetNom() = 0;
  virtual Integer GetValeur() = 0;
};

struct IGestionParametresCreationBase : virtual IInterface {
  CY_INTERFACE(IGestionParametresCreationBase, "{DE8652B3-D9E2-45C0-BD23-1A3F20ABA961}")
  virtual IPtr<IParametrageCreationBase> GetParametrage() = 0;
  virtual void SetParametrage(IParametrageCreationBase* AParametrage) = 0;
};

}  // namespace cy
