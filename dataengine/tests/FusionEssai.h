// What the tests of the merge of two bases share: a small base of three
// tables (categories with a unique name, a self-referencing tree of nodes,
// records with enciphered texts), built twice with different ciphers; a
// merge tool whose plug-ins each test chooses; an editor that writes through
// the guarded operations; an observer that records every notice; and a
// logger that keeps its lines in memory.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "BaseEssai.h"
#include "dataengine/EditeursFusion.h"
#include "dataengine/FusionBases.h"
#include "dataengine/SelectionArticlesFusion.h"
#include "dataengine/TraductionArticles.h"
#include "dataengine/XiClientServeur.h"
#include "foundation/runtime/Logger.h"
#include "foundation/security/ChaineChiffree.h"
#include "foundation/serialisation/TranslateurReference.h"

namespace cy {

#define CY_CHAMPS_TypeCategorieFusionEssai(C) C(Cardinal, Ident) C(String, Nom) C(Integer, Rang)
CY_DECLARER_LIGNE(TypeCategorieFusionEssai);
#define CY_TABLE_TXiCategoriesFusionEssai_(I, R, G) I(IndexNom, Unique, "", "Nom")
CY_DECLARER_TABLE_CS(TXiCategoriesFusionEssai_, TypeCategorieFusionEssai);

// Categories: one article per base may be declared undeletable.
class TXiCategoriesFusionEssai : public TXiCategoriesFusionEssai_ {
  CY_CLASSE(TXiCategoriesFusionEssai, TXiCategoriesFusionEssai_)
 public:
  Boolean EstSupprimable(Cardinal N) const override { return N != Indelebile; }
  Cardinal Indelebile = 0;
};

// Nodes: a parent node of the same table (by Ident) and a category; the
// unique index holds the self-reference.
#define CY_CHAMPS_TypeNoeudFusionEssai(C) \
  C(Cardinal, Ident)                      \
  C(String, Code)                         \
  C(Cardinal, Parent)                     \
  C(Cardinal, Categorie)                  \
  C(Integer, Valeur)
CY_DECLARER_LIGNE(TypeNoeudFusionEssai);
#define CY_TABLE_TXiNoeudsFusionEssai(I, R, G)                    \
  I(IndexParentCode, Unique, "", "Parent", "Code")                \
  R("Parent", TXiNoeudsFusionEssai, NulAutorise, ParIdent)        \
  R("Categorie", TXiCategoriesFusionEssai, NulAutorise, ParNumero)
CY_DECLARER_TABLE_CS(TXiNoeudsFusionEssai, TypeNoeudFusionEssai);

// Records with an ordinary and a sensitive enciphered text, a required
// category and an optional node.
#define CY_CHAMPS_TypeFicheFusionEssai(C) \
  C(Cardinal, Ident)                      \
  C(TypeChaineChiffree, Nom)              \
  C(TypeChaineChiffreeSensible, Secret)   \
  C(Cardinal, Categorie)                  \
  C(String, Ville)                        \
  C(Cardinal, Noeud)
CY_DECLARER_LIGNE(TypeFicheFusionEssai);
#define CY_TABLE_TXiFichesFusionEssai(I, R, G)                  \
  I(IndexVille, NonUnique, "", "Ville")                         \
  R("Categorie", TXiCategoriesFusionEssai, NonNul, ParNumero)   \
  R("Noeud", TXiNoeudsFusionEssai, NulAutorise, ParNumero)
CY_DECLARER_TABLE_CS(TXiFichesFusionEssai, TypeFicheFusionEssai);

// The base of the merge tests: categories, nodes and records, in that order.
class TBaseFusionEssai : public TBaseXi {
  CY_CLASSE(TBaseFusionEssai, TBaseXi)
 public:
  explicit TBaseFusionEssai(Byte AGraineChiffreur);
  void CreerTables() override;

  Cardinal Categorie(const String& ANom, Integer ARang = 0);
  // AParent is a number of the node table (stored as its Ident).
  Cardinal Noeud(const String& ACode, Cardinal AParent = 0, Cardinal ACategorie = 0, Integer AValeur = 0);
  Cardinal Fiche(const String& ANom, const String& ASecret, Cardinal ACategorie, const String& AVille = String(),
                 Cardinal ANoeud = 0);
  String NomFiche(Cardinal N) const;
  String SecretFiche(Cardinal N) const;

  TXiCategoriesFusionEssai* Categories = nullptr;
  TXiNoeudsFusionEssai* Noeuds = nullptr;
  TXiFichesFusionEssai* Fiches = nullptr;
};

using TBaseFusionEssaiTenue = std::unique_ptr<TBaseFusionEssai, void (*)(TBaseFusionEssai*)>;
inline TBaseFusionEssaiTenue NouvelleBaseFusionEssai(Byte AGraine) {
  return {Construire<TBaseFusionEssai>(AGraine), [](TBaseFusionEssai* B) { B->Free(); }};
}

// Writes through the table's guarded operations.
template <class T>
class TEditeurFusionEssai : public TEditeurXi<T> {
 public:
  TEditeurFusionEssai(TClassXiCS AClass, TBaseXi* ABase, Boolean AComparaisonMemoire = false,
                      const std::vector<String>& AExclus = {})
      : TEditeurXi<T>(AClass, ABase, AComparaisonMemoire, AExclus) {}
  // Raised by the next creation or modification instead of writing, when set.
  std::function<void()> Lever;
  Integer NombreModifications = 0;

