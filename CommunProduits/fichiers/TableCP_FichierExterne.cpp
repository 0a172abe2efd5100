#include "CommunProduits/fichiers/TableCP_FichierExterne.h"

namespace cy {

CY_DEFINIR_RECORD(TypeFichierExterne)
CY_DEFINIR_TABLE_CY(TXiFichierExterne_Base)

String TXiFichierExterne::GetNomFichier(Cardinal ANumero) const {
  const TArticleXi_* A = GetArticle(ANumero, 0);
  if (!A) return String();
  const String L = static_cast<const TypeFichierExterne*>(A->Contenu())->CheminRelatif_.EnChaine();
  const std::size_t P = L.find_last_of(u"/\\");
  return P == String::npos ? L : L.substr(P + 1);
}

}  // namespace cy
