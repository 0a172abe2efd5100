// libFuzzer target of the readers of user-base bytes. The first byte chooses:
//  0: the rest is a user-base file ("*.profils") opened by the user base's
//     NetBase, with its file object and formatter classes;
//  1: the rest is a user base copied into a stream as the user-base file
//     manager sends it (the base as one sized block, then the run-time block
//     of its servers), read back into a new user base;
//  2: the second byte picks a base version, the rest is read by the file
//     object's reader of user parameters (the "PSM" block of older files).
// Every outcome is a base read, a result or an error of ours, never a crash.
//
// With CY_FUZZ_SEMENCES=<folder> in the environment, the program writes a few
// valid inputs, made by this program's own writers, into that folder and stops.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "dataengine/NetDonnee.h"
#include "dataengine/NetSessionDeTravail.h"
#include "foundation/base/Chaine.h"
#include "foundation/runtime/InformationApplication.h"
#include "foundation/security/Chiffreur.h"
#include "foundation/security/GestionSecretChiffrementSymetrique.h"
#include "foundation/serialisation/ContexteSerialisation.h"
#include "foundation/system/BVFile.h"
#include "users/uti/BaseXiUTI.h"
#include "users/uti/NetBaseUTI.h"
#include "users/uti/TableUTI_ServeurDonnees.h"
#include "users/uti/tests/BaseUTIEssai.h"
#include "foundation/base/fuzz/SemencesFuzz.h"

