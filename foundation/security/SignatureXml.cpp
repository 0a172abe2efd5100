#include "foundation/security/SignatureXml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <xmlsec/crypto.h>
#include <xmlsec/errors.h>
#include <xmlsec/keys.h>
#include <xmlsec/openssl/evp.h>
#include <xmlsec/templates.h>
#include <xmlsec/transforms.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>

#include <climits>
#include <mutex>

#include "foundation/base/Chaine.h"
#include "foundation/system/DocumentXml.h"

namespace cy {

namespace detail_signaturexml {

// The last error the signature library reported on this thread, for the
// exception text (the library itself writes nothing to the console).
thread_local std::string tDerniereErreur;

extern "C" void RecevoirErreurXmlSec(const char*, int, const char*, const char* AObjet, const char* ASujet,
                                     int AErreur, const char* AMessage) {
  std::string L;
  if (AObjet) L += AObjet;
  if (ASujet) L += (L.empty() ? "" : ": ") + std::string(ASujet);
  if (const char* T = xmlSecErrorsGetMsg(static_cast<xmlSecSize>(AErreur))) L += (L.empty() ? "" : ": ") + std::string(T);
  if (AMessage && *AMessage) L += std::string(" (") + AMessage + ")";
  tDerniereErreur = L;
}

// The library and its OpenSSL engine are set up once for the process and
// kept until it ends: other threads may sign at any time.
void Initialiser() {
  static std::once_flag sFait;
  static bool sPret = false;
  std::call_once(sFait, [] {
    xmlInitParser();
    if (xmlSecInit() < 0) return;
    xmlSecErrorsSetCallback(RecevoirErreurXmlSec);
    if (xmlSecCheckVersion() != 1 || xmlSecCryptoAppInit(nullptr) < 0 || xmlSecCryptoInit() < 0) return;
    sPret = true;
  });
  if (!sPret) throw Exception(SSignatureXmlImpossible, String(u"xmlSecInit"));
}

[[noreturn]] void Echec(const char16_t* AEtape) {
  String L = AEtape;
  if (!tDerniereErreur.empty()) L += u" : " + UTF8ToString(tDerniereErreur);
  tDerniereErreur.clear();
  throw Exception(SSignatureXmlImpossible, L);
}

struct TLibererDocument {
  void operator()(xmlDocPtr D) const { xmlFreeDoc(D); }
};
struct TLibererContexte {
  void operator()(xmlSecDSigCtxPtr C) const { xmlSecDSigCtxDestroy(C); }
};
struct TLibererCle {
  void operator()(xmlSecKeyPtr K) const { xmlSecKeyDestroy(K); }
};

xmlSecTransformId Transformation(const String& AUri, xmlSecTransformUsage AUsage) {
  const std::string L = UTF8Encode(AUri);
  return xmlSecTransformIdListFindByHref(xmlSecTransformIdsGet(), reinterpret_cast<const xmlChar*>(L.c_str()), AUsage);
}

// The digest of the signed reference follows the signature method's family.
xmlSecTransformId CondensatDeLaMethode(const String& AMethode) {
  if (EndsStr(u"sha1", AMethode)) return xmlSecTransformSha1Id;
  if (EndsStr(u"sha384", AMethode)) return xmlSecTransformSha384Id;
  if (EndsStr(u"sha512", AMethode)) return xmlSecTransformSha512Id;
  return xmlSecTransformSha256Id;
}

// Template nodes are laid out with line breaks; these are dropped so that a
// reader that discards whitespace-only text reads the signed tree unchanged.
void RetirerBlancs(xmlNodePtr ANoeud) {
  for (xmlNodePtr N = ANoeud->children; N;) {
    xmlNodePtr LSuivant = N->next;
    if (N->type == XML_TEXT_NODE && xmlIsBlankNode(N)) {
      xmlUnlinkNode(N);
      xmlFreeNode(N);
    } else if (N->type == XML_ELEMENT_NODE) {
      RetirerBlancs(N);
    }
    N = LSuivant;
  }
}

}  // namespace detail_signaturexml

using namespace detail_signaturexml;

struct TSignatureXml::TDonnees {
  std::unique_ptr<xmlDoc, TLibererDocument> Document;
};

TSignatureXml::TSignatureXml(std::unique_ptr<TDonnees> ADonnees) : FDonnees(std::move(ADonnees)) {}
TSignatureXml::TSignatureXml(TSignatureXml&&) noexcept = default;
TSignatureXml& TSignatureXml::operator=(TSignatureXml&&) noexcept = default;
TSignatureXml::~TSignatureXml() = default;

TSignatureXml TSignatureXml::Ouvrir(const std::string& ADocumentUtf8) {
  Initialiser();
  if (ADocumentUtf8.size() > static_cast<std::size_t>(INT_MAX)) throw EXmlErreur(SXmlMalForme);
  // No entity substitution, no DTD loading, no network: a DTD is refused outright.
  const int LOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
  std::unique_ptr<xmlDoc, TLibererDocument> D(
      xmlReadMemory(ADocumentUtf8.data(), static_cast<int>(ADocumentUtf8.size()), nullptr, nullptr, LOptions));
  if (!D) throw EXmlErreur(SXmlMalForme);
  if (D->intSubset || D->extSubset) throw EXmlErreur(SXmlDtdInterdite);
  if (!xmlDocGetRootElement(D.get())) throw EXmlErreur(SDocumentSignatureXmlVide);
  auto L = std::make_unique<TDonnees>();
  L->Document = std::move(D);
  return TSignatureXml(std::move(L));
}

std::string TSignatureXml::Encoder() const {
  xmlChar* LTexte = nullptr;
  int N = 0;
  xmlDocDumpMemoryEnc(FDonnees->Document.get(), &LTexte, &N, "UTF-8");
  if (!LTexte) throw Exception(SSignatureXmlImpossible, String(u"xmlDocDumpMemoryEnc"));
  std::string R(reinterpret_cast<const char*>(LTexte), static_cast<std::size_t>(N));
  xmlFree(LTexte);
  return R;
}

void TSignatureXml::Signer(x509_st* ACertificat, evp_pkey_st* AClePrivee, const String& AMethodeSignature,
                           const String& AMethodeCanonicalisation) {
  Initialiser();
  tDerniereErreur.clear();
  const xmlSecTransformId LSignature = Transformation(AMethodeSignature, xmlSecTransformUsageSignatureMethod);
  if (LSignature == xmlSecTransformIdUnknown) throw Exception(SMethodeSignatureXmlInconnue, AMethodeSignature);
  const xmlSecTransformId LCanonicalisation =
      Transformation(AMethodeCanonicalisation, xmlSecTransformUsageC14NMethod);
  if (LCanonicalisation == xmlSecTransformIdUnknown)
    throw Exception(SMethodeCanonicalisationXmlInconnue, AMethodeCanonicalisation);

  xmlDocPtr D = FDonnees->Document.get();
  // The Signature element goes in the document before signing (the enveloped
  // transform finds it there); a failure takes it out again, so that the
  // document is left as it was.
  xmlNodePtr LNoeud = xmlSecTmplSignatureCreate(D, LCanonicalisation, LSignature, nullptr);
  if (!LNoeud) Echec(u"xmlSecTmplSignatureCreate");
  xmlAddChild(xmlDocGetRootElement(D), LNoeud);
  bool LSigne = false;
  struct TRetrait {
    xmlNodePtr& Noeud;
    bool& Signe;
    ~TRetrait() {
      if (!Signe) {
        xmlUnlinkNode(Noeud);
        xmlFreeNode(Noeud);
      }
    }
  } LRetrait{LNoeud, LSigne};

  xmlNodePtr LReference =
      xmlSecTmplSignatureAddReference(LNoeud, CondensatDeLaMethode(AMethodeSignature), nullptr,
                                      reinterpret_cast<const xmlChar*>(""), nullptr);
  if (!LReference || !xmlSecTmplReferenceAddTransform(LReference, xmlSecTransformEnvelopedId) ||
      !xmlSecTmplReferenceAddTransform(LReference, LCanonicalisation))
    Echec(u"xmlSecTmplSignatureAddReference");
  xmlNodePtr LInfosCle = xmlSecTmplSignatureEnsureKeyInfo(LNoeud, nullptr);
  xmlNodePtr LX509 = LInfosCle ? xmlSecTmplKeyInfoAddX509Data(LInfosCle) : nullptr;
  if (!LX509 || !xmlSecTmplX509DataAddCertificate(LX509)) Echec(u"xmlSecTmplKeyInfoAddX509Data");
  RetirerBlancs(LNoeud);

  std::unique_ptr<xmlSecKey, TLibererCle> LCle(xmlSecKeyCreate());
  if (!LCle) Echec(u"xmlSecKeyCreate");
  EVP_PKEY_up_ref(AClePrivee);
  xmlSecKeyDataPtr LValeur = xmlSecOpenSSLEvpKeyAdopt(AClePrivee);
  if (!LValeur) {
    EVP_PKEY_free(AClePrivee);
    Echec(u"xmlSecOpenSSLEvpKeyAdopt");
  }
  if (xmlSecKeySetValue(LCle.get(), LValeur) < 0) {
    xmlSecKeyDataDestroy(LValeur);
    Echec(u"xmlSecKeySetValue");
  }
  xmlSecKeyDataPtr LDonneesX509 = xmlSecKeyEnsureData(LCle.get(), xmlSecOpenSSLKeyDataX509Id);
  if (!LDonneesX509) Echec(u"xmlSecKeyEnsureData");
  // The key's own certificate, and the one written as key information.
  for (int I = 0; I < 2; ++I) {
    X509_up_ref(ACertificat);
    const int LResultat = I == 0 ? xmlSecOpenSSLKeyDataX509AdoptKeyCert(LDonneesX509, ACertificat)
                                 : xmlSecOpenSSLKeyDataX509AdoptCert(LDonneesX509, ACertificat);
    if (LResultat < 0) {
      X509_free(ACertificat);
      Echec(u"xmlSecOpenSSLKeyDataX509AdoptCert");
    }
  }

  std::unique_ptr<xmlSecDSigCtx, TLibererContexte> LContexte(xmlSecDSigCtxCreate(nullptr));
  if (!LContexte) Echec(u"xmlSecDSigCtxCreate");
  LContexte->signKey = LCle.release();
  if (xmlSecDSigCtxSign(LContexte.get(), LNoeud) < 0) Echec(u"xmlSecDSigCtxSign");
  LSigne = true;
}

}  // namespace cy
