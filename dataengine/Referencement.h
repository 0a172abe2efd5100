// References between tables: a row field of a client-server table that holds
// the number, or the Ident, of an article of another table (or of the same
// one). The owner table refuses rows whose references lead nowhere and the
// destination refuses to delete articles that are still referenced.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "foundation/base/TypeInfo.h"
#include "foundation/base/Types.h"

namespace cy {

class TInfoChamp;
class TIndexComparaison_;
class TXiClientServeur_;

class TReferencement;

// What the rewriting of a reference gives its callback (the merge of two
// bases): the field, the destination table, the referenced article number,
// the flags, and the reference itself for TableCompatible.
struct TTransformationReference {
  String NomChamp;
  TXiClientServeur_* Table;
  Cardinal Valeur;
  Boolean ParIdent;
  Boolean NullAutorise;
  TReferencement* Referencement;
};
// Answers the new value of the field.
using TRappelTransformationReference = std::function<Cardinal(const TTransformationReference&)>;

class TReferencement {
 public:
  TReferencement(TXiClientServeur_* AOwner, const TInfoChamp* AChamp, Boolean ANullAutorise, Boolean AParIdent);
  TReferencement(const TReferencement&) = delete;
  TReferencement& operator=(const TReferencement&) = delete;
  virtual ~TReferencement() = default;

  // The field leads to an existing article (or is 0 with null allowed);
  // with AVecInterdites the forbidden values refuse too.
  virtual Boolean EstValide(const void* ALigne, Boolean AVecInterdites = true) = 0;
  virtual Boolean GenreAutorise(const void* ALigne) = 0;
  virtual TXiClientServeur_* TableDestination(const void* ALigne) const = 0;
  // The referenced article number (converted from the Ident when by Ident; 0 when none).
  virtual Cardinal NumeroReference(const void* ALigne) const = 0;
  // Rewrites the field with the callback's answer (nothing without destination).
  virtual void TransformerReference(void* ALigne, const TRappelTransformationReference& ARappel);
  // Whether a reference into ASource may lead into ACible instead.
  virtual Boolean TableCompatible(TClass ASource, TClass ACible) = 0;
  virtual Boolean EstAutoReference() const = 0;
  // Registers the reference as incoming on its destination table(s).
  virtual void Enregistrer() = 0;
  virtual Boolean MemeValeur(const void* ALigne1, const void* ALigne2) const;
  virtual std::vector<TXiClientServeur_*> TablesDestination() const = 0;
  virtual void ViderValeursInterdites() = 0;
  // The owner's articles whose field designates article ANumero of ADestination;
  // with AIgnorerAutoReference and ADestination being the owner, ANumero itself is left out.
  virtual std::vector<Cardinal> ListeNumerosReferencant(const TXiClientServeur_* ADestination, Cardinal ANumero,
                                                        Boolean AIgnorerAutoReference) const = 0;
  // Whether ListeNumerosReferencant would answer some number, without building the list.
  virtual Boolean ExisteReferencant(const TXiClientServeur_* ADestination, Cardinal ANumero,
                                    Boolean AIgnorerAutoReference) const;
  // The destination table is being destroyed: the reference leads nowhere from then on.
  virtual void OublierTable(const TXiClientServeur_* ATable) = 0;

  // "Owner : (par_ident, null_ok) Field -> Target".
  String ToString() const;
  // The text followed by "[n1, n2]".
  String ToStringAvecNumeros(const std::vector<Cardinal>& ANumeros) const;

  const TInfoChamp* Champ() const noexcept { return FChamp; }
  TXiClientServeur_* Owner() const noexcept { return FOwner; }
  Boolean ErreurGenre() const noexcept { return FErreurGenre; }
  Boolean NullAutorise() const noexcept { return FNullAutorise; }
  Boolean ParIdent() const noexcept { return FParIdent; }
  Cardinal ValeurChamp(const void* ALigne) const;

 protected:
  virtual String TexteDestination() const = 0;

  const TInfoChamp* FChamp;
  TXiClientServeur_* FOwner;
  Boolean FErreurGenre = false;
  Boolean FNullAutorise;
  Boolean FParIdent;
};

// The part shared by the references that search their referencing articles
// through an index of the owner whose first key fields are their own fields.
class TImplReferencement : public TReferencement {
 public:
  TImplReferencement(TXiClientServeur_* AOwner, const TInfoChamp* AChamp, Boolean ANullAutorise, Boolean AParIdent,
                     const std::vector<String>& AChampsRecherche);
  TIndexComparaison_* IndexRecherche() const noexcept { return FIndexRecherche_; }

 protected:
  virtual const std::vector<Cardinal>* ValeursInterdites(const void* ALigne) const = 0;

  TIndexComparaison_* FIndexRecherche_;
  Integer FNbChamps;
};

// A reference into one destination table.
class TReferencementSimple final : public TImplReferencement {
 public:
  TReferencementSimple(TXiClientServeur_* AOwner, const TInfoChamp* AChamp, TXiClientServeur_* ADestination,
                       Boolean ANullAutorise, Boolean AParIdent);

