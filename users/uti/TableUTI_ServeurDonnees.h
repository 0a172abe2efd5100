// The server tables of the user base: the main data servers, the secondary
// servers that publish them, the data-server models and the users known to
// one data server's own base; with the two display-query objects over them.
#pragma once

#include "dataengine/BaseXi.h"
#include "dataengine/XiClientServeur.h"
#include "domain/vocabulaire/EnumerationsApplication.h"
#include "foundation/serialisation/TableauStatique.h"
#include "net/ParametresPublication.h"

namespace cy {

// The system name of the data server of a one-server installation.
inline constexpr const Char* cNomSystemeMonoServeur = u"MonoServeur";

using TypeNbJetons = TTableauIntervalle<0, 9, Integer>;

// Etat, UtilisePar and Synchronise are run-time fields: the stored layouts
// leave them out (the state travels in a block of its own).
#define CY_CHAMPS_TypeServeurDonnees(C)                                                                      \
  C(Cardinal, Ident) C(String, GUID) C(String, NomSysteme) C(String, NomPublie) C(String, FichierBase)     \
  C(TypeNbJetons, NbJetonsReserves) C(TypeNbJetons, NbLimiteJetons)                                        \
  C(TypeParametresPublication, ParametresPublication) C(TypeEtatServeur, Etat, ES_Arrete) C(TGUID, UtilisePar) \
  C(Boolean, Synchronise, true)
CY_DECLARER_LIGNE(TypeServeurDonnees);

#define CY_CHAMPS_TypeServeurSecondaire(C)                                                                    \
  C(Cardinal, Ident) C(String, GUID) C(String, NomPublie) C(TypeGenreServeurSecondaire, Genre, GSS_ServeurHttp) \
  C(Cardinal, NumeroServeurDonnees) C(TypeParametresPublication, ParametresPublication)                    \
  C(TypeEtatServeur, Etat, ES_Arrete) C(TGUID, UtilisePar) C(Boolean, Synchronise, true)
CY_DECLARER_LIGNE(TypeServeurSecondaire);

#define CY_CHAMPS_TypeModeleServeurDonnees(C) C(Cardinal, Ident) C(String, NomModeleServeurDonnees)
CY_DECLARER_LIGNE(TypeModeleServeurDonnees);

#define CY_CHAMPS_TypeUtilisateurServeurDonnees(C) \
  C(Cardinal, Ident) C(TGUID, Identifiant) C(String, Nom) C(Cardinal, NumeroServeurDonnees)
CY_DECLARER_LIGNE(TypeUtilisateurServeurDonnees);

// ---- Data servers ---------------------------------------------------------------------------------

// The published-name index takes its mode per row from ModeIndexNomPublie.
#define CY_TABLE_TXiServeurDonnees_Base(I, R, G) \
  I(IndexGUID, Unique, "", "GUID")               \
  I(IndexNomSysteme, Unique, "", "NomSysteme")

class TXiServeurDonnees_Base : public TXiClientServeur<TypeServeurDonnees> {
  CY_CLASSE(TXiServeurDonnees_Base, TXiClientServeur<TypeServeurDonnees>)
 public:
  TXiServeurDonnees_Base();
  void DeclarerReferencements(const TTablesXi& ATables) override;
  // The mode of a row in the published-name index (TModeIndex: 0 not
  // indexed, 1 unique, 2 duplicates allowed).
  virtual Byte ModeIndexNomPublie(const TypeServeurDonnees& ALigne) const = 0;

  CY_TABLE_TXiServeurDonnees_Base(CY_XI_MEMBRE_INDEX, CY_XI_RIEN, CY_XI_RIEN)
  TIndexComparaison<TypeServeurDonnees>* IndexNomPublie = nullptr;
};

class TXiServeurDonnees : public TXiServeurDonnees_Base {
  CY_CLASSE(TXiServeurDonnees, TXiServeurDonnees_Base)
 public:
  TXiServeurDonnees() = default;

  // Unique for a non-empty published name, not indexed for an empty one.
  Byte ModeIndexNomPublie(const TypeServeurDonnees& ALigne) const override;
  // The number of the data server of that GUID text; 0 when none.
  Cardinal NumeroDeGUID(const String& AGUID) const;
  // The number of the data server of that system name; 0 when none.
  Cardinal NumeroDeNomSysteme(const String& ANomSysteme) const;

  // The article number of the built-in data server ("MonoServeur"); 0 until
  // the initial articles have found or created it.
  Cardinal GetNumeroServeurParDefaut() const noexcept { return FNumeroServeurParDefaut; }
  void SetNumeroServeurParDefaut(Cardinal ANumero) noexcept { FNumeroServeurParDefaut = ANumero; }
  // Nothing in this system sets it; kept for its effect on CopierEtat.
  Boolean GetModeMonoServeur() const noexcept { return FModeMonoServeur; }
  void SetModeMonoServeur(Boolean AValeur) noexcept { FModeMonoServeur = AValeur; }

  // The built-in data server may never be deleted.
  Boolean EstSupprimable(Cardinal ANumero) const override;
  // Emptying the table forgets the built-in data server.
  void Vider() override;
  // Takes the state another data-servers table holds beside its rows: the
  // built-in server number, when this table is in one-server mode.
  void CopierEtat(const TXiServeurDonnees& ASource);

