#include "foundation/runtime/AfficheurTrace.h"

#include <cstdio>
#include <mutex>

#include "foundation/base/Chaine.h"
#include "foundation/base/Format.h"
#include "foundation/base/OptionsLibrairies.h"
#include "foundation/serialisation/Resultat.h"

namespace cy {

void TAfficheurTrace::AfficherTexte(const String& ATitre, const String& ATexte, const String& ACle,
                                    bool AChangementSeulement, Integer AParametre) {
  if (FSuspensions > 0) return;
  String LAncien;
  if (AChangementSeulement) {
    auto It = FDerniersTextes.find(ACle);
    if (It != FDerniersTextes.end()) {
      if (It->second == ATexte) return;
      LAncien = It->second;
    }
  }
  FDerniersTextes[ACle] = ATexte;
  Afficher(ATitre, ATexte, LAncien, AParametre);
}

String TAfficheurTrace::TexteResultat(IResultat* AResultat) {
  if (!AResultat) return String();
  String R = AResultat->GetMessage();
  const auto LDetails = AResultat->GetResultats();
  if (!LDetails.empty()) {
    R += u"\r\n\r\n" + LoadResString(SDetailAffichage) + u"\r\n";
    for (const auto& D : LDetails) R += u"\r\n" + D->GetMessage();
  }
  return R;
}

void TAfficheurTrace::AfficherResultat(const String& ATitre, IResultat* AResultat, const String& ACle,
                                       bool AChangementSeulement, Integer AParametre) {
  AfficherTexte(ATitre, TexteResultat(AResultat), ACle, AChangementSeulement, AParametre);
}

String TAfficheurTraceServeur::TexteBloc(const String& ATitre, const String& ATexte) {
  return Format(
      u"=========================\r\n* %0:s\r\n-------------------------\r\n%1:s\r\n=========================\r\n",
      ATitre, ATexte);
}

void TAfficheurTraceServeur::Afficher(const String& ATitre, const String& ATexte, const String&, Integer) {
  const std::string L = UTF8Encode(TexteBloc(ATitre, ATexte));
  std::fwrite(L.data(), 1, L.size(), stdout);
  std::fflush(stdout);
}

namespace {
std::mutex gVerrouListes;
std::map<TDebugType, std::set<String>> gListesDebug;

void Ajouter(TDebugType AType, const String& ATexte) {
  if (!OptionsLibrairies().debug) return;
  if (ATexte.empty() || ATexte == String(1, u'\0')) return;
  std::lock_guard<std::mutex> L(gVerrouListes);
  gListesDebug[AType].insert(ATexte);
}
}  // namespace

void TDebuggerListeImage::TraceLumoFontChar(const String& AChars) { Ajouter(dtLumoChar, AChars); }
void TDebuggerListeImage::TraceImgRessource(const String& AImgRes) { Ajouter(dtPng, AImgRes); }
void TDebuggerListeImage::TraceTexteBrut(const String& ATexte) { Ajouter(dtTextBrut, ATexte); }

TArray<String> TDebuggerListeImage::Liste(TDebugType AType) {
  std::lock_guard<std::mutex> L(gVerrouListes);
  const auto& S = gListesDebug[AType];
  return TArray<String>(S.begin(), S.end());
}

}  // namespace cy
