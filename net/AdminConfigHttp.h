// The TLS certificate bindings of the HTTP server and their check before an
// HTTPS publication starts. The bindings live in a file that the machine's
// administrator owns (root or the service's account, writable by its owner
// only), one binding per line, fields separated by blanks:
//
//   # comment
//   0.0.0.0:443        /etc/calyra/tls/serveur.pem /etc/calyra/tls/serveur.key /etc/calyra/tls/chaine.pem
//   [::]:443           /etc/calyra/tls/serveur.pem /etc/calyra/tls/serveur.key
//   192.168.1.10:8443  /etc/calyra/tls/interne.pem /etc/calyra/tls/interne.key
//   exemple.fr:443     /etc/calyra/tls/exemple.pem /etc/calyra/tls/exemple.key /etc/calyra/tls/chaine.pem
//
// An IPv4 address, an IPv6 address in brackets or a host name, then the port;
// then absolute paths (without blanks) of the certificate (PEM, the server's
// certificate first, possibly followed by its chain), of its private key
// (PEM, not readable by other users) and optionally of a file of chain
// certificates. 0.0.0.0 and [::] are the default hosts of their family; a
// host-name binding is chosen by the name the client asks for (SNI).
#pragma once

#include <memory>

#include "foundation/base/Guid.h"
#include "foundation/base/ResourceString.h"
#include "foundation/security/Certificat.h"
#include "net/UtilitairesWinsock.h"

struct evp_pkey_st;

namespace cy {

CY_RESOURCESTRING(AdminConfigHttp, SConnexionConfigHttpEchec,
                  u"La connexion au service de configuration du serveur HTTP a échoué (0x%0:.8x) : %1:s");
CY_RESOURCESTRING(AdminConfigHttp, SDeconnexionConfigHttpEchec,
                  u"La déconnexion du service de configuration du serveur HTTP a échoué (0x%0:.8x) : %1:s");
CY_RESOURCESTRING(AdminConfigHttp, SInterrogationConfigHttpEchec,
                  u"L'interrogation du service de configuration du serveur HTTP a échoué (0x%0:.8x) : %1:s");
CY_RESOURCESTRING(AdminConfigHttp, SLiaisonInvalide, u"La liaison pour %0:s:%1:s est invalide : %2:s");
CY_RESOURCESTRING(AdminConfigHttp, SAucuneLiaisonPort,
                  u"Aucune liaison avec un certificat n'a été définie pour le port %d.");
CY_RESOURCESTRING(AdminConfigHttp, SMasqueIPv4, u"Masque réseau IP v4 :");
CY_RESOURCESTRING(AdminConfigHttp, SHoteDefautIPv4, u"Hôte par défaut pour IP v4");
CY_RESOURCESTRING(AdminConfigHttp, SHoteDefautIPv6, u"Hôte par défaut pour IP v6");
CY_RESOURCESTRING(AdminConfigHttp, SMasqueIPv6, u"Masque réseau IP v6 :");
CY_RESOURCESTRING(AdminConfigHttp, SMasqueAutre, u"Masque réseau :");
CY_RESOURCESTRING(AdminConfigHttp, SMasqueInvalide, u"Masque réseau invalide");
CY_RESOURCESTRING(AdminConfigHttp, SCertificatIntrouvableEmpreinte, u"Certificat introuvable %s");
// The bindings file of this platform.
CY_RESOURCESTRING(AdminConfigHttp, SFichierLiaisonsNonProtege,
                  u"Le fichier des liaisons de certificats \"%s\" est refusé : il doit être un fichier ordinaire "
                  u"appartenant à root ou au compte du service, modifiable par son seul propriétaire.");
CY_RESOURCESTRING(AdminConfigHttp, SFichierLiaisonsTropGrand,
                  u"Le fichier des liaisons de certificats \"%s\" est trop grand.");
CY_RESOURCESTRING(AdminConfigHttp, SLigneLiaisonInvalide,
                  u"Ligne %1:d du fichier des liaisons de certificats \"%0:s\" invalide : %2:s");
CY_RESOURCESTRING(AdminConfigHttp, SLigneNombreChamps,
                  u"une liaison s'écrit \"adresse:port certificat clé [chaîne]\".");
CY_RESOURCESTRING(AdminConfigHttp, SLignePointAttache,
                  u"\"%s\" n'est ni une adresse IP suivie d'un port, ni un nom d'hôte suivi d'un port.");
CY_RESOURCESTRING(AdminConfigHttp, SLigneCaractereControle, u"la ligne contient un caractère de contrôle.");
CY_RESOURCESTRING(AdminConfigHttp, SLigneCheminRelatif, u"le chemin \"%s\" doit être absolu.");
CY_RESOURCESTRING(AdminConfigHttp, SLigneDoublon, u"\"%s\" est déjà lié à un certificat.");
CY_RESOURCESTRING(AdminConfigHttp, SCleAccessibleAutres,
                  u"La clé privée \"%s\" ne doit être accessible ni en lecture ni en écriture aux autres "
                  u"utilisateurs.");
CY_RESOURCESTRING(AdminConfigHttp, SFichierCertificatIllisible, u"Le fichier \"%0:s\" est illisible : %1:s");

// The bindings file read by the HTTP server; "/etc/calyra/liaisons-certificats.conf"
// unless set at start-up (tests use a temporary folder).
void DefinirFichierLiaisonsCertificats(const String& AFichier);
String FichierLiaisonsCertificats();

// The files of a binding, once read.
struct TypeFichiersLiaison {
  // Its certificate (the first of the certificate file) with its private key
  // when the key file holds the matching key; none when the certificate file
  // is missing or holds no certificate.
  IPtr<ICertificat> Certificat;
  // The certificates served with it: those that follow it in its file, then
  // those of the chain file.
  TArray<IPtr<ICertificat>> Chaine;
  // The matching private key; none when absent or not matching.
  std::shared_ptr<evp_pkey_st> ClePrivee;
};

// One binding.
struct TypeLiaisonCertificat {
  // The bound address and port; all zero address for the default host. A
  // host-name binding holds the IPv4 any-address with its port.
  TypeAdresseSocket MasqueReseau{};
  // Host name of a host-name binding, lower-cased; empty for an address binding.
  String Hote;
  // SHA-1 of the bound certificate; empty when its file could not be read.
  TBytes EmpreinteCertificat;
  // No application registers bindings here: always the null GUID.
  TGUID AppId{};
  // Certificates are bound by file on this platform, not by store: empty.
  String NomMagasin;
  // Computed by MajChampsCalcules.
  String StrHote;
  String StrPortTcp;
  String ObjetCertificat;
  // The files named by the binding (absolute paths); the chain is optional.
  String FichierCertificat;
  String FichierCle;
  String FichierChaine;

