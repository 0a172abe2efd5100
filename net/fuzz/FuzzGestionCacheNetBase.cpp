// libFuzzer target of the base cache reader: any bytes as the cache file of a
// base in a temporary cache folder, loaded with the product's base-file
// readers and a test cipher (every byte XOR 0xA5). The first byte chooses:
//  - even: the rest is the file itself (magic, digest, wrapped key,
//    enciphered zlib base, block definitions);
//  - odd: the rest is [Word n][Word m] then a base stream of n bytes, block
//    definitions of m bytes and a minimal stream of the server; the cache
//    writes the file (compressed, enciphered) and loads it, so that the
//    search reaches the reading of the base and its skeleton; a loaded copy
//    is then rebuilt from the server's stream. The same load is also made
//    from a memory holder (a re-establishment of the connection).
// Every outcome is a load or a refusal (false, outputs empty), never a crash.
//
// With CY_FUZZ_SEMENCES=<folder> in the environment, the program writes a few
// valid inputs into that folder and stops.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "dataengine/GestionDefinitionBlocsNetXi.h"
#include "dataengine/ListeNetFormatterClassCY.h"
#include "dataengine/NetDonnee.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/Hexadecimal.h"
#include "foundation/runtime/I_DossiersProgramme.h"
#include "foundation/security/Chiffreur.h"
#include "foundation/security/ChiffreurCertificat.h"
#include "foundation/security/GestionSecretChiffrementSymetrique.h"
#include "foundation/system/BVFile.h"
#include "foundation/system/Hachage.h"
#include "net/GestionCacheNetBase.h"
#include "dataengine/tests/ServeurSecretFixeEssai.h"
#include "net/tests/ChiffreurCacheEssai.h"
#include "foundation/base/fuzz/SemencesFuzz.h"

namespace cy::fuzz_GestionCacheNetBase {

namespace fs = std::filesystem;

class TDossiersFuzz : public TObjetInterfacable, public virtual IDossierSpecial {
  CY_CLASSE(TDossiersFuzz, TObjetInterfacable)
  CY_INTERFACES(IDossierSpecial)
 public:
  explicit TDossiersFuzz(String ADossier) : FDossier(std::move(ADossier)) {}
  String GetDossier(Byte, TypeNiveauDossierSpecial, Byte, const String&) override { return FDossier; }
  String GetDossierApplication(const String&, Byte, TypeNiveauDossierSpecial, Byte, const String&) override {
    return String();
  }
  String GetDossierContexteExecution(IContexteExecution*) override { return String(); }
  String GetDossierTravail() override { return String(); }
  bool SetDossierTravail(const String&) override { return false; }

