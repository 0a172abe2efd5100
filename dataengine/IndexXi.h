// Comparison indexes of the in-memory tables: the numbers of a table's
// articles ordered by key fields (then mode, then number), unique or not,
// optionally filtered on a Boolean field; key searches, ranks, enumeration.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "dataengine/Xi.h"

namespace cy {

class BTreeSet;
class TComparateurChamps;
class TInfoChamp;

CY_RESOURCESTRING(IndexXi, SErreurTri, u"Erreur de tri !");
CY_RESOURCESTRING(IndexXi, SErreurTriMode, u"Erreur de tri (mode indexation) !");
CY_RESOURCESTRING(IndexXi, SErreurTriDoublon, u"Erreur de tri (doublon) !");
CY_RESOURCESTRING(IndexXi, SErreurTriNumeros, u"Erreur de tri (numéros articles sur tri non unique)");
CY_RESOURCESTRING(IndexXi, SIndexNonUniformes, u"Ne gère pas encore les index non uniformes");

// Duplicates remain where an index was to become unique.
class EExceptionDetectionDoublon : public Exception {
  CY_EXCEPTION(EExceptionDetectionDoublon, Exception)
};

// The mode of a row in an index: 0 not indexed, 1 indexed uniquely,
// 2 indexed with duplicates allowed.
struct TModeIndex {
  // The plain procedures (every row 1, or every row 2) have no field.
  Byte Fixe = 1;
  // A Boolean field decides: its offset, and the modes of False and True.
  Integer OffsetBooleen = -1;
  Byte SiFaux = 0;
  Byte SiVrai = 1;
  // A procedure of the table's own, with its context.
  Byte (*Procedure)(const void* AContexte, const void* ALigne) = nullptr;
  const void* Contexte = nullptr;

  static TModeIndex Unique() { return {}; }
  static TModeIndex NonUnique() {
    TModeIndex M;
    M.Fixe = 2;
    return M;
  }
  Boolean EstPlainUnique() const { return OffsetBooleen < 0 && !Procedure && Fixe == 1; }
  Boolean EstPlain() const { return OffsetBooleen < 0 && !Procedure; }
  Byte Mode(const void* ALigne) const {
    if (Procedure) return Procedure(Contexte, ALigne);
    if (OffsetBooleen >= 0) return *(static_cast<const Byte*>(ALigne) + OffsetBooleen) ? SiVrai : SiFaux;
    return Fixe;
  }
};

// With no field name, the plain procedure (unique or not); with a Boolean
// field, its True rows indexed (mode 1 when unique, else 2) and its False rows
// left out; a leading "!" swaps the two. An unknown or non-Boolean field
// raises EExceptionErreurCreationIndex.
TModeIndex CreerFiltreChampBooleen(const TCustomXi& ATable, const String& AChamp, Boolean AUnique);

// The mark that RendreContenuUnique puts into a key value, before its last
// "." or at its end ("plan.doc" becomes "plan_dupl.doc").
inline constexpr std::u16string_view cMarqueDuplication = u"_dupl";

// Takes one mark of duplication away from AValeur where RendreContenuUnique
// puts it ("plan_dupl_dupl.doc" becomes "plan_dupl.doc", "liste_dupl"
// becomes "liste"); False, AValeur unchanged, when it ends with no mark there.
Boolean RetirerMarqueDuplication(String& AValeur);

class TIndexComparaison_;

// The table's comparison indexes whose mode is the plain unique one.
std::vector<TIndexComparaison_*> IndexUniques(const TCustomXi& ATable);

// The given numbers whose articles exist (and pass the filter, when given),
// sorted by the compare procedure then by number; with ASansDoublons a
// number given twice appears once.
std::vector<Cardinal> TrierNumerosParComparateur(const TCustomXi& ATable, const std::vector<Cardinal>& ANumeros,
                                                 Integer (*AComparer)(const void* A, const void* B),
                                                 Boolean (*AFiltre)(Cardinal ANumero, const void* ALigne),
                                                 Boolean ASansDoublons);

// A walk over an index in its order; it survives changes of the index: a
// current article that moved further on is followed, one removed or moved
// back ends the walk.
struct TEnumerateurIndexXi {
  Integer Etat = 0;  // 0 not started, 1 running, 2 ended
  Integer Position = 0;
  UInt64 Compteur = 0;
  Cardinal Courant = 0;
  const TIndexComparaison_* Index = nullptr;

  void Initialiser(const TIndexComparaison_* AIndex);
  // On the first article whose first ANiveau key fields match (True when found);
  // the walk does not stop at the end of the key's range.
  Boolean InitialiserSurCle(const TIndexComparaison_* AIndex, const void* ACle, Integer ANiveau);
  Boolean MoveNext();
};

class TIndexComparaison_ : public TIndexXi {
 public:
  // The field names follow the field comparer's rules ("!" reverses, "^"
  // compares text without case or accents); an unknown field raises
  // EExceptionErreurCreationIndex. The table owns the index from then on
  // and every existing article is placed.
  TIndexComparaison_(TCustomXi* ATable, const std::vector<String>& AChamps, const TModeIndex& AMode,
                     const String& ANom = String());
  ~TIndexComparaison_() override;

  // ---- Hook -----------------------------------------------------------------------------------
  Boolean AvantCreation(Cardinal ANumero, const void* ALigne) override;
  void ApresCreation(Cardinal ANumero) override;
  Boolean AvantModification(Cardinal ANumero, const void* AAncienne, const void* ANouvelle) override;
  void ApresModification(Cardinal ANumero) override;
  void Supprimer(const std::vector<Cardinal>& ANumeros) override;
  void Vider() override;
  void AbandonnerCreation(Cardinal ANumero) override;
  void AbandonnerModification(Cardinal ANumero) override;
  void* Cloner() override;
  void AnnulerTransaction(void* AClone) override;
  void ValiderTransaction(void* AClone) override;
  Boolean RendreContenuUnique(void* ALigne) override;
  String ToString() const override;

