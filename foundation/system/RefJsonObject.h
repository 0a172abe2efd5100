// A counted reference to a JSON object, so that a parsed object can travel
// under interface references and be freed with the last one when owned.
#pragma once

#include "foundation/base/ObjetInterfacable.h"

namespace cy {

class TJSONObject;

struct IRefJsonObject : virtual IInterface {
  CY_INTERFACE(IRefJsonObject, "{0C9D8977-009F-4F92-AF69-8208908A81A4}")
  virtual TJSONObject* GetJsonObject() = 0;
};

class TRefJsonObject : public TObjetInterfacable, public virtual IRefJsonObject {
  CY_CLASSE(TRefJsonObject, TObjetInterfacable)
  CY_INTERFACES(IRefJsonObject)
 public:
  // Without an object, a new empty one, owned.
  explicit TRefJsonObject(TJSONObject* AObjet = nullptr, bool AProprietaire = true);
  ~TRefJsonObject() override;
  TJSONObject* GetJsonObject() override { return FObjet; }

 private:
  TJSONObject* FObjet;
  bool FProprietaire;
};

IPtr<IRefJsonObject> CreerRefJson(TJSONObject* AObjet, bool AProprietaire);
// None for no bytes; the UTF-8 JSON parsed otherwise: a value that is not an
// object raises EInvalidCast; unparsable input gives a new empty object.
IPtr<IRefJsonObject> RefJsonDepuisOctets(const TBytes& AOctets);
IPtr<IRefJsonObject> RefJsonDepuisTexte(const String& ATexte);
// The object's UTF-8 bytes / JSON text; empty for none.
TBytes RefJsonEnOctets(IRefJsonObject* ARef);
String RefJsonEnTexte(IRefJsonObject* ARef);

}  // namespace cy
