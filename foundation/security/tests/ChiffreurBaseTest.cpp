#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "foundation/base/Chaine.h"
#include "foundation/base/Hexadecimal.h"
#include "foundation/base/OptionsLibrairies.h"
#include "foundation/base/Stream.h"
#include "foundation/security/Aleatoire.h"
#include "foundation/security/ChiffreurBase.h"
#include "foundation/security/Offuscation.h"
#include "foundation/system/BVPath.h"

namespace cy {
namespace test_ChiffreurBaseTest {

namespace fs = std::filesystem;

String Message(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (const Exception& E) {
    return E.Message();
  }
  return u"(rien)";
}

TBytes Hexa(const char16_t* ATexte) { return HexaEnOctets(ATexte); }

// ---------------------------------------------------------------------------
// The main data server's side of the secret, in process: the keys travel
// wrapped by RSA-OAEP (SHA-256) for the server's own key pair (the client
// block, prefixed by the key's SHA-1 thumbprint) and for the support key pair
// (the support block). Counts its calls so that tests see when it is asked.
class TServeurSecretEssai : public TObjetInterfacable,
                            public virtual IGestionChiffrementAsymSecretChiffrementSymetrique {
  CY_CLASSE(TServeurSecretEssai, TObjetInterfacable)
  CY_INTERFACES(IGestionChiffrementAsymSecretChiffrementSymetrique)
 public:
  static EVP_PKEY* Cle(int AIndice) {
    static EVP_PKEY* sCles[3] = {EVP_RSA_gen(2048), EVP_RSA_gen(2048), EVP_RSA_gen(2048)};
    return sCles[AIndice];
  }
  // 0: the configured certificate, 1: the program's resource certificate, 2: support.
  static TBytes Empreinte(int AIndice) {
    unsigned char* P = nullptr;
    const int N = i2d_PUBKEY(Cle(AIndice), &P);
    TBytes R(20);
    unsigned int T = 0;
    EVP_Digest(P, static_cast<std::size_t>(N), R.data(), &T, EVP_sha1(), nullptr);
    OPENSSL_free(P);
    return R;
  }

  bool FRenouvellementAutorise = true;
  Integer FAgeMaximal = 3600;
  bool FEmploye = false;
  double FAgeClesJours = 0;  // age given to newly generated keys
  std::size_t FSurplusBlocClient = 0;
  Integer FNbGenerer = 0, FNbDechiffrerClient = 0, FNbDechiffrerSAV = 0, FNbChiffrerClient = 0, FNbChiffrerSAV = 0;

  void GetParametresRenouvellement(bool& AAutorise, Integer& AAge) override {
    AAutorise = FRenouvellementAutorise;
    AAge = FAgeMaximal;
  }
  void GenererSecretChiffrementSymetrique(const TypeTableauTailleCles& ATailles, Integer ATailleVI,
                                          TypeStrategieCertificatChiffrement AStrategie, TBytes& AEmpreinte,
                                          TypeTableauChiffreurs& AChiffreurs, TBytes& ABlocClient,
                                          TBytes& ABlocSAV) override {
    ++FNbGenerer;
    EXPECT_EQ(ATailles, cTaillesClesBase);
    EXPECT_EQ(ATailleVI, 16);
    TBytes LClair = GenererOctetsAleatoires(16 + 32 + 16);
    const double LDate = HorodatageEnDateTime(HorodatageUTCEnMs(), true).Valeur - FAgeClesJours;
    LClair.resize(LClair.size() + 8);
    std::memcpy(LClair.data() + 64, &LDate, 8);
    const int LCle = AStrategie == SCC_ForcerCertificatRessource ? 1 : 0;
    ABlocClient = BlocClient(LCle, LClair);
    ABlocSAV = Envelopper(2, LClair);
    AEmpreinte = Empreinte(LCle);
    AChiffreurs = Chiffreurs(LClair);
  }
  void DechiffrerBlocClient(Integer AVersion, const TBytes& AEmpreinteSecret, const TBytes& ABlocClient,
                            const TypeTableauTailleCles&, Integer, TBytes& AEmpreinte, TDateTime& ADate,
                            TypeTableauChiffreurs& AChiffreurs) override {
    ++FNbDechiffrerClient;
    EXPECT_EQ(AVersion, 1);
    EXPECT_EQ(AEmpreinteSecret.size(), 32u);
    int LCle = -1;
    const TBytes LClair = OuvrirBlocClient(ABlocClient, LCle);
    AEmpreinte = Empreinte(LCle);
    std::memcpy(&ADate.Valeur, LClair.data() + 64, 8);
    AChiffreurs = Chiffreurs(LClair);
  }
  void DechiffrerBlocSAV(Integer, const TBytes& ABlocSAV, const TypeTableauTailleCles&, Integer,
                         TypeTableauChiffreurs& AChiffreurs) override {
    ++FNbDechiffrerSAV;
    AChiffreurs = Chiffreurs(Ouvrir(2, ABlocSAV));
  }
  TBytes ChiffrerBlocSAVDureeLimitee(const TBytes& ABlocClient, const TypeTableauTailleCles&, Integer,
                                     TDateTime) override {
    ++FNbChiffrerSAV;
    int LCle = -1;
    return Envelopper(2, OuvrirBlocClient(ABlocClient, LCle));
  }
  TBytes ChiffrerBlocClient(TypeStrategieCertificatChiffrement AStrategie, const TBytes& ABlocClient,
                            const TBytes& ABlocSAV, const TypeTableauTailleCles&, Integer,
                            TBytes& AEmpreinte) override {
    ++FNbChiffrerClient;
    int LAncienne = -1;
    const TBytes LClair = ABlocClient.empty() ? Ouvrir(2, ABlocSAV) : OuvrirBlocClient(ABlocClient, LAncienne);
    const int LCle = AStrategie == SCC_ForcerCertificatRessource ? 1 : 0;
    AEmpreinte = Empreinte(LCle);
    return BlocClient(LCle, LClair);
  }
  bool StrategieNecessiteRechiffrement(const TBytes& AEmpreinte, TypeStrategieCertificatChiffrement AStrategie) override {
    if (AStrategie == SCC_CertificatActuel) return false;
    return AEmpreinte != Empreinte(AStrategie == SCC_ForcerCertificatRessource ? 1 : 0);
  }
  bool EstDansUnContexteEmploye() override { return FEmploye; }

 private:
  static TypeTableauChiffreurs Chiffreurs(const TBytes& AClair) {
    const TBytes LNormale(AClair.begin(), AClair.begin() + 16);
    const TBytes LSensible(AClair.begin() + 16, AClair.begin() + 48);
    const TBytes LVI(AClair.begin() + 48, AClair.begin() + 64);
    return {CreerChiffreurAES(LNormale, LVI), CreerChiffreurAES(LSensible, LVI)};
  }
  static TBytes Envelopper(int ACle, const TBytes& AClair) {
    EVP_PKEY_CTX* C = EVP_PKEY_CTX_new(Cle(ACle), nullptr);
    EVP_PKEY_encrypt_init(C);
    EVP_PKEY_CTX_set_rsa_padding(C, RSA_PKCS1_OAEP_PADDING);
    EVP_PKEY_CTX_set_rsa_oaep_md(C, EVP_sha256());
    std::size_t N = 0;
    EVP_PKEY_encrypt(C, nullptr, &N, AClair.data(), AClair.size());
    TBytes R(N);
    EVP_PKEY_encrypt(C, R.data(), &N, AClair.data(), AClair.size());
    EVP_PKEY_CTX_free(C);
    R.resize(N);
    return R;
  }
  static TBytes Ouvrir(int ACle, const TBytes& ABloc) {
    EVP_PKEY_CTX* C = EVP_PKEY_CTX_new(Cle(ACle), nullptr);
    EVP_PKEY_decrypt_init(C);
    EVP_PKEY_CTX_set_rsa_padding(C, RSA_PKCS1_OAEP_PADDING);
    EVP_PKEY_CTX_set_rsa_oaep_md(C, EVP_sha256());
    std::size_t N = 512;
    TBytes R(N);
    const bool LOk = EVP_PKEY_decrypt(C, R.data(), &N, ABloc.data(), ABloc.size()) == 1;
    EVP_PKEY_CTX_free(C);
    if (!LOk || N != 72) throw Exception(u"Le serveur ne peut déchiffrer ce bloc");
    R.resize(N);
    return R;
  }
  TBytes BlocClient(int ACle, const TBytes& AClair) const {
    TBytes R = Empreinte(ACle);
    const TBytes E = Envelopper(ACle, AClair);
    R.insert(R.end(), E.begin(), E.end());
    R.resize(R.size() + FSurplusBlocClient, 0xEE);
    return R;
  }
  static TBytes OuvrirBlocClient(const TBytes& ABloc, int& ACle) {
    if (ABloc.size() < 20) throw Exception(u"Le serveur ne peut déchiffrer ce bloc");
    const TBytes LEmpreinte(ABloc.begin(), ABloc.begin() + 20);
    ACle = LEmpreinte == Empreinte(0) ? 0 : LEmpreinte == Empreinte(1) ? 1 : -1;
    if (ACle < 0) throw Exception(u"Le serveur ne détient pas ce certificat");
    return Ouvrir(ACle, TBytes(ABloc.begin() + 20, ABloc.end()));
  }
};

// A server whose blocks are fixed short byte strings, for the byte layout.
class TServeurFixeEssai : public TObjetInterfacable, public virtual IGestionChiffrementAsymSecretChiffrementSymetrique {
  CY_CLASSE(TServeurFixeEssai, TObjetInterfacable)
  CY_INTERFACES(IGestionChiffrementAsymSecretChiffrementSymetrique)
 public:
  TypeTableauChiffreurs FChiffreurs{CreerChiffreurAES(TBytes(16, 1), TBytes(16, 2)),
                                    CreerChiffreurAES(TBytes(32, 3), TBytes(16, 2))};
  Integer FNbDechiffrerClient = 0;
  void GetParametresRenouvellement(bool& AAutorise, Integer& AAge) override {
    AAutorise = false;
    AAge = 0;
  }
  void GenererSecretChiffrementSymetrique(const TypeTableauTailleCles&, Integer, TypeStrategieCertificatChiffrement,
                                          TBytes& AEmpreinte, TypeTableauChiffreurs& AChiffreurs, TBytes& ABlocClient,
                                          TBytes& ABlocSAV) override {
    AEmpreinte = TBytes(20, 0xAB);
    AChiffreurs = FChiffreurs;
    ABlocClient = {0xC1, 0xC2, 0xC3};
    ABlocSAV = {0x5A, 0x5B};
  }
  void DechiffrerBlocClient(Integer, const TBytes&, const TBytes& ABlocClient, const TypeTableauTailleCles&, Integer,
                            TBytes& AEmpreinte, TDateTime& ADate, TypeTableauChiffreurs& AChiffreurs) override {
    ++FNbDechiffrerClient;
    if (ABlocClient != TBytes{0xC1, 0xC2, 0xC3}) throw Exception(u"Le serveur ne peut déchiffrer ce bloc");
    AEmpreinte = TBytes(20, 0xAB);
    ADate = HorodatageEnDateTime(HorodatageUTCEnMs(), true);
    AChiffreurs = FChiffreurs;
  }
  void DechiffrerBlocSAV(Integer, const TBytes&, const TypeTableauTailleCles&, Integer, TypeTableauChiffreurs&) override {
    ADD_FAILURE();
  }
  TBytes ChiffrerBlocSAVDureeLimitee(const TBytes&, const TypeTableauTailleCles&, Integer, TDateTime) override {
    return {0x5A, 0x5B};
  }
  TBytes ChiffrerBlocClient(TypeStrategieCertificatChiffrement, const TBytes& ABlocClient, const TBytes&,
                            const TypeTableauTailleCles&, Integer, TBytes& AEmpreinte) override {
    AEmpreinte = TBytes(20, 0xAB);
    return ABlocClient;
  }
  bool StrategieNecessiteRechiffrement(const TBytes&, TypeStrategieCertificatChiffrement) override { return false; }
  bool EstDansUnContexteEmploye() override { return false; }
};

IPtr<TServeurSecretEssai> Serveur() { return IPtr<TServeurSecretEssai>(Construire<TServeurSecretEssai>()); }

IPtr<TChiffreurBase> ChiffreurBase(const IPtr<IGestionSecretChiffrementSymetrique>& ASecret) {
  IPtr<TChiffreurBase> R(Construire<TChiffreurBase>());
  R->SetGestionSecret(ASecret);
  return R;
}

// The block of the fixed server, assembled by hand from the layout: version
// 1, support flag 0, client block C1 C2 C3, support block 5A 5B, SHA-256 of
// those 18 bytes, then 974 zero bytes of filler (a first write that keeps the
// filler extends an empty one with zeros).
const char16_t* const cDebutBlocFixe =
    u"01000000"
    u"00"
    u"03000000C1C2C3"
    u"020000005A5B"
    u"C9D9F7CBE4F50D689FA7154AF3EB0764A50AA022373C010BC0A114E3288F5CBF";

TBytes BlocFixe() {
  TBytes R = Hexa(cDebutBlocFixe);
  R.resize(1024, 0);
  return R;
}

// A base-file image: some header bytes, the canary GUID, the block as a byte
// array (length 1024, little-endian), then the rest of the file.
TBytes ImageFichier(const TBytes& ABloc) {
  TBytes R = {'N', 'E', 'T', 'B', 'A', 'S', 'E', 0x07};
  const TBytes LMarqueur = Hexa(u"91D2AFF4A53A924CBC3FCC16F3529D72");
  R.insert(R.end(), LMarqueur.begin(), LMarqueur.end());
  const TBytes LLongueur = Hexa(u"00040000");
  R.insert(R.end(), LLongueur.begin(), LLongueur.end());
  R.insert(R.end(), ABloc.begin(), ABloc.end());
  for (Byte B : {'P', 'A', 'R', 'A', 'M'}) R.push_back(B);
  return R;
}

// ---------------------------------------------------------------------------
// The secret block, byte for byte.

TEST(BlocSecret, EcritOctetPourOctetSelonLaDisposition) {
  IPtr<TServeurFixeEssai> S(Construire<TServeurFixeEssai>());
  auto LSecret = TGestionSecretChiffrementSymetrique::CreateNouveau(S, SCC_CertificatConfigure);
  const TBytes LBloc = LSecret->EcrireBlocSecret(TDateTime(0), SCC_CertificatActuel, cOptionConserverBourrage);
  EXPECT_EQ(OctetsEnHexa(LBloc), OctetsEnHexa(BlocFixe()));
  EXPECT_EQ(LSecret->GetEmpreinteSecret(), Hexa(u"C9D9F7CBE4F50D689FA7154AF3EB0764A50AA022373C010BC0A114E3288F5CBF"));
  // Keeping the filler gives the same block again; without the option a
  // filler of the right length is kept as well.
  EXPECT_EQ(LSecret->EcrireBlocSecret(TDateTime(0), SCC_CertificatActuel, cOptionConserverBourrage), LBloc);
  EXPECT_EQ(LSecret->EcrireBlocSecret(TDateTime(0), SCC_CertificatActuel, 0), LBloc);

  // In a base file, right after the canary GUID, as a byte array.
  TBytesStream LSource(ImageFichier(TBytes(1024, 0x11)));
  TBytesStream LCible;
  LSource.SetPosition(3);
  LSecret->RemplacerBlocDansFlux(LSource, LCible, SCC_CertificatActuel, TDateTime(0));
  EXPECT_EQ(LCible.Bytes(), ImageFichier(BlocFixe()));
  EXPECT_EQ(LSource.GetPosition(), 3);
}

TEST(BlocSecret, RelectureDuBloc) {
  IPtr<TServeurFixeEssai> S(Construire<TServeurFixeEssai>());
  const TBytes LBloc = BlocFixe();
  auto LSecret = TGestionSecretChiffrementSymetrique::CreateDepuisBloc(S, &LBloc, cRenouvellementJamais, nullptr);
  TBytes LClient, LSAV, LBourrage, LEmpreinte;
  LSecret->GetBlocs(LClient, LSAV, LBourrage, LEmpreinte);
  EXPECT_EQ(LClient, (TBytes{0xC1, 0xC2, 0xC3}));
  EXPECT_EQ(LSAV, (TBytes{0x5A, 0x5B}));
  EXPECT_EQ(LBourrage, TBytes(974, 0));
  EXPECT_EQ(LEmpreinte, TBytes(20, 0xAB));
  EXPECT_EQ(S->FNbDechiffrerClient, 1);
  // Read as it was written: the ciphers of the block, nothing to encipher again.
  EXPECT_EQ(LSecret->GetChiffreurLecture(SD_Normale), S->FChiffreurs[0]);
  EXPECT_EQ(LSecret->GetChiffreurEcriture(SD_Sensible), S->FChiffreurs[1]);
  EXPECT_FALSE(LSecret->NecessiteRechiffrement());
  // Written again unchanged, filler included.
  EXPECT_EQ(LSecret->EcrireBlocSecret(TDateTime(0), SCC_CertificatActuel, 0), LBloc);
  // The same block with the first manager as known secret: the server is not asked.
  auto LAutre = TGestionSecretChiffrementSymetrique::CreateDepuisBloc(S, &LBloc, cRenouvellementJamais, LSecret.get());
  EXPECT_EQ(S->FNbDechiffrerClient, 1);
  EXPECT_EQ(LAutre->GetChiffreurEcriture(SD_Normale), S->FChiffreurs[0]);
}

TEST(BlocSecret, OctetAltereDansChaqueRegion) {
  IPtr<TServeurFixeEssai> S(Construire<TServeurFixeEssai>());
  const String LAltere = u"Le bloc du secret de chiffrement est altéré : son empreinte ne correspond pas à son contenu";
  struct TCas {
    const char* Region;
    std::size_t Position;
    Byte Valeur;
    String Message;
  };
  const TCas LCas[] = {
      {"version", 0, 0x03, u"La version du secret de chiffrement (3) est inconnue"},
      {"version (octet fort)", 3, 0x80, u"La version du secret de chiffrement (-2147483647) est inconnue"},
      {"indicateur du bloc SAV", 4, 0x01, LAltere},
      {"longueur du bloc client", 5, 0x04, u"Erreur de lecture du flux"},
      {"bloc client", 10, 0xC4, LAltere},
      {"longueur du bloc SAV", 12, 0x03, LAltere},
      {"bloc SAV", 16, 0x5C, LAltere},
      {"empreinte (premier octet)", 18, 0xC8, LAltere},
      {"empreinte (dernier octet)", 49, 0xBE, LAltere},
  };
  for (const TCas& C : LCas) {
    TBytes LBloc = BlocFixe();
    LBloc[C.Position] = C.Valeur;
    EXPECT_EQ(Message([&] { TGestionSecretChiffrementSymetrique::CreateDepuisBloc(S, &LBloc, 0, nullptr); }), C.Message)
        << C.Region;
  }
  // A block that is not exactly 1024 bytes.
  for (std::size_t N : {std::size_t(1023), std::size_t(1025), std::size_t(0)}) {
    TBytes LBloc = BlocFixe();
    LBloc.resize(N);
    EXPECT_EQ(Message([&] { TGestionSecretChiffrementSymetrique::CreateDepuisBloc(S, &LBloc, 0, nullptr); }),
              u"Incohérence entre les tailles de bloc de chiffrement");
  }
  EXPECT_EQ(S->FNbDechiffrerClient, 0) << "an altered block never reaches the server";
  // The filler lies outside the digest by the layout: a changed filler byte is
  // read and kept as it is.
  TBytes LBloc = BlocFixe();
  LBloc[700] = 0x42;
  auto LSecret = TGestionSecretChiffrementSymetrique::CreateDepuisBloc(S, &LBloc, 0, nullptr);
  EXPECT_EQ(LSecret->EcrireBlocSecret(TDateTime(0), SCC_CertificatActuel, cOptionConserverBourrage), LBloc);

  // In the file: the canary GUID and the block's length prefix.
  IPtr<TServeurSecretEssai> R = Serveur();
  auto LNouveau = TGestionSecretChiffrementSymetrique::CreateNouveau(R, SCC_CertificatConfigure);
  for (std::size_t P : {std::size_t(8), std::size_t(23)}) {
    TBytes LImage = ImageFichier(BlocFixe());
    LImage[P] ^= 0x01;
    TBytesStream LSource(LImage);
    TBytesStream LCible;
    EXPECT_EQ(Message([&] { LNouveau->RemplacerBlocDansFlux(LSource, LCible, SCC_CertificatConfigure, TDateTime(0)); }),
              u"Canary chiffrement introuvable");
    EXPECT_EQ(Message([&] { LNouveau->MettreAJourBlocDansFlux(LSource, SCC_CertificatConfigure, TDateTime(0), false, false); }),
              u"Canary chiffrement introuvable");
    EXPECT_FALSE(LNouveau->MettreAJourBlocDansFlux(LSource, SCC_CertificatConfigure, TDateTime(0), true, false));
    EXPECT_EQ(LSource.Bytes(), LImage);
  }
  for (std::size_t P : {std::size_t(24), std::size_t(25)}) {
    TBytes LImage = ImageFichier(BlocFixe());
    LImage[P] ^= 0x01;
    TBytesStream LSource(LImage);
    TBytesStream LCible(TBytes{1, 2, 3});
    EXPECT_EQ(Message([&] { LNouveau->RemplacerBlocDansFlux(LSource, LCible, SCC_CertificatConfigure, TDateTime(0)); }),
              u"Incohérence entre les tailles de bloc de chiffrement");
    EXPECT_EQ(LCible.Bytes(), (TBytes{1, 2, 3})) << "nothing written";
  }
}

TEST(BlocSecret, OctetsQuelconquesSansPlantage) {
  // Hostile images: a few bytes of a valid file changed anywhere (lengths
  // included). Each is read or refused with an exception of the system, and
  // a refresh in place never changes the file's size.
  IPtr<TServeurFixeEssai> S(Construire<TServeurFixeEssai>());
  const TBytes LValide = ImageFichier(BlocFixe());
  std::mt19937 LAlea(20261217);
  for (int I = 0; I < 400; ++I) {
    TBytes LImage = LValide;
    const int LNombre = 1 + static_cast<int>(LAlea() % 4);
    for (int K = 0; K < LNombre; ++K) {
      // Mostly in the block's head, where the lengths are.
      const std::size_t P = LAlea() % 2 ? 24 + LAlea() % 60 : LAlea() % LImage.size();
      LImage[P] = static_cast<Byte>(LAlea());
    }
    const TBytes LBloc(LImage.begin() + 28, LImage.end() - 5);
    try {
      TGestionSecretChiffrementSymetrique::CreateDepuisBloc(S, &LBloc, cRenouvellementSiTropAncien, nullptr);
    } catch (const Exception&) {
    }
    TBytesStream LFlux(LImage);
    try {
      auto LSecret = TGestionSecretChiffrementSymetrique::CreateDepuisBloc(S, nullptr, 0, nullptr);
      LSecret->MettreAJourBlocDansFlux(LFlux, SCC_CertificatConfigure, TDateTime(45000.0), true, true);
    } catch (const Exception&) {
    }
    ASSERT_EQ(LFlux.GetSize(), static_cast<Int64>(LImage.size()));
  }
}

TEST(BlocSecret, VersionInconnue) {
  IPtr<TServeurFixeEssai> S(Construire<TServeurFixeEssai>());
  TBytes LBloc = BlocFixe();
  LBloc[0] = 2;
  EXPECT_EQ(Message([&] { TGestionSecretChiffrementSymetrique::CreateDepuisBloc(S, &LBloc, 0, nullptr); }),
            u"La version du secret de chiffrement (2) est inconnue");
}

TEST(BlocSecret, TailleFixeQuellesQueSoientLesTaillesDesBlocs) {
  IPtr<TServeurSecretEssai> S = Serveur();
  for (std::size_t LSurplus : {std::size_t(0), std::size_t(300), std::size_t(979 - 532)}) {
    S->FSurplusBlocClient = LSurplus;
    auto LSecret = TGestionSecretChiffrementSymetrique::CreateNouveau(S, SCC_CertificatConfigure);
    const TBytes LBloc = LSecret->EcrireBlocSecret(TDateTime(0), SCC_CertificatActuel, 0);
    EXPECT_EQ(LBloc.size(), 1024u);
    TBytes LClient, LSAV, LBourrage, LEmpreinte;
    LSecret->GetBlocs(LClient, LSAV, LBourrage, LEmpreinte);
    EXPECT_EQ(LClient.size() + LSAV.size() + LBourrage.size() + 45, 1024u);
  }
}

TEST(BlocSecret, BlocsTropGrandsRefusesAvantToutEcriture) {
  IPtr<TServeurSecretEssai> S = Serveur();
  auto LSecret = TGestionSecretChiffrementSymetrique::CreateNouveau(S, SCC_CertificatConfigure);
  const TBytes LImage = ImageFichier(LSecret->EcrireBlocSecret(TDateTime(0), SCC_CertificatActuel, 0));
  const TBytes LEmpreinteAvant = LSecret->GetEmpreinteSecret();
  TBytes LClientAvant, LSAVAvant, LBourrageAvant, LCertificatAvant;
  LSecret->GetBlocs(LClientAvant, LSAVAvant, LBourrageAvant, LCertificatAvant);

  // One byte more than the block holds: 45 fixed bytes, 979 for the two blocks.
  S->FSurplusBlocClient = 979 - 532 + 1;
  const String LAttendu = u"Les blocs du secret de chiffrement (980 octets) dépassent la place du bloc de 979 octets";
  EXPECT_EQ(Message([&] { LSecret->EcrireBlocSecret(TDateTime(0), SCC_ForcerCertificatRessource, 0); }), LAttendu);
  TBytes LClient, LSAV, LBourrage, LCertificat;
  LSecret->GetBlocs(LClient, LSAV, LBourrage, LCertificat);
  EXPECT_EQ(LClient, LClientAvant);
  EXPECT_EQ(LCertificat, LCertificatAvant);
  EXPECT_EQ(LSecret->GetEmpreinteSecret(), LEmpreinteAvant);

  // A copy with a new block: the target is left as it was.
  TBytesStream LSource(LImage);
  TBytesStream LCible(TBytes{9, 9});
  EXPECT_EQ(Message([&] { LSecret->RemplacerBlocDansFlux(LSource, LCible, SCC_ForcerCertificatRessource, TDateTime(0)); }),
            LAttendu);
  EXPECT_EQ(LCible.Bytes(), (TBytes{9, 9}));
  // In place: the file keeps its block.
  EXPECT_EQ(Message([&] { LSecret->MettreAJourBlocDansFlux(LSource, SCC_ForcerCertificatRessource, TDateTime(0), false, false); }),
            LAttendu);
  EXPECT_EQ(LSource.Bytes(), LImage);
  // A new secret whose blocks do not fit cannot be written either.
  auto LTropGrand = TGestionSecretChiffrementSymetrique::CreateNouveau(S, SCC_CertificatConfigure);
  EXPECT_EQ(Message([&] { LTropGrand->EcrireBlocSecret(TDateTime(0), SCC_CertificatActuel, 0); }), LAttendu);
}

TEST(BlocSecret, RemplacementEtMiseAJourDansLeFichier) {
  IPtr<TServeurSecretEssai> S = Serveur();
  auto LSecret = TGestionSecretChiffrementSymetrique::CreateNouveau(S, SCC_CertificatConfigure);
  const TBytes LImage = ImageFichier(LSecret->EcrireBlocSecret(TDateTime(0), SCC_CertificatActuel, 0));
  // Nothing asks for a change: False, the file untouched.
  TBytesStream LFlux(LImage);
  auto LLecteur = TGestionSecretChiffrementSymetrique::CreateDepuisBloc(S, nullptr, 0, nullptr);
  EXPECT_FALSE(LLecteur->MettreAJourBlocDansFlux(LFlux, SCC_CertificatConfigure, TDateTime(0), false, false));
  EXPECT_EQ(LFlux.Bytes(), LImage);
  // Enciphered for the resource certificate instead: same keys, a new client block.
  LFlux.SetPosition(5);
  EXPECT_TRUE(LLecteur->MettreAJourBlocDansFlux(LFlux, SCC_ForcerCertificatRessource, TDateTime(0), false, true));
  EXPECT_EQ(LFlux.GetPosition(), 5);
  const TBytes LMisAJour = LFlux.Bytes();
  ASSERT_EQ(LMisAJour.size(), LImage.size());
  EXPECT_TRUE(std::equal(LImage.begin(), LImage.begin() + 28, LMisAJour.begin()));
  EXPECT_TRUE(std::equal(LImage.end() - 5, LImage.end(), LMisAJour.end() - 5));
  EXPECT_NE(LMisAJour, LImage);
  const TBytes LBloc(LMisAJour.begin() + 28, LMisAJour.end() - 5);
  auto LRelu = TGestionSecretChiffrementSymetrique::CreateDepuisBloc(S, &LBloc, 0, nullptr);
  TBytes LClient, LSAV, LBourrage, LCertificat;
  LRelu->GetBlocs(LClient, LSAV, LBourrage, LCertificat);
  EXPECT_EQ(LCertificat, TServeurSecretEssai::Empreinte(1));
  const TBytes LClair{1, 2, 3, 4, 5};
  EXPECT_EQ(LRelu->GetChiffreurEcriture(SD_Sensible)->Dechiffrer(LSecret->GetChiffreurEcriture(SD_Sensible)->Chiffrer(LClair)),
            LClair);
  EXPECT_FALSE(LRelu->StrategieNecessiteRechiffrement(SCC_ForcerCertificatRessource));
  EXPECT_TRUE(LRelu->StrategieNecessiteRechiffrement(SCC_CertificatConfigure));

  // A support copy of limited validity: the support block is made again and flagged.
  const Integer LAvant = S->FNbChiffrerSAV;
  TBytesStream LFlux2(LImage);
  EXPECT_TRUE(LLecteur->MettreAJourBlocDansFlux(LFlux2, SCC_CertificatActuel, TDateTime(46000.0), false, false));
  EXPECT_EQ(S->FNbChiffrerSAV, LAvant + 1);
  const TBytes LImageSAV = LFlux2.Bytes();
  EXPECT_EQ(LImageSAV[28 + 4], 1) << "support flag";
  // Staff read such a copy through its support block.
  S->FEmploye = true;
  const TBytes LBlocSAV(LImageSAV.begin() + 28, LImageSAV.end() - 5);
  auto LSAVLu = TGestionSecretChiffrementSymetrique::CreateDepuisBloc(S, &LBlocSAV, 0, nullptr);
  EXPECT_EQ(S->FNbDechiffrerSAV, 1);
  EXPECT_EQ(LSAVLu->GetChiffreurLecture(SD_Normale)->Dechiffrer(LSecret->GetChiffreurEcriture(SD_Normale)->Chiffrer(LClair)),
            LClair);
}

TEST(BlocSecret, RechercheDuMarqueur) {
  const TBytes LMarqueur = Hexa(u"91D2AFF4A53A924CBC3FCC16F3529D72");
  auto Image = [&](std::size_t AAvant, std::size_t AApres) {
    TBytes R(AAvant, 0x91);
    R.insert(R.end(), LMarqueur.begin(), LMarqueur.end());
    R.resize(R.size() + AApres, 0x72);
    return R;
  };
  struct TCas {
    std::size_t Avant, Apres;
    Int64 Attendu;
  };
  for (const TCas& C : {TCas{0, 1, 16}, TCas{0, 0, -1}, TCas{5, 0, -1}, TCas{5, 1, 21},
                        TCas{65536 - 7, 3, 65536 - 7 + 16}, TCas{65536, 3, 65536 + 16},
                        TCas{65536 * 2 - 15, 1, 65536 * 2 + 1}}) {
    TBytesStream F(Image(C.Avant, C.Apres));
    F.SetPosition(2);
    EXPECT_EQ(ChercherMarqueurChiffrement(F), C.Attendu) << C.Avant << " " << C.Apres;
    EXPECT_EQ(F.GetPosition(), 2);
  }
  TBytesStream LVide;
  EXPECT_EQ(ChercherMarqueurChiffrement(LVide), -1);
}

// ---------------------------------------------------------------------------
// Renewal and the stored values.

struct TValeursStockees {
  TypeNetChaineChiffree Normale;
  TypeNetChaineChiffreeSensible Sensible;
  TypeNetChaineChiffreeSensible AncienneNormale;  // written as ordinary, now declared sensitive
  TBytes Enregistrement;                           // a whole stored record
};

const TBytes cEnregistrement{'I', 'd', 0, 0, 0, 42, 'D', 'u', 'r', 'a', 'n', 'd'};

TValeursStockees Ecrire(TChiffreurBase& B) {
  TValeursStockees R;
  R.Normale = TypeNetChaineChiffree::DepuisChaineChiffree(TypeChaineChiffree::DepuisClair(u"Émilie Durand", B));
  R.Sensible = TypeNetChaineChiffreeSensible::DepuisChaineChiffree(
      TypeChaineChiffreeSensible::DepuisClair(u"Allergie aux arachides", B));
  R.AncienneNormale.FValeurChiffree = TypeChaineChiffree::DepuisClair(u"06 12 34 56 78", B).FValeurChiffree;
  R.Enregistrement = B.Chiffrer(cEnregistrement, SD_Normale);
  return R;
}

// The cipher opens the bytes and gives the clear value.
bool Ouvre(const IPtr<IChiffreur>& AChiffreur, const TBytes& AOctets, const TBytes& AClair) {
  TBytes L;
  return AChiffreur && AChiffreur->TryDechiffrer(AOctets, L) && L == AClair;
}
bool OuvreTexte(const IPtr<IChiffreur>& AChiffreur, const TBytes& AOctets, const String& ATexte) {
  TBytes L;
  if (!AChiffreur || !AChiffreur->TryDechiffrer(AOctets, L) || L.size() < 4) return false;
  return UTF8ToString(L.data() + 4, L.size() - 4) == ATexte;
}

TEST(ChiffreurBase, RenouvellementRechiffreALaLecture) {
  IPtr<TServeurSecretEssai> S = Serveur();
  auto LAncien = TGestionSecretChiffrementSymetrique::CreateNouveau(S, SCC_CertificatConfigure);
  auto B1 = ChiffreurBase(LAncien);
  const TValeursStockees V = Ecrire(*B1);
  const TBytes LBloc = LAncien->EcrireBlocSecret(TDateTime(0), SCC_CertificatConfigure, 0);

  // Opened again with a renewal: read with the old secret, written with a new one.
  auto LNouveau = TGestionSecretChiffrementSymetrique::CreateDepuisBloc(S, &LBloc, cRenouvellementToujours, nullptr);
  EXPECT_EQ(S->FNbGenerer, 2);
  auto B2 = ChiffreurBase(LNouveau);
  ASSERT_TRUE(B2->NecessiteRechiffrement());
  const IPtr<IChiffreur> LNormaleNouvelle = B2->GetChiffreur(cUsageChiffreurEcriture, SD_Normale);
  const IPtr<IChiffreur> LSensibleNouvelle = B2->GetChiffreur(cUsageChiffreurEcriture, SD_Sensible);
  const IPtr<IChiffreur> LNormaleAncienne = LAncien->GetChiffreurEcriture(SD_Normale);
  const IPtr<IChiffreur> LSensibleAncienne = LAncien->GetChiffreurEcriture(SD_Sensible);

  const TypeChaineChiffree LNormale = V.Normale.EnChaineChiffree(*B2);
  EXPECT_NE(LNormale.FValeurChiffree, V.Normale.FValeurChiffree);
  EXPECT_TRUE(OuvreTexte(LNormaleNouvelle, LNormale.FValeurChiffree, u"Émilie Durand"));
  EXPECT_FALSE(OuvreTexte(LNormaleAncienne, LNormale.FValeurChiffree, u"Émilie Durand"));
  EXPECT_EQ(V.Normale.EnChaineEnClair(*B2), u"Émilie Durand");

  const TypeChaineChiffreeSensible LSensible = V.Sensible.EnChaineChiffreeSensible(*B2, SD_Sensible);
  EXPECT_TRUE(OuvreTexte(LSensibleNouvelle, LSensible.FValeurChiffree, u"Allergie aux arachides"));
  EXPECT_FALSE(OuvreTexte(LSensibleAncienne, LSensible.FValeurChiffree, u"Allergie aux arachides"));

  // A whole stored record: deciphered with the reading cipher, enciphered with the writing one.
  EXPECT_EQ(B2->Dechiffrer(V.Enregistrement, cUsageChiffreurLecture, SD_Normale), cEnregistrement);
  const TBytes LNouvelEnregistrement = B2->Chiffrer(cEnregistrement, SD_Normale);
  EXPECT_TRUE(Ouvre(LNormaleNouvelle, LNouvelEnregistrement, cEnregistrement));
  EXPECT_FALSE(Ouvre(LNormaleAncienne, LNouvelEnregistrement, cEnregistrement));

  // The new block, written and read again: the new records open, the old
  // secret's records no longer do.
  B2->OublierAnciensChiffreurs();
  EXPECT_FALSE(B2->NecessiteRechiffrement());
  EXPECT_EQ(TypeNetChaineChiffree::DepuisChaineChiffree(LNormale).EnChaineChiffree(*B2).FValeurChiffree,
            LNormale.FValeurChiffree)
      << "without renewal the stored bytes are kept";
  const TBytes LNouveauBloc = LNouveau->EcrireBlocSecret(TDateTime(0), SCC_CertificatConfigure, 0);
  EXPECT_NE(LNouveauBloc, LBloc);
  auto B3 = ChiffreurBase(TGestionSecretChiffrementSymetrique::CreateDepuisBloc(S, &LNouveauBloc, 0, nullptr));
  EXPECT_FALSE(B3->NecessiteRechiffrement());
  EXPECT_EQ(B3->Dechiffrer(LNouvelEnregistrement, cUsageChiffreurLecture, SD_Normale), cEnregistrement);
  EXPECT_EQ(TypeChaineChiffree::EnClair(LNormale, *B3), u"Émilie Durand");
  EXPECT_EQ(TypeChaineChiffreeSensible::EnClair(LSensible, *B3), u"Allergie aux arachides");
  EXPECT_FALSE(Ouvre(B3->GetChiffreur(cUsageChiffreurEcriture, SD_Normale), V.Enregistrement, cEnregistrement));
  EXPECT_FALSE(OuvreTexte(B3->GetChiffreur(cUsageChiffreurEcriture, SD_Normale), V.Normale.FValeurChiffree,
                          u"Émilie Durand"));
}

TEST(ChiffreurBase, SansRenouvellementLesOctetsStockesRestent) {
  IPtr<TServeurSecretEssai> S = Serveur();
  auto LSecret = TGestionSecretChiffrementSymetrique::CreateNouveau(S, SCC_CertificatConfigure);
  const TValeursStockees V = Ecrire(*ChiffreurBase(LSecret));
  const TBytes LBloc = LSecret->EcrireBlocSecret(TDateTime(0), SCC_CertificatConfigure, 0);
  auto B = ChiffreurBase(TGestionSecretChiffrementSymetrique::CreateDepuisBloc(S, &LBloc, cRenouvellementSiTropAncien, nullptr));
  EXPECT_FALSE(B->NecessiteRechiffrement());
  EXPECT_EQ(V.Normale.EnChaineChiffree(*B).FValeurChiffree, V.Normale.FValeurChiffree);
  EXPECT_EQ(V.Sensible.EnChaineChiffreeSensible(*B, SD_Sensible).FValeurChiffree, V.Sensible.FValeurChiffree);
  // A field stored as ordinary data and now declared sensitive is enciphered
  // again with the sensitive cipher, even without renewal.
  const TypeChaineChiffreeSensible LDevenue = V.AncienneNormale.EnChaineChiffreeSensible(*B, SD_Normale);
  EXPECT_NE(LDevenue.FValeurChiffree, V.AncienneNormale.FValeurChiffree);
  EXPECT_EQ(TypeChaineChiffreeSensible::EnClair(LDevenue, *B), u"06 12 34 56 78");
  // Telephones: both parts.
  TypeNetTelephoneChiffreSensible T{V.AncienneNormale, V.AncienneNormale};
  EXPECT_EQ(TypeChaineChiffreeSensible::EnClair(T.EnTelephoneChiffre(*B, SD_Normale).FNumero, *B), u"06 12 34 56 78");
  // Empty values stay empty.
  EXPECT_TRUE(TypeNetChaineChiffree{}.EnChaineChiffree(*B).IsEmpty());
  EXPECT_TRUE(TypeNetChaineChiffreeSensible{}.EnChaineChiffreeSensible(*B, SD_Normale).IsEmpty());
}

TEST(ChiffreurBase, RenouvellementSelonLAgeDesCles) {
  IPtr<TServeurSecretEssai> S = Serveur();
  S->FAgeClesJours = 2.0 / 24;  // generated two hours ago
  const TBytes LBloc = TGestionSecretChiffrementSymetrique::CreateNouveau(S, SCC_CertificatConfigure)
                           ->EcrireBlocSecret(TDateTime(0), SCC_CertificatActuel, 0);
  S->FAgeClesJours = 0;
  struct TCas {
    bool Autorise;
    Integer AgeMaximal;
    Integer Demande;
    bool Renouvele;
  };
  for (const TCas& C : {TCas{true, 3600, cRenouvellementSiTropAncien, true}, TCas{true, 0, cRenouvellementSiTropAncien, false},
                        TCas{true, 3 * 3600, cRenouvellementSiTropAncien, false}, TCas{true, 3600, cRenouvellementJamais, false},
                        TCas{false, 3600, cRenouvellementToujours, false}, TCas{true, 0, cRenouvellementToujours, true}}) {
    S->FRenouvellementAutorise = C.Autorise;
    S->FAgeMaximal = C.AgeMaximal;
    const Integer LAvant = S->FNbGenerer;
    auto LSecret = TGestionSecretChiffrementSymetrique::CreateDepuisBloc(S, &LBloc, C.Demande, nullptr);
    EXPECT_EQ(LSecret->NecessiteRechiffrement(), C.Renouvele) << C.AgeMaximal << " " << C.Demande;
    EXPECT_EQ(S->FNbGenerer - LAvant, C.Renouvele ? 1 : 0);
  }
}

TEST(ChiffreurBase, ChiffreurNonAssigne) {
  IPtr<TChiffreurBase> B(Construire<TChiffreurBase>());
  const String LNonAssigne = u"Chiffreur non assigné";
  EXPECT_FALSE(B->NecessiteRechiffrement());
  EXPECT_FALSE(B->GetChiffreur(cUsageChiffreurEcriture, SD_Normale));
  EXPECT_EQ(Message([&] { B->Chiffrer({1}, SD_Normale); }), LNonAssigne);
  EXPECT_EQ(Message([&] { B->Dechiffrer({1}, cUsageChiffreurLecture, SD_Normale); }), LNonAssigne);
  EXPECT_EQ(Message([&] { B->GetChiffreurNormal(false); }), LNonAssigne);
  EXPECT_EQ(Message([&] { B->GetChiffreurSensible(true); }), LNonAssigne);
  // A new secret has no reading cipher: usage 0 deciphers with the writing one.
  IPtr<TServeurSecretEssai> S = Serveur();
  B->SetGestionSecret(TGestionSecretChiffrementSymetrique::CreateNouveau(S, SCC_CertificatConfigure));
  EXPECT_FALSE(B->GetChiffreur(cUsageChiffreurLecture, SD_Normale));
  const TBytes LChiffre = B->Chiffrer(cEnregistrement, SD_Sensible);
  EXPECT_EQ(B->Dechiffrer(LChiffre, cUsageChiffreurLecture, SD_Sensible), cEnregistrement);
  EXPECT_EQ(B->Dechiffrer(LChiffre, cUsageChiffreurEcriture, SD_Sensible), cEnregistrement);
  EXPECT_EQ(Message([&] { B->Dechiffrer(LChiffre, 2, SD_Sensible); }), LNonAssigne);
  EXPECT_FALSE(B->GetChiffreur(2, SD_Sensible));
  EXPECT_EQ(Message([&] { B->GetChiffreurNormal(true); }), LNonAssigne);
  // A value that does not decipher raises the cipher's failure.
  // (A length that is no whole number of cipher blocks: random bytes of a
  // whole length would now and then end in a valid padding.)
  EXPECT_THROW(B->Dechiffrer(TBytes(31, 7), cUsageChiffreurLecture, SD_Normale), EExceptionChiffrement);
}

TEST(ChiffreurBase, VerificationDuDechiffrementALaLecture) {
  IPtr<TServeurSecretEssai> S = Serveur();
  auto B = ChiffreurBase(TGestionSecretChiffrementSymetrique::CreateNouveau(S, SCC_CertificatConfigure));
  TypeNetChaineChiffree LFausse;
  LFausse.FValeurChiffree = TBytes(32, 0x33);
  EXPECT_NO_THROW(LFausse.EnChaineChiffree(*B));
  // A value that was never enciphered with the base's (random) key still ends
  // in a valid padding once in 256: the check is asked of eight such values,
  // and must refuse at least one of each kind.
  OptionsLibrairies().netbase.VerifierDechiffrementALaLecture = true;
  int LRefusNormales = 0, LRefusSensibles = 0;
  for (Byte LOctet = 0x33; LOctet < 0x3B; ++LOctet) {
    TypeNetChaineChiffree LValeur;
    LValeur.FValeurChiffree = TBytes(32, LOctet);
    try {
      LValeur.EnChaineChiffree(*B);
    } catch (const EExceptionChiffrement&) {
      ++LRefusNormales;
    }
    try {
      TypeNetChaineChiffreeSensible{LValeur.FValeurChiffree}.EnChaineChiffreeSensible(*B, SD_Sensible);
    } catch (const EExceptionChiffrement&) {
      ++LRefusSensibles;
    }
  }
  OptionsLibrairies().netbase.VerifierDechiffrementALaLecture = false;
  EXPECT_GT(LRefusNormales, 0);
  EXPECT_GT(LRefusSensibles, 0);
}

// ---------------------------------------------------------------------------
// Older header variants.

struct SecretDeploiement : ::testing::Test {
  fs::path Dossier;
  TBytes Cle = GenererOctetsAleatoires(16);
  TBytes VI = GenererOctetsAleatoires(16);
  void SetUp() override {
    char M[] = "/tmp/cy-secret-XXXXXX";
    Dossier = mkdtemp(M);
  }
  void TearDown() override {
    DefinirFichierSecretDeploiement(u"");
    fs::remove_all(Dossier);
  }
  String Ecrire(const std::string& AContenu, fs::perms AMode = fs::perms::owner_read | fs::perms::owner_write) {
    const fs::path P = Dossier / "anciennes-bases.secret";
    std::ofstream(P, std::ios::binary | std::ios::trunc) << AContenu;
    fs::permissions(P, AMode, fs::perm_options::replace);
    return UTF8ToString(P.string());
  }
  std::string Contenu() const {
    return "# clés des bases d'un format ancien\ncle=" + UTF8Encode(OctetsEnHexa(Cle)) + "\nvi = " +
           UTF8Encode(OctetsEnHexa(VI, false)) + "\n";
  }
};

TEST_F(SecretDeploiement, ClesIntegreesDepuisLeFichier) {
  IPtr<TServeurSecretEssai> S = Serveur();
  // Records of such a base were written with the fixed key and vector.
  IPtr<IChiffreur> LAncien = CreerChiffreurAES(Cle, VI);
  TypeNetChaineChiffree V;
  V.FValeurChiffree = TypeChaineChiffree::DepuisClairAvecChiffreur(u"Martin", *LAncien).FValeurChiffree;
  const TBytes LEnregistrement = LAncien->Chiffrer(cEnregistrement);

  DefinirFichierSecretDeploiement(Ecrire(Contenu()));
  auto LSecret = TGestionSecretChiffrementSymetrique::CreateDepuisClesDeploiement(S);
  EXPECT_EQ(S->FNbGenerer, 1) << "a new secret for writing";
  EXPECT_FALSE(LSecret->GetChiffreurLecture(SD_Sensible));
  auto B = ChiffreurBase(LSecret);
  ASSERT_TRUE(B->NecessiteRechiffrement());
  EXPECT_EQ(B->Dechiffrer(LEnregistrement, cUsageChiffreurLecture, SD_Normale), cEnregistrement);
  const TypeChaineChiffree LRelu = V.EnChaineChiffree(*B);
  EXPECT_FALSE(OuvreTexte(LAncien, LRelu.FValeurChiffree, u"Martin")) << "written again under the new secret";
  EXPECT_TRUE(OuvreTexte(B->GetChiffreur(cUsageChiffreurEcriture, SD_Normale), LRelu.FValeurChiffree, u"Martin"));
}

TEST_F(SecretDeploiement, SansFichierLesAnciennesBasesSontRefusees) {
  IPtr<TServeurSecretEssai> S = Serveur();
  auto Ouvrir = [&] { TGestionSecretChiffrementSymetrique::CreateDepuisClesDeploiement(S); };
  EXPECT_EQ(Message(Ouvrir),
            u"Cette base d'un format ancien ne peut être ouverte : aucun fichier de secret de déploiement n'est configuré");
  const String LAbsent = UTF8ToString((Dossier / "absent").string());
  DefinirFichierSecretDeploiement(LAbsent);
  EXPECT_EQ(Message(Ouvrir), u"Cette base d'un format ancien ne peut être ouverte : le fichier de secret de déploiement \"" +
                                 LAbsent + u"\" est introuvable");
  const String LOuvert = Ecrire(Contenu(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  DefinirFichierSecretDeploiement(LOuvert);
  EXPECT_EQ(Message(Ouvrir), u"Le fichier de secret de déploiement \"" + LOuvert +
                                 u"\" doit n'être accessible qu'à son propriétaire (mode 0600).");
  for (const std::string& LMauvais :
       {std::string("cle=00112233\nvi=00112233445566778899AABBCCDDEEFF\n"), std::string("cle=zz\nvi=00\n"),
        std::string("vi=00112233445566778899AABBCCDDEEFF\n"), std::string(""),
        std::string("cle=00112233445566778899AABBCCDDEEFF\ncle=00112233445566778899AABBCCDDEEFF\nvi=00112233445566778899AABBCCDDEEFF\n"),
        std::string("autre=1\n")}) {
    const String LChemin = Ecrire(LMauvais);
    DefinirFichierSecretDeploiement(LChemin);
    EXPECT_EQ(Message(Ouvrir), u"Le fichier de secret de déploiement \"" + LChemin +
                                   u"\" est mal formé : il doit donner \"cle=\" et \"vi=\" en hexadécimal")
        << LMauvais;
  }
  EXPECT_EQ(S->FNbGenerer, 0);
}

TEST(SecretVariante5, CleDeriveeParMD5) {
  IPtr<TServeurSecretEssai> S = Serveur();
  const TBytes LCle = {'c', 'l', 'e', ' ', 'd', 'u', ' ', 'f', 'i', 'c', 'h', 'i', 'e', 'r'};
  const TBytes LVI(16, 0x24);
  unsigned char LMd5[16];
  unsigned int N = 0;
  EVP_Digest(LCle.data(), LCle.size(), LMd5, &N, EVP_md5(), nullptr);
  const TBytes LChiffre = CreerChiffreurAES(TBytes(LMd5, LMd5 + 16), LVI)->Chiffrer(cEnregistrement);
  auto B = ChiffreurBase(
      TGestionSecretChiffrementSymetrique::CreateDepuisClesFixes(S, OffusquerOctets(LCle), OffusquerOctets(LVI), true));
  EXPECT_EQ(B->Dechiffrer(LChiffre, cUsageChiffreurLecture, SD_Normale), cEnregistrement);
  EXPECT_TRUE(B->NecessiteRechiffrement());
  // A damaged obfuscated form is refused.
  EXPECT_ANY_THROW(TGestionSecretChiffrementSymetrique::CreateDepuisClesFixes(S, TBytes{1, 2}, OffusquerOctets(LVI), true));
}

TEST(CheminsDeBase, DossierEtMasqueDesUtilisateurs) {
  EXPECT_EQ(DossierDeBase(u"/srv/bases/ Lycée Ostrel .cyb"), u"/srv/bases/Lycée Ostrel");
  EXPECT_EQ(DossierDeBase(u"/srv/bases/base"), u"/srv/bases/base");
  EXPECT_EQ(MasqueFichiersUtilisateurs(u"/srv/bases/base.v2.cyb"), u"/srv/bases/base.v2/UTILISATEURS/*.*");
}

}  // namespace test_ChiffreurBaseTest
}  // namespace cy
