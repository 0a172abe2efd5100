#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "foundation/base/Chaine.h"
#include "foundation/runtime/ConfigurationModeles.h"
#include "foundation/runtime/I_DossiersProgramme.h"
#include "foundation/security/ChiffreurCertificat.h"
#include "foundation/system/BVFile.h"
#include "dataengine/BaseXi.h"
#include "dataengine/NetBase.h"
#include "dataengine/NetDatabaseFormatter.h"
#include "dataengine/NetDonnee.h"
#include "dataengine/NetFormatter.h"
#include "domain/vocabulaire/UtilitairesZLib.h"
#include "foundation/security/SessionUtilisateur.h"
#include "dataengine/FichierNetBase.h"
#include "dataengine/NetSessionDeTravail.h"
#include "foundation/serialisation/InvocateurMultiple.h"
#include "net/GestionCacheNetBase.h"
#include "dataengine/tests/PersonnalisationNetBaseEssai.h"
#include "net/tests/ChiffreurCacheEssai.h"

namespace cy {
namespace test_GestionCacheNetBase {

namespace fs = std::filesystem;

// The cache folder of a test: a fresh temporary folder, removed afterwards.
class TDossiersEssai : public TObjetInterfacable, public virtual IDossierSpecial {
  CY_CLASSE(TDossiersEssai, TObjetInterfacable)
  CY_INTERFACES(IDossierSpecial)
 public:
  explicit TDossiersEssai(String ADossier) : FDossier(std::move(ADossier)) {}
  String GetDossier(Byte ABase, TypeNiveauDossierSpecial ANiveau, Byte AOptions, const String& ASousDossier) override {
    EXPECT_EQ(ABase, 0);
    EXPECT_EQ(ANiveau, NDS_AppliVersionnee);
    EXPECT_EQ(AOptions, 2);
    EXPECT_EQ(ASousDossier, u"Cache");
    return FDossier;
  }
  String GetDossierApplication(const String&, Byte, TypeNiveauDossierSpecial, Byte, const String&) override {
    return String();
  }
  String GetDossierContexteExecution(IContexteExecution*) override { return String(); }
  String GetDossierTravail() override { return String(); }
  bool SetDossierTravail(const String&) override { return false; }
  String FDossier;
};

using test_ChiffreurCacheEssai::cCle;
using test_ChiffreurCacheEssai::cEmpreinte;
using test_ChiffreurCacheEssai::TChiffreurEssai;
using test_ChiffreurCacheEssai::TFournisseurEssai;

TBytes Octets(const char* ATexte) { return TBytes(ATexte, ATexte + std::strlen(ATexte)); }
TBytes Concat(std::initializer_list<TBytes> AParties) {
  TBytes R;
  for (const TBytes& P : AParties) R.insert(R.end(), P.begin(), P.end());
  return R;
}
TBytes Xor(TBytes A) {
  for (Byte& B : A) B ^= 0xA5;
  return A;
}

// "BASE" in one stored zlib block, by hand: header 78 01, final stored block
// of 4 bytes (01 04 00 FB FF), the bytes, Adler-32 02 BA 01 1C.
const TBytes cZlibBase{0x78, 0x01, 0x01, 0x04, 0x00, 0xFB, 0xFF, 'B', 'A', 'S', 'E', 0x02, 0xBA, 0x01, 0x1C};
const TBytes cDefinitions{'B', 'l', 'o', 'c', 0, 0, 0, 0};

// The whole file: magic, the digest as upper-case hexadecimal text with its
// count, the wrapped key reversed, the enciphered zlib base, the definitions.
TBytes FichierFixe(const TBytes& ATexteEmpreinte = Octets("AB01FE")) {
  return Concat({{0x43, 0x50, 0x43, 0x53},
                 {static_cast<Byte>(ATexteEmpreinte.size()), 0, 0, 0},
                 ATexteEmpreinte,
                 {4, 0, 0, 0, 4, 3, 2, 1},
                 {static_cast<Byte>(cZlibBase.size()), 0, 0, 0},
                 Xor(cZlibBase),
                 cDefinitions});
}

struct TCacheEssai {
  fs::path Dossier;
  IPtr<TDossiersEssai> Dossiers;
  IPtr<TFournisseurEssai> Fournisseur{Construire<TFournisseurEssai>()};
  IPtr<TGestionCacheNetBase> Cache;
  TCacheEssai() {
    static int sNumero = 0;
    Dossier = fs::temp_directory_path() / ("cy-cache-" + std::to_string(::getpid()) + "-" + std::to_string(++sNumero)) /
              "Cache";
    Dossiers = IPtr<TDossiersEssai>(Construire<TDossiersEssai>(UTF8ToString(Dossier.string())));
    Cache = IPtr<TGestionCacheNetBase>(
        Construire<TGestionCacheNetBase>(static_cast<IDossierSpecial*>(Dossiers.get()), nullptr, nullptr));
    Cache->SetChiffrement(Fournisseur.get(), 4);
  }
  ~TCacheEssai() {
    std::error_code E;
    fs::remove_all(Dossier.parent_path(), E);
  }
};

// ---- The file, byte for byte -------------------------------------------------------------------

TEST(GestionCacheNetBase, FichierEcritOctetPourOctet) {
  TCacheEssai T;
  ASSERT_TRUE(T.Cache->EcrireFichierCache(u"BASE-X", Octets("BASE"), cDefinitions));
  const String LNom = T.Cache->GetNomFichier(u"BASE-X", 4);
  EXPECT_EQ(UTF8Encode(LNom), (T.Dossier / "BASE-X_04.cnb").string());
  const TBytes F = TFile::LireTout(LNom);
  // Fields 1 to 3 exactly; field 4 is the zlib form at the default level, checked by inflating it.
  const TBytes LTete = Concat({{0x43, 0x50, 0x43, 0x53}, {6, 0, 0, 0}, Octets("AB01FE"), {4, 0, 0, 0, 4, 3, 2, 1}});
  ASSERT_GT(F.size(), LTete.size() + 4);
  EXPECT_EQ(TBytes(F.begin(), F.begin() + static_cast<std::ptrdiff_t>(LTete.size())), LTete);
  const std::size_t LLongueur = F[LTete.size()] | (F[LTete.size() + 1] << 8) | (F[LTete.size() + 2] << 16) |
                                (std::size_t(F[LTete.size() + 3]) << 24);
  const std::size_t LDebut4 = LTete.size() + 4;
  ASSERT_EQ(F.size(), LDebut4 + LLongueur + cDefinitions.size());
  TBytes LChamp4 = Xor(TBytes(F.begin() + static_cast<std::ptrdiff_t>(LDebut4),
                              F.begin() + static_cast<std::ptrdiff_t>(LDebut4 + LLongueur)));
  EXPECT_EQ(LChamp4[0], 0x78) << "a zlib stream";
  DecompresserOctets(LChamp4, 1);
  EXPECT_EQ(LChamp4, Octets("BASE"));
  EXPECT_EQ(TBytes(F.end() - static_cast<std::ptrdiff_t>(cDefinitions.size()), F.end()), cDefinitions);
  struct stat S {};
  ASSERT_EQ(::stat(UTF8Encode(LNom).c_str(), &S), 0);
  EXPECT_EQ(S.st_mode & 0777, 0600u);
  // No temporary file is left beside it.
  int LFichiers = 0;
  for ([[maybe_unused]] const auto& E : fs::directory_iterator(T.Dossier)) ++LFichiers;
  EXPECT_EQ(LFichiers, 1);
}

TEST(GestionCacheNetBase, FichierFixeLuEtRelu) {
  TCacheEssai T;
  const TypeContenuFichierCacheNetBase C = DecoderFichierCacheNetBase(FichierFixe());
  EXPECT_EQ(C.EmpreinteCertificat, cEmpreinte);
  EXPECT_EQ(C.InfosAESChiffrees, cCle) << "the key comes back in the provider's order";
  EXPECT_EQ(C.BaseChiffree, Xor(cZlibBase));
  EXPECT_EQ(C.DefinitionsBlocs, cDefinitions);
  EXPECT_EQ(CoderFichierCacheNetBase(C), FichierFixe());

  fs::create_directories(T.Dossier);
  const String LNom = T.Cache->GetNomFichier(u"BASE-X", 4);
  TFile::EcrireAtomique(LNom, FichierFixe());
  TBytes LBase, LDefinitions;
  T.Cache->LireFichierCache(LNom, LBase, LDefinitions);
  EXPECT_EQ(LBase, Octets("BASE"));
  EXPECT_EQ(LDefinitions, cDefinitions);
  EXPECT_EQ(T.Fournisseur->Demandes, 1);

  // Written, then read back through the same cache.
  ASSERT_TRUE(T.Cache->EcrireFichierCache(u"BASE-X", Octets("AUTRE BASE"), cDefinitions));
  T.Cache->LireFichierCache(LNom, LBase, LDefinitions);
  EXPECT_EQ(LBase, Octets("AUTRE BASE"));
}

TEST(GestionCacheNetBase, EmpreinteHexadecimale) {
  // Lower case is read; any other character is refused.
  EXPECT_EQ(DecoderFichierCacheNetBase(FichierFixe(Octets("ab01fe"))).EmpreinteCertificat, cEmpreinte);
  for (const char* LTexte : {"AB01FG", "AB01F", "AB 1FE", "AB01FE\xC3\xA9"}) {
    try {
      DecoderFichierCacheNetBase(FichierFixe(Octets(LTexte)));
      ADD_FAILURE() << LTexte;
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message(), u"Valeur héxadécimale incorrecte") << LTexte;
    }
  }
}

TEST(GestionCacheNetBase, MagiqueIncorrecte) {
  TBytes F = FichierFixe();
  F[3] = 0x54;
  try {
    DecoderFichierCacheNetBase(F);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"format de cache plus supporté, le prochain cache écrit sera bon");
  }
}

