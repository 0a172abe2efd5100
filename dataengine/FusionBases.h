// Merge of one in-memory base (the source) into another (the target), table by
// table: the merge tool that owns the per-table matchers and processors, the
// driver that decides the fate of every source article, the processor contract
// and the observer interface through which a merge reports what it does.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "foundation/base/Exception.h"
#include "foundation/base/ObjetInterfacable.h"
#include "foundation/base/TypeInfo.h"

namespace cy {

class TBaseXi;
class TXiClientServeur_;
class TTranslateurReference;
class TMatcheurXi_;
class TOrdonnanceurXis;
class TArticlesBase;
class TArticlesOrigine;

// A table in a merge is known by its class: the same class designates the
// table of that class in the source base and in the target base.
using TClassXiCS = TClass;

CY_ENUM(TypeProblemeTranslation, cTranslationArticleSourceInexistant, cTranslationRefsInconnues,
        cTranslationRefsInconnuesNullAutorise, cTranslationRefsInvalides, cTranslationAutoreference,
        cTranslationInsuffisanteCleUnique, cTranslationOkMaisProblemeEdition, cTranslationBloquee,
        cTranslationCorrigee);
// Two bytes, bit n for value n.
using TypeProblemesTranslation = TSet<TypeProblemeTranslation>;
static_assert(sizeof(TypeProblemesTranslation) == 2);

CY_ENUM(TypeResultatMergeArticle, rmaCreation, rmaExistantInchange, rmaExistantMisAJour, rmaArticleVide,
        rmaTraitementSpecial);
CY_ENUM(TypeResultatEdition, reModifie, reInchange, reRefuse);

// What a processor answers to a creation it took in hand in its own way.
inline constexpr Cardinal cNumeroTraitementSpecial = 0xFFFFFFFFu;

CY_RESOURCESTRING(FusionBases, SCycleAutoreferences, u"Cycle dans les autoréférences entre articles");
CY_RESOURCESTRING(FusionBases, STranslationExisteDeja, u"%s : translation existe déjà : %u -> %u");
CY_RESOURCESTRING(FusionBases, STranslationExisteDejaAutreClasse, u"%s : translation existe déjà : %u -> %u (%s)");
CY_RESOURCESTRING(FusionBases, STableAbsenteFusion, u"Table absente de la base : %s");

// The name of the logger that receives the lines of a merge.
inline constexpr const char16_t* cNomLoggerFusion = u"Merge";

// Raised to stop a merge.
class EInterruptionImport : public Exception {
  CY_EXCEPTION(EInterruptionImport, Exception)
};

// What a merge tells its observer. No GUID is given for it by the system: the
// name-based (version 5) GUID of "cy:IProgressionImport" under the URL namespace.
struct IProgressionImport : virtual IInterface {
  CY_INTERFACE(IProgressionImport, "{554AD91C-81CD-5464-AB59-002585D5E9BA}")
  virtual void FinTable(TClassXiCS AClass) = 0;
  // AClass nil: the merge starts and ANombre is the number of tables;
  // otherwise ANombre is the number of the table's source articles.
  virtual void DebutTable(TClassXiCS AClass, Integer ANombre) = 0;
  // ANumeroCible is 0 when the creation or the update was refused.
  virtual void ResultatArticle(TClassXiCS AClass, Cardinal ANumeroSource, Cardinal ANumeroCible,
                               TypeResultatMergeArticle AGenre) = 0;
  // True makes the driver go on with the article.
  virtual Boolean ProblemesTranslation(TClassXiCS AClass, Cardinal ANumeroSource,
                                       TypeProblemesTranslation AProblemes) = 0;
  virtual void MessageImport(Boolean AInterruption, const String& AMessage) = 0;
  // A stage of the whole import (0 start, 2 end), a count and a pointer-sized value.
  virtual void EtapeImport(Byte AEtape, Integer ANombre, std::uintptr_t AInfo) = 0;
  // The origins in target numbers; the object stays the caller's.
  virtual void OriginesArticles(const TArticlesOrigine* AOrigines) = 0;
  // The update of a matched target article was refused: True keeps the correspondence.
  virtual Boolean ConserverTranslationSurRefus(TClassXiCS AClass, Cardinal ANumeroSource,
                                               Cardinal ANumeroCible) = 0;
};

// What happens in the target base to a translated source article.
class TTraiteurXi_ : public TObject {
  CY_CLASSE(TTraiteurXi_, TObject)
 public:
  explicit TTraiteurXi_(TXiClientServeur_* AXi) : FXi(AXi) {}
  // The number of the created target article, 0 when refused, or
  // cNumeroTraitementSpecial when the article was taken in hand otherwise.
  virtual Cardinal Creer(Cardinal ANumeroSource, void* AArticle) = 0;
  virtual TypeResultatEdition ModifierExistant(Cardinal ANumeroSource, Cardinal ANumeroCible, void* AArticle) = 0;
  // Once the table has been merged.
  virtual void TerminerTable(TTranslateurReference&) {}

  TXiClientServeur_* Xi() const noexcept { return FXi; }
  // The class of the table the processor was created for.
  TClassXiCS Classe() const;

