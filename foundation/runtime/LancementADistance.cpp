#include "foundation/runtime/LancementADistance.h"

#include <map>
#include <memory>
#include <mutex>

#include "foundation/base/Chaine.h"
#include "foundation/system/BVPartition.h"
#include "foundation/system/BVPath.h"
#include "foundation/system/LigneDeCommande.h"

namespace cy {

// ---- Remote launching ---------------------------------------------------------

namespace {

struct TLancementADistance {
  bool FEstLanceSurDisqueDistant = false;
  bool FEstInitialementLanceSurDisqueDistant = false;
  String FExeOriginalDistant;
};

std::mutex gVerrouLancement;
std::unique_ptr<TLancementADistance> gLancement;

TLancementADistance& Lancement() {
  std::lock_guard<std::mutex> L(gVerrouLancement);
  if (!gLancement) {
    gLancement = std::make_unique<TLancementADistance>();
    gLancement->FEstLanceSurDisqueDistant =
        TLigneDeCommande::ParametrePresent(u"DebugSimulerDistant") || TBVPartition::EstDisqueDistant(GetDossierBin());
    gLancement->FEstInitialementLanceSurDisqueDistant = TLigneDeCommande::ParametrePresent(u"CopieLocale");
    String V;
    if (TLigneDeCommande::ValeurParam(u"ExeOriginal", V)) gLancement->FExeOriginalDistant = V;
  }
  return *gLancement;
}

}  // namespace

bool TSingletonLancementADistance::EstLanceSurDisqueDistant() { return Lancement().FEstLanceSurDisqueDistant; }
bool TSingletonLancementADistance::EstInitialementLanceSurDisqueDistant() {
  return Lancement().FEstInitialementLanceSurDisqueDistant;
}
String TSingletonLancementADistance::ExeOriginalDistant() { return Lancement().FExeOriginalDistant; }

String TSingletonLancementADistance::LigneDeCommandeOriginale() {
  String R = ExeOriginalDistant() + u" ";
  const Integer N = TLigneDeCommande::ParamCount();
  for (Integer I = 1; I <= N; ++I) {
    if (TLigneDeCommande::IemeParametreEst(I, u"CopieLocale")) continue;
    if (TLigneDeCommande::IemeParametreEst(I, u"ExeOriginal") || TLigneDeCommande::IemeParametreEst(I, u"Contexte")) {
      ++I;  // the option's value goes with it
      continue;
    }
    R += TLigneDeCommande::ParamStr(I) + u" ";
  }
  return R;
}

void TSingletonLancementADistance::Reinitialiser() {
  std::lock_guard<std::mutex> L(gVerrouLancement);
  gLancement.reset();
}

// ---- Debugger evaluations -----------------------------------------------------

namespace {
std::mutex gVerrouEvaluations;
std::map<Integer, String> gEvaluations;
Integer gProchainNumero = 1;
}  // namespace

Integer TTamponEvaluationsDebogueur::AjouterEvaluation(const String& AEvaluation) {
  if (AEvaluation.empty()) return 0;
  std::lock_guard<std::mutex> L(gVerrouEvaluations);
  const Integer N = gProchainNumero++;
  gEvaluations[N] = AEvaluation;
  return N;
}

String TTamponEvaluationsDebogueur::GetEvaluation(Integer AIndice) {
  if (AIndice == 0) return String();
  std::lock_guard<std::mutex> L(gVerrouEvaluations);
  auto It = gEvaluations.find(AIndice);
  return It == gEvaluations.end() ? String() : It->second;
}

Integer TTamponEvaluationsDebogueur::TailleEvaluation(Integer AIndice) {
  const String T = GetEvaluation(AIndice);
  Integer N = 2;
  for (Char C : T) N += (C == u'\'') ? 2 : 1;
  return N;
}

}  // namespace cy
