#include "foundation/security/Certificat.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <mutex>

#include "foundation/base/Chaine.h"
#include "foundation/base/Encodage.h"
#include "foundation/base/ErreurSysteme.h"
#include "foundation/security/Chiffreur.h"
#include "foundation/security/SignatureXml.h"
#include "foundation/system/Hachage.h"
#include "foundation/base/Hexadecimal.h"
#include "foundation/system/BVFile.h"
#include "foundation/security/Offuscation.h"

namespace cy {

namespace fs = std::filesystem;

namespace {

CY_RESOURCESTRING(Certificat, SErreurEmpreinte,
                  u"Erreur d'évaluation de l'empreinte numérique d'un certificat [0x%0:.8x] : %1:s");
CY_RESOURCESTRING(Certificat, SDroitsCle,
                  u"Impossible de modifier les droits du conteneur de la clé privée du certificat importé [0x%0:.8x] : %1:s");
CY_RESOURCESTRING(Certificat, SAjoutMagasin,
                  u"Échec de l'ajout d'un certificat dans un magasin de certificats [0x%0:.8x] : %1:s");
CY_RESOURCESTRING(Certificat, SSuppressionMagasin,
                  u"Échec de la suppression d'un certificat d'un magasin de certificats [0x%0:.8x] : %1:s");
CY_RESOURCESTRING(Certificat, SOuvertureMagasinNom,
                  u"Impossible d'ouvrir le magasin de certificats \"%0:s\" [0x%1:.8x] : %2:s");
CY_RESOURCESTRING(Certificat, SOuvertureMagasin, u"Impossible d'ouvrir le magasin de certificats [0x%0:.8x] : %1:s");
CY_RESOURCESTRING(Certificat, SClePriveeNonProtegee,
                  u"La clé privée %s doit n'être accessible qu'à son propriétaire (mode 0600).");
CY_RESOURCESTRING(Certificat, SFichierMotDePasseNonProtege,
                  u"Le fichier %s doit n'être accessible qu'à son propriétaire (mode 0600).");
CY_RESOURCESTRING(Certificat, SRessourceIntrouvable, u"Ressource %s introuvable");
CY_RESOURCESTRING(Certificat, SCertificatIllisible, u"Certificat illisible");

constexpr Int64 cMsEntre1601Et1970 = 11644473600000LL;

struct TLibererBio {
  void operator()(BIO* B) const { BIO_free(B); }
};
using PBio = std::unique_ptr<BIO, TLibererBio>;
struct TLibererCtx {
  void operator()(EVP_PKEY_CTX* C) const { EVP_PKEY_CTX_free(C); }
};
using PCtx = std::unique_ptr<EVP_PKEY_CTX, TLibererCtx>;
struct TLibererMdCtx {
  void operator()(EVP_MD_CTX* C) const { EVP_MD_CTX_free(C); }
};
using PMdCtx = std::unique_ptr<EVP_MD_CTX, TLibererMdCtx>;
struct TLibererNom {
  void operator()(X509_NAME* N) const { X509_NAME_free(N); }
};
using PNom = std::unique_ptr<X509_NAME, TLibererNom>;

Cardinal DerniereErreurOpenSsl() {
  const unsigned long L = ERR_peek_last_error();
  return static_cast<Cardinal>(L);
}

String TexteErreurOpenSsl(Cardinal ACode) {
  char LTexte[256] = "";
  if (ACode) ERR_error_string_n(ACode, LTexte, sizeof LTexte);
  ERR_clear_error();
  return UTF8ToString(LTexte);
}

const EVP_MD* Condensat(BCRYPT_ALG_HANDLE AAlgorithme) {
  switch (AAlgorithme) {
    case BCRYPT_MD5_ALG_HANDLE: return EVP_md5();
    case BCRYPT_SHA1_ALG_HANDLE: return EVP_sha1();
    case BCRYPT_SHA256_ALG_HANDLE: return EVP_sha256();
    case BCRYPT_SHA384_ALG_HANDLE: return EVP_sha384();
    case BCRYPT_SHA512_ALG_HANDLE: return EVP_sha512();
    default: throw Exception(SFonctionnaliteNonImplementee);
  }
}

Int64 MsDepuis1601(const ASN1_TIME* ATemps) {
  std::tm LTm{};
  if (!ATemps || ASN1_TIME_to_tm(ATemps, &LTm) != 1) return 0;
  return static_cast<Int64>(::timegm(&LTm)) * 1000 + cMsEntre1601Et1970;
}

Int64 MaintenantMsDepuis1601() { return static_cast<Int64>(std::time(nullptr)) * 1000 + cMsEntre1601Et1970; }

String TexteAsn1(const ASN1_STRING* AChaine) {
  unsigned char* LUtf8 = nullptr;
  const int N = ASN1_STRING_to_UTF8(&LUtf8, AChaine);
  if (N < 0) return {};
  String R = UTF8ToString(LUtf8, static_cast<std::size_t>(N));
  OPENSSL_free(LUtf8);
  return R;
}

// Most specific part first, as names are shown ("CN=a, O=b, C=FR").
String NomEnTexte(const X509_NAME* ANom, Cardinal AType) {
  String R;
  for (int I = X509_NAME_entry_count(ANom) - 1; I >= 0; --I) {
    const X509_NAME_ENTRY* E = X509_NAME_get_entry(ANom, I);
    const ASN1_OBJECT* O = X509_NAME_ENTRY_get_object(E);
    String LCle;
    if (AType == CERT_OID_NAME_STR) {
      char LOid[128];
      OBJ_obj2txt(LOid, sizeof LOid, O, 1);
      LCle = UTF8ToString(LOid);
    } else if (AType == CERT_X500_NAME_STR) {
      const int LNid = OBJ_obj2nid(O);
      const char* LCourt = LNid != NID_undef ? OBJ_nid2sn(LNid) : nullptr;
      char LOid[128];
      if (!LCourt) {
        OBJ_obj2txt(LOid, sizeof LOid, O, 1);
        LCourt = LOid;
      }
      LCle = UTF8ToString(LCourt);
    }
    if (!R.empty()) R += u", ";
    if (!LCle.empty()) R += LCle + u"=";
    R += TexteAsn1(X509_NAME_ENTRY_get_data(E));
  }
  return R;
}

// The reverse of NomEnTexte (X.500 form): "CN=a, O=b" gives the encoded
// sequence O then CN. AInverser keeps the written order instead.
PNom NomDepuisTexte(const String& ATexte, bool AInverser) {
  TArray<std::pair<std::string, std::string>> LParties;
  std::size_t LDebut = 0;
  while (LDebut < ATexte.size()) {
    std::size_t LFin = ATexte.find(u',', LDebut);
    if (LFin == String::npos) LFin = ATexte.size();
    const String LPartie = Trim(std::u16string_view(ATexte).substr(LDebut, LFin - LDebut));
    const std::size_t LEgal = LPartie.find(u'=');
    if (LEgal == String::npos) return nullptr;
    LParties.emplace_back(UTF8Encode(Trim(LPartie.substr(0, LEgal))), UTF8Encode(Trim(LPartie.substr(LEgal + 1))));
    LDebut = LFin + 1;
  }
  if (!AInverser) std::reverse(LParties.begin(), LParties.end());
  PNom R(X509_NAME_new());
  for (auto& [LCle, LValeur] : LParties) {
    // Keys are accepted in any case ("cn=..."), as names are typed by people.
    if (OBJ_txt2nid(LCle.c_str()) == NID_undef)
      for (char& C : LCle) C = static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
    if (X509_NAME_add_entry_by_txt(R.get(), LCle.c_str(), MBSTRING_UTF8,
                                   reinterpret_cast<const unsigned char*>(LValeur.c_str()), -1, -1, 0) != 1) {
      ERR_clear_error();
      return nullptr;
    }
  }
  return R;
}

// The serial number as the platform keeps it: the two's-complement content
// bytes, least significant first.
TBytes NumeroSerie(X509* ACertificat) {
  const ASN1_INTEGER* LSerie = X509_get0_serialNumber(ACertificat);
  BIGNUM* LBn = ASN1_INTEGER_to_BN(LSerie, nullptr);
  TBytes R(static_cast<std::size_t>(BN_num_bytes(LBn)));
  if (!R.empty()) BN_bn2bin(LBn, R.data());
  BN_free(LBn);
  if (R.empty() || (R[0] & 0x80)) R.insert(R.begin(), 0);
  std::reverse(R.begin(), R.end());
  return R;
}

bool SerieCorrespond(X509* ACertificat, const TBytes& ASerie) {
  const TBytes LSerie = NumeroSerie(ACertificat);
  if (ASerie.size() > LSerie.size()) return false;
  TBytes LDonnee = ASerie;
  LDonnee.resize(LSerie.size(), 0);
  return LDonnee == LSerie;
}

// Same attributes in the same order, values equal ignoring case.
bool EmetteurCorrespond(X509* ACertificat, const String& AEmetteur, bool AInverser) {
  PNom LNom = NomDepuisTexte(AEmetteur, AInverser);
  const X509_NAME* LEmetteur = X509_get_issuer_name(ACertificat);
  if (!LNom || X509_NAME_entry_count(LNom.get()) != X509_NAME_entry_count(LEmetteur)) return false;
  for (int I = 0; I < X509_NAME_entry_count(LEmetteur); ++I) {
    const X509_NAME_ENTRY* A = X509_NAME_get_entry(LNom.get(), I);
    const X509_NAME_ENTRY* B = X509_NAME_get_entry(LEmetteur, I);
    if (OBJ_cmp(X509_NAME_ENTRY_get_object(A), X509_NAME_ENTRY_get_object(B)) != 0 ||
        ComparerTextesLocale(TexteAsn1(X509_NAME_ENTRY_get_data(A)), TexteAsn1(X509_NAME_ENTRY_get_data(B)),
                             {ocIgnorerCasse}) != 0)
      return false;
  }
  return true;
}

TBytes LireFichierBrut(const fs::path& AChemin) {
  TBytes R;
  FILE* F = std::fopen(AChemin.c_str(), "rb");
  if (!F) return R;
  Byte LTampon[65536];
  std::size_t N;
  while ((N = std::fread(LTampon, 1, sizeof LTampon, F)) > 0) R.insert(R.end(), LTampon, LTampon + N);
  std::fclose(F);
  return R;
}

// ---------------------------------------------------------------- TCertificat

class TCertificat : public TObjetInterfacable, public virtual ICertificat {
  CY_CLASSE(TCertificat, TObjetInterfacable)
  CY_INTERFACES(ICertificat)
 public:
  TCertificat(X509* AContexte, EVP_PKEY* AClePrivee, String AFichierCle)
      : FContexte(AContexte), FClePrivee(AClePrivee), FFichierCle(std::move(AFichierCle)) {
    X509_up_ref(FContexte);
    if (FClePrivee) EVP_PKEY_up_ref(FClePrivee);
  }
  ~TCertificat() override {
    EVP_PKEY_free(FClePrivee);
    X509_free(FContexte);
  }
  EVP_PKEY* ClePrivee() const { return FClePrivee; }
  X509* Contexte() const { return FContexte; }

