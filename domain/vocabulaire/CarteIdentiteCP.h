// TCarteIdentiteCP: the identity card of a base as its XML text holds it, read
// back for the customer reference it carries. The text comes from a stored
// base, so it is parsed without DTD, entities or network access.
#pragma once

#include "foundation/base/Exception.h"

namespace cy {

CY_RESOURCESTRING(CarteIdentiteCP, SErreurLectureCarteIdentite, u"Erreur Lecture Carte identite XML");

class TCarteIdentiteCP {
 public:
  explicit TCarteIdentiteCP(Byte AMode = 0) : FMode(AMode) {}
  // Reads the card; a text that is not a well-formed card (no DTD, no entity)
  // raises Exception "Erreur Lecture Carte identite XML".
  void LireXml(const String& ATexte);
  const String& GetReferenceClient() const noexcept { return FReferenceClient; }
  // A real customer reference: not empty and none of the placeholders
  // "AUCUNEVALEUR", "-", "00001", "99999".
  Boolean ReferenceClientReelle() const noexcept;
  Byte GetMode() const noexcept { return FMode; }

 private:
  Byte FMode;
  String FReferenceClient;
};

}  // namespace cy
