// The editors of a merge: the processors that really write a translated
// source article into the target base (create it, or update the matched
// target article keeping chosen fields of it), with the standard refusals of
// the target turned into refused results, the cache editor that keeps created
// rows aside under pseudo numbers, and the typed editor of one row type.
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "dataengine/FusionBases.h"

namespace cy {

class TInfoChamp;

CY_RESOURCESTRING(EditeursFusion, SReferencementCacheIntrouvable, u"Référencement custom introuvable");

// A pseudo number that designates no cached row.
class EReferencementCacheInvalide : public Exception {
  CY_EXCEPTION(EReferencementCacheInvalide, Exception)
};

// A dotted path of fields inside a row record ("Adresse.Ville"). Each name
// is matched exactly against the fields of the current record type.
class TRttiNode {
 public:
  TRttiNode(PTypeInfo ATypeLigne, const String& AChemin);
  // Every name of the path resolved to a field. A path that resolves only in
  // part is not valid: its node would read or write another field than the
  // one named.
  Boolean EstValide() const noexcept { return FComplet && !FChamps.empty(); }
  // The value at the end of the path.
  const void* GetValeur(const void* AArticle) const;
  void SetValeur(void* AArticle, const void* AValeur) const;
  // Copies the value at the end of the path from one row into another.
  void CopierValeur(void* ADestination, const void* ASource) const;
  // 0 for integers, enumerations, Booleans and 64-bit integers, "" for texts;
  // any other kind is never empty.
  Boolean EstVide(const void* AArticle) const;
  PTypeInfo TypeValeur() const noexcept { return FChamps.empty() ? nullptr : FChamps.back()->Type; }
  const std::vector<const TChampInfo*>& Champs() const noexcept { return FChamps; }

 private:
  std::vector<const TChampInfo*> FChamps;
  std::size_t FOffset = 0;
  Boolean FComplet = false;
};

// A processor that knows the target base.
class TTraiteurXiAvecBase_ : public TTraiteurXi_ {
  CY_CLASSE(TTraiteurXiAvecBase_, TTraiteurXi_)
 public:
  TTraiteurXiAvecBase_(TXiClientServeur_* AXi, TBaseXi* ABase) : TTraiteurXi_(AXi), FBase(ABase) {}
  TBaseXi* Base() const noexcept { return FBase; }

 protected:
  TBaseXi* FBase;
};

class TEditeurXi_ : public TTraiteurXiAvecBase_ {
  CY_CLASSE(TEditeurXi_, TTraiteurXiAvecBase_)
 public:
  // The table of class AClass in ABase; the fields named in AChampsExclus and
  // "Ident" are left out of the comparison.
  TEditeurXi_(TClassXiCS AClass, TBaseXi* ABase, Boolean AComparaisonMemoire,
              const std::vector<String>& AChampsExclus);
  ~TEditeurXi_() override;

  // Field paths taken from the existing target row on update: always, or
  // when their value there is not empty. Paths that do not resolve are dropped.
  void ConserverChamps(const std::vector<String>& AChemins);
  void ConserverChampsRenseignes(const std::vector<String>& AChemins);

  virtual Boolean ReferencesEquivalentes(TXiClientServeur_* AXiReference, Cardinal ANumero1, Cardinal ANumero2);
  // Identical when every field that differs (besides the excluded ones) is a
  // reference whose two values are equivalent.
  virtual Boolean ArticlesIdentiques(const void* AArticle1, const void* AArticle2);

  Boolean ComparaisonMemoire() const noexcept { return FComparaisonMemoire; }
  const std::set<String>& ChampsExclus() const noexcept { return FChampsExclus; }
  const std::vector<std::unique_ptr<TRttiNode>>& ChampsConserves() const noexcept { return FChampsConserves; }
  const std::vector<std::unique_ptr<TRttiNode>>& ChampsConservesRenseignes() const noexcept {
    return FChampsConservesRenseignes;
  }

 protected:
  // Rows of plain data compare byte for byte over the row size; a row that
  // holds texts, arrays or interfaces compares field by field, texts and
  // arrays by the identity of their storage (never their padding bytes).
  Boolean LignesIdentiquesEnMemoire(const void* A, const void* B) const;

