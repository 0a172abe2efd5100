// The places (towns) of the base, each optionally in a country, named by the
// addresses and births of the people and organisations of the base.
#pragma once

#include "dataengine/XiClientServeur.h"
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

class TXiLieu_Base : public TXiClientServeur<TypeLieu> {
  CY_CLASSE(TXiLieu_Base, TXiClientServeur<TypeLieu>)
 public:
  explicit TXiLieu_Base(TXiPays* APays);
  void DeclarerReferencements(const TTablesXi& ATables) override;
  TXiPays* Pays() const noexcept { return FPays; }

  CY_TABLE_TXiLieu_Base(CY_XI_MEMBRE_INDEX, CY_XI_RIEN, CY_XI_RIEN)

 private:
  TXiPays* FPays;
};

class TXiLieu : public TXiLieu_Base {
  CY_CLASSE(TXiLieu, TXiLieu_Base)
 public:
  explicit TXiLieu(TXiPays* APays) : TXiLieu_Base(APays) {}

  // A place nothing references.
  Boolean EstSupprimable(Cardinal ANumero) const override;

  // 0 when none.
  Cardinal NumeroArticleDeLibelle(const String& ALibelle) const;
  // Empty for an absent place.
  String GetLibelle(Cardinal ANumero) const;
  String GetCode(Cardinal ANumero) const;
};

}  // namespace cy
