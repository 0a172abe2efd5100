#include <gtest/gtest.h>
#include <zlib.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "foundation/base/CodageLE.h"
#include "foundation/base/ErreurSysteme.h"
#include "foundation/base/Hexadecimal.h"
#include "foundation/system/Hachage.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/ObjetInterfacable.h"
#include "foundation/security/FluxSecurise.h"
#include "foundation/system/BVPath.h"

namespace cy {
namespace test_FluxSecuriseTest {

// A stand-in for the RSA step: XOR with a pad derived from the thumbprint.
// Deciphering with another thumbprint raises, as a missing certificate would.
class TGestionFactice : public TObjetInterfacable, public virtual IGestionChiffrementAsymCertificatBasNiveau {
  CY_CLASSE(TGestionFactice, TObjetInterfacable)
  CY_INTERFACES(IGestionChiffrementAsymCertificatBasNiveau)
 public:
  TBytes Empreinte = CalculerHachage(BCRYPT_SHA1_ALG_HANDLE, TBytes{1, 2, 3});
  int NombreDechiffrements = 0;

  static TBytes Masquer(const TBytes& ADonnees, const TBytes& AEmpreinte) {
    const TBytes LPad = CalculerHachage(BCRYPT_SHA384_ALG_HANDLE, AEmpreinte);
    TBytes R = ADonnees;
    for (std::size_t I = 0; I < R.size(); ++I) R[I] ^= LPad[I % LPad.size()];
    R.push_back(0x5A);  // the wrapped block is longer than the clear one, as with RSA
    return R;
  }
  TBytes Chiffrer(const TBytes& ADonnees, TypeStrategieCertificatChiffrement, TBytes& AEmpreinte) override {
    AEmpreinte = Empreinte;
    return Masquer(ADonnees, Empreinte);
  }
  TBytes Dechiffrer(const TBytes& ADonnees, const TBytes& AEmpreinte) override {
    ++NombreDechiffrements;
    if (AEmpreinte != Empreinte || ADonnees.empty()) throw Exception(String(u"Certificat introuvable"));
    TBytes R = Masquer(TBytes(ADonnees.begin(), ADonnees.end() - 1), Empreinte);
    R.pop_back();
    return R;
  }
};

class TGestionEnPanne : public TGestionFactice {
  CY_CLASSE(TGestionEnPanne, TGestionFactice)
 public:
  TBytes Chiffrer(const TBytes&, TypeStrategieCertificatChiffrement, TBytes&) override {
    throw Exception(String(u"panne"));
  }
};

TBytes Ascii(const char* S) { return TBytes(S, S + std::char_traits<char>::length(S)); }

struct FluxSecurise : ::testing::Test {
  TGestionFactice* Gestion = Construire<TGestionFactice>();
  IPtr<IGestionChiffrementAsymCertificatBasNiveau> RefGestion{Gestion};

