#include <gtest/gtest.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <csignal>
#include <unistd.h>

#include <thread>

#include "CertificatsTlsTest.h"
#include "foundation/base/Chaine.h"
#include "net/AdminConfigHttp.h"
#include "net/FournisseurContexteTls.h"

using namespace cy;
using namespace test_CertificatsTls;

namespace test_FournisseurContexteTls {

struct TResultatPoignee {
  bool Reussie = false;
  std::string NomCertificat;  // CN of the certificate the server presented
  int Version = 0;
  bool CertificatVerifie = false;
  unsigned long ErreurServeur = 0;
};

std::string NomCommun(X509* C) {
  char L[256] = "";
  X509_NAME_get_text_by_NID(X509_get_subject_name(C), NID_commonName, L, sizeof L);
  return L;
}

// One handshake over a connected pair of sockets: the server side on the
// provider's context in a thread, the client side here, trusting only the
// test authority. AVersionMax 0 leaves the client's range alone.
TResultatPoignee Poignee(void* AContexteServeur, X509* AAutorite, const char* ANomServeur, int AVersionMin = 0,
                         int AVersionMax = 0) {
  TResultatPoignee R;
  int LSockets[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, LSockets) != 0) return R;
  std::thread LServeur([&] {
    SSL* S = SSL_new(static_cast<SSL_CTX*>(AContexteServeur));
    SSL_set_fd(S, LSockets[0]);
    if (SSL_accept(S) != 1) R.ErreurServeur = ERR_peek_last_error();
    else {
      char LOctet = 0;
      SSL_read(S, &LOctet, 1);  // waits for the client to finish its side
    }
    ERR_clear_error();
    SSL_free(S);
    ::shutdown(LSockets[0], SHUT_RDWR);
  });
  SSL_CTX* LClient = SSL_CTX_new(TLS_client_method());
  X509_STORE_add_cert(SSL_CTX_get_cert_store(LClient), AAutorite);
  SSL_CTX_set_verify(LClient, SSL_VERIFY_NONE, nullptr);  // the result is read afterwards
  if (AVersionMin) {
    // An old client: protocol versions and ciphers below today's defaults.
    SSL_CTX_set_security_level(LClient, 0);
    SSL_CTX_set_cipher_list(LClient, "ALL:@SECLEVEL=0");
    SSL_CTX_set_min_proto_version(LClient, AVersionMin);
  }
  if (AVersionMax) SSL_CTX_set_max_proto_version(LClient, AVersionMax);
  SSL* C = SSL_new(LClient);
  SSL_set_fd(C, LSockets[1]);
  if (ANomServeur) {
    SSL_set_tlsext_host_name(C, ANomServeur);
    SSL_set1_host(C, ANomServeur);
  }
  if (SSL_connect(C) == 1) {
    R.Reussie = true;
    R.Version = SSL_version(C);
    if (X509* P = SSL_get1_peer_certificate(C)) {
      R.NomCertificat = NomCommun(P);
      X509_free(P);
    }
    R.CertificatVerifie = SSL_get_verify_result(C) == X509_V_OK;
    SSL_write(C, "x", 1);
  }
  ERR_clear_error();
  SSL_free(C);
  SSL_CTX_free(LClient);
  ::shutdown(LSockets[1], SHUT_RDWR);
  LServeur.join();
  ::close(LSockets[0]);
  ::close(LSockets[1]);
  return R;
}

// Certificates for the default host, two named hosts and a host alone on
// its port, issued by one authority, with the bindings file naming them.
class FournisseurContexteTls : public ::testing::Test {
 protected:
  TDossierTemporaire D;
  TJeuCertificats Jeu;
  std::string Fichier = D / "liaisons.conf";

