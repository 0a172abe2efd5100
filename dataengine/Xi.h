// The in-memory table of the data engine: the rows of one record type held in
// numbered articles (holes reused), hooks that examine and may refuse every
// change before it happens, nested transactions that snapshot lazily, and the
// creation order of the articles.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "foundation/base/Exception.h"
#include "foundation/base/ObjetInterfacable.h"
#include "foundation/base/TypeInfo.h"

namespace cy {

class TAllocateurParBloc;
class TEnsemble_Transactionnel;
class TInfosChamps;
class TComparateurChamps;
struct ISerialisateurParametre;
class TCustomXi;
class TIndexCreation_;

CY_RESOURCESTRING(Xi, SArticleInexistant, u"Article inexistant");
CY_RESOURCESTRING(Xi, STraceContenuTable, u"Trace du contenu de la table");
CY_RESOURCESTRING(Xi, SNumeroArticle, u"Numero %d = %s");
CY_RESOURCESTRING(Xi, SNumeroArticleNil, u"Numero %d = NIL");

// A number that designates no article of a table.
class EExceptionArticleInexistant : public Exception {
  CY_EXCEPTION(EExceptionArticleInexistant, Exception)
 public:
  EExceptionArticleInexistant(const TCustomXi* ATable, Cardinal ANumero);
  const TCustomXi* Table() const { return FTable; }
  Cardinal Numero() const { return FNumero; }

 private:
  const TCustomXi* FTable = nullptr;
  Cardinal FNumero = 0;
};

// ANumeros without its repeats, each number kept at its first place:
// ANumeros itself when it repeats none, else ACopie, filled here.
const std::vector<Cardinal>& NumerosDistincts(const std::vector<Cardinal>& ANumeros, std::vector<Cardinal>& ACopie);

// One row held by a table: an article is its row and nothing more (its number
// is its slot in the table's list). What transactions note about an article
// is kept apart while levels are open (TCustomXi::Etat), and a backup copy
// carries its own small header (TCustomXi::EnteteBackup).
struct TArticleXi_ {
  TArticleXi_() = delete;
  void* Contenu() noexcept { return this; }
  const void* Contenu() const noexcept { return this; }
};

// How the table handles its rows, read once from the row type's descriptor.
struct TDescripteurLigne {
  PTypeInfo TypeLigne = nullptr;
  Boolean Gere = false;  // holds strings, arrays or interfaces
  Integer Taille = 0;
  static TDescripteurLigne De(PTypeInfo ATypeLigne);
};

// Result codes of the last change (TCustomXi::DernierResultat).
enum : Integer {
  cXiCree = 1,
  cXiFait = 0,
  cXiCreationRefusee = -2,
  cXiSuppressionInexistant = -3,
  cXiModificationInexistant = -4,
  cXiModificationRefusee = -5,
};

// What a table asks before every change and tells after it. The only hooks
// of the system are indexes.
class THookXi {
 public:
  explicit THookXi(TCustomXi* ATable) : FTable(ATable) {}
  THookXi(const THookXi&) = delete;
  THookXi& operator=(const THookXi&) = delete;
  virtual ~THookXi() = default;

  TCustomXi* Table() const noexcept { return FTable; }

  virtual Boolean AvantCreation(Cardinal ANumero, const void* ALigne);
  virtual void ApresCreation(Cardinal ANumero);
  virtual Boolean AvantModification(Cardinal ANumero, const void* AAncienne, const void* ANouvelle);
  virtual void ApresModification(Cardinal ANumero);
  virtual Boolean AvantSuppression(const std::vector<Cardinal>& ANumeros);
  virtual void Supprimer(const std::vector<Cardinal>& ANumeros);
  virtual void ApresSuppression(const std::vector<Cardinal>& ANumeros);
  virtual void Vider();
  // A hook that accepted a change which a later hook refused takes its
  // acceptance back, so that no hook keeps a trace of a change that did not happen.
  virtual void AbandonnerCreation(Cardinal ANumero);
  virtual void AbandonnerModification(Cardinal ANumero);
  // The hook's part of a transaction level (null: nothing to keep).
  virtual void* Cloner();
  virtual void AnnulerTransaction(void* AClone);
  virtual void ValiderTransaction(void* AClone);
  virtual Boolean RendreContenuUnique(void* ALigne);
  virtual String ToString() const;

