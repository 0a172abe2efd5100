// The bytes of an HTTP/1.1 response head from a prepared exchange response:
// the server layer writes this head, then the body when the answer has one.
// The framing headers (Content-Length, Transfer-Encoding, Connection) belong
// to the layer, so those the exchange holds are replaced, never repeated.
#pragma once

#include <string>

#include "net/EchangeServeurHttp.h"

namespace cy {

struct TypeEcritureReponseHttp {
  // The request was a HEAD: the head announces the body, which is not sent.
  Boolean Head = false;
  // The connection is closed after this response ("Connection: close").
  Boolean Fermer = false;
  // An HTTP/1.0 client that asked to keep the connection ("Connection: keep-alive").
  Boolean GarderHttp10 = false;
  // The "Date" value ("Sun, 06 Nov 1994 08:49:37 GMT"); none when empty.
  std::string Date;
};

// 1xx, 204 and 304 answers carry no body, whatever the exchange holds.
Boolean StatutAvecCorps(Word AStatut);
// Whether the body follows the head.
Boolean CorpsEnvoye(const TypeReponseHttpPreparee& AReponse, const TypeEcritureReponseHttp& AEcriture);
// Status line (the reason of the status when the exchange set none) and
// headers, ended by the empty line.
std::string EcrireEnteteReponseHttp(const TypeReponseHttpPreparee& AReponse, const TypeEcritureReponseHttp& AEcriture);
// The current time in the form of the "Date" header.
std::string DateHttpActuelle();

}  // namespace cy