// A file cut inside the magic, a length or the bytes of fields 2 to 4 fails
// to load; a cut in field 5 leaves block definitions that their own reader
// refuses.
TEST(GestionCacheNetBase, FichierCoupeRefuse) {
  const TBytes F = FichierFixe();
  const std::size_t LFinChamp4 = F.size() - cDefinitions.size();
  for (std::size_t LTaille = 0; LTaille < LFinChamp4; ++LTaille) {
    EXPECT_THROW(DecoderFichierCacheNetBase(TBytes(F.begin(), F.begin() + static_cast<std::ptrdiff_t>(LTaille))),
                 Exception)
        << LTaille;
  }
  // A length beyond the bytes left, or negative, is refused before anything is copied.
  TBytes LLongue = FichierFixe();
  LLongue[4 + 4 + 6 + 4 + 4 + 3] = 0x7F;  // the high byte of field 4's length
  EXPECT_THROW(DecoderFichierCacheNetBase(LLongue), Exception);
  TBytes LNegative = FichierFixe();
  LNegative[4 + 3] = 0x80;
  EXPECT_THROW(DecoderFichierCacheNetBase(LNegative), Exception);
}

TEST(GestionCacheNetBase, FichierIllisibleRefuse) {
  TCacheEssai T;
  fs::create_directories(T.Dossier);
  const String LNom = T.Cache->GetNomFichier(u"BASE-X", 4);
  TBytes LBase, LDefinitions;
  // The zlib stream cut inside field 4 (its length kept honest): inflation fails.
  TBytes LCoupe = Concat({{0x43, 0x50, 0x43, 0x53, 6, 0, 0, 0},
                          Octets("AB01FE"),
                          {4, 0, 0, 0, 4, 3, 2, 1},
                          {9, 0, 0, 0},
                          Xor(TBytes(cZlibBase.begin(), cZlibBase.begin() + 9))});
  TFile::EcrireAtomique(LNom, LCoupe);
  EXPECT_THROW(T.Cache->LireFichierCache(LNom, LBase, LDefinitions), Exception);
  // A key the provider cannot unwrap.
  TBytes LAutreCle = FichierFixe();
  LAutreCle[4 + 4 + 6 + 4] = 9;
  TFile::EcrireAtomique(LNom, LAutreCle);
  EXPECT_THROW(T.Cache->LireFichierCache(LNom, LBase, LDefinitions), Exception);
  EXPECT_TRUE(LBase.empty());
  // Each load failure makes ChargerCache answer false with its outputs cleared.
  const TBytes LFixe = FichierFixe();
  for (const TBytes& LContenu : {LCoupe, LAutreCle, TBytes(LFixe.begin(), LFixe.begin() + 10), LFixe}) {
    TFile::EcrireAtomique(LNom, LContenu);
    TBytes LEmpreintes{1};
    std::unique_ptr<TSqueletteNetFichier> LSquelette;
    IPtr<IFormatter> LFormateur;
    EXPECT_FALSE(T.Cache->ChargerCache(u"BASE-X", LEmpreintes, LSquelette, LFormateur));
    EXPECT_TRUE(LEmpreintes.empty());
    EXPECT_FALSE(LSquelette);
    EXPECT_FALSE(LFormateur);
  }
}

