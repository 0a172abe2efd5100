// TProprietes: a small in-memory tree of named, typed values addressed by
// dotted paths, with bindings that read a property into a variable or write
// a variable into a property.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/base/Exception.h"
#include "foundation/base/Types.h"

namespace cy {

class EExceptionPropriete : public Exception { CY_EXCEPTION(EExceptionPropriete, Exception) };
class EExceptionProprieteTypeMismatch : public EExceptionPropriete {
  CY_EXCEPTION(EExceptionProprieteTypeMismatch, EExceptionPropriete)
};
class EExceptionProprieteInexistante : public EExceptionPropriete {
  CY_EXCEPTION(EExceptionProprieteInexistante, EExceptionPropriete)
};
class EExceptionProprietePathInvalide : public EExceptionPropriete {
  CY_EXCEPTION(EExceptionProprietePathInvalide, EExceptionPropriete)
};
// The platform's error of a sorted string list that refuses duplicates.
class EStringListError : public EListError { CY_EXCEPTION(EStringListError, EListError) };

struct TypeByteSet {
  Byte Octets[32] = {};
};

class TProprietes {
 public:
  enum TypeTypeProp : Byte {
    tvInteger = 0,
    tvCardinal = 1,
    tvInt64 = 2,
    tvDouble = 3,
    tvString = 4,
    tvBoolean = 5,
    tvProprietes = 6,
    tvSet = 7,
    tvBlob = 8,
    tvTDateTime = 9,
  };
  enum TypeSensLiaison : Byte { sLire = 0, sEcrire = 1 };

  // A value. Built from a plain value it holds nothing of its own; read from
  // a store it is a view of the stored value (its nested tree or memory
  // block stays the store's).
  struct TypeValeurProp {
    std::string VString;  // UTF-8
    Boolean SeraFinalise = false;
    TypeTypeProp TypeProp = tvInteger;
    union {
      Integer VInteger;
      Cardinal VCardinal;
      Int64 VInt64;
      Double VDouble;
      Double VTDateTime;
      Boolean VBoolean;
      Byte VSet[32];
      TProprietes* VProprietes;
      void* VBuffer;
    };
    Integer VTaille = 0;

    TypeValeurProp() : VSet{} {}
    TypeValeurProp(Integer A) : VSet{} { TypeProp = tvInteger, VInteger = A; }
    TypeValeurProp(Cardinal A) : VSet{} { TypeProp = tvCardinal, VCardinal = A; }
    TypeValeurProp(Int64 A) : VSet{} { TypeProp = tvInt64, VInt64 = A; }
    TypeValeurProp(Double A) : VSet{} { TypeProp = tvDouble, VDouble = A; }
    TypeValeurProp(TDateTime A) : VSet{} { TypeProp = tvTDateTime, VTDateTime = A.Valeur; }
    TypeValeurProp(const String& A);
    TypeValeurProp(const Char* A) : TypeValeurProp(String(A)) {}
    TypeValeurProp(Boolean A) : VSet{} { TypeProp = tvBoolean, VBoolean = A; }
    TypeValeurProp(TProprietes* A) : VSet{} { TypeProp = tvProprietes, VProprietes = A; }

    // Exact kind checks ("Type mismatch : %d attendu %d trouvé").
    Integer AsInteger() const;
    Cardinal AsCardinal() const;
    Int64 AsInt64() const;
    Double AsDouble() const;
    TDateTime AsDateTime() const;
    String AsString() const;
    Boolean AsBoolean() const;
    TProprietes* AsProprietes() const;
    void VerifierType(TypeTypeProp AAttendu) const;
  };

  // The stored form of a value: owns its nested tree or memory block.
  class TValeurProp {
   public:
    // A copy of AVal: a memory block is copied, a nested tree deep-copied.
    explicit TValeurProp(const TypeValeurProp& AVal);
    static std::unique_ptr<TValeurProp> CreateSet(Integer ATaille, const void* ASet);
    static std::unique_ptr<TValeurProp> CreateBlob(const void* ABuffer, Integer ATaille);
    static std::unique_ptr<TValeurProp> CreateBlobVide();
    // Takes a tree over.
    static std::unique_ptr<TValeurProp> CreateProprietes(std::unique_ptr<TProprietes> AProps);
    ~TValeurProp();
    TValeurProp(const TValeurProp&) = delete;
    TValeurProp& operator=(const TValeurProp&) = delete;

