// TTranslateurReference: while rows are copied from one base into another,
// records for each source table which source article number became which
// destination (table, number), and answers those questions.
#pragma once

#include "foundation/base/Classe.h"
#include "foundation/base/HashMap.h"
#include "foundation/base/Pair.h"
#include "foundation/base/Types.h"

namespace cy {

using TypeReferenceDestination = TPair<TClass, Cardinal>;
using TypeTranslation = TPair<Cardinal, TypeReferenceDestination>;

// The translations of one source table.
class TAssociationReferences {
 public:
  TAssociationReferences(TClass AClassSrc, Boolean AAvecBijection);
  // Refused (False) when the source number has a translation already or,
  // with bijection, when the destination is already the translation of
  // another number.
  Boolean Ajouter(Cardinal ARefSrc, TClass AClassDest, Cardinal ARefDest);
  Boolean Chercher(Cardinal ARefSrc, TypeReferenceDestination& ADest) const;
  TArray<Cardinal> ReferencesDestination() const;
  TArray<TypeTranslation> Translations() const;
  TClass ClassSrc() const noexcept { return FClassSrc; }

 private:
  THashMap<Cardinal, TypeReferenceDestination> FDictDirect;
  THashMap<TypeReferenceDestination, Cardinal> FDictReverse;  // with bijection only
  Boolean FAvecBijection;
  TClass FClassSrc;
};

class TTranslateurReference {
 public:
  explicit TTranslateurReference(Boolean AAvecBijection);
  ~TTranslateurReference();
  TTranslateurReference(const TTranslateurReference&) = delete;
  TTranslateurReference& operator=(const TTranslateurReference&) = delete;

  Boolean AjouterReference(TClass AClassSrc, Cardinal ARefSrc, TClass AClassDest, Cardinal ARefDest);
  Boolean AjouterReference(TClass AClass, Cardinal ARefSrc, Cardinal ARefDest) {
    return AjouterReference(AClass, ARefSrc, AClass, ARefDest);
  }
  // True with the recorded destination; False with no class and 0.
  Boolean GetReference(TClass AClassSrc, Cardinal ARefSrc, TClass& AClassDest, Cardinal& ARefDest) const;
  // True only when the translation exists and stays in AClass; ARefDest
  // holds the recorded number whenever a translation exists.
  Boolean GetReference(TClass AClass, Cardinal ARefSrc, Cardinal& ARefDest) const;
  Boolean GetReferences(TClass AClass, TArray<Cardinal>& ARefsDest) const;
  Boolean GetTranslations(TClass AClass, TArray<TypeTranslation>& ATranslations) const;

 private:
  THashMap<TClass, TAssociationReferences*> FDict;  // owned
  Boolean FAvecBijection;
};

}  // namespace cy