 private:
  String FDossier;
};

using TFournisseurFuzz = test_ChiffreurCacheEssai::TFournisseurEssai;

// The server side of the secret of stored bases: one fixed client block.
using TServeurFuzz = test_ServeurSecretFixeEssai::TServeurFixeFichierEssai;

// What every run shares: the cache folder (removed at exit), the readers.
struct TContexte {
  fs::path Dossier;
  IPtr<TDossiersFuzz> Dossiers;
  IPtr<TFournisseurFuzz> Fournisseur{Construire<TFournisseurFuzz>()};
  IPtr<TServeurFuzz> Serveur{Construire<TServeurFuzz>()};
  IPtr<TListeNetFormatterClassCY> Liste;
  IPtr<TGestionCacheNetBase> Cache;
  String NomFichier;
  TContexte() {
    Dossier = fs::temp_directory_path() / ("cy-fuzz-cache-" + std::to_string(::getpid())) / "Cache";
    fs::create_directories(Dossier);
    Dossiers = IPtr<TDossiersFuzz>(Construire<TDossiersFuzz>(UTF8ToString(Dossier.string())));
    Liste = IPtr<TListeNetFormatterClassCY>(Construire<TListeNetFormatterClassCY>(
        static_cast<IInterface*>(static_cast<IGestionChiffrementAsymSecretChiffrementSymetrique*>(Serveur.get()))));
    // A small bound on the inflated base keeps the search fast.
    Cache = IPtr<TGestionCacheNetBase>(Construire<TGestionCacheNetBase>(
        static_cast<IDossierSpecial*>(Dossiers.get()), static_cast<IListeNetFormatterClass*>(Liste.get()), nullptr,
        std::size_t(1) << 20));
    Cache->SetChiffrement(Fournisseur.get(), 4);
    NomFichier = Cache->GetNomFichier(u"Planning", 4);
  }
  ~TContexte() {
    std::error_code E;
    fs::remove_all(Dossier.parent_path(), E);
  }
};

TContexte& Contexte() {
  static TContexte* sContexte = [] {
    auto* C = new TContexte();
    std::atexit([] { delete &Contexte(); });
    return C;
  }();
  return *sContexte;
}

// A load's outputs are all set or all empty.
void VerifierChargement(Boolean AChargee, const TBytes& AEmpreintes, const std::unique_ptr<TSqueletteNetFichier>& S,
                        const IPtr<IFormatter>& F) {
  if (AChargee ? (!S || !F) : (!AEmpreintes.empty() || S || F)) std::abort();
}

void Charger(TGestionCacheNetBase& ACache, const TBytes& AFluxMinimal) {
  TBytes LEmpreintes;
  std::unique_ptr<TSqueletteNetFichier> LSquelette;
  IPtr<IFormatter> LFormateur;
  const Boolean L = ACache.ChargerCache(u"Planning", LEmpreintes, LSquelette, LFormateur);
  VerifierChargement(L, LEmpreintes, LSquelette, LFormateur);
  if (L) ACache.ReconstituerBase(AFluxMinimal, LFormateur.get(), LSquelette.get());
}

Word LireMot(const std::uint8_t* P) { return static_cast<Word>(P[0] | (P[1] << 8)); }

void Executer(const std::uint8_t* AData, std::size_t ATaille) {
  if (ATaille == 0) return;
  TContexte& C = Contexte();
  const std::uint8_t* P = AData + 1;
  std::size_t N = ATaille - 1;
  if ((AData[0] & 1) == 0) {
    TFile::EcrireAtomique(C.NomFichier, TBytes(P, P + N), 0600);
    Charger(*C.Cache, {});
    return;
  }
  if (N < 4) return;
  const std::size_t LTailleBase = std::min<std::size_t>(LireMot(P), N - 4);
  const std::size_t LTailleDefinitions = std::min<std::size_t>(LireMot(P + 2), N - 4 - LTailleBase);
  P += 4;
  const TBytes LBase(P, P + LTailleBase);
  const TBytes LDefinitions(P + LTailleBase, P + LTailleBase + LTailleDefinitions);
  const TBytes LMinimal(P + LTailleBase + LTailleDefinitions, AData + ATaille);
  if (!C.Cache->EcrireFichierCache(u"Planning", LBase, LDefinitions)) std::abort();
  Charger(*C.Cache, LMinimal);
  // The same copy held in memory while the connection is re-established.
  IPtr<TDetenteurFluxCacheNetBase> LDetenteur(Construire<TDetenteurFluxCacheNetBase>());
  std::unique_ptr<TStream> LFluxBase(new TBytesStream(LBase));
  std::unique_ptr<TStream> LFluxDefinitions(new TBytesStream(LDefinitions));
  auto LEntree = std::make_unique<TFluxCacheNetBase>(LFluxBase, LFluxDefinitions);
  LDetenteur->SetFlux(LEntree);
  C.Cache->SetDetenteurMemoire(LDetenteur.get());
  Charger(*C.Cache, LMinimal);
  C.Cache->SetDetenteurMemoire(nullptr);
}

// ---- Seeds ---------------------------------------------------------------------------------------

// Little-endian pieces of a base stream.
struct TOctets {
  TBytes O;
  TOctets& Brut(const TBytes& B) {
    O.insert(O.end(), B.begin(), B.end());
    return *this;
  }
  TOctets& Int32(Integer V) {
    for (int I = 0; I < 4; ++I) O.push_back(static_cast<Byte>(static_cast<Cardinal>(V) >> (8 * I)));
    return *this;
  }
  TOctets& Mot(Word V) {
    O.push_back(static_cast<Byte>(V));
    O.push_back(static_cast<Byte>(V >> 8));
    return *this;
  }
  TOctets& Octet(Byte V) {
    O.push_back(V);
    return *this;
  }
  TOctets& Texte(const std::string& T) {
    Int32(static_cast<Integer>(T.size()));
    O.insert(O.end(), T.begin(), T.end());
    return *this;
  }
  TOctets& Tableau(const TBytes& B) {
    Int32(static_cast<Integer>(B.size()));
    return Brut(B);
  }
};

// The secret block of the server above: version 1, support flag 0, client
// block C1 C2 C3, empty support block, SHA-256 of those bytes, filler.
TBytes BlocSecret() {
  TBytes R = HexaEnOctets(u"01000000" u"00" u"03000000C1C2C3" u"00000000");
  const TBytes H = CalculerSHA256(R.data(), static_cast<Cardinal>(R.size()));
  R.insert(R.end(), H.begin(), H.end());
  R.resize(1024, 0xEE);
  return R;
}

// A current-format base stream: file header (2120, product 4, version
// 2024.1.0), NetBase header, canary, secret block, "PARAM", two tables.
TBytes BaseCourante() {
  TOctets F;
  F.Mot(2120).Octet(1).Octet(6).Int32(4).Int32(6).Int32(0).Int32(3).Int32(2024).Int32(1).Int32(0);
  TOctets E;
  E.Int32(2).Int32(1).Octet(10).Brut(TBytes{'B', 'A', 'S', 'E', '-', 'E', 'S', 'S', 'A', 'I'});
  E.O.resize(48, 0);
  F.Brut(E.O);
  F.Brut(HexaEnOctets(u"91D2AFF4A53A924CBC3FCC16F3529D72"));
  F.Tableau(BlocSecret());
  F.Texte("PARAM").Tableau(TOctets().Texte("PARAMS").Int32(2026).O);
  F.Texte("DATA").Texte("MATIERES").Texte("TNetDonneeOctets").Tableau(TOctets().Tableau({0x4D, 0x41}).O);
  F.Texte("DATA").Texte("SALLES").Texte("TNetDonneeOctets").Tableau(TOctets().Tableau({0x53, 0x41, 0x4C}).O);
  return F.O;
}

// Block definitions: none, then one block of "MATIERES".
TBytes Definitions(bool AAvecBloc) {
  IPtr<TGestionDefinitionBlocsNetXi> D(Construire<TGestionDefinitionBlocsNetXi>());
  TBytesStream S;
  {
    IPtr<IFormatter> F = CreerFormateurBinaire(&S, false);
    D->Ecrire(F.get());
    if (AAvecBloc) {
      F->WriteString(u"MATIERES");
      F->WriteInteger(1);
      F->WriteCardinal(1);
      F->WriteCardinal(5);
      F->WriteInt64(0);
    }
  }
  return S.Bytes();
}

TBytes Structure(const TBytes& ABase, const TBytes& ADefinitions, const TBytes& AMinimal) {
  TOctets R;
  R.Octet(1).Mot(static_cast<Word>(ABase.size())).Mot(static_cast<Word>(ADefinitions.size()));
  return R.Brut(ABase).Brut(ADefinitions).Brut(AMinimal).O;
}

void EcrireSemences(const char* ADossier) {
  TContexte& C = Contexte();
  std::vector<TBytes> L;
  L.push_back(Structure(BaseCourante(), Definitions(false), {}));
  L.push_back(Structure(BaseCourante(), Definitions(true), BaseCourante()));
  L.push_back(Structure(TOctets().Mot(3342).Octet(1).Octet(6).O, Definitions(false), {}));
  // The file the cache writes, as it lies on disk.
  for (bool LAvecBloc : {false, true}) {
    if (!C.Cache->EcrireFichierCache(u"Planning", BaseCourante(), Definitions(LAvecBloc))) std::abort();
    TBytes F{0};
    const TBytes LFichier = TFile::LireTout(C.NomFichier);
    F.insert(F.end(), LFichier.begin(), LFichier.end());
    L.push_back(F);
  }
  EcrireSemencesFuzz(ADossier, L);
}

}  // namespace cy::fuzz_GestionCacheNetBase

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  cy::SemencesFuzzSiDemandees(cy::fuzz_GestionCacheNetBase::EcrireSemences);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ATaille) {
  cy::fuzz_GestionCacheNetBase::Executer(AData, ATaille);
  return 0;
}
