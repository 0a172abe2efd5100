// A URL split into the parts the HTTP client works with (secure flag, scheme
// word, server, port, user, password, path, extra information) and joined
// back, without escaping or unescaping, with the Basic authorization line.
#pragma once

#include "foundation/base/Types.h"

namespace cy {

struct TypeUrlDecomposee {
  Boolean Https = false;
  // The scheme word as written before the first ':' ("http", "https", "ftp"...).
  String Protocole;
  // Host name or address (an IPv6 address without its brackets).
  String NomServeur;
  // The scheme's default port when the URL gives none.
  Word PortTcp = 0;
  String Identifiant;
  String MotDePasse;
  // The path, starting with a slash (empty when the URL has none).
  String ParamUrl;
  // What follows the path: the query with its "?", the fragment with its "#".
  String ExtraInfo;

  // Raises EExceptionWinhttp (complement "WinHttpCrackUrl") when the text is not a URL.
  static TypeUrlDecomposee Create(const String& AUrlComplete);

  // Fills the record from a full URL; False when the text is not a URL (the
  // fields other than Protocole are then left as they were). A scheme word
  // other than http and https is split as an http URL and kept in Protocole.
  Boolean TrySetUrlComplete(const String& AUrl);
  void SetUrlComplete(const String& AUrl);
  // The full URL from the parts (the default port left out), written with
  // Protocole as its scheme word when it is set; False and an empty text when
  // the parts do not make a URL.
  Boolean TryGetUrlComplete(String& AUrl) const;
  // Raises EExceptionWinhttp (complement "WinHttpCreateUrl").
  String GetUrlComplete() const;
  // "Authorization: Basic " and the Base64 of "user:password" in the ANSI
  // code page, without CR LF; empty when there is no user name.
  String AuthentificationBasique() const;
};

}  // namespace cy
