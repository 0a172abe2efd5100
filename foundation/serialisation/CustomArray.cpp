#include "foundation/serialisation/CustomArray.h"

#include <algorithm>

#include "foundation/base/Chaine.h"

namespace cy {

// ---- Links ----

TAvecMetaInfoTypeElements::~TAvecMetaInfoTypeElements() {
  IPtr<IAvecClasseArray> L;
  if (FType && Supports<IAvecClasseArray>(static_cast<IInterface*>(FType.get()), L)) {
    auto* LLien = dynamic_cast<TAvecClasseArray*>(dynamic_cast<TObject*>(L.get()));
    if (LLien && LLien->MetaInfo() == FProprietaire) L->SetMetaInfoClasseArray(nullptr);
  }
}

// ---- TCustomArray ----

TCustomArray::TCustomArray(Integer AIncrement) : TObjetSerialisable(false), FIncrementTaille(AIncrement) {}

void TCustomArray::BeforeDestruction() {
  TObjetSerialisable::BeforeDestruction();
  Vider();
}

void TCustomArray::Vider() {
  const Integer N = GetCount();
  for (Integer I = 0; I < N; ++I) ViderElement(I);
  SetCount(0);
}

void TCustomArray::Assign(TCustomArray* AArray) {
  if (AArray == this) return;
  Vider();
  FIncrementTaille = AArray->FIncrementTaille;
  FLibererElements = AArray->FLibererElements;
  FTrie = AArray->FTrie;
  FModeComparaison = AArray->FModeComparaison;
  FParamComparaison = AArray->FParamComparaison;
  FToujoursTrie = AArray->FToujoursTrie;
  FDoublonsAutorises = AArray->FDoublonsAutorises;
}

TCustomArray* TCustomArray::Cloner() {
  auto* R = static_cast<TCustomArray*>(TObjetSerialisable::CreerObjet(ClassType(), false));
  R->FIncrementTaille = 100;
  try {
    R->Assign(this);
  } catch (...) {
    R->Free();
    throw;
  }
  return R;
}

void TCustomArray::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  AFormateur->WriteNombre(GetCapacite());
  AFormateur->WriteNombre(FIncrementTaille);
  AFormateur->WriteBoolean(FLibererElements);
  AFormateur->WriteBoolean(FTrie);
  AFormateur->WriteNombre(FModeComparaison);
  AFormateur->WriteObjet(FParamComparaison.get(), AFormat);
  AFormateur->WriteBoolean(FToujoursTrie);
  AFormateur->WriteBoolean(FDoublonsAutorises);
  const Integer N = GetCount();
  AFormateur->WriteNombre(N);
  for (Integer I = 0; I < N; ++I) SerialiserElement(I, AFormateur, AFormat);
}

void TCustomArray::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  Vider();
  const Integer LCapacite = AFormateur->ReadNombre();
  FIncrementTaille = AFormateur->ReadNombre();
  FLibererElements = AFormateur->ReadBoolean();
  FTrie = AFormateur->ReadBoolean();
  FModeComparaison = AFormateur->ReadNombre();
  FParamComparaison = AFormateur->ReadObjet(AFormat).Conserver();
  FToujoursTrie = AFormateur->ReadBoolean();
  FDoublonsAutorises = AFormateur->ReadBoolean();
  const Integer N = AFormateur->ReadNombre();
  // The count comes from outside: each element takes at least one byte of
  // what is left, and the storage always holds the count. The capacity read
  // is kept up to a bounded margin beyond the count.
  if (N < 0 || N > AFormateur->GetFlux()->Restant()) throw EReadError(SErreurLectureFlux);
  SetCapacite(std::max(N, std::min(LCapacite, N + kMargeCapaciteLue)));
  SetCount(N);
  for (Integer I = 0; I < N; ++I) DeserialiserElement(I, AFormateur, AFormat);
}

