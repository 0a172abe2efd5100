// Field descriptions of row records (where a field lies, how wide it is, how
// two values compare and how one reads as text), found by name, including the
// fields of sub-records and the elements of static arrays; the comparer of two
// records over an ordered list of key fields; and the per-type caches of
// comparers, serialisers and string forms.
#pragma once

#include <memory>
#include <unordered_map>

#include "foundation/serialisation/AttributsTypes.h"

namespace cy {

CY_ENUM(TypeModeFiltreChamps, mfRaw, mfStd);

class EExceptionErreurCreationIndex : public Exception {
  CY_EXCEPTION(EExceptionErreurCreationIndex, Exception)
};

CY_RESOURCESTRING(InfosChamps, SChampInexistant,
                  u"Erreur lors de la création de l'index : Champ \"%s\" inexistant ou infos RTTI non renseignées ! : ");
CY_RESOURCESTRING(InfosChamps, SPasDeComparateur,
                  u"Erreur lors de la création de l'index : pas de comparateur pour le champ \"%s\"");
CY_RESOURCESTRING(InfosChamps, SContenuInvalide, u"<Invalide, exception dans TInfoChamp.StrContenuChamp>");

// One field of a record (owned by its TInfosChamps).
class TInfoChamp {
 public:
  TInfoChamp(TInfoChamp* AParent, const String& ANom, Integer AOffset, Integer ASize, PTypeInfo ATypeInfo);
  TInfoChamp(const TInfoChamp&) = delete;
  TInfoChamp& operator=(const TInfoChamp&) = delete;

  const String& NomChamp() const { return FNomChamp; }
  TInfoChamp* Parent() const { return FParent; }
  Integer Offset() const { return FOffset; }
  Integer Size() const { return FSize; }
  PTypeInfo TypeInfo() const { return FTypeInfo; }
  TTypeKind TypeKind() const { return FTypeKind; }
  const IPtr<IComparateurNonType>& Comparateur() const { return FComparateur; }
  // Gives the field the comparer of its owner (a table whose field values need
  // the table's own state to compare, such as its cipher). Field comparers
  // copy the comparer when they are built, so the owner sets it first.
  void SetComparateur(IPtr<IComparateurNonType> AComparateur) { FComparateur = std::move(AComparateur); }
  TSerialiseur_ Serialiseur() const { return FSerialiseur; }
  TClassStringReprDecl StringRepr() const { return FStringRepr; }
  const TArray<String>& ValeursEnum() const { return FValeursEnum; }

  // The parent or an ancestor above it has a string form.
  bool Parent_Has_Repr() const;
  bool EstRetenu(TypeModeFiltreChamps AFiltre) const;
  // The field's value in the record at AData as text; never raises.
  String StrContenuChamp(const void* AData) const;
  // An enumeration value within its type's bounds (true for other kinds).
  bool CheckValue(const void* AData) const;
  // Name + " @" + offset + " : " + kind.
  String ToString() const;

 private:
  friend class TInfosChamps;
  friend void AjouterChampsDuType(class TInfosChamps&, TInfoChamp*, PTypeInfo, const String&, Integer);
  String FNomChamp;
  TInfoChamp* FParent;
  Integer FOffset;
  Integer FSize;
  PTypeInfo FTypeInfo;
  TTypeKind FTypeKind;
  IPtr<IComparateurNonType> FComparateur;
  TSerialiseur_ FSerialiseur = nullptr;
  TClassStringReprDecl FStringRepr = nullptr;
  TArray<String> FValeursEnum;
};

// The descriptions of all fields of one record type.
class TInfosChamps {
 public:
  TInfosChamps() = default;
  TInfosChamps(const TInfosChamps&) = delete;
  TInfosChamps& operator=(const TInfosChamps&) = delete;

  // Takes the description over; a name equal without case raises "Doublons non autorisés".
  void AjouterChamp(std::unique_ptr<TInfoChamp> AChamp);
  // The description of a name (without case), or null.
  TInfoChamp* GetInfoChamp(const String& ANomChamp) const;
  // The name with its first "[*]" expanded over the array's indexes.
  TArray<TInfoChamp*> GetChamps(const String& ANomChamp) const;
  TArray<TInfoChamp*> GetListeChamps() const;
  TArray<String> GetNomChamps() const;
  TArray<String> NomsChamps(TypeModeFiltreChamps AFiltre) const;
  TArray<String> StrContenuSimple(const void* AData, TypeModeFiltreChamps AFiltre) const;
  TArray<String> ContenuInexistant(TypeModeFiltreChamps AFiltre) const;
  String ToString() const;