  std::vector<const TInfoChamp*> FComparateur;  // the compared fields, built at the first comparison
  Boolean FComparateurCree = false;
  Boolean FComparaisonMemoire;
  std::set<String> FChampsExclus;
  std::vector<std::unique_ptr<TRttiNode>> FChampsConserves;
  std::vector<std::unique_ptr<TRttiNode>> FChampsConservesRenseignes;
};

// Creations and updates around the target's standard refusals.
class TEditeurXi_ExceptionsStd : public TEditeurXi_ {
  CY_CLASSE(TEditeurXi_ExceptionsStd, TEditeurXi_)
 public:
  using TEditeurXi_::TEditeurXi_;
  Cardinal Creer(Cardinal ANumeroSource, void* AArticle) override;
  TypeResultatEdition ModifierExistant(Cardinal ANumeroSource, Cardinal ANumeroCible, void* AArticle) override;

 protected:
  virtual Cardinal CreerArticle(Cardinal ANumeroSource, void* AArticle) = 0;
  virtual TypeResultatEdition ModifierArticle(Cardinal ANumeroSource, Cardinal ANumeroCible, void* AArticle) = 0;
};

// Created rows kept aside under pseudo numbers 1, 2, 3... in creation order.
class TEditeurXiCacheSimple_ : public TEditeurXi_ExceptionsStd {
  CY_CLASSE(TEditeurXiCacheSimple_, TEditeurXi_ExceptionsStd)
 public:
  using TEditeurXi_ExceptionsStd::TEditeurXi_ExceptionsStd;
  Integer Nombre() const noexcept { return FNombre; }
  // 0 means none; any other number outside 1..count raises
  // EReferencementCacheInvalide "Référencement custom introuvable".
  void VerifierPseudoNumero(Cardinal ANumero) const;

 protected:
  Cardinal CreerArticle(Cardinal ANumeroSource, void* AArticle) override;
  TypeResultatEdition ModifierArticle(Cardinal, Cardinal, void*) override { return reInchange; }
  // Keeps the row at the 0-based position.
  virtual Boolean StockerDansCache(Integer APosition, const void* AArticle) = 0;

  Integer FNombre = 0;
};

// The editor of one row type T.
template <class T>
class TEditeurXi : public TEditeurXi_ExceptionsStd {
 public:
  using TEditeurXi_ExceptionsStd::TEditeurXi_ExceptionsStd;

 protected:
  virtual Cardinal CreerArticleType(Cardinal ANumeroSource, const T& ALigne) = 0;
  virtual TypeResultatEdition ModifierArticleType(Cardinal, Cardinal, const T&) { return reInchange; }

  Cardinal CreerArticle(Cardinal ANumeroSource, void* AArticle) override {
    const T LCopie = *static_cast<const T*>(AArticle);
    return CreerArticleType(ANumeroSource, LCopie);
  }
  TypeResultatEdition ModifierArticle(Cardinal ANumeroSource, Cardinal ANumeroCible, void* AArticle) override {
    const T LCopie = *static_cast<const T*>(AArticle);
    return ModifierArticleType(ANumeroSource, ANumeroCible, LCopie);
  }
};

// Keeps the row AArticle (a T) at the 0-based position of ALignes, which grows
// by 20 entries past the position whenever the position reaches its length.
template <class T>
void StockerLigneCache(std::vector<T>& ALignes, Integer APosition, const void* AArticle) {
  const std::size_t P = static_cast<std::size_t>(APosition);
  if (P >= ALignes.size()) ALignes.resize(P + 20);
  ALignes[P] = *static_cast<const T*>(AArticle);
}

// The cache editor of one row type T: the rows in an array that grows by 20
// entries past the position whenever the position reaches its length.
template <class T>
class TEditeurXiCacheSimple : public TEditeurXiCacheSimple_ {
 public:
  using TEditeurXiCacheSimple_::TEditeurXiCacheSimple_;

  // The cached row of pseudo number ANumero (see VerifierPseudoNumero); False for 0.
  Boolean LireLigneCache(Cardinal ANumero, T& ALigne) const {
    VerifierPseudoNumero(ANumero);
    if (ANumero == 0) return false;
    ALigne = FLignes[ANumero - 1];
    return true;
  }

 protected:
  Boolean StockerDansCache(Integer APosition, const void* AArticle) override {
    StockerLigneCache(FLignes, APosition, AArticle);
    return true;
  }
  void ViderLignes() {
    FLignes.clear();
    FNombre = 0;
  }

  std::vector<T> FLignes;
};

}  // namespace cy
