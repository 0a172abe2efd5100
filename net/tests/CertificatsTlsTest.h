// Test certificates made with OpenSSL in the tests themselves (EC P-256
// keys, an authority and the certificates it issues), written as PEM files
// in a temporary folder that the fixture removes.
#pragma once

#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace test_CertificatsTls {

using TCle = std::shared_ptr<EVP_PKEY>;
using TCert = std::shared_ptr<X509>;

inline TCle NouvelleCle() {
  EVP_PKEY* P = EVP_EC_gen("P-256");
  if (!P) throw std::runtime_error("EVP_EC_gen");
  return TCle(P, &EVP_PKEY_free);
}

struct TOptionsCertificat {
  std::string Nom = "serveur.test";
  std::vector<std::string> Dns;
  bool Autorite = false;
  // Extended key usages as OpenSSL writes them; empty for no extension.
  std::string UsagesEtendus = "serverAuth";
  long DebutSecondes = -3600;
  long FinSecondes = 30L * 86400;
  long Serie = 1;
};

inline void AjouterExtension(X509* C, X509V3_CTX* AContexte, int ANid, const std::string& AValeur) {
  X509_EXTENSION* E = X509V3_EXT_conf_nid(nullptr, AContexte, ANid, AValeur.c_str());
  if (!E) throw std::runtime_error("X509V3_EXT_conf_nid");
  X509_add_ext(C, E, -1);
  X509_EXTENSION_free(E);
}

// Self-signed without an issuer.
inline TCert NouveauCertificat(const TOptionsCertificat& O, EVP_PKEY* ACle, X509* AEmetteur = nullptr,
                               EVP_PKEY* ACleEmetteur = nullptr) {
  X509* C = X509_new();
  X509_set_version(C, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(C), O.Serie);
  X509_gmtime_adj(X509_getm_notBefore(C), O.DebutSecondes);
  X509_gmtime_adj(X509_getm_notAfter(C), O.FinSecondes);
  X509_set_pubkey(C, ACle);
  X509_NAME* N = X509_get_subject_name(C);
  X509_NAME_add_entry_by_txt(N, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(O.Nom.c_str()), -1, -1, 0);
  X509_set_issuer_name(C, AEmetteur ? X509_get_subject_name(AEmetteur) : N);
  X509V3_CTX LContexte;
  X509V3_set_ctx(&LContexte, AEmetteur ? AEmetteur : C, C, nullptr, nullptr, 0);
  if (O.Autorite) {
    AjouterExtension(C, &LContexte, NID_basic_constraints, "critical,CA:TRUE");
    AjouterExtension(C, &LContexte, NID_key_usage, "critical,keyCertSign,cRLSign");
  } else {
    AjouterExtension(C, &LContexte, NID_basic_constraints, "CA:FALSE");
    AjouterExtension(C, &LContexte, NID_key_usage, "critical,digitalSignature,keyEncipherment");
  }
  if (!O.UsagesEtendus.empty()) AjouterExtension(C, &LContexte, NID_ext_key_usage, O.UsagesEtendus);
  std::string LNoms;
  for (const std::string& D : O.Dns) LNoms += (LNoms.empty() ? "DNS:" : ",DNS:") + D;
  if (!LNoms.empty()) AjouterExtension(C, &LContexte, NID_subject_alt_name, LNoms);
  if (!X509_sign(C, ACleEmetteur ? ACleEmetteur : ACle, EVP_sha256())) {
    X509_free(C);
    throw std::runtime_error("X509_sign");
  }
  return TCert(C, &X509_free);
}

inline std::string Pem(X509* C) {
  BIO* B = BIO_new(BIO_s_mem());
  PEM_write_bio_X509(B, C);
  char* P = nullptr;
  const long N = BIO_get_mem_data(B, &P);
  std::string R(P, static_cast<std::size_t>(N));
  BIO_free(B);
  return R;
}

inline std::string Pem(EVP_PKEY* K) {
  BIO* B = BIO_new(BIO_s_mem());
  PEM_write_bio_PrivateKey(B, K, nullptr, nullptr, 0, nullptr, nullptr);
  char* P = nullptr;
  const long N = BIO_get_mem_data(B, &P);
  std::string R(P, static_cast<std::size_t>(N));
  BIO_free(B);
  return R;
}

inline void EcrireFichier(const std::string& AChemin, const std::string& AContenu, mode_t AMode = 0600) {
  std::ofstream(AChemin, std::ios::binary | std::ios::trunc) << AContenu;
  ::chmod(AChemin.c_str(), AMode);
}

// A temporary folder, removed with everything in it.
struct TDossierTemporaire {
  std::string Chemin;
  TDossierTemporaire() {
    char LModele[] = "/tmp/cy-tls-XXXXXX";
    if (!::mkdtemp(LModele)) throw std::runtime_error("mkdtemp");
    Chemin = LModele;
  }
  ~TDossierTemporaire() {
    std::error_code E;
    std::filesystem::remove_all(Chemin, E);
  }
  std::string operator/(const std::string& ANom) const { return Chemin + "/" + ANom; }
};

// An authority with the certificates it issued, written to files.
struct TJeuCertificats {
  TCle CleAutorite = NouvelleCle();
  TCert Autorite;
  explicit TJeuCertificats(const std::string& ANom = "Autorite de test") {
    TOptionsCertificat O;
    O.Nom = ANom;
    O.Autorite = true;
    O.UsagesEtendus.clear();
    O.FinSecondes = 365L * 86400;
    Autorite = NouveauCertificat(O, CleAutorite.get());
  }
  // Writes "<nom>.pem" and "<nom>.key" (mode 0600) and returns the key.
  TCle Emettre(const TDossierTemporaire& D, const std::string& ANomFichier, TOptionsCertificat O) {
    TCle K = NouvelleCle();
    static long sSerie = 100;
    O.Serie = ++sSerie;
    TCert C = NouveauCertificat(O, K.get(), Autorite.get(), CleAutorite.get());
    EcrireFichier(D / (ANomFichier + ".pem"), Pem(C.get()), 0644);
    EcrireFichier(D / (ANomFichier + ".key"), Pem(K.get()), 0600);
    return K;
  }
  void EcrireAutorite(const std::string& AChemin) const { EcrireFichier(AChemin, Pem(Autorite.get()), 0644); }
};

}  // namespace test_CertificatsTls
