#include "tables/ressources/TableCY_CopieGroupeUtilisateur.h"

#include "tables/ressources/AccesBaseUtilisateurs.h"
#include "tables/ressources/SynchronisationCopies.h"

namespace cy {

CY_DEFINIR_RECORD(TypeCopieGroupeUtilisateur)
CY_DEFINIR_TABLE_CY(TXiCopieGroupeUtilisateur_Base)

TXiClientServeur_& TXiCopieGroupeUtilisateur::GetXiGroupesUtilisateurs() const {
  return TableBaseUtilisateurs(GetExtensions(), u"TXiGroupeUtilisateurs");
}

Cardinal TXiCopieGroupeUtilisateur::NumeroArticleDeNoOriginal(Cardinal ANoOriginal) const {
  if (ANoOriginal == 0) return 0;
  TypeCopieGroupeUtilisateur L;
  L.NoOriginal = ANoOriginal;
  return IndexNoOriginal->GetPremierNumero(L);
}

Cardinal TXiCopieGroupeUtilisateur::NumeroArticleDeIdentOriginal(Cardinal AIdentOriginal) const {
  if (AIdentOriginal == 0) return 0;
  TypeCopieGroupeUtilisateur L;
  L.IdentOriginal = AIdentOriginal;
  return IndexIdentOriginal->GetPremierNumero(L);
}

Cardinal TXiCopieGroupeUtilisateur::NumeroArticleDeNom(const String& ANom) const {
  if (ANom.empty()) return 0;
  TypeCopieGroupeUtilisateur L;
  L.Nom = TChainePartagee(ANom);
  return PremiereCopieLiee(*this, IndexNom->GetNumeros(L));
}

void TXiCopieGroupeUtilisateur::SynchroniserNumerosOriginaux() {
  SynchroniserCopies(*this, GetXiGroupesUtilisateurs());
}

}  // namespace cy
