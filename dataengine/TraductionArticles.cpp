#include "dataengine/TraductionArticles.h"

#include <algorithm>

#include "dataengine/BaseXi.h"
#include "dataengine/IndexXi.h"
#include "dataengine/XiClientServeur.h"
#include "foundation/security/ChaineChiffree.h"
#include "foundation/serialisation/InfosChamps.h"

namespace cy {

// ---- TCorrecteurReference -----------------------------------------------------------------------

void TCorrecteurReference::AjouterCorrection(const String& ANomChamp, TClassXiCS AClass, Cardinal ANumero) {
  FCorrections[ANomChamp] = TypeReferenceDestination{AClass, ANumero};
}

Boolean TCorrecteurReference::GetCorrection(const String& ANomChamp, TypeReferenceDestination& ADestination) const {
  auto It = FCorrections.find(ANomChamp);
  if (It == FCorrections.end()) return false;
  ADestination = It->second;
  return true;
}

// ---- TMatcheurXi_ ---------------------------------------------------------------------------------

namespace detail_TraductionArticles {
TXiClientServeur_* TableDeClasse(TBaseXi* ABase, TClassXiCS AClass) {
  TXiClientServeur_* R = ABase->GetTable(AClass);
  if (!R) throw Exception(STableAbsenteFusion, AClass ? String(AClass->Nom) : String(u"nil"));
  return R;
}
}  // namespace detail_TraductionArticles

TMatcheurXi_::TMatcheurXi_(TClassXiCS AClass, TBaseXi* ABaseSource, TBaseXi* ABaseCible)
    : FXiSource(detail_TraductionArticles::TableDeClasse(ABaseSource, AClass)), FXiCible(detail_TraductionArticles::TableDeClasse(ABaseCible, AClass)) {
  const PTypeInfo LNormal = TypeInfo<TypeChaineChiffree>();
  const PTypeInfo LSensible = TypeInfo<TypeChaineChiffreeSensible>();
  for (TInfoChamp* C : FXiSource->GetInfosChamps()->GetListeChamps()) {
    if (C->TypeInfo() == LNormal) FChampsChiffres.push_back(C);
    else if (C->TypeInfo() == LSensible) FChampsChiffresSensibles.push_back(C);
  }
}

TClassXiCS TMatcheurXi_::Classe() const { return FXiSource->ClassType(); }

TypeProblemesTranslation TMatcheurXi_::TranslaterArticle(void* AArticle, TTranslateurReference& ATranslateur) {
  THelpMatcheurXi H;
  H._TranslateurTmp = &ATranslateur;
  H._CorrecteurTmp = FCorrecteur.get();
  H._XiSource = FXiSource;
  H._XiCible = FXiCible;
  return Translation(AArticle, H, true);
}

TypeProblemesTranslation TMatcheurXi_::TranslaterArticleVers(void* AArticle, TTranslateurReference& ATranslateur,
                                                             const std::vector<TClassXiCS>& ATables) {
  THelpMatcheurXi H;
  H._TranslateurTmp = &ATranslateur;
  H._CorrecteurTmp = FCorrecteur.get();
  H._XiSource = FXiSource;
  H._XiCible = FXiCible;
  H._RefsATranslater = ATables;
  return Translation(AArticle, H, false);
}

// Every row leaves the translation in target terms: a reference that has no
// translation (or that the source engine found invalid) is written 0, so that
// the target engine refuses the row when the reference is required, and the
// enciphered texts always read with the target cipher afterwards. A row left
// with source numbers, or with texts enciphered for the source base, could
// otherwise reach the target when an observer lets it go on.
TypeProblemesTranslation TMatcheurXi_::Translation(void* AArticle, THelpMatcheurXi& H, Boolean ATousLesTables) {
  if (!ATousLesTables && H._RefsATranslater.empty()) {
    TranschiffrerArticle(AArticle);
    return H._PbsTranslation;
  }
  // The references the source engine refuses are not looked up: they lead
  // nowhere in the source base, so they are cleared.
  const std::vector<TReferencement*> LInvalides = FXiSource->ReferencesInvalides(AArticle);
  if (!LInvalides.empty()) H._PbsTranslation.Include(cTranslationRefsInvalides);
  FXiSource->TransformerReferences(
      AArticle,
      [&](const TTransformationReference& R) -> Cardinal {
        if (std::find(LInvalides.begin(), LInvalides.end(), R.Referencement) != LInvalides.end()) return 0;
        if (R.Valeur == 0) return 0;
        const TClassXiCS LClasseX = R.Table->ClassType();
        if (!H._RefsATranslater.empty() &&
            std::find(H._RefsATranslater.begin(), H._RefsATranslater.end(), LClasseX) == H._RefsATranslater.end())
          return 0;
        TClass C = nullptr;
        Cardinal M = 0;
        Boolean LTrouve = H._TranslateurTmp->GetReference(LClasseX, R.Valeur, C, M) &&
                          R.Referencement->TableCompatible(LClasseX, C);
        if (!LTrouve && H._CorrecteurTmp) {
          TypeReferenceDestination LCorr{};
          if (H._CorrecteurTmp->GetCorrection(R.NomChamp, LCorr) &&
              R.Referencement->TableCompatible(LClasseX, LCorr.Key)) {
            C = LCorr.Key;
            M = LCorr.Value;
            LTrouve = true;
          }
        }
        if (LTrouve && R.ParIdent) {
          TXiClientServeur_* LTable = nullptr;
          for (TReferencement* Ref : H._XiCible->Referencements()) {
            for (TXiClientServeur_* T : Ref->TablesDestination())
              if (T->ClassType() == C) {
                LTable = T;
                break;
              }
            if (LTable) break;
          }
          if (LTable && LTable->ExisteArticle(M)) return LTable->NumeroEnIdent(M);
          LTrouve = false;
        }
        if (LTrouve) return M;
        if (R.Table == H._XiSource)
          H._PbsTranslation.Include(cTranslationAutoreference);
        else if (R.NullAutorise)
          H._PbsTranslation.Include(cTranslationRefsInconnuesNullAutorise);
        else
          H._PbsTranslation.Include(cTranslationRefsInconnues);
        return 0;
      },
      false);
  TranschiffrerArticle(AArticle);
  return H._PbsTranslation;
}

void TMatcheurXi_::TranschiffrerArticle(void* AArticle) {
  if (FChampsChiffres.empty() && FChampsChiffresSensibles.empty()) return;
  const IPtr<IFournisseurChiffreurs>& LSource = FXiSource->GetFournisseurChiffreurs();
  const IPtr<IFournisseurChiffreurs>& LCible = FXiCible->GetFournisseurChiffreurs();
  if (!LSource || !LCible) throw Exception(SChiffreurNonAssigne);
  Byte* L = static_cast<Byte*>(AArticle);
  if (!FChampsChiffres.empty()) {
    IPtr<IChiffreur> A = LSource->GetChiffreurNormal(false), N = LCible->GetChiffreurNormal(false);
    for (const TInfoChamp* C : FChampsChiffres) {
      auto* V = reinterpret_cast<TypeChaineChiffree*>(L + C->Offset());
      if (!V->IsEmpty()) V->ModifierChiffrement(*A, *N);
    }
  }
  if (!FChampsChiffresSensibles.empty()) {
    IPtr<IChiffreur> A = LSource->GetChiffreurSensible(false), N = LCible->GetChiffreurSensible(false);
    for (const TInfoChamp* C : FChampsChiffresSensibles) {
      auto* V = reinterpret_cast<TypeChaineChiffreeSensible*>(L + C->Offset());
      if (!V->IsEmpty()) V->ModifierChiffrement(*A, *N);
    }
  }
}

// ---- TMatcheurXiMinimal_ --------------------------------------------------------------------------

TMatcheurXiMinimal_::TMatcheurXiMinimal_(TClassXiCS AClass, TBaseXi* ABaseSource, TBaseXi* ABaseCible)
    : TMatcheurXi_(AClass, ABaseSource, ABaseCible) {
  FComparaisonUnique = FXiCible->IndexUniqueSansAutoReference();
  if (!FComparaisonUnique) {
    FComparaisonUnique = FXiCible->IndexUniqueHorsIdent();
    if (FComparaisonUnique) FChampsAutoReference = FXiCible->ChampsAutoReference();
  }
}

TypeProblemesTranslation TMatcheurXiMinimal_::Translater(Cardinal, void* AArticle,
                                                         TTranslateurReference& ATranslateur) {
  return TranslaterArticle(AArticle, ATranslateur);
}

Cardinal TMatcheurXiMinimal_::ChercherEquivalent(Cardinal, const void* AArticle) {
  if (!FComparaisonUnique) return 0;
  for (const TInfoChamp* C : FChampsAutoReference)
    if (C->StrContenuChamp(AArticle) != u"0") return 0;
  const std::vector<Cardinal> L = FComparaisonUnique->GetNumeros(AArticle);
  return L.size() == 1 ? L.front() : 0;
}

// ---- TMatcheurXiAvecRechercheParChamps_ -----------------------------------------------------------

TMatcheurXiAvecRechercheParChamps_::TMatcheurXiAvecRechercheParChamps_(TClassXiCS AClass, TBaseXi* ABaseSource,
                                                                       TBaseXi* ABaseCible)
    : TMatcheurXiMinimal_(AClass, ABaseSource, ABaseCible) {
  const std::vector<Cardinal> L = FXiCible->NumerosArticles();
  FNumerosCibleInitiaux.Assign(std::span<const Cardinal>(L.data(), L.size()));
}

TMatcheurXiAvecRechercheParChamps_::~TMatcheurXiAvecRechercheParChamps_() {
  if (FComparaisonRecherche) {
    FXiCible->EnleverHook(FComparaisonRecherche);
    delete FComparaisonRecherche;
  }
}

void TMatcheurXiAvecRechercheParChamps_::CreerComparaisonRecherche(const std::vector<String>& AChamps) {
  if (FComparaisonRecherche) {
    FXiCible->EnleverHook(FComparaisonRecherche);
    delete FComparaisonRecherche;
    FComparaisonRecherche = nullptr;
  }
  FComparaisonRecherche = new TIndexComparaison_(FXiCible, AChamps, TModeIndex::NonUnique());
}

Cardinal TMatcheurXiAvecRechercheParChamps_::ChercherEquivalent(Cardinal, const void* AArticle) {
  if (!FComparaisonRecherche) return 0;
  for (Cardinal N : FComparaisonRecherche->GetNumeros(AArticle))
    if (FNumerosCibleInitiaux.Contains(N)) return N;
  return 0;
}

}  // namespace cy
