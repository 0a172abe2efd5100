#include "foundation/serialisation/TranslateurReference.h"

namespace cy {

TAssociationReferences::TAssociationReferences(TClass AClassSrc, Boolean AAvecBijection)
    : FAvecBijection(AAvecBijection), FClassSrc(AClassSrc) {}

Boolean TAssociationReferences::Ajouter(Cardinal ARefSrc, TClass AClassDest, Cardinal ARefDest) {
  if (FDictDirect.ContainsKey(ARefSrc)) return false;
  const TypeReferenceDestination LDest(AClassDest, ARefDest);
  if (FAvecBijection && !FDictReverse.TryAdd(LDest, ARefSrc)) return false;
  FDictDirect.Add(ARefSrc, LDest);
  return true;
}

Boolean TAssociationReferences::Chercher(Cardinal ARefSrc, TypeReferenceDestination& ADest) const {
  return FDictDirect.TryGetValue(ARefSrc, ADest);
}

TArray<Cardinal> TAssociationReferences::ReferencesDestination() const {
  TArray<Cardinal> L;
  L.reserve(static_cast<std::size_t>(FDictDirect.Count()));
  for (const auto& P : FDictDirect) L.push_back(P.Value.Value);
  return L;
}

TArray<TypeTranslation> TAssociationReferences::Translations() const {
  TArray<TypeTranslation> L;
  L.reserve(static_cast<std::size_t>(FDictDirect.Count()));
  for (const auto& P : FDictDirect) L.emplace_back(P.Key, P.Value);
  return L;
}

TTranslateurReference::TTranslateurReference(Boolean AAvecBijection) : FAvecBijection(AAvecBijection) {}

TTranslateurReference::~TTranslateurReference() {
  for (const auto& P : FDict) delete P.Value;
}

Boolean TTranslateurReference::AjouterReference(TClass AClassSrc, Cardinal ARefSrc, TClass AClassDest,
                                                Cardinal ARefDest) {
  TAssociationReferences* LAssoc = FDict.GetValue(AClassSrc);
  if (!LAssoc) {
    LAssoc = new TAssociationReferences(AClassSrc, FAvecBijection);
    try {
      FDict.Add(AClassSrc, LAssoc);
    } catch (...) {
      delete LAssoc;
      throw;
    }
  }
  return LAssoc->Ajouter(ARefSrc, AClassDest, ARefDest);
}

Boolean TTranslateurReference::GetReference(TClass AClassSrc, Cardinal ARefSrc, TClass& AClassDest,
                                            Cardinal& ARefDest) const {
  TypeReferenceDestination LDest;
  const TAssociationReferences* LAssoc = FDict.GetValue(AClassSrc);
  if (LAssoc && LAssoc->Chercher(ARefSrc, LDest)) {
    AClassDest = LDest.Key;
    ARefDest = LDest.Value;
    return true;
  }
  AClassDest = nullptr;
  ARefDest = 0;
  return false;
}

Boolean TTranslateurReference::GetReference(TClass AClass, Cardinal ARefSrc, Cardinal& ARefDest) const {
  TClass LClassDest;
  return GetReference(AClass, ARefSrc, LClassDest, ARefDest) && LClassDest == AClass;
}

Boolean TTranslateurReference::GetReferences(TClass AClass, TArray<Cardinal>& ARefsDest) const {
  const TAssociationReferences* LAssoc = FDict.GetValue(AClass);
  ARefsDest = LAssoc ? LAssoc->ReferencesDestination() : TArray<Cardinal>();
  return !ARefsDest.empty();
}

Boolean TTranslateurReference::GetTranslations(TClass AClass, TArray<TypeTranslation>& ATranslations) const {
  const TAssociationReferences* LAssoc = FDict.GetValue(AClass);
  ATranslations = LAssoc ? LAssoc->Translations() : TArray<TypeTranslation>();
  return !ATranslations.empty();
}

}  // namespace cy
