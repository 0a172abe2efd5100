// The vocabulary with which the tables compare, serialise and print the fields
// of their row records by type: an untyped comparer, the comparison and
// serialisation functions of the simple types, the attributes by which a type
// names its own comparer, serialiser or string form, and the generic
// process-wide cache from a type to such per-type information.
#pragma once

#include <mutex>
#include <unordered_map>

#include "foundation/base/ClasseFinalisable.h"
#include "foundation/base/Exception.h"
#include "foundation/base/ObjetInterfacable.h"
#include "foundation/base/TypeInfo.h"
#include "foundation/serialisation/CustomFormateur.h"

namespace cy {

// Compares two values given by address: -1, 0 or 1.
struct IComparateurNonType : virtual IInterface {
  CY_INTERFACE(IComparateurNonType, "{1EB112D2-0307-4DA0-83A4-08D86B787C8E}")
  virtual Integer Comparer(const void* A, const void* B) = 0;
};

using TypeFoncComparaisonNonType = Integer (*)(const void* A, const void* B);

CY_ENUM(TypeModeSerialisation, mSerialise, mDeserialise);

// Writes (mSerialise) or reads (mDeserialise) the value at AContenu.
using TSerialiseur_ = void (*)(TypeModeSerialisation AMode, void* AContenu, IFormatter* AFormateur);

// A comparer over a comparison function.
class TComparateurNonTypeFoncComparaison : public TObjetInterfacable, public virtual IComparateurNonType {
  CY_CLASSE(TComparateurNonTypeFoncComparaison, TObjetInterfacable)
  CY_INTERFACES(IComparateurNonType)
 public:
  explicit TComparateurNonTypeFoncComparaison(TypeFoncComparaisonNonType AFonction) : FFonction(AFonction) {}
  Integer Comparer(const void* A, const void* B) override { return FFonction(A, B); }
  TypeFoncComparaisonNonType Fonction() const { return FFonction; }

 private:
  TypeFoncComparaisonNonType FFonction;
};

// Blocks of ASize bytes compared byte by byte (sets of any size).
class TComparateurEnsemble : public TObjetInterfacable, public virtual IComparateurNonType {
  CY_CLASSE(TComparateurEnsemble, TObjetInterfacable)
  CY_INTERFACES(IComparateurNonType)
 public:
  explicit TComparateurEnsemble(Integer ASize) : FSize(ASize) {}
  Integer Comparer(const void* A, const void* B) override;

 private:
  Integer FSize;
};

// Bytes as unsigned values from the first; the first difference decides.
// A length not above 0 gives 0.
Integer ComparerOctets(const void* A, const void* B, Integer ANombre);

// A new function comparer.
IPtr<IComparateurNonType> ComparateurDeFonction(TypeFoncComparaisonNonType AFonction);

// Comparison functions of the simple types (values given by address).
class TBaseComparer : public TClasseNonInstanciable {
 public:
  static Integer ComparerAnsiChar(const void* A, const void* B);
  static Integer ComparerBoolean(const void* A, const void* B);
  static Integer ComparerByte(const void* A, const void* B);
  static Integer ComparerChar(const void* A, const void* B);
  static Integer ComparerWord(const void* A, const void* B);
  static Integer ComparerCardinal(const void* A, const void* B);
  static Integer ComparerInteger(const void* A, const void* B);
  static Integer ComparerInt64(const void* A, const void* B);
  // Numbers; a comparison involving a NaN gives 0.
  static Integer ComparerDate(const void* A, const void* B);
  // The total order of reals by their bits.
  static Integer ComparerDouble(const void* A, const void* B);
  // The user's locale, ignoring case.
  static Integer ComparerTexte(const void* A, const void* B);
  // Object references as addresses.
  static Integer ComparerObjet(const void* A, const void* B);
  static Integer ComparerTGUID(const void* A, const void* B);
  // Byte arrays: the shorter first, equal lengths byte by byte.
  static Integer ComparerBlob(const void* A, const void* B);
  static Integer ComparerEnsembleDeuxOctets(const void* A, const void* B);
  static Integer ComparerEnsembleQuatreOctets(const void* A, const void* B);
  static Integer ComparerEnsembleCinqOctets(const void* A, const void* B);
  static Integer ComparerEnsembleSixOctets(const void* A, const void* B);
  static Integer ComparerEnsembleSeptOctets(const void* A, const void* B);
  static Integer ComparerEnsembleHuitOctets(const void* A, const void* B);
  static Integer ComparerEnsembleNeufOctets(const void* A, const void* B);
};

// Serialisation functions of the simple types, of the shape of TSerialiseur_.
class TBaseSerialiseur : public TClasseNonInstanciable {
 public:
  static void SerialiserBool(TypeModeSerialisation AMode, void* AContenu, IFormatter* AFormateur);
  static void SerialiserChar(TypeModeSerialisation AMode, void* AContenu, IFormatter* AFormateur);
  static void SerialiserInteger(TypeModeSerialisation AMode, void* AContenu, IFormatter* AFormateur);
  static void SerialiserWord(TypeModeSerialisation AMode, void* AContenu, IFormatter* AFormateur);
  static void SerialiserCardinal(TypeModeSerialisation AMode, void* AContenu, IFormatter* AFormateur);
  static void SerialiserDouble(TypeModeSerialisation AMode, void* AContenu, IFormatter* AFormateur);
  static void SerialiserTDateTime(TypeModeSerialisation AMode, void* AContenu, IFormatter* AFormateur);
  static void SerialiserString(TypeModeSerialisation AMode, void* AContenu, IFormatter* AFormateur);
};

// ---- Declaration classes ----------------------------------------------------------------------
// A declaration class overrides the class-level operations; it is used
// through its class reference, the one stateless instance that
// ClasseDeclaration<T>() gives, and is never instantiated otherwise.
class TComparerDecl {
 public:
  virtual ~TComparerDecl() = default;
  virtual IPtr<IComparateurNonType> GetComparateur() const = 0;
};
class TSerializerDecl {
 public:
  virtual ~TSerializerDecl() = default;
  virtual TSerialiseur_ GetSerialiseur() const = 0;
};
class TStringReprDecl {
 public:
  virtual ~TStringReprDecl() = default;
  virtual String ToStringRepr(const void* AValeur) const = 0;
  // The base changes nothing and answers false.
  virtual bool FromStrinRepr(void* AValeur, const String& ARepr) const;
};
using TClassComparerDecl = const TComparerDecl*;
using TClassSerializerDecl = const TSerializerDecl*;
using TClassStringReprDecl = const TStringReprDecl*;

template <class TDecl>
const TDecl* ClasseDeclaration() {
  static const TDecl sClasse{};
  return &sClasse;
}

// ---- Attributes carried by types ---------------------------------------------------------------
class DefaultComparer : public TObject {
  CY_CLASSE(DefaultComparer, TObject)
 public:
  DefaultComparer() = default;
  explicit DefaultComparer(TClassComparerDecl ADeclComparateur);
  const IPtr<IComparateurNonType>& Comparateur() const { return FComparateur_; }