 private:
  std::unordered_map<String, TInfoChamp*> FChampsParNom;
  TArray<std::unique_ptr<TInfoChamp>> FChamps;
};

// The same on descriptions that may be absent: null for null.
TInfoChamp* GetInfoChamp(const TInfosChamps* AInfos, const String& ANomChamp);

// Adds the descriptions of the fields of a record type (nothing for another kind).
void AjouterChampsDuType(TInfosChamps& AInfos, TInfoChamp* AParent, PTypeInfo ATypeInfo, const String& APrefixe,
                         Integer ABase);
// A new TInfosChamps of the record type; empty for null or another kind.
std::unique_ptr<TInfosChamps> ConstruireInfosChamps(PTypeInfo ATypeInfo);
template <class T>
std::unique_ptr<TInfosChamps> ConstruireInfosChamps() {
  return ConstruireInfosChamps(::cy::TypeInfo<T>());
}

// One key of a field comparer.
struct TypeComparateur {
  TInfoChamp* FField = nullptr;
  Integer FOffset = 0;
  IPtr<IComparateurNonType> FComparateur;
  Boolean FInverse = false;

  Integer AppliquerComparateur(const void* ARecord1, const void* ARecord2) const {
    const Integer R = FComparateur->Comparer(static_cast<const Byte*>(ARecord1) + FOffset,
                                             static_cast<const Byte*>(ARecord2) + FOffset);
    return FInverse ? static_cast<Integer>(0u - static_cast<Cardinal>(R)) : R;
  }
  String ToString() const;
};

// The comparer of two records over an ordered list of key fields. Keeps plain
// references to the descriptions: it must not outlive its TInfosChamps.
class TComparateurChamps {
 public:
  // "!Nom" descending, "Nom^" text without case or accents; raises
  // EExceptionErreurCreationIndex for an unknown field or one without comparer.
  static std::unique_ptr<TComparateurChamps> CreerDepuisChamps(const TArray<String>& AChamps,
                                                               const TInfosChamps* AInfosChamps);
  static std::unique_ptr<TComparateurChamps> CreerDepuisInfosChamps(const TArray<TInfoChamp*>& ATableauChamps);

  // Over the first ALevel keys (all when ALevel <= 0 or above the key count).
  Integer ComparerArticles(const void* ARecord1, const void* ARecord2, Integer ALevel = 0) const {
    const Integer N = (ALevel <= 0 || ALevel > FNbChamps) ? FNbChamps : ALevel;
    for (Integer I = 0; I < N; ++I)
      if (const Integer R = FComparateurs[static_cast<std::size_t>(I)].AppliquerComparateur(ARecord1, ARecord2))
        return R;
    return 0;
  }
  // The key fields whose values differ (fields covered by a compared parent left out).
  TArray<TInfoChamp*> CompareContenusGaranti_(const void* AContenu1, const void* AContenu2) const;
  TArray<TInfoChamp*> GetChamps() const;
  Integer NbChamps() const { return FNbChamps; }
  String ToString() const;

 private:
  TArray<TypeComparateur> FComparateurs;
  Integer FNbChamps = 0;
};

bool ChampPresent(const TInfoChamp* AChamp, const TArray<TInfoChamp*>& ATableau);
bool AChampsEnCommun(const TArray<TInfoChamp*>& A, const TArray<TInfoChamp*>& B);

// ---- Per-type caches ----------------------------------------------------------------------------
class TInfosGlobalesComparateurs : public TSingletonInfosGlobales<TInfosGlobalesComparateurs, IPtr<IComparateurNonType>> {
 public:
  static IPtr<IComparateurNonType> CalculerInfo(PTypeInfo ATypeInfo, Integer ASize);
  static TArray<std::pair<PTypeInfo, IPtr<IComparateurNonType>>> EntreesFixes();
};
class TInfosGlobalesSerialiseurs : public TSingletonInfosGlobales<TInfosGlobalesSerialiseurs, TSerialiseur_> {
 public:
  static TSerialiseur_ CalculerInfo(PTypeInfo ATypeInfo, Integer ASize);
  static TArray<std::pair<PTypeInfo, TSerialiseur_>> EntreesFixes();
};
class TInfosGlobalesStringRepr : public TSingletonInfosGlobales<TInfosGlobalesStringRepr, TClassStringReprDecl> {
 public:
  static TClassStringReprDecl CalculerInfo(PTypeInfo ATypeInfo, Integer ASize);
  static TArray<std::pair<PTypeInfo, TClassStringReprDecl>> EntreesFixes() { return {}; }
};

// The comparer, serialiser and string form of a type (null when it has none).
// The first request for a type decides for all later ones.
IPtr<IComparateurNonType> GetComparateurType(PTypeInfo ATypeInfo, Integer ASize);
TSerialiseur_ GetSerialiseurType(PTypeInfo ATypeInfo, Integer ASize);
TClassStringReprDecl GetStringReprType(PTypeInfo ATypeInfo, Integer ASize);

}  // namespace cy