void TCustomArray::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  auto Champ = [&](const char16_t* ANom, auto AEcrire) {
    AFormateur->BeginWriteField(ANom);
    AEcrire();
    AFormateur->EndWriteField();
  };
  Champ(u"Classe", [&] { AFormateur->WriteString(ClassName()); });
  Champ(u"NombreElements", [&] { AFormateur->WriteNombre(GetCount()); });
  Champ(u"Taille", [&] { AFormateur->WriteNombre(GetCapacite()); });
  Champ(u"IncrementTaille", [&] { AFormateur->WriteNombre(FIncrementTaille); });
  Champ(u"LibererElements", [&] { AFormateur->WriteBoolean(FLibererElements); });
  Champ(u"Trie", [&] { AFormateur->WriteBoolean(FTrie); });
  Champ(u"ModeComparaison", [&] { AFormateur->WriteNombre(FModeComparaison); });
  Champ(u"ToujoursTrie", [&] { AFormateur->WriteBoolean(FToujoursTrie); });
  Champ(u"DoublonsAutorises", [&] { AFormateur->WriteBoolean(FDoublonsAutorises); });
  Champ(u"ParamComparaison", [&] { AFormateur->WriteObjet(FParamComparaison.get(), AFormat); });
  Champ(u"Elements", [&] {
    const Integer N = GetCount();
    for (Integer I = 0; I < N; ++I)
      Champ((u"Element " + IntToStr(I)).c_str(), [&] { SerialiserElement(I, AFormateur, AFormat); });
  });
}

void TCustomArray::DeclarerMetaInfo(TClass AClasse, IMetaInfoClasse* AMetaInfo) {
  AttacherInstanciateur(AMetaInfo, IInstanciateur::IID, Construire<TInstanciateurArray>(AClasse));
  AttacherInstanciateur(AMetaInfo, IInstanciateurArray::IID, Construire<TInstanciateurArray>(AClasse));
}

void TCustomArray::LierTypeElements(IMetaInfoClasse* AMetaInfo, IMetaInfo* AType) {
  if (Supports<IAvecMetaInfoTypeElements>(static_cast<IInterface*>(AMetaInfo))) return;
  AMetaInfo->AjouterExtension(IAvecMetaInfoTypeElements::IID,
                              IPtr<IAvecConteneur>(Construire<TAvecMetaInfoTypeElements>(AType, AMetaInfo)).get());
  if (!AType) return;
  IPtr<IAvecClasseArray> L;
  if (Supports<IAvecClasseArray>(static_cast<IInterface*>(AType), L)) {
    L->LierClasse(AMetaInfo->GetClasse());
    if (!L->GetMetaInfoClasseArray()) L->SetMetaInfoClasseArray(AMetaInfo);
  } else {
    AType->AjouterExtension(IAvecClasseArray::IID, IPtr<IAvecConteneur>(Construire<TAvecClasseArray>(AMetaInfo)).get());
  }
}

TCustomArray* TInstanciateurArray::InstancierArray(Integer ACapacite, Integer AIncrement) {
  auto* R = static_cast<TCustomArray*>(TObjetSerialisable::CreerObjet(FClasse, false));
  R->SetCapacite(ACapacite);
  R->FIncrementTaille = AIncrement;
  return R;
}

CY_DECLARER_META_INFO(TCustomArray);

// ---- TArrayOfString ----

TArrayOfString::TArrayOfString(Integer ACapacite, Integer AIncrement) : TCustomArray(AIncrement) {
  SetCapacite(ACapacite);
}

void TArrayOfString::DeclarerMetaInfo(TClass AClasse, IMetaInfoClasse* AMetaInfo) {
  TCustomArray::DeclarerMetaInfo(AClasse, AMetaInfo);
  LierTypeElements(AMetaInfo, DeclarerMetaInfoElement().get());
}

CY_DECLARER_META_INFO(TArrayOfString);

void TArrayOfString::SetCount(Integer N) {
  // The storage always holds the count.
  if (N > GetCapacite()) FElements.resize(static_cast<std::size_t>(N));
  FNombreElements = std::max(N, 0);
}

void TArrayOfString::SetCapacite(Integer N) {
  if (N > FNombreElements) FElements.resize(static_cast<std::size_t>(N));
}

Integer TArrayOfString::ComparerElements(Integer I, Integer J, Integer AMode) {
  return TMethodesString::Comparer(FElements[static_cast<std::size_t>(I)], FElements[static_cast<std::size_t>(J)], AMode);
}

void TArrayOfString::SerialiserElement(Integer AIndice, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  TMethodesString::Serialiser(FElements[static_cast<std::size_t>(AIndice)], AFormateur, AFormat);
}

void TArrayOfString::DeserialiserElement(Integer AIndice, IFormatter* AFormateur,
                                         TypeClasseFormatSerialisation AFormat) {
  FElements[static_cast<std::size_t>(AIndice)] = TMethodesString::Deserialiser(AFormateur, AFormat);
}

