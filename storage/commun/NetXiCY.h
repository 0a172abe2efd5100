// The product's stored tables: the stored table that knows the product base,
// the current layout of a table (reads and writes) and an older layout (reads
// only), each binding a row record to the stored record of one base version.
#pragma once

#include <utility>
#include <vector>

#include "dataengine/NetXiTrans.h"
#include "foundation/base/ResourceString.h"
#include "foundation/serialisation/Resultat.h"

namespace cy {

class TBaseXiCY;
struct TypeCreationNetXi;

CY_RESOURCESTRING(NetXiCY, SBaseNonProduit, u"Transtypage de classe incorrect");
CY_RESOURCESTRING(NetXiCY, SAncienneDispositionNonEcrite,
                  u"La table %s est encore lue par une ancienne disposition (%s) : elle ne s'écrit pas");
CY_RESOURCESTRING(NetXiCY, SArticleInexistantPourGenre, u"Article %s inexistant pour le genre");

// The conversion error that drops the article being read without a message.
class TErreurAbandonLectureArticle : public TErreur, public virtual IAbandonLectureArticle {
  CY_CLASSE(TErreurAbandonLectureArticle, TErreur)
  CY_INTERFACES(IAbandonLectureArticle)
 public:
  TErreurAbandonLectureArticle() = default;
  explicit TErreurAbandonLectureArticle(String AMessage) : TErreur(std::move(AMessage)) {}
};

// Reference conversions with the product's error texts. AXiReference: the
// referenced table (nil: "Table inexistante"); AXiTable: the in-memory table
// being converted, named in the header (nil: "Table obsolète et supprimée").
// A stored Ident to an article number: AZeroAResoudre False lets 0 mean no
// article; a missing article gives ADefaut when AAvecDefaut, else 0 with
// "%s - IDENT = %d" under "Erreur conversion désérialisation %s".
Cardinal ConvertirIdentEnNumeroCY(TXiClientServeur_* AXiReference, Cardinal AIdent, Boolean AZeroAResoudre,
                                  TXiClientServeur_* AXiTable, IPtr<IResultat>& AResultat, Boolean AAvecDefaut,
                                  Cardinal ADefaut);
// The mirror on writing ("%s - Numero = %d" under "Erreur conversion sérialisation %s").
Cardinal ConvertirNumeroEnIdentCY(TXiClientServeur_* AXiReference, Cardinal ANumero, Boolean AZeroAResoudre,
                                  TXiClientServeur_* AXiTable, IPtr<IResultat>& AResultat, Boolean AAvecDefaut,
                                  Cardinal ADefaut);

// The product's stored table: it keeps the in-memory base as the product
// base; any other base makes the creation fail with the invalid-cast error.
class TNetXiCY : public TNetXiTrans {
  CY_CLASSE(TNetXiCY, TNetXiTrans)
 public:
  explicit TNetXiCY(const TypeCreationNetXi& ACreation);
  TBaseXiCY* GetBaseXiCY() const noexcept { return FBaseXiCY; }

  // ---- Reference conversions of the layouts ------------------------------------------------------
  // The in-memory table of that class in this base, looked up once per class
  // for the table's life (nil: the table does not exist).
  TXiClientServeur_* TableReferencee(TClass AClasse);
  // The tables a genre type associates with each of its values (looked up once).
  const std::vector<TXiClientServeur_*>& TablesGenre(PTypeInfo ATypeGenre);
  // A reference by genre: the table the base associates with the genre
  // value. A value outside the genre type or without a table cannot be
  // converted: 0 and "Article %s inexistant pour le genre" (%s the Ident or
  // number) under the reading or writing header. 0 means no article.
  Cardinal GenreIdentEnNumero(PTypeInfo ATypeGenre, Integer AGenre, Cardinal AIdent, IPtr<IResultat>& AResultat,
                              Boolean AAvecDefaut, Cardinal ADefaut);
  Cardinal GenreNumeroEnIdent(PTypeInfo ATypeGenre, Integer AGenre, Cardinal ANumero, IPtr<IResultat>& AResultat);

 private:
  TXiClientServeur_* TableGenre(PTypeInfo ATypeGenre, Integer AGenre);

  TBaseXiCY* FBaseXiCY;
  std::vector<std::pair<TClass, TXiClientServeur_*>> FTablesReferencees;
  std::vector<std::pair<PTypeInfo, std::vector<TXiClientServeur_*>>> FTablesGenres;
};

// What every layout of a table does on reading: rows T, stored records TNet.
template <class T, class TNet>
class TNetXiCYLecture : public TNetXiCY {
 public:
  using TNetXiCY::TNetXiCY;
  using TypeLigne = T;
  using TypeNet = TNet;

  IPtr<ISerialisateurParametre> GetSerialisateur(const TypeInfosArticle&) override {
    return CreerSerialisateurEnregistrement(TypeInfo<TNet>(), static_cast<Integer>(sizeof(TNet)));
  }
  // AMode is the reading flag: 0 for a base read (Part of the engine).
  IPtr<IResultat> ConvertirEnregistrementEnArticle(TConteneurParametre* AConteneur, void* AArticle,
                                                   Integer AMode) override {
    return ConvertirDepuisNet(*static_cast<const TNet*>(AConteneur->AdresseValeur()), *static_cast<T*>(AArticle),
                              AMode != 0);
  }
  virtual IPtr<IResultat> ConvertirDepuisNet(const TNet& ANet, T& AArticle, Boolean ALecture) = 0;
};

// The current layout of a table: rows T, stored records TNet.
template <class T, class TNet>
class TNetXiCYType : public TNetXiCYLecture<T, TNet> {
 public:
  using TNetXiCYLecture<T, TNet>::TNetXiCYLecture;

  // The buffer's strings and arrays are released first: a field that the
  // layout never assigns is written as 0.
  IPtr<IResultat> ConvertirArticleEnEnregistrement(const void* AArticle, TConteneurParametre* AConteneur, Integer,
                                                   Cardinal) override {
    TNet& E = *static_cast<TNet*>(AConteneur->AdresseValeur());
    E = TNet{};
    return ConvertirVersNet(*static_cast<const T*>(AArticle), E);
  }
  virtual IPtr<IResultat> ConvertirVersNet(const T& AArticle, TNet& ANet) = 0;
};

// Refuses to write a section through an older layout, before anything is
// written: the save fails naming the table and the previous file stays.
[[noreturn]] void RefuserEcritureAncienneDisposition(TNetXiCY& ANetXi);

// An older layout of a table, kept only to read bases of older versions.
template <class T, class TNet>
class TNetXiCYTypeAncien : public TNetXiCYLecture<T, TNet> {
 public:
  using TNetXiCYLecture<T, TNet>::TNetXiCYLecture;

  IPtr<IResultat> ConvertirArticleEnEnregistrement(const void*, TConteneurParametre*, Integer, Cardinal) override {
    RefuserEcritureAncienneDisposition(*this);
  }
  void Serialiser(IFormatter*, TypeClasseFormatSerialisation) override { RefuserEcritureAncienneDisposition(*this); }
  IPtr<IResultat> EcrireEntete(IFormatter*) override { RefuserEcritureAncienneDisposition(*this); }
  IPtr<IResultat> EcrireDonnee(IFormatter*, IContexteSerialisation*) override {
    RefuserEcritureAncienneDisposition(*this);
  }
};

}  // namespace cy
