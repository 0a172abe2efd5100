#include <gtest/gtest.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>

#include "foundation/base/Chaine.h"
#include "foundation/base/RoutinesDemarrage.h"
#include "foundation/security/Certificat.h"
#include "foundation/security/ChiffreurCertificat.h"
#include "foundation/security/FluxSecurise.h"
#include "foundation/system/Hachage.h"
#include "foundation/base/Hexadecimal.h"

namespace cy {
namespace {

namespace fs = std::filesystem;
// Keys and certificates are made here, at run time: no private key is ever
// part of the sources.
struct TDescription {
  std::string Sujet = "CN=Serveur de test,O=Essais,C=FR";
  std::string Serie = "0A1B2C";  // big-endian hexadecimal
  std::string UsagesCle = "critical,keyEncipherment,dataEncipherment";
  std::string UsagesEtendus;
  std::string NomsAlternatifs;
  std::string AccesAutorite;
  bool IdentifiantsCles = true;
  long DebutSecondes = -3600;
  long DureeSecondes = 86400;
};

EVP_PKEY* NouvelleCle() { return EVP_RSA_gen(2048); }

void AjouterExtension(X509* ACertificat, X509V3_CTX* ACtx, int ANid, const std::string& AValeur) {
  if (AValeur.empty()) return;
  X509_EXTENSION* E = X509V3_EXT_conf_nid(nullptr, ACtx, ANid, AValeur.c_str());
  ASSERT_NE(E, nullptr) << AValeur;
  X509_add_ext(ACertificat, E, -1);
  X509_EXTENSION_free(E);
}

// Signed by AEmetteur/ACleEmetteur, or self-signed when they are none.
X509* NouveauCertificat(EVP_PKEY* ACle, const TDescription& D, X509* AEmetteur = nullptr,
                        EVP_PKEY* ACleEmetteur = nullptr) {
  X509* X = X509_new();
  X509_set_version(X, 2);
  BIGNUM* B = nullptr;
  BN_hex2bn(&B, D.Serie.c_str());
  BN_to_ASN1_INTEGER(B, X509_get_serialNumber(X));
  BN_free(B);
  X509_NAME* N = X509_NAME_new();
  X509_NAME_add_entry_by_txt(N, "C", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>("FR"), -1, -1, 0);
  // Parse "CN=a,O=b,C=FR" written most specific first.
  std::vector<std::pair<std::string, std::string>> LParties;
  std::string S = D.Sujet;
  for (std::size_t P = 0; P < S.size();) {
    std::size_t V = S.find(',', P);
    if (V == std::string::npos) V = S.size();
    const std::string L = S.substr(P, V - P);
    LParties.emplace_back(L.substr(0, L.find('=')), L.substr(L.find('=') + 1));
    P = V + 1;
  }
  X509_NAME_free(N);
  N = X509_NAME_new();
  for (auto I = LParties.rbegin(); I != LParties.rend(); ++I)
    X509_NAME_add_entry_by_txt(N, I->first.c_str(), MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(I->second.c_str()), -1, -1, 0);
  X509_set_subject_name(X, N);
  X509_set_issuer_name(X, AEmetteur ? X509_get_subject_name(AEmetteur) : N);
  X509_NAME_free(N);
  std::time_t LMaintenant = std::time(nullptr);
  X509_time_adj(X509_getm_notBefore(X), D.DebutSecondes, &LMaintenant);
  X509_time_adj(X509_getm_notAfter(X), D.DebutSecondes + D.DureeSecondes, &LMaintenant);
  X509_set_pubkey(X, ACle);
  X509V3_CTX LCtx;
  X509V3_set_ctx(&LCtx, AEmetteur ? AEmetteur : X, X, nullptr, nullptr, 0);
  AjouterExtension(X, &LCtx, NID_key_usage, D.UsagesCle);
  AjouterExtension(X, &LCtx, NID_ext_key_usage, D.UsagesEtendus);
  AjouterExtension(X, &LCtx, NID_subject_alt_name, D.NomsAlternatifs);
  AjouterExtension(X, &LCtx, NID_info_access, D.AccesAutorite);
  if (D.IdentifiantsCles) {
    AjouterExtension(X, &LCtx, NID_subject_key_identifier, "hash");
    if (AEmetteur) AjouterExtension(X, &LCtx, NID_authority_key_identifier, "keyid:always");
  }
  X509_sign(X, ACleEmetteur ? ACleEmetteur : ACle, EVP_sha256());
  return X;
}

TBytes EnDer(X509* X) {
  unsigned char* P = nullptr;
  const int N = i2d_X509(X, &P);
  TBytes R(P, P + N);
  OPENSSL_free(P);
  return R;
}

TBytes Pkcs12(EVP_PKEY* ACle, X509* ACertificat, const char* AMotDePasse, const char* ANom) {
  PKCS12* P = PKCS12_create(AMotDePasse, ANom, ACle, ACertificat, nullptr, 0, 0, 0, 0, 0);
  unsigned char* D = nullptr;
  const int N = i2d_PKCS12(P, &D);
  TBytes R(D, D + N);
  OPENSSL_free(D);
  PKCS12_free(P);
  return R;
}

Integer Entier32(const TBytes& B, std::size_t P) {
  return static_cast<Integer>(Cardinal(B[P]) | Cardinal(B[P + 1]) << 8 | Cardinal(B[P + 2]) << 16 |
                              Cardinal(B[P + 3]) << 24);
}

String Message(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (const Exception& E) {
    return E.Message();
  }
  return u"(rien)";
}

struct Certificats : ::testing::Test {
  static inline EVP_PKEY* CleCA = nullptr;
  static inline EVP_PKEY* Cle = nullptr;
  static inline EVP_PKEY* AutreCle = nullptr;
  static inline X509* CA = nullptr;
  static void SetUpTestSuite() {
    CleCA = NouvelleCle();
    Cle = NouvelleCle();
    AutreCle = NouvelleCle();
    TDescription D;
    D.Sujet = "CN=Autorite de test,O=Essais,C=FR";
    D.Serie = "01";
    D.UsagesCle = "critical,keyCertSign,cRLSign";
    CA = NouveauCertificat(CleCA, D);
  }
  static void TearDownTestSuite() {
    X509_free(CA);
    EVP_PKEY_free(CleCA);
    EVP_PKEY_free(Cle);
    EVP_PKEY_free(AutreCle);
  }
  fs::path Racine = fs::temp_directory_path() / ("cy_certificats_" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(Racine); }
  void TearDown() override { fs::remove_all(Racine); }

