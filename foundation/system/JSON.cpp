// JSON document model; parsing goes through nlohmann-json's SAX parser (which
// keeps its own nesting on the heap), building our values directly.
#include "foundation/system/JSON.h"

#include <nlohmann/json.hpp>

#include <atomic>

#include "foundation/base/Chaine.h"
#include "foundation/base/Hexadecimal.h"
#include "foundation/base/Format.h"
#include "foundation/base/ResourceString.h"

namespace cy {

namespace {

CY_RESOURCESTRING(JSON, SJSONIncorrect, u"Texte JSON incorrect à l'octet %d : %s");
CY_RESOURCESTRING(JSON, SJSONTropGrand, u"Texte JSON trop grand (%d octets, au plus %d)");
CY_RESOURCESTRING(JSON, SJSONTropProfond, u"Texte JSON trop imbriqué (plus de %d niveaux)");

std::atomic<std::size_t> gTailleMax{64u * 1024u * 1024u};
std::atomic<std::size_t> gProfondeurMax{256};

void EcrireChaine(const String& S, std::string& ASortie) {
  const std::string U = UTF8Encode(S);
  ASortie += '"';
  for (unsigned char C : U) {
    switch (C) {
      case '"': ASortie += "\\\""; break;
      case '\\': ASortie += "\\\\"; break;
      case '\b': ASortie += "\\b"; break;
      case '\f': ASortie += "\\f"; break;
      case '\n': ASortie += "\\n"; break;
      case '\r': ASortie += "\\r"; break;
      case '\t': ASortie += "\\t"; break;
      default:
        if (C < 0x20) {
          ASortie += "\\u00";
          ASortie += ChiffreHexa(C >> 4, false);
          ASortie += ChiffreHexa(C, false);
        } else {
          ASortie += static_cast<char>(C);
        }
    }
  }
  ASortie += '"';
}

// Builds the tree from the parser's events.
class TConstructeurSax {
 public:
  using number_integer_t = nlohmann::json::number_integer_t;
  using number_unsigned_t = nlohmann::json::number_unsigned_t;
  using number_float_t = nlohmann::json::number_float_t;
  using string_t = nlohmann::json::string_t;
  using binary_t = nlohmann::json::binary_t;

  explicit TConstructeurSax(std::size_t AProfondeurMax) : FProfondeurMax(AProfondeurMax) {}
  ~TConstructeurSax() {
    if (FRacine) FRacine->Free();
  }

  bool null() { return Ajouter(Construire<TJSONNull>()); }
  bool boolean(bool V) { return Ajouter(V ? static_cast<TJSONValue*>(Construire<TJSONTrue>()) : Construire<TJSONFalse>()); }
  bool number_integer(number_integer_t V) { return Ajouter(Construire<TJSONNumber>(static_cast<Int64>(V))); }
  bool number_unsigned(number_unsigned_t V) { return Ajouter(Construire<TJSONNumber>(static_cast<UInt64>(V))); }
  bool number_float(number_float_t, const string_t& S) { return Ajouter(Construire<TJSONNumber>(UTF8ToString(S))); }
  bool string(string_t& S) { return Ajouter(Construire<TJSONString>(UTF8ToString(S))); }
  bool binary(binary_t&) { return false; }
  bool start_object(std::size_t) { return Ouvrir(Construire<TJSONObject>()); }
  bool key(string_t& S) {
    FCle = UTF8ToString(S);
    return true;
  }
  bool end_object() {
    FPile.pop_back();
    return true;
  }
  bool start_array(std::size_t) { return Ouvrir(Construire<TJSONArray>()); }
  bool end_array() {
    FPile.pop_back();
    return true;
  }
  bool parse_error(std::size_t APosition, const std::string&, const nlohmann::json::exception& E) {
    FErreur = Format(LoadResString(SJSONIncorrect), static_cast<Int64>(APosition), UTF8ToString(E.what()));
    return false;
  }

  TJSONValue* Extraire() {
    TJSONValue* R = FRacine;
    FRacine = nullptr;
    return R;
  }
  const String& Erreur() const { return FErreur; }

 private:
  bool Ouvrir(TJSONValue* AConteneur) {
    if (FPile.size() >= FProfondeurMax) {
      AConteneur->Free();
      FErreur = Format(LoadResString(SJSONTropProfond), static_cast<Int64>(FProfondeurMax));
      return false;
    }
    if (!Ajouter(AConteneur)) return false;
    FPile.push_back(AConteneur);
    return true;
  }
  bool Ajouter(TJSONValue* V) {
    if (FPile.empty()) {
      if (FRacine) FRacine->Free();
      FRacine = V;
      return true;
    }
    TJSONValue* P = FPile.back();
    if (P->InheritsFrom(&TJSONObject::ClassInfo()))
      static_cast<TJSONObject*>(P)->AddPair(FCle, V);
    else
      static_cast<TJSONArray*>(P)->Add(V);
    return true;
  }