 private:
  Cardinal FNumeroServeurParDefaut = 0;
  Boolean FModeMonoServeur = false;
};

// ---- Secondary servers ----------------------------------------------------------------------------

#define CY_TABLE_TXiServeurSecondaire_Base(I, R, G)                                 \
  I(IndexGUID, Unique, "", "GUID")                                                  \
  I(IndexServeurGenreNom, Unique, "", "NumeroServeurDonnees", "Genre", "NomPublie") \
  R("NumeroServeurDonnees", TXiServeurDonnees, NonNul, ParNumero)

class TXiServeurSecondaire_Base : public TXiClientServeur<TypeServeurSecondaire> {
  CY_CLASSE(TXiServeurSecondaire_Base, TXiClientServeur<TypeServeurSecondaire>)
 public:
  TXiServeurSecondaire_Base();
  void DeclarerReferencements(const TTablesXi& ATables) override;
  CY_TABLE_TXiServeurSecondaire_Base(CY_XI_MEMBRE_INDEX, CY_XI_RIEN, CY_XI_RIEN)
};

class TXiServeurSecondaire : public TXiServeurSecondaire_Base {
  CY_CLASSE(TXiServeurSecondaire, TXiServeurSecondaire_Base)
 public:
  explicit TXiServeurSecondaire(TXiServeurDonnees* AServeursDonnees) : FServeursDonnees(AServeursDonnees) {}
  // The number of the secondary server of that GUID text; 0 when none.
  Cardinal NumeroDeGUID(const String& AGUID) const;
  TXiServeurDonnees* GetServeursDonnees() const noexcept { return FServeursDonnees; }

 private:
  TXiServeurDonnees* FServeursDonnees;
};

// ---- Data-server models ---------------------------------------------------------------------------

#define CY_TABLE_TXiModeleServeurDonnees_Base(I, R, G) I(IndexNom, Unique, "", "NomModeleServeurDonnees")
CY_DECLARER_TABLE_CS(TXiModeleServeurDonnees_Base, TypeModeleServeurDonnees);

class TXiModeleServeurDonnees : public TXiModeleServeurDonnees_Base {
  CY_CLASSE(TXiModeleServeurDonnees, TXiModeleServeurDonnees_Base)
 public:
  TXiModeleServeurDonnees() = default;
};

// ---- Users of a data server -----------------------------------------------------------------------

#define CY_TABLE_TXiUtilisateurServeurDonnees_Base(I, R, G) \
  I(IndexIdentifiant, Unique, "", "Identifiant")            \
  I(IndexServeurDonnees, NonUnique, "", "NumeroServeurDonnees") \
  R("NumeroServeurDonnees", TXiServeurDonnees, NonNul, ParNumero)

class TXiUtilisateurServeurDonnees_Base : public TXiClientServeur<TypeUtilisateurServeurDonnees> {
  CY_CLASSE(TXiUtilisateurServeurDonnees_Base, TXiClientServeur<TypeUtilisateurServeurDonnees>)
 public:
  TXiUtilisateurServeurDonnees_Base();
  void DeclarerReferencements(const TTablesXi& ATables) override;
  CY_TABLE_TXiUtilisateurServeurDonnees_Base(CY_XI_MEMBRE_INDEX, CY_XI_RIEN, CY_XI_RIEN)
};

class TXiUtilisateurServeurDonnees : public TXiUtilisateurServeurDonnees_Base {
  CY_CLASSE(TXiUtilisateurServeurDonnees, TXiUtilisateurServeurDonnees_Base)
 public:
  explicit TXiUtilisateurServeurDonnees(TXiServeurDonnees* AServeursDonnees) : FServeursDonnees(AServeursDonnees) {}
  TXiServeurDonnees* GetServeursDonnees() const noexcept { return FServeursDonnees; }

 private:
  TXiServeurDonnees* FServeursDonnees;
};

// ---- Display queries ------------------------------------------------------------------------------

class TRequetesVisuServeurDonnees : public TRequetesXi {
  CY_CLASSE(TRequetesVisuServeurDonnees, TRequetesXi)
 public:
  explicit TRequetesVisuServeurDonnees(TXiServeurDonnees* AServeursDonnees) : FServeursDonnees(AServeursDonnees) {}
  TXiServeurDonnees* GetServeursDonnees() const noexcept { return FServeursDonnees; }

 private:
  TXiServeurDonnees* FServeursDonnees;
};

class TRequetesVisuServeurSecondaire : public TRequetesXi {
  CY_CLASSE(TRequetesVisuServeurSecondaire, TRequetesXi)
 public:
  TRequetesVisuServeurSecondaire(TXiServeurDonnees* AServeursDonnees, TXiServeurSecondaire* AServeursSecondaires)
      : FServeursDonnees(AServeursDonnees), FServeursSecondaires(AServeursSecondaires) {}
  // The published name of the secondary server; empty when the table is
  // absent or the row does not exist.
  String GetNomPublie(Cardinal ANumeroServeurSecondaire) const;

 private:
  TXiServeurDonnees* FServeursDonnees;
  TXiServeurSecondaire* FServeursSecondaires;
};

}  // namespace cy