// ---- Names ---------------------------------------------------------------------------------------

TEST(GestionCacheNetBase, NomParGenreDeSession) {
  TCacheEssai T;
  EXPECT_EQ(UTF8Encode(T.Cache->GetNomFichier(u"Lycée Sud", 4)), (T.Dossier / "Lycée Sud_04.cnb").string());
  EXPECT_EQ(UTF8Encode(T.Cache->GetNomFichier(u"Lycée Sud", 5)), (T.Dossier / "Lycée Sud_05.cnb").string());
  EXPECT_EQ(UTF8Encode(T.Cache->GetNomFichier(u"B", 0xAF)), (T.Dossier / "B_af.cnb").string());
  // A file written for kind 4 is not found for kind 5.
  ASSERT_TRUE(T.Cache->EcrireFichierCache(u"B", Octets("BASE"), cDefinitions));
  EXPECT_TRUE(TFile::Exists(T.Cache->GetNomFichier(u"B", 4)));
  EXPECT_FALSE(TFile::Exists(T.Cache->GetNomFichier(u"B", 5)));
}

TEST(GestionCacheNetBase, NomsHostilesRestentDansLeDossier) {
  TCacheEssai T;
  struct {
    const char16_t* Base;
    const char* Attendu;  // nullptr: no cache for that name
  } LCas[] = {{u"../../etc/passwd", ".._.._etc_passwd_04.cnb"},
              {u"/abs", "_abs_04.cnb"},
              {u"a\\b", "a_b_04.cnb"},
              {u"a\nb\x01", "a_b__04.cnb"},
              {u"C:x", "C_x_04.cnb"},
              {u"", "_04.cnb"},  // the published base
              {u"..", nullptr},
              {u".", nullptr},
              {u"...", nullptr}};
  for (const auto& C : LCas) {
    const String LNom = T.Cache->GetNomFichier(C.Base, 4);
    if (!C.Attendu) {
      EXPECT_TRUE(LNom.empty()) << UTF8Encode(C.Base);
      EXPECT_FALSE(T.Cache->EcrireFichierCache(C.Base, Octets("BASE"), cDefinitions));
      continue;
    }
    EXPECT_EQ(UTF8Encode(LNom), (T.Dossier / C.Attendu).string()) << UTF8Encode(C.Base);
    ASSERT_TRUE(T.Cache->EcrireFichierCache(C.Base, Octets("BASE"), cDefinitions));
  }
  EXPECT_TRUE(T.Cache->GetNomFichier(String(300, u'x'), 4).empty()) << "too long for a file name";
  // Everything written is in the cache folder, nothing above it.
  int LFichiers = 0;
  for (const auto& E : fs::directory_iterator(T.Dossier.parent_path())) EXPECT_EQ(E.path(), T.Dossier);
  for ([[maybe_unused]] const auto& E : fs::directory_iterator(T.Dossier)) ++LFichiers;
  EXPECT_EQ(LFichiers, 6);
}

TEST(GestionCacheNetBase, RienSansChiffrement) {
  TCacheEssai T;
  T.Cache->SetChiffrement(nullptr, 4);
  EXPECT_FALSE(T.Cache->AvecChiffrement());
  EXPECT_FALSE(T.Cache->EcrireFichierCache(u"B", Octets("BASE"), cDefinitions));
  EXPECT_FALSE(fs::exists(T.Dossier));
  // No file: no cache, and no cipher asked.
  TBytes LEmpreintes;
  std::unique_ptr<TSqueletteNetFichier> LSquelette;
  IPtr<IFormatter> LFormateur;
  EXPECT_FALSE(T.Cache->ChargerCache(u"B", LEmpreintes, LSquelette, LFormateur));
  EXPECT_EQ(T.Fournisseur->Demandes, 0);
}

TEST(GestionCacheNetBase, ReconstitutionEchoueeDonneVide) {
  TCacheEssai T;
  EXPECT_TRUE(T.Cache->ReconstituerBase(Octets("pas un flux"), nullptr, nullptr).empty());
}

