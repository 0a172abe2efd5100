// Translation of a source row into the target base's terms (every reference
// replaced by the target article's number or Ident, every enciphered text
// enciphered again with the target's cipher) and the two general matchers
// that find the target article equivalent to a translated row.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "dataengine/FusionBases.h"
#include "foundation/base/Ensemble.h"
#include "foundation/serialisation/TranslateurReference.h"

namespace cy {

class TInfoChamp;
class TIndexComparaison_;

// The target of reference fields that the translator has no translation for, by field name.
class TCorrecteurReference : public TObject {
  CY_CLASSE(TCorrecteurReference, TObject)
 public:
  void AjouterCorrection(const String& ANomChamp, TClassXiCS AClass, Cardinal ANumero);
  Boolean GetCorrection(const String& ANomChamp, TypeReferenceDestination& ADestination) const;

 private:
  std::map<String, TypeReferenceDestination> FCorrections;
};

// The working state of one translation.
struct THelpMatcheurXi {
  TTranslateurReference* _TranslateurTmp = nullptr;
  TCorrecteurReference* _CorrecteurTmp = nullptr;
  TypeProblemesTranslation _PbsTranslation;
  TXiClientServeur_* _XiSource = nullptr;
  TXiClientServeur_* _XiCible = nullptr;
  // The classes whose references are translated; empty: all.
  std::vector<TClassXiCS> _RefsATranslater;
};

// The matcher of one table.
class TMatcheurXi_ : public TObject {
  CY_CLASSE(TMatcheurXi_, TObject)
 public:
  TMatcheurXi_(TClassXiCS AClass, TBaseXi* ABaseSource, TBaseXi* ABaseCible);

  // The target article equivalent to the translated row, or 0.
  virtual Cardinal ChercherEquivalent(Cardinal ANumeroSource, const void* AArticle) = 0;
  // Rewrites the row read from the source table in target terms.
  virtual TypeProblemesTranslation Translater(Cardinal ANumeroSource, void* AArticle,
                                              TTranslateurReference& ATranslateur) = 0;
  // The order in which the table's source articles are processed.
  virtual std::vector<Cardinal> OrdonnerArticles(const std::vector<Cardinal>& ANumeros) { return ANumeros; }

  // Translates every reference of the row, then enciphers it again.
  TypeProblemesTranslation TranslaterArticle(void* AArticle, TTranslateurReference& ATranslateur);
  // Only the references to the tables of ATables are translated; the other
  // non-null references become 0 without any problem. Empty: none is touched.
  TypeProblemesTranslation TranslaterArticleVers(void* AArticle, TTranslateurReference& ATranslateur,
                                                 const std::vector<TClassXiCS>& ATables);
  // Deciphers the row's enciphered texts with the source table's cipher and
  // enciphers them with the target table's.
  void TranschiffrerArticle(void* AArticle);

  TXiClientServeur_* XiSource() const noexcept { return FXiSource; }
  TXiClientServeur_* XiCible() const noexcept { return FXiCible; }
  TClassXiCS Classe() const;
  // The matcher owns it from then on.
  void SetCorrecteur(std::unique_ptr<TCorrecteurReference> ACorrecteur) { FCorrecteur = std::move(ACorrecteur); }
  TCorrecteurReference* Correcteur() const noexcept { return FCorrecteur.get(); }

 protected:
  TXiClientServeur_* FXiSource;
  TXiClientServeur_* FXiCible;
  std::unique_ptr<TCorrecteurReference> FCorrecteur;
  std::vector<const TInfoChamp*> FChampsChiffres;
  std::vector<const TInfoChamp*> FChampsChiffresSensibles;

 private:
  TypeProblemesTranslation Translation(void* AArticle, THelpMatcheurXi& AHelp, Boolean ATousLesTables);
};

// Matching by the first unique comparison index of the target table.
class TMatcheurXiMinimal_ : public TMatcheurXi_ {
  CY_CLASSE(TMatcheurXiMinimal_, TMatcheurXi_)
 public:
  TMatcheurXiMinimal_(TClassXiCS AClass, TBaseXi* ABaseSource, TBaseXi* ABaseCible);
  Cardinal ChercherEquivalent(Cardinal ANumeroSource, const void* AArticle) override;
  TypeProblemesTranslation Translater(Cardinal ANumeroSource, void* AArticle,
                                      TTranslateurReference& ATranslateur) override;

  TIndexComparaison_* ComparaisonUnique() const noexcept { return FComparaisonUnique; }
  const std::vector<const TInfoChamp*>& ChampsAutoReference() const noexcept { return FChampsAutoReference; }

 protected:
  TIndexComparaison_* FComparaisonUnique = nullptr;
  std::vector<const TInfoChamp*> FChampsAutoReference;
};

// Matching by an index over chosen fields, restricted to the target articles
// that existed when the matcher was created: articles the merge created are
// never chosen.
class TMatcheurXiAvecRechercheParChamps_ : public TMatcheurXiMinimal_ {
  CY_CLASSE(TMatcheurXiAvecRechercheParChamps_, TMatcheurXiMinimal_)
 public:
  TMatcheurXiAvecRechercheParChamps_(TClassXiCS AClass, TBaseXi* ABaseSource, TBaseXi* ABaseCible);
  ~TMatcheurXiAvecRechercheParChamps_() override;
  Cardinal ChercherEquivalent(Cardinal ANumeroSource, const void* AArticle) override;

  const TypeEnsemble<Cardinal>& NumerosCibleInitiaux() const noexcept { return FNumerosCibleInitiaux; }

 protected:
  // Creates the search index on the target table over the named fields.
  void CreerComparaisonRecherche(const std::vector<String>& AChamps);

  TypeEnsemble<Cardinal> FNumerosCibleInitiaux;
  TIndexComparaison_* FComparaisonRecherche = nullptr;
};

}  // namespace cy
