// Queries on the machine: administrator rights of the process and whether a
// path lies on a network file system.
#pragma once

#include "foundation/base/ClasseFinalisable.h"
#include "foundation/base/Types.h"

namespace cy {

// True when the process runs with the administrator's rights (effective user root).
bool EstMembreAdministrateurs();

class TBVPartition : public TClasseNonInstanciable {
 public:
  // True when the path (or its nearest existing parent) lies on a network
  // file system (NFS, SMB/CIFS, AFS, Ceph, 9P, sshfs and other FUSE network
  // file systems...); false for an empty name and for local disks. Never raises.
  static bool EstDisqueDistant(const String& APartionName);
};

}  // namespace cy
