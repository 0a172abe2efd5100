#include <fcntl.h>
#include <gtest/gtest.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/base/Chaine.h"
#include "foundation/security/Certificat.h"
#include "foundation/security/SignatureXml.h"
#include "foundation/system/DocumentXml.h"

namespace cy {
namespace test_SignatureXmlTest {

namespace fs = std::filesystem;

// A self-signed signing certificate made at run time (no key in the sources).
struct TCertificatSignature {
  EVP_PKEY* Cle = EVP_RSA_gen(2048);
  X509* X = X509_new();
  TCertificatSignature() {
    X509_set_version(X, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(X), 4242);
    X509_NAME* N = X509_get_subject_name(X);
    X509_NAME_add_entry_by_txt(N, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>("Signature de test"),
                               -1, -1, 0);
    X509_set_issuer_name(X, N);
    X509_gmtime_adj(X509_getm_notBefore(X), -3600);
    X509_gmtime_adj(X509_getm_notAfter(X), 86400);
    X509_set_pubkey(X, Cle);
    X509V3_CTX C;
    X509V3_set_ctx(&C, X, X, nullptr, nullptr, 0);
    X509_EXTENSION* E = X509V3_EXT_conf_nid(nullptr, &C, NID_key_usage, "critical,digitalSignature");
    X509_add_ext(X, E, -1);
    X509_EXTENSION_free(E);
    X509_sign(X, Cle, EVP_sha256());
  }
  ~TCertificatSignature() {
    X509_free(X);
    EVP_PKEY_free(Cle);
  }
  IPtr<ICertificat> AvecCle() const { return CreerCertificat(X, Cle); }
  IPtr<ICertificat> SansCle() const { return CreerCertificat(X); }
  void EcrirePem(const fs::path& AChemin) const {
    FILE* F = std::fopen(AChemin.c_str(), "w");
    PEM_write_X509(F, X);
    std::fclose(F);
  }
};

// Runs a program with an argument vector (no shell); its output goes to the file.
int Executer(const std::vector<std::string>& AArguments, const fs::path& ASortie) {
  const pid_t P = fork();
  if (P == 0) {
    const int F = ::open(ASortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(F, 1);
    dup2(F, 2);
    std::vector<char*> V;
    for (const auto& A : AArguments) V.push_back(const_cast<char*>(A.c_str()));
    V.push_back(nullptr);
    execvp(V[0], V.data());
    _exit(127);
  }
  int S = 0;
  waitpid(P, &S, 0);
  return WIFEXITED(S) ? WEXITSTATUS(S) : -1;
}

std::string Lire(const fs::path& AChemin) {
  std::ifstream F(AChemin);
  std::stringstream S;
  S << F.rdbuf();
  return S.str();
}

bool OutilPresent() { return Executer({"xmlsec1", "--version"}, "/dev/null") == 0; }

String Message(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (const Exception& E) {
    return E.Message();
  }
  return u"(rien)";
}

struct SignatureXml : ::testing::Test {
  TCertificatSignature Certificat;
  fs::path Dossier;
  void SetUp() override {
    char M[] = "/tmp/cy-signxml-XXXXXX";
    Dossier = mkdtemp(M);
    Certificat.EcrirePem(Dossier / "cert.pem");
  }
  void TearDown() override { fs::remove_all(Dossier); }
  // xmlsec1's verdict on the signed text, with the certificate as the trusted key.
  int Verifier(const std::string& ATexte, std::string* ASortie = nullptr) {
    std::ofstream(Dossier / "signe.xml", std::ios::binary) << ATexte;
    const int R = Executer({"xmlsec1", "--verify", "--pubkey-cert-pem", (Dossier / "cert.pem").string(),
                            (Dossier / "signe.xml").string()},
                           Dossier / "verify.log");
    if (ASortie) *ASortie = Lire(Dossier / "verify.log");
    return R;
  }
};

const char* const cDocument =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Bulletin xmlns=\"urn:calyra:essai\" xmlns:n=\"urn:calyra:notes\">\n"
    "  <Eleve nom=\"Émilie\">Moyenne générale</Eleve>\n"
    "  <n:Note coefficient=\"2\">15,5</n:Note>\n"
    "</Bulletin>\n";

TEST_F(SignatureXml, SignatureEnveloppeeVerifieeParXmlsec1) {
  if (!OutilPresent()) GTEST_SKIP() << "xmlsec1 absent";
  struct TCas {
    const char16_t* Signature;
    const char16_t* Canonicalisation;
    const char* Condensat;
  };
  for (const TCas& C : {TCas{cSignatureXmlRsaSha256, cCanonicalisationXmlExclusive, "xmlenc#sha256"},
                        TCas{cSignatureXmlRsaSha1, cCanonicalisationXmlInclusive, "xmldsig#sha1"},
                        TCas{cSignatureXmlRsaSha512, cCanonicalisationXmlExclusive, "xmlenc#sha512"}}) {
    TSignatureXml S = TSignatureXml::Ouvrir(cDocument);
    Certificat.AvecCle()->SignerXml(S, C.Signature, C.Canonicalisation);
    const std::string LSigne = S.Encoder();
    std::string LSortie;
    EXPECT_EQ(Verifier(LSigne, &LSortie), 0) << LSortie << LSigne;
    // Enveloped, whole document, methods as asked, the certificate as key information.
    EXPECT_NE(LSigne.find("<Reference URI=\"\">"), std::string::npos) << LSigne;
    EXPECT_NE(LSigne.find("Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\""), std::string::npos);
    EXPECT_NE(LSigne.find("<SignatureMethod Algorithm=\"" + UTF8Encode(C.Signature) + "\"/>"), std::string::npos);
    EXPECT_NE(LSigne.find("<CanonicalizationMethod Algorithm=\"" + UTF8Encode(C.Canonicalisation) + "\"/>"),
              std::string::npos);
    EXPECT_NE(LSigne.find(C.Condensat), std::string::npos);
    EXPECT_NE(LSigne.find("<X509Certificate>MII"), std::string::npos);
    EXPECT_NE(LSigne.find("</Signature></Bulletin>"), std::string::npos) << "appended to the root";

    // The signature itself carries no layout whitespace: a document without
    // any, once signed, read by the program's document model (which drops
    // whitespace-only text) and written again, still verifies.
    TSignatureXml S2 = TSignatureXml::Ouvrir("<a xmlns=\"urn:x\"><b c=\"1\">d</b><e/></a>");
    Certificat.AvecCle()->SignerXml(S2, C.Signature, C.Canonicalisation);
    const std::string LCompact = S2.Encoder();
    TDocumentXml D = TDocumentXml::Creer();
    D.LoadFromBytes(LCompact.data(), LCompact.size());
    EXPECT_EQ(Verifier(D.SaveToUtf8(), &LSortie), 0) << LSortie << LCompact;

    // A changed mark no longer verifies.
    std::string LAltere = LSigne;
    LAltere.replace(LAltere.find("15,5"), 4, "18,5");
    EXPECT_NE(Verifier(LAltere), 0);
  }
}

TEST_F(SignatureXml, Refus) {
  TSignatureXml S = TSignatureXml::Ouvrir(cDocument);
  const std::string LAvant = S.Encoder();
  // No private key: refused before anything is added.
  EXPECT_EQ(Message([&] { Certificat.SansCle()->SignerXml(S, cSignatureXmlRsaSha256, cCanonicalisationXmlExclusive); }),
            u"Impossible d'accéder à la clé privée du certificat.");
  EXPECT_EQ(Message([&] { Certificat.AvecCle()->SignerXml(S, u"urn:inconnu", cCanonicalisationXmlExclusive); }),
            u"Méthode de signature XML inconnue : urn:inconnu");
  EXPECT_EQ(Message([&] { Certificat.AvecCle()->SignerXml(S, cSignatureXmlRsaSha256, cSignatureXmlRsaSha256); }),
            u"Méthode de canonicalisation XML inconnue : http://www.w3.org/2001/04/xmldsig-more#rsa-sha256");
  EXPECT_EQ(S.Encoder(), LAvant);
  // Documents from outside: no DTD (hence no entity), well-formed, a root element.
  EXPECT_THROW(TSignatureXml::Ouvrir("<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>"), EXmlErreur);
  EXPECT_THROW(TSignatureXml::Ouvrir("<a><b></a>"), EXmlErreur);
  EXPECT_THROW(TSignatureXml::Ouvrir(""), EXmlErreur);
}

}  // namespace test_SignatureXmlTest
}  // namespace cy
