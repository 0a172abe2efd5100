#include "CommunProduits/fichiers/TableCP_FichierExterne.h"

namespace cy {

CY_DEFINIR_RECORD(TypeFichierExterne)
CY_DEFINIR_TABLE_CS(TXiFichierExterne_Base)

Cardinal TXiFichierExterne::NumeroDeChemin(Cardinal AGenre, const String& ACheminRelatif) const {
  TypeFichierExterne L;
  L.Genre = AGenre;
  L.CheminRelatif_ = TChainePartagee(ACheminRelatif);
  return IndexGenreChemin->GetPremierNumero(L);
}

Cardinal TXiFichierExterne::GetGenre(Cardinal ANumero) const {
  const TArticleXi_* A = GetArticle(ANumero, 0);
  return A ? static_cast<const TypeFichierExterne*>(A->Contenu())->Genre : 0;
}

TBytes TXiFichierExterne::GetChecksum(Cardinal ANumero) const {
  const TArticleXi_* A = GetArticle(ANumero, 0);
  return A ? static_cast<const TypeFichierExterne*>(A->Contenu())->Checksum : TBytes();
}

String TXiFichierExterne::GetNomFichier(Cardinal ANumero) const {
  const TArticleXi_* A = GetArticle(ANumero, 0);
  if (!A) return String();
  const String L = static_cast<const TypeFichierExterne*>(A->Contenu())->CheminRelatif_.EnChaine();
  const std::size_t P = L.find_last_of(u"/\\");
  return P == String::npos ? L : L.substr(P + 1);
}

std::vector<Cardinal> TXiFichierExterne::NumerosDuGenre(Cardinal AGenre) const {
  TypeFichierExterne L;
  L.Genre = AGenre;
  return IndexGenreChemin->GetNumeros(L, 1);
}

}  // namespace cy