    const TypeValeurProp& Valeur() const noexcept { return FValeur; }
    // A view of the value (SeraFinalise False).
    TypeValeurProp Vue() const;

   private:
    TValeurProp() = default;
    void Finaliser();
    TypeValeurProp FValeur;
  };

  TProprietes() = default;
  ~TProprietes();
  TProprietes(const TProprietes&) = delete;
  TProprietes& operator=(const TProprietes&) = delete;

  void Vider();
  // Stores a value object, taking it over; with AModifiable an existing
  // name's value is replaced, otherwise an existing name fails.
  void SetValeur(const String& APathProp, std::unique_ptr<TValeurProp> AValeur, Boolean AModifiable);
  void Ajouter(const String& APathProp, const TypeValeurProp& AVal);
  void Affecter(const String& APathProp, const TypeValeurProp& AVal);
  void AjouterSet(const String& APathProp, const void* ASet, Integer ATaille);
  void AjouterBlob(const String& APathProp, const void* ABuffer, Integer ATaille);
  // Stores a nested tree, taking it over.
  void AjouterProprietes(const String& APathProp, std::unique_ptr<TProprietes> AProps);

  // True with a view of the value when the path exists.
  Boolean Lire(const String& APathProp, TypeValeurProp& AValeur) const;
  Boolean Existe(const String& APathProp) const {
    TypeValeurProp L;
    return Lire(APathProp, L);
  }

  void Lier(const String& APathProp, Integer& AVal, TypeSensLiaison AMode);
  void Lier(const String& APathProp, Cardinal& AVal, TypeSensLiaison AMode);
  void Lier(const String& APathProp, Int64& AVal, TypeSensLiaison AMode);
  void Lier(const String& APathProp, TDateTime& AVal, TypeSensLiaison AMode);
  void Lier(const String& APathProp, String& AVal, TypeSensLiaison AMode);
  void Lier(const String& APathProp, Boolean& AVal, TypeSensLiaison AMode);
  // A one-byte enumeration: written as its ordinal, read back as the low
  // byte of the stored value without kind check.
  template <class E>
    requires(std::is_enum_v<E> && sizeof(E) == 1)
  void LierEnum(const String& APathProp, E& AVal, TypeSensLiaison AMode) {
    Byte L = static_cast<Byte>(AVal);
    LierOctet(APathProp, L, AMode);
    AVal = static_cast<E>(L);
  }
  void LierSet(const String& APathProp, void* AVal, Integer ATaille, TypeSensLiaison AMode);
  Boolean GetSet(const String& APathProp, void* ASet, Integer ATaille) const;

  Integer NbProprietes() const noexcept { return static_cast<Integer>(FProps.size()); }
  void GetPropNumero(Integer ANumero, String& ANom, TypeValeurProp& AValeur) const;

  // Walks the values of the whole tree (nested trees are walked through),
  // names joined by ".".
  class TEnumerateurProprietes {
   public:
    explicit TEnumerateurProprietes(const TProprietes* AProps, String APrefixe = String());
    ~TEnumerateurProprietes();
    Boolean MoveNext();
    std::pair<String, TypeValeurProp> GetCurrent() const;

   private:
    const TProprietes* Props;
    Integer Indice = -1;
    String Prefixe;
    std::unique_ptr<TEnumerateurProprietes> Fils;
  };
  TEnumerateurProprietes GetEnumerator() const { return TEnumerateurProprietes(this); }

 private:
  using TEntree = std::pair<String, std::unique_ptr<TValeurProp>>;
  Boolean Chercher(const String& ANom, Integer& APos) const;
  void LierOctet(const String& APathProp, Byte& AVal, TypeSensLiaison AMode);
  template <class T, class F>
  void LierValeur(const String& APathProp, T& AVal, TypeSensLiaison AMode, F ALecture);

  std::vector<TEntree> FProps;  // sorted by name, case-insensitive, no duplicates
};

}  // namespace cy
