// TJSONUtilitaire: members of JSON objects read and written by dotted paths
// ('eleve.classe.nom'), with intermediate objects made on demand, typed
// getters that never raise, and the program's conventions for line breaks,
// string length limits, non-finite numbers, durations and colours.
#pragma once

#include "foundation/base/Liste.h"
#include "foundation/system/JSON.h"

namespace cy {

using TJSONHttpObjectDynArray = TArray<TJSONObject*>;

class TJSONUtilitaire {
 public:
  TJSONUtilitaire() = delete;

  // A new object owned by the caller; none when the text does not parse or
  // is not an object. Never raises.
  static TJSONObject* Parse(const String& AChaine);
  static TJSONValue* ParseToTJSONValue(const String& AChaine);
  // Compact JSON text; "" for none.
  static String ToStr(const TJSONValue* AJSON);

  // Writing: the receiving object, none when nothing was added (Val then stays with the caller).
  static TJSONObject* AddPair(TJSONObject* AJSON, const String& Str, TJSONValue* Val);
  static TJSONObject* SetString(TJSONObject* AJSON, const String& Str, const String& Val);
  static TJSONObject* SetInteger(TJSONObject* AJSON, const String& Str, Integer Val);
  static TJSONObject* SetCardinal(TJSONObject* AJSON, const String& Str, Cardinal Val);
  static TJSONObject* SetInt64(TJSONObject* AJSON, const String& Str, Int64 Val);
  // NaN and infinities are not written (none returned).
  static TJSONObject* SetDouble(TJSONObject* AJSON, const String& Str, Double Val);
  // A duration in days: the empty duration (NaN FFF8000000000000) and +inf are written as 0.
  static TJSONObject* SetDuree(TJSONObject* AJSON, const String& AChemin, Double AVal);
  static TJSONObject* SetBoolean(TJSONObject* AJSON, const String& Str, bool Val);
  // "#RRGGBB" of a 0x00BBGGRR colour.
  static TJSONObject* SetColor(TJSONObject* AJSON, const String& ANom, Cardinal AValeur);
  // Returns AObjet itself (none adds nothing).
  static TJSONObject* AjouterObjet(TJSONObject* AJSON, const String& ANom, TJSONObject* AObjet);
  static TJSONArray* CreerTableau(TJSONObject* AJSON, const String& ANom);
  // {"G":genre,"L":libelle,"P":position}, each member only when set.
  static TJSONObject* CreerObjet(Integer AGenre, const String& ALibelle, Integer APosition);

  // Reading: the out value is cleared first; none raises.
  static bool GetStringNative(const TJSONObject* AJSON, const String& Str, String& Val);
  // ATailleMax -1 cuts at 10000 characters; line breaks come back as CR LF.
  static bool GetString(const TJSONObject* AJSON, const String& Str, String& Val, Integer ATailleMax = -1);
  static bool GetInteger(const TJSONObject* AJSON, const String& Str, Integer& Val);
  static bool GetCardinal(const TJSONObject* AJSON, const String& Str, Cardinal& Val);
  static bool GetDouble(const TJSONObject* AJSON, const String& Str, Double& Val);
  static bool GetDuree(const TJSONObject* AJSON, const String& AChemin, Double& AVal);
  static bool GetBoolean(const TJSONObject* AJSON, const String& Str, bool& Val);
  static bool GetBoolean(const TJSONObject* AJSON, const String& Str);
  static bool GetColor(const TJSONObject* AJSON, const String& ANom, Cardinal& AValeur);
  static bool GetObjet(const TJSONObject* AJSON, const String& ANom, TJSONObject*& Val);
  static bool GetTableau(const TJSONObject* AJSON, const String& ANom, TJSONArray*& ATableau);
  static TJSONArray* GetTableau(const TJSONObject* AJSON, const String& ANom);

  static TJSONHttpObjectDynArray GetItemsObject(const TJSONArray* AJSONArray);
  // The system's lists of the array's numbers (a failed conversion gives 0,
  // other kinds are skipped) or of its strings that are not numbers; empty
  // for no array.
  static TypeListe<Integer> GetTableauListeInteger(const TJSONArray* AJSONTableau);
  static TypeListe<Cardinal> GetTableauListeCardinal(const TJSONArray* AJSONTableau);
  static TypeListe<String> GetTableauListeString(const TJSONArray* AJSONTableau);

  // The object that holds the path's last member (made on demand with ACreer).
  static TJSONObject* ObjetParent(const TJSONObject* AJSON, const String& AChemin, bool ACreer);
  static TJSONPair* TrouverPaire(const TJSONObject* AJSON, const String& AChemin);

  // The colour conventions of the HTTP layer: "#RRGGBB", "#RGB" or a decimal
  // integer; anything else gives white (0xFFFFFF).
  static Cardinal StringToTColor(const String& ATexte);
  static String TColorToString(Cardinal ACouleur);
};

}  // namespace cy
