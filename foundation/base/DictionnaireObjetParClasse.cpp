#include "foundation/base/DictionnaireObjetParClasse.h"

#include <algorithm>

#include "foundation/base/Exception.h"

namespace cy {

namespace {
CY_RESOURCESTRING(DictionnaireObjetParClasse, SClasseNonRecensee, u"Classe non recensée %s");
}  // namespace

TDictionnaireObjetParClasse::~TDictionnaireObjetParClasse() { Vider(); }

void TDictionnaireObjetParClasse::EnregistrerObjet(TClass AClasse, TObject* AObjet, bool ATenirObjet) {
  if (FDictionnaire.count(AClasse)) throw EListError(SDuplicateItem);
  FDictionnaire.emplace(AClasse, AObjet);
  if (ATenirObjet) FLiberationListeClass.push_back(AClasse);
}

bool TDictionnaireObjetParClasse::TryGet_(TClass AClassType, TObject*& AObjet) const {
  const auto It = FDictionnaire.find(AClassType);
  if (It == FDictionnaire.end()) {
    AObjet = nullptr;
    return false;
  }
  AObjet = It->second;
  return true;
}

TObject* TDictionnaireObjetParClasse::Get_(TClass AClassType, bool AGetPermissif) const {
  TObject* R = nullptr;
  if (TryGet_(AClassType, R) || AGetPermissif || FGetPermissif) return R;
  throw Exception(SClasseNonRecensee, AClassType ? AClassType->ClassName() : String());
}

void TDictionnaireObjetParClasse::DeEnregistrerObjet(TClass AClasse, bool ALibererSiProprietaire) {
  const auto LPosition = std::find(FLiberationListeClass.begin(), FLiberationListeClass.end(), AClasse);
  TObject* LALiberer = nullptr;
  if (LPosition != FLiberationListeClass.end()) {
    if (ALibererSiProprietaire) {
      const auto It = FDictionnaire.find(AClasse);
      if (It != FDictionnaire.end()) LALiberer = It->second;
    }
    FLiberationListeClass.erase(LPosition);
  }
  FDictionnaire.erase(AClasse);
  // Freed once forgotten: its destructor may look at this dictionary.
  if (LALiberer) LALiberer->Free();
}

void TDictionnaireObjetParClasse::Vider() {
  while (!FLiberationListeClass.empty()) {
    const TClass LClasse = FLiberationListeClass.back();
    FLiberationListeClass.pop_back();
    TObject* LObjet = nullptr;
    if (const auto It = FDictionnaire.find(LClasse); It != FDictionnaire.end()) {
      LObjet = It->second;
      FDictionnaire.erase(It);
    }
    if (LObjet) LObjet->Free();
  }
  FDictionnaire.clear();
}

}  // namespace cy
