#include "dataengine/SelectionArticlesFusion.h"

#include <algorithm>

#include "dataengine/BaseXi.h"
#include "dataengine/XiClientServeur.h"
#include "foundation/runtime/Logger.h"

namespace cy {

CY_RESOURCESTRING(SelectionArticlesFusion, SRemonteeReferencants, u"(remontée aux articles référençants)");
CY_RESOURCESTRING(SelectionArticlesFusion, SRedescenteAvecRebonds,
                  u"(redescente aux articles référencés, avec rebonds sur référençants)");
CY_RESOURCESTRING(SelectionArticlesFusion, SRedescenteApresRebonds, u"(redescente après rebonds)");
CY_RESOURCESTRING(SelectionArticlesFusion, SRedescenteFinale, u"(redescente finale de précaution)");
CY_RESOURCESTRING(SelectionArticlesFusion, STireeRequise, u"%s tirée car requise pour référencer %s");
CY_RESOURCESTRING(SelectionArticlesFusion, STireeReferencee, u"%s tirée car référencée par %s %s");
CY_RESOURCESTRING(SelectionArticlesFusion, SRebondDescente, u"(rebond descente)");

// ---- TArticlesBase ----------------------------------------------------------------------------------

void TArticlesBase::AjouterNumeros(TXiClientServeur_* AXi, const std::vector<Cardinal>& ANumeros) {
  FEntrees[AXi].Add(std::span<const Cardinal>(ANumeros.data(), ANumeros.size()));
}

void TArticlesBase::AjouterArticles(const TArticlesBase& AAutre) {
  for (const auto& [T, E] : AAutre.FEntrees) FEntrees[T].Add(E);
}

Integer TArticlesBase::AjouterNumero(TXiClientServeur_* AXi, Cardinal ANumero) {
  auto It = FEntrees.find(AXi);
  if (It == FEntrees.end()) {
    FEntrees[AXi].Add(ANumero);
    return 0;
  }
  return It->second.Add(ANumero) ? 1 : 2;
}

Boolean TArticlesBase::AjouterNumerosNouveaux(TXiClientServeur_* AXi, const std::vector<Cardinal>& ANumeros,
                                              std::vector<Cardinal>& ANouveaux) {
  ANouveaux.clear();
  const Boolean LNouvelle = FEntrees.find(AXi) == FEntrees.end();
  TypeEnsemble<Cardinal>& E = FEntrees[AXi];
  for (Cardinal N : ANumeros)
    if (E.Add(N)) ANouveaux.push_back(N);
  return LNouvelle;
}

const TypeEnsemble<Cardinal>* TArticlesBase::Numeros(const TXiClientServeur_* AXi) const {
  auto It = FEntrees.find(const_cast<TXiClientServeur_*>(AXi));
  return It == FEntrees.end() ? nullptr : &It->second;
}

// ---- TArticlesOrigine ----------------------------------------------------------------------------

void TArticlesOrigine::Affecter(const TypeArticleFusion& AArticle, const TypeArticleFusion& AOrigine) {
  auto It = FIndex.find(AArticle);
  if (It != FIndex.end()) {
    FEntrees[It->second].second = AOrigine;
    return;
  }
  FIndex.emplace(AArticle, FEntrees.size());
  FEntrees.emplace_back(AArticle, AOrigine);
}

Boolean TArticlesOrigine::Origine(const TypeArticleFusion& AArticle, TypeArticleFusion& AOrigine) const {
  auto It = FIndex.find(AArticle);
  if (It == FIndex.end()) return false;
  AOrigine = FEntrees[It->second].second;
  return true;
}

void TArticlesOrigine::AjouterOrigine(const TypeArticleFusion& AArticle, const TypeArticleFusion& AOrigine) {
  if (FIndex.count(AArticle)) return;
  TypeArticleFusion LCourant = AOrigine;
  for (Integer LPas = 0; LPas < 100; ++LPas) {
    TypeArticleFusion LSuivant;
    if (!Origine(LCourant, LSuivant) || LSuivant == LCourant) break;
    LCourant = LSuivant;
  }
  Affecter(AArticle, LCourant);
}

// ---- TOrdonnanceurXis -------------------------------------------------------------------------------

namespace detail_SelectionArticlesFusion {
void LogFusion(const TResourceString& ARes, std::initializer_list<TVarRec> AArgs) {
  TLogger::Log(cNomLoggerFusion, LoadResString(ARes), AArgs);
}

// Pushes the line prefix of the selection on the loggers while it is computed.
struct TPrefixeSelection {
  TPrefixeSelection() { TLogger::PushPrefixe(u"... "); }
  ~TPrefixeSelection() { TLogger::PopPrefixe(); }
  TPrefixeSelection(const TPrefixeSelection&) = delete;
  TPrefixeSelection& operator=(const TPrefixeSelection&) = delete;
};
}  // namespace detail_SelectionArticlesFusion

TOrdonnanceurXis::TOrdonnanceurXis(TBaseXi* ABaseSource) : FBaseSource(ABaseSource) {}
TOrdonnanceurXis::~TOrdonnanceurXis() = default;

void TOrdonnanceurXis::SetFiltres(TFiltreReferencant AReferencant, TFiltreReference AReference) {
  FFiltreReferencant = std::move(AReferencant);
  FFiltreReference = std::move(AReference);
}

void TOrdonnanceurXis::AjouterArticlesRacines(TXiClientServeur_* AXi, const std::vector<Cardinal>& ANumeros) {
  if (!FArticlesRacines) FArticlesRacines = std::make_unique<TArticlesBase>();
  FArticlesRacines->AjouterNumeros(AXi, ANumeros);
}

const TArticlesBase* TOrdonnanceurXis::GetArticlesATraiter(const TArticlesOrigine*& AOrigines) {
  AOrigines = nullptr;
  if (!FArticlesRacines) return nullptr;
  if (!FCalculee) {
    CalculerSelection();
    FCalculee = true;
  }
  AOrigines = FOrigines.get();
  return FArticlesATraiter.get();
}

std::vector<TXiClientServeur_*> TOrdonnanceurXis::GetXisOrdonnees() {
  if (FXisEnCache) return FXisOrdonnees;
  std::vector<TXiClientServeur_*> R;
  for (TXiClientServeur_* T : FBaseSource->Tables())
    if (!FArticlesRacines || (FArticlesATraiter && FArticlesATraiter->Contient(T))) R.push_back(T);
  if (FArticlesATraiter) {
    FXisOrdonnees = R;
    FXisEnCache = true;
  }
  return R;
}

void TOrdonnanceurXis::CalculerSelection() {
  FArticlesATraiter = std::make_unique<TArticlesBase>();
  FArticlesATraiter->AjouterArticles(*FArticlesRacines);
  if (!FOrigines) FOrigines = std::make_unique<TArticlesOrigine>();
  for (const auto& [T, E] : FArticlesRacines->Entrees())
    for (Cardinal N : E) FOrigines->AjouterOrigine({T->ClassType(), N}, {T->ClassType(), N});

  TArticlesBase LRebonds;
  detail_SelectionArticlesFusion::TPrefixeSelection LPrefixe;
  detail_SelectionArticlesFusion::LogFusion(SRemonteeReferencants, {});
  for (TXiClientServeur_* T : FBaseSource->Tables()) {
    const TypeEnsemble<Cardinal>* E = FArticlesATraiter->Numeros(T);
    if (!E) continue;
    const TArray<Cardinal> LNumeros = E->Items();  // read when the table's turn comes
    for (Cardinal N : LNumeros) Remonter(T, N, nullptr);
  }
  LRebonds.Vider();
  detail_SelectionArticlesFusion::LogFusion(SRedescenteAvecRebonds, {});
  Descendre(*FArticlesATraiter, &LRebonds);
  detail_SelectionArticlesFusion::LogFusion(SRedescenteApresRebonds, {});
  Descendre(LRebonds, nullptr);
  detail_SelectionArticlesFusion::LogFusion(SRedescenteFinale, {});
  Descendre(*FArticlesATraiter, nullptr);
}

void TOrdonnanceurXis::Remonter(TXiClientServeur_* T, Cardinal N, TArticlesBase* B) {
  const TypeArticleFusion LArticle{T->ClassType(), N};
  for (TReferencement* LEntrant : T->ReferencementsEntrants()) {
    TXiClientServeur_* R = LEntrant->Owner();
    if (FFiltreReferencant && !FFiltreReferencant(R, T, N)) continue;
    std::vector<Cardinal> M;
    for (TReferencement* Ref : R->Referencements()) {
      const std::vector<TXiClientServeur_*> LDest = Ref->TablesDestination();
      if (std::find(LDest.begin(), LDest.end(), T) == LDest.end()) continue;
      for (Cardinal X : Ref->ListeNumerosReferencant(T, N, false))
        if (std::find(M.begin(), M.end(), X) == M.end()) M.push_back(X);
    }
    // No referencing article: the table is not pulled (an empty entry would
    // list it among the tables to merge and log it as pulled for nothing).
    if (M.empty()) continue;
    std::sort(M.begin(), M.end());
    std::vector<Cardinal> LNouveaux;
    if (FArticlesATraiter->AjouterNumerosNouveaux(R, M, LNouveaux))
      detail_SelectionArticlesFusion::LogFusion(STireeRequise, {String(R->ClassName()), String(T->ClassName())});
    if (B && !LNouveaux.empty()) B->AjouterNumeros(R, LNouveaux);
    for (Cardinal X : M) FOrigines->AjouterOrigine({R->ClassType(), X}, LArticle);
  }
}

void TOrdonnanceurXis::Descendre(const TArticlesBase& W, TArticlesBase* B) {
  const std::vector<TXiClientServeur_*>& X = FBaseSource->Tables();
  for (auto ItT = X.rbegin(); ItT != X.rend(); ++ItT) {
    TXiClientServeur_* T = *ItT;
    const TypeEnsemble<Cardinal>* E = W.Numeros(T);
    if (!E) continue;
    const TArray<Cardinal> LNumeros = E->Items();  // read when the table's turn comes
    for (Cardinal A : LNumeros) {
      if (A == 0) continue;
      const TArticleXi_* LArticle = T->GetArticle(A, 0);
      if (!LArticle) continue;
      const void* LLigne = LArticle->Contenu();
      for (TReferencement* Ref : T->Referencements()) {
        TXiClientServeur_* D = Ref->TableDestination(LLigne);
        const Cardinal N = Ref->NumeroReference(LLigne);
        if (!D || N == 0) continue;
        if (FFiltreReference && !FFiltreReference(T, D, N)) continue;
        const Integer C = FArticlesATraiter->AjouterNumero(D, N);
        if (C == 0)
          detail_SelectionArticlesFusion::LogFusion(STireeReferencee, {String(D->ClassName()), String(T->ClassName()),
                                       B ? String() : LoadResString(SRebondDescente)});
        FOrigines->AjouterOrigine({D->ClassType(), N}, {T->ClassType(), A});
        if (C != 2 && B) Remonter(D, N, B);
      }
    }
  }
}

}  // namespace cy
