// libFuzzer target: any bytes given to the JSON parser and the dotted-path
// getters must give a value or an error text, never a crash or a leak; a
// parsed value written back must parse again to the same text.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "foundation/system/JSONUtilitaire.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ATaille) {
  using namespace cy;
  const std::string_view LTexte(reinterpret_cast<const char*>(AData), ATaille);
  String LErreur;
  TJSONValue* V = TJSONValue::ParseJSONValue(LTexte, &LErreur);
  if (!V) return 0;
  const std::string LEcrit = V->ToJSONUtf8();
  TJSONValue* V2 = TJSONValue::ParseJSONValue(std::string_view(LEcrit), &LErreur);
  if (!V2 || V2->ToJSONUtf8() != LEcrit) std::abort();
  V2->Free();
  if (V->InheritsFrom(&TJSONObject::ClassInfo())) {
    auto* O = static_cast<TJSONObject*>(V);
    String S;
    Integer I;
    Cardinal C;
    Double D;
    bool B;
    for (Integer K = 0; K < O->Count(); ++K) {
      const String& N = O->Pairs(K)->Nom();
      TJSONUtilitaire::GetString(O, N, S);
      TJSONUtilitaire::GetInteger(O, N, I);
      TJSONUtilitaire::GetCardinal(O, N, C);
      TJSONUtilitaire::GetDouble(O, N, D);
      TJSONUtilitaire::GetBoolean(O, N, B);
      TJSONUtilitaire::GetTableauListeCardinal(TJSONUtilitaire::GetTableau(O, N));
      TJSONUtilitaire::SetString(O, N + u".x", S);
    }
  }
  V->Free();
  return 0;
}