  std::size_t FProfondeurMax;
  TJSONValue* FRacine = nullptr;
  TArray<TJSONValue*> FPile;  // open containers, not owned (the root owns them)
  String FCle;
  String FErreur;
};

}  // namespace

// ---- Values ------------------------------------------------------------------------

std::string TJSONValue::ToJSONUtf8() const {
  std::string R;
  Ecrire(R);
  return R;
}

String TJSONValue::ToJSON() const { return UTF8ToString(ToJSONUtf8()); }

TJSONValue* TJSONValue::ParseJSONValue(std::string_view AUtf8, String* AErreur) {
  const std::size_t LTailleMax = gTailleMax.load();
  if (AUtf8.size() > LTailleMax) {
    if (AErreur)
      *AErreur = Format(LoadResString(SJSONTropGrand), static_cast<Int64>(AUtf8.size()), static_cast<Int64>(LTailleMax));
    return nullptr;
  }
  TConstructeurSax LSax(gProfondeurMax.load());
  bool LOk = false;
  try {
    LOk = nlohmann::json::sax_parse(AUtf8.begin(), AUtf8.end(), &LSax, nlohmann::json::input_format_t::json, true);
  } catch (const std::exception& E) {
    if (AErreur) *AErreur = UTF8ToString(E.what());
    return nullptr;
  }
  if (!LOk) {
    if (AErreur) *AErreur = LSax.Erreur();
    return nullptr;
  }
  if (AErreur) AErreur->clear();
  return LSax.Extraire();
}

TJSONValue* TJSONValue::ParseJSONValue(const String& ATexte, String* AErreur) {
  return ParseJSONValue(std::string_view(UTF8Encode(ATexte)), AErreur);
}

void TJSONValue::DefinirLimites(std::size_t ATailleMax, std::size_t AProfondeurMax) {
  gTailleMax = ATailleMax;
  gProfondeurMax = AProfondeurMax;
}

void TJSONString::Ecrire(std::string& ASortie) const { EcrireChaine(FValeur, ASortie); }

TJSONNumber::TJSONNumber(Int64 AValeur) : TJSONString(IntToStr(AValeur)) {}
TJSONNumber::TJSONNumber(UInt64 AValeur) : TJSONString(UIntToStr(AValeur)) {}
TJSONNumber::TJSONNumber(Double AValeur) : TJSONString(FloatToStrGeneral(AValeur)) {}

void TJSONNumber::Ecrire(std::string& ASortie) const { ASortie += UTF8Encode(FValeur); }

TJSONValue* TJSONBool::Clone() const {
  if (FValeur) return Construire<TJSONTrue>();
  return Construire<TJSONFalse>();
}

TJSONPair::~TJSONPair() {
  if (FValeur) FValeur->Free();
}

TJSONObject::~TJSONObject() {
  for (TJSONPair* P : FPaires) P->Free();
}

TJSONObject* TJSONObject::AddPair(TJSONPair* APaire) {
  if (APaire) FPaires.push_back(APaire);
  return this;
}

TJSONObject* TJSONObject::AddPair(const String& ANom, TJSONValue* AValeur) {
  return AddPair(Construire<TJSONPair>(ANom, AValeur));
}

TJSONPair* TJSONObject::Get(const String& ANom) const {
  for (TJSONPair* P : FPaires)
    if (P->Nom() == ANom) return P;
  return nullptr;
}

TJSONValue* TJSONObject::GetValue(const String& ANom) const {
  TJSONPair* P = Get(ANom);
  return P ? P->JsonValue() : nullptr;
}

TJSONPair* TJSONObject::RemovePair(const String& ANom) {
  for (auto I = FPaires.begin(); I != FPaires.end(); ++I) {
    if ((*I)->Nom() == ANom) {
      TJSONPair* P = *I;
      FPaires.erase(I);
      return P;
    }
  }
  return nullptr;
}

TJSONValue* TJSONObject::Clone() const {
  TJSONObject* R = Construire<TJSONObject>();
  for (TJSONPair* P : FPaires) R->AddPair(P->Nom(), P->JsonValue() ? P->JsonValue()->Clone() : Construire<TJSONNull>());
  return R;
}

void TJSONObject::Ecrire(std::string& ASortie) const {
  ASortie += '{';
  bool LPremier = true;
  for (TJSONPair* P : FPaires) {
    if (!LPremier) ASortie += ',';
    LPremier = false;
    EcrireChaine(P->Nom(), ASortie);
    ASortie += ':';
    if (P->JsonValue())
      P->JsonValue()->Ecrire(ASortie);
    else
      ASortie += "null";
  }
  ASortie += '}';
}

TJSONArray::~TJSONArray() {
  for (TJSONValue* V : FItems) V->Free();
}

TJSONArray* TJSONArray::Add(TJSONValue* AValeur) {
  if (AValeur) FItems.push_back(AValeur);
  return this;
}

TJSONValue* TJSONArray::Clone() const {
  TJSONArray* R = Construire<TJSONArray>();
  for (TJSONValue* V : FItems) R->Add(V->Clone());
  return R;
}

void TJSONArray::Ecrire(std::string& ASortie) const {
  ASortie += '[';
  bool LPremier = true;
  for (TJSONValue* V : FItems) {
    if (!LPremier) ASortie += ',';
    LPremier = false;
    V->Ecrire(ASortie);
  }
  ASortie += ']';
}

}  // namespace cy
