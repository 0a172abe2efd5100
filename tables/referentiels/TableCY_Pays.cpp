#include "tables/referentiels/TableCY_Pays.h"

namespace cy {

CY_DEFINIR_RECORD(TypePays)

TXiPays_Base::TXiPays_Base() {
  CY_TABLE_TXiPays_Base(CY_XI_CREER_INDEX, CY_XI_RIEN, CY_XI_RIEN)
  IndexCodeNationalite =
      CreerIndexAvecProcMode<&TXiPays_Base::ModeIndexCodeNationalite>({String(u"CodeNationalite")},
                                                                        u"IndexCodeNationalite");
}

Boolean TXiPays::EstIndexable(const TypePays& ALigne) const { return !ALigne.CodeNationalite.empty(); }

Boolean TXiPays::EstSupprimable(Cardinal ANumero) const {
  return !EstArticleReference(ANumero) && TXiPays_Base::EstSupprimable(ANumero);
}

Cardinal TXiPays::NumeroArticleDeNom(const String& ANom) const {
  TypePays L;
  L.Nom = TChainePartagee(ANom);
  return IndexNom->GetPremierNumero(L);
}

Cardinal TXiPays::NumeroArticleDeNationalite(const String& ANationalite) const {
  TypePays L;
  L.Nationalite = TChainePartagee(ANationalite);
  return IndexNationalite->GetPremierNumero(L);
}

Cardinal TXiPays::NumeroArticleDeCodeNationalite(const String& ACodeNationalite) const {
  // The empty code is not indexed: it designates no country.
  if (ACodeNationalite.empty()) return 0;
  TypePays L;
  L.CodeNationalite = TChainePartagee(ACodeNationalite);
  return IndexCodeNationalite->GetPremierNumero(L);
}

String TXiPays::GetNom(Cardinal ANumero) const {
  const TArticleXi_* A = GetArticle(ANumero, 0);
  return A ? static_cast<const TypePays*>(A->Contenu())->Nom.EnChaine() : String();
}

String TXiPays::GetNationalite(Cardinal ANumero) const {
  const TArticleXi_* A = GetArticle(ANumero, 0);
  return A ? static_cast<const TypePays*>(A->Contenu())->Nationalite.EnChaine() : String();
}

}  // namespace cy