// ---- Cipher set-up and base events ---------------------------------------------------------------

class TBaseVideCache : public TBaseXi {
  CY_CLASSE(TBaseVideCache, TBaseXi)
 public:
  using TBaseXi::TBaseXi;
  void CreerTables() override {}
};

// Gives one session, whose extensions hold the cipher provider.
class TSessionsEssai : public TObjetInterfacable, public virtual IAccesseurLectureSessionCourante {
  CY_CLASSE(TSessionsEssai, TObjetInterfacable)
  CY_INTERFACES(IAccesseurLectureSessionCourante)
 public:
  void GetSessionCourante(IPtr<ISessionUtilisateur>& ASession) override { ASession = Session; }
  IPtr<ISessionUtilisateur> Session;
};

// Records what the progress display is asked.
class TFabriqueProgressionEssai : public TObjetInterfacable, public virtual IFabriqueProgressionAsync {
  CY_CLASSE(TFabriqueProgressionEssai, TObjetInterfacable)
  CY_INTERFACES(IFabriqueProgressionAsync)
 public:
  void Instancier(const TGUID&, TBVPatienceOptions AOptions, const String& ACaption) override {
    Journal += u"Instancier(" + IntToStr(AOptions.Octets[0]) + u"," + ACaption + u") ";
  }
  void Liberer(const TGUID&) override { Journal += u"Liberer "; }
  void Afficher(const TGUID&) override { Journal += u"Afficher "; }
  void Masquer(const TGUID&) override { Journal += u"Masquer "; }
  void SetChangeTitre(const TGUID&, const String&) override {}
  void SetTexteInfo(const TGUID&, const String&) override {}
  void SetValeur(const TGUID&, Integer) override {}
  void SetValeurMin(const TGUID&, Integer) override {}
  void SetValeurMax(const TGUID&, Integer) override {}
  void SetOptions(const TGUID&, TBVPatienceOptions) override {}
  String Journal;
};

// Counts the writes the base events ask for.
class TCacheCompteur : public TGestionCacheNetBase {
  CY_CLASSE(TCacheCompteur, TGestionCacheNetBase)
 public:
  using TGestionCacheNetBase::TGestionCacheNetBase;
  void EcrireCache(TNetBase*, IProgression* AProgression) override {
    ++Ecritures;
    AvecProgression = AProgression != nullptr;
    if (Echouer) throw Exception(String(u"échec"));
  }
  int Ecritures = 0;
  bool AvecProgression = false;
  bool Echouer = false;
};

TEST(GestionCacheNetBase, ChiffrementEtEvenementsDeLaBase) {
  IPtr<TFournisseurEssai> LFournisseur(Construire<TFournisseurEssai>());
  IPtr<TSessionsEssai> LSessions(Construire<TSessionsEssai>());
  LSessions->Session = IPtr<ISessionUtilisateur>(
      Construire<TSessionUtilisateur>(gsClientHttp, TGUID{}, TGUID{}, TArray<IPtr<IInterface>>{}, TGUID{}, nullptr,
                                      TypeInfosConnexionSession{}, TArray<IPtr<IRemplisseurSessionUtilisateur>>{}, 0));
  LSessions->Session->AjouterExtension(IFournisseurChiffreurAESDepuisRSA::IID,
                                       static_cast<IFournisseurChiffreurAESDepuisRSA*>(LFournisseur.get()));
  IPtr<TCacheCompteur> C(Construire<TCacheCompteur>(nullptr, nullptr, LSessions.get()));
  TBaseVideCache* LBase = Construire<TBaseVideCache>(0);
  TNetBase* N = Construire<TNetBase>(0, LBase, Byte(0), nullptr, nullptr);
  C->InitialiserChiffrement(N);
  EXPECT_TRUE(C->AvecChiffrement());
  EXPECT_EQ(C->GetGenreSession(), static_cast<Byte>(gsClientHttp));
  // An empty version: nothing written; then a version, loaded state clear: written.
  N->NotifierEvenement(evt_ChargementBaseChange);
  EXPECT_EQ(C->Ecritures, 0);
  N->SetVersions(TypeVersion{2026, 1}, TypeVersion{2026, 1}, TypeVersion{2026, 1});
  N->NotifierEvenement(evt_ChargementBaseChange);
  EXPECT_EQ(C->Ecritures, 1);
  N->AjouterEtat(cEtatNetBaseChargee);
  N->NotifierEvenement(evt_ChargementBaseChange);
  EXPECT_EQ(C->Ecritures, 1) << "state 13 set: not written";
  N->RetirerEtat(cEtatNetBaseChargee);
  N->NotifierEvenement(evt_DestructionBase);
  EXPECT_FALSE(C->AvecChiffrement()) << "the cipher is forgotten with the base";
  N->NotifierEvenement(evt_ChargementBaseChange);
  EXPECT_EQ(C->Ecritures, 1) << "the handler is gone";
  N->Free();
  LBase->Free();

  // With a progress display: shown before the write, hidden after it, also when it fails.
  IPtr<TFabriqueProgressionEssai> LFabrique(Construire<TFabriqueProgressionEssai>());
  IPtr<TCacheCompteur> CP(Construire<TCacheCompteur>(nullptr, nullptr, LSessions.get(),
                                                     TGestionCacheNetBase::CTailleMaxBaseParDefaut, LFabrique.get()));
  LBase = Construire<TBaseVideCache>(0);
  N = Construire<TNetBase>(0, LBase, Byte(0), nullptr, nullptr);
  CP->InitialiserChiffrement(N);
  N->SetVersions(TypeVersion{2026, 1}, TypeVersion{2026, 1}, TypeVersion{2026, 1});
  N->NotifierEvenement(evt_ChargementBaseChange);
  EXPECT_TRUE(CP->AvecProgression);
  EXPECT_EQ(LFabrique->Journal, u"Instancier(16,Ecriture du cache en cours) Afficher Masquer Liberer ");
  LFabrique->Journal.clear();
  CP->Echouer = true;
  N->NotifierEvenement(evt_ChargementBaseChange);
  EXPECT_EQ(CP->Ecritures, 2);
  EXPECT_EQ(LFabrique->Journal, u"Instancier(16,Ecriture du cache en cours) Afficher Masquer Liberer ");
  N->Free();
  LBase->Free();
}