  String GetEmetteur(Cardinal AType) override { return NomEnTexte(X509_get_issuer_name(Verifie()), AType); }
  String GetSujet(Cardinal AType) override { return NomEnTexte(X509_get_subject_name(Verifie()), AType); }

  Cardinal GetUsagesEtendus() override {
    Cardinal R = 0;
    auto* LUsages =
        static_cast<EXTENDED_KEY_USAGE*>(X509_get_ext_d2i(Verifie(), NID_ext_key_usage, nullptr, nullptr));
    if (!LUsages) return 0;
    for (int I = 0; I < sk_ASN1_OBJECT_num(LUsages); ++I) {
      char LOid[128];
      OBJ_obj2txt(LOid, sizeof LOid, sk_ASN1_OBJECT_value(LUsages, I), 1);
      const std::string L(LOid);
      if (L == "1.3.6.1.5.5.7.3.2") R |= cUsageEtenduAuthentificationClient;
      if (L == "1.3.6.1.5.5.7.3.1") R |= cUsageEtenduAuthentificationServeur;
      if (L == "1.3.6.1.4.1.311.20.2.2") R |= cUsageEtenduConnexionCarteAPuce;
    }
    EXTENDED_KEY_USAGE_free(LUsages);
    return R;
  }

  bool PossedeClePrivee() override { return FClePrivee != nullptr; }

