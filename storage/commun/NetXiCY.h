// The product's stored tables: the stored table that knows the product base,
// the current layout of a table (reads and writes) and an older layout (reads
// only), each binding a row record to the stored record of one base version.
#pragma once

#include <cstdint>
#include <initializer_list>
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

class TNetXiCY;

// ---- A layout as data ------------------------------------------------------------------------------
// A layout is declared as a list of field conversions (ConversionsNetCY.h),
// expanded once into a table of the entries below; the conversions of every
// layout are the same non-template code over those tables.

// A missing article: an error, or a default (a constant, or a table's
// default article asked of the base).
struct TypeManquantCY {
  Boolean AvecDefaut = false;
  Cardinal Defaut = 0;
  Cardinal (*DefautTable)(TBaseXiCY* ABaseXiCY) = nullptr;
};

// How a reference by genre treats an Ident (or number) 0.
enum TypeZeroGenreCY : Byte {
  ZGenre_Aucun,            // for an allowed genre 0 means no article; a genre not allowed is refused even with 0
  ZGenre_Resolu,           // 0 counts as a missing article
  ZGenre_AucunToutGenre,   // 0 means no article whatever the genre (the genre is looked at for an article only)
};

// The genres a reference by genre admits: bit v for the value v (one byte).
struct TypeGenresAdmisCY {
  std::uint64_t Bits[4] = {};
  template <class G>
  static constexpr TypeGenresAdmisCY De(std::initializer_list<G> AValeurs) {
    TypeGenresAdmisCY R;
    for (G V : AValeurs) {
      const auto I = static_cast<unsigned>(V);
      R.Bits[(I >> 6) & 3] |= std::uint64_t{1} << (I & 63);
    }
    return R;
  }
  // A value read from a file may lie outside its type: checked, never an index.
  constexpr Boolean Contient(Integer AGenre) const noexcept {
    return AGenre >= 0 && AGenre < 256 && ((Bits[AGenre >> 6] >> (AGenre & 63)) & 1) != 0;
  }
};

// A reference by genre: the genre type, whose base association gives the
// table of each value; the values the field admits; the word that fills
// "Article %s inexistant pour le genre" for any other value (or one outside
// the type), the field then getting 0; and its rule for 0. An admitted genre
// converts as a reference to that table (no table: "Table inexistante").
struct TypeReferenceGenreCY {
  PTypeInfo (*TypeGenre)() = nullptr;
  TypeGenresAdmisCY Admis;
  const char16_t* Mot = nullptr;
  TypeZeroGenreCY Zero = ZGenre_Aucun;
};

enum TypeGenreConversionCY : Byte {
  GConv_Copie, GConv_Chiffree, GConv_Sensible, GConv_Reference, GConv_ReferenceGenre, GConv_Adresse,
  GConv_AdresseAvant2025, GConv_Telephone, GConv_Constante, GConv_NonStocke, GConv_Crochet,
};

// One row field's conversion: the offsets of the stored and the row field,
// and what its kind needs.
struct TypeConversionChampCY {
  TypeGenreConversionCY Conversion = GConv_NonStocke;
  // Sensitive text and telephones: stored as sensitive.
  Boolean DejaSensible = false;
  // A copy of the same plain type: its byte count (0: through Lire/Ecrire).
  std::uint16_t Taille = 0;
  std::uint32_t Net = 0;
  std::uint32_t Ligne = 0;
  // Copies: the field from the stored field and back; constants: the value.
  void (*Lire)(void* ALigneChamp, const void* ANetChamp) = nullptr;
  void (*Ecrire)(void* ANetChamp, const void* ALigneChamp) = nullptr;
  // Hooks written by hand, on the whole records.
  void (*CrochetLire)(TNetXiCY& ANetXi, const void* ANet, void* ALigne, Boolean ALecture,
                      IPtr<IResultat>& AResultat) = nullptr;
  void (*CrochetEcrire)(TNetXiCY& ANetXi, const void* ALigne, void* ANet, IPtr<IResultat>& AResultat) = nullptr;
  // References: the referenced table's class, 0 resolved, and the missing
  // article on reading and on writing.
  const TClassInfo& (*Table)() noexcept = nullptr;
  Boolean ZeroResolu = false;
  TypeManquantCY ManquantLecture, ManquantEcriture;
  // References by genre: the genre fields (same name in both records), their
  // widths and whether they are Integers holding the ordinal in their low byte.
  TypeReferenceGenreCY Genre;
  std::uint32_t GenreNet = 0, GenreLigne = 0;
  Byte TailleGenreNet = 1, TailleGenreLigne = 1;
  Boolean GenreEntierNet = false, GenreEntierLigne = false;
};

// A layout: its class (name, and TNetXiCYType or TNetXiCYTypeAncien as
// parent), its stored record and the conversion of each row field.
struct TypeDispositionCY {
  TClassInfo Classe;
  PTypeInfo (*TypeNet)() = nullptr;
  std::size_t TailleNet = 0;
  const TypeConversionChampCY* Conversions = nullptr;
  std::size_t NombreConversions = 0;
  Boolean Ancienne = false;
};


