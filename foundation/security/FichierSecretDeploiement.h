// Deployment secret files: small files, open to their owner only, that hold
// the keys the program must not carry, as "name=hexadecimal" lines.
#pragma once

#include <initializer_list>
#include <vector>

#include "foundation/base/ResourceString.h"
#include "foundation/base/Types.h"

namespace cy {

// The texts a caller raises for each refusal, each taking the file's path
// (and never any of its content).
struct TypeMessagesSecretDeploiement {
  const TResourceString& Introuvable;   // missing or unreadable
  const TResourceString& NonProtege;    // open to group or others
  const TResourceString& MalForme;      // too large, a line that is no "name=hex", a name unknown or repeated
  const TResourceString& NonOrdinaire;  // a link, a pipe, a device, a folder: anything but a regular file
  // Owned by another account than root or the one the service runs as; also
  // takes the owner's uid (%1:d) and the service's (%2:d).
  const TResourceString& Proprietaire;
};

// Reads the values named ANoms from the file AChemin, in the order of ANoms
// (an empty array for a name the file does not hold). The file is opened
// without following a link nor waiting on a pipe, and checked on the open
// descriptor: a regular file, owned by root or by the account the process runs
// as, open to its owner only. Blank lines and lines beginning with "#" are
// skipped. Clear copies of the file's text
// are wiped; the caller wipes the values it gets once it has obfuscated them.
std::vector<TBytes> LireFichierSecretDeploiement(const String& AChemin, std::initializer_list<const char16_t*> ANoms,
                                                 const TypeMessagesSecretDeploiement& AMessages);

}  // namespace cy
