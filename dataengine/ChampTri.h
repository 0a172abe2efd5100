// Sort-order fields: an Integer field of a table's rows kept numbered 1, 2,
// 3... in the order of a comparer, optionally along a parent field so that
// children come after their parent and siblings follow the comparer.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "dataengine/Xi.h"

namespace cy {

class TInfoChamp;

// Compares two rows: negative, zero or positive.
using TComparaisonLignes = std::function<Integer(const void* ALigne1, const void* ALigne2)>;

class TChampTri {
 public:
  // AChamp names an Integer field of the rows; an unknown or non-Integer
  // field raises EExceptionErreurCreationIndex.
  TChampTri(TCustomXi& ATable, const String& AChamp, TComparaisonLignes AComparer);
  virtual ~TChampTri();

  // Renumbers the field when the articles are not already numbered in
  // comparer order (ties by number); only the rows whose value changes are
  // written, through the table's modification.
  void MettreAJour();
  // The numbers in the order last established.
  const std::vector<Cardinal>& Ordre() const noexcept { return FNumeros; }

 protected:
  // A negative, zero or positive answer for two existing articles.
  virtual Integer Comparer(Cardinal A, Cardinal B) const;
  Integer Valeur(const void* ALigne) const;

  TCustomXi& FTable;
  const TInfoChamp* FChamp;
  TComparaisonLignes FComparer;
  std::vector<Cardinal> FNumeros;
};

// The same along a parent field (an article number of the same table): an
// article comes after every article of its parent chain; two articles of
// different parents are ordered by their first distinct ancestors.
class TChampTriAvecParente : public TChampTri {
 public:
  TChampTriAvecParente(TCustomXi& ATable, const String& AChamp, const String& AChampParent,
                       TComparaisonLignes AComparer);

 protected:
  Integer Comparer(Cardinal A, Cardinal B) const override;

 private:
  Cardinal Parent(Cardinal N) const;
  // The chain from its root down to the article; a loop stops at the first
  // number met twice, a parent that does not exist ends it.
  void Chaine(Cardinal N, std::vector<Cardinal>& AChaine) const;
  Integer ComparerFreres(Cardinal A, Cardinal B) const;

  const TInfoChamp* FChampParent;
  mutable std::vector<Cardinal> FChaineA;
  mutable std::vector<Cardinal> FChaineB;
};

}  // namespace cy