// A base that cannot be written (it has no file to write with) raises
// nothing and leaves the older cache file as it was.
TEST(GestionCacheNetBase, EcritureEchoueeSansTrace) {
  TCacheEssai T;
  ASSERT_TRUE(T.Cache->EcrireFichierCache(u"Planning", Octets("ANCIENNE"), cDefinitions));
  const String LNom = T.Cache->GetNomFichier(u"Planning", 4);
  const TBytes LAvant = TFile::LireTout(LNom);
  TBaseVideCache* LBase = Construire<TBaseVideCache>(0);
  TNetBase* N = Construire<TNetBase>(0, LBase, Byte(0), nullptr, nullptr);
  N->SetNomFichier(u"Planning");
  N->SetVersions(TypeVersion{2026, 1}, TypeVersion{2026, 1}, TypeVersion{2026, 1});
  TBytes LEmpreintes;
  std::unique_ptr<TSqueletteNetFichier> LSquelette;
  IPtr<IFormatter> LFormateur;
  T.Cache->ChargerCache(u"Planning", LEmpreintes, LSquelette, LFormateur);
  EXPECT_NO_THROW(T.Cache->EcrireCache(N, nullptr));
  EXPECT_EQ(T.Cache->GetNomFichierBase(N), LNom);
  EXPECT_EQ(TFile::LireTout(LNom), LAvant);
  N->Free();
  LBase->Free();
}

// ---- A cached copy loaded ------------------------------------------------------------------------

// Reads streams that start with "CB": the whole stream is one table element.
class TFormateurCacheEssai : public TNetFormatter, public virtual INetFormatterMonoFichier {
  CY_CLASSE(TFormateurCacheEssai, TNetFormatter)
  CY_INTERFACES(INetFormatterMonoFichier)
 public:
  using TNetFormatter::TNetFormatter;
  static Boolean EstSignatureAcceptee(TNetFormatterClass, Word ASignature, const String&, IFormatter*) {
    return ASignature == 0x4243;
  }
  Integer LireInfosEntete(Byte, TypeVersion&, TypeProduitBrenva&, IPtr<IGestionSecretChiffrementSymetrique>&) override {
    return -1;
  }
  IPtr<IResultat> LireEnteteEtParametresSquelette(Byte, TConstructeurSquelette*, Boolean) override { return nullptr; }
  IPtr<IResultat> LireDonneeSquelette(TCustomNetDonnee*&, TConstructeurSquelette*) override { return nullptr; }
  IPtr<IResultat> LireCommandeSquelette(TCommandeModification*&, TConstructeurSquelette*) override { return nullptr; }
  TSqueletteNetFichier* ConstruireSquelette(IDecoupeurDonneesBrutes* ADecoupeur) override {
    auto* S = new TSqueletteNetFichier();
    S->FTailleEmpreinte = 32;
    S->AjouterElement(
        std::make_unique<TElementSquelette>(u"TABLE", GES_NetDonnee, 0, GetFlux()->GetSize(), GetFlux(), ADecoupeur));
    return S;
  }
  void EcrireDepuisSquelette(TSqueletteNetFichier*, IFormatter*, const std::vector<String>&, Byte) override {}
};

class TListeCacheEssai : public TListeNetFormatterClass {
  CY_CLASSE(TListeCacheEssai, TListeNetFormatterClass)
 public:
  TListeCacheEssai() : TListeNetFormatterClass(nullptr) {}

 protected:
  void DeclarerClasses() override { FClassesLecture = {ClasseNetFormatter<TFormateurCacheEssai>()}; }
};

TBytes DefinitionsVides() {
  IPtr<TGestionDefinitionBlocsNetXi> D(Construire<TGestionDefinitionBlocsNetXi>());
  TBytesStream S;
  {
    IPtr<IFormatter> F = CreerFormateurBinaire(&S, false);
    D->Ecrire(F.get());
  }
  return S.Bytes();
}

