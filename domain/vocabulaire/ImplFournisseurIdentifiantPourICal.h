// Identifiers of the timetable feeds published per resource: the kind on two
// digits, the first letter of the resource's name and the MD5 of an
// identifying text, created once and stored, so that a feed's address stays
// the same and does not show the resource's number. The product derives the
// provider (its identifier source) and one manager per kind it publishes.
//
// An identifier is only as hard to guess as the text digested: the managers
// that supply that text must include the base's internal seed.
#pragma once

#include <memory>

#include "domain/vocabulaire/EnumerationsDocuments.h"

namespace cy {

class TGestionIdentifiantDeRessource {
 public:
  explicit TGestionIdentifiantDeRessource(TypeGenreRessourceSourceIdentifiant AGenre) : FGenreRessource(AGenre) {}
  virtual ~TGestionIdentifiantDeRessource() = default;

  // Creates the identifier when the resource has none (never replaced).
  void CreerIdentifiantDeRessourceEtSourceIdentifiant(Cardinal ANumeroRessource, Cardinal ANumeroSourceIdentifiant);
  // The stored identifier (AHash) and the first letter of the name; false
  // when none is stored or the name is empty (AHash then stays filled).
  bool GetIdentifiantsDeRessource(Cardinal ANumeroRessource, Cardinal ANumeroSourceIdentifiant,
                                  String& APremiereLettre, String& AHash);
  // Creates the identifiers of the resources whose name starts with the letter.
  void PreparerIdentifiants(Cardinal ANumeroSourceIdentifiant, const String& APremiereLettre);
  // "%0:.2d%1:.1s%2:s": kind, first character of the name, MD5 of the UTF-8 text in upper-case hexadecimal.
  static String FormerIdentifiant(TypeGenreRessourceSourceIdentifiant AGenre, const String& ANom, const String& ATexte);

 protected:
  virtual void GetTexteEtNom(Cardinal ANumeroRessource, String& ATexte, String& ANom) = 0;
  virtual TArray<Cardinal> GetRessourcesCommencantPar(Cardinal ANumeroSourceIdentifiant, const String& APremiereLettre) = 0;
  // The reference of the stored identifier, 0 when none.
  virtual Cardinal GetIdentifiantExistant(Cardinal ANumeroSourceIdentifiant, Cardinal ANumeroRessource) = 0;
  virtual String GetTexteIdentifiant(Cardinal AReference) = 0;
  virtual void EnregistrerIdentifiant(Cardinal ANumeroRessource, Cardinal ANumeroSourceIdentifiant,
                                      const String& AIdentifiant) = 0;

 private:
  void CreerIdentifiant(Cardinal ANumeroSourceIdentifiant, Cardinal ANumeroRessource);
  TypeGenreRessourceSourceIdentifiant FGenreRessource;
};

class TFournisseurIdentifiantPourICal {
 public:
  virtual ~TFournisseurIdentifiantPourICal() = default;
  // Each raises "Genre non géré" for a kind without manager.
  void CreerIdentifiantDeRessource(TypeGenreRessourceSourceIdentifiant AGenre, Cardinal ANumeroRessource);
  bool GetInformationsICalDeRessource(TypeGenreRessourceSourceIdentifiant AGenre, Cardinal ANumeroRessource,
                                      String& APremiereLettre, String& AHashCle);
  void PreparerIdentifiantsDeRessources(TypeGenreRessourceSourceIdentifiant AGenre, const String& APremiereLettre);

 protected:
  // The identifier source under which the identifiers are stored.
  virtual Cardinal GetNumeroSourceIdentifiant() = 0;
  // The provider owns the manager of each kind it handles.
  std::unique_ptr<TGestionIdentifiantDeRessource> FGestionsIdentifiants[RP_AjoutRetrait + 1];

 private:
  TGestionIdentifiantDeRessource& Gestion(TypeGenreRessourceSourceIdentifiant AGenre);
};

CY_RESOURCESTRING(ImplFournisseurIdentifiantPourICal, SGenreNonGere, u"Genre non géré");

}  // namespace cy
