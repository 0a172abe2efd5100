// X.509 certificates and certificate stores over OpenSSL: a certificate with
// its optional private key (ICertificat), a store (IMagasinCertificats) kept
// as a folder of PEM/PKCS#12 files per store name (private keys mode 0600),
// password-protected PKCS#12 images opened in memory, and the per-thread
// cache of the deployment's own certificates with private keys.
#pragma once

#include "foundation/base/ObjetInterfacable.h"
#include "foundation/base/TypeInfo.h"
#include "foundation/security/Offuscation.h"
#include "foundation/system/BCryptVerifie.h"

struct x509_st;
struct evp_pkey_st;

namespace cy {

class TSignatureXml;

// Key usages (GetUsagesCle).
inline constexpr Cardinal cUsageChiffrementSeul = 0x001;
inline constexpr Cardinal cUsageSignatureCRL = 0x002;
inline constexpr Cardinal cUsageSignatureCRLHorsLigne = 0x004;
inline constexpr Cardinal cUsageSignatureCertificat = 0x008;
inline constexpr Cardinal cUsageAccordCle = 0x010;
inline constexpr Cardinal cUsageChiffrementDonnees = 0x020;
inline constexpr Cardinal cUsageChiffrementCle = 0x040;
inline constexpr Cardinal cUsageNonRepudiation = 0x080;
inline constexpr Cardinal cUsageSignatureNumerique = 0x100;
// Extended usages (GetUsagesEtendus).
inline constexpr Cardinal cUsageEtenduAuthentificationClient = 1;
inline constexpr Cardinal cUsageEtenduAuthentificationServeur = 2;
inline constexpr Cardinal cUsageEtenduConnexionCarteAPuce = 4;

// Name forms of GetEmetteur/GetSujet: values only, OID=value, or X.500 ("CN=a, O=b").
inline constexpr Cardinal CERT_SIMPLE_NAME_STR = 1;
inline constexpr Cardinal CERT_OID_NAME_STR = 2;
inline constexpr Cardinal CERT_X500_NAME_STR = 3;

// RSA paddings (the flags of enciphering): PKCS#1 v1.5 or OAEP with the
// digest named in the padding information.
inline constexpr Cardinal BCRYPT_PAD_PKCS1 = 2;
inline constexpr Cardinal BCRYPT_PAD_OAEP = 4;
inline constexpr Cardinal CRYPT_OAEP = 0x40;
struct TypeInfosBourrage {
  String AlgorithmeHachage;  // "SHA1", "SHA256"...
};

// Certificate properties answered by GetPropriete.
inline constexpr Cardinal CERT_MD5_HASH_PROP_ID = 4;
inline constexpr Cardinal CERT_SHA1_HASH_PROP_ID = 3;
inline constexpr Cardinal CERT_FRIENDLY_NAME_PROP_ID = 11;
inline constexpr Cardinal CERT_SHA256_HASH_PROP_ID = 107;

// Where the private keys of an opened PKCS#12 image live. They are always
// kept for the process only here: the image is the deployment's key set.
CY_ENUM(TypeOptionStockageClesPriveesPfx, oscOrdinateur, oscUtilisateur, oscProcessus);

CY_RESOURCESTRING(Certificat, SClePriveeInaccessible, u"Impossible d'accéder à la clé privée du certificat.");
CY_RESOURCESTRING(Certificat, SClePubliqueInaccessible, u"Impossible d'accéder à la clé publique du certificat.");
CY_RESOURCESTRING(Certificat, SHorsValidite,
                  u"Le certificat ne peut pas être utilisé hors de sa période de validité.");
CY_RESOURCESTRING(Certificat, SFonctionnaliteNonImplementee, u"Fonctionnalité non implémentée");

// A certificate. Public-key operations use the certificate's key; private-key
// operations check that a private key is there first (VerifierClePrivee).
// One object is used by one thread at a time.
struct ICertificat : virtual IInterface {
  CY_INTERFACE(ICertificat, "{4B874E05-3674-4486-A202-ED29CC1A5BA1}")
  virtual String GetEmetteur(Cardinal ATypeChaine) = 0;
  virtual String GetSujet(Cardinal ATypeChaine) = 0;
  virtual Cardinal GetUsagesEtendus() = 0;
  virtual bool PossedeClePrivee() = 0;
  virtual Cardinal GetUsagesCle() = 0;
  // Milliseconds since 1601-01-01 UTC.
  virtual Int64 GetDebutValidite() = 0;
  virtual Int64 GetFinValidite() = 0;
  // MD5, SHA-1 or SHA-256 of the encoded certificate; other algorithms raise
  // "Fonctionnalité non implémentée".
  virtual TBytes GetEmpreinte(BCRYPT_ALG_HANDLE AAlgorithme) = 0;
  virtual String GetNomConvivial() = 0;
  // DNS names of the subject-alternative-name extension.
  virtual TArray<String> GetNomsAlternatifs() = 0;
  virtual TBytes GetIdentifiantCleSujet() = 0;
  virtual TBytes GetIdentifiantCleAutorite() = 0;
  virtual String GetUrlEmetteur() = 0;
  // The OpenSSL certificate; with ADetacher the caller takes over its reference.
  virtual x509_st* GetContexte(bool ADetacher) = 0;
  // A missing property gives an empty array.
  virtual TBytes GetPropriete(Cardinal AIdPropriete) = 0;
  // Sets the mode of the private key's file in its store from an octal text
  // ("0600"); modes giving access to others are refused.
  virtual void DefinirDroitsCle(const String& ADroits) = 0;
  // PKCS#1 v1.5 signature of the digest of the data.
  virtual TBytes Signer(const TBytes& ADonnees, BCRYPT_ALG_HANDLE AHachage) = 0;
  // Enveloped XML signature of the whole document with the private key, the
  // certificate's encoded bytes as key information; the methods are
  // algorithm URIs (cSignatureXmlRsaSha256, cCanonicalisationXmlExclusive...).
  virtual void SignerXml(TSignatureXml& ASignature, const String& AMethodeSignature,
                         const String& AMethodeCanonicalisation) = 0;
  // Raises EExceptionChiffrement when the signature is wrong.
  virtual void VerifierSignature(const TBytes& ADonnees, const TBytes& ASignature, BCRYPT_ALG_HANDLE AHachage) = 0;
  virtual TBytes Chiffrer(const void* ABuffer, Integer ALongueur, const TypeInfosBourrage* ABourrage,
                          Cardinal AFlags, Cardinal AFlagsCapi) = 0;
  virtual bool TryDechiffrer(const void* ABuffer, Integer ALongueur, const TypeInfosBourrage* ABourrage,
                             Cardinal AFlags, Cardinal AFlagsCapi, TBytes& AResultat) = 0;
  // Same issuer (X.500 text) and serial number (least significant byte
  // first; missing most significant zero bytes allowed).
  virtual bool EstEmisPar(const String& AEmetteur, const TBytes& ANumeroSerie) = 0;
  virtual IPtr<ICertificat> Dupliquer() = 0;
  virtual bool EstValideA(Int64 AMsDepuis1601) = 0;
  virtual void VerifierValidite() = 0;
  virtual void VerifierClePrivee() = 0;
};

struct IMagasinCertificats : virtual IInterface {
  CY_INTERFACE(IMagasinCertificats, "{EFB255D9-8E5D-4655-94E5-687C46936CA1}")
  // The store's folder; empty for a store held in memory.
  virtual String GetHandle() = 0;
  virtual TArray<IPtr<ICertificat>> GetCertificats() = 0;
  // Adds (or replaces) the certificate with its private key when it has one.
  virtual IPtr<ICertificat> Ajouter(const IPtr<ICertificat>& ACertificat, const String& ADroitsCle) = 0;
  virtual void Supprimer(const IPtr<ICertificat>& ACertificat) = 0;
  // 16 bytes MD5, 20 SHA-1, 32 SHA-256; another length raises
  // "La valeur de hachage n'a pas la taille attendue".
  virtual IPtr<ICertificat> ChercherParEmpreinte(const TBytes& AEmpreinte) = 0;
  // The first certificate whose subject (X.500 text) contains the text.
  virtual IPtr<ICertificat> ChercherParSujet(const String& ATexte) = 0;
  virtual IPtr<ICertificat> ChercherParEmetteurEtNumeroSerie(const String& AEmetteur, const TBytes& ANumeroSerie) = 0;
};

// How certificate keys are reached, process-wide: 0 at start; the start-up
// test of the certificate cipher sets 2 when the certificate path fails it.
// With one cryptographic library there is no second key path to switch to,
// so the mode only records that outcome for whoever reads it.
Byte ModeApiCertificats();
void DefinirModeApiCertificats(Byte AMode);

// A certificate over an OpenSSL certificate (a reference is taken) and its
// private key, when any.
IPtr<ICertificat> CreerCertificat(x509_st* AContexte, evp_pkey_st* AClePrivee = nullptr);
// PEM or DER bytes of a certificate (and optionally a PEM private key).
IPtr<ICertificat> CreerCertificatDepuisOctets(const TBytes& ACertificat, const TBytes& AClePrivee = {});
IPtr<ICertificat> DupliquerCertificat(const IPtr<ICertificat>& ACertificat);
// The serial number as the system keeps it: least significant byte first.
TBytes GetNumeroSerie(const IPtr<ICertificat>& ACertificat);

// The roots under which stores live (a folder per store name): the machine's
// and the user's. Defaults: /etc/calyra/certificats and the user's
// configuration folder (XDG) + /calyra/certificats.
void DefinirRacinesMagasinsCertificats(const String& AMachine, const String& AUtilisateur);
// Opens an existing store folder.
IPtr<IMagasinCertificats> OuvrirMagasinSysteme(const String& ANom, bool AMachine);
// A store over any folder (created when missing, mode 0700).
IPtr<IMagasinCertificats> OuvrirMagasinDossier(const String& ADossier);
// A password-protected PKCS#12 image opened in memory; the password is
// de-obfuscated only for the call.
IPtr<IMagasinCertificats> OuvrirPfx(const TBytes& AFichier, const TypeMotDePasseOffusque& AMotDePasse,
                                    TypeOptionStockageClesPriveesPfx AOption, bool AExportable);

// The deployment's own certificates with private keys: PKCS#12 files named
// "C" + SHA-1 thumbprint in upper-case hexadecimal + ".p12" in a folder, all
// protected by one password read from a deployment file that must be mode
// 0600. Requests for oscProcessus without export are cached per thread.
class TSingletonCacheChargementCertificatsEnRessource {
 public:
  TSingletonCacheChargementCertificatsEnRessource() = delete;
  static void DefinirSource(const String& ADossier, const String& AFichierMotDePasse);
  static IPtr<ICertificat> ChargerCertificatPrive(const TBytes& AEmpreinte, TypeOptionStockageClesPriveesPfx AOption,
                                                  bool AExportable);
  static void ViderCache();
  // How many files were read by the calling thread (for checking the cache).
  static Integer NombreLectures();
};

}  // namespace cy