  // StrPortTcp: the port of an IPv4 or IPv6 address in decimal, empty for
  // another family. StrHote: the host name, else a description of the
  // address. ObjetCertificat: the certificate's name, else "Certificat
  // introuvable" with the SHA-1 in hexadecimal (the certificate file's path
  // when it could not be read at all).
  void MajChampsCalcules();
  // Reads the certificate, key and chain files. Raises when the key file may
  // be read or written by other users, or when the chain file cannot be read.
  TypeFichiersLiaison LireFichiers() const;
  // The bound certificate with its private key; none when not found.
  IPtr<ICertificat> Certificat() const;
};

// The configuration side of the HTTP server: lists the certificate bindings
// and checks those of a port before an HTTPS publication starts.
class TAdminConfigHttp : public TObject {
  CY_CLASSE(TAdminConfigHttp, TObject)
 public:
  // AFichier: the bindings file, FichierLiaisonsCertificats() when empty. A
  // file that exists but cannot be read (access denied) sets AccesRefuse;
  // listing then raises.
  explicit TAdminConfigHttp(const String& AFichier);
  TAdminConfigHttp() : TAdminConfigHttp(String()) {}

  // The host-name bindings followed by the address bindings, each group in
  // the order of the file. None when the file does not exist. Raises
  // "L'interrogation du service..." when the file cannot be read, and the
  // file's own messages when it is not protected or a line is invalid.
  TArray<TypeLiaisonCertificat> ListerLiaisonsCertificats() const;
  // Raises unless the port has at least one binding and each binding of the
  // port is valid (VerifierCertificatServeur on its files); the message of
  // an invalid binding names its host and port.
  void VerifierLiaisonsCertificatsAveclePort(Word APort) const;
  // Creates the object, checks the port's bindings, frees it.
  static void VerifierLiaisonsPort(Word APort);

  const String& Fichier() const noexcept { return FFichier; }
  Boolean SupporteSni() const noexcept { return FSupporteSni; }
  Boolean IpV4Actif() const noexcept { return FIpV4Actif; }
  Boolean IpV6Actif() const noexcept { return FIpV6Actif; }
  Boolean AccesRefuse() const noexcept { return FAccesRefuse; }
  Boolean SansSupportHttpApi() const noexcept { return FSansSupportHttpApi; }

 private:
  String FFichier;
  Boolean FWSAStartupOk = true;
  Boolean FHttpInitializeOk = true;
  Boolean FSupporteSni = true;
  Boolean FIpV4Actif = false;
  Boolean FIpV6Actif = false;
  Boolean FAccesRefuse = false;
  Boolean FSansSupportHttpApi = false;
};

// Reads a bindings file as ListerLiaisonsCertificats does, computed fields
// filled; AFichier only names the file in messages when AContenu is given
// (the check of ownership and mode is the caller's then).
TArray<TypeLiaisonCertificat> LireTexteLiaisonsCertificats(const String& AFichier, std::string_view AContenu);

}  // namespace cy
