// The in-memory table of the data engine: the rows of one record type held in
// numbered articles (holes reused), hooks that examine and may refuse every
// change before it happens, nested transactions that snapshot lazily, and the
// creation order of the articles.
#pragma once

#include <bit>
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

// One row held by a table: an article is its row and nothing more. The rows
// lie in number order in blocks, so that a number gives its row's address by
// arithmetic (TCustomXi::Emplacement) and an article costs its row and one bit
// saying that it exists. What transactions note about an article is kept apart
// while levels are open (TCustomXi::Etat), and a backup copy, or the copy of
// a row deleted while a level is open, carries its own small header
// (TCustomXi::EnteteBackup).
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
  Cardinal Emplacements = 0;
  Int64 Supplementaire = 0;  // kept for tables that add a counter of their own
};

// One materialised transaction level. The articles it created are named by
// their slots (local number - 1); the rows it saved before a change
// (Backups) or took out of the table by a deletion (Supprimees) are copies.
struct TInfosTransaction {
  TEtatXi Sauvegarde;
  Integer Niveau = 4;  // 4, 8, 12... so that level + 1 and level + 2 belong to one level only
  std::vector<TArticleXi_*> Backups;
  std::unordered_set<Cardinal> Creees;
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
  // Read-only: rows change through the table's operations only, and the empty
  // article, which every failed read copies, must never be written.
  const TArticleXi_* GetArticle(Cardinal ANumero, Integer AMode) const;
  const TArticleXi_* ArticleOuNul(Cardinal ANumero) const noexcept { return ArticleModifiable(ANumero); }
  // The row of an existing article (no check).
  const void* GetPtrContenuNumero(Cardinal ANumero) const noexcept {
    return Emplacement(ANumero - FTranslationNum - 1)->Contenu();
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
    for (std::size_t M = 0; M < FPresents.size(); ++M)
      for (UInt64 B = FPresents[M]; B != 0; B &= B - 1)
        AVisiteur(static_cast<Cardinal>(M * 64 + static_cast<std::size_t>(std::countr_zero(B)) + 1) + FTranslationNum);
  }
  // Local numbers of the holes, in increasing order.
  std::vector<Cardinal> Trous() const;
  const TArticleXi_* ArticleVide() const noexcept { return FArticleVide; }
  // What the open transaction levels note about an existing article: level +
  // 1 created in that level, level + 2 backed up in it, 0 for none of them.
  Integer EtatArticle(Cardinal ANumero) const {
    VerifierExistenceArticle(ANumero, false);
    return Etat(ANumero - FTranslationNum - 1);
  }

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

  // Bytes reserved for the articles, their blocks, the bits of the existing
  // ones and the holes (not the indexes), free slots of the last block
  // included; and the bytes of the articles in use, of the bits and of the holes.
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
  // The article itself, for the table's own changes.
  TArticleXi_* ArticleModifiable(Cardinal ANumero) const noexcept {
    const Cardinal I = ANumero - FTranslationNum - 1;  // wraps for numbers at or below the shift
    return I < FEmplacements && Present(I) ? Emplacement(I) : nullptr;
  }
  // Slot I (local number I + 1) lies in block k: the first blocks hold 16,
  // 32, 64... rows (a small table stays small), the following ones the same
  // count each, as many as fit in about 64 KiB (a large table reserves at most
  // one block beyond its rows). Blocks never move: an article keeps its
  // address while it exists.
  static constexpr unsigned kBitsPremierBloc = 4;
  // With X = I + 16, the growing blocks start at powers of two and the
  // fixed ones at multiples of their size: the usual case (a fixed block) is
  // a shift, a mask and a load, kept small as table code inlines it widely.
  TArticleXi_* Emplacement(Cardinal I) const noexcept {
    const std::size_t X = static_cast<std::size_t>(I) + (std::size_t(1) << kBitsPremierBloc);
    if (X >> FBitsBlocFixe) [[likely]]
      return reinterpret_cast<TArticleXi_*>(FBlocs[FBlocsCroissants + (X >> FBitsBlocFixe) - 1] +
                                            (X & ((std::size_t(1) << FBitsBlocFixe) - 1)) * FPas);
    return EmplacementCroissant(I);
  }
  // The slot of a growing block (the first rows of a table).
  TArticleXi_* EmplacementCroissant(Cardinal I) const noexcept;
  Boolean Present(Cardinal I) const noexcept { return (FPresents[I >> 6] >> (I & 63)) & 1; }
  void MarquerPresent(Cardinal I) noexcept { FPresents[I >> 6] |= UInt64(1) << (I & 63); }
  void MarquerAbsent(Cardinal I) noexcept { FPresents[I >> 6] &= ~(UInt64(1) << (I & 63)); }
  // Blocks and bits up to slot I included.
  void AssurerEmplacement(Cardinal I);
  void LibererBlocs() noexcept;


  void Materialiser();
  void AbandonnerHooks(std::size_t AJusqua, Cardinal ANumero, Boolean ACreation);
  // Destroys the row of an existing slot, which no longer exists.
  void DetruireArticle(Cardinal I);
  void LibererBackup(TArticleXi_* ABackup);
  // A copy of slot I's row with its header, the row left in place.
  TArticleXi_* CopieAvecEntete(Cardinal I, Integer AEtat);
  // What an open level notes about an article: level + 1 created in that
  // level, level + 2 backed up in that level; 0 otherwise (created outside
  // any level or committed at the outermost one), which is not kept.
  Integer Etat(Cardinal I) const;
  void SetEtat(Cardinal I, Integer AEtat);
  // Held just before a copy (a backup, or a row deleted while a level is
  // open): the slot it came from and that article's state.
  struct TEnteteBackup {
    Cardinal Emplacement;
    Integer Etat;
  };
  static TEnteteBackup& EnteteBackup(TArticleXi_* ABackup) noexcept {
    return reinterpret_cast<TEnteteBackup*>(ABackup)[-1];
  }
  // Number of the APosition-th article with the holes as they stand, without
  // bounding the position by the article count.
  Cardinal NumeroDePositionSansBorne(Cardinal APosition) const;

  Cardinal FTranslationNum = 0;
  TInfosTransaction* FTransaction = nullptr;
  // The blocks of rows, one bit per slot (set: the article exists), and the
  // slots in use: one past the highest slot used since the table was last
  // emptied (deleted slots at the end stay counted, as numbers are).
  std::vector<Byte*> FBlocs;
  std::vector<UInt64> FPresents;
  Cardinal FEmplacements = 0;
  std::size_t FPas = 0;  // bytes from one row to the next
  unsigned FBlocsCroissants = 0;
  unsigned FBitsBlocFixe = 0;
  Cardinal FDebutBlocsFixes = 0;
  std::unique_ptr<TAllocateurParBloc> FAllocBackups;
  std::unique_ptr<TAllocateurParBloc> FAllocTmp;
  TDescripteurLigne FDescripteur;
  Cardinal FNombreArticles = 0;
  std::vector<THookXi*> FHooks;
  std::unordered_map<Cardinal, Integer> FEtats;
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