namespace cy::fuzz_FichierUtilisateurs {

namespace fs = std::filesystem;

// A user base stored in a file: the user base's file object and formatter classes.
using TPersonnalisationFuzz = test_BaseUTIEssai::TPersonnalisationUTIEssai;

// A user base and its NetBase, as the web service makes them, freed together.
struct TBaseFuzz {
  TBaseXiUTI* B = Construire<TBaseXiUTI>(0, nullptr, nullptr, 2, 2);
  IPtr<TPersonnalisationFuzz> P{Construire<TPersonnalisationFuzz>()};
  IPtr<IInformationApplication> I{Construire<TInformationApplication>(
      String(u"Fuzz"), PBV_CY, GAI_ServiceWeb, TypeVersion{2026, 1, 0, 0}, TypePlateforme{}, FRANCE, Byte(0))};
  TNetBaseUTI* N;
  explicit TBaseFuzz(bool APersonnalisee = true) {
    N = Construire<TNetBaseUTI>(1, B, Byte(0), I.get(), APersonnalisee ? P.get() : nullptr);
    N->DefinirProduitBaseUtilisateurs(PBV_CY, TypeProduitsBrenva{});
  }
  ~TBaseFuzz() {
    N->Detruire();
    B->Free();
  }
};

// The folder of the files opened (removed at exit).
const fs::path& Dossier() {
  static const fs::path* sDossier = [] {
    auto* D = new fs::path(fs::temp_directory_path() / ("cy-fuzz-profils-" + std::to_string(::getpid())));
    fs::create_directories(*D);
    std::atexit([] {
      std::error_code E;
      fs::remove_all(Dossier(), E);
    });
    return D;
  }();
  return *sDossier;
}

String NomFichier() { return UTF8ToString((Dossier() / "Utilisateurs.profils").string()); }

void OuvrirFichier(const TBytes& AOctets) {
  const String LNom = NomFichier();
  TFile::EcrireAtomique(LNom, AOctets, 0600);
  TBaseFuzz T;
  IPtr<IResultat> R;
  try {
    T.N->Ouvrir(R, LNom, {}, nullptr);
  } catch (const Exception&) {
  }
}

void LireCopie(const TBytes& AOctets) {
  TBaseFuzz T;
  TBytesStream LFlux(AOctets);
  IPtr<IFormatter> F = CreerFormateurBinaire(&LFlux, false);
  IPtr<IResultat> R;
  try {
    T.N->LireDepuisFlux(R, F.get(), nullptr, 2);
    if (!R) T.N->LireBlocsExecution(F.get());
  } catch (const Exception&) {
  }
}

const TypeVersion cVersions[] = {TypeVersion{5, 9},    TypeVersion{6, 0, 1}, TypeVersion{8, 0, 0},
                                 TypeVersion{8, 0, 1}, TypeVersion{8, 0, 7}, TypeVersion{9, 9},
                                 TypeVersion{10},      TypeVersion{13}};

void LireParametres(Byte AVersion, const TBytes& AOctets) {
  TBaseFuzz T(false);
  const TypeVersion& V = cVersions[AVersion % std::size(cVersions)];
  T.N->SetVersions(V, V, V);
  IPtr<TNetFichierParametresUtilisateurs> LFichier(
      Construire<TNetFichierParametresUtilisateurs>(static_cast<INetBaseFichier*>(T.N)));
  TBytesStream LFlux(AOctets);
  IPtr<IFormatter> F = CreerFormateurBinaire(&LFlux, false);
  try {
    LFichier->LireParametres(F.get());
  } catch (const Exception&) {
  }
  if (LFlux.GetPosition() > LFlux.GetSize()) std::abort();
}

void Executer(const std::uint8_t* AData, std::size_t ATaille) {
  if (ATaille == 0) return;
  switch (AData[0] % 3) {
    case 0:
      OuvrirFichier(TBytes(AData + 1, AData + ATaille));
      break;
    case 1:
      LireCopie(TBytes(AData + 1, AData + ATaille));
      break;
    default:
      if (ATaille >= 2) LireParametres(AData[1], TBytes(AData + 2, AData + ATaille));
      break;
  }
}

// ---- Seeds ---------------------------------------------------------------------------------------

TypeServeurDonnees ServeurDonnees(const String& AGUID, const String& ANom) {
  TypeServeurDonnees L;
  L.GUID = TChainePartagee(AGUID);
  L.NomSysteme = TChainePartagee(ANom);
  return L;
}

// A user base with a data server in service, two secondary servers and a user.
void Remplir(TBaseXiUTI& B) {
  TypeServeurDonnees L = ServeurDonnees(u"{D}", u"MonoServeur");
  L.ParametresPublication.PortTcpEcoute = 8080;
  const Cardinal N = B.GetServeursDonnees()->Creer(L);
  L = B.GetServeursDonnees()->GetValeur(N);
  L.Etat = ES_EnService;
  B.GetServeursDonnees()->ModifierArticle(N, &L);
  for (const char16_t* G : {u"{1}", u"{2}"}) {
    TypeServeurSecondaire S;
    S.GUID = TChainePartagee(G);
    S.NumeroServeurDonnees = N;
    S.Genre = GSS_ServeurServiceWeb;
    S.NomPublie = TChainePartagee(G);
    const Cardinal NS = B.GetServeursSecondaires()->Creer(S);
    S = B.GetServeursSecondaires()->GetValeur(NS);
    S.Etat = ES_Lance;
    B.GetServeursSecondaires()->ModifierArticle(NS, &S);
  }
  TypeUtilisateurServeurDonnees U;
  U.Identifiant = CreateGUID();
  U.Nom = TChainePartagee(u"Martin");
  U.NumeroServeurDonnees = N;
  B.GetUtilisateursServeurDonnees()->Creer(U);
}

TBytes Prefixe(Byte AMode, const TBytes& AOctets) {
  TBytes R{AMode};
  R.insert(R.end(), AOctets.begin(), AOctets.end());
  return R;
}

void EcrireSemences(const char* ADossier) {
  std::vector<TBytes> L;
  for (bool LRemplie : {false, true}) {
    TBaseFuzz T;
    if (T.N->CreerBaseVide(nullptr, true, false)) std::abort();
    if (LRemplie) Remplir(*T.B);
    // The file, as the NetBase saves it.
    const String LNom = UTF8ToString((Dossier() / ("Semence" + std::to_string(LRemplie) + ".profils")).string());
    if (T.N->CreerBase(LNom, {}, nullptr)) std::abort();
    L.push_back(Prefixe(0, TFile::LireTout(LNom)));
    // The copy the user-base file manager sends.
    TBytesStream LBase;
    IPtr<IResultat> R;
    T.N->EcrireDansFlux(R, &LBase, 0, 2, 0.0, nullptr);
    if (R) std::abort();
    TBytesStream LFlux;
    {
      IPtr<IFormatter> F = CreerFormateurBinaire(&LFlux, false);
      F->WriteBytes(LBase.Bytes());
      T.N->EcrireBlocsExecution(F.get());
    }
    L.push_back(Prefixe(1, LFlux.Bytes()));
  }
  // The "PSM" block of a file of version 8.0.7.
  TBytesStream LFlux;
  {
    IPtr<IFormatter> W = CreerFormateurBinaire(&LFlux, false);
    W->WriteString(u"PSM");
    W->WriteInteger(1);
    W->WriteCardinal(2);
    W->WriteInteger(3);
    W->WriteInteger(4);
    W->WriteBoolean(true);
    W->WriteCardinal(6);
    W->WriteBoolean(false);
  }
  L.push_back(Prefixe(2, Prefixe(4, LFlux.Bytes())));
  EcrireSemencesFuzz(ADossier, L);
}

}  // namespace cy::fuzz_FichierUtilisateurs

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  cy::SemencesFuzzSiDemandees(cy::fuzz_FichierUtilisateurs::EcrireSemences);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ATaille) {
  cy::fuzz_FichierUtilisateurs::Executer(AData, ATaille);
  return 0;
}
