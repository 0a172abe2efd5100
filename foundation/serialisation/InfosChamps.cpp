#include "foundation/serialisation/InfosChamps.h"

#include <algorithm>
#include <cstring>

#include "foundation/base/Chaine.h"
#include "foundation/base/ChainePartagee.h"
#include "foundation/serialisation/ComparerVersion.h"
#include "foundation/system/UtilitairesChaines.h"

namespace cy {

namespace {

// Field names compare without case through the system's invariant case
// mapping (the one of its case-insensitive comparisons), letters outside ASCII
// included. Names are nearly always ASCII identifiers: those take the short
// road, which gives the same result.
String NomEnMinuscules(const String& ANom) {
  for (const Char C : ANom)
    if (C >= 0x80) return NormaliserChaine(ANom, coIgnoreCase, false);
  return LowerCase(ANom);
}

Integer ComparerTexteSansCasseNiAccents(const void* A, const void* B) {
  return ComparerSansCasseNiAccents(*static_cast<const String*>(A), *static_cast<const String*>(B));
}

// Texts of row fields: the same orders as String fields; a block shared by
// both sides is equal without looking further.
const TChainePartagee& ChainePartagee(const void* P) { return *static_cast<const TChainePartagee*>(P); }

Integer ComparerChainesPartagees(const void* A, const void* B) {
  if (ChainePartagee(A).MemeBloc(ChainePartagee(B))) return 0;
  Integer R = 0;
  ComparerTextes(ChainePartagee(A).EnChaine(), ChainePartagee(B).EnChaine(), R);
  return R;
}

Integer ComparerChainesPartageesSansCasseNiAccents(const void* A, const void* B) {
  if (ChainePartagee(A).MemeBloc(ChainePartagee(B))) return 0;
  return ComparerSansCasseNiAccents(ChainePartagee(A).EnChaine(), ChainePartagee(B).EnChaine());
}

void SerialiserChainePartagee(TypeModeSerialisation AMode, void* AContenu, IFormatter* F) {
  TChainePartagee& S = *static_cast<TChainePartagee*>(AContenu);
  if (AMode == mSerialise)
    F->WriteString(S.EnChaine());
  else
    S = TChainePartagee(F->ReadString());
}

String TexteDouble(Double V) { return FloatToStrGeneral(V); }

// The generic text form of a value of a described type.
String TexteValeur(const void* P, PTypeInfo T) {
  if (!T) return u"(inconnu)";
  switch (T->Kind) {
    case tkInteger:
      return IntToStr(T->LireOrdinal(P));
    case tkInt64:
      if (T->MinValue == 0) {
        UInt64 V;
        std::memcpy(&V, P, 8);
        return UIntToStr(V);
      }
      return IntToStr(T->LireOrdinal(P));
    case tkEnumeration: {
      const Int64 V = T->LireOrdinal(P);
      const String N = T->NomValeur(V);
      return N.empty() ? IntToStr(V) : N;
    }
    case tkFloat:
      if (T->FloatType == ftSingle) {
        Single V;
        std::memcpy(&V, P, sizeof V);
        return FloatToStrGeneral(V, 7);
      }
      {
        Double V;
        std::memcpy(&V, P, sizeof V);
        return TexteDouble(V);
      }
    case tkChar:
      return String(1, static_cast<Char>(*static_cast<const Byte*>(P)));
    case tkWChar: {
      Char C;
      std::memcpy(&C, P, sizeof C);
      return String(1, C);
    }
    case tkUString:
      return *static_cast<const String*>(P);
    case tkChainePartagee:
      return ChainePartagee(P).EnChaine();
    case tkSet: {
      String R = u"[";
      const PTypeInfo E = T->TypeElement;
      bool LPremier = true;
      const Byte* O = static_cast<const Byte*>(P);
      for (std::size_t I = 0; I < T->Taille * 8; ++I) {
        if (!((O[I >> 3] >> (I & 7)) & 1)) continue;
        if (!LPremier) R += u',';
        const String N = E ? E->NomValeur(static_cast<Int64>(I)) : String();
        R += N.empty() ? IntToStr(static_cast<Int64>(I)) : N;
        LPremier = false;
      }
      return R + u"]";
    }
    case tkDynArray: {
      String R = u"[";
      const std::size_t N = T->OperationsTableau.Longueur ? T->OperationsTableau.Longueur(P) : 0;
      for (std::size_t I = 0; I < N; ++I) {
        if (I) R += u',';
        if (T->OperationsTableau.ElementConst)
          R += TexteValeur(T->OperationsTableau.ElementConst(P, I), T->TypeElement);
      }
      return R + u"]";
    }
    case tkArray: {
      String R = u"[";
      std::size_t N = 1;
      for (const TChampInfo& D : T->Champs) N *= D.Offset;
      const std::size_t LTaille = T->TypeElement ? T->TypeElement->Taille : 0;
      for (std::size_t I = 0; I < N; ++I) {
        if (I) R += u',';
        R += TexteValeur(static_cast<const Byte*>(P) + I * LTaille, T->TypeElement);
      }
      return R + u"]";
    }
    case tkRecord:
      if (T == TypeInfo<TGUID>()) return GUIDToString(*static_cast<const TGUID*>(P));
      return u"(" + T->Nom + u")";
    case tkClass: {
      const TObject* O;
      std::memcpy(&O, P, sizeof O);
      return O ? u"(" + O->ClassName() + u")" : String(u"(nil)");
    }
    default:
      return u"(" + NomGenreType(T->Kind) + u")";
  }
}

}  // namespace

// ---- One field ---------------------------------------------------------------------------------

TInfoChamp::TInfoChamp(TInfoChamp* AParent, const String& ANom, Integer AOffset, Integer ASize, PTypeInfo ATypeInfo)
    : FNomChamp(ANom),
      FParent(AParent),
      FOffset(AOffset),
      FSize(ASize),
      FTypeInfo(ATypeInfo),
      FTypeKind(ATypeInfo ? ATypeInfo->Kind : tkUnknown) {
  FComparateur = GetComparateurType(ATypeInfo, ASize);
  FSerialiseur = GetSerialiseurType(ATypeInfo, ASize);
  FStringRepr = GetStringReprType(ATypeInfo, ASize);
}

bool TInfoChamp::Parent_Has_Repr() const {
  for (const TInfoChamp* P = FParent; P; P = P->FParent)
    if (P->FStringRepr) return true;
  return false;
}

bool TInfoChamp::EstRetenu(TypeModeFiltreChamps AFiltre) const {
  if (AFiltre != mfStd) return true;
  if (Parent_Has_Repr()) return false;
  if (FStringRepr) return true;
  return FTypeKind != tkRecord;
}

String TInfoChamp::StrContenuChamp(const void* AData) const {
  try {
    const void* P = static_cast<const Byte*>(AData) + FOffset;
    if (FStringRepr) return FStringRepr->ToStringRepr(P);
    if (!FTypeInfo) return LoadResString(SContenuInvalide);
    return TexteValeur(P, FTypeInfo);
  } catch (...) {
    return LoadResString(SContenuInvalide);
  }
}

bool TInfoChamp::CheckValue(const void* AData) const {
  if (FTypeKind != tkEnumeration) return true;
  if (!FTypeInfo) return false;
  const Int64 V = FTypeInfo->LireOrdinal(static_cast<const Byte*>(AData) + FOffset);
  return V >= FTypeInfo->MinValue && V <= FTypeInfo->MaxValue;
}

String TInfoChamp::ToString() const { return FNomChamp + u" @" + IntToStr(FOffset) + u" : " + NomGenreType(FTypeKind); }

// ---- Descriptions of a record -------------------------------------------------------------------

void TInfosChamps::AjouterChamp(std::unique_ptr<TInfoChamp> AChamp) {
  if (!AChamp) throw EArgumentNilException(SArgumentInvalid);
  if (!FChampsParNom.emplace(NomEnMinuscules(AChamp->NomChamp()), AChamp.get()).second)
    throw EListError(SDuplicateItem);
  FChamps.push_back(std::move(AChamp));
}

TInfoChamp* TInfosChamps::GetInfoChamp(const String& ANomChamp) const {
  const auto P = FChampsParNom.find(NomEnMinuscules(ANomChamp));
  return P == FChampsParNom.end() ? nullptr : P->second;
}

TInfoChamp* GetInfoChamp(const TInfosChamps* AInfos, const String& ANomChamp) {
  return AInfos ? AInfos->GetInfoChamp(ANomChamp) : nullptr;
}

TArray<TInfoChamp*> TInfosChamps::GetChamps(const String& ANomChamp) const {
  const String LJoker = u"[*]";
  const std::size_t P = ANomChamp.find(LJoker);
  if (P == String::npos) return {GetInfoChamp(ANomChamp)};
  TArray<TInfoChamp*> R;
  const TInfoChamp* LTableau = GetInfoChamp(ANomChamp.substr(0, P));
  if (!LTableau) return R;
  for (const String& V : LTableau->FValeursEnum) {
    String LNom = ANomChamp;
    LNom.replace(P, LJoker.size(), u"[" + V + u"]");
    R.push_back(GetInfoChamp(LNom));
  }
  return R;
}

TArray<TInfoChamp*> TInfosChamps::GetListeChamps() const {
  TArray<TInfoChamp*> R;
  R.reserve(FChamps.size());
  for (const auto& C : FChamps) R.push_back(C.get());
  return R;
}

TArray<String> TInfosChamps::GetNomChamps() const {
  TArray<String> R;
  for (const auto& C : FChamps) R.push_back(C->NomChamp());
  return R;
}

TArray<String> TInfosChamps::NomsChamps(TypeModeFiltreChamps AFiltre) const {
  TArray<String> R;
  for (const auto& C : FChamps)
    if (C->EstRetenu(AFiltre)) R.push_back(C->ToString());
  return R;
}

TArray<String> TInfosChamps::StrContenuSimple(const void* AData, TypeModeFiltreChamps AFiltre) const {
  TArray<String> R;
  for (const auto& C : FChamps)
    if (C->EstRetenu(AFiltre)) R.push_back(C->StrContenuChamp(AData));
  return R;
}

TArray<String> TInfosChamps::ContenuInexistant(TypeModeFiltreChamps AFiltre) const {
  TArray<String> R;
  for (const auto& C : FChamps)
    if (C->EstRetenu(AFiltre)) R.push_back(u"<>");
  return R;
}

String TInfosChamps::ToString() const {
  String R;
  for (const auto& C : FChamps) R += C->ToString() + u"; ";
  return R;
}

void AjouterChampsDuType(TInfosChamps& AInfos, TInfoChamp* AParent, PTypeInfo ATypeInfo, const String& APrefixe,
                         Integer ABase) {
  if (!ATypeInfo || ATypeInfo->Kind != tkRecord) return;
  for (const TChampInfo& F : ATypeInfo->Champs) {
    const PTypeInfo LType = F.Type;
    const Integer LTaille = LType ? static_cast<Integer>(LType->Taille) : -1;
    const Integer LOffset = ABase + static_cast<Integer>(F.Offset);
    auto LNouveau = std::make_unique<TInfoChamp>(AParent, APrefixe + F.Nom, LOffset, LTaille, LType);
    TInfoChamp* LChamp = LNouveau.get();
    AInfos.AjouterChamp(std::move(LNouveau));
    if (!LType) continue;
    if (LType->Kind == tkRecord) AjouterChampsDuType(AInfos, LChamp, LType, LChamp->NomChamp() + u".", LOffset);
    if (LType->Kind == tkArray && LType->Champs.size() == 1 && LType->Champs[0].Type && LType->TypeElement) {
      const PTypeInfo LIndice = LType->Champs[0].Type;
      const std::size_t LNombre = LType->Champs[0].Offset;
      if (LIndice->Kind == tkEnumeration) {
        for (Int64 V = LIndice->MinValue; V <= LIndice->MaxValue; ++V) LChamp->FValeursEnum.push_back(LIndice->NomValeur(V));
      } else if (LIndice->Kind == tkInteger || LIndice->Kind == tkChar || LIndice->Kind == tkWChar) {
        for (std::size_t I = 0; I < LNombre; ++I) LChamp->FValeursEnum.push_back(IntToStr(static_cast<Int64>(I)));
      }
      const PTypeInfo LElement = LType->TypeElement;
      const Integer LTailleElement = static_cast<Integer>(LElement->Taille);
      for (std::size_t I = 0; I < LChamp->FValeursEnum.size(); ++I) {
        const Integer LOffsetElement = LOffset + static_cast<Integer>(I) * LTailleElement;
        auto LElem = std::make_unique<TInfoChamp>(LChamp, LChamp->NomChamp() + u"[" + LChamp->FValeursEnum[I] + u"]",
                                                  LOffsetElement, LTailleElement, LElement);
        TInfoChamp* LPtr = LElem.get();
        AInfos.AjouterChamp(std::move(LElem));
        AjouterChampsDuType(AInfos, LPtr, LElement, LPtr->NomChamp() + u".", LOffsetElement);
      }
    }
    if (LType->Kind == tkDynArray && !LChamp->FComparateur && LType->TypeElement &&
        LType->TypeElement->Kind == tkInteger && LType->TypeElement->Taille == 1)
      LChamp->FComparateur = ComparateurDeFonction(&TBaseComparer::ComparerBlob);
  }
}

std::unique_ptr<TInfosChamps> ConstruireInfosChamps(PTypeInfo ATypeInfo) {
  auto R = std::make_unique<TInfosChamps>();
  AjouterChampsDuType(*R, nullptr, ATypeInfo, String(), 0);
  return R;
}

// ---- Field comparers ------------------------------------------------------------------------------

String TypeComparateur::ToString() const {
  if (!FField) return u"(nil)";
  return (FInverse ? u"!" : u"") + FField->NomChamp();
}

std::unique_ptr<TComparateurChamps> TComparateurChamps::CreerDepuisChamps(const TArray<String>& AChamps,
                                                                         const TInfosChamps* AInfosChamps) {
  auto R = std::make_unique<TComparateurChamps>();
  R->FNbChamps = static_cast<Integer>(AChamps.size());
  R->FComparateurs.resize(AChamps.size());
  for (std::size_t I = 0; I < AChamps.size(); ++I) {
    String LNom = AChamps[I];
    TypeComparateur& K = R->FComparateurs[I];
    if (!LNom.empty() && LNom[0] == u'!') {
      K.FInverse = true;
      LNom.erase(0, 1);
    }
    bool LSansCasseNiAccents = false;
    if (!LNom.empty() && LNom.back() == u'^') {
      LSansCasseNiAccents = true;
      LNom.pop_back();
    }
    TInfoChamp* LChamp = AInfosChamps ? AInfosChamps->GetInfoChamp(LNom) : nullptr;
    if (!LChamp) {
      R->FNbChamps = 0;
      throw EExceptionErreurCreationIndex(SChampInexistant, LNom);
    }
    K.FField = LChamp;
    if (LSansCasseNiAccents && (LChamp->TypeKind() == tkUString || LChamp->TypeKind() == tkString))
      K.FComparateur = ComparateurDeFonction(&ComparerTexteSansCasseNiAccents);
    else if (LSansCasseNiAccents && LChamp->TypeKind() == tkChainePartagee)
      K.FComparateur = ComparateurDeFonction(&ComparerChainesPartageesSansCasseNiAccents);
    else
      K.FComparateur = LChamp->Comparateur();
    K.FOffset = LChamp->Offset();
    if (!K.FComparateur) {
      R->FNbChamps = 0;
      throw EExceptionErreurCreationIndex(SPasDeComparateur, LNom);
    }
  }
  return R;
}

std::unique_ptr<TComparateurChamps> TComparateurChamps::CreerDepuisInfosChamps(const TArray<TInfoChamp*>& A) {
  auto R = std::make_unique<TComparateurChamps>();
  R->FNbChamps = static_cast<Integer>(A.size());
  for (TInfoChamp* C : A) {
    TypeComparateur K;
    K.FField = C;
    if (C) {
      K.FOffset = C->Offset();
      K.FComparateur = C->Comparateur();
    }
    R->FComparateurs.push_back(std::move(K));
  }
  return R;
}

TArray<TInfoChamp*> TComparateurChamps::CompareContenusGaranti_(const void* A, const void* B) const {
  TArray<TInfoChamp*> R;
  for (Integer I = 0; I < FNbChamps; ++I) {
    const TypeComparateur& K = FComparateurs[static_cast<std::size_t>(I)];
    if (!K.FComparateur) continue;
    bool LCouvert = false;
    if (K.FField && K.FField->Parent() && K.FField->Parent()->TypeKind() == tkRecord)
      for (const TInfoChamp* P = K.FField->Parent(); P && !LCouvert; P = P->Parent())
        LCouvert = static_cast<bool>(P->Comparateur());
    if (!LCouvert && K.AppliquerComparateur(A, B) != 0) R.push_back(K.FField);
  }
  return R;
}

TArray<TInfoChamp*> TComparateurChamps::GetChamps() const {
  TArray<TInfoChamp*> R;
  for (Integer I = 0; I < FNbChamps; ++I) R.push_back(FComparateurs[static_cast<std::size_t>(I)].FField);
  return R;
}

String TComparateurChamps::ToString() const {
  String R = u"[";
  for (Integer I = 0; I < FNbChamps; ++I) {
    if (I) R += u", ";
    R += FComparateurs[static_cast<std::size_t>(I)].ToString();
  }
  return R + u"]";
}

bool ChampPresent(const TInfoChamp* AChamp, const TArray<TInfoChamp*>& ATableau) {
  return std::find(ATableau.begin(), ATableau.end(), AChamp) != ATableau.end();
}

bool AChampsEnCommun(const TArray<TInfoChamp*>& A, const TArray<TInfoChamp*>& B) {
  for (const TInfoChamp* C : A)
    if (ChampPresent(C, B)) return true;
  return false;
}

// ---- Per-type caches ---------------------------------------------------------------------------

TArray<std::pair<PTypeInfo, IPtr<IComparateurNonType>>> TInfosGlobalesComparateurs::EntreesFixes() {
  // Version fields compare through the attribute their type carries; placing
  // it here makes sure it is there before the first comparer is looked up.
  DeclarerComparateurVersion();
  return {{TypeInfo<Cardinal>(), ComparateurDeFonction(&TBaseComparer::ComparerCardinal)},
          {TypeInfo<TDateTime>(), ComparateurDeFonction(&TBaseComparer::ComparerDate)},
          {TypeInfo<Boolean>(), ComparateurDeFonction(&TBaseComparer::ComparerBoolean)},
          {TypeInfo<Integer>(), ComparateurDeFonction(&TBaseComparer::ComparerInteger)},
          {TypeInfo<Double>(), ComparateurDeFonction(&TBaseComparer::ComparerDouble)},
          {TypeInfo<Word>(), ComparateurDeFonction(&TBaseComparer::ComparerWord)},
          {TypeInfo<Char>(), ComparateurDeFonction(&TBaseComparer::ComparerChar)},
          {TypeInfo<Int64>(), ComparateurDeFonction(&TBaseComparer::ComparerInt64)},
          {TypeInfo<TGUID>(), ComparateurDeFonction(&TBaseComparer::ComparerTGUID)}};
}

IPtr<IComparateurNonType> TInfosGlobalesComparateurs::CalculerInfo(PTypeInfo T, Integer ASize) {
  if (!T) return nullptr;
  if (const DefaultComparer* A = PremierAttribut<DefaultComparer>(T)) return A->Comparateur();
  using F = TBaseComparer;
  TypeFoncComparaisonNonType LFonction = nullptr;
  switch (T->Kind) {
    case tkInteger:
      LFonction = ASize == 4 ? &F::ComparerInteger : ASize == 2 ? &F::ComparerWord : ASize == 1 ? &F::ComparerByte : nullptr;
      break;
    case tkChar:
      LFonction = &F::ComparerAnsiChar;
      break;
    case tkEnumeration:
      LFonction = ASize == 1 ? &F::ComparerByte : ASize == 2 ? &F::ComparerWord : nullptr;
      break;
    case tkFloat:
      // Only 8-byte reals: a narrower field would be read beyond its end.
      if (ASize == 8) LFonction = &F::ComparerDouble;
      break;
    case tkSet:
      switch (ASize) {
        case 1: LFonction = &F::ComparerByte; break;
        case 2: LFonction = &F::ComparerEnsembleDeuxOctets; break;
        case 4: LFonction = &F::ComparerEnsembleQuatreOctets; break;
        case 5: LFonction = &F::ComparerEnsembleCinqOctets; break;
        case 6: LFonction = &F::ComparerEnsembleSixOctets; break;
        case 7: LFonction = &F::ComparerEnsembleSeptOctets; break;
        case 8: LFonction = &F::ComparerEnsembleHuitOctets; break;
        case 9: LFonction = &F::ComparerEnsembleNeufOctets; break;
        default:
          if (ASize > 0) return IPtr<IComparateurNonType>(Construire<TComparateurEnsemble>(ASize));
          break;
      }
      break;
    case tkClass:
      LFonction = &F::ComparerObjet;
      break;
    case tkUString:
      LFonction = &F::ComparerTexte;
      break;
    case tkChainePartagee:
      LFonction = &ComparerChainesPartagees;
      break;
    default:
      break;
  }
  return LFonction ? ComparateurDeFonction(LFonction) : nullptr;
}

TArray<std::pair<PTypeInfo, TSerialiseur_>> TInfosGlobalesSerialiseurs::EntreesFixes() {
  using S = TBaseSerialiseur;
  return {{TypeInfo<Cardinal>(), &S::SerialiserCardinal}, {TypeInfo<TDateTime>(), &S::SerialiserTDateTime},
          {TypeInfo<Boolean>(), &S::SerialiserBool},      {TypeInfo<Integer>(), &S::SerialiserInteger},
          {TypeInfo<Double>(), &S::SerialiserDouble},     {TypeInfo<Word>(), &S::SerialiserWord},
          {TypeInfo<Char>(), &S::SerialiserChar},         {TypeInfo<String>(), &S::SerialiserString}};
}

TSerialiseur_ TInfosGlobalesSerialiseurs::CalculerInfo(PTypeInfo T, Integer) {
  if (!T) return nullptr;
  if (const DefaultSerializer* A = PremierAttribut<DefaultSerializer>(T)) return A->Serialisateur();
  // Only serialisers of the type's own width: one of another width would
  // write or read beyond the value.
  switch (T->Kind) {
    case tkInteger: return T->Taille == 4 ? &TBaseSerialiseur::SerialiserInteger : nullptr;
    case tkWChar: return T->Taille == 2 ? &TBaseSerialiseur::SerialiserChar : nullptr;
    case tkFloat: return T->Taille == 8 ? &TBaseSerialiseur::SerialiserDouble : nullptr;
    case tkUString: return &TBaseSerialiseur::SerialiserString;
    case tkChainePartagee: return &SerialiserChainePartagee;
    default: return nullptr;
  }
}

TClassStringReprDecl TInfosGlobalesStringRepr::CalculerInfo(PTypeInfo T, Integer) {
  if (const DefaultStringRepr* A = PremierAttribut<DefaultStringRepr>(T)) return A->StringRepr();
  return nullptr;
}

IPtr<IComparateurNonType> GetComparateurType(PTypeInfo ATypeInfo, Integer ASize) {
  return TInfosGlobalesComparateurs::GetInfo(ATypeInfo, ASize);
}
TSerialiseur_ GetSerialiseurType(PTypeInfo ATypeInfo, Integer ASize) {
  return TInfosGlobalesSerialiseurs::GetInfo(ATypeInfo, ASize);
}
TClassStringReprDecl GetStringReprType(PTypeInfo ATypeInfo, Integer ASize) {
  return TInfosGlobalesStringRepr::GetInfo(ATypeInfo, ASize);
}

}  // namespace cy