TEST(GestionCacheNetBase, CopieChargee) {
  TCacheEssai T;
  IPtr<TListeCacheEssai> LListe(Construire<TListeCacheEssai>());
  IPtr<TGestionCacheNetBase> C(
      Construire<TGestionCacheNetBase>(static_cast<IDossierSpecial*>(T.Dossiers.get()), LListe.get(), nullptr));
  C->SetChiffrement(T.Fournisseur.get(), 4);
  const TBytes LBase = Octets("CB une base en cache");
  const TBytes LDefinitions = DefinitionsVides();
  ASSERT_TRUE(C->EcrireFichierCache(u"Planning", LBase, LDefinitions));
  TBytes LEmpreintes;
  std::unique_ptr<TSqueletteNetFichier> LSquelette;
  IPtr<IFormatter> LFormateur;
  ASSERT_TRUE(C->ChargerCache(u"Planning", LEmpreintes, LSquelette, LFormateur));
  ASSERT_TRUE(LSquelette);
  ASSERT_TRUE(LFormateur);
  EXPECT_EQ(LEmpreintes, TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(LSquelette.get()));
  const auto LMessage = TUtilitairesSqueletteNetFichier::DeserialiserEmpreintes(LEmpreintes);
  ASSERT_EQ(LMessage.size(), 1u);
  EXPECT_EQ(LMessage[0].Nom, u"TABLE");
  EXPECT_EQ(LFormateur->GetFlux()->GetPosition(), 0);
  TBytes LLu(LBase.size());
  LFormateur->GetFlux()->ReadBuffer(LLu.data(), static_cast<Int64>(LLu.size()));
  EXPECT_EQ(LLu, LBase);
  // Another session kind finds nothing; a stream no class reads is no cache.
  C->SetChiffrement(T.Fournisseur.get(), 5);
  EXPECT_FALSE(C->ChargerCache(u"Planning", LEmpreintes, LSquelette, LFormateur));
  EXPECT_FALSE(LFormateur);
  ASSERT_TRUE(C->EcrireFichierCache(u"Planning", Octets("XX inconnu"), LDefinitions));
  EXPECT_FALSE(C->ChargerCache(u"Planning", LEmpreintes, LSquelette, LFormateur));

  // The block definitions cut short (field 5): the load fails.
  C->SetChiffrement(T.Fournisseur.get(), 4);
  for (std::size_t LTaille = 0; LTaille < LDefinitions.size(); ++LTaille) {
    ASSERT_TRUE(C->EcrireFichierCache(
        u"Planning", LBase, TBytes(LDefinitions.begin(), LDefinitions.begin() + static_cast<std::ptrdiff_t>(LTaille))));
    EXPECT_FALSE(C->ChargerCache(u"Planning", LEmpreintes, LSquelette, LFormateur)) << LTaille;
    EXPECT_TRUE(LEmpreintes.empty());
  }
  // Cut anywhere before: the same.
  ASSERT_TRUE(C->EcrireFichierCache(u"Planning", LBase, LDefinitions));
  const String LNom = C->GetNomFichier(u"Planning", 4);
  const TBytes LEntier = TFile::LireTout(LNom);
  for (std::size_t LTaille = 0; LTaille < LEntier.size() - LDefinitions.size(); ++LTaille) {
    TFile::EcrireAtomique(LNom, TBytes(LEntier.begin(), LEntier.begin() + static_cast<std::ptrdiff_t>(LTaille)));
    EXPECT_FALSE(C->ChargerCache(u"Planning", LEmpreintes, LSquelette, LFormateur)) << LTaille;
  }
  TFile::EcrireAtomique(LNom, LEntier);
  EXPECT_TRUE(C->ChargerCache(u"Planning", LEmpreintes, LSquelette, LFormateur));
}

// ---- Write then load through the public operations ------------------------------------------------

// The file object of a base whose whole content is the bytes "CB" and its
// content text: what the reader classes above read back as one element.
class TFichierCacheEssai : public TObjetInterfacable, public virtual IFichierNetBase {
  CY_CLASSE(TFichierCacheEssai, TObjetInterfacable)
  CY_INTERFACES(IFichierNetBase)
 public:
  explicit TFichierCacheEssai(TBytes AContenu) : FContenu(std::move(AContenu)) {}
  void SetExtension(const String&) override {}
  String GetExtension() override { return String(); }
  String GetNomFichier() override { return u"/ailleurs/Fichier de la base.xnet"; }
  IPtr<IResultat> DefinirNomFichier(const String&, Boolean) override { return nullptr; }
  Boolean EstOuvertValide() override { return false; }
  Boolean Existe() override { return false; }
  Boolean SupprimerFichier() override { return false; }
  TFichierReseau* GetFichierOuvert() override { return nullptr; }
  void SetFichierOuvert(TFichierReseau*) override {}
  TFichierReseau* EchangerFichierOuvert(TFichierReseau*) override { return nullptr; }
  INetBaseFichier* GetNetBase() override { return nullptr; }
  void PreparerCible(const String&) override {}
  void CopierVers(const String&, Boolean) override {}
  void CopierContenuVers(IFormatter*, Boolean) override {}
  Boolean Archiver(TCompresseurZip*, ITransformateurArchivageFichier*, Integer, Double, const String&) override { return false; }
  IPtr<IResultat> Creer(Byte) override { return nullptr; }
  IPtr<IResultat> Ouvrir(Byte, Boolean) override { return nullptr; }
  void Fermer() override {}
  void Vider() override {}
  Int64 GetTaille() override { return 0; }
  Integer GetDrapeauxFichier() override { return 0; }
  void VerifierOuvert(Boolean) override {}
  Integer AjouterNetDonnee(TCustomNetDonnee*) override { return 0; }
  Boolean GetCommandesEcrites() override { return false; }
  IPtr<IResultat> EcrireCommandes(const std::vector<TypeCommandeSerialisee>&) override { return nullptr; }
  void Lire(IPtr<IResultat>&, Byte, std::vector<String>*, IProgression*) override {}
  void Ecrire(IPtr<IResultat>&, IFormatter* ACible, Byte, Double, Boolean, Boolean, Boolean, IProgression*) override {
    ++Ecritures;
    if (ACible) ACible->GetFlux()->WriteBuffer(FContenu.data(), static_cast<Int64>(FContenu.size()));
  }
  IPtr<IResultat> LireParametres(IFormatter*) override { return nullptr; }
  IPtr<IResultat> EcrireParametres(IFormatter*) override { return nullptr; }
  void EchangerNetDonnees(const String&, const String&) override {}
  IPtr<IObservateurFichierNetBase> GetObservateur() override { return nullptr; }
  void SetObservateur(IObservateurFichierNetBase*) override {}
  IFormatter* GetFormateurOuvert() override { return nullptr; }
  TBytes FContenu;
  int Ecritures = 0;
};

