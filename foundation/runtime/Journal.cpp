#include "foundation/runtime/Journal.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <ctime>

#include "foundation/base/Chaine.h"
#include "foundation/base/DateUtils.h"
#include "foundation/serialisation/CacheFormateurFichierTexte.h"
#include "foundation/system/BVDirectory.h"
#include "foundation/system/BVFile.h"
#include "foundation/system/BVPath.h"
#include "foundation/system/JSON.h"

namespace cy {


namespace {

TDateTime DateTimeDeNs(Int64 ANs) {
  // Local time of a file time stamp, to the millisecond.
  const time_t S = static_cast<time_t>(ANs / 1000000000);
  tm L{};
  localtime_r(&S, &L);
  const Int64 LLocal = static_cast<Int64>(S) + L.tm_gmtoff;
  return UnixMsToDateTime(LLocal * 1000 + (ANs % 1000000000) / 1000000);
}

bool EstNomNu(const String& ANom) {
  if (ANom.empty() || ANom == u"." || ANom == u"..") return false;
  for (Char C : ANom)
    if (C == u'/' || C == u'\\' || C < u' ') return false;
  return true;
}

std::atomic<TFonctionHeureJournaux> sHorlogeJournaux{nullptr};

void LireHeureLocale(tm& ALocal, long& AMs) {
  timespec T{};
  if (const TFonctionHeureJournaux H = sHorlogeJournaux.load()) {
    const Int64 LMs = H();
    T.tv_sec = static_cast<time_t>(LMs >= 0 ? LMs / 1000 : (LMs - 999) / 1000);
    T.tv_nsec = static_cast<long>((LMs - static_cast<Int64>(T.tv_sec) * 1000) * 1000000);
  } else {
    clock_gettime(CLOCK_REALTIME, &T);
  }
  localtime_r(&T.tv_sec, &ALocal);
  AMs = T.tv_nsec / 1000000;
}

}  // namespace

void DefinirHorlogeJournaux(TFonctionHeureJournaux AHorloge) { sHorlogeJournaux.store(AHorloge); }

String HorodatageLocalJournal() {
  tm L{};
  long Ms = 0;
  LireHeureLocale(L, Ms);
  return Format(u"%.2d/%.2d/%.4d %.2d:%.2d:%.2d:%.3d", L.tm_mday, L.tm_mon + 1, L.tm_year + 1900, L.tm_hour, L.tm_min,
                L.tm_sec, static_cast<Integer>(Ms));
}

String HorodatageLocalIso8601() {
  tm L{};
  long Ms = 0;
  LireHeureLocale(L, Ms);
  const long D = L.tm_gmtoff / 60;
  const long A = D < 0 ? -D : D;
  const String LJour = Format(u"%.4d-%.2d-%.2dT%.2d:%.2d:%.2d.%.3d", L.tm_year + 1900, L.tm_mon + 1, L.tm_mday,
                              L.tm_hour, L.tm_min, L.tm_sec, static_cast<Integer>(Ms));
  // ISO 8601 writes a zero offset as "Z".
  if (D == 0) return LJour + u"Z";
  return LJour + Format(u"%s%.2d:%.2d", D < 0 ? u"-" : u"+", static_cast<Integer>(A / 60), static_cast<Integer>(A % 60));
}

// ---- TCustomJournal -----------------------------------------------------------

TCustomJournal::TCustomJournal(const String& ANom, const String& ANomFichier, Byte AModeTri, bool ALibererAZero,
                               bool AActif, Integer ATailleMaxMo, Byte AOptionAdministration)
    : TObjetInterfacable(ALibererAZero),
      FActif(AActif),
      FNom(ANom),
      FNomFichier(ANomFichier),
      FTailleMaxMo(ATailleMaxMo),
      FOptionAdministration(AOptionAdministration),
      FModeTri(AModeTri) {}

TCustomJournal::~TCustomJournal() = default;

void TCustomJournal::Ecrire(const String& ATexte) {
  if (!GetActif()) return;
  try {
    DoEcrire(ATexte);
  } catch (...) {
    // Recording never raises.
  }
}

void TCustomJournal::EcrireJSON(TJSONValue* AValeur) {
  try {
    if (AValeur && GetActif()) DoEcrireJSON(AValeur);
  } catch (...) {
  }
  if (AValeur) AValeur->Free();
}

void TCustomJournal::DoEcrireJSON(TJSONValue* AValeur) { DoEcrire(AValeur->ToJSON()); }

void TCustomJournal::EcrireFormat(const String& AFormat, std::initializer_list<TVarRec> AArgs) {
  if (!GetActif()) return;
  try {
    DoEcrire(FormatTableau(AFormat, AArgs.begin(), AArgs.size(), FormatSettings()));
  } catch (...) {
  }
}

void TCustomJournal::Indenter() {
  std::lock_guard<std::recursive_mutex> L(FVerrou);
  FIndentation += 2;
}

void TCustomJournal::Desindenter() {
  std::lock_guard<std::recursive_mutex> L(FVerrou);
  if (FIndentation > 1) FIndentation -= 2;
}

bool TCustomJournal::GetActif() {
  std::lock_guard<std::recursive_mutex> L(FVerrou);
  return FActif;
}

void TCustomJournal::SetActif(bool AActif) {
  std::lock_guard<std::recursive_mutex> L(FVerrou);
  FActif = AActif;
}

void TCustomJournal::SetEntete(const String& AEntete) {
  std::lock_guard<std::recursive_mutex> L(FVerrou);
  FEntete = AEntete;
}

void TCustomJournal::SetTailleMaxMo(Integer ATaille) {
  std::lock_guard<std::recursive_mutex> L(FVerrou);
  FTailleMaxMo = ATaille;
}

String TCustomJournal::TexteIndentation() const { return String(static_cast<std::size_t>(std::max(FIndentation, 0)), u' '); }

String TCustomJournal::DossierFichiers() { return TPath::GetDirectoryName(GetNomFichier()); }

String TCustomJournal::ExtensionFichiers() {
  const String LNom = GetNomFichier().substr(DossierFichiers().size());
  const auto P = LNom.rfind(u'.');
  return P == String::npos ? String() : LNom.substr(P);
}

TArray<TypeInfosFichier> TCustomJournal::ListerFichiers() {
  TArray<TypeInfosFichier> R;
  TArray<Int64> LDates;
  for (const auto& E : TDirectory::GetEntrees(DossierFichiers(), ExtensionFichiers())) {
    if (E.EstDossier) continue;
    TypeInfosFichier I{E.Nom, DateTimeDeNs(E.DateModifNs), E.Taille};
    // Inserted in order; an equal entry goes before those already listed.
    std::size_t P = 0;
    if (FModeTri == 0) {
      while (P < R.size() && R[P].Nom < I.Nom) ++P;
    } else {
      while (P < R.size() && LDates[P] < E.DateModifNs) ++P;
    }
    R.insert(R.begin() + static_cast<std::ptrdiff_t>(P), I);
    LDates.insert(LDates.begin() + static_cast<std::ptrdiff_t>(P), E.DateModifNs);
  }
  return R;
}

String TCustomJournal::GetCheminFichier(const String& ANom) {
  if (!EstNomNu(ANom)) return String();
  String LNom = ANom;
  const String LExtension = ExtensionFichiers();
  // The console names a file without its extension, as the listing shows it, or with it.
  if (!EndsStr(LExtension, LNom)) LNom += LExtension;
  for (const auto& F : ListerFichiers())
    if (F.Nom == LNom) return DossierFichiers() + LNom;
  return String();
}

void TCustomJournal::SupprimerFichier(const String& ANom) {
  try {
    const String LChemin = GetCheminFichier(ANom);
    if (LChemin.empty()) return;
    std::lock_guard<std::recursive_mutex> L(FVerrou);
    if (FCacheFormateur && SameText(FCacheFormateur->NomFichier(), LChemin)) FCacheFormateur.reset();
    TFile::Delete(LChemin);
  } catch (...) {
  }
}

bool TCustomJournal::PurgerParTaille() {
  bool LSupprime = false;
  try {
    if (FTailleMaxMo == 0) return false;
    const Int64 LLimite = static_cast<Int64>(FTailleMaxMo) * 1048576;
    const auto LFichiers = ListerFichiers();
    const String LDossier = DossierFichiers();
    Int64 LTotal = 0;
    bool LAuDela = false;
    for (std::size_t I = LFichiers.size(); I-- > 0;) {
      LTotal += LFichiers[I].Taille;
      if (LTotal > LLimite) LAuDela = true;
      if (LAuDela && TFile::Delete(LDossier + LFichiers[I].Nom)) LSupprime = true;
    }
  } catch (...) {
  }
  return LSupprime;
}

void TCustomJournal::EcrireLigne(const String& ATexte) {
  std::lock_guard<std::recursive_mutex> L(FVerrou);
  if (!FCacheFormateur)
    FCacheFormateur = std::make_unique<TCacheFormateurFichierTexte>(FEntete.empty() ? String() : FEntete + u"\r\n");
  const String LNom = GetNomFichier();
  if (LNom != FNomFichierCourant) {
    TDirectory::CreateDirectory(TPath::GetDirectoryName(LNom), 0700);
    if (!TFile::Exists(LNom)) PurgerParTaille();
  }
  FNomFichierCourant = LNom;
  FCacheFormateur->GetFormateur(LNom)->WriteString(ATexte);
}

// ---- Asynchronous journal -----------------------------------------------------

TTraceurCustomJournalAsync::TTraceurCustomJournalAsync(const String& ANom, const String& ANomDossier,
                                                       bool ALibererAZero, Integer ANbFichiersMax, bool AActif,
                                                       Integer ATailleMaxMo, Byte AOptionAdministration,
                                                       Int64 ADelaiEcritureMs)
    : TCustomJournal(ANom, AvecDelimiteur(ANomDossier) + u".log", 1, ALibererAZero, AActif, ATailleMaxMo,
                     AOptionAdministration) {
  FThread = Construire<TThreadTraceurAsync>(ANomDossier, ANbFichiersMax, ADelaiEcritureMs);
  FThread->Start();
}

TTraceurCustomJournalAsync::~TTraceurCustomJournalAsync() {
  if (FThread) {
    FThread->DemanderArret();
    FThread->WaitFor();
    FThread->Free();
  }
}

void TTraceurCustomJournalAsync::DoEcrire(const String& ATexte) {
  FThread->AjouterTrace(HeureSystemeUTC(), TexteIndentation() + ATexte);
}

// ---- Periodic journal ---------------------------------------------------------

TJournalHttpPeriodiqueSimple::TJournalHttpPeriodiqueSimple(const String& ANom, const String& ANomFichier,
                                                           bool ALibererAZero, bool AJournalier,
                                                           Byte AGenreHorodatage, bool ATracerActivation,
                                                           Integer ATailleMaxMo, Byte AOptionAdministration,
                                                           const String& ASuffixe)
    : TCustomJournal(ANom, ANomFichier, 0, ALibererAZero, false, ATailleMaxMo, AOptionAdministration),
      FJournalier(AJournalier),
      FGenreHorodatage(AGenreHorodatage),
      FTracerActivation(ATracerActivation),
      FSuffixe(ASuffixe) {}

String TJournalHttpPeriodiqueSimple::GetNomFichier() {
  tm L{};
  long Ms = 0;
  LireHeureLocale(L, Ms);
  return GetNomFichierPourDate(EncodeDate(static_cast<Word>(L.tm_year + 1900), static_cast<Word>(L.tm_mon + 1),
                                          static_cast<Word>(L.tm_mday)));
}

String TJournalHttpPeriodiqueSimple::GetNomFichierPourDate(TDateTime ADate) {
  const String LModele = TCustomJournal::GetNomFichier();
  const String LDossier = TPath::GetDirectoryName(LModele);
  const String LNom = LModele.substr(LDossier.size());
  const auto P = LNom.rfind(u'.');
  const String LExtension = P == String::npos ? String() : LNom.substr(P);
  Word A, M, J;
  DecodeDate(ADate, A, M, J);
  const String LPeriode = FJournalier ? Format(u"%.4d-%.2d-%.2d", A, M, J) : Format(u"%.4d-%.2d", A, M);
  return LDossier + LPeriode + LExtension;
}

void TJournalHttpPeriodiqueSimple::SetActif(bool AActif) {
  std::lock_guard<std::recursive_mutex> L(FVerrou);
  if (FTracerActivation && AActif != FActif) {
    const String LTexte = LoadResString(AActif ? STraceActivee : STraceDesactivee) + FSuffixe;
    FActif = true;
    try {
      DoEcrire(LTexte);
    } catch (...) {
    }
  }
  FActif = AActif;
}

void TJournalHttpPeriodiqueSimple::DoEcrire(const String& ATexte) {
  String LLigne;
  if (FGenreHorodatage == 1) LLigne = HorodatageLocalJournal() + u" : ";
  else if (FGenreHorodatage == 2) LLigne = HorodatageLocalIso8601() + u" : ";
  EcrireLigne(LLigne + TexteIndentation() + ATexte);
}

// ---- TJournalHttpPeriodiqueSimpleJSON -----------------------------------------------

TJournalHttpPeriodiqueSimpleJSON::TJournalHttpPeriodiqueSimpleJSON(const String& ANom, const String& ANomFichier,
                                                                   bool ALibererAZero, bool AJournalier,
                                                                   Integer ATailleMaxMo, Byte AOptionAdministration)
    : TJournalHttpPeriodiqueSimple(ANom, ANomFichier, ALibererAZero, AJournalier, 2, false, ATailleMaxMo,
                                   AOptionAdministration, String()) {}

namespace {
String ChaineJSONJournal(const String& ATexte) {
  TJSONString* S = Construire<TJSONString>(ATexte);
  const String R = S->ToJSON();
  S->Free();
  return R;
}
}  // namespace

void TJournalHttpPeriodiqueSimpleJSON::DoEcrire(const String& ATexte) {
  EcrireLigne(u"{\"date\":" + ChaineJSONJournal(HorodatageLocalIso8601()) + u",\"message\":" +
              ChaineJSONJournal(ATexte) + u"}");
}

void TJournalHttpPeriodiqueSimpleJSON::DoEcrireJSON(TJSONValue* AValeur) {
  auto* LObjet = dynamic_cast<TJSONObject*>(AValeur);
  const String LTexte = AValeur->ToJSON();
  if (!LObjet || LObjet->Get(u"date")) {
    EcrireLigne(LTexte);
    return;
  }
  const String LDate = u"\"date\":" + ChaineJSONJournal(HorodatageLocalIso8601());
  if (LObjet->Count() == 0) {
    EcrireLigne(u"{" + LDate + u"}");
    return;
  }
  // The object's members after the date: its text without the outer braces.
  EcrireLigne(u"{" + LDate + u"," + LTexte.substr(1, LTexte.size() - 2) + u"}");
}

}  // namespace cy