void TArrayOfString::Supprimer(Integer AIndice) {
  if (AIndice < 0 || AIndice >= FNombreElements) return;
  ViderElement(AIndice);
  --FNombreElements;
  auto Debut = FElements.begin() + AIndice;
  std::move(Debut + 1, FElements.begin() + FNombreElements + 1, Debut);
  FElements[static_cast<std::size_t>(FNombreElements)].clear();
}

bool TArrayOfString::EstValeurNulle(Integer AIndice) {
  return AIndice < 0 || AIndice >= FNombreElements || FElements[static_cast<std::size_t>(AIndice)].empty();
}

void TArrayOfString::Assign(TCustomArray* AArray) {
  if (AArray == this) return;
  auto* A = dynamic_cast<TArrayOfString*>(AArray);
  if (!A) throw EInvalidCast(SInvalidCast);
  TCustomArray::Assign(AArray);
  FElements.assign(A->FElements.begin(), A->FElements.begin() + A->FNombreElements);
  FNombreElements = A->FNombreElements;
}

void TArrayOfString::AjouterTout(TCustomArray* AArray) {
  auto* A = dynamic_cast<TArrayOfString*>(AArray);
  if (!A) throw EInvalidCast(SInvalidCast);
  const Integer N = A->FNombreElements;
  for (Integer I = 0; I < N; ++I) Ajouter(A->GetElement(I));
}

void TArrayOfString::EnleverTout(TCustomArray* AArray) {
  auto* A = dynamic_cast<TArrayOfString*>(AArray);
  if (!A) throw EInvalidCast(SInvalidCast);
  const Integer N = A->FNombreElements;
  for (Integer I = 0; I < N; ++I) Enlever(A->GetElement(I));
}

void TArrayOfString::Echanger(Integer I, Integer J) {
  if (I != J) std::swap(FElements[static_cast<std::size_t>(I)], FElements[static_cast<std::size_t>(J)]);
}

void TArrayOfString::Deplacer(Integer ADe, Integer AVers) {
  if (ADe == AVers || ADe < 0 || ADe >= FNombreElements) return;
  const String L = FElements[static_cast<std::size_t>(ADe)];
  Supprimer(ADe);
  Inserer(L, AVers);
}

namespace {
IPtr<IParametreString> ParametreString(ICustomParametre* AParametre) {
  IPtr<IParametreString> R;
  if (!Supports<IParametreString>(AParametre, R)) throw EInvalidCast(SInvalidCast);
  return R;
}
}  // namespace

void TArrayOfString::EcrireDansValeur(Integer AIndice, ICustomParametre* AParametre) {
  ParametreString(AParametre)->SetValeur(GetElement(AIndice));
}
void TArrayOfString::AffecterDepuisValeur(Integer AIndice, ICustomParametre* AParametre) {
  SetElement(AIndice, ParametreString(AParametre)->GetValeur());
}
void TArrayOfString::InsererDepuisValeur(ICustomParametre* AParametre, Integer AIndice) {
  Inserer(ParametreString(AParametre)->GetValeur(), AIndice);
}
Integer TArrayOfString::AjouterDepuisValeur(ICustomParametre* AParametre) {
  return Ajouter(ParametreString(AParametre)->GetValeur());
}
Integer TArrayOfString::EnleverDepuisValeur(ICustomParametre* AParametre, Integer AMaximum) {
  return EnleverOccurrences(ParametreString(AParametre)->GetValeur(), AMaximum);
}
bool TArrayOfString::ChercherValeur(ICustomParametre* AParametre, Integer AMode, IInterface* AParam, Integer& AIndice,
                                    Integer ADebut, bool AAvant) {
  return ChercherAvecMode(ParametreString(AParametre)->GetValeur(), AMode, AParam, AIndice, ADebut, AAvant);
}

String TArrayOfString::GetElement(Integer AIndice) const {
  if (AIndice < 0 || AIndice >= FNombreElements) return String();
  return FElements[static_cast<std::size_t>(AIndice)];
}

void TArrayOfString::SetElement(Integer AIndice, const String& AValeur) {
  if (FToujoursTrie || AIndice < 0 || AIndice >= FNombreElements) return;
  ViderElement(AIndice);
  FElements[static_cast<std::size_t>(AIndice)] = AValeur;
  InvaliderTri();
}