  Cardinal GetUsagesCle() override {
    const uint32_t U = X509_get_key_usage(Verifie());
    if (U == UINT32_MAX) return 0;  // no key-usage extension
    Cardinal R = 0;
    if (U & 0x01) R |= cUsageChiffrementSeul;
    if (U & 0x02) R |= cUsageSignatureCRL | cUsageSignatureCRLHorsLigne;
    if (U & 0x04) R |= cUsageSignatureCertificat;
    if (U & 0x08) R |= cUsageAccordCle;
    if (U & 0x10) R |= cUsageChiffrementDonnees;
    if (U & 0x20) R |= cUsageChiffrementCle;
    if (U & 0x40) R |= cUsageNonRepudiation;
    if (U & 0x80) R |= cUsageSignatureNumerique;
    return R;
  }

  Int64 GetDebutValidite() override { return MsDepuis1601(X509_get0_notBefore(Verifie())); }
  Int64 GetFinValidite() override { return MsDepuis1601(X509_get0_notAfter(Verifie())); }

  TBytes GetEmpreinte(BCRYPT_ALG_HANDLE AAlgorithme) override {
    std::size_t LAttendu;
    switch (AAlgorithme) {
      case BCRYPT_MD5_ALG_HANDLE: LAttendu = 16; break;
      case BCRYPT_SHA1_ALG_HANDLE: LAttendu = 20; break;
      case BCRYPT_SHA256_ALG_HANDLE: LAttendu = 32; break;
      default: throw Exception(SFonctionnaliteNonImplementee);
    }
    TBytes R(EVP_MAX_MD_SIZE);
    unsigned int N = 0;
    if (X509_digest(Verifie(), Condensat(AAlgorithme), R.data(), &N) != 1) {
      const Cardinal LCode = DerniereErreurOpenSsl();
      throw Exception(SErreurEmpreinte, LCode, TexteErreurOpenSsl(LCode));
    }
    R.resize(N);
    if (R.size() != LAttendu) throw Exception(SValeurHachageTaille);
    return R;
  }

  String GetNomConvivial() override {
    int N = 0;
    const unsigned char* LAlias = X509_alias_get0(Verifie(), &N);
    return LAlias ? UTF8ToString(LAlias, static_cast<std::size_t>(N)) : String();
  }

  TArray<String> GetNomsAlternatifs() override {
    TArray<String> R;
    auto* LNoms = static_cast<GENERAL_NAMES*>(X509_get_ext_d2i(Verifie(), NID_subject_alt_name, nullptr, nullptr));
    if (!LNoms) return R;
    for (int I = 0; I < sk_GENERAL_NAME_num(LNoms); ++I) {
      const GENERAL_NAME* N = sk_GENERAL_NAME_value(LNoms, I);
      if (N->type == GEN_DNS) R.push_back(TexteAsn1(N->d.dNSName));
    }
    GENERAL_NAMES_free(LNoms);
    return R;
  }

  TBytes GetIdentifiantCleSujet() override {
    const ASN1_OCTET_STRING* L = X509_get0_subject_key_id(Verifie());
    return L ? TBytes(ASN1_STRING_get0_data(L), ASN1_STRING_get0_data(L) + ASN1_STRING_length(L)) : TBytes();
  }

  TBytes GetIdentifiantCleAutorite() override {
    const ASN1_OCTET_STRING* L = X509_get0_authority_key_id(Verifie());
    return L ? TBytes(ASN1_STRING_get0_data(L), ASN1_STRING_get0_data(L) + ASN1_STRING_length(L)) : TBytes();
  }

  String GetUrlEmetteur() override {
    String R;
    auto* LAcces =
        static_cast<AUTHORITY_INFO_ACCESS*>(X509_get_ext_d2i(Verifie(), NID_info_access, nullptr, nullptr));
    if (!LAcces) return R;
    for (int I = 0; I < sk_ACCESS_DESCRIPTION_num(LAcces) && R.empty(); ++I) {
      const ACCESS_DESCRIPTION* A = sk_ACCESS_DESCRIPTION_value(LAcces, I);
      if (OBJ_obj2nid(A->method) == NID_ad_ca_issuers && A->location->type == GEN_URI)
        R = TexteAsn1(A->location->d.uniformResourceIdentifier);
    }
    AUTHORITY_INFO_ACCESS_free(LAcces);
    return R;
  }

  x509_st* GetContexte(bool ADetacher) override {
    X509* R = Verifie();
    if (ADetacher) FContexte = nullptr;
    return R;
  }

  TBytes GetPropriete(Cardinal AId) override {
    switch (AId) {
      case CERT_MD5_HASH_PROP_ID: return GetEmpreinte(BCRYPT_MD5_ALG_HANDLE);
      case CERT_SHA1_HASH_PROP_ID: return GetEmpreinte(BCRYPT_SHA1_ALG_HANDLE);
      case CERT_SHA256_HASH_PROP_ID: return GetEmpreinte(BCRYPT_SHA256_ALG_HANDLE);
      case CERT_FRIENDLY_NAME_PROP_ID: {
        const String L = GetNomConvivial();
        if (L.empty()) return {};
        // UTF-16LE with its terminating zero code unit.
        TBytes R = TEncoding::Unicode()->GetBytes(L);
        R.resize(R.size() + 2, 0);
        return R;
      }
      default: return {};
    }
  }

