// The places (towns) of the base, each optionally in a country, named by the
// addresses and births of the people and organisations of the base.
#pragma once

#include "dataengine/DeclarationTableCY.h"
#include "tables/referentiels/TableCY_Pays.h"

namespace cy {

#define CY_CHAMPS_TypeLieu(C) \
  C(Cardinal, Ident) C(String, Code) C(Cardinal, NumeroPays) C(String, Libelle) C(Boolean, Modifiable)
CY_DECLARER_LIGNE(TypeLieu);

// The name is unique whatever the country: two places of one name in two
// countries cannot coexist.
#define CY_TABLE_TXiLieu_Base(I, R, G)          \
  I(IndexPays, NonUnique, "", "NumeroPays")     \
  I(IndexCode, NonUnique, "", "Code")           \
  I(IndexLibelle, Unique, "", "Libelle")        \
  R("NumeroPays", TXiPays, NulAutorise, ParNumero)
#define CY_ACCES_TXiLieu_Base(N, L, V) N(NumeroArticleDeLibelle, IndexLibelle, Libelle) V(Libelle) V(Code)
CY_DECLARER_TABLE_CY(TXiLieu_Base, TypeLieu);

class TXiLieu : public TXiLieu_Base {
  CY_CLASSE(TXiLieu, TXiLieu_Base)
 public:
  // The countries of the base (the reference finds them by class).
  explicit TXiLieu(TXiPays* APays) : FPays(APays) {}
  TXiPays* Pays() const noexcept { return FPays; }

  // A place nothing references.
  Boolean EstSupprimable(Cardinal ANumero) const override;

 private:
  TXiPays* FPays;
};

}  // namespace cy
