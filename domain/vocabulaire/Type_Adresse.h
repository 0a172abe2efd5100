// Postal addresses with enciphered lines, compared by their clear texts within
// a cipher context, and the CVEC record of a student.
#pragma once

#include "foundation/security/ChaineChiffree.h"

namespace cy {

#define CY_CHAMPS_TypeAdresse(C)                                                                                 \
  C(TypeChaineChiffree, Adresse1) C(TypeChaineChiffree, Adresse2) C(TypeChaineChiffree, Adresse3)               \
  C(TypeChaineChiffree, Adresse4) C(TypeChaineChiffree, Coordonnees_X) C(TypeChaineChiffree, Coordonnees_Y)     \
  C(TypeChaineChiffree, CodePostal) C(Cardinal, Ville) C(Cardinal, NumeroPays) C(Cardinal, NumeroProvince)
struct TypeAdresse {
  CY_CHAMPS_RECORD(TypeAdresse)
  // The seven enciphered texts in field order by their clear texts ignoring
  // case, then the three numbers; the first difference ends the comparison.
  // The clear texts live only inside the comparison (wiped after it), never
  // traced nor kept.
  static bool EgalDansContexte(const TypeAdresse& A, const TypeAdresse& B, IFournisseurChiffreurs& AFournisseur);
};
CY_DECLARER_TYPEINFO_RECORD(TypeAdresse);

#define CY_CHAMPS_TypeCVEC(C)                                                                       \
  C(TypeChaineChiffreeSensible, Code) C(String, Crous) C(Boolean, Exoneration) C(String, ExoMotif) \
  C(Cardinal, NumeroEtat)
CY_DECLARER_RECORD(TypeCVEC);

}  // namespace cy