  Boolean EstValide(const void* ALigne, Boolean AVecInterdites = true) override;
  Boolean GenreAutorise(const void*) override { return true; }
  TXiClientServeur_* TableDestination(const void*) const override { return FTableDest; }
  Boolean TableCompatible(TClass ASource, TClass ACible) override { return ASource == ACible; }
  Cardinal NumeroReference(const void* ALigne) const override;
  Boolean EstAutoReference() const override;
  void Enregistrer() override;
  std::vector<TXiClientServeur_*> TablesDestination() const override;
  void ViderValeursInterdites() override { FValsInterdites.clear(); }
  std::vector<Cardinal> ListeNumerosReferencant(const TXiClientServeur_* ADestination, Cardinal ANumero,
                                                Boolean AIgnorerAutoReference) const override;
  Boolean ExisteReferencant(const TXiClientServeur_* ADestination, Cardinal ANumero,
                            Boolean AIgnorerAutoReference) const override;
  void OublierTable(const TXiClientServeur_* ATable) override;
  // The article numbers the reference refuses although they exist.
  std::vector<Cardinal>& ValsInterdites() noexcept { return FValsInterdites; }

 protected:
  const std::vector<Cardinal>* ValeursInterdites(const void*) const override { return &FValsInterdites; }
  String TexteDestination() const override;

 private:
  // The value the field holds for article ANumero of the destination (its
  // Ident when by Ident); False when no row can hold it.
  Boolean ValeurRecherchee(Cardinal ANumero, Cardinal& AValeur) const;

  TXiClientServeur_* FTableDest;
  std::vector<Cardinal> FValsInterdites;
};

// For each genre type, the table of each genre value (nil where none); the
// base fills it and hands it to its tables.
class TAssocParGenreValeurEtTable {
 public:
  void Associer(PTypeInfo ATypeGenre, Integer AValeur, TXiClientServeur_* ATable);
  // One entry per value of the genre type; empty for a type never associated.
  std::vector<TXiClientServeur_*> Tables(PTypeInfo ATypeGenre) const;

 private:
  std::map<PTypeInfo, std::vector<TXiClientServeur_*>> FAssoc;
};

// A reference into the table chosen by a one-byte genre field of the same row.
class TReferencementParGenre final : public TImplReferencement {
 public:
  TReferencementParGenre(TXiClientServeur_* AOwner, const TInfoChamp* AChamp, const TInfoChamp* AChampGenre,
                         PTypeInfo ATypeGenre, std::vector<TXiClientServeur_*> ATables, Boolean ANullAutorise,
                         Boolean AParIdent);

  Boolean EstValide(const void* ALigne, Boolean AVecInterdites = true) override;
  Boolean GenreAutorise(const void* ALigne) override;
  TXiClientServeur_* TableDestination(const void* ALigne) const override;
  Cardinal NumeroReference(const void* ALigne) const override;
  void TransformerReference(void* ALigne, const TRappelTransformationReference& ARappel) override;
  // True when a table of an allowed genre has the class ACible; that genre is
  // then written into the genre field by the rewriting under way.
  Boolean TableCompatible(TClass ASource, TClass ACible) override;
  Boolean EstAutoReference() const override;
  void Enregistrer() override;
  Boolean MemeValeur(const void* ALigne1, const void* ALigne2) const override;
  std::vector<TXiClientServeur_*> TablesDestination() const override;
  void ViderValeursInterdites() override;
  std::vector<Cardinal> ListeNumerosReferencant(const TXiClientServeur_* ADestination, Cardinal ANumero,
                                                Boolean AIgnorerAutoReference) const override;
  void OublierTable(const TXiClientServeur_* ATable) override;

  // Only the given genres stay allowed; the reference leaves the incoming
  // references of the tables no allowed genre leads to.
  void DeclarerGenresAutorises(const std::vector<Integer>& AGenres);
  Integer MaxValGenre() const noexcept { return FMaxValGenre; }
  const TInfoChamp* ChampGenre() const noexcept { return FChampGenre; }
  PTypeInfo TypeInfoChampGenre() const noexcept { return FTypeInfoChampGenre; }
  Integer Genre(const void* ALigne) const;
  std::vector<Cardinal>& ValsInterdites(Integer AGenre) { return FValsInterdites.at(static_cast<std::size_t>(AGenre)); }

 protected:
  const std::vector<Cardinal>* ValeursInterdites(const void* ALigne) const override;
  String TexteDestination() const override;

 private:
  Integer FMaxValGenre;
  Byte FGenreCibleTransfo = 0;
  Boolean FAvecTransfo = false;
  const TInfoChamp* FChampGenre;
  PTypeInfo FTypeInfoChampGenre;
  std::vector<TXiClientServeur_*> FTables;
  std::vector<Boolean> FAutorises;
  std::vector<std::vector<Cardinal>> FValsInterdites;
};

}  // namespace cy
