#include "foundation/system/ChangementDeLangue.h"

#include <curl/curl.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <mutex>

#include "foundation/base/Chaine.h"
#include "foundation/system/BVFile.h"
#include "foundation/system/BVPath.h"
#include "foundation/system/BVZipFile.h"
#include "foundation/system/ErreursWindows.h"
#include "foundation/system/Hachage.h"
#include "foundation/base/Hexadecimal.h"
#include "foundation/system/LigneDeCommande.h"
#include "foundation/system/UtilitairesChaines.h"
#include "foundation/system/VCLRegis.h"

namespace cy {

CY_DEFINIR_RECORD(TypeDefinitionLangue)

namespace {

constexpr const char16_t* kCleLocales = u"Software\\Brenva\\Locales";
// A resource module is a few megabytes; anything far above is refused.
constexpr Int64 kTailleMaxModule = 256ll * 1024 * 1024;

// ---- The configuration file: sections and keys in file order ----
struct TSectionIni {
  String Nom;
  TArray<std::pair<String, String>> Cles;
  String Valeur(const String& ACle) const {
    for (const auto& [K, V] : Cles)
      if (SameText(K, ACle)) return V;
    return String();
  }
};

TArray<TSectionIni> LireIni(const String& AFichier) {
  TBytes LOctets = TFile::LireTout(AFichier);
  std::string_view LTexte(reinterpret_cast<const char*>(LOctets.data()), LOctets.size());
  if (LTexte.substr(0, 3) == "\xEF\xBB\xBF") LTexte.remove_prefix(3);
  const String T = UTF8ToString(LTexte);
  TArray<TSectionIni> R;
  std::size_t P = 0;
  while (P <= T.size()) {
    std::size_t F = T.find(u'\n', P);
    if (F == String::npos) F = T.size();
    const String L = Trim(T.substr(P, F - P));
    P = F + 1;
    if (L.empty() || L[0] == u';' || L[0] == u'#') continue;
    if (L.front() == u'[' && L.back() == u']') {
      R.push_back({L.substr(1, L.size() - 2), {}});
      continue;
    }
    const std::size_t E = L.find(u'=');
    if (E == String::npos || R.empty()) continue;
    R.back().Cles.emplace_back(Trim(L.substr(0, E)), Trim(L.substr(E + 1)));
  }
  return R;
}

// A module file name taken from the configuration: relative, without "..",
// without control characters; else empty.
String NomFichierSur(const String& ANom) {
  if (ANom.empty() || ANom[0] == u'/' || ANom[0] == u'\\') return String();
  for (Char C : ANom)
    if (C < 0x20 || C == u'\\') return String();
  const std::filesystem::path LChemin(UTF8Encode(ANom));
  for (const auto& LPartie : LChemin)
    if (LPartie == "..") return String();
  return ANom;
}

String CheminProgramme() {
  char LTampon[PATH_MAX];
  const ssize_t N = ::readlink("/proc/self/exe", LTampon, sizeof LTampon - 1);
  if (N <= 0) return String();
  return UTF8ToString(std::string_view(LTampon, static_cast<std::size_t>(N)));
}

bool OptionMettreAJourDllFaux() {
  String V;
  return TLigneDeCommande::ValeurParam(u"MettreAJourDll", V) && V == u"faux";
}

// ---- HTTPS download through libcurl ----
struct TReception {
  TBytes Corps;
  bool TropGrand = false;
};

size_t RecevoirCorps(char* ADonnees, size_t ATaille, size_t ANombre, void* AContexte) {
  auto* R = static_cast<TReception*>(AContexte);
  const size_t N = ATaille * ANombre;
  if (static_cast<Int64>(R->Corps.size() + N) > kTailleMaxModule) {
    R->TropGrand = true;
    return 0;  // stops the transfer
  }
  R->Corps.insert(R->Corps.end(), ADonnees, ADonnees + N);
  return N;
}

// The body of a GET over HTTPS; false on any failure or a status other than 200.
// The URL (with its user information) is never written anywhere.
bool TelechargerHttps(const std::string& AUrl, const std::string& AFichierCA, TBytes& ACorps) {
  static std::once_flag sInit;
  std::call_once(sInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  CURL* C = curl_easy_init();
  if (!C) return false;
  TReception R;
  curl_easy_setopt(C, CURLOPT_URL, AUrl.c_str());
  curl_easy_setopt(C, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(C, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(C, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(C, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!AFichierCA.empty()) curl_easy_setopt(C, CURLOPT_CAINFO, AFichierCA.c_str());
  curl_easy_setopt(C, CURLOPT_USERAGENT, "MiseAJourModuleDeRessources");
  curl_easy_setopt(C, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
  curl_easy_setopt(C, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
  curl_easy_setopt(C, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(C, CURLOPT_CONNECTTIMEOUT, 30L);
  curl_easy_setopt(C, CURLOPT_TIMEOUT, 600L);
  curl_easy_setopt(C, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kTailleMaxModule));
  curl_easy_setopt(C, CURLOPT_WRITEFUNCTION, &RecevoirCorps);
  curl_easy_setopt(C, CURLOPT_WRITEDATA, &R);
  const CURLcode LCode = curl_easy_perform(C);
  long LStatut = 0;
  curl_easy_getinfo(C, CURLINFO_RESPONSE_CODE, &LStatut);
  curl_easy_cleanup(C);
  if (LCode != CURLE_OK || R.TropGrand || LStatut != 200) return false;
  ACorps = std::move(R.Corps);
  return true;
}

String EmpreinteSHA256(const TBytes& AOctets) { return OctetsEnHexa(CalculerSHA256(AOctets), false); }

}  // namespace

// ---- Resource module ----------------------------------------------------------------------------

IPtr<IRessourcesModule> TModuleDeRessources::Handle(bool AAppelantProprietaire) {
  if (!FDernierHandle) {
    TRessourcesEnMemoire* LRessources = Construire<TRessourcesEnMemoire>();
    IPtr<IRessourcesModule> LHandle(LRessources);
    TBVZipFile* LZip = Construire<TBVZipFile>();
    try {
      LZip->Open(FNomFichier, zmRead);
      const String LPrefixe = cEntreeChaines;
      for (Integer I = 0; I < LZip->FileCount(); ++I) {
        const String LNom = LZip->FileName(I);
        if (StartsStr(LPrefixe, LNom)) {
          Integer LLangue = 0;
          if (TryStrToInt(LNom.substr(LPrefixe.size()), LLangue) && LLangue > 0 && LLangue <= 0xFFFF)
            LRessources->AjouterRessource(u"CHAINES", static_cast<Word>(LLangue), LZip->Read(I));
        } else if (LNom == cEntreeVersion) {
          const TBytes LOctets = LZip->Read(I);
          TypeVersion::TryDepuisChaine(
              Trim(UTF8ToString(std::string_view(reinterpret_cast<const char*>(LOctets.data()), LOctets.size()))),
              FVersion);
        }
      }
      FVersionLue = true;
      LZip->Close();
    } catch (...) {
      LZip->Free();
      throw;
    }
    LZip->Free();
    FDernierHandle = LHandle;
  }
  IPtr<IRessourcesModule> R = FDernierHandle;
  if (AAppelantProprietaire) FDernierHandle = nullptr;
  return R;
}

TypeVersion TModuleDeRessources::Version() {
  if (!FVersionLue) Handle(false);
  return FVersion;
}

void TModuleDeRessources::AttacherATousLesModules() { AttacherModuleDeRessources(Handle(true)); }

bool TModuleDeRessources::MettreAJour(const String& ABaseUrl, const String& AEmpreinteAttendue,
                                      const String& AFichierCA) {
  // Only a secured transfer, and only with a digest known beforehand.
  if (!StartsText(u"https://", ABaseUrl) || AEmpreinteAttendue.empty()) return false;
  const String LNomSeul = UTF8ToString(std::filesystem::path(UTF8Encode(FNomFichier)).filename().string());
  String LUrl = ABaseUrl;
  if (!EndsStr(u"/", LUrl)) LUrl += u'/';
  LUrl += LNomSeul;
  std::error_code E;
  if (std::filesystem::exists(UTF8Encode(FNomFichier), E)) {
    try {
      if (SameText(EmpreinteSHA256(TFile::LireTout(FNomFichier)), AEmpreinteAttendue)) return true;
    } catch (const Exception&) {
      // An unreadable file is replaced.
    }
  }
  TBytes LCorps;
  if (!TelechargerHttps(UTF8Encode(LUrl), UTF8Encode(AFichierCA), LCorps)) return false;
  if (!SameText(EmpreinteSHA256(LCorps), AEmpreinteAttendue)) return false;
  TFile::EcrireAtomique(FNomFichier, LCorps, 0644);
  FDernierHandle = nullptr;
  FVersionLue = false;
  return true;
}

// ---- Language configuration ------------------------------------------------------------------------

TArray<Word> DecoderLangues(const String& ALangues) {
  TArray<Word> R;
  if (ALangues.empty()) return R;
  for (const String& L : DecoderListeEchappee(ALangues + u",", u',', u'\\'))
    R.push_back(static_cast<Word>(StrToInt(Trim(L))));
  return R;
}

TChangementDeLangue::TChangementDeLangue() {
  const String LProgramme = CheminProgramme();
  String LNom = UTF8ToString(std::filesystem::path(UTF8Encode(LProgramme)).stem().string());
  Lire(GetDossierBin() + LNom + u".lng");
}

TChangementDeLangue::TChangementDeLangue(const String& AFichierConfiguration) { Lire(AFichierConfiguration); }

void TChangementDeLangue::Lire(const String& AFichierConfiguration) {
  const TArray<TSectionIni> LSections = LireIni(AFichierConfiguration);
  const std::filesystem::path LDossier = std::filesystem::path(UTF8Encode(AFichierConfiguration)).parent_path();
  String LEmpreinte;
  for (const auto& S : LSections)
    if (S.Nom == u"Configuration") {
      if (!OptionMettreAJourDllFaux()) FCheminMiseAJour = S.Valeur(u"CheminMiseAJour");
      LEmpreinte = S.Valeur(u"EmpreinteModule");
      break;
    }
  String V;
  if (TLigneDeCommande::ValeurParam(u"EmpreinteModule", V)) LEmpreinte = V;
  FEmpreinteModule = LEmpreinte;

  String LLangues, LLangueParDefaut;
  bool LTrouve = false;
  for (const auto& S : LSections) {
    if (!StartsStr(u"Module_", S.Nom)) continue;
    const String LFichier = NomFichierSur(S.Valeur(u"Fichier"));
    if (LFichier.empty()) continue;
    const std::filesystem::path LChemin = LDossier / UTF8Encode(LFichier);
    std::error_code E;
    if (!FCheminMiseAJour.empty() || std::filesystem::is_regular_file(LChemin, E)) {
      FNomFichierDll = UTF8ToString(LChemin.string());
      LLangues = S.Valeur(u"Langues");
      LLangueParDefaut = S.Valeur(u"LangueParDefaut");
      LTrouve = true;
      break;
    }
  }
  if (!LTrouve) throw Exception(SModuleRessourceIntrouvable);

  Integer LChoisie = 0;
  Word LRegistre = 0;
  if (TLigneDeCommande::ValeurParam(u"Locale", V) && TryStrToInt(V, LChoisie)) {
  } else if (LireLangueRegistre(true, CheminProgramme(), LRegistre) || LireLangueRegistre(false, CheminProgramme(), LRegistre)) {
    LChoisie = LRegistre;
  } else if (!LLangueParDefaut.empty()) {
    LChoisie = StrToIntDef(LLangueParDefaut, 0);
  }
  FLangueChoisie = static_cast<Word>(LChoisie);
  if (FLangueChoisie != 0) DefinirLanguesPreferees({FLangueChoisie});

  for (Word L : DecoderLangues(LLangues)) {
    TypeDefinitionLangue D;
    D.IdLangue = L;
    D.IdLangueNeutre = LanguePrimaire(L);
    D.Actif = L == FLangueChoisie;
    FDefinitionsLangues.push_back(D);
  }
  for (auto& D : FDefinitionsLangues) {
    Integer N = 0;
    for (const auto& A : FDefinitionsLangues) N += A.IdLangueNeutre == D.IdLangueNeutre ? 1 : 0;
    D.SeuleLangueDeCetteLangueNeutre = N == 1;
    D.Description = NomNatifLangue(D.IdLangue, !D.SeuleLangueDeCetteLangueNeutre);
    if (D.Description.empty()) throw CreerExceptionErreurWindows(SErreurInterneWindows, 87, u"GetLocaleInfo");
  }
}

bool TChangementDeLangue::ChargerModuleDeRessources() {
  TModuleDeRessources* M = Construire<TModuleDeRessources>(FNomFichierDll);
  bool R = false;
  try {
    bool LCharger = true;
    if (!FCheminMiseAJour.empty()) {
      try {
        M->MettreAJour(FCheminMiseAJour, FEmpreinteModule);
      } catch (...) {
        // The module then loads from the file on disk.
      }
    } else {
      const TypeVersion LVersion = M->Version();
      if (LVersion != TypeVersion{1}) {
        const TypeVersion A = TypeVersion::Create(LVersion, 3, true);
        const TypeVersion B = TypeVersion::Create(VersionExecutable(), 3, true);
        if (A != B && !OptionMettreAJourDllFaux()) LCharger = false;
      }
    }
    if (LCharger && M->Handle(false)) {
      M->AttacherATousLesModules();
      R = true;
    }
  } catch (...) {
    M->Free();
    throw;
  }
  M->Free();
  return R;
}

namespace {
struct TEtatChangement {
  std::mutex Verrou;
  std::unique_ptr<TChangementDeLangue, void (*)(TChangementDeLangue*)> Objet{nullptr,
                                                                            [](TChangementDeLangue* O) { O->Free(); }};
};
TEtatChangement& EtatChangement() {
  // Kept to the end of the process: the translation dictionary's late
  // finalisation frees the configuration after static objects are gone.
  static TEtatChangement* s = new TEtatChangement;
  return *s;
}
}  // namespace

TChangementDeLangue& GetChangementDeLangue() {
  TEtatChangement& E = EtatChangement();
  std::lock_guard<std::mutex> G(E.Verrou);
  if (!E.Objet) E.Objet.reset(Construire<TChangementDeLangue>());
  return *E.Objet;
}

TypeDefinitionsLangues DefinitionsLangues() { return GetChangementDeLangue().DefinitionsLangues(); }

bool ChargerModuleDeRessourcesGlobal() { return GetChangementDeLangue().ChargerModuleDeRessources(); }

void LibererChangementDeLangue() {
  TEtatChangement& E = EtatChangement();
  std::lock_guard<std::mutex> G(E.Verrou);
  E.Objet.reset();
}

bool LireLangueRegistre(bool AUtilisateur, const String& ANomValeur, Word& AIdLangue) {
  try {
    TRegistre* R = Construire<TRegistre>();
    R->Racine = kCleLocales;
    const Integer V = AUtilisateur ? R->LireEntierUtilisateur(ANomValeur, INT_MIN) : R->LireEntierMachine(ANomValeur, INT_MIN);
    R->Free();
    if (V == INT_MIN) return false;
    AIdLangue = static_cast<Word>(V);
    return true;
  } catch (...) {
    return false;
  }
}

bool InitialiserTraductionsProgramme() {
  bool R = false;
  try {
    R = ChargerModuleDeRessourcesGlobal();
  } catch (...) {
    R = false;
  }
  InstallerTraductions();
  InstallerVerificationTraductions();
  return R;
}

}  // namespace cy
