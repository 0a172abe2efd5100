// Parameter serialisers of service calls that name articles: an article
// number travels as its Ident, a (genre, number) pair as the genre and the
// Ident in the genre's table, a whole row as the table's stored record; each
// receiver turns them back into its own numbers and rows. A serialiser names
// its table by the table's persistence name, which the receiving formatter's
// serialisation context resolves to the table binding.
#pragma once

#include <vector>

#include "foundation/serialisation/SerialisateursParametres.h"

namespace cy {

class TXiClientServeur_;
class TNetXi;

CY_RESOURCESTRING(SerialisateursArticles, SLiaisonTableIntrouvable, u"Table stockée introuvable : %s");

// An article number as its Ident (0 stays 0; a number or an Ident without
// article raises EExceptionArticleInexistant).
class TSerialisateurNumeroArticle : public TSerialisateurParametreRaw {
  CY_CLASSE(TSerialisateurNumeroArticle, TSerialisateurParametreRaw)
 public:
  TSerialisateurNumeroArticle() : TSerialisateurParametreRaw(4) {}
  explicit TSerialisateurNumeroArticle(TXiClientServeur_* AXi) : TSerialisateurParametreRaw(4), FXi(AXi) {}
  void SerialiserValeur(TConteneurParametre* C, IFormatter* F, TypeClasseFormatSerialisation AFormat,
                        bool AEnPlace) override;
  void DeserialiserValeur(TConteneurParametre* C, IFormatter* F, TypeClasseFormatSerialisation AFormat,
                          bool AEnPlace) override;
  // The raw part, then the table's persistence name.
  void Serialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserDescription(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
  TXiClientServeur_* GetXi() const noexcept { return FXi; }

 private:
  TXiClientServeur_* FXi = nullptr;
};

// A number whose table follows the coupled one-byte genre parameter; a genre
// whose table is nil sends the number untouched.
class TSerialisateurNumeroEtGenreArticle : public TSerialisateurParametreRaw {
  CY_CLASSE(TSerialisateurNumeroEtGenreArticle, TSerialisateurParametreRaw)
 public:
  TSerialisateurNumeroEtGenreArticle() : TSerialisateurParametreRaw(4) {}
  // Indexed by genre value.
  explicit TSerialisateurNumeroEtGenreArticle(std::vector<TXiClientServeur_*> ATables)
      : TSerialisateurParametreRaw(4), FTables(std::move(ATables)) {}
  // The genre (Byte), then the Ident or the number.
  void SerialiserValeur(TConteneurParametre* C, IFormatter* F, TypeClasseFormatSerialisation AFormat,
                        bool AEnPlace) override;
  void DeserialiserValeur(TConteneurParametre* C, IFormatter* F, TypeClasseFormatSerialisation AFormat,
                          bool AEnPlace) override;
  void Preparer() override {}
  // The raw part, the number of tables, each table's persistence name ("" for nil).
  void Serialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserDescription(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
  const std::vector<TXiClientServeur_*>& GetTables() const noexcept { return FTables; }

 private:
  // The table of the genre; nil for a nil entry. A genre beyond the tables
  // is refused (EArgumentOutOfRangeException), never read past the array.
  TXiClientServeur_* TableDuGenre(Byte AGenre) const;

  std::vector<TXiClientServeur_*> FTables;
};

// A whole row as the stored record of its table binding.
class TSerialisateurArticle : public TSerialisateurParametre {
  CY_CLASSE(TSerialisateurArticle, TSerialisateurParametre)
 public:
  TSerialisateurArticle() = default;
  explicit TSerialisateurArticle(TXiClientServeur_* AXi);

  // The value operations of the table's row serialiser.
  TConteneurParametre* CreerConteneur(const String& ANom) override;
  void DetruireConteneur(TConteneurParametre* AConteneur, bool ALiberer) override;
  void CopierValeur(const void* ASource, void* ADestination, bool ALiberer) override;
  void ViderValeur(void* AValeur, bool ALiberer) override;
  Integer GetTailleValeur() override;
  Integer GetTaillePassage() override;
  bool NecessiteFinalisation() override;
  bool EstFlottant() override;
  Integer GetTailleMemoire() override;
  Integer GetAlignementMemoire() override;
  void InitialiserValeur(void* AValeur) override;
  void FinaliserValeur(void* AValeur) override;

  // The row converted into the stored record and written; a conversion error is raised.
  void SerialiserValeur(TConteneurParametre* C, IFormatter* F, TypeClasseFormatSerialisation AFormat,
                        bool AEnPlace) override;
  void DeserialiserValeur(TConteneurParametre* C, IFormatter* F, TypeClasseFormatSerialisation AFormat,
                          bool AEnPlace) override;
  // The netdonnee's name; reading it finds the binding, its table and row serialiser.
  void Serialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserDescription(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;

 private:
  TNetXi* Liaison(IFormatter* F);

  TXiClientServeur_* FXi = nullptr;
  IPtr<ISerialisateurParametre> FSerialisateurLigne;
  TNetXi* FNetXi = nullptr;
};

}  // namespace cy