 protected:
  TCustomXi* FTable;
};

// An ordered view of some of the table's articles: positions from 1, 0 for none.
class TIndexXi : public THookXi {
 public:
  using THookXi::THookXi;
  virtual Cardinal NumeroAPosition(Integer APosition) const = 0;
  virtual Integer PositionDeNumero(Cardinal ANumero) const = 0;
  virtual std::vector<Cardinal> Numeros() const = 0;
  virtual Integer Nombre() const = 0;
};

// The creation order: existing articles by increasing number.
class TIndexCreation_ final : public TIndexXi {
 public:
  using TIndexXi::TIndexXi;
  Cardinal NumeroAPosition(Integer APosition) const override;
  Integer PositionDeNumero(Cardinal ANumero) const override;
  std::vector<Cardinal> Numeros() const override;
  Integer Nombre() const override;
  String ToString() const override { return u"TIndexCreation_"; }
};

// The state of a table that a transaction level keeps to restore it.
struct TEtatXi {
  struct TInfosTransaction* Englobante = nullptr;
  Integer EnAttente = 0;
  Cardinal NombreArticles = 0;
  Cardinal TranslationNum = 0;
  Int64 Supplementaire = 0;  // kept for tables that add a counter of their own
};

// One materialised transaction level.
struct TInfosTransaction {
  TEtatXi Sauvegarde;
  Integer Niveau = 4;  // 4, 8, 12... so that level + 1 and level + 2 belong to one level only
  std::vector<TArticleXi_*> Backups;
  std::unordered_set<TArticleXi_*> Creees;
  std::vector<TArticleXi_*> Supprimees;
  std::vector<void*> ClonesHooks;
};

class TCustomXi : public TObjetInterfacable {
  CY_CLASSE(TCustomXi, TObjetInterfacable)
 public:
  explicit TCustomXi(const TDescripteurLigne& ADescripteur);
  ~TCustomXi() override;

  // ---- Changes --------------------------------------------------------------------------------
  // The new number, or 0 when a hook refused (DernierResultat -2, HookRefus).
  Cardinal CreerArticle(const void* ALigne);
  virtual Boolean ModifierArticle(Cardinal ANumero, const void* ALigne);
  // Nothing is deleted when one number designates no article (-3). A
  // number given twice is deleted once: the hooks see each number once.
  virtual Boolean SupprimerArticles(const std::vector<Cardinal>& ANumeros);
  Boolean SupprimerArticle(Cardinal ANumero) { return SupprimerArticles({ANumero}); }
  virtual void Vider();
  // Room in the article list for ANombre more articles (a reader that knows
  // how many rows follow asks for them at once instead of growing the list).
  void ReserverArticles(Cardinal ANombre);
  // The hooks that would refuse to create the row under the next number.
  std::vector<THookXi*> HooksRefusantCreation(const void* ALigne);

  // ---- Transactions ---------------------------------------------------------------------------
  virtual void DebuterTransaction();
  virtual void ValiderTransaction();
  virtual void AnnulerTransaction();
  Boolean EnTransaction() const noexcept { return FEnAttente > 0 || FTransaction; }
  // Opened levels not yet materialised (no change since they were opened).
  Integer TransactionsEnAttente() const noexcept { return FEnAttente; }
  const TInfosTransaction* Transaction() const noexcept { return FTransaction; }

