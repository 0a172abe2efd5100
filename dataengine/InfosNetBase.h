// What a NetBase tells its netdonnees about itself: its state bits, its
// creation options and the value its initial articles are completed with.
#pragma once

#include "foundation/base/ObjetInterfacable.h"

namespace cy {

// States of a NetBase that the netdonnees read or set.
inline constexpr Byte cEtatNetBaseLectureFichier = 0;  // a base file is being read
inline constexpr Byte cEtatNetBaseArticleNonEcrit = 14;  // an article entry of a read section was not written
// Creation option: the detached copy of a NetBase.
inline constexpr Byte cOptionNetBaseDetachee = 1;

// The operations of the NetBase's information interface that the netdonnees
// use; the NetBase itself gives the others (application, product, versions,
// base options).
struct IInfosNetBase : virtual IInterface {
  CY_INTERFACE(IInfosNetBase, "{21D37BB4-E6E1-4725-A068-48BD8F5B9CF1}")
  // The 32-bit set of state numbers.
  virtual Cardinal GetEtats() = 0;
  virtual Byte GetOptions() = 0;
  virtual void AjouterEtat(Byte AEtat) = 0;
  virtual Boolean RetirerEtat(Byte AEtat) = 0;
  virtual Integer GetParametreCreation() = 0;
  virtual Boolean GetValeurArticlesInitiaux() = 0;
};

}  // namespace cy