  void DefinirDroitsCle(const String& ADroits) override {
    char* LFin = nullptr;
    const std::string LTexte = UTF8Encode(ADroits);
    const long LMode = std::strtol(LTexte.c_str(), &LFin, 8);
    if (LTexte.empty() || *LFin != '\0' || LMode < 0 || (LMode & ~0700) != 0)
      throw Exception(SDroitsCle, Cardinal(EINVAL), MessageErreurSysteme(Cardinal(EINVAL)));
    if (FFichierCle.empty()) return;  // a key held in memory has no container to protect
    if (::chmod(UTF8Encode(FFichierCle).c_str(), static_cast<mode_t>(LMode)) != 0) {
      const int E = errno;
      throw Exception(SDroitsCle, Cardinal(E), MessageErreurSysteme(Cardinal(E)));
    }
  }

  TBytes Signer(const TBytes& ADonnees, BCRYPT_ALG_HANDLE AHachage) override {
    VerifierClePrivee();
    PMdCtx C(EVP_MD_CTX_new());
    std::size_t N = 0;
    if (!C || EVP_DigestSignInit(C.get(), nullptr, Condensat(AHachage), nullptr, FClePrivee) != 1 ||
        EVP_DigestSign(C.get(), nullptr, &N, ADonnees.data(), ADonnees.size()) != 1)
      throw CreerExceptionChiffrementOpenSsl(SSignatureImpossible, u"EVP_DigestSign");
    TBytes R(N);
    std::size_t N2 = N;
    if (EVP_DigestSign(C.get(), R.data(), &N2, ADonnees.data(), ADonnees.size()) != 1)
      throw CreerExceptionChiffrementOpenSsl(SSignatureImpossible, u"EVP_DigestSign");
    if (N2 != N) throw CreerExceptionEchecChiffrement();
    return R;
  }

  void SignerXml(TSignatureXml& ASignature, const String& AMethodeSignature,
                 const String& AMethodeCanonicalisation) override {
    VerifierClePrivee();
    ASignature.Signer(Verifie(), FClePrivee, AMethodeSignature, AMethodeCanonicalisation);
  }

  void VerifierSignature(const TBytes& ADonnees, const TBytes& ASignature, BCRYPT_ALG_HANDLE AHachage) override {
    EVP_PKEY* LCle = ClePublique();
    PMdCtx C(EVP_MD_CTX_new());
    if (!C || EVP_DigestVerifyInit(C.get(), nullptr, Condensat(AHachage), nullptr, LCle) != 1 ||
        EVP_DigestVerify(C.get(), ASignature.data(), ASignature.size(), ADonnees.data(), ADonnees.size()) != 1)
      throw CreerExceptionChiffrementOpenSsl(SVerificationSignatureEchouee, u"EVP_DigestVerify");
  }

  TBytes Chiffrer(const void* ABuffer, Integer ALongueur, const TypeInfosBourrage* ABourrage, Cardinal AFlags,
                  Cardinal) override {
    if (ALongueur < 0) throw CreerExceptionEchecChiffrement();
    PCtx C(EVP_PKEY_CTX_new(ClePublique(), nullptr));
    if (!C || EVP_PKEY_encrypt_init(C.get()) != 1 || !Bourrage(C.get(), ABourrage, AFlags))
      throw CreerExceptionChiffrementOpenSsl(SChiffrementImpossible, u"EVP_PKEY_encrypt_init");
    static const Byte sVide = 0;
    const auto* LDonnees = ALongueur ? static_cast<const Byte*>(ABuffer) : &sVide;
    std::size_t N = 0;
    if (EVP_PKEY_encrypt(C.get(), nullptr, &N, LDonnees, static_cast<std::size_t>(ALongueur)) != 1)
      throw CreerExceptionChiffrementOpenSsl(SChiffrementImpossible, u"EVP_PKEY_encrypt");
    TBytes R(N);
    std::size_t N2 = N;
    if (EVP_PKEY_encrypt(C.get(), R.data(), &N2, LDonnees, static_cast<std::size_t>(ALongueur)) != 1)
      throw CreerExceptionChiffrementOpenSsl(SChiffrementImpossible, u"EVP_PKEY_encrypt");
    if (N2 != N) throw CreerExceptionEchecChiffrement();
    return R;
  }

  bool TryDechiffrer(const void* ABuffer, Integer ALongueur, const TypeInfosBourrage* ABourrage, Cardinal AFlags,
                     Cardinal, TBytes& AResultat) override {
    AResultat.clear();
    VerifierClePrivee();
    if (ALongueur <= 0 || !ABuffer) return false;
    PCtx C(EVP_PKEY_CTX_new(FClePrivee, nullptr));
    std::size_t N = 0;
    const auto* LDonnees = static_cast<const Byte*>(ABuffer);
    bool LSucces = C && EVP_PKEY_decrypt_init(C.get()) == 1 && Bourrage(C.get(), ABourrage, AFlags) &&
                   EVP_PKEY_decrypt(C.get(), nullptr, &N, LDonnees, static_cast<std::size_t>(ALongueur)) == 1;
    TBytes R(N);
    LSucces = LSucces && EVP_PKEY_decrypt(C.get(), R.data(), &N, LDonnees, static_cast<std::size_t>(ALongueur)) == 1;
    if (!LSucces) {
      ERR_clear_error();
      Effacer(R);
      return false;
    }
    R.resize(N);
    AResultat = std::move(R);
    return true;
  }

  bool EstEmisPar(const String& AEmetteur, const TBytes& ANumeroSerie) override {
    return SerieCorrespond(Verifie(), ANumeroSerie) && EmetteurCorrespond(Verifie(), AEmetteur, false);
  }