  void SetUp() override {
    ::signal(SIGPIPE, SIG_IGN);  // a side that gives up closes its socket under the other's writes
    std::filesystem::create_directories(D / "magasins");
    DefinirRacinesMagasinsCertificats(UTF8ToString(D / "magasins"), UTF8ToString(D / "magasins-utilisateur"));
    Jeu.EcrireAutorite(D / "autorite.pem");
    for (const char* N : {"defaut.test", "exemple.test", "autre.test", "seul.test", "local.test"}) {
      TOptionsCertificat O;
      O.Nom = N;
      O.Dns = {N};
      Jeu.Emettre(D, N, O);
    }
    TOptionsCertificat LExpire;
    LExpire.Nom = "expire.test";
    LExpire.DebutSecondes = -10L * 86400;
    LExpire.FinSecondes = -86400;
    Jeu.Emettre(D, "expire.test", LExpire);
    // The authority in the certificate file after the server's own, as a
    // full-chain file gives it, for one binding; in the chain file for the others.
    EcrireFichier(D / "plein.pem", Pem(NouveauCertificat(TOptionsCertificat{}, NouvelleCle().get()).get()));
    // A server certificate under an intermediate authority: the client
    // trusts only the root, so the server must send the intermediate.
    TOptionsCertificat LOptionsIntermediaire;
    LOptionsIntermediaire.Nom = "Intermediaire de test";
    LOptionsIntermediaire.Autorite = true;
    LOptionsIntermediaire.UsagesEtendus.clear();
    TCle LCleIntermediaire = NouvelleCle();
    TCert LIntermediaire = NouveauCertificat(LOptionsIntermediaire, LCleIntermediaire.get(), Jeu.Autorite.get(),
                                             Jeu.CleAutorite.get());
    TOptionsCertificat LOptionsChaine;
    LOptionsChaine.Nom = "chaine.test";
    LOptionsChaine.Dns = {"chaine.test"};
    TCle LCleChaine = NouvelleCle();
    TCert LChaine = NouveauCertificat(LOptionsChaine, LCleChaine.get(), LIntermediaire.get(), LCleIntermediaire.get());
    EcrireFichier(D / "chaine.test.pem", Pem(LChaine.get()), 0644);
    EcrireFichier(D / "chaine.test.key", Pem(LCleChaine.get()), 0600);
    EcrireFichier(D / "intermediaire.pem", Pem(LIntermediaire.get()) + Pem(Jeu.Autorite.get()), 0644);
    EcrireFichier(Fichier, "chaine.test:8443 " + (D / "chaine.test.pem") + " " + (D / "chaine.test.key") + " " +
                               (D / "intermediaire.pem") + "\n" + Ligne("0.0.0.0:8443", "defaut.test") + Ligne("exemple.test:8443", "exemple.test") +
                               Ligne("Autre.Test:8443", "autre.test") + Ligne("seul.test:9443", "seul.test") +
                               Ligne("127.0.0.1:7443", "local.test") + Ligne("[::]:7443", "defaut.test") +
                               Ligne("0.0.0.0:6443", "expire.test"));
  }
  void TearDown() override { DefinirRacinesMagasinsCertificats(u"/etc/calyra/certificats", String()); }
  std::string Ligne(const std::string& APointAttache, const std::string& ANom) {
    return APointAttache + " " + (D / (ANom + ".pem")) + " " + (D / (ANom + ".key")) + " " + (D / "autorite.pem") +
           "\n";
  }
};

}  // namespace test_FournisseurContexteTls

using namespace test_FournisseurContexteTls;

TEST_F(FournisseurContexteTls, CertificatChoisiParLeNomDemande) {
  TFournisseurContexteTls F(UTF8ToString(Fichier));
  void* C = F.ContexteTls(String(), 8443);
  ASSERT_NE(C, nullptr) << UTF8Encode(F.MessageErreur());
  EXPECT_EQ(F.ContexteTls(u"0.0.0.0", 8443), C);  // built once per endpoint
  struct {
    const char* Nom;
    const char* Certificat;
  } Table[] = {
      {"exemple.test", "exemple.test"},
      {"chaine.test", "chaine.test"},
      {"autre.test", "autre.test"},  // bound as "Autre.Test": names are compared without case
      {"EXEMPLE.test", "exemple.test"},
      {"inconnu.test", "defaut.test"},  // an unknown name gets the address binding
      {nullptr, "defaut.test"},         // so does a client that names none
  };
  for (const auto& T : Table) {
    SCOPED_TRACE(T.Nom ? T.Nom : "(aucun nom)");
    const TResultatPoignee R = Poignee(C, Jeu.Autorite.get(), T.Nom);
    ASSERT_TRUE(R.Reussie);
    EXPECT_EQ(R.NomCertificat, T.Certificat);
    EXPECT_EQ(R.Version, TLS1_3_VERSION);
    // The chain is sent and the name matches, when the client named the one it got.
    if (T.Nom && std::string(T.Certificat) != "defaut.test") {
      EXPECT_TRUE(R.CertificatVerifie);
    }
  }
}

TEST_F(FournisseurContexteTls, TLS12AuMoins) {
  TFournisseurContexteTls F(UTF8ToString(Fichier));
  void* C = F.ContexteTls(String(), 8443);
  ASSERT_NE(C, nullptr);
  const TResultatPoignee R12 = Poignee(C, Jeu.Autorite.get(), "exemple.test", TLS1_VERSION, TLS1_2_VERSION);
  ASSERT_TRUE(R12.Reussie);
  EXPECT_EQ(R12.Version, TLS1_2_VERSION);
  EXPECT_EQ(R12.NomCertificat, "exemple.test");
  EXPECT_TRUE(R12.CertificatVerifie);
  // The same client limited to TLS 1.1, then 1.0: the server refuses the protocol.
  for (int LVersion : {TLS1_1_VERSION, TLS1_VERSION}) {
    const TResultatPoignee R = Poignee(C, Jeu.Autorite.get(), "exemple.test", TLS1_VERSION, LVersion);
    EXPECT_FALSE(R.Reussie) << LVersion;
    EXPECT_EQ(ERR_GET_REASON(R.ErreurServeur), SSL_R_UNSUPPORTED_PROTOCOL) << LVersion;
  }
}

