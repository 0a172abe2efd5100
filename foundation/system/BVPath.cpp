// Path building, binaries folder and millisecond clocks on POSIX.
#include "foundation/system/BVPath.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>

#include <unicode/ustring.h>

#include "foundation/base/Chaine.h"

namespace cy {

namespace {

CY_RESOURCESTRING(BVPath, SCaracteresInterdits, u"%0:s contient des caractères interdits.");
CY_RESOURCESTRING(BVPath, SCheminRefuse, u"Le chemin \"%s\" est refusé : %s");
CY_RESOURCESTRING(BVPath, SCheminVide, u"chemin vide");
CY_RESOURCESTRING(BVPath, SCheminAbsolu, u"chemin absolu");
CY_RESOURCESTRING(BVPath, SCheminRemonte, u"composant \"..\"");
CY_RESOURCESTRING(BVPath, SCheminCaractere, u"caractère interdit");
CY_RESOURCESTRING(BVPath, SCheminRacine, u"dossier racine introuvable");
CY_RESOURCESTRING(BVPath, SCheminHorsRacine, u"hors du dossier racine");

constexpr Char cSep = TPath::Separateur;

bool CaractereInterditCombine(Char C) { return C < 32 || C == u'"' || C == u'<' || C == u'>' || C == u'|'; }

TArray<String> Composants(const String& APath) {
  TArray<String> LResultat;
  String LCourant;
  for (Char C : APath) {
    if (C == cSep) {
      LResultat.push_back(LCourant);
      LCourant.clear();
    } else {
      LCourant += C;
    }
  }
  LResultat.push_back(LCourant);
  return LResultat;
}

// Lower-case with the linguistic rules of the default locale.
String MinusculesCheminLocale(const String& S) {
  if (S.empty()) return S;
  UErrorCode LErreur = U_ZERO_ERROR;
  String LResultat(S.size() + 8, u'\0');
  int32_t N = u_strToLower(reinterpret_cast<UChar*>(LResultat.data()), static_cast<int32_t>(LResultat.size()),
                           reinterpret_cast<const UChar*>(S.data()), static_cast<int32_t>(S.size()), "", &LErreur);
  if (LErreur == U_BUFFER_OVERFLOW_ERROR) {
    LErreur = U_ZERO_ERROR;
    LResultat.assign(static_cast<std::size_t>(N), u'\0');
    N = u_strToLower(reinterpret_cast<UChar*>(LResultat.data()), N, reinterpret_cast<const UChar*>(S.data()),
                     static_cast<int32_t>(S.size()), "", &LErreur);
  }
  if (U_FAILURE(LErreur)) return LowerCase(S);
  LResultat.resize(static_cast<std::size_t>(N));
  return LResultat;
}

bool UnMasque(const String& ANom, const String& AMasque) {
  String A, B;
  const bool LDossierA = ANom.find(cSep) != String::npos;
  const bool LDossierB = AMasque.find(cSep) != String::npos;
  if (LDossierA && LDossierB) {
    A = TPath::GetFullPath(ANom);
    B = TPath::GetFullPath(AMasque);
  } else {
    A = TPath::GetFileName(ANom);
    B = TPath::GetFileName(AMasque);
  }
  A = MinusculesCheminLocale(A);
  B = MinusculesCheminLocale(B);
  const std::size_t L1 = A.size(), L2 = B.size();
  std::size_t I = 0;
  bool LEtoile = false;
  while (I < L1 && I < L2) {
    if (A[I] == u'*' || B[I] == u'*') {
      LEtoile = true;
      break;
    }
    if (A[I] != u'?' && B[I] != u'?' && A[I] != B[I]) return false;
    ++I;
  }
  if (!LEtoile && I == L1 && I == L2) return true;
  // Backwards from both ends down to where the forward scan stopped.
  std::ptrdiff_t J1 = static_cast<std::ptrdiff_t>(L1) - 1, J2 = static_cast<std::ptrdiff_t>(L2) - 1;
  const std::ptrdiff_t LArret = static_cast<std::ptrdiff_t>(I);
  while (J1 >= LArret && J2 >= LArret) {
    if (A[J1] == u'*' || B[J2] == u'*') break;
    if (A[J1] != u'?' && B[J2] != u'?' && A[J1] != B[J2]) return false;
    --J1;
    --J2;
  }
  if (A.find(u'*') == String::npos && B.find(u'*') == String::npos) return L1 == L2;
  return true;
}

std::string EnUtf8(const String& S) { return UTF8Encode(S); }

bool RealPath(const std::string& AChemin, std::string& AResultat) {
  char* P = ::realpath(AChemin.c_str(), nullptr);
  if (!P) return false;
  AResultat = P;
  std::free(P);
  return true;
}

// Resolves symbolic links as far as the path exists; the missing rest is
// appended as it is. A component that exists as a dangling link is refused.
bool ResoudreAutantQuePossible(const String& AChemin, String& AResultat) {
  TArray<String> LParties = Composants(AChemin);
  // AChemin is absolute: LParties[0] is empty.
  std::string LResolu = "/";
  std::size_t I = 1;
  for (; I < LParties.size(); ++I) {
    if (LParties[I].empty() || LParties[I] == u".") continue;
    std::string LEssai = LResolu == "/" ? "/" + EnUtf8(LParties[I]) : LResolu + "/" + EnUtf8(LParties[I]);
    struct stat LSt;
    if (::lstat(LEssai.c_str(), &LSt) != 0) {
      if (errno != ENOENT) return false;
      break;
    }
    std::string LReel;
    if (!RealPath(LEssai, LReel)) return false;  // dangling link or loop
    LResolu = LReel;
  }
  String LTexte = UTF8ToString(LResolu);
  for (; I < LParties.size(); ++I) {
    if (LParties[I].empty() || LParties[I] == u".") continue;
    if (LParties[I] == u"..") return false;
    if (LTexte.empty() || LTexte.back() != cSep) LTexte += cSep;
    LTexte += LParties[I];
  }
  AResultat = LTexte;
  return true;
}

// Returns an empty text when accepted, otherwise the reason.
String VerifierJointure(const String& ARacine, const String& ARelatif, String& AResultat) {
  if (ARelatif.empty()) return LoadResString(SCheminVide);
  for (Char C : ARelatif)
    if (C < 32 || C == 127 || C == u'\\') return LoadResString(SCheminCaractere);
  if (TPath::EstAbsolu(ARelatif)) return LoadResString(SCheminAbsolu);
  for (const String& P : Composants(ARelatif))
    if (P == u"..") return LoadResString(SCheminRemonte);
  std::string LRacine;
  if (ARacine.empty() || !RealPath(EnUtf8(ARacine), LRacine)) return LoadResString(SCheminRacine);
  const String LRacineTexte = UTF8ToString(LRacine);
  String LResolu;
  if (!ResoudreAutantQuePossible(LRacineTexte + cSep + ARelatif, LResolu)) return LoadResString(SCheminHorsRacine);
  const String LPrefixe = LRacineTexte == u"/" ? LRacineTexte : LRacineTexte + cSep;
  if (LResolu != LRacineTexte && LResolu.compare(0, LPrefixe.size(), LPrefixe) != 0)
    return LoadResString(SCheminHorsRacine);
  AResultat = LResolu;
  return String();
}

}  // namespace

String TPath::GetDirectoryName(const String& APath) {
  const auto P = APath.rfind(cSep);
  return P == String::npos ? String() : APath.substr(0, P + 1);
}

String TPath::GetFileName(const String& APath) {
  const auto P = APath.rfind(cSep);
  return P == String::npos ? APath : APath.substr(P + 1);
}

String TPath::GetExtension(const String& APath) {
  const String LNom = GetFileName(APath);
  const auto P = LNom.rfind(u'.');
  return P == String::npos ? String() : LNom.substr(P);
}

String TPath::GetFullPath(const String& APath) {
  String LChemin = APath;
  if (!EstAbsolu(LChemin)) {
    char LBuffer[PATH_MAX];
    String LCourant = ::getcwd(LBuffer, sizeof LBuffer) ? UTF8ToString(LBuffer) : String(u"/");
    LChemin = LCourant + cSep + LChemin;
  }
  const bool LFinSep = !LChemin.empty() && (LChemin.back() == cSep ||
                                             EndsStr(u"/.", LChemin) || EndsStr(u"/..", LChemin));
  TArray<String> LPile;
  for (const String& P : Composants(LChemin)) {
    if (P.empty() || P == u".") continue;
    if (P == u"..") {
      if (!LPile.empty()) LPile.pop_back();
      continue;
    }
    LPile.push_back(P);
  }
  String LResultat;
  for (const String& P : LPile) LResultat += cSep + P;
  if (LResultat.empty()) return String(1, cSep);
  if (LFinSep) LResultat += cSep;
  return LResultat;
}

String TPath::Make(const String& ADirectory, const String& AFileName, bool AExpand) {
  String LResultat;
  if (ADirectory.empty() || EstAbsolu(AFileName)) {
    LResultat = AFileName;
  } else {
    LResultat = ADirectory;
    if (LResultat.back() != cSep) LResultat += cSep;
    LResultat += AFileName;
  }
  if (AExpand && !LResultat.empty()) LResultat = GetFullPath(LResultat);
  return LResultat;
}

String TPath::Combine(const TArray<String>& AChemins) {
  std::size_t LDebut = 0;
  for (std::size_t I = 0; I < AChemins.size(); ++I) {
    const String& P = AChemins[I];
    if (P.empty()) continue;
    for (Char C : P)
      if (CaractereInterditCombine(C)) throw EArgumentException(SCaracteresInterdits, P);
    if (EstAbsolu(P)) LDebut = I;
  }
  std::size_t LCapacite = 0;
  for (std::size_t I = LDebut; I < AChemins.size(); ++I)
    if (!AChemins[I].empty()) LCapacite += AChemins[I].size() + (AChemins[I].back() != cSep ? 1 : 0);
  String LResultat;
  LResultat.reserve(LCapacite);
  for (std::size_t I = LDebut; I < AChemins.size(); ++I) {
    const String& P = AChemins[I];
    if (P.empty()) continue;
    if (!LResultat.empty() && LResultat.back() != cSep) LResultat += cSep;
    LResultat += P;
  }
  return LResultat;
}

String TPath::AjouterExtendedPrefix(const String& AFileName) { return AFileName; }

bool TPath::Exists(const String& APath) {
  if (APath.empty()) return false;
  struct stat LSt;
  return ::stat(EnUtf8(APath).c_str(), &LSt) == 0;
}

bool TPath::Correspondent(const String& APath1, const String& APath2) {
  std::size_t LDebut = 0;
  while (LDebut <= APath2.size()) {
    std::size_t LFin = APath2.find(u';', LDebut);
    if (LFin == String::npos) LFin = APath2.size();
    if (LFin > LDebut && UnMasque(APath1, APath2.substr(LDebut, LFin - LDebut))) return true;
    LDebut = LFin + 1;
  }
  return false;
}

bool TPath::TryJoindreSousRacine(const String& ARacine, const String& ARelatif, String& AResultat) {
  String LResultat;
  if (!VerifierJointure(ARacine, ARelatif, LResultat).empty()) return false;
  AResultat = LResultat;
  return true;
}

String TPath::JoindreSousRacine(const String& ARacine, const String& ARelatif) {
  String LResultat;
  const String LRaison = VerifierJointure(ARacine, ARelatif, LResultat);
  if (!LRaison.empty()) throw ECheminRefuse(SCheminRefuse, ARelatif, LRaison);
  return LResultat;
}

bool LongPathsActives() { return true; }

// ---- Binaries folder ---------------------------------------------------------

void TypeNomEtPlateformeDossierBin::InitDepuisDossier(const String& ADossier) {
  Nom = ADossier;
  Plateforme.clear();
  Configuration.clear();
  if (Nom.size() >= 7 && EndsText(u"/win64/", Nom)) {
    const String T = Nom.substr(0, Nom.size() - 7);
    const String P = TPath::GetDirectoryName(T);
    if (EndsText(u"/bin/", P)) {
      Nom = P;
      Plateforme = u"win64";
      Configuration = TPath::GetFileName(T);
    }
  }
}

void TypeNomEtPlateformeDossierBin::Init(Integer) {
  if (!Nom.empty()) return;
  char LBuffer[PATH_MAX];
  const ssize_t N = ::readlink("/proc/self/exe", LBuffer, sizeof LBuffer - 1);
  String LFichier = N > 0 ? UTF8ToString(std::string_view(LBuffer, static_cast<std::size_t>(N))) : String();
  String LDossier = TPath::GetDirectoryName(LFichier);
  if (LDossier.empty()) LDossier = TPath::GetFullPath(u"./");
  InitDepuisDossier(LDossier);
}

namespace {
std::once_flag gDossiersBinFaits[2];
TypeNomEtPlateformeDossierBin gDossiersBin[2];

const TypeNomEtPlateformeDossierBin& DossierBin(Integer ATypeModule) {
  const std::size_t I = ATypeModule == 1 ? 1 : 0;
  std::call_once(gDossiersBinFaits[I], [I] { gDossiersBin[I].Init(static_cast<Integer>(I)); });
  return gDossiersBin[I];
}
}  // namespace

TypeNomEtPlateformeDossierBin GetNomEtPlateformeDossierBin(Integer ATypeModule) { return DossierBin(ATypeModule); }

String GetDossierBin(Integer ATypeModule) { return DossierBin(ATypeModule).Nom; }

String GetDossierBinSousDossier(const String& ASousDossier, Integer ATypeModule) {
  const auto& R = DossierBin(ATypeModule);
  String LResultat = R.Nom;
  if (!ASousDossier.empty()) LResultat += ASousDossier + cSep;
  if (!R.Configuration.empty()) LResultat += R.Configuration + cSep;
  return LResultat;
}

// ---- Clocks -------------------------------------------------------------------

namespace {
constexpr Int64 cMsEntre1601Et1970 = 11644473600000LL;
constexpr Double cJour1601 = -109205.0;
constexpr Double cMsParJour = 86400000.0;

// Offset of local time from UTC, in seconds, at a UTC instant.
long DecalageLocal(std::time_t AInstant) {
  std::tm LTm{};
  if (!::localtime_r(&AInstant, &LTm)) return 0;
  return LTm.tm_gmtoff;
}
}  // namespace

Int64 HorodatageUTCEnMs() {
  timespec T{};
  ::clock_gettime(CLOCK_REALTIME, &T);
  return static_cast<Int64>(T.tv_sec) * 1000 + T.tv_nsec / 1000000 + cMsEntre1601Et1970;
}

Int64 TickCountEnHorodatage(Int64 ATickCount) { return ATickCount + HorodatageUTCEnMs() - TickCount64(); }

Int64 HorodatageEnTickCount(Int64 AHorodatage) { return AHorodatage + TickCount64() - HorodatageUTCEnMs(); }

TDateTime HorodatageEnDateTime(Int64 AHorodatage, bool AResultatUTC) {
  Double LValeur = static_cast<Double>(AHorodatage) / cMsParJour + cJour1601;
  if (!AResultatUTC) {
    const Int64 LMs = AHorodatage - cMsEntre1601Et1970;
    const std::time_t LSecondes = static_cast<std::time_t>(LMs >= 0 ? LMs / 1000 : (LMs - 999) / 1000);
    LValeur += static_cast<Double>(DecalageLocal(LSecondes)) / 86400.0;
  }
  return TDateTime(LValeur);
}

Int64 DateTimeEnHorodatage(TDateTime ADateTime, bool ADateTimeUTC) {
  Double LValeur = ADateTime.Valeur;
  if (!ADateTimeUTC) {
    // The local wall time read as UTC, then corrected by the offset in force at
    // the corresponding instant (looked up twice to settle across a change).
    const Double LSecondesLocales = (LValeur + cJour1601 * -1.0) * 86400.0 - cMsEntre1601Et1970 / 1000.0;
    const std::time_t T0 = static_cast<std::time_t>(std::floor(LSecondesLocales));
    const long D1 = DecalageLocal(T0);
    const long D2 = DecalageLocal(T0 - D1);
    LValeur -= static_cast<Double>(D2) / 86400.0;
  }
  return static_cast<Int64>(std::llround((LValeur - cJour1601) * cMsParJour));
}

Int64 FileTimeEnHorodatage(const void* AFileTime) {
  Int64 LValeur;
  std::memcpy(&LValeur, AFileTime, sizeof LValeur);
  return LValeur / 10000;
}

Int64 DateTimeEnTickCount(TDateTime ADateTime, bool ADateTimeUTC) {
  return HorodatageEnTickCount(DateTimeEnHorodatage(ADateTime, ADateTimeUTC));
}

Cardinal DelaiAttenteWindows(Int64 ADelai) {
  return ADelai > 0 ? static_cast<Cardinal>(static_cast<UInt64>(ADelai) & 0xFFFFFFFFu) : INFINITE;
}

}  // namespace cy