  IPtr<ICertificat> Dupliquer() override {
    return IPtr<ICertificat>(Construire<TCertificat>(Verifie(), FClePrivee, FFichierCle));
  }

  bool EstValideA(Int64 AMs) override { return GetDebutValidite() <= AMs && AMs < GetFinValidite(); }

  void VerifierValidite() override {
    if (!EstValideA(MaintenantMsDepuis1601())) throw Exception(SHorsValidite);
  }

  void VerifierClePrivee() override {
    if (!FClePrivee) throw EExceptionChiffrement(SClePriveeInaccessible);
  }

 private:
  X509* Verifie() const {
    if (!FContexte) throw Exception(SCertificatIllisible);
    return FContexte;
  }
  EVP_PKEY* ClePublique() const {
    EVP_PKEY* L = X509_get0_pubkey(Verifie());
    if (!L) {
      ERR_clear_error();
      throw EExceptionChiffrement(SClePubliqueInaccessible);
    }
    return L;
  }
  static bool Bourrage(EVP_PKEY_CTX* C, const TypeInfosBourrage* ABourrage, Cardinal AFlags) {
    if (!(AFlags & BCRYPT_PAD_OAEP)) return EVP_PKEY_CTX_set_rsa_padding(C, RSA_PKCS1_PADDING) == 1;
    const EVP_MD* LMd = EVP_sha1();
    if (ABourrage && !ABourrage->AlgorithmeHachage.empty()) {
      LMd = EVP_get_digestbyname(UTF8Encode(ABourrage->AlgorithmeHachage).c_str());
      if (!LMd) return false;
    }
    return EVP_PKEY_CTX_set_rsa_padding(C, RSA_PKCS1_OAEP_PADDING) == 1 && EVP_PKEY_CTX_set_rsa_oaep_md(C, LMd) == 1 &&
           EVP_PKEY_CTX_set_rsa_mgf1_md(C, LMd) == 1;
  }

  X509* FContexte;
  EVP_PKEY* FClePrivee;
  String FFichierCle;
};

TCertificat& Implementation(const IPtr<ICertificat>& A) {
  auto* L = dynamic_cast<TCertificat*>(A.get());
  if (!L) throw Exception(SCertificatIllisible);
  return *L;
}

// Every certificate of a PEM, DER or PKCS#12 (empty password) image, with the
// private keys of the image matched to their certificates.
void LireImage(const TBytes& AImage, const String& AFichierCle, TArray<IPtr<ICertificat>>& ACertificats,
               TArray<EVP_PKEY*>& ACles) {
  PBio B(BIO_new_mem_buf(AImage.data(), static_cast<int>(AImage.size())));
  while (X509* X = PEM_read_bio_X509(B.get(), nullptr, nullptr, nullptr)) {
    ACertificats.push_back(IPtr<ICertificat>(Construire<TCertificat>(X, nullptr, AFichierCle)));
    X509_free(X);
  }
  ERR_clear_error();
  B.reset(BIO_new_mem_buf(AImage.data(), static_cast<int>(AImage.size())));
  while (EVP_PKEY* K = PEM_read_bio_PrivateKey(B.get(), nullptr, nullptr, const_cast<char*>("")))
    ACles.push_back(K);
  ERR_clear_error();
  if (!ACertificats.empty() || !ACles.empty()) return;
  const unsigned char* P = AImage.data();
  if (X509* X = d2i_X509(nullptr, &P, static_cast<long>(AImage.size()))) {
    ACertificats.push_back(IPtr<ICertificat>(Construire<TCertificat>(X, nullptr, AFichierCle)));
    X509_free(X);
    return;
  }
  ERR_clear_error();
}

IPtr<ICertificat> AvecCle(const IPtr<ICertificat>& ACertificat, EVP_PKEY* ACle, const String& AFichierCle) {
  return IPtr<ICertificat>(Construire<TCertificat>(Implementation(ACertificat).Contexte(), ACle, AFichierCle));
}

// Pairs keys and certificates by their public key.
TArray<IPtr<ICertificat>> Apparier(TArray<IPtr<ICertificat>> ACertificats, TArray<EVP_PKEY*>& ACles,
                                   const String& AFichierCle) {
  for (auto& C : ACertificats)
    for (EVP_PKEY* K : ACles)
      if (X509_check_private_key(Implementation(C).Contexte(), K) == 1) {
        C = AvecCle(C, K, AFichierCle);
        break;
      }
  ERR_clear_error();
  for (EVP_PKEY* K : ACles) EVP_PKEY_free(K);
  ACles.clear();
  return ACertificats;
}

String EmpreinteHexa(const IPtr<ICertificat>& A) { return OctetsEnHexa(A->GetEmpreinte(BCRYPT_SHA1_ALG_HANDLE)); }

// ---------------------------------------------------------------- TMagasinCertificats

class TMagasinCertificats : public TObjetInterfacable, public virtual IMagasinCertificats {
  CY_CLASSE(TMagasinCertificats, TObjetInterfacable)
  CY_INTERFACES(IMagasinCertificats)
 public:
  // A folder store, or a store in memory (empty folder).
  explicit TMagasinCertificats(String ADossier, TArray<IPtr<ICertificat>> AMemoire = {})
      : FDossier(std::move(ADossier)), FMemoire(std::move(AMemoire)) {}

  String GetHandle() override { return FDossier; }

  TArray<IPtr<ICertificat>> GetCertificats() override {
    if (FDossier.empty()) {
      TArray<IPtr<ICertificat>> R;
      for (const auto& C : FMemoire) R.push_back(C->Dupliquer());
      return R;
    }
    return LireDossier();
  }