  // ---- Positions ------------------------------------------------------------------------------
  Cardinal NumeroAPosition(Integer APosition) const override;
  Integer PositionDeNumero(Cardinal ANumero) const override;
  std::vector<Cardinal> Numeros() const override;
  Integer Nombre() const override;

  // ---- Key searches: the key is a row whose first ANiveau key fields are set (0: all) --------
  Cardinal GetPremierNumero(const void* ACle, Integer ANiveau = 0) const;
  std::vector<Cardinal> GetNumeros(const void* ACle, Integer ANiveau = 0) const;
  Integer Compter(const void* ACle, Integer ANiveau = 0) const;
  // The first matching number, its row copied into the key; 0 when none.
  Cardinal ChercherEtLire(void* ACle, Integer ANiveau = 0) const;
  // Rank (from 1) of the first article not below the key, and the count of matches.
  Integer ChercherPlage(const void* ACle, Integer ANiveau, Integer& APosition) const;
  // An index whose key is one plain Cardinal field (an Ident) is searched
  // with the value itself: no key row to build and destroy around 4 bytes.
  Boolean CleCardinale() const noexcept { return FGenreEntier == 2; }
  // The first number whose key field holds AValeur (as GetPremierNumero on
  // a key row holding it); 0 when none. Only where CleCardinale.
  Cardinal GetPremierNumeroCardinal(Cardinal AValeur) const;

  // The given numbers that exist and are indexed, in index order; with
  // ASansDoublons equal neighbours appear once.
  std::vector<Cardinal> TrierNumeros(const std::vector<Cardinal>& ANumeros, Boolean ASansDoublons) const;
  // The groups of articles with equal keys, each in index order.
  std::vector<std::vector<Cardinal>> Doublons() const;
  // Raises (plain exception, the texts above) when two neighbours are out of order.
  void VerifierTri() const;
  // Turns a plain index unique (raises EExceptionDetectionDoublon while
  // duplicates remain, after the handler had its chance) or non-unique.
  void RendreUnique(void (*AGestionDoublons)(void* AContexte, const std::vector<std::vector<Cardinal>>&) = nullptr,
                    void* AContexte = nullptr);
  void RendreNonUnique();

  const TModeIndex& Mode() const noexcept { return FMode; }
  const TComparateurChamps& Comparateur() const noexcept { return *FComparateur; }
  std::vector<TInfoChamp*> ChampsCle() const;
  // The modification counter of the order (pending numbers placed first).
  UInt64 Compteur() const;
  UInt64 OctetsOccupes() const;
  // Numbers of rows indexed with duplicates allowed that wait to be placed
  // in the order: every reading operation places them first, in one sorted
  // merge, so that loading or bulk creation sorts once instead of searching
  // the order for each row.
  Integer NombreEnAttente() const noexcept;

 private:
  friend struct TEnumerateurIndexXi;
  class TEnsembleOrdonne;
  static Integer ComparerNumeros(void* AContexte, Cardinal A, Cardinal B);
  const void* Ligne(Cardinal ANumero) const noexcept;
  // Position (from 1) of the first article whose first ANiveau key fields
  // are not below the key; count + 1 when none.
  Integer PremierePositionNonInferieure(const void* ACle, Integer ANiveau) const;
  Boolean CleEgale(const void* ACle, Cardinal ANumero, Integer ANiveau) const;
  void PlacerExistants();
  // Places the pending numbers in the order (reads are const, the order is
  // what they see once placed).
  void PlacerEnAttente() const;
  // A change refused by this index or a later hook: the number goes back
  // where it was.
  void RemettreApresRefus(Cardinal ANumero);

  Integer ComparerLignes(const void* A, const void* B, Integer ANiveau) const;
  Integer ComparerValeurCle(Cardinal ANumero) const;

  String FNom;
  std::unique_ptr<TComparateurChamps> FComparateur;
  // A key of one plain Integer (1) or Cardinal (2) field is compared in
  // place, without going through the field comparer.
  Integer FGenreEntier = 0;
  Integer FOffsetEntier = 0;
  TModeIndex FMode;
  std::unique_ptr<TEnsembleOrdonne> FEnsemble;
  // The pending numbers, in number order.
  std::unique_ptr<BTreeSet> FEnAttente;
  // While a change is examined: the number whose row is not yet (or no
  // longer) the stored one, and the row to use for it.
  mutable Cardinal FNumeroSonde = 0;
  mutable const void* FLigneSonde = nullptr;
  // A key search: the key is number 0, compared over the first FNiveauCle
  // fields and placed before every equal article.
  mutable const void* FCle = nullptr;
  mutable Integer FNiveauCle = 0;
  // A search by a Cardinal value: number 0 stands for that value instead of FCle.
  mutable Boolean FCleEstValeur = false;
  mutable Cardinal FValeurCle = 0;
  // Number minus value of the last answer (modulo 2^32): in a plain unique
  // index a row holding the value is the only one, so the number it points
  // at is tried first and kept when its row holds the value. Tables read in
  // Ident order keep one gap between Idents and numbers: one row read
  // instead of a search. Only a guess, checked every time.
  mutable Cardinal FEcartValeur = 0;
  // The modification under way: N was removed from the set with its old row
  // (and must come back with it if another hook refuses).
  Boolean FRetire = false;
  Boolean FInsere = false;
  // The number was taken out of the pending set (and must go back if
  // another hook refuses), or goes to it once the change is made.
  Boolean FRetireAttente = false;
  Boolean FAjoutAttente = false;
};

}  // namespace cy