class TPersonnalisationCacheEssai : public test_PersonnalisationNetBaseEssai::TPersonnalisationNetBaseEssai {
  CY_CLASSE(TPersonnalisationCacheEssai, test_PersonnalisationNetBaseEssai::TPersonnalisationNetBaseEssai)
 public:
  IPtr<TFichierCacheEssai> Fichier{Construire<TFichierCacheEssai>(Octets("CB la base en m\xC3\xA9moire"))};
  IPtr<IContexteSerialisation> CreerContexteSerialisation(TNetBase*) override { return nullptr; }
  IPtr<IFichierNetBase> CreerFichier(TNetBase*) override { return IPtr<IFichierNetBase>(Fichier.get()); }
  IPtr<ISessionDeTravail> CreerSignalModification(TGestionnaireInvocateursMultiples*, TNetBase*) override {
    return nullptr;
  }
};

// A cache with the reader classes above, and one stored base that it writes.
struct TCacheEtBaseEssai {
  TCacheEssai T;
  IPtr<TListeCacheEssai> Liste{Construire<TListeCacheEssai>()};
  IPtr<TPersonnalisationCacheEssai> Perso{Construire<TPersonnalisationCacheEssai>()};
  IPtr<TGestionCacheNetBase> Cache;
  TBaseVideCache* Base = Construire<TBaseVideCache>(0);
  TNetBase* N = nullptr;
  explicit TCacheEtBaseEssai(IInvocateurMultiple* ARetablissements = nullptr) {
    Cache = IPtr<TGestionCacheNetBase>(Construire<TGestionCacheNetBase>(
        static_cast<IDossierSpecial*>(T.Dossiers.get()), Liste.get(), nullptr,
        TGestionCacheNetBase::CTailleMaxBaseParDefaut, nullptr, ARetablissements));
    Cache->SetChiffrement(T.Fournisseur.get(), 4);
    N = Construire<TNetBase>(0, Base, Byte(0), nullptr, Perso.get());
    N->SetNomFichier(u"/ailleurs/Fichier de la base.xnet");
    N->SetVersions(TypeVersion{2026, 1}, TypeVersion{2026, 1}, TypeVersion{2026, 1});
  }
  ~TCacheEtBaseEssai() {
    N->Free();
    Base->Free();
  }
  Boolean Charger(const String& AIdentifiant, TBytes* AContenu = nullptr) {
    TBytes LEmpreintes;
    std::unique_ptr<TSqueletteNetFichier> LSquelette;
    IPtr<IFormatter> LFormateur;
    const Boolean R = Cache->ChargerCache(AIdentifiant, LEmpreintes, LSquelette, LFormateur);
    if (R && AContenu) {
      AContenu->resize(static_cast<std::size_t>(LFormateur->GetFlux()->GetSize()));
      LFormateur->GetFlux()->ReadBuffer(AContenu->data(), static_cast<Int64>(AContenu->size()));
    }
    return R;
  }
  int Fichiers() {
    int R = 0;
    std::error_code E;
    if (fs::is_directory(T.Dossier, E))
      for ([[maybe_unused]] const auto& F : fs::directory_iterator(T.Dossier)) ++R;
    return R;
  }
};

// The base is written under the identifier its load asked for, not under its
// own file name, so the next load finds what the last write left.
TEST(GestionCacheNetBase, EcritureEtChargementSousLeMemeNom) {
  TCacheEtBaseEssai E;
  // No load named the base yet: no name, nothing written.
  EXPECT_TRUE(E.Cache->GetNomFichierBase(E.N).empty());
  E.Cache->EcrireCache(E.N, nullptr);
  EXPECT_EQ(E.Perso->Fichier->Ecritures, 0);
  EXPECT_EQ(E.Fichiers(), 0);

  EXPECT_FALSE(E.Charger(u"Planning 2026")) << "nothing cached yet";
  EXPECT_EQ(E.Cache->GetIdentifiantCache(), u"Planning 2026");
  EXPECT_EQ(E.Cache->GetNomFichierBase(E.N), E.Cache->GetNomFichier(u"Planning 2026", 4));
  E.Cache->EcrireCache(E.N, nullptr);
  EXPECT_EQ(E.Perso->Fichier->Ecritures, 1);
  EXPECT_TRUE(TFile::Exists(E.Cache->GetNomFichier(u"Planning 2026", 4)));
  EXPECT_EQ(E.Fichiers(), 1);

  // A fresh cache (the next run) loads it under the same identifier.
  IPtr<TGestionCacheNetBase> LSuivant(Construire<TGestionCacheNetBase>(
      static_cast<IDossierSpecial*>(E.T.Dossiers.get()), E.Liste.get(), nullptr));
  LSuivant->SetChiffrement(E.T.Fournisseur.get(), 4);
  TBytes LEmpreintes;
  std::unique_ptr<TSqueletteNetFichier> LSquelette;
  IPtr<IFormatter> LFormateur;
  ASSERT_TRUE(LSuivant->ChargerCache(u"Planning 2026", LEmpreintes, LSquelette, LFormateur));
  TBytes LLu(static_cast<std::size_t>(LFormateur->GetFlux()->GetSize()));
  LFormateur->GetFlux()->ReadBuffer(LLu.data(), static_cast<Int64>(LLu.size()));
  EXPECT_EQ(LLu, E.Perso->Fichier->FContenu);
  EXPECT_FALSE(LEmpreintes.empty());
  EXPECT_FALSE(LSuivant->ChargerCache(u"Fichier de la base.xnet", LEmpreintes, LSquelette, LFormateur))
      << "the base's own file name names nothing";

  // The published base, asked with an empty identifier, is cached as well.
  EXPECT_FALSE(E.Charger(String()));
  E.Cache->EcrireCache(E.N, nullptr);
  EXPECT_TRUE(TFile::Exists(E.Cache->GetNomFichier(String(), 4)));
  EXPECT_TRUE(LSuivant->ChargerCache(String(), LEmpreintes, LSquelette, LFormateur));
}

