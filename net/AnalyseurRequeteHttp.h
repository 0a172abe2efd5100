// The strict reading of an HTTP/1.x request head (request line and header
// section) as it arrives from a client: the first step of the HTTP server
// layer, kept apart from the sockets so it can be tested and fuzzed alone.
// Ambiguous framing is refused rather than guessed, since a proxy in front
// of the server could read the same bytes differently.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/base/Types.h"

namespace cy {

enum class TypeCadrageCorpsHttp : Byte {
  Aucun,     // no body
  Taille,    // Content-Length bytes
  Morceaux   // chunked transfer coding
};

enum class TypeResultatAnalyseHttp : Byte {
  Incomplet,  // the head is not complete yet: read more
  Complet,    // the head is read; ATailleEntete bytes were used
  Refuse      // answer AStatut and close the connection
};

struct TypeLimitesRequeteHttp {
  // The whole head, request line included (414 beyond when the request line
  // alone passes it, 431 otherwise).
  std::size_t TailleMaxEntetes = 65536;
};

struct TypeEnteteRequeteHttp {
  std::string Methode;
  // The request target as received.
  std::string Cible;
  Word VersionMajeure = 1;
  Word VersionMineure = 1;
  // In the order received, values without their surrounding blanks.
  std::vector<std::pair<std::string, std::string>> Entetes;
  TypeCadrageCorpsHttp Cadrage = TypeCadrageCorpsHttp::Aucun;
  UInt64 TailleCorps = 0;
  // "Expect: 100-continue".
  Boolean Continuer100 = false;
  // The connection may carry another request after this one.
  Boolean GarderConnexion = true;
  // The Host header ("" for an HTTP/1.0 request without one).
  std::string Hote;
  // The path percent-decoded, checked and with its dot segments resolved
  // (always begins with "/"; "*" for "OPTIONS *").
  String Chemin;
  // The query with its "?" as received, or empty.
  std::string Requete;
};

// Reads the head at the start of ATampon. Refusals: 400 (malformed request
// line, bare LF line ends, obsolete line folding, a header line without a
// colon or with blanks before it, control characters, Content-Length with
// Transfer-Encoding, differing or invalid Content-Lengths, a missing or
// repeated Host in HTTP/1.1, a bad target or path), 414 (request line too
// large), 431 (head too large),
// 417 (an expectation other than 100-continue), 501 (a transfer coding other
// than chunked), 505 (HTTP major version other than 1). Leading empty lines
// are skipped, as a client may send one after a body.
TypeResultatAnalyseHttp AnalyserEnteteRequeteHttp(std::string_view ATampon, const TypeLimitesRequeteHttp& ALimites,
                                                  TypeEnteteRequeteHttp& AEntete, std::size_t& ATailleEntete,
                                                  Word& AStatut);

// The path of a request target percent-decoded: False for a bad escape,
// bytes that are not UTF-8, NUL or another control character, ".."
// segments that would climb above the root, or a "." or ".." segment that a
// backslash (raw or "%5C") bounds, since routing reads a backslash as a
// slash. "." and ".." segments are resolved; "%2F" stays a slash.
Boolean DecoderCheminRequeteHttp(std::string_view AChemin, String& ACheminDecode);

}  // namespace cy
