// Access rights of inter-process objects (sockets, files, shared objects)
// built from an SDDL text: on Linux they become the permission bits of the
// object and a check of the connecting peer's credentials (SO_PEERCRED).
// An object is never open to every local account: the widest grant reaches
// the owner's group.
#pragma once

#include "foundation/base/Interfaces.h"
#include "foundation/base/Types.h"

namespace cy {

// What an SDDL text grants, read once.
struct TypeDescripteurSecurite {
  Boolean Proprietaire = true;  // the creating account (always)
  Boolean Groupe = false;       // accounts of the creator's primary group
  Boolean Administrateur = false;  // root
  // Permission bits for a socket or file created with these rights (0600 or 0660).
  Cardinal Mode() const { return Groupe ? 0660u : 0600u; }
};

struct TypeAttributsSecurite {
  Cardinal Longueur = sizeof(TypeAttributsSecurite);
  const TypeDescripteurSecurite* Descripteur = nullptr;
  Boolean HeritageHandle = false;  // whether child processes inherit the object
};

struct IDroitsWindows : virtual IInterface {
  CY_INTERFACE(IDroitsWindows, "{bda1bc1e-ed79-4eec-b883-79764a01ef5b}")
  virtual const TypeAttributsSecurite* GetAttributsSecurite() = 0;
  virtual const TypeDescripteurSecurite* GetDescripteurSecurite() = 0;
  virtual Cardinal GetTailleDescripteurSecurite() = 0;
  // True when the process at the other end of the connected Unix socket is
  // granted by these rights (its credentials as the kernel gives them).
  virtual bool AccepterPair(int ADescripteurSocket) = 0;
};

// Rights of an SDDL text: "D:NO_ACCESS_CONTROL", or "D:" with ACEs
// "(A;flags;rights;;;SID)". Owner SIDs (OW, CO, CU) grant the creator;
// SY, BA, LS, NS grant root; the wide groups (WD, AU, IU, BU, NU, S-1-1-0,
// S-1-5-11) and "NO_ACCESS_CONTROL" grant the creator's group only. A
// malformed text raises "Le descripteur de sécurité n'a pas pu être créé
// [0x%0:.8x] : %1:s".
IPtr<IDroitsWindows> CreerDroitsWindows(const String& ASddl, bool AHeritageHandle);

// The text to append to a data-protection error on machines joined to a
// read-only domain controller; always empty here (no such key store).
String DiagnosticControleurDomaineEnLectureSeule();

}  // namespace cy
