// An XML document being signed: read from UTF-8 bytes without DTD, entity or
// network, given an enveloped signature by a certificate's private key
// (ICertificat::SignerXml), and written back as UTF-8 text.
#pragma once

#include <memory>
#include <string>

#include "foundation/base/Exception.h"
#include "foundation/base/Types.h"

struct x509_st;
struct evp_pkey_st;

namespace cy {

// Signature methods (signature and digest of the signed reference).
inline constexpr const char16_t* cSignatureXmlRsaSha1 = u"http://www.w3.org/2000/09/xmldsig#rsa-sha1";
inline constexpr const char16_t* cSignatureXmlRsaSha256 = u"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256";
inline constexpr const char16_t* cSignatureXmlRsaSha384 = u"http://www.w3.org/2001/04/xmldsig-more#rsa-sha384";
inline constexpr const char16_t* cSignatureXmlRsaSha512 = u"http://www.w3.org/2001/04/xmldsig-more#rsa-sha512";
// Canonicalisation methods.
inline constexpr const char16_t* cCanonicalisationXmlExclusive = u"http://www.w3.org/2001/10/xml-exc-c14n#";
inline constexpr const char16_t* cCanonicalisationXmlInclusive = u"http://www.w3.org/TR/2001/REC-xml-c14n-20010315";

CY_RESOURCESTRING(SignatureXml, SMethodeSignatureXmlInconnue, u"Méthode de signature XML inconnue : %s");
CY_RESOURCESTRING(SignatureXml, SMethodeCanonicalisationXmlInconnue, u"Méthode de canonicalisation XML inconnue : %s");
CY_RESOURCESTRING(SignatureXml, SSignatureXmlImpossible, u"Signature XML impossible : %s");
CY_RESOURCESTRING(SignatureXml, SDocumentSignatureXmlVide, u"Le document à signer n'a pas d'élément racine.");

class TSignatureXml {
 public:
  // Raises EXmlErreur when the text is not well-formed XML or holds a DTD
  // (hence any entity declaration).
  static TSignatureXml Ouvrir(const std::string& ADocumentUtf8);
  TSignatureXml(TSignatureXml&&) noexcept;
  TSignatureXml& operator=(TSignatureXml&&) noexcept;
  ~TSignatureXml();

  // The document as UTF-8 text with its declaration, signature included.
  std::string Encoder() const;

  // Appends to the root element a Signature element that signs the whole
  // document (reference URI "", enveloped-signature transform then the
  // canonicalisation method, digest of the signature method's family), with
  // the certificate's encoded bytes as key information. The methods are the
  // algorithm URIs above. Called by ICertificat::SignerXml, which has checked
  // the private key.
  void Signer(x509_st* ACertificat, evp_pkey_st* AClePrivee, const String& AMethodeSignature,
              const String& AMethodeCanonicalisation);

 private:
  struct TDonnees;
  explicit TSignatureXml(std::unique_ptr<TDonnees> ADonnees);
  std::unique_ptr<TDonnees> FDonnees;
};

}  // namespace cy
