#include "domain/vocabulaire/Type_Adresse.h"

namespace cy {

CY_DEFINIR_RECORD(TypeAdresse)
CY_DEFINIR_RECORD(TypeCVEC)

bool TypeAdresse::EgalDansContexte(const TypeAdresse& A, const TypeAdresse& B, IFournisseurChiffreurs& AFournisseur) {
  const TypeChaineChiffree TypeAdresse::*const LTextes[] = {&TypeAdresse::Adresse1,      &TypeAdresse::Adresse2,
                                                            &TypeAdresse::Adresse3,      &TypeAdresse::Adresse4,
                                                            &TypeAdresse::Coordonnees_X, &TypeAdresse::Coordonnees_Y,
                                                            &TypeAdresse::CodePostal};
  for (const auto LChamp : LTextes)
    if (!TypeChaineChiffree::EgalSansCasse(A.*LChamp, B.*LChamp, AFournisseur)) return false;
  return A.Ville == B.Ville && A.NumeroPays == B.NumeroPays && A.NumeroProvince == B.NumeroProvince;
}

}  // namespace cy