// ---- The memory holder and the re-establishment subscriber ---------------------------------------

TEST(GestionCacheNetBase, EntreeEnMemoire) {
  std::unique_ptr<TStream> LBase(new TBytesStream(Octets("BASE")));
  std::unique_ptr<TStream> LBlocs(new TBytesStream(cDefinitions));
  LBase->SetPosition(2);
  LBlocs->SetPosition(3);
  TStream* LBaseBrut = LBase.get();
  auto LEntree = std::make_unique<TFluxCacheNetBase>(LBase, LBlocs);
  EXPECT_FALSE(LBase) << "the entry owns the streams now";
  EXPECT_FALSE(LBlocs);
  EXPECT_EQ(LEntree->GetFluxBase(), LBaseBrut);
  EXPECT_EQ(LEntree->GetFluxBase()->GetPosition(), 0);
  EXPECT_EQ(LEntree->GetFluxDefinitionBlocs()->GetPosition(), 0);

  // The holder keeps its first entry.
  IPtr<TDetenteurFluxCacheNetBase> D(Construire<TDetenteurFluxCacheNetBase>());
  EXPECT_EQ(D->GetFlux(), nullptr);
  TFluxCacheNetBase* LPremiere = LEntree.get();
  EXPECT_TRUE(D->SetFlux(LEntree));
  EXPECT_FALSE(LEntree);
  std::unique_ptr<TStream> A(new TBytesStream()), B(new TBytesStream());
  auto LSeconde = std::make_unique<TFluxCacheNetBase>(A, B);
  EXPECT_FALSE(D->SetFlux(LSeconde));
  EXPECT_TRUE(LSeconde) << "left with the caller";
  EXPECT_EQ(D->GetFlux(), LPremiere);
}

// While a holder is set, the cache is written to and loaded from memory; no file.
TEST(GestionCacheNetBase, CacheTenuEnMemoire) {
  TCacheEtBaseEssai E;
  IPtr<TDetenteurFluxCacheNetBase> D(Construire<TDetenteurFluxCacheNetBase>());
  E.Cache->SetDetenteurMemoire(D.get());
  EXPECT_FALSE(E.Charger(u"Planning")) << "an empty holder is no cache";
  E.Cache->EcrireCache(E.N, nullptr);
  ASSERT_NE(D->GetFlux(), nullptr);
  EXPECT_EQ(E.Fichiers(), 0) << "no file while held in memory";
  TBytes LContenu;
  ASSERT_TRUE(E.Charger(u"Planning", &LContenu));
  EXPECT_EQ(LContenu, E.Perso->Fichier->FContenu);
  // A later write keeps the entry held.
  TFluxCacheNetBase* LEntree = D->GetFlux();
  E.Perso->Fichier->FContenu = Octets("CB autre contenu");
  E.Cache->EcrireCache(E.N, nullptr);
  EXPECT_EQ(D->GetFlux(), LEntree);
  ASSERT_TRUE(E.Charger(u"Planning", &LContenu));
  EXPECT_EQ(LContenu, Octets("CB la base en m\xC3\xA9moire"));
  // Without the holder: files again.
  E.Cache->SetDetenteurMemoire(nullptr);
  EXPECT_FALSE(E.Charger(u"Planning"));
  E.Cache->EcrireCache(E.N, nullptr);
  EXPECT_EQ(E.Fichiers(), 1);
  ASSERT_TRUE(E.Charger(u"Planning", &LContenu));
  EXPECT_EQ(LContenu, Octets("CB autre contenu"));
}

// The state machine's batched invoker tells the cache's subscriber.
TEST(GestionCacheNetBase, RetablissementConnexionTientLeCacheEnMemoire) {
  IPtr<IInvocateurMultiple> LAbonnes =
      TInvocateurMultiple::Creer(TypeInfo<IPtr<IAbonneGestionRetablissementConnexion_>>(), geiAbandonner);
  ASSERT_TRUE(LAbonnes);
  IPtr<IAbonneGestionRetablissementConnexion_> LDiffusion =
      InterfaceDe<IAbonneGestionRetablissementConnexion_>(LAbonnes->GetInvocateur());
  ASSERT_TRUE(LDiffusion);
  {
    TCacheEtBaseEssai E(LAbonnes.get());
    ASSERT_TRUE(E.Cache->GetAbonneRetablissement());
    EXPECT_EQ(LAbonnes->NombreAbonnes(), 1);
    EXPECT_FALSE(E.Cache->GetDetenteurMemoire());
    E.Charger(u"Planning");
    LDiffusion->SurEntreeModeRetablissementConnexion(nullptr, 60);
    ASSERT_TRUE(E.Cache->GetDetenteurMemoire());
    E.Cache->EcrireCache(E.N, nullptr);
    EXPECT_EQ(E.Fichiers(), 0);
    EXPECT_TRUE(E.Charger(u"Planning"));
    LDiffusion->SurSortieModeRetablissementConnexion(RSMRC_Connecte, nullptr);
    EXPECT_FALSE(E.Cache->GetDetenteurMemoire());
    EXPECT_FALSE(E.Charger(u"Planning")) << "the memory copy went with the holder";
  }
  EXPECT_EQ(LAbonnes->NombreAbonnes(), 0) << "the cache leaves the subscribers when it goes";
  // Without subscribers given, there is no subscriber.
  TCacheEssai T;
  EXPECT_FALSE(T.Cache->GetAbonneRetablissement());
}

}  // namespace test_GestionCacheNetBase
}  // namespace cy