// The conversion error that drops the article being read without a message.
class TErreurAbandonLectureArticle : public TErreur, public virtual IAbandonLectureArticle {
  CY_CLASSE(TErreurAbandonLectureArticle, TErreur)
  CY_INTERFACES(IAbandonLectureArticle)
 public:
  TErreurAbandonLectureArticle() = default;
  explicit TErreurAbandonLectureArticle(String AMessage) : TErreur(std::move(AMessage)) {}
};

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
  // A reference by genre (see TypeReferenceGenreCY), the in-memory table
  // being converted named in the header of a missing article.
  Cardinal GenreIdentEnNumero(const TypeReferenceGenreCY& AReference, Integer AGenre, Cardinal AIdent,
                              IPtr<IResultat>& AResultat, const TypeManquantCY& AManquant);
  Cardinal GenreNumeroEnIdent(const TypeReferenceGenreCY& AReference, Integer AGenre, Cardinal ANumero,
                              IPtr<IResultat>& AResultat, const TypeManquantCY& AManquant);
  // The default of a missing article (a table's default is asked each time).
  Cardinal Defaut(const TypeManquantCY& AManquant) {
    return AManquant.DefautTable ? AManquant.DefautTable(FBaseXiCY) : AManquant.Defaut;
  }

 private:
  TXiClientServeur_* TableGenre(PTypeInfo ATypeGenre, Integer AGenre);

  TBaseXiCY* FBaseXiCY;
  std::vector<std::pair<TClass, TXiClientServeur_*>> FTablesReferencees;
  std::vector<std::pair<PTypeInfo, std::vector<TXiClientServeur_*>>> FTablesGenres;
};

// What every layout of a table does on reading: its stored record's
// serialiser, and the conversions of its list from the stored record to the
// row. One class serves every layout: a layout is data (TypeDispositionCY),
// and the class it answers is the layout's own (its name, under
// TNetXiCYType or TNetXiCYTypeAncien).
class TNetXiCYLecture : public TNetXiCY {
 public:
  using inherited [[maybe_unused]] = TNetXiCY;
  static const TClassInfo& ClassInfo() noexcept;
  TClass ClassType() const noexcept override { return &FDisposition.Classe; }

  TNetXiCYLecture(const TypeCreationNetXi& ACreation, const TypeDispositionCY& ADisposition);
  const TypeDispositionCY& GetDisposition() const noexcept { return FDisposition; }

  IPtr<ISerialisateurParametre> GetSerialisateur(const TypeInfosArticle&) override;
  // AMode is the reading flag: 0 for a base read.
  IPtr<IResultat> ConvertirEnregistrementEnArticle(TConteneurParametre* AConteneur, void* AArticle,
                                                   Integer AMode) override;
  // The row's fields from the stored record ANet; a row field that the
  // layout does not assign keeps its empty value. Never raises for a
  // missing reference: the errors are in the result.
  IPtr<IResultat> ConvertirDepuisNet(const void* ANet, void* AArticle, Boolean ALecture);

 protected:
  const TypeDispositionCY& FDisposition;
  // The referenced table of each conversion of the list (nil for others).
  std::vector<TXiClientServeur_*> FTables;
};

// The current layout of a table: reads and writes.
class TNetXiCYType final : public TNetXiCYLecture {
 public:
  using inherited [[maybe_unused]] = TNetXiCYLecture;
  static const TClassInfo& ClassInfo() noexcept;
  using TNetXiCYLecture::TNetXiCYLecture;

  // The buffer is emptied first: a field that the layout never assigns is
  // written as 0.
  IPtr<IResultat> ConvertirArticleEnEnregistrement(const void* AArticle, TConteneurParametre* AConteneur, Integer,
                                                   Cardinal) override;
  // The stored record ANet (emptied) from the row; a refused row raises
  // EExceptionSerialisationArticle.
  IPtr<IResultat> ConvertirVersNet(const void* AArticle, void* ANet);
};

// Refuses to write a section through an older layout, before anything is
// written: the save fails naming the table and the previous file stays.
[[noreturn]] void RefuserEcritureAncienneDisposition(TNetXiCY& ANetXi);

// An older layout of a table, kept only to read bases of older versions.
class TNetXiCYTypeAncien final : public TNetXiCYLecture {
 public:
  using inherited [[maybe_unused]] = TNetXiCYLecture;
  static const TClassInfo& ClassInfo() noexcept;
  using TNetXiCYLecture::TNetXiCYLecture;

  IPtr<IResultat> ConvertirArticleEnEnregistrement(const void*, TConteneurParametre*, Integer, Cardinal) override {
    RefuserEcritureAncienneDisposition(*this);
  }
  void Serialiser(IFormatter*, TypeClasseFormatSerialisation) override { RefuserEcritureAncienneDisposition(*this); }
  IPtr<IResultat> EcrireEntete(IFormatter*) override { RefuserEcritureAncienneDisposition(*this); }
  IPtr<IResultat> EcrireDonnee(IFormatter*, IContexteSerialisation*) override {
    RefuserEcritureAncienneDisposition(*this);
  }
};

// The stored table of a layout: current or older after the layout's data.
TNetXi* CreerNetXiCY(const TypeCreationNetXi& ACreation, const TypeDispositionCY& ADisposition);

}  // namespace cy