 protected:
  Cardinal CreerArticleType(Cardinal, const T& ALigne) override {
    if (Lever) Lever();
    T L = ALigne;
    return this->FXi->Creer(&L);
  }
  TypeResultatEdition ModifierArticleType(Cardinal, Cardinal ANumeroCible, const T& ALigne) override {
    if (Lever) Lever();
    ++NombreModifications;
    this->FXi->Modifier(ANumeroCible, &ALigne);
    return reModifie;
  }
};

// A merge tool whose plug-ins and lists the test sets before Initialiser.
class TOutilFusionEssai : public TOutilMergeBase {
  CY_CLASSE(TOutilFusionEssai, TOutilMergeBase)
 public:
  using TOutilMergeBase::TOutilMergeBase;
  std::function<std::vector<std::unique_ptr<TTraiteurXi_>>(TBaseXi*)> Editeurs;
  std::function<std::vector<std::unique_ptr<TMatcheurXi_>>(TBaseXi*, TBaseXi*)> Matcheurs;
  std::vector<TClassXiCS> SansTraitement;
  std::vector<TClassXiCS> PrioriteSource;
  std::function<Boolean(TXiClientServeur_*, TXiClientServeur_*, Cardinal)> FiltreReferencant, FiltreReference;

  std::vector<std::unique_ptr<TTraiteurXi_>> GetEditeurs(TBaseXi* ABase, const TDictionnaireTraiteursXi&) override {
    return Editeurs ? Editeurs(ABase) : std::vector<std::unique_ptr<TTraiteurXi_>>{};
  }
  std::vector<std::unique_ptr<TMatcheurXi_>> GetMatcheurs(TBaseXi* S, TBaseXi* C) override {
    return Matcheurs ? Matcheurs(S, C) : std::vector<std::unique_ptr<TMatcheurXi_>>{};
  }
  std::vector<TClassXiCS> GetTablesSansTraitement() override { return SansTraitement; }
  std::vector<TClassXiCS> GetTablesPrioriteSource() override { return PrioriteSource; }
  Boolean AccepterReferencant(TXiClientServeur_* R, TXiClientServeur_* T, Cardinal N) override {
    return FiltreReferencant ? FiltreReferencant(R, T, N) : true;
  }
  Boolean AccepterReference(TXiClientServeur_* T, TXiClientServeur_* D, Cardinal N) override {
    return FiltreReference ? FiltreReference(T, D, N) : true;
  }
};

// Records every notice as a line; its two answers are chosen by the test.
class TProgressionFusionEssai : public TObjetInterfacable, public virtual IProgressionImport {
  CY_CLASSE(TProgressionFusionEssai, TObjetInterfacable)
  CY_INTERFACES(IProgressionImport)
 public:
  void FinTable(TClassXiCS AClass) override;
  void DebutTable(TClassXiCS AClass, Integer ANombre) override;
  void ResultatArticle(TClassXiCS AClass, Cardinal S, Cardinal C, TypeResultatMergeArticle AGenre) override;
  Boolean ProblemesTranslation(TClassXiCS AClass, Cardinal S, TypeProblemesTranslation P) override;
  void MessageImport(Boolean AInterruption, const String& AMessage) override;
  void EtapeImport(Byte AEtape, Integer ANombre, std::uintptr_t AInfo) override;
  void OriginesArticles(const TArticlesOrigine* AOrigines) override;
  Boolean ConserverTranslationSurRefus(TClassXiCS AClass, Cardinal S, Cardinal C) override;

  std::vector<String> Lignes;
  Boolean ReponseProblemes = false;
  Boolean ReponseConserver = false;
  std::vector<std::pair<TypeArticleFusion, TypeArticleFusion>> Origines;
};

// A logger whose lines stay in memory, registered under a name for the
// life of the holder.
class TLoggerMemoireFusionEssai : public TLogger {
  CY_CLASSE(TLoggerMemoireFusionEssai, TLogger)
 public:
  TLoggerMemoireFusionEssai() { FStorage = Construire<TStringStorage>(); }
  String Texte() const { return static_cast<TStringStorage*>(FStorage)->Texte(); }
  std::vector<String> Lignes() const;
};

class TLoggerFusionEnregistre {
 public:
  explicit TLoggerFusionEnregistre(const String& ANom = cNomLoggerFusion);
  ~TLoggerFusionEnregistre();
  TLoggerFusionEnregistre(const TLoggerFusionEnregistre&) = delete;
  TLoggerFusionEnregistre& operator=(const TLoggerFusionEnregistre&) = delete;
  std::vector<String> Lignes() const { return FLogger->Lignes(); }
  TLoggerMemoireFusionEssai* Logger() const { return FLogger; }

 private:
  String FNom;
  TLoggerMemoireFusionEssai* FLogger;
};

// The text of a problem set as the observers name it.
String TexteProblemesFusionEssai(TypeProblemesTranslation P);

}  // namespace cy
