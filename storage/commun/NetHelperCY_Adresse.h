// The stored forms of a postal address (current, and before 2025 without
// coordinates) and their conversions to and from the row's address, shared by
// the stored layouts of people, organisations and places.
#pragma once

#include "domain/vocabulaire/Type_Adresse.h"
#include "foundation/serialisation/Resultat.h"
#include "storage/commun/NetTypesCY.h"

namespace cy {

class TBaseXiCY;
class TXiClientServeur_;

#define CY_CHAMPS_TypeNetAdresse(C)                                                                          \
  C(TypeNetChaineChiffree, Adresse1) C(TypeNetChaineChiffree, Adresse2) C(TypeNetChaineChiffree, Adresse3) \
  C(TypeNetChaineChiffree, Adresse4) C(TypeNetChaineChiffree, Coordonnees_X)                               \
  C(TypeNetChaineChiffree, Coordonnees_Y) C(TypeNetChaineChiffree, CodePostal) C(Cardinal, IdentLieu)      \
  C(Cardinal, IdentPays) C(Cardinal, IdentProvince)
CY_DECLARER_RECORD(TypeNetAdresse);

#define CY_CHAMPS_TypeNetAdresse_Avant2025(C)                                                                \
  C(TypeNetChaineChiffree, Adresse1) C(TypeNetChaineChiffree, Adresse2) C(TypeNetChaineChiffree, Adresse3) \
  C(TypeNetChaineChiffree, Adresse4) C(TypeNetChaineChiffree, CodePostal) C(Cardinal, IdentLieu)           \
  C(Cardinal, IdentPays) C(Cardinal, IdentProvince)
CY_DECLARER_RECORD(TypeNetAdresse_Avant2025);

class TAdresseNetHelper {
 public:
  // AXiObj: the in-memory table of the calling layout, named in error headers.
  // The texts keep their enciphered bytes (enciphered again only when the
  // base renewed its secret); the place, country and province from their
  // Idents, 0 meaning none, a missing article giving 0 without error.
  static IPtr<IResultat> NetAdresseToAdresse(TBaseXiCY* ABaseXiCY, TXiClientServeur_* AXiObj,
                                             const TypeNetAdresse& ANetAdresse, TypeAdresse& AAdresse);
  // The same; a single first line becomes the third line, and the
  // coordinates are the empty text enciphered by the base.
  static IPtr<IResultat> NetAdresse_Avant2025ToAdresse(TBaseXiCY* ABaseXiCY, TXiClientServeur_* AXiObj,
                                                       const TypeNetAdresse_Avant2025& ANetAdresse,
                                                       TypeAdresse& AAdresse);
  // The enciphered values as they are; the references by their Idents, a
  // missing article reported.
  static IPtr<IResultat> AdresseToNetAdresse(TBaseXiCY* ABaseXiCY, TXiClientServeur_* AXiObj,
                                             const TypeAdresse& AAdresse, TypeNetAdresse& ANetAdresse);
};

}  // namespace cy