  IPtr<ICertificat> Ajouter(const IPtr<ICertificat>& ACertificat, const String& ADroitsCle) override {
    TCertificat& C = Implementation(ACertificat);
    const String LHexa = EmpreinteHexa(ACertificat);
    IPtr<ICertificat> R;
    if (FDossier.empty()) {
      R = ACertificat->Dupliquer();
      auto LExistant = std::find_if(FMemoire.begin(), FMemoire.end(),
                                    [&](const auto& A) { return EmpreinteHexa(A) == LHexa; });
      if (LExistant != FMemoire.end())
        *LExistant = R;
      else
        FMemoire.push_back(R);
    } else {
      const String LBase = FDossier + u"/" + LHexa;
      try {
        TFile::EcrireAtomique(LBase + u".pem", EnPem(C.Contexte(), nullptr), 0600);
        if (C.ClePrivee()) TFile::EcrireAtomique(LBase + u".key", EnPem(nullptr, C.ClePrivee()), 0600);
      } catch (const Exception& E) {
        throw Exception(SAjoutMagasin, Cardinal(EIO), E.Message());
      }
      R = IPtr<ICertificat>(Construire<TCertificat>(C.Contexte(), C.ClePrivee(),
                                                      C.ClePrivee() ? LBase + u".key" : String()));
    }
    if (!ADroitsCle.empty() && R->PossedeClePrivee()) R->DefinirDroitsCle(ADroitsCle);
    return R;
  }

  void Supprimer(const IPtr<ICertificat>& ACertificat) override {
    const String LHexa = EmpreinteHexa(ACertificat);
    if (FDossier.empty()) {
      std::erase_if(FMemoire, [&](const auto& A) { return EmpreinteHexa(A) == LHexa; });
      return;
    }
    std::error_code E;
    for (const auto& LEntree : fs::directory_iterator(UTF8Encode(FDossier), E)) {
      if (!LEntree.is_regular_file()) continue;
      TArray<IPtr<ICertificat>> LCertificats;
      TArray<EVP_PKEY*> LCles;
      LireImage(LireFichierBrut(LEntree.path()), {}, LCertificats, LCles);
      for (EVP_PKEY* K : LCles) EVP_PKEY_free(K);
      const bool LContient = std::any_of(LCertificats.begin(), LCertificats.end(),
                                         [&](const auto& A) { return EmpreinteHexa(A) == LHexa; });
      if (!LContient) continue;
      Effacer(LEntree.path());
      fs::path LCle = LEntree.path();
      LCle.replace_extension(".key");
      if (fs::exists(LCle)) Effacer(LCle);
    }
  }

  IPtr<ICertificat> ChercherParEmpreinte(const TBytes& AEmpreinte) override {
    BCRYPT_ALG_HANDLE LAlgo;
    switch (AEmpreinte.size()) {
      case 16: LAlgo = BCRYPT_MD5_ALG_HANDLE; break;
      case 20: LAlgo = BCRYPT_SHA1_ALG_HANDLE; break;
      case 32: LAlgo = BCRYPT_SHA256_ALG_HANDLE; break;
      default: throw Exception(SValeurHachageTaille);
    }
    for (const auto& C : GetCertificats())
      if (C->GetEmpreinte(LAlgo) == AEmpreinte) return C;
    return nullptr;
  }

  IPtr<ICertificat> ChercherParSujet(const String& ATexte) override {
    const String LCherche = UpperCase(ATexte);
    for (const auto& C : GetCertificats())
      if (UpperCase(C->GetSujet(CERT_X500_NAME_STR)).find(LCherche) != String::npos) return C;
    return nullptr;
  }

  IPtr<ICertificat> ChercherParEmetteurEtNumeroSerie(const String& AEmetteur, const TBytes& ANumeroSerie) override {
    const auto LCertificats = GetCertificats();
    for (bool LInverser : {false, true})
      for (const auto& C : LCertificats) {
        X509* X = Implementation(C).Contexte();
        if (EmetteurCorrespond(X, AEmetteur, LInverser) && SerieCorrespond(X, ANumeroSerie)) return C;
      }
    return nullptr;
  }

