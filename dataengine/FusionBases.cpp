#include "dataengine/FusionBases.h"

#include <algorithm>

#include "dataengine/BaseXi.h"
#include "dataengine/SelectionArticlesFusion.h"
#include "dataengine/TraductionArticles.h"
#include "dataengine/XiClientServeur.h"
#include "foundation/runtime/Logger.h"
#include "foundation/serialisation/TranslateurReference.h"

namespace cy {

TClassXiCS TTraiteurXi_::Classe() const { return FXi ? FXi->ClassType() : nullptr; }

Cardinal ArticleVideCible(const TXiClientServeur_& AXi) {
  Cardinal R = 0;
  Integer LNombre = 0;
  AXi.EnumererNumeros([&](Cardinal N) {
    if (LNombre < 2 && !AXi.EstSupprimable(N)) {
      ++LNombre;
      R = N;
    }
  });
  return LNombre == 1 ? R : 0;
}

// ---- TOutilMergeBase ------------------------------------------------------------------------------

TOutilMergeBase::TOutilMergeBase(TBaseXi* ABaseSource, TBaseXi* ABaseCible, TTranslateurReference* ATranslateur)
    : FBaseSource(ABaseSource),
      FBaseCible(ABaseCible),
      FTranslateur(ATranslateur),
      FOrdonnanceur(std::make_unique<TOrdonnanceurXis>(ABaseSource)) {
  FOrdonnanceur->SetFiltres(
      [this](TXiClientServeur_* R, TXiClientServeur_* T, Cardinal N) { return AccepterReferencant(R, T, N); },
      [this](TXiClientServeur_* T, TXiClientServeur_* D, Cardinal N) { return AccepterReference(T, D, N); });
}

TOutilMergeBase::~TOutilMergeBase() = default;

void TOutilMergeBase::Initialiser() {
  for (std::unique_ptr<TMatcheurXi_>& M : GetMatcheurs(FBaseSource, FBaseCible)) {
    if (!M) continue;
    const TClassXiCS C = M->Classe();
    if (FMatcheursImposes.count(C) || FMatcheurs.count(C)) continue;  // freed here
    FMatcheurs[C] = std::move(M);
  }
  std::set<TClassXiCS> LSansTraitement;
  for (TClassXiCS C : GetTablesSansTraitement()) {
    if (!LSansTraitement.insert(C).second) throw EListError(SDuplicateItem);
    FTraiteurs[C] = std::make_unique<TTraiteurXiNone_>(GetXiCible(C));
  }
  for (std::unique_ptr<TTraiteurXi_>& T : GetEditeurs(FBaseCible, FTraiteurs)) {
    if (!T) continue;
    const TClassXiCS C = T->Classe();
    if (FTraiteursImposes.count(C) || FTraiteurs.count(C)) continue;
    FTraiteurs[C] = std::move(T);
  }
}

TXiClientServeur_* TOutilMergeBase::GetXiSource(TClassXiCS AClass) const {
  TXiClientServeur_* R = FBaseSource->GetTable(AClass);
  if (!R) throw Exception(STableAbsenteFusion, AClass ? String(AClass->Nom) : String(u"nil"));
  return R;
}

TXiClientServeur_* TOutilMergeBase::GetXiCible(TClassXiCS AClass) const {
  TXiClientServeur_* R = FBaseCible->GetTable(AClass);
  if (!R) throw Exception(STableAbsenteFusion, AClass ? String(AClass->Nom) : String(u"nil"));
  return R;
}

TMatcheurXi_* TOutilMergeBase::GetMatcheur(TClassXiCS AClass) {
  if (auto It = FMatcheursImposes.find(AClass); It != FMatcheursImposes.end()) return It->second;
  if (auto It = FMatcheurs.find(AClass); It != FMatcheurs.end()) return It->second.get();
  std::unique_ptr<TMatcheurXi_>& R = FMatcheurs[AClass];
  R = CreerMatcheurParDefaut(AClass);
  return R.get();
}

TTraiteurXi_* TOutilMergeBase::GetTraiteur(TClassXiCS AClass) {
  if (auto It = FTraiteursImposes.find(AClass); It != FTraiteursImposes.end()) return It->second;
  if (auto It = FTraiteurs.find(AClass); It != FTraiteurs.end()) return It->second.get();
  std::unique_ptr<TTraiteurXi_> L = CreerTraiteurParDefaut(GetXiCible(AClass));
  TTraiteurXi_* R = L.get();
  FTraiteurs[AClass] = std::move(L);
  return R;
}

void TOutilMergeBase::ImposerMatcheur(TMatcheurXi_* AMatcheur) {
  if (!FMatcheursImposes.emplace(AMatcheur->Classe(), AMatcheur).second) throw EListError(SDuplicateItem);
}

void TOutilMergeBase::ImposerTraiteur(TTraiteurXi_* ATraiteur) {
  if (!FTraiteursImposes.emplace(ATraiteur->Classe(), ATraiteur).second) throw EListError(SDuplicateItem);
}

void TOutilMergeBase::AjouterArticlesRacines(TClassXiCS AClass, const std::vector<Cardinal>& ANumeros) {
  FOrdonnanceur->AjouterArticlesRacines(GetXiSource(AClass), ANumeros);
}

const TArticlesBase* TOutilMergeBase::GetArticlesATraiter(const TArticlesOrigine*& AOrigines) {
  return FOrdonnanceur->GetArticlesATraiter(AOrigines);
}

std::vector<TXiClientServeur_*> TOutilMergeBase::GetXisOrdonnees() { return FOrdonnanceur->GetXisOrdonnees(); }

std::unique_ptr<TMatcheurXi_> TOutilMergeBase::CreerMatcheurParDefaut(TClassXiCS AClass) {
  return std::make_unique<TMatcheurXiMinimal_>(AClass, FBaseSource, FBaseCible);
}

std::unique_ptr<TTraiteurXi_> TOutilMergeBase::CreerTraiteurParDefaut(TXiClientServeur_* AXiCible) {
  return std::make_unique<TTraiteurXiNone_>(AXiCible);
}

Boolean TOutilMergeBase::AccepterReferencant(TXiClientServeur_*, TXiClientServeur_*, Cardinal) { return true; }
Boolean TOutilMergeBase::AccepterReference(TXiClientServeur_*, TXiClientServeur_*, Cardinal) { return true; }

std::unique_ptr<TArticlesOrigine> TOutilMergeBase::TranslaterOrigines(const TArticlesOrigine& AOrigines) {
  auto R = std::make_unique<TArticlesOrigine>();
  for (const auto& [K, V] : AOrigines.Entrees()) {
    TClass CK = nullptr, CV = nullptr;
    Cardinal NK = 0, NV = 0;
    if (!FTranslateur->GetReference(K.first, K.second, CK, NK)) continue;
    if (!FTranslateur->GetReference(V.first, V.second, CV, NV)) continue;
    if (NK == 0 || NK == cNumeroTraitementSpecial) continue;
    R->Affecter({CK, NK}, {CV, NV});
  }
  return R;
}

// ---- TMergeurBase ---------------------------------------------------------------------------------

TMergeurBase::TMergeurBase(TOutilMergeBase* AOutilMerge) : FOutilMerge(AOutilMerge) {
  for (TClassXiCS C : AOutilMerge->GetTablesPrioriteSource()) FTablesPrioriteSource.insert(C);
}

void TMergeurBase::TraiterBaseSource() {
  const TArticlesOrigine* LOrigines = nullptr;
  const TArticlesBase* LSelection = FOutilMerge->GetArticlesATraiter(LOrigines);
  const std::vector<TXiClientServeur_*> LTables = FOutilMerge->GetXisOrdonnees();
  if (Progress) Progress->DebutTable(nullptr, static_cast<Integer>(LTables.size()));
  for (TXiClientServeur_* T : LTables) {
    std::vector<Cardinal> LNumeros;
    if (LSelection) {
      if (const TypeEnsemble<Cardinal>* E = LSelection->Numeros(T))
        for (Cardinal N : *E) LNumeros.push_back(N);
    } else {
      LNumeros = T->NumerosArticles();
    }
    TraiterTable(T->ClassType(), LNumeros);
    FOutilMerge->GetTraiteur(T->ClassType())->TerminerTable(FOutilMerge->Translateur());
  }
  if (Progress && LOrigines) {
    std::unique_ptr<TArticlesOrigine> LCible = FOutilMerge->TranslaterOrigines(*LOrigines);
    Progress->OriginesArticles(LCible.get());
  }
}

void TMergeurBase::TraiterTable(TClassXiCS AClass, const std::vector<Cardinal>& ANumeros) {
  std::vector<Cardinal> L = FOutilMerge->GetMatcheur(AClass)->OrdonnerArticles(ANumeros);
  if (Progress) Progress->DebutTable(AClass, static_cast<Integer>(L.size()));
  TTranslateurReference& LTranslateur = FOutilMerge->Translateur();
  while (!L.empty()) {
    std::vector<Cardinal> LReprises;
    for (Cardinal N : L) {
      TClass C = nullptr;
      Cardinal M = 0;
      if (LTranslateur.GetReference(AClass, N, C, M)) {
        if (C == AClass)
          TLogger::Log(cNomLoggerFusion, LoadResString(STranslationExisteDeja), {String(AClass->Nom), N, M});
        else
          TLogger::Log(cNomLoggerFusion, LoadResString(STranslationExisteDejaAutreClasse),
                       {String(AClass->Nom), N, M, C ? String(C->Nom) : String()});
        continue;
      }
      const TypeProblemesTranslation P = TraiterArticle(AClass, N);
      if (P.Contains(cTranslationAutoreference) && !P.Contains(cTranslationCorrigee)) LReprises.push_back(N);
    }
    if (LReprises.size() == L.size()) throw EInterruptionImport(SCycleAutoreferences);
    L = std::move(LReprises);
  }
  if (Progress) Progress->FinTable(AClass);
}

TypeProblemesTranslation TMergeurBase::TraiterArticle(TClassXiCS AClass, Cardinal N) {
  TXiClientServeur_* LXiSource = FOutilMerge->GetXiSource(AClass);
  TContenuTmpXi LLigne(*LXiSource);
  void* LRow = LLigne.Ligne();
  if (!LXiSource->Lire(N, LRow)) return TypeProblemesTranslation{cTranslationArticleSourceInexistant};

  TMatcheurXi_* LMatcheur = FOutilMerge->GetMatcheur(AClass);
  TypeProblemesTranslation P = LMatcheur->Translater(N, LRow, FOutilMerge->Translateur());
  if (!(P - TypeProblemesTranslation{cTranslationCorrigee}).Vide()) {
    if (!Progress || !Progress->ProblemesTranslation(AClass, N, P)) return P;
    P.Include(cTranslationCorrigee);
  }

  Cardinal D = LMatcheur->ChercherEquivalent(N, LRow);
  TTraiteurXi_* LTraiteur = FOutilMerge->GetTraiteur(AClass);
  const bool LTrouve = D != 0;
  if (!LTrouve) {
    const Cardinal C = LTraiteur->Creer(N, LRow);
    if (C == cNumeroTraitementSpecial) {
      if (Progress) Progress->ResultatArticle(AClass, N, 0, rmaTraitementSpecial);
      D = cNumeroTraitementSpecial;
    } else if (C > 0) {
      if (Progress) Progress->ResultatArticle(AClass, N, C, rmaCreation);
      D = C;
    } else {
      if (!LXiSource->EstSupprimable(N)) D = ArticleVideCible(*FOutilMerge->GetXiCible(AClass));
      if (D > 0) {
        if (LTraiteur->ModifierExistant(N, D, LRow) == reRefuse) {
          P.Include(cTranslationOkMaisProblemeEdition);
          if (Progress) Progress->ResultatArticle(AClass, N, 0, rmaArticleVide);
        } else if (Progress) {
          Progress->ResultatArticle(AClass, N, D, rmaArticleVide);
        }
      } else {
        P.Include(cTranslationOkMaisProblemeEdition);
        if (Progress) Progress->ResultatArticle(AClass, N, 0, rmaCreation);
      }
    }
  } else if (!FTablesPrioriteSource.count(AClass)) {
    if (Progress) Progress->ResultatArticle(AClass, N, D, rmaExistantInchange);
  } else {
    switch (LTraiteur->ModifierExistant(N, D, LRow)) {
      case reModifie:
        if (Progress) Progress->ResultatArticle(AClass, N, D, rmaExistantMisAJour);
        break;
      case reInchange:
        if (Progress) Progress->ResultatArticle(AClass, N, D, rmaExistantInchange);
        break;
      case reRefuse:
        if (!Progress || !Progress->ConserverTranslationSurRefus(AClass, N, D)) D = 0;
        P.Include(cTranslationOkMaisProblemeEdition);
        if (Progress) Progress->ResultatArticle(AClass, N, 0, rmaExistantMisAJour);
        break;
    }
  }
  if (D != 0 && D != cNumeroTraitementSpecial) FOutilMerge->Translateur().AjouterReference(AClass, N, D);
  return P;
}

}  // namespace cy
