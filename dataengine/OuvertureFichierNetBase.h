// What a NetBase tells and asks while it opens its base file: the observer of
// each opening attempt (the mode that failed and the one tried next, or the
// mode that succeeded), and whether a backup must be restored instead of the
// file just opened for writing.
#pragma once

#include "foundation/base/ObjetInterfacable.h"

namespace cy {

class TNetBase;

struct IGestionResultatVerrouillageFichier : virtual IInterface {
  CY_INTERFACE(IGestionResultatVerrouillageFichier, "{07A57DA9-114D-4937-9740-AE1461CDF69C}")
  // AMode failed on AFichier; AModeSuivant is tried next (cModeOuvertureAucun: none left).
  virtual void SignalerEchecOuverture(TNetBase* ANetBase, Byte AMode, Byte AModeSuivant, const String& AFichier) = 0;
  virtual void SignalerOuverture(TNetBase* ANetBase, Byte AMode) = 0;
};

// No GUID is given for it by the system: the name-based (version 5) GUID of
// "cy:IRecuperationBackupNetBase".
struct IRecuperationBackupNetBase : virtual IInterface {
  CY_INTERFACE(IRecuperationBackupNetBase, "{41BE7822-16ED-5801-ACCF-FF579A11B5BB}")
  // True when the backup ANomBackup must be restored in place of AFichier.
  virtual Boolean RecupererBackup(const String& AFichier, String& ANomBackup) = 0;
};

}  // namespace cy
