#include "foundation/system/RefJsonObject.h"

#include "foundation/base/Chaine.h"
#include "foundation/base/UtilitairesBase.h"
#include "foundation/system/JSON.h"

namespace cy {

TRefJsonObject::TRefJsonObject(TJSONObject* AObjet, bool AProprietaire)
    : FObjet(AObjet), FProprietaire(AProprietaire) {
  if (!FObjet) {
    FObjet = Construire<TJSONObject>();
    FProprietaire = true;
  }
}

TRefJsonObject::~TRefJsonObject() {
  if (FProprietaire) FreeAndNil(FObjet);
}

IPtr<IRefJsonObject> CreerRefJson(TJSONObject* AObjet, bool AProprietaire) {
  return IPtr<IRefJsonObject>(Construire<TRefJsonObject>(AObjet, AProprietaire));
}

IPtr<IRefJsonObject> RefJsonDepuisOctets(const TBytes& AOctets) {
  if (AOctets.empty()) return nullptr;
  TJSONValue* V =
      TJSONValue::ParseJSONValue(std::string_view(reinterpret_cast<const char*>(AOctets.data()), AOctets.size()));
  if (!V) return CreerRefJson(nullptr, true);
  auto* O = dynamic_cast<TJSONObject*>(V);
  if (!O) {
    V->Free();
    throw EInvalidCast(SInvalidCast);
  }
  return CreerRefJson(O, true);
}

IPtr<IRefJsonObject> RefJsonDepuisTexte(const String& ATexte) {
  const std::string L = UTF8Encode(ATexte);
  return RefJsonDepuisOctets(TBytes(L.begin(), L.end()));
}

TBytes RefJsonEnOctets(IRefJsonObject* ARef) {
  if (!ARef) return TBytes();
  const std::string L = ARef->GetJsonObject()->ToJSONUtf8();
  return TBytes(L.begin(), L.end());
}

String RefJsonEnTexte(IRefJsonObject* ARef) { return ARef ? ARef->GetJsonObject()->ToJSON() : String(); }

}  // namespace cy
