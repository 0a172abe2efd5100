// The generated base of the loading work, shared by its test and its
// benchmark: 20 tables of one row layout, each with an index on a number
// field, the nineteen last ones referring to the first by Ident; the stored
// layout of every table carries the same fields. Its NetBase binds one stored
// table per table and opens any header it can read.
#pragma once

#include "dataengine/BaseXi.h"
#include "dataengine/NetBase.h"
#include "dataengine/NetXi.h"
#include "dataengine/XiClientServeur.h"

namespace cy {

#define CY_CHAMPS_TypeLigneVingtTables(C) \
  C(Cardinal, Ident)                      \
  C(String, Nom)                          \
  C(Integer, Code)                        \
  C(Double, Poids)                        \
  C(Boolean, Actif)                       \
  C(Cardinal, Parent)
CY_DECLARER_LIGNE(TypeLigneVingtTables);

// The stored layout: the same fields, the texts in full.
#define CY_CHAMPS_TypeNetLigneVingtTables(C) \
  C(Cardinal, Ident)                         \
  C(String, Nom)                             \
  C(Integer, Code)                           \
  C(Double, Poids)                           \
  C(Boolean, Actif)                          \
  C(Cardinal, Parent)
CY_DECLARER_RECORD(TypeNetLigneVingtTables);

// The first table; the nineteen others refer to it by Ident.
#define CY_TABLE_TTableVingtTables00(I, R, G) I(IndexCode, NonUnique, "", "Code")
CY_DECLARER_TABLE_CS(TTableVingtTables00, TypeLigneVingtTables);
#define CY_TABLE_VINGT_TABLES_FILLE(I, R, G) \
  I(IndexCode, NonUnique, "", "Code")        \
  R("Parent", TTableVingtTables00, NulAutorise, ParIdent)
#define CY_TABLE_TTableVingtTables01(I, R, G) CY_TABLE_VINGT_TABLES_FILLE(I, R, G)
#define CY_TABLE_TTableVingtTables02(I, R, G) CY_TABLE_VINGT_TABLES_FILLE(I, R, G)
#define CY_TABLE_TTableVingtTables03(I, R, G) CY_TABLE_VINGT_TABLES_FILLE(I, R, G)
#define CY_TABLE_TTableVingtTables04(I, R, G) CY_TABLE_VINGT_TABLES_FILLE(I, R, G)
#define CY_TABLE_TTableVingtTables05(I, R, G) CY_TABLE_VINGT_TABLES_FILLE(I, R, G)
#define CY_TABLE_TTableVingtTables06(I, R, G) CY_TABLE_VINGT_TABLES_FILLE(I, R, G)
#define CY_TABLE_TTableVingtTables07(I, R, G) CY_TABLE_VINGT_TABLES_FILLE(I, R, G)
#define CY_TABLE_TTableVingtTables08(I, R, G) CY_TABLE_VINGT_TABLES_FILLE(I, R, G)
#define CY_TABLE_TTableVingtTables09(I, R, G) CY_TABLE_VINGT_TABLES_FILLE(I, R, G)
#define CY_TABLE_TTableVingtTables10(I, R, G) CY_TABLE_VINGT_TABLES_FILLE(I, R, G)
#define CY_TABLE_TTableVingtTables11(I, R, G) CY_TABLE_VINGT_TABLES_FILLE(I, R, G)
#define CY_TABLE_TTableVingtTables12(I, R, G) CY_TABLE_VINGT_TABLES_FILLE(I, R, G)
#define CY_TABLE_TTableVingtTables13(I, R, G) CY_TABLE_VINGT_TABLES_FILLE(I, R, G)
#define CY_TABLE_TTableVingtTables14(I, R, G) CY_TABLE_VINGT_TABLES_FILLE(I, R, G)
#define CY_TABLE_TTableVingtTables15(I, R, G) CY_TABLE_VINGT_TABLES_FILLE(I, R, G)
#define CY_TABLE_TTableVingtTables16(I, R, G) CY_TABLE_VINGT_TABLES_FILLE(I, R, G)
#define CY_TABLE_TTableVingtTables17(I, R, G) CY_TABLE_VINGT_TABLES_FILLE(I, R, G)
#define CY_TABLE_TTableVingtTables18(I, R, G) CY_TABLE_VINGT_TABLES_FILLE(I, R, G)
#define CY_TABLE_TTableVingtTables19(I, R, G) CY_TABLE_VINGT_TABLES_FILLE(I, R, G)
#define CY_VINGT_TABLES_FILLES(X) \
  X(01) X(02) X(03) X(04) X(05) X(06) X(07) X(08) X(09) X(10) X(11) X(12) X(13) X(14) X(15) X(16) X(17) X(18) X(19)
#define CY_VINGT_TABLES_DECLARER(N) CY_DECLARER_TABLE_CS(TTableVingtTables##N, TypeLigneVingtTables);
CY_VINGT_TABLES_FILLES(CY_VINGT_TABLES_DECLARER)
#undef CY_VINGT_TABLES_DECLARER

constexpr Integer kTablesVingt = 20;
constexpr Integer kLignesVingt = 500000;
constexpr Integer kParTableVingt = kLignesVingt / kTablesVingt;

class TBaseXiVingtTables : public TBaseXi {
  CY_CLASSE(TBaseXiVingtTables, TBaseXi)
 public:
  TBaseXiVingtTables() : TBaseXi(0) {}
  void CreerTables() override;
};

// Every table stored by the same layout, rows converted field by field.
class TNetXiVingtTables : public TNetXi {
  CY_CLASSE(TNetXiVingtTables, TNetXi)
 public:
  using TNetXi::TNetXi;
  IPtr<ISerialisateurParametre> GetSerialisateur(const TypeInfosArticle&) override;
  IPtr<IResultat> ConvertirEnregistrementEnArticle(TConteneurParametre* C, void* A, Integer) override;
  IPtr<IResultat> ConvertirArticleEnEnregistrement(const void* A, TConteneurParametre* C, Integer, Cardinal) override;
  void EnregistrerCreation(Cardinal) override {}
  void EnregistrerModification(Cardinal) override {}
  void EnregistrerSuppression(const std::vector<Cardinal>&) override {}
};

// One stored table per table of the base; any header read is accepted.
class TNetBaseVingtTables : public TNetBase {
  CY_CLASSE(TNetBaseVingtTables, TNetBase)
 public:
  using TNetBase::TNetBase;
  void CreerNetDonnees() override;
  Integer VerifierVersionOuverture(Integer ACode, const TypeVersion& AVersion, TypeProduitBrenva AProduit,
                                   IPtr<IResultat>& AResultat) override;
};

// The name of row I of table T.
String NomLigneVingtTables(Integer T, Integer I);

// Fills an emptied base with its 500,000 rows.
void GenererVingtTables(TBaseXi* ABase);

// The raw bytes of those rows: their fixed fields and the UTF-8 of their texts.
Int64 OctetsBrutsVingtTables();

}  // namespace cy
