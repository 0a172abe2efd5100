#include "dataengine/DictionnaireConvertisseurs.h"

#include "foundation/base/Chaine.h"
#include "foundation/serialisation/Resultat.h"

namespace cy {

namespace detail_DictionnaireConvertisseurs {

// The interface of an object the dictionary holds (none for a plain object).
template <class I>
IPtr<I> InterfaceDObjet(TObject* AObjet) {
  IPtr<I> L;
  if (auto* O = dynamic_cast<TObjetInterfacable*>(AObjet)) Supports<I>(static_cast<IAvecConteneur*>(O), L);
  return L;
}

TObjetInterfacable* EnInterfacable(TObject* AObjet) { return dynamic_cast<TObjetInterfacable*>(AObjet); }

void AjouterSousErreur(IErreur* ASousErreur, IPtr<IErreur>& AErreur, const String& ATexte) {
  if (!ASousErreur) return;
  if (!AErreur) AErreur = InterfaceDe<IErreur>(CreerErreur(ATexte));
  AErreur->AjouterResultat(ASousErreur);
}

}  // namespace detail_DictionnaireConvertisseurs

// ---- Translator -----------------------------------------------------------------------------------

void TTranslateurCardinal::AjouterTranslation(Cardinal AAncienneValeur, Cardinal ANouvelleValeur) {
  if (!FTranslations.emplace(AAncienneValeur, ANouvelleValeur).second) throw EListError(SDuplicateItem);
}

Cardinal TTranslateurCardinal::Translater(Cardinal AAncienneValeur) {
  if (AAncienneValeur == 0) return 0;
  auto It = FTranslations.find(AAncienneValeur);
  return It == FTranslations.end() ? 0 : It->second;
}

// ---- Dictionary -----------------------------------------------------------------------------------

void TDictionnaireConvertisseurs::TObjetTenu::Liberer() {
  TObject* O = Objet;
  Objet = nullptr;
  TObjetInterfacable* I = detail_DictionnaireConvertisseurs::EnInterfacable(O);
  if (!I) {
    if (O) O->Free();
    return;
  }
  // One freed at its last release goes with the reference; one owned by its
  // holder is freed once the reference is dropped (or at its last release).
  const bool LAuto = I->LiberationAuto();
  Reference = nullptr;
  if (!LAuto) I->Liberer();
}

TDictionnaireConvertisseurs::~TDictionnaireConvertisseurs() {
  FConvertisseursPostTable.clear();
  for (auto& [N, O] : FDictionnaire) O.Liberer();
  FDictionnaire.clear();
  for (TObjetTenu& O : FRefuses) O.Liberer();
  FRefuses.clear();
}

Boolean TDictionnaireConvertisseurs::Enregistrer(const String& ANom, TObject* AConvertisseur) {
  if (!AConvertisseur) return false;
  TObjetTenu L{AConvertisseur, nullptr};
  if (TObjetInterfacable* I = detail_DictionnaireConvertisseurs::EnInterfacable(AConvertisseur))
    L.Reference = IPtr<IInterface>(static_cast<IAvecConteneur*>(I));
  auto It = FDictionnaire.find(ANom);
  if (It == FDictionnaire.end()) {
    FDictionnaire.emplace(ANom, std::move(L));
    return true;
  }
  if (It->second.Objet != AConvertisseur) FRefuses.push_back(std::move(L));
  return false;
}

void TDictionnaireConvertisseurs::AjouterConvertisseur(const String& ANom, TObject* AConvertisseur) {
  Enregistrer(ANom, AConvertisseur);
  if (detail_DictionnaireConvertisseurs::InterfaceDObjet<IConvertisseurPostLecture>(AConvertisseur)) FListeConvertisseursPostLecture.push_back(ANom);
}

void TDictionnaireConvertisseurs::AjouterConvertisseurPostTable(const String& ANom, TObject* AConvertisseur,
                                                               const std::vector<TClass>& AExecuterApres) {
  Enregistrer(ANom, AConvertisseur);
  IPtr<IConvertisseurPostTable> L = detail_DictionnaireConvertisseurs::InterfaceDObjet<IConvertisseurPostTable>(AConvertisseur);
  if (!L) return;
  for (TClass C : AExecuterApres) FConvertisseursPostTable[C].push_back(L);
}

void TDictionnaireConvertisseurs::AjouterTranslateurCardinal(const String& ANom) {
  Enregistrer(ANom, Construire<TTranslateurCardinal>(false));
}

void TDictionnaireConvertisseurs::AjouterTranslation(const String& ANom, Cardinal AAncienneValeur,
                                                     Cardinal ANouvelleValeur) {
  if (IPtr<ITranslateurCardinal> L = detail_DictionnaireConvertisseurs::InterfaceDObjet<ITranslateurCardinal>(Get(ANom)))
    L->AjouterTranslation(AAncienneValeur, ANouvelleValeur);
}

Cardinal TDictionnaireConvertisseurs::Translater(const String& ANom, Cardinal AAncienneValeur) const {
  IPtr<ITranslateurCardinal> L = detail_DictionnaireConvertisseurs::InterfaceDObjet<ITranslateurCardinal>(Get(ANom));
  return L ? L->Translater(AAncienneValeur) : 0;
}

TObject* TDictionnaireConvertisseurs::Get(const String& ANom) const {
  auto It = FDictionnaire.find(ANom);
  return It == FDictionnaire.end() ? nullptr : It->second.Objet;
}

void TDictionnaireConvertisseurs::TraiterPostLecture(IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  const String LTexte = String(39, u'-') + u"\r\nCONVERTISSEURS TraiterPostLecture";
  // A copy: a converter may register others while it runs.
  const std::vector<String> LNoms = FListeConvertisseursPostLecture;
  for (const String& N : LNoms) {
    IPtr<IConvertisseurPostLecture> L = detail_DictionnaireConvertisseurs::InterfaceDObjet<IConvertisseurPostLecture>(Get(N));
    if (!L) continue;
    IPtr<IErreur> LErreur;
    try {
      L->TraiterPostLecture(LErreur);
    } catch (const Exception& E) {
      LErreur = InterfaceDe<IErreur>(CreerErreur(E.Message()));
    } catch (const std::exception& E) {
      LErreur = InterfaceDe<IErreur>(CreerErreur(UTF8ToString(E.what())));
    }
    detail_DictionnaireConvertisseurs::AjouterSousErreur(LErreur.get(), AErreur, LTexte);
  }
}

void TDictionnaireConvertisseurs::TraiterPostTable(IPtr<IErreur>& AErreur, TClass AXiClass) {
  AErreur = nullptr;
  auto It = FConvertisseursPostTable.find(AXiClass);
  if (It == FConvertisseursPostTable.end()) return;
  const std::vector<IPtr<IConvertisseurPostTable>> L = It->second;
  for (const auto& C : L) {
    IPtr<IErreur> LErreur;
    C->TraiterPostTable(LErreur, AXiClass);
    detail_DictionnaireConvertisseurs::AjouterSousErreur(LErreur.get(), AErreur, LoadResString(SErreursConvertisseurs));
  }
}

}  // namespace cy