  // ---- Reads ----------------------------------------------------------------------------------
  // Mode 0: null when absent; 1: raises EExceptionArticleInexistant; 2, 3: the empty article.
  // Read-only: a row changes only through the table's changes (its hooks,
  // indexes and transactions see every change), and the empty article is
  // shared by every failed read.
  const TArticleXi_* GetArticle(Cardinal ANumero, Integer AMode) const;
  const TArticleXi_* ArticleOuNul(Cardinal ANumero) const noexcept { return ArticleModifiable(ANumero); }
  // The row of an existing article (no check).
  const void* GetPtrContenuNumero(Cardinal ANumero) const noexcept {
    return FItems[ANumero - FTranslationNum - 1]->Contenu();
  }
  const void* GetPtrContenu(const TArticleXi_* AArticle) const noexcept { return AArticle->Contenu(); }
  // Copies the row (or the empty row when absent or 0); True when it exists.
  Boolean Lire(Cardinal ANumero, void* ALigne) const;
  Boolean ExisteArticle(Cardinal ANumero) const noexcept { return ArticleOuNul(ANumero) != nullptr; }
  Boolean ExisteArticleOuNul(Cardinal ANumero) const noexcept { return ANumero == 0 || ExisteArticle(ANumero); }
  void VerifierExistenceArticle(Cardinal ANumero, Boolean AAccepterZero) const;
  Cardinal GetNombreArticles() const noexcept { return FNombreArticles; }
  Cardinal ProchainNumero() const;
  std::vector<Cardinal> NumerosArticles() const;
  // The first existing number above ANumero (0: the first article); 0 when none.
  Cardinal NumeroSuivant(Cardinal ANumero) const noexcept;
  std::vector<Cardinal> FiltrerNumerosExistants(const std::vector<Cardinal>& ANumeros) const;
  // Calls AVisiteur(number) for each existing article in number order.
  template <class F>
  void EnumererNumeros(F&& AVisiteur) const {
    for (std::size_t I = 0; I < FItems.size(); ++I)
      if (FItems[I]) AVisiteur(static_cast<Cardinal>(I + 1) + FTranslationNum);
  }
  // Local numbers of the holes, in increasing order.
  std::vector<Cardinal> Trous() const;
  const TArticleXi_* ArticleVide() const noexcept { return FArticleVide; }
  // What the open transaction levels note about an existing article: level +
  // 1 created in that level, level + 2 backed up in it, 0 for none of them.
  Integer EtatArticle(Cardinal ANumero) const { return Etat(GetArticle(ANumero, 1)); }

  // ---- Rows and fields ------------------------------------------------------------------------
  const TDescripteurLigne& Descripteur() const noexcept { return FDescripteur; }
  const TInfosChamps* GetInfosChamps() const;
  std::vector<String> GetNomsChamps() const;
  // "!Name" descending, "Name^" text without case or accents; raises
  // EExceptionErreurCreationIndex for an unknown field or one without comparer.
  std::unique_ptr<TComparateurChamps> CreerComparateurChamps(const std::vector<String>& AChamps) const;
  IPtr<ISerialisateurParametre> GetSerialisateur() const;
  void CopierContenu(const void* ASource, void* ADestination) const;
  void InitialiserContenu(void* ALigne) const;
  // A scratch row (a constructed empty row; its bytes are zeroed first when asked).
  void* AllouerContenuTmp(Boolean AMettreAZero = true);
  void LibererContenuTmp(void* ALigne, Boolean AFinaliser = true);
  // True when each of the first ALevel fields (all when 0 or beyond) passes its check.
  virtual Boolean VerifierValeursChamps(const void* ALigne, Integer ANiveau) const;
  virtual Boolean EstModifiable(Cardinal) const { return true; }
  virtual Boolean EstSupprimable(Cardinal) const { return true; }

  // ---- Hooks and results ----------------------------------------------------------------------
  // The table owns its hooks from then on.
  void AjouterHook(THookXi* AHook);
  void EnleverHook(THookXi* AHook);  // gives it back to the caller
  const std::vector<THookXi*>& Hooks() const noexcept { return FHooks; }
  THookXi* HookRefus() const noexcept { return FHookRefus; }
  Integer DernierResultat() const noexcept { return FDernierResultat; }
  TIndexCreation_* IndexCreation() const noexcept { return FIndexCreation.get(); }
  Cardinal TranslationNum() const noexcept { return FTranslationNum; }

  // Numbers to positions in creation order (used by TIndexCreation_).
  Cardinal NumeroAPositionCreation(Integer APosition) const;
  Integer PositionCreationDeNumero(Cardinal ANumero) const;

  // Bytes reserved for the articles, their list and the holes (not the
  // indexes), free slots of the last blocks included; and the bytes of the
  // articles in use and of the slots of the list.
  UInt64 OctetsOccupes() const;
  UInt64 OctetsUtilises() const;

  // ---- Texts for debugging ----------------------------------------------------------------------
  // The field names, "; " between them.
  String TexteNomsChamps() const;
  // "Numero N = " and the texts of the row's fields ("; " between them), or
  // "Numero N = NIL" when the number designates no article.
  String TexteArticle(Cardinal ANumero) const;
  // "Trace du contenu de la table" and the class name, the field names, then
  // one line per article in number order (at most AMaximum when it is not
  // negative, "..." standing for the rest); lines end with CR LF.
  String TraceContenu(Integer AMaximum = -1) const;

