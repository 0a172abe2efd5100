#include "tables/referentiels/TableCY_Lieu.h"

namespace cy {

CY_DEFINIR_RECORD(TypeLieu)

TXiLieu_Base::TXiLieu_Base(TXiPays* APays) : FPays(APays) {
  CY_TABLE_TXiLieu_Base(CY_XI_CREER_INDEX, CY_XI_RIEN, CY_XI_RIEN)
}

void TXiLieu_Base::DeclarerReferencements(const TTablesXi& ATables) {
  TXiClientServeur<TypeLieu>::DeclarerReferencements(ATables);
  CY_TABLE_TXiLieu_Base(CY_XI_RIEN, CY_XI_DECLARER_REF, CY_XI_DECLARER_REF_GENRE)
}

Boolean TXiLieu::EstSupprimable(Cardinal ANumero) const {
  return !EstArticleReference(ANumero) && TXiLieu_Base::EstSupprimable(ANumero);
}

Cardinal TXiLieu::NumeroArticleDeLibelle(const String& ALibelle) const {
  TypeLieu L;
  L.Libelle = TChainePartagee(ALibelle);
  return IndexLibelle->GetPremierNumero(L);
}

String TXiLieu::GetLibelle(Cardinal ANumero) const {
  const TArticleXi_* A = GetArticle(ANumero, 0);
  return A ? static_cast<const TypeLieu*>(A->Contenu())->Libelle.EnChaine() : String();
}

String TXiLieu::GetCode(Cardinal ANumero) const {
  const TArticleXi_* A = GetArticle(ANumero, 0);
  return A ? static_cast<const TypeLieu*>(A->Contenu())->Code.EnChaine() : String();
}

}  // namespace cy
