#include "foundation/runtime/ImplSurchargeRepertoiresWindows.h"

#include <cstdlib>

#include "foundation/base/Chaine.h"
#include "foundation/runtime/InformationApplication.h"
#include "foundation/system/BVPath.h"
#include "foundation/system/VCLRegis.h"

namespace cy {

bool TSurchargeRepertoireWindows::Ajouter(const String& ANom, const String& ADossier) {
  if (FValeurs.count(ANom)) return false;
  FValeurs.emplace(ANom, ADossier);
  FOrdre.push_back(ANom);
  return true;
}

TArray<String> TSurchargeRepertoireWindows::GetCles() {
  FLu = true;
  return FOrdre;
}

String TSurchargeRepertoireWindows::GetValeur(const String& ANom) {
  FLu = true;
  const auto I = FValeurs.find(ANom);
  if (I == FValeurs.end()) throw EListError(SElementIntrouvable);
  return I->second;
}

void EnregistrerSurchargesRepertoiresWindows(ISurchargeRepertoiresWindows* ASurcharges) {
  if (!ASurcharges) return;
  TRegistre* R = Construire<TRegistre>();
  try {
    R->Racine = cCleSurchargesRepertoires;
    for (const String& N : ASurcharges->GetCles()) R->EcrireChaine(true, N, ASurcharges->GetValeur(N));
  } catch (...) {
    R->Free();
    throw;
  }
  R->Free();
}

namespace {

String LireSurcharge(TRegistre* R, const String& ANom) {
  const String V = R->LireChaineMachine(ANom, String());
  return R->ErreurSurvenue() ? String() : V;
}

String Environnement(const char* ANom) {
  const char* V = std::getenv(ANom);
  return V ? UTF8ToString(V) : String();
}

String SansSeparateurFinal(String S) {
  while (S.size() > 1 && S.back() == TPath::Separateur) S.pop_back();
  return S;
}

}  // namespace

void LireSurchargesRepertoiresWindows(String& ADonnees, String& ADocuments) {
  ADonnees.clear();
  ADocuments.clear();
  try {
    TRegistre* R = Construire<TRegistre>();
    R->Racine = cCleSurchargesRepertoires;
    ADonnees = LireSurcharge(R, TPath::GetFileName(CheminProgramme()));
    if (ADonnees.empty()) ADonnees = LireSurcharge(R, cSurchargeDonnees);
    ADocuments = LireSurcharge(R, cSurchargeDocuments);
    R->Free();
  } catch (...) {
    // Overrides that cannot be read are no overrides.
  }
}

TypeRacinesDossiers LireRacinesDossiers() {
  TypeRacinesDossiers R;
  String LConfiguration, LExecution;
  LireSurchargesRepertoiresWindows(R.Donnees, R.Documents);
  try {
    TRegistre* G = Construire<TRegistre>();
    G->Racine = cCleSurchargesRepertoires;
    LConfiguration = LireSurcharge(G, cSurchargeConfiguration);
    LExecution = LireSurcharge(G, cSurchargeExecution);
    G->Free();
  } catch (...) {
  }
  auto Choisir = [](const char* AVariable, const String& ASurcharge, const String& ADefaut) {
    String V = Environnement(AVariable);
    if (V.empty()) V = ASurcharge;
    if (V.empty()) V = ADefaut;
    return SansSeparateurFinal(V);
  };
  R.Donnees = Choisir("CY_RACINE_DONNEES", R.Donnees, u"/var/lib");
  const String LHome = Environnement("HOME");
  R.Documents = Choisir("CY_RACINE_DOCUMENTS", R.Documents, LHome.empty() ? R.Donnees : LHome + u"/Documents");
  R.Configuration = Choisir("CY_RACINE_CONFIGURATION", LConfiguration, u"/etc");
  R.Execution = Choisir("CY_RACINE_EXECUTION", LExecution, u"/run");
  return R;
}

String GetDossierInterneApplication(const String& ANom) {
  String N = ANom.empty() ? CheminProgramme() : ANom;
  const String E = TPath::GetExtension(N);
  if (!E.empty()) N.resize(N.size() - E.size());
  N = StringReplace(StringReplace(N, u"\\", u"#", true), u"/", u"#", true);
  N = StringReplace(N, u":", u"", true);
  return TPath::Combine({LireRacinesDossiers().Donnees, u"Brenva", u"_Interne", u"Applications", N}) +
         TPath::Separateur;
}

}  // namespace cy