 protected:
  // The table's state kept by a transaction level; tables with counters of
  // their own extend both.
  virtual void SauverEtat(TEtatXi& AEtat) const;
  virtual void RestaurerEtat(const TEtatXi& AEtat);

 private:
  TArticleXi_* ArticleModifiable(Cardinal ANumero) const noexcept {
    const Cardinal L = ANumero - FTranslationNum - 1;  // wraps for numbers at or below the shift
    return L < FItems.size() ? FItems[L] : nullptr;
  }
  // The article list: slot i holds the article of local number i + 1; its
  // changes are journalled while transaction levels are open.
  class TListeArticlesXi;

  void Materialiser();
  void AbandonnerHooks(std::size_t AJusqua, Cardinal ANumero, Boolean ACreation);
  TArticleXi_* NouvelArticle();
  void DetruireArticle(TArticleXi_* AArticle);
  void LibererArticle(TArticleXi_* AArticle);
  void LibererBackup(TArticleXi_* ABackup);
  static void RetirerDesCreees(TInfosTransaction* ANiveau, TArticleXi_* AArticle);
  // What an open level notes about an article: level + 1 created in that
  // level, level + 2 backed up in that level; 0 otherwise (created outside
  // any level or committed at the outermost one), which is not kept.
  Integer Etat(const TArticleXi_* AArticle) const;
  void SetEtat(const TArticleXi_* AArticle, Integer AEtat);
  // Held just before a backup copy: the article it saved and that article's state.
  struct TEnteteBackup {
    TArticleXi_* Vivant;
    Integer Etat;
  };
  static TEnteteBackup& EnteteBackup(TArticleXi_* ABackup) noexcept {
    return reinterpret_cast<TEnteteBackup*>(ABackup)[-1];
  }
  void PlacerArticle(Cardinal ALocal, TArticleXi_* AArticle);
  // Number of the APosition-th article with the holes as they stand, without
  // bounding the position by the article count.
  Cardinal NumeroDePositionSansBorne(Cardinal APosition) const;

  Cardinal FTranslationNum = 0;
  TInfosTransaction* FTransaction = nullptr;
  std::unique_ptr<TAllocateurParBloc> FAllocArticles;
  std::unique_ptr<TAllocateurParBloc> FAllocBackups;
  std::unique_ptr<TAllocateurParBloc> FAllocTmp;
  TDescripteurLigne FDescripteur;
  Cardinal FNombreArticles = 0;
  std::vector<THookXi*> FHooks;
  std::vector<TArticleXi_*> FItems;
  std::unique_ptr<TListeArticlesXi> FJournalItems;
  std::unordered_map<const TArticleXi_*, Integer> FEtats;
  TArticleXi_* FArticleVide = nullptr;
  std::unique_ptr<TEnsemble_Transactionnel> FTableauTrous;
  mutable std::unique_ptr<TInfosChamps> FInfosChamps;
  std::unique_ptr<TIndexCreation_> FIndexCreation;
  mutable IPtr<ISerialisateurParametre> FSerialisateur;
  THookXi* FHookRefus = nullptr;
  Integer FEnAttente = 0;
  Integer FDernierResultat = 0;
};

// A scratch row of a table, given back to the table when the holder goes out
// of scope, also when the work done with it raises.
class TContenuTmpXi {
 public:
  explicit TContenuTmpXi(TCustomXi& ATable, Boolean AFinaliser = true)
      : FTable(ATable), FLigne(ATable.AllouerContenuTmp(true)), FFinaliser(AFinaliser) {}
  ~TContenuTmpXi() { FTable.LibererContenuTmp(FLigne, FFinaliser); }
  TContenuTmpXi(const TContenuTmpXi&) = delete;
  TContenuTmpXi& operator=(const TContenuTmpXi&) = delete;
  void* Ligne() const { return FLigne; }

 private:
  TCustomXi& FTable;
  void* FLigne;
  Boolean FFinaliser;
};

// The process-wide counter from which tables take their ranges of numbers
// when the library option shifts numbers (the list of open bases sets it).
Cardinal& CompteurDecalageNumeros();

// Commit or roll back the innermost level of a table, and clear the reference.
void ValiderTransactionTable(TCustomXi*& ATable);
void AnnulerTransactionTable(TCustomXi*& ATable);

}  // namespace cy
