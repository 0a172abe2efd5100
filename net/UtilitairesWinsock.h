// The socket toolbox shared by the endpoints, the link to the main server and
// the HTTP connection server: socket addresses to and from text, name
// resolution, typed views of an address, socket buffer sizes, byte reversal
// and the network exceptions with their French messages. Nothing here keeps
// a connection.
#pragma once

#include <sys/socket.h>

#include <span>

#include "foundation/base/Exception.h"

namespace cy {

CY_RESOURCESTRING(UtilitairesWinsock, SAdresseInvalideVersAdresse, u"Adresse invalide (WSAStringToAddress, %0:d) : %1:s");
CY_RESOURCESTRING(UtilitairesWinsock, SAdresseInvalideVersTexte, u"Adresse invalide (WSAAddressToString, %0:d) : %1:s");
CY_RESOURCESTRING(UtilitairesWinsock, SEchecResolutionDns,
                  u"Échec de la résolution DNS du nom \"%0:s\" (GetAddrInfoW, %1:d) : %2:s.\r\nVeuillez vérifier que "
                  u"l'adresse saisie \"%0:s\" est correcte.");
CY_RESOURCESTRING(UtilitairesWinsock, SAdresseProtocoleInvalide,
                  u"L'adresse n'est pas une adresse valide pour ce protocole.");
CY_RESOURCESTRING(UtilitairesWinsock, SActivationImpossibleApplication,
                  u"Impossible d'activer l'application sur le port %s %d car l'application %s utilise ce port.");
CY_RESOURCESTRING(UtilitairesWinsock, SActivationImpossiblePort,
                  u"Impossible d'activer l'application sur le port %s %d. Vérifiez qu'il n'est pas déjà utilisé par "
                  u"une autre application.");

// A socket address: the platform's 128-byte record (port in network order at
// offset 2, an IPv4 address at offset 4, an IPv6 address at offset 8).
using TypeAdresseSocket = sockaddr_storage;

// Sockets need no library start on this platform; kept so that every user of
// the socket services calls one entry point first.
inline void AssurerWinsock() noexcept {}

// The network exceptions.
class EExceptionReseau : public Exception {
  CY_CLASSE(EExceptionReseau, Exception)
 public:
  using Exception::Exception;
  EExceptionReseau() = default;
  virtual String ComposerMessage() const = 0;
};

// A TCP port that cannot be opened; the message names the program that holds
// it when the system lets us know.
class EActivationImpossible : public EExceptionReseau {
  CY_EXCEPTION(EActivationImpossible, EExceptionReseau)
 public:
  explicit EActivationImpossible(Integer APort);
  Integer PortNum() const noexcept { return FPortNum; }
  String ComposerMessage() const override;

 private:
  Integer FPortNum = 0;
};

// The name of the program listening on (or bound to) that TCP port, from the
// process table; empty when none is found or it is not ours to see.
String ProgrammeDetenteurPortTcp(Integer APort);

// A dotted IPv4 text with the leading zeros of its numbers dropped (so that
// none is read as octal): "010.001.000.001" gives "10.1.0.1".
String NormaliserTexteIPv4(const String& ATexte);

// AF_INET: "a.b.c.d" or "a.b.c.d:port" (normalised first); AF_INET6: an
// address with an optional zone ("%3", "%eth0"), bracketed when a port
// follows ("[fe80::1%2]:8080"). The record is zeroed first.
Boolean EssayerAdresseSocketDepuisTexte(Integer AFamille, const String& ATexte, TypeAdresseSocket& AAdresse);
// Raises "Adresse invalide (WSAStringToAddress, %0:d) : %1:s".
TypeAdresseSocket AdresseSocketDepuisTexte(Integer AFamille, const String& ATexte);
// a.b.c.d or the compressed IPv6 form, with ":port" (IPv6 in brackets) when
// the port is not 0; raises "Adresse invalide (WSAAddressToString, ...)".
String TexteDepuisAdresseSocket(const TypeAdresseSocket& AAdresse);

// One record per answer of the resolver, in its order; raises the French DNS
// message with the name, the resolver's code and its text.
TArray<TypeAdresseSocket> ResoudreNom(const String& ANom, const String& AService, Integer AFlags, Integer AFamille,
                                      Integer ATypeSocket, Integer AProtocole);
// The first IPv4 record, else the first record; raises EListError on an empty list.
TypeAdresseSocket ChoisirAdresseIPv4(const TArray<TypeAdresseSocket>& AAdresses);

// Raise "L'adresse n'est pas une adresse valide pour ce protocole." for another family.
const TypeAdresseSocket& VerifierAdresseIPv4(const TypeAdresseSocket& AAdresse);
const TypeAdresseSocket& VerifierAdresseIPv6(const TypeAdresseSocket& AAdresse);
Word GetPortIPv4(const TypeAdresseSocket& AAdresse);
Word GetPortIPv6(const TypeAdresseSocket& AAdresse);
// The address bytes in network order; the family is not checked.
TBytes GetOctetsIPv4(const TypeAdresseSocket& AAdresse);
TBytes GetOctetsIPv6(const TypeAdresseSocket& AAdresse);

// The template filled with the thread's last error code and its text.
Exception ErreurWinsock(const TResourceString& AModele);

// SO_RCVBUF and SO_SNDBUF; a failed read gives 0.
void LireTaillesTamponsSocket(int ASocket, Integer& ATailleReception, Integer& ATailleEnvoi);
// Sets each size that is above 0; failures are ignored.
void AffecterTaillesTamponsSocket(int ASocket, Integer ATailleReception, Integer ATailleEnvoi);

// Bytes 0 to AIndexDernier of the source, last first; -1 gives no bytes.
// Raises ERangeError when the index lies outside the source.
TBytes CopierOctetsInverses(std::span<const Byte> ASource, Integer AIndexDernier);

}  // namespace cy
