// Deployment secret files: small files, open to their owner only, that hold
// the keys the program must not carry, as "name=hexadecimal" lines.
#pragma once

#include <initializer_list>
#include <vector>

#include "foundation/base/ResourceString.h"
#include "foundation/base/Types.h"

namespace cy {

// The texts a caller raises for each refusal, each taking the file's path.
struct TypeMessagesSecretDeploiement {
  const TResourceString& Introuvable;  // missing or unreadable
  const TResourceString& NonProtege;   // a link, not a regular file, or open to group or others
  const TResourceString& MalForme;     // too large, a line that is no "name=hex", a name unknown or repeated
};

// Reads the values named ANoms from the file AChemin, in the order of ANoms
// (an empty array for a name the file does not hold). The file is opened
// without following a link and checked on the open descriptor; blank lines
// and lines beginning with "#" are skipped. Clear copies of the file's text
// are wiped; the caller wipes the values it gets once it has obfuscated them.
std::vector<TBytes> LireFichierSecretDeploiement(const String& AChemin, std::initializer_list<const char16_t*> ANoms,
                                                 const TypeMessagesSecretDeploiement& AMessages);

}  // namespace cy