void TArrayOfString::InsererA(const String& AValeur, Integer AIndice) {
  if (FNombreElements == GetCapacite()) {
    // A full storage grows by the increment, by one place at least.
    const Integer LIncrement = std::max(FIncrementTaille, 1);
    FElements.resize(static_cast<std::size_t>(FNombreElements + LIncrement));
  }
  auto Debut = FElements.begin() + AIndice;
  std::move_backward(Debut, FElements.begin() + FNombreElements, FElements.begin() + FNombreElements + 1);
  *Debut = AValeur;
  ++FNombreElements;
}

void TArrayOfString::Inserer(const String& AValeur, Integer AIndice) {
  if (FToujoursTrie || AIndice < 0 || AIndice > FNombreElements) return;
  InsererA(AValeur, AIndice);
  InvaliderTri();
}

Integer TArrayOfString::Ajouter(const String& AValeur) {
  if (!FToujoursTrie) {
    InsererA(AValeur, FNombreElements);
    InvaliderTri();
    return FNombreElements - 1;
  }
  Integer LPlace = 0;
  const bool LTrouve = FNombreElements > 0 && Chercher(AValeur, LPlace, 0, true);
  if (!LTrouve || FDoublonsAutorises) InsererA(AValeur, LPlace);
  return LPlace;
}

Integer TArrayOfString::EnleverOccurrences(const String& AValeur, Integer AMaximum) {
  Integer R = 0;
  while (AMaximum != 0) {
    Integer I;
    if (!ChercherAvecMode(AValeur, FModeComparaison, FParamComparaison.get(), I, 0, true)) break;
    Supprimer(I);
    ++R;
    if (AMaximum > 0) --AMaximum;
  }
  return R;
}

bool TArrayOfString::ChercherAvecMode(const String& AValeur, Integer AMode, IInterface* AParam, Integer& AIndice,
                                      Integer ADebut, bool AAvant) {
  AIndice = ADebut;
  if (ADebut < 0 || ADebut >= FNombreElements) return false;
  auto Comparer = [&](Integer I) {
    return TMethodesString::Comparer(AValeur, FElements[static_cast<std::size_t>(I)], AMode);
  };
  if (!FTrie || AMode != FModeComparaison || AParam != FParamComparaison.get()) {
    if (AAvant) {
      AIndice = FNombreElements;
      for (Integer I = ADebut; I < FNombreElements; ++I) {
        const Integer C = Comparer(I);
        if (C == 0) {
          AIndice = I;
          return true;
        }
        if (C < -1 || C > 1) return false;
      }
    } else {
      AIndice = -1;
      for (Integer I = ADebut; I >= 0; --I) {
        const Integer C = Comparer(I);
        if (C == 0) {
          AIndice = I;
          return true;
        }
        if (C < -1 || C > 1) return false;
      }
    }
    return false;
  }
  bool LTrouve = false;
  if (AAvant) {
    Integer Lo = ADebut - 1, Hi = FNombreElements;
    while (Lo + 1 < Hi) {
      const Integer Mid = (Lo + Hi) / 2;
      const Integer C = Comparer(Mid);
      if (C == -1) Hi = Mid;
      else if (C == 0) LTrouve = true, Hi = Mid;
      else if (C == 1) Lo = Mid;
      else break;
    }
    AIndice = Hi;
  } else {
    Integer Lo = -1, Hi = ADebut + 1;
    while (Lo + 1 < Hi) {
      const Integer Mid = (Lo + Hi) / 2;
      const Integer C = Comparer(Mid);
      if (C == -1) Hi = Mid;
      else if (C == 0) LTrouve = true, Lo = Mid;
      else if (C == 1) Lo = Mid;
      else return LTrouve;
    }
    AIndice = Lo;
  }
  return LTrouve;
}

namespace {
const bool sDemarrageCustomArray = [] {
  TSectionCritiqueMetaInfo LSection;
  TSingletonMetaInfo::GetMetaInfo(IInstanciateurArray::IID, u"IInstanciateurArray");
  TSingletonMetaInfo::GetMetaInfo(IAvecMetaInfoTypeElements::IID, u"IAvecMetaInfoTypeElements");
  TSingletonMetaInfo::GetMetaInfo(IAvecClasseArray::IID, u"IAvecClasseArray");
  TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&TArrayOfString::ClassInfo());
  return true;
}();
}  // namespace

}  // namespace cy