TEST_F(FournisseurContexteTls, PortSansLiaisonDAdresse) {
  // Only a host-name binding on 9443: its name is served, any other is refused.
  TFournisseurContexteTls F(UTF8ToString(Fichier));
  void* C = F.ContexteTls(String(), 9443);
  ASSERT_NE(C, nullptr) << UTF8Encode(F.MessageErreur());
  const TResultatPoignee R = Poignee(C, Jeu.Autorite.get(), "seul.test");
  ASSERT_TRUE(R.Reussie);
  EXPECT_EQ(R.NomCertificat, "seul.test");
  EXPECT_FALSE(Poignee(C, Jeu.Autorite.get(), "autre.test").Reussie);
  EXPECT_FALSE(Poignee(C, Jeu.Autorite.get(), nullptr).Reussie);
}

TEST_F(FournisseurContexteTls, LiaisonDeLAdresseDEcoute) {
  TFournisseurContexteTls F(UTF8ToString(Fichier));
  // 7443: a binding of 127.0.0.1 and a default IPv6 one.
  struct {
    const char16_t* Adresse;
    const char* Certificat;
  } Table[] = {
      {u"127.0.0.1", "local.test"},
      {u"::", "defaut.test"},
      {u"", "defaut.test"},
      {u"::1", "defaut.test"},
      {u"[::1]", "defaut.test"},
  };
  for (const auto& T : Table) {
    SCOPED_TRACE(UTF8Encode(T.Adresse));
    void* C = F.ContexteTls(T.Adresse, 7443);
    ASSERT_NE(C, nullptr) << UTF8Encode(F.MessageErreur());
    EXPECT_EQ(Poignee(C, Jeu.Autorite.get(), nullptr).NomCertificat, T.Certificat);
  }
  // An IPv4 listener other than 127.0.0.1 has no binding of its family on 7443.
  EXPECT_EQ(F.ContexteTls(u"10.0.0.1", 7443), nullptr);
  EXPECT_EQ(UTF8Encode(F.MessageErreur()), "Aucune liaison avec un certificat n'a été définie pour le port 7443.");
}

TEST_F(FournisseurContexteTls, RefusAvecSaRaison) {
  TFournisseurContexteTls F(UTF8ToString(Fichier));
  EXPECT_EQ(F.ContexteTls(String(), 5443), nullptr);
  EXPECT_EQ(UTF8Encode(F.MessageErreur()), "Aucune liaison avec un certificat n'a été définie pour le port 5443.");
  EXPECT_EQ(F.ContexteTls(String(), 6443), nullptr);
  EXPECT_EQ(UTF8Encode(F.MessageErreur())
                .rfind("La liaison pour Hôte par défaut pour IP v4:6443 est invalide : Le certificat n'est valide que du ",
                       0),
            0u);
  EXPECT_EQ(F.ContexteTls(u"pas une adresse", 8443), nullptr);
  EXPECT_FALSE(F.MessageErreur().empty());
  EXPECT_NE(F.ContexteTls(String(), 8443), nullptr);
  EXPECT_TRUE(F.MessageErreur().empty());
}

TEST_F(FournisseurContexteTls, CleQuiNeCorrespondPas) {
  // The key file of another certificate: refused when the context is built.
  std::filesystem::copy_file(D / "autre.test.key", D / "exemple.test.key",
                             std::filesystem::copy_options::overwrite_existing);
  TFournisseurContexteTls F(UTF8ToString(Fichier));
  EXPECT_EQ(F.ContexteTls(String(), 8443), nullptr);
  EXPECT_EQ(UTF8Encode(F.MessageErreur()),
            "La liaison pour exemple.test:8443 est invalide : Le certificat ne convient pas car il n'y a pas de clé "
            "privée associée.");
}

TEST_F(FournisseurContexteTls, LeContexteSurvitAuFournisseur) {
  // The server keeps its own reference: a context taken before the provider
  // goes still serves every name.
  void* C = nullptr;
  {
    TFournisseurContexteTls F(UTF8ToString(Fichier));
    C = F.ContexteTls(String(), 8443);
    ASSERT_NE(C, nullptr);
    SSL_CTX_up_ref(static_cast<SSL_CTX*>(C));
  }
  EXPECT_EQ(Poignee(C, Jeu.Autorite.get(), "autre.test").NomCertificat, "autre.test");
  SSL_CTX_free(static_cast<SSL_CTX*>(C));
}