  // A certificate issued by the test authority, with or without its private key.
  IPtr<ICertificat> Emettre(const TDescription& D, bool AAvecCle = true, EVP_PKEY* ACle = nullptr) {
    X509* X = NouveauCertificat(ACle ? ACle : Cle, D, CA, CleCA);
    IPtr<ICertificat> R = CreerCertificat(X, AAvecCle ? (ACle ? ACle : Cle) : nullptr);
    X509_free(X);
    return R;
  }
};

TEST_F(Certificats, NomsUsagesEtExtensions) {
  TDescription D;
  D.UsagesEtendus = "clientAuth,serverAuth,1.3.6.1.4.1.311.20.2.2";
  D.NomsAlternatifs = "DNS:www.exemple.fr,IP:127.0.0.1,email:a@exemple.fr,DNS:api.exemple.fr";
  D.AccesAutorite = "OCSP;URI:http://ocsp.exemple.fr,caIssuers;URI:http://pki.exemple.fr/ca.crt";
  auto C = Emettre(D);
  EXPECT_EQ(C->GetSujet(CERT_X500_NAME_STR), u"CN=Serveur de test, O=Essais, C=FR");
  EXPECT_EQ(C->GetSujet(CERT_SIMPLE_NAME_STR), u"Serveur de test, Essais, FR");
  EXPECT_EQ(C->GetSujet(CERT_OID_NAME_STR), u"2.5.4.3=Serveur de test, 2.5.4.10=Essais, 2.5.4.6=FR");
  EXPECT_EQ(C->GetEmetteur(CERT_X500_NAME_STR), u"CN=Autorite de test, O=Essais, C=FR");
  EXPECT_EQ(C->GetUsagesEtendus(), cUsageEtenduAuthentificationClient | cUsageEtenduAuthentificationServeur |
                                       cUsageEtenduConnexionCarteAPuce);
  EXPECT_EQ(C->GetNomsAlternatifs(), (TArray<String>{u"www.exemple.fr", u"api.exemple.fr"}));
  EXPECT_EQ(C->GetUrlEmetteur(), u"http://pki.exemple.fr/ca.crt");
  const IPtr<ICertificat> LCA = CreerCertificat(CA);
  EXPECT_EQ(C->GetIdentifiantCleSujet().size(), 20u);
  EXPECT_EQ(C->GetIdentifiantCleAutorite(), LCA->GetIdentifiantCleSujet());
  TDescription Nu;
  Nu.UsagesCle.clear();
  Nu.IdentifiantsCles = false;
  auto N = Emettre(Nu);
  EXPECT_EQ(N->GetUsagesCle(), 0u);
  EXPECT_EQ(N->GetUsagesEtendus(), 0u);
  EXPECT_TRUE(N->GetNomsAlternatifs().empty());
  EXPECT_TRUE(N->GetIdentifiantCleSujet().empty());
  EXPECT_TRUE(N->GetUrlEmetteur().empty());
}

TEST_F(Certificats, UsagesDeCle) {
  struct Cas {
    const char* Usages;
    Cardinal Attendu;
  } const LCas[] = {
      {"digitalSignature", cUsageSignatureNumerique},
      {"nonRepudiation", cUsageNonRepudiation},
      {"keyEncipherment,dataEncipherment", cUsageChiffrementCle | cUsageChiffrementDonnees},
      {"keyAgreement,encipherOnly", cUsageAccordCle | cUsageChiffrementSeul},
      {"keyCertSign,cRLSign", cUsageSignatureCertificat | cUsageSignatureCRL | cUsageSignatureCRLHorsLigne},
  };
  for (const auto& L : LCas) {
    TDescription D;
    D.UsagesCle = L.Usages;
    EXPECT_EQ(Emettre(D, false)->GetUsagesCle(), L.Attendu) << L.Usages;
  }
}

TEST_F(Certificats, EmpreintesEtValidite) {
  TDescription D;
  D.DebutSecondes = -1000;
  D.DureeSecondes = 2000;
  X509* X = NouveauCertificat(Cle, D, CA, CleCA);
  auto C = CreerCertificat(X);
  const TBytes LDer = EnDer(X);
  X509_free(X);
  EXPECT_EQ(C->GetEmpreinte(BCRYPT_MD5_ALG_HANDLE), CalculerHachage(BCRYPT_MD5_ALG_HANDLE, LDer));
  EXPECT_EQ(C->GetEmpreinte(BCRYPT_SHA1_ALG_HANDLE), CalculerHachage(BCRYPT_SHA1_ALG_HANDLE, LDer));
  EXPECT_EQ(C->GetEmpreinte(BCRYPT_SHA256_ALG_HANDLE), CalculerHachage(BCRYPT_SHA256_ALG_HANDLE, LDer));
  EXPECT_EQ(C->GetPropriete(CERT_SHA1_HASH_PROP_ID), CalculerHachage(BCRYPT_SHA1_ALG_HANDLE, LDer));
  EXPECT_TRUE(C->GetPropriete(9999).empty());
  EXPECT_EQ(Message([&] { C->GetEmpreinte(BCRYPT_SHA384_ALG_HANDLE); }), u"Fonctionnalité non implémentée");
  const Int64 LDebut = C->GetDebutValidite(), LFin = C->GetFinValidite();
  EXPECT_EQ(LFin - LDebut, 2000000);
  const Int64 LMaintenant = static_cast<Int64>(std::time(nullptr)) * 1000 + 11644473600000LL;
  EXPECT_NEAR(static_cast<double>(LDebut), static_cast<double>(LMaintenant - 1000000), 5000.0);
  EXPECT_TRUE(C->EstValideA(LDebut));
  EXPECT_FALSE(C->EstValideA(LFin));
  EXPECT_FALSE(C->EstValideA(LDebut - 1));
  C->VerifierValidite();
  TDescription Perime;
  Perime.DebutSecondes = -7200;
  Perime.DureeSecondes = 3600;
  EXPECT_EQ(Message([&] { Emettre(Perime)->VerifierValidite(); }),
            u"Le certificat ne peut pas être utilisé hors de sa période de validité.");
}

TEST_F(Certificats, NumerosDeSerieDansLOrdreDuSysteme) {
  struct Cas {
    const char* Hexa;
    TBytes Attendu;  // least significant byte first, with the sign byte
  } const LCas[] = {{"0102", {0x02, 0x01}}, {"A1B2C3", {0xC3, 0xB2, 0xA1, 0x00}}, {"7F", {0x7F}}};
  for (const auto& L : LCas) {
    TDescription D;
    D.Serie = L.Hexa;
    EXPECT_EQ(GetNumeroSerie(Emettre(D, false)), L.Attendu) << L.Hexa;
  }
  TDescription D;
  D.Serie = "A1B2C3";
  auto C = Emettre(D, false);
  const String LEmetteur = u"CN=Autorite de test, O=Essais, C=FR";
  EXPECT_TRUE(C->EstEmisPar(LEmetteur, {0xC3, 0xB2, 0xA1, 0x00}));
  EXPECT_TRUE(C->EstEmisPar(LEmetteur, {0xC3, 0xB2, 0xA1}));  // without its most significant zero
  EXPECT_TRUE(C->EstEmisPar(u"cn=autorite de test,o=essais,c=fr", {0xC3, 0xB2, 0xA1}));
  EXPECT_FALSE(C->EstEmisPar(LEmetteur, {0xC3, 0xB2, 0xA1, 0x00, 0x00}));  // longer
  EXPECT_FALSE(C->EstEmisPar(LEmetteur, {0xA1, 0xB2, 0xC3}));              // wrong order
  EXPECT_FALSE(C->EstEmisPar(u"CN=Autre, O=Essais, C=FR", {0xC3, 0xB2, 0xA1}));
  EXPECT_FALSE(C->EstEmisPar(u"pas un nom", {0xC3, 0xB2, 0xA1}));
}

TEST_F(Certificats, SignatureEtVerification) {
  TDescription D;
  D.UsagesCle = "digitalSignature";
  auto C = Emettre(D);
  const TBytes LDonnees{'d', 'o', 'c'};
  for (BCRYPT_ALG_HANDLE H : {BCRYPT_SHA1_ALG_HANDLE, BCRYPT_SHA256_ALG_HANDLE}) {
    const TBytes S = C->Signer(LDonnees, H);
    EXPECT_EQ(S.size(), 256u);
    C->VerifierSignature(LDonnees, S, H);
    // The public certificate alone verifies it.
    Emettre(D, false)->VerifierSignature(LDonnees, S, H);
    EXPECT_TRUE(StartsStr(u"La vérification de la signature a échoué",
                          Message([&] { C->VerifierSignature(TBytes{'D', 'o', 'c'}, S, H); })));
  }
  EXPECT_EQ(Message([&] { Emettre(D, false)->Signer(LDonnees, BCRYPT_SHA256_ALG_HANDLE); }),
            u"Impossible d'accéder à la clé privée du certificat.");
}

TEST_F(Certificats, ChiffreurCertificatOaep) {
  auto C = Emettre(TDescription());
  auto LChiffreur = CreerChiffreurCertificatOaep(C);
  const TBytes LClair(48, 0x5A);
  const TBytes LChiffre = LChiffreur->Chiffrer(LClair);
  EXPECT_EQ(LChiffre.size(), 256u);
  EXPECT_NE(LChiffreur->Chiffrer(LClair), LChiffre);  // OAEP is randomised
  EXPECT_EQ(LChiffreur->Dechiffrer(LChiffre), LClair);
  EXPECT_TRUE(LChiffreur->VerifierChiffrementDe(LClair, LChiffre));
  // The padding is OAEP with SHA-1 for the digest and the mask, as peers expect.
  EVP_PKEY_CTX* P = EVP_PKEY_CTX_new(Cle, nullptr);
  ASSERT_EQ(EVP_PKEY_decrypt_init(P), 1);
  EVP_PKEY_CTX_set_rsa_padding(P, RSA_PKCS1_OAEP_PADDING);
  EVP_PKEY_CTX_set_rsa_oaep_md(P, EVP_sha1());
  EVP_PKEY_CTX_set_rsa_mgf1_md(P, EVP_sha1());
  TBytes LSortie(256);
  std::size_t N = LSortie.size();
  ASSERT_EQ(EVP_PKEY_decrypt(P, LSortie.data(), &N, LChiffre.data(), LChiffre.size()), 1);
  EVP_PKEY_CTX_free(P);
  LSortie.resize(N);
  EXPECT_EQ(LSortie, LClair);
  // Refusals.
  TDescription Signature;
  Signature.UsagesCle = "digitalSignature";
  EXPECT_EQ(Message([&] { CreerChiffreurCertificatOaep(Emettre(Signature)); }),
            u"Ce certificat n'est pas un certificat de chiffrement.");
  auto LPublic = CreerChiffreurCertificatOaep(Emettre(TDescription(), false));
  EXPECT_FALSE(LPublic->PeutDechiffrer());
  EXPECT_EQ(Message([&] { LPublic->Dechiffrer(LChiffre); }), u"Ce chiffreur ne permet pas le déchiffrement.");
}

// RSA's published RSA-OAEP test vectors (SHA-1, MGF1 with SHA-1), key 1,
// examples 1.1 and 1.2: the published ciphertexts decipher to the messages.
TEST(ChiffreurCertificatVecteurs, OaepSha1Publie) {
  const char* cModule =
      "a8b3b284af8eb50b387034a860f146c4919f318763cd6c5598c8ae4811a1e0abc4c7e0b082d693a5e7fced675cf466851277"
      "2c0cbc64a742c6c630f533c8cc72f62ae833c40bf25842e984bb78bdbf97c0107d55bdb662f5c4e0fab9845cb5148ef7392dd"
      "3aaff93ae1e6b667bb3d4247616d4f5ba10d4cfd226de88d39f16fb";
  const char* cExposantPrive =
      "53339cfdb79fc8466a655c7316aca85c55fd8f6dd898fdaf119517ef4f52e8fd8e258df93fee180fa0e4ab29693cd83b152a5"
      "53d4ac4d1812b8b9fa5af0e7f55fe7304df41570926f3311f15c4d65a732c483116ee3d3d2d0af3549ad9bf7cbfb78ad884f8"
      "4d5beb04724dc7369b31def37d0cf539e9cfcdd3de653729ead5d1";
  struct Cas {
    const char16_t *Message, *Chiffre;
  } const LCas[] = {
      {u"6628194E12073DB03BA94CDA9EF9532397D50DBA79B987004AFEFE34",
       u"354FE67B4A126D5D35FE36C777791A3F7BA13DEF484E2D3908AFF722FAD468FB21696DE95D0BE911C2D3174F8AFCC201035F7B6D8E69"
       u"402DE5451618C21A535FA9D7BFC5B8DD9FC243F8CF927DB31322D6E881EAA91A996170E657A05A266426D98C88003F8477C1227094A0D9"
       u"FA1E8C4024309CE1ECCCB5210035D47AC72E8A"},
      {u"750C4047F547E8E41411856523298AC9BAE245EFAF1397FBE56F9DD5",
       u"640DB1ACC58E0568FE5407E5F9B701DFF8C3C91E716C536FC7FCEC6CB5B71C1165988D4A279E1577D730FC7A29932E3F00C815152"
       u"36D8D8E31017A7A09DF4352D904CDEB79AA583ADCC31EA698A4C05283DABA9089BE5491F67C1A4EE48DC74BBBE6643AEF846679B4CB39"
       u"5A352D5ED115912DF696FFE0702932946D71492B44"},
  };
  BIGNUM *N = nullptr, *E = nullptr, *D = nullptr;
  BN_hex2bn(&N, cModule);
  BN_hex2bn(&E, "010001");
  BN_hex2bn(&D, cExposantPrive);
  OSSL_PARAM_BLD* B = OSSL_PARAM_BLD_new();
  OSSL_PARAM_BLD_push_BN(B, OSSL_PKEY_PARAM_RSA_N, N);
  OSSL_PARAM_BLD_push_BN(B, OSSL_PKEY_PARAM_RSA_E, E);
  OSSL_PARAM_BLD_push_BN(B, OSSL_PKEY_PARAM_RSA_D, D);
  OSSL_PARAM* P = OSSL_PARAM_BLD_to_param(B);
  EVP_PKEY_CTX* C = EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr);
  EVP_PKEY* LCle = nullptr;
  ASSERT_EQ(EVP_PKEY_fromdata_init(C), 1);
  ASSERT_EQ(EVP_PKEY_fromdata(C, &LCle, EVP_PKEY_KEYPAIR, P), 1);
  EVP_PKEY_CTX_free(C);
  OSSL_PARAM_free(P);
  OSSL_PARAM_BLD_free(B);
  BN_free(N);
  BN_free(E);
  BN_free(D);
  TDescription LDescription;
  X509* X = NouveauCertificat(LCle, LDescription);
  auto LChiffreur = CreerChiffreurCertificatOaep(CreerCertificat(X, LCle));
  X509_free(X);
  EVP_PKEY_free(LCle);
  for (const auto& L : LCas) {
    EXPECT_EQ(LChiffreur->Dechiffrer(HexaEnOctets(L.Chiffre)), HexaEnOctets(L.Message));
    // And what this key enciphers comes back.
    EXPECT_EQ(LChiffreur->Dechiffrer(LChiffreur->Chiffrer(HexaEnOctets(L.Message))), HexaEnOctets(L.Message));
  }
}

TEST_F(Certificats, ChiffreurCertificatRefuseLesDonneesAlterees) {
  auto LChiffreur = CreerChiffreurCertificatOaep(Emettre(TDescription()));
  TBytes LChiffre = LChiffreur->Chiffrer(TBytes(16, 1));
  LChiffre[100] ^= 1;
  TBytes R{7};
  EXPECT_FALSE(LChiffreur->TryDechiffrer(LChiffre, R));
  EXPECT_TRUE(R.empty());
  EXPECT_EQ(Message([&] { LChiffreur->Dechiffrer(LChiffre); }), u"Échec de l'opération de chiffrement");
  EXPECT_FALSE(LChiffreur->TryDechiffrer(TBytes(), R));
  // Another key pair cannot unwrap it.
  auto LAutre = CreerChiffreurCertificatOaep(Emettre(TDescription(), true, AutreCle));
  EXPECT_FALSE(LAutre->TryDechiffrer(LChiffreur->Chiffrer(TBytes(16, 1)), R));
}

TEST_F(Certificats, MagasinDossier) {
  DefinirRacinesMagasinsCertificats(UTF8ToString((Racine / "machine").string()),
                                    UTF8ToString((Racine / "utilisateur").string()));
  EXPECT_TRUE(StartsStr(u"Impossible d'ouvrir le magasin de certificats \"MY\" [0x00000002] : ",
                        Message([] { OuvrirMagasinSysteme(u"MY", true); })));
  EXPECT_TRUE(StartsStr(u"Impossible d'ouvrir le magasin de certificats \"../MY\"",
                        Message([] { OuvrirMagasinSysteme(u"../MY", false); })));
  fs::create_directories(Racine / "machine" / "MY");
  auto M = OuvrirMagasinSysteme(u"MY", true);
  EXPECT_TRUE(M->GetCertificats().empty());
  TDescription D;
  D.Serie = "00C0FFEE";
  auto C = Emettre(D);
  auto LAjoute = M->Ajouter(C, u"0600");
  EXPECT_TRUE(LAjoute->PossedeClePrivee());
  M->Ajouter(CreerCertificat(CA), u"");  // public only
  const String LHexa = OctetsEnHexa(C->GetEmpreinte(BCRYPT_SHA1_ALG_HANDLE));
  const fs::path LCle = Racine / "machine" / "MY" / (UTF8Encode(LHexa) + ".key");
  ASSERT_TRUE(fs::exists(LCle));
  EXPECT_EQ(fs::status(LCle).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  // A second store object on the same folder sees both, with the private key.
  auto M2 = OuvrirMagasinSysteme(u"MY", true);
  EXPECT_EQ(M2->GetCertificats().size(), 2u);
  auto T = M2->ChercherParEmpreinte(C->GetEmpreinte(BCRYPT_SHA1_ALG_HANDLE));
  ASSERT_TRUE(T);
  EXPECT_TRUE(T->PossedeClePrivee());
  EXPECT_TRUE(M2->ChercherParEmpreinte(C->GetEmpreinte(BCRYPT_MD5_ALG_HANDLE)));
  EXPECT_TRUE(M2->ChercherParEmpreinte(C->GetEmpreinte(BCRYPT_SHA256_ALG_HANDLE)));
  EXPECT_FALSE(M2->ChercherParEmpreinte(TBytes(20, 0)));
  EXPECT_EQ(Message([&] { M2->ChercherParEmpreinte(TBytes(24, 0)); }), u"La valeur de hachage n'a pas la taille attendue");
  EXPECT_EQ(M2->ChercherParSujet(u"serveur DE test")->GetEmpreinte(BCRYPT_SHA1_ALG_HANDLE),
            C->GetEmpreinte(BCRYPT_SHA1_ALG_HANDLE));
  EXPECT_FALSE(M2->ChercherParSujet(u"Inconnu"));
  auto S = M2->ChercherParEmetteurEtNumeroSerie(u"CN=Autorite de test, O=Essais, C=FR", {0xEE, 0xFF, 0xC0});
  ASSERT_TRUE(S);
  EXPECT_EQ(GetNumeroSerie(S), (TBytes{0xEE, 0xFF, 0xC0, 0x00}));
  // The issuer written in the encoded order is found by the second search.
  EXPECT_TRUE(M2->ChercherParEmetteurEtNumeroSerie(u"C=FR, O=Essais, CN=Autorite de test", {0xEE, 0xFF, 0xC0}));
  EXPECT_FALSE(M2->ChercherParEmetteurEtNumeroSerie(u"CN=Autorite de test, O=Essais, C=FR", {0xEF, 0xFF, 0xC0}));
  // A key file readable by others is refused.
  fs::permissions(LCle, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_TRUE(EndsStr(u"doit n'être accessible qu'à son propriétaire (mode 0600).",
                      Message([&] { M2->GetCertificats(); })));
  EXPECT_TRUE(StartsStr(u"Impossible de modifier les droits",
                        Message([&] { LAjoute->DefinirDroitsCle(u"0644"); })));
  LAjoute->DefinirDroitsCle(u"0600");
  EXPECT_EQ(fs::status(LCle).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  M2->Supprimer(C);
  EXPECT_FALSE(fs::exists(LCle));
  EXPECT_EQ(M2->GetCertificats().size(), 1u);
}

TEST_F(Certificats, FichierPkcs12) {
  TDescription D;
  X509* X = NouveauCertificat(Cle, D, CA, CleCA);
  const TBytes LImage = Pkcs12(Cle, X, "mot de passe é", "Mon certificat");
  const auto LMotDePasse = TypeMotDePasseOffusque::Create(u"mot de passe é");
  auto M = OuvrirPfx(LImage, LMotDePasse, oscProcessus, false);
  auto LCertificats = M->GetCertificats();
  ASSERT_EQ(LCertificats.size(), 1u);
  EXPECT_TRUE(LCertificats[0]->PossedeClePrivee());
  EXPECT_EQ(LCertificats[0]->GetNomConvivial(), u"Mon certificat");
  EXPECT_EQ(LCertificats[0]->GetEmpreinte(BCRYPT_SHA1_ALG_HANDLE), CalculerHachage(BCRYPT_SHA1_ALG_HANDLE, EnDer(X)));
  X509_free(X);
  EXPECT_TRUE(M->GetHandle().empty());
  EXPECT_TRUE(StartsStr(u"Impossible d'ouvrir le magasin de certificats [0x",
                        Message([&] { OuvrirPfx(LImage, TypeMotDePasseOffusque::Create(u"faux"), oscProcessus, false); })));
  EXPECT_TRUE(StartsStr(u"Impossible d'ouvrir le magasin de certificats [0x",
                        Message([&] { OuvrirPfx(TBytes(10, 1), LMotDePasse, oscProcessus, false); })));
}

TEST_F(Certificats, CertificatsDuDeploiement) {
  X509* X = NouveauCertificat(Cle, TDescription(), CA, CleCA);
  const TBytes LEmpreinte = CalculerHachage(BCRYPT_SHA1_ALG_HANDLE, EnDer(X));
  const fs::path LDossier = Racine / "ressources";
  fs::create_directories(LDossier);
  const TBytes LImage = Pkcs12(Cle, X, "secret du deploiement", "ressource");
  X509_free(X);
  std::ofstream(LDossier / ("C" + UTF8Encode(OctetsEnHexa(LEmpreinte)) + ".p12"), std::ios::binary)
      .write(reinterpret_cast<const char*>(LImage.data()), static_cast<std::streamsize>(LImage.size()));
  const fs::path LMotDePasse = Racine / "motdepasse";
  std::ofstream(LMotDePasse) << "secret du deploiement\n";
  fs::permissions(LMotDePasse, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
  TSingletonCacheChargementCertificatsEnRessource::DefinirSource(UTF8ToString(LDossier.string()),
                                                                 UTF8ToString(LMotDePasse.string()));
  TSingletonCacheChargementCertificatsEnRessource::ViderCache();
  const Integer LAvant = TSingletonCacheChargementCertificatsEnRessource::NombreLectures();
  auto A = TSingletonCacheChargementCertificatsEnRessource::ChargerCertificatPrive(LEmpreinte, oscProcessus, false);
  auto B = TSingletonCacheChargementCertificatsEnRessource::ChargerCertificatPrive(LEmpreinte, oscProcessus, false);
  ASSERT_TRUE(A);
  EXPECT_TRUE(A->PossedeClePrivee());
  EXPECT_EQ(A, B);
  EXPECT_EQ(TSingletonCacheChargementCertificatsEnRessource::NombreLectures(), LAvant + 1);
  TSingletonCacheChargementCertificatsEnRessource::ChargerCertificatPrive(LEmpreinte, oscProcessus, true);
  TSingletonCacheChargementCertificatsEnRessource::ChargerCertificatPrive(LEmpreinte, oscProcessus, true);
  EXPECT_EQ(TSingletonCacheChargementCertificatsEnRessource::NombreLectures(), LAvant + 3);
  EXPECT_TRUE(TesterChiffreurCertificat(LEmpreinte));
  EXPECT_FALSE(TesterChiffreurCertificat(TBytes(20, 0)));
  EXPECT_EQ(Message([] { TSingletonCacheChargementCertificatsEnRessource::ChargerCertificatPrive(TBytes(20, 0), oscProcessus, false); }),
            u"Ressource C0000000000000000000000000000000000000000 introuvable");
  // A password file readable by others is refused.
  TSingletonCacheChargementCertificatsEnRessource::ViderCache();
  fs::permissions(LMotDePasse, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read,
                  fs::perm_options::replace);
  EXPECT_TRUE(EndsStr(u"doit n'être accessible qu'à son propriétaire (mode 0600).",
                      Message([&] { TSingletonCacheChargementCertificatsEnRessource::ChargerCertificatPrive(LEmpreinte, oscProcessus, false); })));
  TSingletonCacheChargementCertificatsEnRessource::DefinirSource(u"", u"");
}

TEST_F(Certificats, TestDeDemarrageDuCheminCertificat) {
  // Put on the start-up chain while the library is initialised, before main.
  EXPECT_TRUE(TRoutinesDemarrage::Contient(&VerifierChiffreurCertificatAuDemarrage));
  X509* X = NouveauCertificat(Cle, TDescription(), CA, CleCA);
  const TBytes LEmpreinte = CalculerHachage(BCRYPT_SHA1_ALG_HANDLE, EnDer(X));
  const fs::path LDossier = Racine / "ressources-demarrage";
  fs::create_directories(LDossier);
  const TBytes LImage = Pkcs12(Cle, X, "secret", "ressource");
  X509_free(X);
  std::ofstream(LDossier / ("C" + UTF8Encode(OctetsEnHexa(LEmpreinte)) + ".p12"), std::ios::binary)
      .write(reinterpret_cast<const char*>(LImage.data()), static_cast<std::streamsize>(LImage.size()));
  const fs::path LMotDePasse = Racine / "motdepasse-demarrage";
  std::ofstream(LMotDePasse) << "secret";
  fs::permissions(LMotDePasse, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
  TSingletonCacheChargementCertificatsEnRessource::DefinirSource(UTF8ToString(LDossier.string()),
                                                                 UTF8ToString(LMotDePasse.string()));
  TSingletonCacheChargementCertificatsEnRessource::ViderCache();
  DefinirModeApiCertificats(0);
  // No test certificate configured: nothing is tried.
  DefinirCertificatTestDemarrage({});
  const Integer LAvant = TSingletonCacheChargementCertificatsEnRessource::NombreLectures();
  EXPECT_NO_THROW(VerifierChiffreurCertificatAuDemarrage());
  EXPECT_EQ(TSingletonCacheChargementCertificatsEnRessource::NombreLectures(), LAvant);
  // A working certificate: the mode stays, the certificate stays cached.
  DefinirCertificatTestDemarrage(LEmpreinte);
  EXPECT_NO_THROW(VerifierChiffreurCertificatAuDemarrage());
  EXPECT_EQ(ModeApiCertificats(), 0);
  EXPECT_EQ(TSingletonCacheChargementCertificatsEnRessource::NombreLectures(), LAvant + 1);
  // A failing test (a certificate the deployment does not hold): mode 2, no
  // raise, and the cache is emptied so the next load reads the file again.
  DefinirCertificatTestDemarrage(TBytes(20, 0));
  EXPECT_NO_THROW(VerifierChiffreurCertificatAuDemarrage());
  EXPECT_EQ(ModeApiCertificats(), 2);
  ASSERT_TRUE(TSingletonCacheChargementCertificatsEnRessource::ChargerCertificatPrive(LEmpreinte, oscProcessus, false));
  EXPECT_EQ(TSingletonCacheChargementCertificatsEnRessource::NombreLectures(), LAvant + 2);
  DefinirCertificatTestDemarrage({});
  DefinirModeApiCertificats(0);
  TSingletonCacheChargementCertificatsEnRessource::DefinirSource(u"", u"");
}

class TFournisseurCompteur : public TFournisseurChiffreurAESDepuisRSA {
  CY_CLASSE(TFournisseurCompteur, TFournisseurChiffreurAESDepuisRSA)
 public:
  int Appels = 0;
 protected:
  IPtr<IChiffreur> RecupererChiffreurDechiffrement(const TBytes&, const TBytes& AInfos) override {
    ++Appels;
    return CreerChiffreurAESDepuisSecret(AInfos);
  }
  IPtr<IChiffreur> RecupererChiffreurDechiffrementPourDestinataire(const String&, const TBytes& AInfos) override {
    ++Appels;
    return CreerChiffreurAESDepuisSecret(AInfos);
  }
};

TEST(FournisseurChiffreurAESDepuisRSA, UneDemandeParCleEnveloppee) {
  auto* F = Construire<TFournisseurCompteur>();
  IPtr<IFournisseurChiffreurAESDepuisRSA> R(F);
  auto A = R->GetChiffreurDechiffrement(TBytes(20, 1), TBytes{1, 2, 3});
  auto B = R->GetChiffreurDechiffrement(TBytes(20, 2), TBytes{1, 2, 3});
  EXPECT_EQ(A, B);
  EXPECT_EQ(F->Appels, 1);
  R->GetChiffreurDechiffrement(TBytes(20, 1), TBytes{1, 2, 4});
  EXPECT_EQ(F->Appels, 2);
  R->GetChiffreurDechiffrementPourDestinataire(u"serveur", TBytes{1, 2, 3});
  R->GetChiffreurDechiffrementPourDestinataire(u"serveur", TBytes{1, 2, 3});
  EXPECT_EQ(F->Appels, 4);
}

// The RSA step of secured streams over a real store and RSA-OAEP.
class TGestionMagasin : public TObjetInterfacable, public virtual IGestionChiffrementAsymCertificatBasNiveau {
  CY_CLASSE(TGestionMagasin, TObjetInterfacable)
  CY_INTERFACES(IGestionChiffrementAsymCertificatBasNiveau)
 public:
  TGestionMagasin(IPtr<IMagasinCertificats> AMagasin, TBytes AConfigure)
      : FMagasin(std::move(AMagasin)), FConfigure(std::move(AConfigure)) {}
  TBytes Chiffrer(const TBytes& D, TypeStrategieCertificatChiffrement, TBytes& AEmpreinte) override {
    AEmpreinte = FConfigure;
    return CreerChiffreurCertificatOaep(FMagasin->ChercherParEmpreinte(FConfigure))->Chiffrer(D);
  }
  TBytes Dechiffrer(const TBytes& D, const TBytes& AEmpreinte) override {
    auto C = FMagasin->ChercherParEmpreinte(AEmpreinte);
    if (!C) throw Exception(String(u"Certificat introuvable"));
    return CreerChiffreurCertificatOaep(C)->Dechiffrer(D);
  }

 private:
  IPtr<IMagasinCertificats> FMagasin;
  TBytes FConfigure;
};

TEST_F(Certificats, FluxSecuriseAvecUnVraiCertificat) {
  auto M = OuvrirMagasinDossier(UTF8ToString((Racine / "magasin").string()));
  auto C = M->Ajouter(Emettre(TDescription()), u"");
  IPtr<IGestionChiffrementAsymCertificatBasNiveau> G(
      Construire<TGestionMagasin>(M, C->GetEmpreinte(BCRYPT_SHA1_ALG_HANDLE)));
  for (bool LCapi : {false, true}) {
    TFluxSecuriseChiffrement LEcrivain(G, SCC_CertificatConfigure, LCapi, nullptr);
    TBytesStream LSource(TBytes(3000, 'q')), LCible;
    LEcrivain.ChiffrerDansStream(LCible, LSource, true);
    const TBytes LImage = LCible.Bytes();
    EXPECT_EQ(Entier32(LImage, 113 + 40 - 4), 256) << "wrapped block of a 2048-bit key";
    TFluxSecuriseDechiffrementCertificat LLecteur(G, LCapi, nullptr, 2);
    EXPECT_EQ(LLecteur.DechiffrerDepuisOctets(LImage)->Bytes(), TBytes(3000, 'q'));
    EXPECT_EQ(LLecteur.InfoDechiffrement(), OctetsEnHexa(C->GetEmpreinte(BCRYPT_SHA1_ALG_HANDLE)));
  }
}

}  // namespace
}  // namespace cy
