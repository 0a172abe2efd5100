// Where and how an HTTP service is published (listening address and port,
// TLS, root, public address), the URL prefix built from it, and the table of
// registered URL prefixes through which the HTTP server picks the service of
// a request: several services may share one address and port under
// different roots, and the longest matching root wins.
#pragma once

#include <vector>

#include "foundation/base/ResourceString.h"
#include "foundation/base/TypeInfo.h"
#include "foundation/base/Types.h"

namespace cy {

CY_RESOURCESTRING(ParametresPublication, SPrefixeUrlInvalide, u"Le préfixe d'URL \"%s\" n'est pas valide.");
CY_RESOURCESTRING(ParametresPublication, SPrefixeUrlDejaEnregistre, u"Le préfixe d'URL \"%s\" est déjà enregistré.");

struct TypeParametresPublicationV1;

// AdresseIPEcoute: empty or "0.0.0.0" for every address. Racine: without
// slashes, may be empty. The field order is the exchanged one.
#define CY_CHAMPS_TypeParametresPublication(C)                                                                  \
  C(String, AdresseIPEcoute) C(Word, PortTcpEcoute) C(String, AdresseIPEcouteAdmin) C(Word, PortTcpAdmin)     \
  C(Boolean, Chiffre) C(String, Racine) C(TArray<String>, AdressesIPLocale) C(String, NomMachineLocal)        \
  C(String, AdressePublique) C(Word, PortTcpPublic) C(TDateTime, DateDerniereUtilisation)
struct TypeParametresPublication {
  CY_CHAMPS_RECORD(TypeParametresPublication)

  TypeParametresPublication() = default;
  // Texts and arrays copied, ports read as integers (0 when a text is not an
  // unsigned 16-bit integer).
  explicit TypeParametresPublication(const TypeParametresPublicationV1& AV1);

  // "http://+:8080/Svc/", "https://192.168.1.10:443/".
  String GetPrefixeUrl() const;
  // Empty without a machine name; else the URL of the machine name
  // lower-cased on the listening port (80 for 0), with "/root/" as its path.
  String GetUrlLocale() const;
  // AdressePublique when set, else GetUrlLocale.
  String GetUrlPublique() const;
};
CY_DECLARER_TYPEINFO_RECORD(TypeParametresPublication);

// The earlier stored form: the ports are texts.
struct TypeParametresPublicationV1 {
  String AdresseIPEcoute;
  String PortTcpEcoute;
  String AdresseIPEcouteAdmin;
  String PortTcpAdmin;
  Boolean Chiffre = false;
  String Racine;
  TArray<String> AdressesIPLocale;
  String NomMachineLocal;
  String AdressePublique;
  String PortTcpPublic;
  TDateTime DateDerniereUtilisation;
};

// A URL prefix split into its parts: "scheme://host:port/root/".
struct TypePrefixeUrl {
  Boolean Https = false;
  // "+" (every host) or an address or host name, lower-cased; an IPv6
  // address without its brackets.
  String Hote;
  Word Port = 0;
  // Begins and ends with "/" ("/" for none).
  String Racine;

  // Raises EArgumentException "Le préfixe d'URL ... n'est pas valide.".
  static TypePrefixeUrl Decomposer(const String& APrefixe);
  static Boolean EssayerDecomposer(const String& APrefixe, TypePrefixeUrl& R);
  // Every host ("+", "*", empty, "0.0.0.0" or "::").
  Boolean EstTousHotes() const { return Hote == u"+"; }
};

// The registered URL prefixes of one server, each with the context value of
// its service. Not locked: the server registers its prefixes before it
// listens and only reads the table afterwards.
class TTablePrefixesUrl {
 public:
  struct TypeEntree {
    TypePrefixeUrl Prefixe;
    String Texte;
    UInt64 Contexte = 0;
    // The root upper-cased, compared with each request's path.
    String RacineMaj;
  };

  // Raises on an invalid prefix, and EListError "... est déjà enregistré."
  // for a prefix already registered (same scheme, host, port and root,
  // ignoring case).
  void Ajouter(const String& APrefixe, UInt64 AContexte);
  // False when the prefix was not registered.
  Boolean Enlever(const String& APrefixe);
  Integer Count() const { return static_cast<Integer>(FEntrees.size()); }
  const std::vector<TypeEntree>& Entrees() const { return FEntrees; }

  // The entry of a request that arrived on the local address and port (the
  // address as text, e.g. "127.0.0.1"), for the Host header's name, with
  // its decoded path: among the entries of the same scheme and port whose
  // host is every host, the local address or the Host name (ignoring case),
  // and whose root begins the path at a segment boundary (ignoring case; the
  // path "/Svc" matches the root "/Svc/"), the one with the longest root; a
  // named host before every host at equal length. None when nothing matches.
  const TypeEntree* Trouver(Boolean AHttps, const String& AAdresseLocale, Word APort, const String& ANomHote,
                            const String& AChemin) const;

 private:
  std::vector<TypeEntree> FEntrees;
};

}  // namespace cy
