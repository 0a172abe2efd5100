// Requests between the processes of one application, used to ask a sibling
// instance to stop. On Linux a request is a signal sent to the processes of
// the same account running the same program (SIGTERM for a stop, which is
// also how systemd stops a service); the kernel refuses other accounts'.
#pragma once

#include "foundation/base/TypeInfo.h"
#include "foundation/base/Types.h"

namespace cy {

CY_ENUM(TypeOperationInterProcessus, OIP_ArretDemande);

// An inter-process request: its name ("monappli#OIP_ArretDemande", the
// application name in lower case) and how it is delivered.
struct TypeMessageInterProcessus {
  String Nom;
  String NomApplication;  // lower case, without a ".exe" ending
  Integer Signal = 0;
};

TypeMessageInterProcessus MessageInterProcessus(const String& ANomApplication, TypeOperationInterProcessus AOperation);

// Delivers the request to every other process of the calling account whose
// program is the application; with AAvecSession only to those of the
// caller's session. Answers how many processes received it.
Integer DiffuserMessageInterProcessus(const TypeMessageInterProcessus& AMessage, bool AAvecSession);

}  // namespace cy