  TBytes Ecrire(TFluxSecuriseChiffrement& AEcrivain, const TBytes& AContenu, bool ACompresser) {
    TBytesStream LSource(AContenu), LCible;
    AEcrivain.ChiffrerDansStream(LCible, LSource, ACompresser);
    return LCible.Bytes();
  }
  TBytes Ecrire(const TBytes& AContenu, bool ACompresser, bool ACapi = false) {
    TFluxSecuriseChiffrement LEcrivain(RefGestion, SCC_CertificatConfigure, ACapi, nullptr);
    return Ecrire(LEcrivain, AContenu, ACompresser);
  }
  TBytes Lire(const TBytes& AImage, bool ACapi = false, Integer AMin = 1, TCacheChiffreur* ACache = nullptr) {
    TFluxSecuriseDechiffrementCertificat LLecteur(RefGestion, ACapi, ACache, AMin);
    return LLecteur.DechiffrerDepuisOctets(AImage)->Bytes();
  }
  // The message of the exception that reading raises ("" when it succeeds).
  String ErreurLecture(const TBytes& AImage, Integer AMin = 1) {
    try {
      Lire(AImage, false, AMin);
    } catch (const Exception& E) {
      return E.Message();
    }
    return u"";
  }
};

Integer Entier(const TBytes& B, std::size_t P) {
  return static_cast<Integer>(Cardinal(B[P]) | Cardinal(B[P + 1]) << 8 | Cardinal(B[P + 2]) << 16 |
                              Cardinal(B[P + 3]) << 24);
}
Int64 Entier64(const TBytes& B, std::size_t P) {
  UInt64 V = 0;
  for (int I = 7; I >= 0; --I) V = V << 8 | B[P + I];
  return static_cast<Int64>(V);
}

TEST_F(FluxSecurise, DispositionEcriteOctetParOctet) {
  const TBytes LContenu = Ascii("Contenu du document");
  const Int64 LAvant = HorodatageUTCEnMs();
  const TBytes I = Ecrire(LContenu, false);
  ASSERT_GT(I.size(), 117u + 40);
  EXPECT_EQ(TBytes(I.begin(), I.begin() + 4), Ascii("FSFB"));
  EXPECT_EQ(Entier(I, 4), 2);
  EXPECT_EQ(TBytes(I.begin() + 8, I.begin() + 40), CalculerHachage(BCRYPT_SHA256_ALG_HANDLE, LContenu));
  EXPECT_EQ(TBytes(I.begin() + 40, I.begin() + 56), CalculerHachage(BCRYPT_MD5_ALG_HANDLE, LContenu));
  EXPECT_EQ(I[56], 0);
  EXPECT_EQ(Entier64(I, 57), static_cast<Int64>(LContenu.size()));
  EXPECT_GE(Entier64(I, 65), LAvant);
  EXPECT_LE(Entier64(I, 65), HorodatageUTCEnMs());
  const std::size_t t = static_cast<std::size_t>(Entier(I, 73));
  ASSERT_EQ(t, 40u);
  EXPECT_EQ(UTF8ToString(I.data() + 77, t), OctetsEnHexa(Gestion->Empreinte));
  const std::size_t k = static_cast<std::size_t>(Entier(I, 109 + t));
  const TBytes LBloc(I.begin() + 113 + t, I.begin() + 113 + t + k);
  EXPECT_EQ(TBytes(I.begin() + 77 + t, I.begin() + 109 + t), CalculerHachage(BCRYPT_SHA256_ALG_HANDLE, LBloc));
  // The wrapped block holds key, vector and the MD5 of both.
  TBytes LClairBloc = Gestion->Dechiffrer(LBloc, Gestion->Empreinte);
  ASSERT_EQ(LClairBloc.size(), 48u);
  EXPECT_EQ(TBytes(LClairBloc.begin() + 32, LClairBloc.end()),
            CalculerHachage(BCRYPT_MD5_ALG_HANDLE, TBytes(LClairBloc.begin(), LClairBloc.begin() + 32)));
  const std::size_t c = static_cast<std::size_t>(Entier(I, 113 + t + k));
  EXPECT_EQ(c, 32u);  // 19 bytes -> two AES blocks
  EXPECT_EQ(I.size(), 117 + t + k + c);
  auto LAes = CreerChiffreurAES(TBytes(LClairBloc.begin(), LClairBloc.begin() + 16),
                                TBytes(LClairBloc.begin() + 16, LClairBloc.begin() + 32));
  EXPECT_EQ(LAes->Dechiffrer(TBytes(I.begin() + 117 + t + k, I.end())), LContenu);
  EXPECT_EQ(Lire(I), LContenu);
}

TEST_F(FluxSecurise, AllerRetourCompresseOuNonEtCapi) {
  TBytes LGros(100000);
  for (std::size_t I = 0; I < LGros.size(); ++I) LGros[I] = static_cast<Byte>(I % 7);
  const TBytes LCas[] = {TBytes(), Ascii("x"), Ascii("Données accentuées éàü"), LGros};
  for (const TBytes& C : LCas)
    for (bool LCompresser : {false, true})
      for (bool LCapi : {false, true}) {
        const TBytes LImage = Ecrire(C, LCompresser, LCapi);
        EXPECT_EQ(Lire(LImage, LCapi), C) << C.size() << LCompresser << LCapi;
        if (!LCapi) {
          EXPECT_THROW(Lire(LImage, true), Exception);  // the block order matters
        }
      }
  // An empty source: size 0 and one padding block of content.
  const TBytes LVide = Ecrire(TBytes(), false);
  EXPECT_EQ(Entier64(LVide, 57), 0);
  EXPECT_EQ(Entier(LVide, LVide.size() - 20), 16);
  // Compression shrinks repetitive content.
  EXPECT_LT(Ecrire(LGros, true).size(), LGros.size() / 10);
}

// A version 2 stream assembled field by field from the layout, with a chosen key.
TBytes AssemblerV2(TGestionFactice& AGestion, const TBytes& AContenu, bool ACompresser, Int64 ADate) {
  const TBytes LCle(16, 0x11), LIV(16, 0x22);
  TBytes LBloc = LCle;
  LBloc.insert(LBloc.end(), LIV.begin(), LIV.end());
  const TBytes LMd5Bloc = CalculerHachage(BCRYPT_MD5_ALG_HANDLE, LBloc);
  LBloc.insert(LBloc.end(), LMd5Bloc.begin(), LMd5Bloc.end());
  TBytes LEmpreinte;
  const TBytes LEnveloppe = AGestion.Chiffrer(LBloc, SCC_CertificatConfigure, LEmpreinte);
  TBytes LCharge = AContenu;
  if (ACompresser) {
    uLongf N = compressBound(static_cast<uLong>(AContenu.size()));
    LCharge.resize(N);
    compress(LCharge.data(), &N, AContenu.data(), static_cast<uLong>(AContenu.size()));
    LCharge.resize(N);
  }
  const TBytes LChiffre = CreerChiffreurAES(LCle, LIV)->Chiffrer(LCharge);
  TBytes R = Ascii("FSFB");
  AjouterLE<Cardinal>(R, 2);
  for (const TBytes& D : {CalculerHachage(BCRYPT_SHA256_ALG_HANDLE, AContenu), CalculerHachage(BCRYPT_MD5_ALG_HANDLE, AContenu)})
    R.insert(R.end(), D.begin(), D.end());
  R.push_back(ACompresser ? 1 : 0);
  AjouterLE<UInt64>(R, AContenu.size());
  AjouterLE<UInt64>(R, static_cast<UInt64>(ADate));
  const TBytes LTexte = Ascii(UTF8Encode(OctetsEnHexa(LEmpreinte)).c_str());
  AjouterLE<Cardinal>(R, static_cast<Cardinal>(LTexte.size()));
  R.insert(R.end(), LTexte.begin(), LTexte.end());
  const TBytes LEmpreinteBloc = CalculerHachage(BCRYPT_SHA256_ALG_HANDLE, LEnveloppe);
  R.insert(R.end(), LEmpreinteBloc.begin(), LEmpreinteBloc.end());
  AjouterLE<Cardinal>(R, static_cast<Cardinal>(LEnveloppe.size()));
  R.insert(R.end(), LEnveloppe.begin(), LEnveloppe.end());
  AjouterLE<Cardinal>(R, static_cast<Cardinal>(LChiffre.size()));
  R.insert(R.end(), LChiffre.begin(), LChiffre.end());
  return R;
}

TEST_F(FluxSecurise, FluxAssemblesALaMain) {
  const TBytes LContenu = Ascii("Texte assemblé à la main");
  // 2026-01-01 00:00 UTC in milliseconds since 1601.
  const Int64 LDate = 13411699200000LL;
  for (bool LCompresser : {false, true}) {
    const TBytes LImage = AssemblerV2(*Gestion, LContenu, LCompresser, LDate);
    EXPECT_EQ(Lire(LImage), LContenu);
    TFluxSecuriseDechiffrementCertificat LLecteur(RefGestion, false, nullptr, 1);
    Int64 LTaille = 0;
    TBytes LMd5;
    TDateTime LQuand;
    ASSERT_TRUE(LLecteur.TryGetInformationsDepuisOctets(LImage, LTaille, LMd5, LQuand));
    EXPECT_EQ(LTaille, static_cast<Int64>(LContenu.size()));
    EXPECT_EQ(LMd5, CalculerHachage(BCRYPT_MD5_ALG_HANDLE, LContenu));
    EXPECT_EQ(HorodatageEnDateTime(LDate, true).Valeur, 46023.0);
    EXPECT_NEAR(LQuand.Valeur, 46023.0, 1.0);  // local time, within a day of UTC
  }

  // Version 1: 1, thumbprint, block, flag, content, SHA-256 as hexadecimal text.
  const TBytes LCle(16, 0x33), LIV(16, 0x44);
  TBytes LBloc = LCle;
  LBloc.insert(LBloc.end(), LIV.begin(), LIV.end());
  const TBytes LMd5Bloc = CalculerHachage(BCRYPT_MD5_ALG_HANDLE, LBloc);
  LBloc.insert(LBloc.end(), LMd5Bloc.begin(), LMd5Bloc.end());
  TBytes LEmpreinte;
  const TBytes LEnveloppe = Gestion->Chiffrer(LBloc, SCC_CertificatConfigure, LEmpreinte);
  TBytes V1;
  AjouterLE<Cardinal>(V1, 1);
  const TBytes LTexte = Ascii(UTF8Encode(OctetsEnHexa(LEmpreinte)).c_str());
  AjouterLE<Cardinal>(V1, static_cast<Cardinal>(LTexte.size()));
  V1.insert(V1.end(), LTexte.begin(), LTexte.end());
  AjouterLE<Cardinal>(V1, static_cast<Cardinal>(LEnveloppe.size()));
  V1.insert(V1.end(), LEnveloppe.begin(), LEnveloppe.end());
  V1.push_back(0);
  const TBytes LChiffre = CreerChiffreurAES(LCle, LIV)->Chiffrer(LContenu);
  AjouterLE<Cardinal>(V1, static_cast<Cardinal>(LChiffre.size()));
  V1.insert(V1.end(), LChiffre.begin(), LChiffre.end());
  const TBytes LSha = Ascii(UTF8Encode(OctetsEnHexa(CalculerHachage(BCRYPT_SHA256_ALG_HANDLE, LContenu), false)).c_str());
  AjouterLE<Cardinal>(V1, static_cast<Cardinal>(LSha.size()));
  V1.insert(V1.end(), LSha.begin(), LSha.end());
  EXPECT_EQ(Lire(V1), LContenu);
  EXPECT_EQ(ErreurLecture(V1, 2), u"La version 1 est insuffisante : la version 2 minimum est attendue");
  TFluxSecuriseDechiffrementCertificat LLecteur(RefGestion, false, nullptr, 1);
  Int64 LTaille = 5;
  TBytes LMd5{1};
  TDateTime LQuand;
  EXPECT_FALSE(LLecteur.TryGetInformationsDepuisOctets(V1, LTaille, LMd5, LQuand));
  EXPECT_TRUE(LMd5.empty());
  TBytes V1Faux = V1;
  V1Faux[V1Faux.size() - 1] ^= 1;  // the stored digest text
  EXPECT_EQ(ErreurLecture(V1Faux), u"Déchiffrement contenu erroné");
}

TEST_F(FluxSecurise, EntetesEtVersions) {
  const TBytes LImage = Ecrire(Ascii("abc"), true);
  EXPECT_EQ(ErreurLecture(LImage, 3), u"La version 2 est insuffisante : la version 3 minimum est attendue");
  TBytes LV3 = LImage;
  LV3[4] = 3;
  EXPECT_EQ(ErreurLecture(LV3), u"FluxSecurise en version 3 inconnu");
  TBytes LAutre = LImage;
  LAutre[0] = 7;
  EXPECT_EQ(ErreurLecture(LAutre), u"L'en-tête ne correspond pas à un format de fichier connu");
  EXPECT_EQ(ErreurLecture(Ascii("xyz")), u"Erreur de lecture du flux");
  try {
    Lire(LAutre);
  } catch (const EFormatException& E) {
    SUCCEED();
  }
  EXPECT_TRUE(Lire(TBytes()).empty());
  TFluxSecuriseDechiffrementCertificat LLecteur(RefGestion, false, nullptr, 1);
  Int64 LTaille;
  TBytes LMd5;
  TDateTime LQuand;
  EXPECT_FALSE(LLecteur.TryGetInformationsDepuisOctets(LAutre, LTaille, LMd5, LQuand));
  EXPECT_FALSE(LLecteur.TryGetInformationsDepuisOctets(Ascii("FS"), LTaille, LMd5, LQuand));
}

// One byte flipped in each region: refused with the region's message, never read back as valid.
TEST_F(FluxSecurise, OctetAltereDansChaqueRegion) {
  const TBytes LContenu = Ascii("Contenu protégé contre les altérations, assez long pour plusieurs blocs.");
  const TBytes I = Ecrire(LContenu, true);
  const std::size_t t = 40, k = static_cast<std::size_t>(Entier(I, 109 + t));
  const String LContenuErrone = u"Déchiffrement contenu erroné", LControle = u"Contrôle bloc RSA erroné",
               LEchec = u"Échec de l'opération de chiffrement", LLecture = u"Erreur de lecture du flux";
  struct Cas {
    std::size_t Position;
    Byte Masque;
    std::vector<String> Messages;  // any of them
  } const LCas[] = {
      {0, 0x01, {u"L'en-tête ne correspond pas à un format de fichier connu"}},
      {4, 0x01, {u"FluxSecurise en version 3 inconnu"}},
      {8, 0x80, {LContenuErrone}},                   // SHA-256 of the content
      {40, 0x80, {LContenuErrone}},                  // MD5 of the content
      {56, 0x01, {LContenuErrone}},                  // compressed flag
      {57, 0x01, {LContenuErrone}},                  // size
      {73, 0x01, {LControle, LLecture, u"Valeur héxadécimale incorrecte"}},  // t
      {77, 0x01, {u"Certificat introuvable", u"Valeur héxadécimale incorrecte"}},  // thumbprint
      {77 + t, 0x01, {LControle}},                   // digest of the wrapped block
      {109 + t, 0x01, {LControle, LLecture}},        // k
      {113 + t, 0x01, {LControle}},                  // wrapped block
      {113 + t + k, 0x01, {LLecture}},               // c
      {117 + t + k, 0x01, {LEchec, LContenuErrone}},  // first content byte
      {I.size() - 1, 0x01, {LEchec, LContenuErrone}},  // last content byte
  };
  for (const auto& C : LCas) {
    TBytes LAltere = I;
    LAltere[C.Position] ^= C.Masque;
    const String LMessage = ErreurLecture(LAltere);
    EXPECT_NE(std::find(C.Messages.begin(), C.Messages.end(), LMessage), C.Messages.end())
        << C.Position << " : " << UTF8Encode(LMessage);
  }
  // A wrapped block changed together with its digest still fails its own check.
  TBytes LBlocEtEmpreinte = I;
  LBlocEtEmpreinte[113 + t] ^= 1;
  const TBytes LNouvelleEmpreinte =
      CalculerHachage(BCRYPT_SHA256_ALG_HANDLE, TBytes(LBlocEtEmpreinte.begin() + 113 + t, LBlocEtEmpreinte.begin() + 113 + t + k));
  std::copy(LNouvelleEmpreinte.begin(), LNouvelleEmpreinte.end(), LBlocEtEmpreinte.begin() + 77 + t);
  EXPECT_EQ(ErreurLecture(LBlocEtEmpreinte), LControle);
  // Truncated anywhere: a read error or a content error, never a result.
  for (std::size_t N : {std::size_t(3), std::size_t(60), 100 + t, I.size() - 1})
    EXPECT_NE(ErreurLecture(TBytes(I.begin(), I.begin() + N)), u"") << N;
  // The date of writing is not covered by any digest of the format: a changed
  // date reads back with the right content.
  TBytes LDate = I;
  LDate[66] ^= 1;
  EXPECT_EQ(Lire(LDate), LContenu);
}

TEST_F(FluxSecurise, UnEcrivainUneCleEtLeCacheDeLecture) {
  TCacheChiffreur LCache;
  TFluxSecuriseChiffrement LEcrivain(RefGestion, SCC_CertificatActuel, false, nullptr);
  const TBytes A = Ecrire(LEcrivain, Ascii("premier"), false);
  const TBytes B = Ecrire(LEcrivain, Ascii("second"), true);
  const std::size_t t = 40, k = static_cast<std::size_t>(Entier(A, 109 + t));
  EXPECT_EQ(TBytes(A.begin() + 73, A.begin() + 113 + t + k), TBytes(B.begin() + 73, B.begin() + 113 + t + k));
  TFluxSecuriseDechiffrementCertificat LLecteur(RefGestion, false, &LCache, 2);
  EXPECT_EQ(LLecteur.DechiffrerDepuisOctets(A)->Bytes(), Ascii("premier"));
  EXPECT_EQ(LLecteur.DechiffrerDepuisOctets(B)->Bytes(), Ascii("second"));
  EXPECT_EQ(Gestion->NombreDechiffrements, 1);
  EXPECT_EQ(LCache.Nombre(), 1u);
  // A writer given a cache fills it: a reader sharing it never unwraps.
  TCacheChiffreur LCache2;
  TFluxSecuriseChiffrement LEcrivain2(RefGestion, SCC_CertificatActuel, false, &LCache2);
  const TBytes C = Ecrire(LEcrivain2, Ascii("trois"), false);
  TFluxSecuriseDechiffrementCertificat LLecteur2(RefGestion, false, &LCache2, 2);
  EXPECT_EQ(LLecteur2.DechiffrerDepuisOctets(C)->Bytes(), Ascii("trois"));
  EXPECT_EQ(Gestion->NombreDechiffrements, 1);
}

TEST(CacheChiffreur, LeMoinsRecemmentUtiliseCedeSaPlace) {
  TCacheChiffreur LCache;
  auto LChiffreur = CreerChiffreurAESAleatoire();
  for (Byte I = 0; I < 10; ++I) LCache.AjouterChiffreur(TBytes(32, I), LChiffreur);
  IPtr<IChiffreur> R;
  ASSERT_TRUE(LCache.TryGetChiffreur(TBytes(32, 0), R));  // 0 becomes the most recent; 1 the oldest
  EXPECT_EQ(R, LChiffreur);
  LCache.AjouterChiffreur(TBytes(32, 10), LChiffreur);
  EXPECT_EQ(LCache.Nombre(), 10u);
  EXPECT_TRUE(LCache.TryGetChiffreur(TBytes(32, 0), R));
  EXPECT_FALSE(LCache.TryGetChiffreur(TBytes(32, 1), R));
  EXPECT_FALSE(R);
  EXPECT_TRUE(LCache.TryGetChiffreur(TBytes(32, 10), R));
  EXPECT_FALSE(LCache.TryGetChiffreur(TBytes(31, 10), R));
}

TEST_F(FluxSecurise, Fichiers) {
  const auto LDossier = std::filesystem::temp_directory_path() / ("cy_flux_" + std::to_string(::getpid()));
  const String LNom = UTF8ToString((LDossier / "a" / "b" / "doc.fsfb").string());
  TFluxSecuriseChiffrement LEcrivain(RefGestion, SCC_CertificatConfigure, false, nullptr);
  TBytesStream LSource(Ascii("dans un fichier"));
  LEcrivain.ChiffrerDansFichier(LNom, LSource, true);
  EXPECT_EQ(std::filesystem::status(UTF8Encode(LNom)).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  TFluxSecuriseDechiffrementCertificat LLecteur(RefGestion, false, nullptr, 1);
  EXPECT_EQ(LLecteur.DechiffrerDepuisFichier(LNom)->Bytes(), Ascii("dans un fichier"));
  Int64 LTaille;
  TBytes LMd5;
  TDateTime LQuand;
  EXPECT_TRUE(LLecteur.TryGetInformationsDepuisFichier(LNom, LTaille, LMd5, LQuand));
  EXPECT_EQ(LTaille, 15);
  EXPECT_FALSE(LLecteur.TryGetInformationsDepuisFichier(LNom + u".absent", LTaille, LMd5, LQuand));
  // An empty file gives an empty stream.
  const String LVide = UTF8ToString((LDossier / "vide").string());
  std::ofstream(UTF8Encode(LVide)).close();
  EXPECT_EQ(LLecteur.DechiffrerDepuisFichier(LVide)->GetSize(), 0);
  // A failing RSA step leaves no file behind.
  const String LEchec = UTF8ToString((LDossier / "echec.fsfb").string());
  TFluxSecuriseChiffrement LEcrivainEnPanne(IPtr<IGestionChiffrementAsymCertificatBasNiveau>(Construire<TGestionEnPanne>()),
                                            SCC_CertificatConfigure, false, nullptr);
  EXPECT_THROW(LEcrivainEnPanne.ChiffrerDansFichier(LEchec, LSource, false), Exception);
  EXPECT_FALSE(std::filesystem::exists(UTF8Encode(LEchec)));
  std::filesystem::remove_all(LDossier);
}

TEST_F(FluxSecurise, DossierImpossibleACreerDonneUneErreurDuProgramme) {
  // The file's folder would have to be made under a regular file: the write
  // fails with the program's own exception, naming the file and the system's
  // reason, and leaves nothing behind.
  const auto LDossier = std::filesystem::temp_directory_path() / ("cy_flux_dossier_" + std::to_string(::getpid()));
  std::filesystem::create_directories(LDossier);
  std::ofstream(LDossier / "fichier").close();
  const String LNom = UTF8ToString((LDossier / "fichier" / "sous" / "doc.fsfb").string());
  TFluxSecuriseChiffrement LEcrivain(RefGestion, SCC_CertificatConfigure, false, nullptr);
  TBytesStream LSource(Ascii("contenu"));
  try {
    LEcrivain.ChiffrerDansFichier(LNom, LSource, false);
    ADD_FAILURE() << "no exception";
  } catch (const EFCreateError& E) {
    EXPECT_NE(E.Message().find(LNom), String::npos) << E.what();
    EXPECT_NE(E.Message().find(MessageErreurSysteme(ENOTDIR)), String::npos) << E.what();
  } catch (const std::exception& E) {
    ADD_FAILURE() << "foreign exception: " << E.what();
  }
  EXPECT_TRUE(std::filesystem::is_regular_file(LDossier / "fichier"));
  std::filesystem::remove_all(LDossier);
}

}  // namespace test_FluxSecuriseTest
}  // namespace cy
