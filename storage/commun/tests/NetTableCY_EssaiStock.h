// A stand-in product table stored through the declaration form: one field of
// each conversion kind, one older layout, a manager and a converter; with the
// tables it references, the product base that holds them and its NetBase.
#pragma once

#include <functional>
#include <memory>

#include "dataengine/NetBase.h"
#include "dataengine/XiClientServeur.h"
#include "domain/base/CYBaseXi.h"
#include "domain/vocabulaire/EnumerationsPersonnes.h"
#include "domain/vocabulaire/Type_Adresse.h"
#include "storage/commun/DeclarationNetTableCY.h"

namespace cy {
namespace test_EssaiStock {

#define CY_CHAMPS_TypeSalleStock(C) C(Cardinal, Ident) C(String, Nom)
CY_DECLARER_LIGNE(TypeSalleStock);
#define CY_TABLE_TXiSalleStock(I, R, G)
CY_DECLARER_TABLE_CS(TXiSalleStock, TypeSalleStock);
#define CY_TABLE_TXiPersonneStock(I, R, G)
CY_DECLARER_TABLE_CS(TXiPersonneStock, TypeSalleStock);
#define CY_TABLE_TXiLieuStock(I, R, G)
CY_DECLARER_TABLE_CS(TXiLieuStock, TypeSalleStock);

#define CY_CHAMPS_TypeEssaiStock(C)                                                                           \
  C(Cardinal, Ident) C(String, Libelle) C(Integer, Rang) C(Boolean, Actif) C(TypeChaineChiffree, Nom)        \
  C(TypeChaineChiffreeSensible, Mail) C(Cardinal, NumeroSalle) C(Cardinal, NumeroSalleDefaut)                 \
  C(TypeGenreIndividuAuteur, GenreAuteur) C(Cardinal, NumeroAuteur) C(TypeAdresse, Adresse)                   \
  C(TypeTelephoneChiffre, Telephone) C(Integer, Origine) C(Cardinal, Cache)
CY_DECLARER_LIGNE(TypeEssaiStock);
#define CY_TABLE_TXiEssaiStock(I, R, G)
CY_DECLARER_TABLE_CS(TXiEssaiStock, TypeEssaiStock);

// The stored table's declaration and its instantiator.
const TypeDeclarationNetTableCY& DeclarationEssaiStock();
CY_DECLARER_INSTANCIATEUR_NET_CY(EssaiStock);
// The same table first stored in 10.0.0.0.
CY_DECLARER_INSTANCIATEUR_NET_CY(EssaiStockDepuis10);

// A layout whose stored record holds a TypeChaineChiffree.
TFabriqueNetCY FabriqueNetInterditStock();

// What the stand-in manager and converter did.
struct TJournalEssaiStock {
  Integer ArticlesPermanents = 0;
  Integer ConvertisseursCrees = 0;
  Boolean EchecVoulu = false;
};
TJournalEssaiStock& JournalEssaiStock();

// The default room of the table ("missing article -> default N" with a named default).
Cardinal SalleParDefautEssai(TBaseXiCY* ABase);

// The product base holding rooms ("TXiSalleStock"), people ("TXiPersonneStock"),
// places registered as "TXiLieu", and the stand-in table; the people kind
// TypeGenreIndividuAuteur gives GIA_Enseignant the rooms and GIA_Etudiant the
// people. Enciphered with a fixed test secret.
struct TBaseStockEssai {
  TBaseStockEssai();
  ~TBaseStockEssai();
  TBaseXiCY* Base = nullptr;
  TXiSalleStock* Salles = nullptr;
  TXiPersonneStock* Personnes = nullptr;
  TXiLieuStock* Lieux = nullptr;
  TXiEssaiStock* Essais = nullptr;
  // A NetBase over the base in that version: read from a file (AFichierLu,
  // its converters dictionary present) or new.
  TNetBase* NetBase(const TypeVersion& AVersion, Boolean AFichierLu = true);

 private:
  struct TInterne;
  std::unique_ptr<TInterne> FInterne;
};

}  // namespace test_EssaiStock
}  // namespace cy
