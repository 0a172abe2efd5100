// Dotted-path access to JSON objects.
#include "foundation/system/JSONUtilitaire.h"

#include <bit>
#include <cmath>

#include "foundation/base/Chaine.h"
#include "foundation/system/UtilitairesChaines.h"

namespace cy {

namespace {

constexpr Integer cTailleMaxParDefaut = 10000;
constexpr UInt64 cDureeVide = 0xFFF8000000000000ULL;

String VersLF(const String& S) {
  String R;
  R.reserve(S.size());
  for (std::size_t I = 0; I < S.size(); ++I) {
    if (S[I] == u'\r') {
      R += u'\n';
      if (I + 1 < S.size() && S[I + 1] == u'\n') ++I;
    } else {
      R += S[I];
    }
  }
  return R;
}

String VersCRLF(const String& S) {
  String R;
  R.reserve(S.size() + S.size() / 8);
  for (std::size_t I = 0; I < S.size(); ++I) {
    if (S[I] == u'\r') {
      R += u"\r\n";
      if (I + 1 < S.size() && S[I + 1] == u'\n') ++I;
    } else if (S[I] == u'\n') {
      R += u"\r\n";
    } else {
      R += S[I];
    }
  }
  return R;
}

template <class T>
bool EstDe(const TJSONValue* V) {
  return V && V->InheritsFrom(&T::ClassInfo());
}

const TJSONNumber* Nombre(const TJSONObject* AJSON, const String& AChemin) {
  const TJSONPair* P = TJSONUtilitaire::TrouverPaire(AJSON, AChemin);
  return P && EstDe<TJSONNumber>(P->JsonValue()) ? static_cast<const TJSONNumber*>(P->JsonValue()) : nullptr;
}

bool ConvertirInteger(const String& ATexte, Integer& AVal) {
  Int64 V;
  // Plain JSON integer literals only: no fraction, no exponent.
  if (ATexte.find_first_of(u".eE") != String::npos || !TryStrToInt64(ATexte, V) || V < INT32_MIN || V > INT32_MAX)
    return false;
  AVal = static_cast<Integer>(V);
  return true;
}

bool ConvertirCardinal(const String& ATexte, Cardinal& AVal) {
  Int64 V;
  if (ATexte.find_first_of(u".eE") != String::npos || !TryStrToInt64(ATexte, V) || V < 0 || V > 0xFFFFFFFFLL)
    return false;
  AVal = static_cast<Cardinal>(V);
  return true;
}

}  // namespace

TJSONObject* TJSONUtilitaire::Parse(const String& AChaine) {
  TJSONValue* V = ParseToTJSONValue(AChaine);
  if (EstDe<TJSONObject>(V)) return static_cast<TJSONObject*>(V);
  if (V) V->Free();
  return nullptr;
}

TJSONValue* TJSONUtilitaire::ParseToTJSONValue(const String& AChaine) {
  try {
    return TJSONValue::ParseJSONValue(AChaine);
  } catch (...) {
    return nullptr;
  }
}

String TJSONUtilitaire::ToStr(const TJSONValue* AJSON) {
  if (!AJSON) return String();
  try {
    return AJSON->ToJSON();
  } catch (...) {
    return String();
  }
}

TJSONObject* TJSONUtilitaire::ObjetParent(const TJSONObject* AJSON, const String& AChemin, bool ACreer) {
  if (!AJSON) return nullptr;
  const TArray<String> LParties = DecouperChaine(AChemin, u".");
  TJSONObject* LCourant = const_cast<TJSONObject*>(AJSON);
  for (std::size_t I = 0; I + 1 < LParties.size(); ++I) {
    TJSONValue* V = LCourant->GetValue(LParties[I]);
    if (EstDe<TJSONObject>(V)) {
      LCourant = static_cast<TJSONObject*>(V);
      continue;
    }
    if (!ACreer) return nullptr;
    if (TJSONPair* P = LCourant->RemovePair(LParties[I])) P->Free();
    TJSONObject* LNouveau = Construire<TJSONObject>();
    LCourant->AddPair(LParties[I], LNouveau);
    LCourant = LNouveau;
  }
  return LCourant;
}

TJSONPair* TJSONUtilitaire::TrouverPaire(const TJSONObject* AJSON, const String& AChemin) {
  TJSONObject* O = ObjetParent(AJSON, AChemin, false);
  if (!O) return nullptr;
  const TArray<String> LParties = DecouperChaine(AChemin, u".");
  return O->Get(LParties.back());
}

TJSONObject* TJSONUtilitaire::AddPair(TJSONObject* AJSON, const String& Str, TJSONValue* Val) {
  const String LChemin = Trim(Str);
  if (!Val || !AJSON || LChemin.empty()) return nullptr;
  TJSONObject* O = ObjetParent(AJSON, LChemin, true);
  const TArray<String> LParties = DecouperChaine(LChemin, u".");
  if (TJSONPair* P = O->RemovePair(LParties.back())) P->Free();
  O->AddPair(LParties.back(), Val);
  return O;
}

namespace {
// Hands a new value to AddPair and frees it when it was refused.
TJSONObject* Poser(TJSONObject* AJSON, const String& AChemin, TJSONValue* V) {
  TJSONObject* R = TJSONUtilitaire::AddPair(AJSON, AChemin, V);
  if (!R) V->Free();
  return R;
}
}  // namespace

TJSONObject* TJSONUtilitaire::SetString(TJSONObject* AJSON, const String& Str, const String& Val) {
  return Poser(AJSON, Str, Construire<TJSONString>(VersLF(Val)));
}

TJSONObject* TJSONUtilitaire::SetInteger(TJSONObject* AJSON, const String& Str, Integer Val) {
  return Poser(AJSON, Str, Construire<TJSONNumber>(static_cast<Int64>(Val)));
}

TJSONObject* TJSONUtilitaire::SetCardinal(TJSONObject* AJSON, const String& Str, Cardinal Val) {
  return Poser(AJSON, Str, Construire<TJSONNumber>(static_cast<Int64>(Val)));
}

TJSONObject* TJSONUtilitaire::SetInt64(TJSONObject* AJSON, const String& Str, Int64 Val) {
  return Poser(AJSON, Str, Construire<TJSONNumber>(Val));
}

TJSONObject* TJSONUtilitaire::SetDouble(TJSONObject* AJSON, const String& Str, Double Val) {
  if (!std::isfinite(Val)) return nullptr;
  return Poser(AJSON, Str, Construire<TJSONNumber>(Val));
}

TJSONObject* TJSONUtilitaire::SetDuree(TJSONObject* AJSON, const String& AChemin, Double AVal) {
  if (std::bit_cast<UInt64>(AVal) == cDureeVide || (std::isinf(AVal) && AVal > 0)) return SetDouble(AJSON, AChemin, 0.0);
  return SetDouble(AJSON, AChemin, AVal);
}

TJSONObject* TJSONUtilitaire::SetBoolean(TJSONObject* AJSON, const String& Str, bool Val) {
  return Poser(AJSON, Str, Val ? static_cast<TJSONValue*>(Construire<TJSONTrue>()) : Construire<TJSONFalse>());
}

TJSONObject* TJSONUtilitaire::SetColor(TJSONObject* AJSON, const String& ANom, Cardinal AValeur) {
  return Poser(AJSON, ANom, Construire<TJSONString>(TColorToString(AValeur)));
}

TJSONObject* TJSONUtilitaire::AjouterObjet(TJSONObject* AJSON, const String& ANom, TJSONObject* AObjet) {
  if (!AObjet) return nullptr;
  AddPair(AJSON, ANom, AObjet);
  return AObjet;
}

TJSONArray* TJSONUtilitaire::CreerTableau(TJSONObject* AJSON, const String& ANom) {
  TJSONArray* T = Construire<TJSONArray>();
  AddPair(AJSON, ANom, T);
  return T;
}

TJSONObject* TJSONUtilitaire::CreerObjet(Integer AGenre, const String& ALibelle, Integer APosition) {
  TJSONObject* O = Construire<TJSONObject>();
  if (AGenre >= 0) SetInteger(O, u"G", AGenre);
  if (!ALibelle.empty()) SetString(O, u"L", ALibelle);
  if (APosition >= 0) SetInteger(O, u"P", APosition);
  return O;
}

bool TJSONUtilitaire::GetStringNative(const TJSONObject* AJSON, const String& Str, String& Val) {
  Val.clear();
  const TJSONPair* P = TrouverPaire(AJSON, Str);
  if (!P || !EstDe<TJSONString>(P->JsonValue()) || EstDe<TJSONNumber>(P->JsonValue())) return false;
  Val = P->JsonValue()->Value();
  return true;
}

bool TJSONUtilitaire::GetString(const TJSONObject* AJSON, const String& Str, String& Val, Integer ATailleMax) {
  if (!GetStringNative(AJSON, Str, Val)) return false;
  if (ATailleMax != 0) {
    Val = VersLF(Val);
    const std::size_t LLimite = static_cast<std::size_t>(ATailleMax < 0 ? cTailleMaxParDefaut : ATailleMax);
    if (Val.size() > LLimite) {
      std::size_t N = LLimite;
      // Never keep half of a surrogate pair.
      if (N > 0 && Val[N - 1] >= 0xD800 && Val[N - 1] <= 0xDBFF) --N;
      Val.resize(N);
    }
  }
  Val = VersCRLF(Val);
  return true;
}

bool TJSONUtilitaire::GetInteger(const TJSONObject* AJSON, const String& Str, Integer& Val) {
  Val = 0;
  const TJSONNumber* N = Nombre(AJSON, Str);
  if (!N || !ConvertirInteger(N->Value(), Val)) {
    Val = 0;
    return false;
  }
  return true;
}

bool TJSONUtilitaire::GetCardinal(const TJSONObject* AJSON, const String& Str, Cardinal& Val) {
  Val = 0;
  const TJSONNumber* N = Nombre(AJSON, Str);
  if (!N || !ConvertirCardinal(N->Value(), Val)) {
    Val = 0;
    return false;
  }
  return true;
}

bool TJSONUtilitaire::GetDouble(const TJSONObject* AJSON, const String& Str, Double& Val) {
  Val = 0;
  const TJSONNumber* N = Nombre(AJSON, Str);
  if (!N || !TryStrToFloat(N->Value(), Val, u'.') || !std::isfinite(Val)) {
    Val = 0;
    return false;
  }
  return true;
}

bool TJSONUtilitaire::GetDuree(const TJSONObject* AJSON, const String& AChemin, Double& AVal) {
  return GetDouble(AJSON, AChemin, AVal);
}

bool TJSONUtilitaire::GetBoolean(const TJSONObject* AJSON, const String& Str, bool& Val) {
  Val = false;
  const TJSONPair* P = TrouverPaire(AJSON, Str);
  if (!P || !EstDe<TJSONBool>(P->JsonValue())) return false;
  Val = static_cast<const TJSONBool*>(P->JsonValue())->AsBoolean();
  return true;
}

bool TJSONUtilitaire::GetBoolean(const TJSONObject* AJSON, const String& Str) {
  bool V;
  GetBoolean(AJSON, Str, V);
  return V;
}

bool TJSONUtilitaire::GetColor(const TJSONObject* AJSON, const String& ANom, Cardinal& AValeur) {
  AValeur = 0;
  String S;
  if (!GetStringNative(AJSON, ANom, S)) return false;
  AValeur = StringToTColor(S);
  return true;
}

bool TJSONUtilitaire::GetObjet(const TJSONObject* AJSON, const String& ANom, TJSONObject*& Val) {
  Val = nullptr;
  const TJSONPair* P = TrouverPaire(AJSON, ANom);
  if (!P || !EstDe<TJSONObject>(P->JsonValue())) return false;
  Val = static_cast<TJSONObject*>(P->JsonValue());
  return true;
}

bool TJSONUtilitaire::GetTableau(const TJSONObject* AJSON, const String& ANom, TJSONArray*& ATableau) {
  ATableau = nullptr;
  const TJSONPair* P = TrouverPaire(AJSON, ANom);
  if (!P || !EstDe<TJSONArray>(P->JsonValue())) return false;
  ATableau = static_cast<TJSONArray*>(P->JsonValue());
  return true;
}

TJSONArray* TJSONUtilitaire::GetTableau(const TJSONObject* AJSON, const String& ANom) {
  TJSONArray* T;
  GetTableau(AJSON, ANom, T);
  return T;
}

TJSONHttpObjectDynArray TJSONUtilitaire::GetItemsObject(const TJSONArray* AJSONArray) {
  TJSONHttpObjectDynArray R;
  if (!AJSONArray) return R;
  for (Integer I = 0; I < AJSONArray->Count(); ++I)
    if (EstDe<TJSONObject>(AJSONArray->Items(I))) R.push_back(static_cast<TJSONObject*>(AJSONArray->Items(I)));
  return R;
}

TypeListe<Integer> TJSONUtilitaire::GetTableauListeInteger(const TJSONArray* AJSONTableau) {
  TypeListe<Integer> R;
  if (!AJSONTableau) return R;
  for (Integer I = 0; I < AJSONTableau->Count(); ++I) {
    const TJSONValue* V = AJSONTableau->Items(I);
    if (!EstDe<TJSONNumber>(V)) continue;
    Integer X = 0;
    if (!ConvertirInteger(V->Value(), X)) X = 0;
    R.Append(X);
  }
  return R;
}

TypeListe<Cardinal> TJSONUtilitaire::GetTableauListeCardinal(const TJSONArray* AJSONTableau) {
  TypeListe<Cardinal> R;
  if (!AJSONTableau) return R;
  for (Integer I = 0; I < AJSONTableau->Count(); ++I) {
    const TJSONValue* V = AJSONTableau->Items(I);
    if (!EstDe<TJSONNumber>(V)) continue;
    Cardinal X = 0;
    if (!ConvertirCardinal(V->Value(), X)) X = 0;
    R.Append(X);
  }
  return R;
}

TypeListe<String> TJSONUtilitaire::GetTableauListeString(const TJSONArray* AJSONTableau) {
  TypeListe<String> R;
  if (!AJSONTableau) return R;
  for (Integer I = 0; I < AJSONTableau->Count(); ++I) {
    const TJSONValue* V = AJSONTableau->Items(I);
    if (EstDe<TJSONString>(V) && !EstDe<TJSONNumber>(V)) R.Append(V->Value());
  }
  return R;
}

Cardinal TJSONUtilitaire::StringToTColor(const String& ATexte) {
  constexpr Cardinal cBlanc = 0xFFFFFF;
  if (!ATexte.empty() && ATexte[0] == u'#') {
    int D[6];
    if (ATexte.size() == 7) {
      for (int I = 0; I < 6; ++I)
        if ((D[I] = ValeurChiffreHexa(ATexte[static_cast<std::size_t>(I) + 1])) < 0) return cBlanc;
    } else if (ATexte.size() == 4) {
      for (int I = 0; I < 3; ++I) {
        if ((D[2 * I] = ValeurChiffreHexa(ATexte[static_cast<std::size_t>(I) + 1])) < 0) return cBlanc;
        D[2 * I + 1] = D[2 * I];
      }
    } else {
      return cBlanc;
    }
    const Cardinal R = static_cast<Cardinal>(D[0] * 16 + D[1]), G = static_cast<Cardinal>(D[2] * 16 + D[3]),
                   B = static_cast<Cardinal>(D[4] * 16 + D[5]);
    return R | (G << 8) | (B << 16);
  }
  Integer V;
  if (!ATexte.empty() && ATexte.find_first_not_of(u"-0123456789") == String::npos && TryStrToInt(ATexte, V))
    return static_cast<Cardinal>(V);
  return cBlanc;
}

String TJSONUtilitaire::TColorToString(Cardinal ACouleur) {
  // Appended in order rather than "#" + ...: the insertion at the front goes
  // through the overlap branch of std::basic_string::replace, whose length
  // g++ -O3 cannot bound (-Wstringop-overflow); every length here is 1 or 2.
  String R(u"#");
  R += IntToHex(ACouleur & 0xFF, 2);
  R += IntToHex((ACouleur >> 8) & 0xFF, 2);
  R += IntToHex((ACouleur >> 16) & 0xFF, 2);
  return R;
}

}  // namespace cy
