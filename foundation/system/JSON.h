// The JSON document model: objects (ordered name/value pairs), arrays,
// strings, numbers (kept as their text), true, false and null. A parent owns
// its pairs and values. Text is parsed with size and depth limits; malformed
// input gives no value and an error text, never an exception or a crash.
#pragma once

#include <string>

#include "foundation/base/Classe.h"

namespace cy {

class TJSONValue : public TObject {
  CY_CLASSE(TJSONValue, TObject)
 public:
  // The compact JSON text of the value, in UTF-8.
  std::string ToJSONUtf8() const;
  String ToJSON() const;
  // The value as text: a string's content, a number's text, "true", "false", "null".
  virtual String Value() const { return String(); }
  // A deep copy, owned by the caller.
  virtual TJSONValue* Clone() const = 0;
  virtual void Ecrire(std::string& ASortie) const = 0;

  // Parses a JSON text of any kind; none (and AErreur set) when it does not
  // parse, is larger than ATailleMax bytes or nests deeper than AProfondeurMax.
  static TJSONValue* ParseJSONValue(std::string_view AUtf8, String* AErreur = nullptr);
  static TJSONValue* ParseJSONValue(const String& ATexte, String* AErreur = nullptr);
  // The limits of every later parse (64 MiB and 256 levels unless set).
  static void DefinirLimites(std::size_t ATailleMax, std::size_t AProfondeurMax);
};

class TJSONString : public TJSONValue {
  CY_CLASSE(TJSONString, TJSONValue)
 public:
  TJSONString() = default;
  explicit TJSONString(String AValeur) : FValeur(std::move(AValeur)) {}
  String Value() const override { return FValeur; }
  TJSONValue* Clone() const override { return Construire<TJSONString>(FValeur); }
  void Ecrire(std::string& ASortie) const override;

 protected:
  String FValeur;
};

// A number keeps the text it was read or written with.
class TJSONNumber : public TJSONString {
  CY_CLASSE(TJSONNumber, TJSONString)
 public:
  TJSONNumber() : TJSONString(u"0") {}
  explicit TJSONNumber(String ATexte) : TJSONString(std::move(ATexte)) {}
  explicit TJSONNumber(Int64 AValeur);
  explicit TJSONNumber(UInt64 AValeur);
  explicit TJSONNumber(Integer AValeur) : TJSONNumber(static_cast<Int64>(AValeur)) {}
  explicit TJSONNumber(Cardinal AValeur) : TJSONNumber(static_cast<Int64>(AValeur)) {}
  // Finite values only (the general float form); callers check.
  explicit TJSONNumber(Double AValeur);
  TJSONValue* Clone() const override { return Construire<TJSONNumber>(FValeur); }
  void Ecrire(std::string& ASortie) const override;
};

class TJSONBool : public TJSONValue {
  CY_CLASSE(TJSONBool, TJSONValue)
 public:
  explicit TJSONBool(bool AValeur = false) : FValeur(AValeur) {}
  bool AsBoolean() const { return FValeur; }
  String Value() const override { return FValeur ? u"true" : u"false"; }
  void Ecrire(std::string& ASortie) const override { ASortie += FValeur ? "true" : "false"; }
  TJSONValue* Clone() const override;

 private:
  bool FValeur;
};

class TJSONTrue : public TJSONBool {
  CY_CLASSE(TJSONTrue, TJSONBool)
 public:
  TJSONTrue() : TJSONBool(true) {}
};

class TJSONFalse : public TJSONBool {
  CY_CLASSE(TJSONFalse, TJSONBool)
 public:
  TJSONFalse() : TJSONBool(false) {}
};

class TJSONNull : public TJSONValue {
  CY_CLASSE(TJSONNull, TJSONValue)
 public:
  String Value() const override { return u"null"; }
  void Ecrire(std::string& ASortie) const override { ASortie += "null"; }
  TJSONValue* Clone() const override { return Construire<TJSONNull>(); }
};

// A name and its value; the pair owns the value.
class TJSONPair : public TObject {
  CY_CLASSE(TJSONPair, TObject)
 public:
  TJSONPair() = default;
  TJSONPair(String ANom, TJSONValue* AValeur) : FNom(std::move(ANom)), FValeur(AValeur) {}
  ~TJSONPair() override;
  TJSONPair(const TJSONPair&) = delete;
  TJSONPair& operator=(const TJSONPair&) = delete;
  const String& Nom() const { return FNom; }
  TJSONValue* JsonValue() const { return FValeur; }

 private:
  String FNom;
  TJSONValue* FValeur = nullptr;
};

class TJSONObject : public TJSONValue {
  CY_CLASSE(TJSONObject, TJSONValue)
 public:
  TJSONObject() = default;
  ~TJSONObject() override;
  TJSONObject(const TJSONObject&) = delete;
  TJSONObject& operator=(const TJSONObject&) = delete;

  Integer Count() const { return static_cast<Integer>(FPaires.size()); }
  TJSONPair* Pairs(Integer AIndice) const { return FPaires.at(static_cast<std::size_t>(AIndice)); }
  // Adds at the end; the object owns the pair (and its value) from now on.
  TJSONObject* AddPair(TJSONPair* APaire);
  TJSONObject* AddPair(const String& ANom, TJSONValue* AValeur);
  // The first pair of that exact name, none when absent.
  TJSONPair* Get(const String& ANom) const;
  TJSONValue* GetValue(const String& ANom) const;
  // Takes the first pair of that name out of the object; the caller frees it.
  TJSONPair* RemovePair(const String& ANom);
  TJSONValue* Clone() const override;
  void Ecrire(std::string& ASortie) const override;

 private:
  TArray<TJSONPair*> FPaires;
};

class TJSONArray : public TJSONValue {
  CY_CLASSE(TJSONArray, TJSONValue)
 public:
  TJSONArray() = default;
  ~TJSONArray() override;
  TJSONArray(const TJSONArray&) = delete;
  TJSONArray& operator=(const TJSONArray&) = delete;

  Integer Count() const { return static_cast<Integer>(FItems.size()); }
  TJSONValue* Items(Integer AIndice) const { return FItems.at(static_cast<std::size_t>(AIndice)); }
  // The array owns the value from now on.
  TJSONArray* Add(TJSONValue* AValeur);
  TJSONValue* Clone() const override;
  void Ecrire(std::string& ASortie) const override;

 private:
  TArray<TJSONValue*> FItems;
};

}  // namespace cy
