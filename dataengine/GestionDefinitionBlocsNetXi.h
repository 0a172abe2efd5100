// The block list of a written base: for every block of articles of every
// table netdonnee, its first and last Ident and the stream position where it
// starts, so that a reader finds an article's block without reading the whole
// table. Written to and read from a stream of its own.
#pragma once

#include <memory>
#include <vector>

#include "foundation/base/ObjetInterfacable.h"
#include "foundation/base/ResourceString.h"
#include "foundation/base/TypeInfo.h"

namespace cy {

class TNetXi;
struct IFormatter;

CY_RESOURCESTRING(GestionDefinitionBlocsNetXi, SProblemeCanaryFlux, u"Problème canary- Flux invalide");

// One block of one netdonnee; IdentFin is 0 while the block is open.
#define CY_CHAMPS_TypeArticleDefinitionBlocNetXi(C) \
  C(String, NomNetDonnees)                          \
  C(Cardinal, IdentDebut)                           \
  C(Cardinal, IdentFin)                             \
  C(Int64, PositionDebutArticle)
CY_DECLARER_RECORD(TypeArticleDefinitionBlocNetXi);

// A block as readers see it.
struct TypeBlocArticles {
  Int64 Debut = 0;
  Cardinal IdentDebut = 0;
  Cardinal IdentFin = 0;
  bool operator==(const TypeBlocArticles&) const = default;
};

// The recorder that table netdonnees tell of each article they write.
struct IGestionDefinitionsBlocsNetXi : virtual IInterface {
  CY_INTERFACE(IGestionDefinitionsBlocsNetXi, "{25592FAF-0A41-4D42-B2B4-A5B2AB18A2E9}")
  virtual void SetActif(Boolean AActif) = 0;
  // AIndice: the article's rank (from 1) in its table; ANombre: the articles written.
  virtual void EnregistrerPositionArticle(TNetXi* ANetDonnee, Int64 ADebut, Int64 AFin, Cardinal AIdent,
                                          Integer AIndice, Integer ANombre) = 0;
  virtual void Lire(IFormatter* AFormateur) = 0;
  virtual void Ecrire(IFormatter* AFormateur) = 0;
  // In increasing IdentDebut.
  virtual TArray<TypeBlocArticles> GetBlocs(const String& ANomNetDonnees) = 0;
  virtual Integer GetNombreBlocs() = 0;
};

class TXiDefinitionBloc;

class TGestionDefinitionBlocsNetXi : public TObjetInterfacable, public virtual IGestionDefinitionsBlocsNetXi {
  CY_CLASSE(TGestionDefinitionBlocsNetXi, TObjetInterfacable)
  CY_INTERFACES(IGestionDefinitionsBlocsNetXi)
 public:
  TGestionDefinitionBlocsNetXi();
  ~TGestionDefinitionBlocsNetXi() override;

  void SetActif(Boolean AActif) override { FActif = AActif; }
  void EnregistrerPositionArticle(TNetXi* ANetDonnee, Int64 ADebut, Int64 AFin, Cardinal AIdent, Integer AIndice,
                                  Integer ANombre) override;
  // Magic "Bloc", then per netdonnee its name, its block count and its blocks.
  void Ecrire(IFormatter* AFormateur) override;
  // Every count is checked against the bytes left before anything is made.
  void Lire(IFormatter* AFormateur) override;
  TArray<TypeBlocArticles> GetBlocs(const String& ANomNetDonnees) override;
  Integer GetNombreBlocs() override { return 0; }

  // The rows in key order (name, then first Ident).
  std::vector<TypeArticleDefinitionBlocNetXi> Definitions() const;

 private:
  std::unique_ptr<TXiDefinitionBloc> FDefinitions;
  Cardinal FNumeroBlocCourant = 0;
  Boolean FActif = true;
};

}  // namespace cy