 protected:
  TXiClientServeur_* FXi;
};

// The processor that does nothing: creations refused, updates unchanged.
class TTraiteurXiNone_ : public TTraiteurXi_ {
  CY_CLASSE(TTraiteurXiNone_, TTraiteurXi_)
 public:
  using TTraiteurXi_::TTraiteurXi_;
  Cardinal Creer(Cardinal, void*) override { return 0; }
  TypeResultatEdition ModifierExistant(Cardinal, Cardinal, void*) override { return reInchange; }
};

// Processors by table class.
using TDictionnaireTraiteursXi = std::map<TClassXiCS, std::unique_ptr<TTraiteurXi_>>;
using TDictionnaireMatcheursXi = std::map<TClassXiCS, std::unique_ptr<TMatcheurXi_>>;

// The frame of a merge: the two bases, the plug-ins per table, the reference
// translator and the selection of what is merged. The product layer derives
// it and calls Initialiser at the end of its own constructor.
class TOutilMergeBase : public TObject {
  CY_CLASSE(TOutilMergeBase, TObject)
 public:
  // The bases and the translator stay the caller's.
  TOutilMergeBase(TBaseXi* ABaseSource, TBaseXi* ABaseCible, TTranslateurReference* ATranslateur);
  ~TOutilMergeBase() override;

  // Registers the matchers, the tables without processing and the editors
  // the derived class supplies.
  void Initialiser();

  // The table of that class in each base ("Table absente de la base" when none).
  TXiClientServeur_* GetXiSource(TClassXiCS AClass) const;
  TXiClientServeur_* GetXiCible(TClassXiCS AClass) const;
  // The imposed plug-in, else the registered one, else the default one (registered then).
  TMatcheurXi_* GetMatcheur(TClassXiCS AClass);
  TTraiteurXi_* GetTraiteur(TClassXiCS AClass);
  // Imposed plug-ins stay their caller's; a second one for a class raises
  // EListError "Doublons non autorisés".
  void ImposerMatcheur(TMatcheurXi_* AMatcheur);
  void ImposerTraiteur(TTraiteurXi_* ATraiteur);
  // The registered processors (the editors and the no-processing ones).
  const TDictionnaireTraiteursXi& Traiteurs() const noexcept { return FTraiteurs; }

  // Source numbers of a table added to the roots of the selection. Without
  // any root, every article of every table is merged.
  void AjouterArticlesRacines(TClassXiCS AClass, const std::vector<Cardinal>& ANumeros);
  // The selection computed from the roots, or nil without roots; AOrigines
  // receives its origins (nil without roots).
  const TArticlesBase* GetArticlesATraiter(const TArticlesOrigine*& AOrigines);
  // The source tables to merge, in merging order.
  std::vector<TXiClientServeur_*> GetXisOrdonnees();

  TBaseXi* BaseSource() const noexcept { return FBaseSource; }
  TBaseXi* BaseCible() const noexcept { return FBaseCible; }
  TTranslateurReference& Translateur() const noexcept { return *FTranslateur; }

  // ---- What the product layer supplies ----------------------------------------------------------
  virtual std::unique_ptr<TMatcheurXi_> CreerMatcheurParDefaut(TClassXiCS AClass);
  virtual std::unique_ptr<TTraiteurXi_> CreerTraiteurParDefaut(TXiClientServeur_* AXiCible);
  virtual std::vector<std::unique_ptr<TTraiteurXi_>> GetEditeurs(TBaseXi* ABaseCible,
                                                                 const TDictionnaireTraiteursXi& ATraiteurs) = 0;
  virtual std::vector<std::unique_ptr<TMatcheurXi_>> GetMatcheurs(TBaseXi* ABaseSource, TBaseXi* ABaseCible) = 0;
  virtual std::vector<TClassXiCS> GetTablesSansTraitement() = 0;
  // Whether article ANumero of AXiReference may pull the articles of AXiReferencant that reference it.
  virtual Boolean AccepterReferencant(TXiClientServeur_* AXiReferencant, TXiClientServeur_* AXiReference,
                                      Cardinal ANumero);
  // Whether an article of AXiReferencant may pull the article ANumero of AXiReference it references.
  virtual Boolean AccepterReference(TXiClientServeur_* AXiReferencant, TXiClientServeur_* AXiReference,
                                    Cardinal ANumero);
  // The tables whose source articles update the matched target articles.
  virtual std::vector<TClassXiCS> GetTablesPrioriteSource() { return {}; }
  // The origins in target numbers; the caller owns the result.
  virtual std::unique_ptr<TArticlesOrigine> TranslaterOrigines(const TArticlesOrigine& AOrigines);

 private:
  TBaseXi* FBaseSource;
  TBaseXi* FBaseCible;
  TDictionnaireMatcheursXi FMatcheurs;
  std::map<TClassXiCS, TMatcheurXi_*> FMatcheursImposes;
  std::map<TClassXiCS, TTraiteurXi_*> FTraiteursImposes;
  TDictionnaireTraiteursXi FTraiteurs;
  TTranslateurReference* FTranslateur;
  std::unique_ptr<TOrdonnanceurXis> FOrdonnanceur;
};

// The driver: runs the tables in order and decides the fate of each source article.
class TMergeurBase : public TObject {
  CY_CLASSE(TMergeurBase, TObject)
 public:
  explicit TMergeurBase(TOutilMergeBase* AOutilMerge);

  // Merges everything; exceptions reach the caller.
  virtual void TraiterBaseSource();
  void TraiterTable(TClassXiCS AClass, const std::vector<Cardinal>& ANumeros);
  TypeProblemesTranslation TraiterArticle(TClassXiCS AClass, Cardinal ANumeroSource);

  // The observer, set by the derived driver (may stay nil).
  IPtr<IProgressionImport> Progress;

 protected:
  TOutilMergeBase* FOutilMerge;
  std::set<TClassXiCS> FTablesPrioriteSource;
};

// The number of the only article of the table that cannot be deleted; 0 when
// it has none or more than one.
Cardinal ArticleVideCible(const TXiClientServeur_& AXi);

}  // namespace cy