 private:
  IPtr<IComparateurNonType> FComparateur_;
};

class DefaultSerializer : public TObject {
  CY_CLASSE(DefaultSerializer, TObject)
 public:
  DefaultSerializer() = default;
  explicit DefaultSerializer(TClassSerializerDecl ADeclSerializer);
  TSerialiseur_ Serialisateur() const { return FSerialiseur_; }

 private:
  TSerialiseur_ FSerialiseur_ = nullptr;
};

class DefaultStringRepr : public TObject {
  CY_CLASSE(DefaultStringRepr, TObject)
 public:
  DefaultStringRepr() = default;
  explicit DefaultStringRepr(TClassStringReprDecl ADeclStringRepr) : FStringRepr_(ADeclStringRepr) {}
  TClassStringReprDecl StringRepr() const { return FStringRepr_; }

 private:
  TClassStringReprDecl FStringRepr_ = nullptr;
};

// Places an attribute on a type (kept for the process's life). Meant for
// start-up, before the type's information is asked for.
void DeclarerComparateurType(PTypeInfo AType, TClassComparerDecl ADecl);
void DeclarerSerialiseurType(PTypeInfo AType, TClassSerializerDecl ADecl);
void DeclarerStringReprType(PTypeInfo AType, TClassStringReprDecl ADecl);
// The first attribute of that class on the type, or none.
template <class TAttribut>
const TAttribut* PremierAttribut(PTypeInfo AType) {
  if (!AType) return nullptr;
  for (const TObject* A : AType->Attributs())
    if (A && A->InheritsFrom(&TAttribut::ClassInfo())) return static_cast<const TAttribut*>(A);
  return nullptr;
}

// ---- Per-type caches ----------------------------------------------------------------------------
// TCache derives from TSingletonInfosGlobales<TCache, T> and gives
//   static T CalculerInfo(PTypeInfo ATypeInfo, Integer ASize);
//   static TArray<std::pair<PTypeInfo, T>> EntreesFixes();   (registered when the cache is created)
// An entry is computed once per type (a null type is a valid key) and never replaced.
template <class TCache, class T>
class TSingletonInfosGlobales : public TClasseNonInstanciable {
 public:
  static T GetInfo(PTypeInfo ATypeInfo, Integer ASize) {
    TEtat& E = Etat();
    {
      std::lock_guard<std::recursive_mutex> G(E.Verrou);
      const auto P = E.Infos.find(ATypeInfo);
      if (P != E.Infos.end()) return P->second;
    }
    T LInfo = TCache::CalculerInfo(ATypeInfo, ASize);
    std::lock_guard<std::recursive_mutex> G(E.Verrou);
    // Another thread may have computed it meanwhile: the first entry stays.
    return E.Infos.emplace(ATypeInfo, std::move(LInfo)).first->second;
  }
  // Adds an entry; one already present raises "Doublons non autorisés".
  static void Ajouter(PTypeInfo ATypeInfo, T AInfo) {
    TEtat& E = Etat();
    std::lock_guard<std::recursive_mutex> G(E.Verrou);
    if (!E.Infos.emplace(ATypeInfo, std::move(AInfo)).second) throw EListError(SDuplicateItem);
  }
  static std::size_t Nombre() {
    TEtat& E = Etat();
    std::lock_guard<std::recursive_mutex> G(E.Verrou);
    return E.Infos.size();
  }

 private:
  struct TEtat {
    std::recursive_mutex Verrou;
    std::unordered_map<PTypeInfo, T> Infos;
  };
  static TEtat& Etat() {
    // Kept to the end of the process: tables may still compare during shutdown.
    static TEtat* s = [] {
      TEtat* R = new TEtat;
      for (auto& [LType, LInfo] : TCache::EntreesFixes())
        if (!R->Infos.emplace(LType, std::move(LInfo)).second) throw EListError(SDuplicateItem);
      return R;
    }();
    return *s;
  }
};

}  // namespace cy