 private:
  static TBytes EnPem(X509* ACertificat, EVP_PKEY* ACle) {
    PBio B(BIO_new(BIO_s_mem()));
    const bool LSucces = ACertificat ? PEM_write_bio_X509(B.get(), ACertificat) == 1
                                     : PEM_write_bio_PrivateKey(B.get(), ACle, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    if (!LSucces) {
      const Cardinal LCode = DerniereErreurOpenSsl();
      throw Exception(SAjoutMagasin, LCode, TexteErreurOpenSsl(LCode));
    }
    char* P = nullptr;
    const long N = BIO_get_mem_data(B.get(), &P);
    TBytes R(P, P + N);
    if (!ACertificat) cy::Effacer(P, static_cast<std::size_t>(N));
    return R;
  }

  static void Effacer(const fs::path& AChemin) {
    if (::unlink(AChemin.c_str()) != 0 && errno != ENOENT) {
      const int E = errno;
      throw Exception(SSuppressionMagasin, Cardinal(E), MessageErreurSysteme(Cardinal(E)));
    }
  }

  TArray<IPtr<ICertificat>> LireDossier() {
    TArray<fs::path> LFichiers;
    std::error_code E;
    for (const auto& LEntree : fs::directory_iterator(UTF8Encode(FDossier), E))
      if (LEntree.is_regular_file()) LFichiers.push_back(LEntree.path());
    std::sort(LFichiers.begin(), LFichiers.end());
    TArray<IPtr<ICertificat>> R;
    for (const fs::path& F : LFichiers) {
      const std::string LExt = F.extension().string();
      if (LExt == ".key") continue;  // read with its certificate
      TArray<IPtr<ICertificat>> LCertificats;
      TArray<EVP_PKEY*> LCles;
      fs::path LFichierCle = F;
      LFichierCle.replace_extension(".key");
      const bool LAvecFichierCle = fs::exists(LFichierCle);
      const String LNomCle = UTF8ToString((LAvecFichierCle ? LFichierCle : F).string());
      if (LExt == ".p12" || LExt == ".pfx") {
        LirePkcs12(LireFichierBrut(F), std::string(), LCertificats, LCles);
        VerifierMode(F, LCles);
      } else {
        TBytes LImage = LireFichierBrut(F);
        LireImage(LImage, {}, LCertificats, LCles);
        VerifierMode(F, LCles);
        if (LAvecFichierCle) {
          TBytes LCle = LireFichierBrut(LFichierCle);
          TArray<IPtr<ICertificat>> LAucun;
          TArray<EVP_PKEY*> LClesFichier;
          LireImage(LCle, {}, LAucun, LClesFichier);
          cy::Effacer(LCle);
          VerifierMode(LFichierCle, LClesFichier);
          LCles.insert(LCles.end(), LClesFichier.begin(), LClesFichier.end());
        }
      }
      for (auto& C : Apparier(std::move(LCertificats), LCles, LNomCle)) R.push_back(C);
    }
    return R;
  }

  // A file holding private keys must be readable by its owner only.
  static void VerifierMode(const fs::path& AChemin, TArray<EVP_PKEY*>& ACles) {
    if (ACles.empty()) return;
    struct stat S {};
    if (::stat(AChemin.c_str(), &S) == 0 && (S.st_mode & 077) == 0) return;
    for (EVP_PKEY* K : ACles) EVP_PKEY_free(K);
    ACles.clear();
    throw Exception(SClePriveeNonProtegee, UTF8ToString(AChemin.string()));
  }

 public:
  static bool LirePkcs12(const TBytes& AImage, const std::string& AMotDePasse, TArray<IPtr<ICertificat>>& ACertificats,
                         TArray<EVP_PKEY*>& ACles) {
    const unsigned char* P = AImage.data();
    PKCS12* L = d2i_PKCS12(nullptr, &P, static_cast<long>(AImage.size()));
    if (!L) return false;
    EVP_PKEY* LCle = nullptr;
    X509* LCertificat = nullptr;
    STACK_OF(X509)* LAutres = nullptr;
    const bool LSucces = PKCS12_parse(L, AMotDePasse.c_str(), &LCle, &LCertificat, &LAutres) == 1;
    PKCS12_free(L);
    if (!LSucces) return false;
    if (LCertificat) {
      ACertificats.push_back(IPtr<ICertificat>(Construire<TCertificat>(LCertificat, nullptr, String())));
      X509_free(LCertificat);
    }
    for (int I = 0; LAutres && I < sk_X509_num(LAutres); ++I)
      ACertificats.push_back(IPtr<ICertificat>(Construire<TCertificat>(sk_X509_value(LAutres, I), nullptr, String())));
    sk_X509_pop_free(LAutres, X509_free);
    if (LCle) ACles.push_back(LCle);
    return true;
  }

 private:
  String FDossier;
  TArray<IPtr<ICertificat>> FMemoire;
};

// ---------------------------------------------------------------- settings

std::mutex gReglages;
String gRacineMachine = u"/etc/calyra/certificats";
String gRacineUtilisateur;
String gDossierRessources;
String gFichierMotDePasse;

String RacineUtilisateurParDefaut() {
  if (const char* X = std::getenv("XDG_CONFIG_HOME"); X && *X) return UTF8ToString(X) + u"/calyra/certificats";
  if (const char* H = std::getenv("HOME"); H && *H) return UTF8ToString(H) + u"/.config/calyra/certificats";
  return u"./calyra/certificats";
}

bool NomMagasinValide(const String& ANom) {
  if (ANom.empty() || ANom == u"." || ANom == u"..") return false;
  return std::none_of(ANom.begin(), ANom.end(), [](Char C) { return C < 0x20 || C == u'/' || C == u'\\'; });
}

}  // namespace

// ---------------------------------------------------------------- unit operations

IPtr<ICertificat> CreerCertificat(x509_st* AContexte, evp_pkey_st* AClePrivee) {
  return IPtr<ICertificat>(Construire<TCertificat>(AContexte, AClePrivee, String()));
}

IPtr<ICertificat> CreerCertificatDepuisOctets(const TBytes& ACertificat, const TBytes& AClePrivee) {
  TArray<IPtr<ICertificat>> LCertificats;
  TArray<EVP_PKEY*> LCles;
  LireImage(ACertificat, {}, LCertificats, LCles);
  if (!AClePrivee.empty()) {
    TArray<IPtr<ICertificat>> LAucun;
    LireImage(AClePrivee, {}, LAucun, LCles);
  }
  auto R = Apparier(std::move(LCertificats), LCles, String());
  if (R.empty()) throw Exception(SCertificatIllisible);
  return R.front();
}

IPtr<ICertificat> DupliquerCertificat(const IPtr<ICertificat>& ACertificat) {
  return ACertificat ? ACertificat->Dupliquer() : nullptr;
}

TBytes GetNumeroSerie(const IPtr<ICertificat>& ACertificat) {
  return NumeroSerie(Implementation(ACertificat).Contexte());
}

void DefinirRacinesMagasinsCertificats(const String& AMachine, const String& AUtilisateur) {
  std::lock_guard L(gReglages);
  gRacineMachine = AMachine;
  gRacineUtilisateur = AUtilisateur;
}

IPtr<IMagasinCertificats> OuvrirMagasinSysteme(const String& ANom, bool AMachine) {
  String LRacine;
  {
    std::lock_guard L(gReglages);
    LRacine = AMachine ? gRacineMachine : (gRacineUtilisateur.empty() ? RacineUtilisateurParDefaut() : gRacineUtilisateur);
  }
  if (!NomMagasinValide(ANom)) throw Exception(SOuvertureMagasinNom, ANom, Cardinal(EINVAL), MessageErreurSysteme(Cardinal(EINVAL)));
  const String LDossier = LRacine + u"/" + ANom;
  struct stat S {};
  if (::stat(UTF8Encode(LDossier).c_str(), &S) != 0 || !S_ISDIR(S.st_mode)) {
    const int E = errno ? errno : ENOTDIR;
    throw Exception(SOuvertureMagasinNom, ANom, Cardinal(E), MessageErreurSysteme(Cardinal(E)));
  }
  return IPtr<IMagasinCertificats>(Construire<TMagasinCertificats>(LDossier));
}

IPtr<IMagasinCertificats> OuvrirMagasinDossier(const String& ADossier) {
  std::error_code E;
  fs::create_directories(UTF8Encode(ADossier), E);
  if (E) throw Exception(SOuvertureMagasinNom, ADossier, Cardinal(E.value()), UTF8ToString(E.message()));
  fs::permissions(UTF8Encode(ADossier), fs::perms::owner_all, fs::perm_options::replace, E);
  return IPtr<IMagasinCertificats>(Construire<TMagasinCertificats>(ADossier));
}

IPtr<IMagasinCertificats> OuvrirPfx(const TBytes& AFichier, const TypeMotDePasseOffusque& AMotDePasse,
                                    TypeOptionStockageClesPriveesPfx, bool) {
  String LClair = AMotDePasse.ValeurOffusquee.empty() ? String() : AMotDePasse.EnClair();
  std::string LUtf8 = UTF8Encode(LClair);
  EffacerTexte(LClair);
  TArray<IPtr<ICertificat>> LCertificats;
  TArray<EVP_PKEY*> LCles;
  const bool LSucces = TMagasinCertificats::LirePkcs12(AFichier, LUtf8, LCertificats, LCles);
  cy::Effacer(LUtf8.data(), LUtf8.size());
  if (!LSucces) {
    const Cardinal LCode = DerniereErreurOpenSsl();
    throw Exception(SOuvertureMagasin, LCode, TexteErreurOpenSsl(LCode));
  }
  return IPtr<IMagasinCertificats>(
      Construire<TMagasinCertificats>(String(), Apparier(std::move(LCertificats), LCles, String())));
}

// ---------------------------------------------------------------- deployment certificates

namespace {
// Byte strings in byte order, compared byte by byte: std::less of two
// vectors compares through memcmp, and g++ -O3 cannot bound the length it
// derives from the two sizes (-Wstringop-overread) though both are sizes of
// real vectors. The keys here are digests of a few dozen bytes.
struct TOrdreOctetsEmpreintes {
  bool operator()(const TBytes& A, const TBytes& B) const noexcept {
    const std::size_t LCommun = std::min(A.size(), B.size());
    for (std::size_t I = 0; I < LCommun; ++I)
      if (A[I] != B[I]) return A[I] < B[I];
    return A.size() < B.size();
  }
};
struct TCacheRessources {
  std::map<TBytes, IPtr<ICertificat>, TOrdreOctetsEmpreintes> CertificatsPrives;
  Integer Lectures = 0;
};
TCacheRessources& CacheRessources() {
  thread_local TCacheRessources sCache;
  return sCache;
}

TypeMotDePasseOffusque LireMotDePasseRessources(const String& AFichier) {
  const std::string LChemin = UTF8Encode(AFichier);
  struct stat S {};
  if (::stat(LChemin.c_str(), &S) != 0 || (S.st_mode & 077) != 0)
    throw Exception(SFichierMotDePasseNonProtege, AFichier);
  TBytes LContenu = LireFichierBrut(LChemin);
  String LTexte = UTF8ToString(LContenu.data(), LContenu.size());
  cy::Effacer(LContenu);
  auto R = TypeMotDePasseOffusque::Create(LTexte);
  EffacerTexte(LTexte);
  return R;
}
}  // namespace

namespace {
std::atomic<Byte> gModeApiCertificats{0};
}  // namespace

Byte ModeApiCertificats() { return gModeApiCertificats.load(); }

void DefinirModeApiCertificats(Byte AMode) { gModeApiCertificats.store(AMode); }

void TSingletonCacheChargementCertificatsEnRessource::DefinirSource(const String& ADossier,
                                                                    const String& AFichierMotDePasse) {
  std::lock_guard L(gReglages);
  gDossierRessources = ADossier;
  gFichierMotDePasse = AFichierMotDePasse;
}

IPtr<ICertificat> TSingletonCacheChargementCertificatsEnRessource::ChargerCertificatPrive(
    const TBytes& AEmpreinte, TypeOptionStockageClesPriveesPfx AOption, bool AExportable) {
  auto& LCache = CacheRessources();
  const bool LCachable = AOption == oscProcessus && !AExportable;
  if (LCachable) {
    auto I = LCache.CertificatsPrives.find(AEmpreinte);
    if (I != LCache.CertificatsPrives.end()) return I->second;
  }
  String LDossier, LFichierMotDePasse;
  {
    std::lock_guard L(gReglages);
    LDossier = gDossierRessources;
    LFichierMotDePasse = gFichierMotDePasse;
  }
  // Appended rather than "C" + ...: the insertion at the front goes through
  // the overlap branch of basic_string::replace, whose length g++ -O3 cannot
  // bound (-Wstringop-overflow).
  String LNom(u"C");
  LNom += OctetsEnHexa(AEmpreinte);
  const TBytes LImage = LireFichierBrut(UTF8Encode(LDossier + u"/" + LNom + u".p12"));
  if (LImage.empty() || LDossier.empty()) throw Exception(SRessourceIntrouvable, LNom);
  ++LCache.Lectures;
  IPtr<ICertificat> R =
      OuvrirPfx(LImage, LireMotDePasseRessources(LFichierMotDePasse), AOption, AExportable)->ChercherParEmpreinte(AEmpreinte);
  if (LCachable) LCache.CertificatsPrives[AEmpreinte] = R;
  return R;
}

void TSingletonCacheChargementCertificatsEnRessource::ViderCache() { CacheRessources().CertificatsPrives.clear(); }

Integer TSingletonCacheChargementCertificatsEnRessource::NombreLectures() { return CacheRessources().Lectures; }

}  // namespace cy
