#include "foundation/system/BVStringList.h"

#include <algorithm>

#include "foundation/base/Exception.h"
#include "foundation/base/Format.h"
#include "foundation/base/ComparaisonLocale.h"
#include "foundation/base/Proprietes.h"
#include "foundation/base/ResourceString.h"
#include "foundation/system/BVFile.h"
#include "foundation/system/UtilitairesChaines.h"

namespace cy {

namespace {
CY_RESOURCESTRING(BVStringList, SDoublonsListeChaines, u"La liste de chaînes n'autorise pas les doublons");
CY_RESOURCESTRING(BVStringList, SListeChainesTriee, u"Opération non autorisée sur une liste de chaînes triée");
}  // namespace

TBVStringList::TBVStringList(std::initializer_list<String> AItems) {
  for (const String& S : AItems) FItems.push_back({S, nullptr});
}

void TBVStringList::VerifierIndice(Integer AIndice) const {
  if (AIndice < 0 || AIndice >= Count()) throw EStringListError(SListIndexError, AIndice);
}

void TBVStringList::VerifierNonTriee() const {
  if (FSorted) throw EStringListError(SListeChainesTriee);
}

const String& TBVStringList::Strings(Integer AIndice) const {
  VerifierIndice(AIndice);
  return FItems[static_cast<std::size_t>(AIndice)].Chaine;
}

void TBVStringList::PutString(Integer AIndice, const String& AValeur) {
  VerifierNonTriee();
  VerifierIndice(AIndice);
  FItems[static_cast<std::size_t>(AIndice)].Chaine = AValeur;
}

TObject* TBVStringList::Objects(Integer AIndice) const {
  VerifierIndice(AIndice);
  return FItems[static_cast<std::size_t>(AIndice)].Objet;
}

void TBVStringList::PutObject(Integer AIndice, TObject* AObjet) {
  VerifierIndice(AIndice);
  FItems[static_cast<std::size_t>(AIndice)].Objet = AObjet;
}

Integer TBVStringList::Add(const String& AValeur) { return AddObject(AValeur, nullptr); }

Integer TBVStringList::AddObject(const String& AValeur, TObject* AObjet) {
  if (FSorted) return InsererTrie(AValeur, AObjet);
  FItems.push_back({AValeur, AObjet});
  return Count() - 1;
}

Integer TBVStringList::InsererTrie(const String& AValeur, TObject* AObjet) {
  Integer I = 0;
  if (Find(AValeur, I)) {
    if (FDuplicates == dupIgnore) return I;
    if (FDuplicates == dupError) throw EStringListError(SDoublonsListeChaines);
  }
  FItems.insert(FItems.begin() + I, {AValeur, AObjet});
  return I;
}

void TBVStringList::AddStrings(const TBVStringList& AListe) {
  if (&AListe == this) {
    const TArray<TItem> LCopie = FItems;
    for (const TItem& X : LCopie) AddObject(X.Chaine, X.Objet);
    return;
  }
  for (const TItem& X : AListe.FItems) AddObject(X.Chaine, X.Objet);
}

void TBVStringList::AddStrings(const TArray<String>& AItems) {
  for (const String& S : AItems) Add(S);
}

void TBVStringList::Insert(Integer AIndice, const String& AValeur) {
  VerifierNonTriee();
  if (AIndice < 0 || AIndice > Count()) throw EStringListError(SListIndexError, AIndice);
  FItems.insert(FItems.begin() + AIndice, {AValeur, nullptr});
}

void TBVStringList::Delete(Integer AIndice) {
  VerifierIndice(AIndice);
  FItems.erase(FItems.begin() + AIndice);
}

void TBVStringList::Clear() { FItems.clear(); }

void TBVStringList::Exchange(Integer AIndice1, Integer AIndice2) {
  VerifierIndice(AIndice1);
  VerifierIndice(AIndice2);
  std::swap(FItems[static_cast<std::size_t>(AIndice1)], FItems[static_cast<std::size_t>(AIndice2)]);
}

Integer TBVStringList::CompareStrings(const String& A, const String& B) const {
  if (FCaseSensitive) return ComparerChainesLocale(A, B);
  Integer R = 0;
  ComparerTextes(A, B, R);
  return R;
}

bool TBVStringList::Find(const String& AValeur, Integer& AIndice) const {
  // The first string not below the value.
  Integer L = 0, H = Count();
  while (L < H) {
    const Integer M = L + (H - L) / 2;
    if (CompareStrings(FItems[static_cast<std::size_t>(M)].Chaine, AValeur) < 0)
      L = M + 1;
    else
      H = M;
  }
  AIndice = L;
  return L < Count() && CompareStrings(FItems[static_cast<std::size_t>(L)].Chaine, AValeur) == 0;
}

Integer TBVStringList::IndexOf(const String& AValeur) const {
  if (FSorted) {
    Integer I = 0;
    return Find(AValeur, I) ? I : -1;
  }
  for (Integer I = 0; I < Count(); ++I)
    if (CompareStrings(FItems[static_cast<std::size_t>(I)].Chaine, AValeur) == 0) return I;
  return -1;
}

void TBVStringList::Sort() {
  std::stable_sort(FItems.begin(), FItems.end(),
                   [this](const TItem& A, const TItem& B) { return CompareStrings(A.Chaine, B.Chaine) < 0; });
}

void TBVStringList::SetSorted(bool AValeur) {
  if (AValeur && !FSorted) Sort();
  FSorted = AValeur;
}

void TBVStringList::SetCaseSensitive(bool AValeur) {
  if (AValeur == FCaseSensitive) return;
  FCaseSensitive = AValeur;
  if (FSorted) Sort();
}

String TBVStringList::Text() const {
  String R;
  for (const TItem& X : FItems) {
    R += X.Chaine;
    R += FLineBreak;
  }
  return R;
}

void TBVStringList::SetText(const String& ATexte) {
  Clear();
  std::size_t I = 0;
  while (I < ATexte.size()) {
    std::size_t J = I;
    while (J < ATexte.size() && ATexte[J] != u'\r' && ATexte[J] != u'\n') ++J;
    Add(ATexte.substr(I, J - I));
    if (J < ATexte.size() && ATexte[J] == u'\r') {
      ++J;
      if (J < ATexte.size() && ATexte[J] == u'\n') ++J;
    } else if (J < ATexte.size()) {
      ++J;  // LF
    }
    I = J;
  }
}

String TBVStringList::Names(Integer AIndice) const {
  const String& S = Strings(AIndice);
  const std::size_t P = S.find(FSeparateur);
  return P == String::npos ? String() : S.substr(0, P);
}

String TBVStringList::ValueFromIndex(Integer AIndice) const {
  const String& S = Strings(AIndice);
  const std::size_t P = S.find(FSeparateur);
  return P == String::npos ? String() : S.substr(P + 1);
}

Integer TBVStringList::IndexOfName(const String& ANom) const {
  for (Integer I = 0; I < Count(); ++I) {
    const String& S = FItems[static_cast<std::size_t>(I)].Chaine;
    const std::size_t P = S.find(FSeparateur);
    if (P != String::npos && CompareStrings(S.substr(0, P), ANom) == 0) return I;
  }
  return -1;
}

String TBVStringList::Values(const String& ANom) const {
  const Integer I = IndexOfName(ANom);
  return I < 0 ? String() : ValueFromIndex(I);
}

void TBVStringList::SetValue(const String& ANom, const String& AValeur) {
  const Integer I = IndexOfName(ANom);
  if (AValeur.empty()) {
    if (I >= 0) Delete(I);
    return;
  }
  const String LEntree = ANom + FSeparateur + AValeur;
  if (I < 0) {
    Add(LEntree);
  } else if (FSorted) {
    // The new entry sorts where the old one was: same name, then the separator.
    Delete(I);
    Add(LEntree);
  } else {
    FItems[static_cast<std::size_t>(I)].Chaine = LEntree;
  }
}

void TBVStringList::SaveToFile(const String& ANomFichier) const {
  std::string LOctets = "\xEF\xBB\xBF";
  TEncoding::UTF8()->AjouterOctets(Text(), LOctets);
  TFile::EcrireAtomique(ANomFichier, LOctets.data(), LOctets.size(), 0644);
}

void TBVStringList::LoadFromFile(const String& ANomFichier) {
  const TBytes LOctets = TFile::LireTout(ANomFichier);
  const TEncoding* LEncodage = nullptr;
  const Integer LMarque = DetecterEncodage(LOctets, LEncodage, TEncoding::UTF8());
  String LTexte = LEncodage->GetString(LOctets.data() + LMarque, LOctets.size() - static_cast<std::size_t>(LMarque));
  LibererEncodage(LEncodage);
  SetText(LTexte);
}

TArray<String> TBVStringList::ToStringArray() const {
  TArray<String> R;
  R.reserve(FItems.size());
  for (const TItem& X : FItems) R.push_back(X.Chaine);
  return R;
}

}  // namespace cy
