#include "foundation/runtime/TraceSimple.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <vector>

#include "foundation/base/Chaine.h"
#include "foundation/runtime/Journal.h"
#include "foundation/system/BVDirectory.h"
#include "foundation/system/BVFile.h"
#include "foundation/system/BVPath.h"

namespace cy {

namespace {

std::vector<TTraceSimple*>*& Registre() {
  static std::vector<TTraceSimple*>* sRegistre = nullptr;
  return sRegistre;
}

struct TFinModuleTraces {
  ~TFinModuleTraces() { TTraceSimple::LibererTout(); }
} gFinModuleTraces;

}  // namespace

TTraceSimple::TTraceSimple(const String& aNomTrace, const String& aNomFichier, bool aTraceDatee, Integer aNbNiveaux,
                           bool aTracesDeControle)
    : FNomTrace(aNomTrace),
      FNomFichierTrace(aNomFichier),
      FNbNiveaux(aNbNiveaux),
      FTraceDatee(aTraceDatee),
      FTracesControle(aTracesDeControle) {
  if (!Registre()) Registre() = new std::vector<TTraceSimple*>;
  Registre()->push_back(this);
}

TTraceSimple::~TTraceSimple() {
  if (auto* R = Registre()) R->erase(std::remove(R->begin(), R->end(), this), R->end());
}

void TTraceSimple::LibererTout() {
  auto* R = Registre();
  if (!R) return;
  while (!R->empty()) R->back()->Free();
  delete R;
  Registre() = nullptr;
}

TTraceSimple* TTraceSimple::Chercher(const String& aNomTrace) {
  if (auto* R = Registre())
    for (auto* T : *R)
      if (T->FNomTrace == aNomTrace) return T;
  return nullptr;
}

void TTraceSimple::EcrireLigne(const String& aTrace) {
  try {
    const String LIndentation(static_cast<std::size_t>(std::max(FNiveauIndentation, 0)), u' ');
    const String LLigne = FTraceDatee ? Format(u"%s : %s%s\r\n", HorodatageLocalJournal(), LIndentation, aTrace)
                                      : Format(u"%s%s\r\n", LIndentation, aTrace);
    const String LNom = GetNomFichier();
    const std::string LChemin = UTF8Encode(LNom);
    int D = open(LChemin.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW);
    if (D < 0) {
      if (const String LDossier = TPath::GetDirectoryName(LNom); !LDossier.empty() && !TDirectory::CreateDirectory(LDossier, 0700))
        return;
      D = open(LChemin.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0640);
      if (D < 0) return;
    }
    // Other writers wait for this line: lines stay whole.
    flock(D, LOCK_EX);
    const std::string L = UTF8Encode(LLigne);
    const char* P = L.data();
    std::size_t R = L.size();
    while (R > 0) {
      const ssize_t N = write(D, P, R);
      if (N < 0 && errno == EINTR) continue;
      if (N <= 0) break;
      P += N;
      R -= static_cast<std::size_t>(N);
    }
    close(D);
  } catch (...) {
  }
}

void TTraceSimple::SurChangementActivation(Integer AAncienNiveau, Integer ANouveauNiveau) {
  if (!FTracesControle || AAncienNiveau == ANouveauNiveau) return;
  if (ANouveauNiveau <= 0) EcrireLigne(LoadResString(STraceSimpleDesactivee));
  else EcrireLigne(Format(LoadResString(STraceSimpleActivee), ANouveauNiveau));
}

void TTraceSimple::Activer(Integer aNiveau) {
  const Integer LAncien = FNiveauActivation;
  FNiveauActivation = aNiveau;
  SurChangementActivation(LAncien, aNiveau);
}

void TTraceSimple::Desactiver() {
  if (FNiveauActivation == 0) return;
  if (FTracesControle && FNiveauActivation >= 1) EcrireLigne(LoadResString(STraceSimpleDesactivee));
  FNiveauActivation = 0;
}

void TTraceSimple::Tracer(const String& aTrace, Integer aNiveau) {
  if (FNiveauActivation >= aNiveau) EcrireLigne(aTrace);
}

void TTraceSimple::FormatterEtTracer(const String& aFormatTrace, std::initializer_list<TVarRec> aArgs,
                                     Integer aNiveau) {
  if (FNiveauActivation < aNiveau) return;
  try {
    EcrireLigne(FormatTableau(aFormatTrace, aArgs.begin(), aArgs.size(), FormatSettings()));
  } catch (...) {
  }
}

void TTraceSimple::TracerSi(const String& aTrace, bool aCond, Integer aNiveau) {
  if (aCond) Tracer(aTrace, aNiveau);
}

void TTraceSimple::Effacer() { TFile::Delete(GetNomFichier()); }

void TTraceSimple::Activer(const String& aNomTrace, Integer aNiveau) {
  if (auto* T = Chercher(aNomTrace)) T->Activer(aNiveau);
}

void TTraceSimple::Tracer(const String& aNomTrace, const String& aTrace, Integer aNiveau) {
  if (auto* T = Chercher(aNomTrace)) T->Tracer(aTrace, aNiveau);
}

void TTraceSimple::FormatterEtTracer(const String& aNomTrace, const String& aFormatTrace,
                                     std::initializer_list<TVarRec> aArgs, Integer aNiveau) {
  if (auto* T = Chercher(aNomTrace)) T->FormatterEtTracer(aFormatTrace, aArgs, aNiveau);
}

// ---- TCustomTraceur -------------------------------------------------------------

TCustomTraceur::~TCustomTraceur() {
  if (FStream) FStream->Free();
}

void TCustomTraceur::SetStream(TStream* AStream) {
  if (FStream && FStream != AStream) FStream->Free();
  FStream = AStream;
}

String TCustomTraceur::TracerChaine(const String& AChaine) {
  if (!FActif || AChaine.empty()) return String();
  ++FLigneCourante;
  String L;
  if (FAvecNumerosDeLigne) L += Format(u"[ %5d ] ", FLigneCourante);
  if (FAvecDateEtHeure) {
    const time_t T = time(nullptr);
    tm X{};
    localtime_r(&T, &X);
    L += Format(u"%.2d/%.2d/%.2d %.2d:%.2d:%.2d | ", X.tm_mday, X.tm_mon + 1, X.tm_year % 100, X.tm_hour, X.tm_min,
                X.tm_sec);
  }
  if (FIndentation != 0) {
    const String LBlancs(static_cast<std::size_t>(FIndentation * FTailleIndent), u' ');
    L += LBlancs + StringReplace(AChaine, u"\r\n", u"\r\n" + LBlancs);
  } else {
    L += AChaine;
  }
  L += u"\r\n";
  if (FStream) {
    if (FStream->GetPosition() == 0) FStream->WriteBuffer("\xEF\xBB\xBF", 3);
    const std::string U = UTF8Encode(L);
    FStream->WriteBuffer(U.data(), static_cast<Int64>(U.size()));
    if (FOnTraceChangeEvent) FOnTraceChangeEvent(this, L);
  }
  return L;
}

String TCustomTraceur::TracerChaine(const String& AChaine, std::initializer_list<TVarRec> Args) {
  return TracerChaine(FormatTableau(AChaine, Args.begin(), Args.size(), FormatSettings()));
}

String TCustomTraceur::TracerDebutParagraphe(Integer, const String& ANomParagraphe) {
  return TracerChaine(ANomParagraphe);
}

String TCustomTraceur::TracerFinParagraphe(Integer) { return String(); }

String TCustomTraceur::TracerAttribut(const String& ANomAttribut, const String& AValeur) {
  return TracerChaine(ANomAttribut + u" = " + AValeur);
}

}  // namespace cy
