// The in-memory base: for one open base, its client-server tables, parameter
// blocks and query objects, its extensions and objects by class, the managers
// of built-in articles, the association of genre values with tables, the base
// cipher, the publisher of table and parameter events, the door to its
// transactions and the interlocutor through which its services are reached.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "dataengine/ParametresBase.h"
#include "foundation/base/DictionnaireObjetParClasse.h"
#include "foundation/base/Exception.h"
#include "foundation/base/HashMap.h"
#include "foundation/base/ResourceString.h"

namespace cy {

class TBaseXi;
class TCustomXi;
class TXiClientServeur_;
class TTablesXi;
class TAssocParGenreValeurEtTable;
class TDictionnaireExtensions;
class TListeObjetsTransactionnels;
class TObjetTransactionnel;
class TGestionnaireInvocateursMultiplesCS;
struct IInterlocuteur;
struct IBaseTrans;
struct ITransactionBase;
struct IChiffreurBase;
struct IFournisseurChiffreurs;
struct IGestionnaireArticlesInitiaux;
struct IContexteArticlesInitiaux;
struct TypeChaineChiffree;
struct TypeChaineChiffreeSensible;

CY_RESOURCESTRING(BaseXi, SBaseSansTransactions, u"Cette base ne gère pas de transactions.");
// "Argument hors limites" (SArgumentHorsLimites) is the one of foundation/base/HashMap.h.

// One table operation as the subscribers see it.
struct TypeOperationXi {
  TypeOperation Operation = cNotifGenerique;
  TCustomXi* Table = nullptr;
  // Before a creation: one 0 (the article has no number yet).
  std::vector<Cardinal> Numeros;
  // Before a creation or a modification: the row being written.
  std::vector<const void*> Valeurs;
};

// A method of an object taking the operation. Two callbacks are equal when
// both the code and the object are.
struct TypeCallbackNotificationXi {
  using TCode = void (*)(void* AObjet, const TypeOperationXi& AOperation);
  TCode Code = nullptr;
  void* Objet = nullptr;

  template <class T, void (T::*Methode)(const TypeOperationXi&)>
  static TypeCallbackNotificationXi De(T* AObjet) {
    return {[](void* O, const TypeOperationXi& AOp) { (static_cast<T*>(O)->*Methode)(AOp); }, AObjet};
  }
  void operator()(const TypeOperationXi& AOperation) const { Code(Objet, AOperation); }
  friend bool operator==(const TypeCallbackNotificationXi&, const TypeCallbackNotificationXi&) = default;
};

// The publisher of a base: the parameter events through the event tree, the
// table operations to the callbacks subscribed per table (or to every table).
class TPublisherBaseXi : public TPublisherParametresBase {
 public:
  explicit TPublisherBaseXi(TBaseXi* ABaseXi);
  ~TPublisherBaseXi() override;

  // False when the base has no transaction door, else whether the door holds
  // events back (an event refused this way is dropped, not queued).
  Boolean RelayerEvenement() override;
  void InhiberEvenementsBase() override;
  void DesinhiberEvenementsBase() override;
  // Published unless held back; what a subscriber raises is swallowed.
  void NotifierParametreBase(TParametresBase* AParametreBase, TypeOperation AOperation, const String& ANomParametre,
                             void* AArg) override;

  // ATable nil: every table. True when added, False when already there.
  Boolean Abonner(const TypeCallbackNotificationXi& ACallback, const TCustomXi* ATable);
  // True when it was subscribed.
  Boolean Desabonner(const TypeCallbackNotificationXi& ACallback, const TCustomXi* ATable);
  // The callbacks of the table, then those of every table, each in
  // subscription order. A callback unsubscribed during the walk is not called
  // any more, one subscribed during it is called from the next operation on.
  void NotifierOperationXi(TCustomXi* ATable, TypeOperation AOperation, const std::vector<Cardinal>& ANumeros,
                           const std::vector<const void*>& AValeurs);
  Integer NombreInhibitions() const noexcept { return FNombreInhibitions; }

  using TPublisher::Abonner;
  using TPublisher::Desabonner;

 private:
  Boolean EstAbonne(const TypeCallbackNotificationXi& ACallback, const TCustomXi* ATable) const;

  TBaseXi* FBaseXi;
  Integer FNombreInhibitions = 0;
  std::map<const TCustomXi*, std::vector<TypeCallbackNotificationXi>> FAbonnesParTable;
};

// The base class of every query object of a base.
class TRequetesXi : public TObjetInterfacable {
  CY_CLASSE(TRequetesXi, TObjetInterfacable)
 public:
  // Owned by the base that registers it.
  TRequetesXi();
  ~TRequetesXi() override;

  virtual void SetExtensions(TDictionnaireExtensions* AExtensions) { FExtensions = AExtensions; }
  // The objects that take part in every base transaction (none here).
  virtual std::vector<TObjetTransactionnel*> GetObjetsTransactionnels() { return {}; }

  void SetChiffreurBase(IPtr<IChiffreurBase> AChiffreurBase);
  void SetAssocGenres(const TAssocParGenreValeurEtTable* AAssoc) noexcept { FAssocGenres = AAssoc; }
  TDictionnaireExtensions* GetExtensions() const noexcept { return FExtensions; }
  const TAssocParGenreValeurEtTable* GetAssocGenres() const noexcept { return FAssocGenres; }
  IPtr<IFournisseurChiffreurs> GetFournisseurChiffreurs() const;
  String DechiffrerChaine(const TypeChaineChiffree& AValeur) const;
  String DechiffrerChaineSensible(const TypeChaineChiffreeSensible& AValeur) const;

 private:
  TDictionnaireExtensions* FExtensions = nullptr;
  IPtr<IChiffreurBase> FChiffreurBase;
  const TAssocParGenreValeurEtTable* FAssocGenres = nullptr;
};

// Registered in the base's objects by class while a NetBase reads a base file:
// which table classes received articles from a run of initial articles then.
class TGestionArticlesInitiauxEtCommandes : public TObject {
  CY_CLASSE(TGestionArticlesInitiauxEtCommandes, TObject)
 public:
  explicit TGestionArticlesInitiauxEtCommandes(TBaseXi* ABase) : FBase(ABase) {}
  // The article count of every table in registration order.
  std::vector<Cardinal> NoterNombresArticles() const;
  // Notes the class of every table that holds more articles than noted.
  void ComparerNombresArticles(const std::vector<Cardinal>& ANombres);
  Boolean EstSansArticlesInitiauxCrees(TClass AClasse) const;

 private:
  TBaseXi* FBase;
  std::vector<TClass> FClassesAvecArticlesInitiauxCrees;
};

// The in-memory side of one base transaction: for every table in registration
// order the table whose level was opened, and the transactional objects.
struct TypeTransactionBaseXi {
  TListeObjetsTransactionnels* ObjetsTransactionnels = nullptr;
  std::vector<TCustomXi*> Tables;
};

class TBaseXi : public TObject {
  CY_CLASSE(TBaseXi, TObject)
 public:
  // Created through Construire: the set-up (parameters, tables, genres,
  // queries, references) runs once the object is complete.
  explicit TBaseXi(Integer ARangBase);
  ~TBaseXi() override;
  void AfterConstruction() override;

  // ---- Set-up, in this order -------------------------------------------------------------------
  virtual void CreerParametres() {}
  virtual void CreerTables() = 0;
  virtual void DeclarerGenres() {}
  virtual void CreerRequetes() {}
  virtual void CreerRequetesVisu() {}
  virtual void ReinitialiserParametres() {}
  virtual void ExtensionProduit() {}
  virtual void SetMode(Integer AMode) { FMode = AMode; }
  virtual String GetProprieteTexte(const String&) { return String(); }
  virtual Integer GetProprieteNombre(const String&) { return 0; }
  virtual void ApresCreationBase() {}
  virtual Boolean ConditionProduit() { return true; }
  // The table classes whose unreferenced articles SupprimerArticlesNonReferences deletes.
  virtual std::vector<TClass> TablesANettoyer() { return {}; }
  virtual void SupprimerArticlesNonReferences();

  // ---- Members ---------------------------------------------------------------------------------
  // The base owns what it is given from then on.
  void AjouterParametres(TParametresBase* AParametres);
  void AjouterTable(TXiClientServeur_* ATable);
  void AjouterRequetes(TRequetesXi* ARequetes);
  Integer GetNombreTables() const noexcept { return static_cast<Integer>(FTables.size()); }
  // EArgumentOutOfRangeException outside 0 .. count - 1.
  TXiClientServeur_* GetTableIndice(Integer AIndice) const;
  const std::vector<TXiClientServeur_*>& Tables() const noexcept { return FTables; }
  const std::vector<TParametresBase*>& Parametres() const noexcept { return FParametres; }
  const std::vector<TRequetesXi*>& Requetes() const noexcept { return FRequetes; }
  // The table registered under exactly that class (the later one of two); nil when none.
  TXiClientServeur_* GetTable(TClass AClasse) const;
  // The table of that class or of a class derived from it (the first in
  // registration order), remembered for the next lookups.
  TXiClientServeur_* ChercherTable(TClass AClasse);
  template <class T>
  T* GetTable() const {
    return static_cast<T*>(GetTable(&T::ClassInfo()));
  }
  template <class T>
  T* ChercherTable() {
    return dynamic_cast<T*>(ChercherTable(&T::ClassInfo()));
  }

  void EnregistrerObjet(TClass AClasse, TObject* AObjet, Boolean ATenirObjet);
  void DeEnregistrerObjet(TClass AClasse, Boolean ALibererSiProprietaire);
  template <class T>
  T* GetObjetParClasse(bool AGetPermissif = false) const {
    return FObjetsParClasse->Get<T>(AGetPermissif);
  }
  TDictionnaireObjetParClasse& ObjetsParClasse() const noexcept { return *FObjetsParClasse; }
  TDictionnaireExtensions& Extensions() const noexcept { return *FExtensions; }
  TAssocParGenreValeurEtTable& AssocGenres() const;

  // ---- Services --------------------------------------------------------------------------------
  Boolean ServiceRecense(const TGUID& AGuidService) const;
  Boolean TryGetService(const TGUID& AGuidService, IPtr<IInterface>& AService) const;
  // "Service non recensé %s" (EProxyNonRecense_GraveNePasIgnorer) when none.
  IPtr<IInterface> GetService(const TGUID& AGuidService) const;
  template <class T>
  IPtr<T> GetService() const {
    return InterfaceDe<T>(GetService(GetGuidInterface<T>()));
  }
  const IPtr<IInterlocuteur>& GetInterlocuteur() const noexcept { return FInterlocuteur; }
  TGestionnaireInvocateursMultiplesCS* GetInvocateurs() const noexcept { return FInvocateurs; }

  // ---- Transactions ----------------------------------------------------------------------------
  // Without a transaction door (a detached base): EInvalidOperation.
  IPtr<ITransactionBase> DemarrerTransaction(Boolean ASimulation);
  Boolean EstEnTransaction() const;
  const IPtr<IBaseTrans>& GetBaseTrans() const noexcept { return FBaseTrans; }

  // ---- Ciphers ---------------------------------------------------------------------------------
  const IPtr<IChiffreurBase>& GetChiffreurBase() const noexcept { return FChiffreurBase; }
  IPtr<IFournisseurChiffreurs> GetFournisseurChiffreurs() const;
  TypeChaineChiffree ChiffrerChaine(const String& ATexte) const;
  String DechiffrerChaine(const TypeChaineChiffree& AValeur) const;
  TypeChaineChiffreeSensible ChiffrerChaineSensible(const String& ATexte) const;
  String DechiffrerChaineSensible(const TypeChaineChiffreeSensible& AValeur) const;

  // ---- Initial articles, references, emptying --------------------------------------------------
  void DeclarerGestionnaireArticlesInitiaux(TClass AClasse, IPtr<IGestionnaireArticlesInitiaux> AGestionnaire);
  // AClasse nil: every table's class, in registration order.
  void InitialiserArticlesInitiaux(TClass AClasse, Boolean ANouvelleBase);
  // Handed at once to every registered manager (the NetBase sets it while it reads).
  void SetContexteArticlesInitiaux(IPtr<IContexteArticlesInitiaux> AContexte);
  void DeclarerReferencements();
  void ViderValeursInterdites();
  void Vider();

  TPublisherBaseXi* GetPublisher() const noexcept { return FPublisher.get(); }
  Integer GetMode() const noexcept { return FMode; }
  Integer GetRangBase() const noexcept { return FRangBase; }
  const String& GetNom() const noexcept { return FNom; }

 private:
  friend class TSetupBaseXi;

  IPtr<IInterlocuteur> FInterlocuteur;
  std::unique_ptr<TDictionnaireExtensions> FExtensions;
  std::unique_ptr<TDictionnaireObjetParClasse> FObjetsParClasse;
  std::map<TClass, IPtr<IGestionnaireArticlesInitiaux>> FGestionnairesArticlesInitiaux;
  std::map<TClass, TXiClientServeur_*> FTablesParClasse;
  std::map<TClass, TXiClientServeur_*> FCacheTablesParClasse;
  Integer FMode = 0;
  IPtr<IContexteArticlesInitiaux> FContexteArticlesInitiaux;
  Integer FRangBase;
  String FNom;
  IPtr<IBaseTrans> FBaseTrans;
  std::unique_ptr<TListeObjetsTransactionnels> FObjetsTransactionnels;
  std::vector<TParametresBase*> FParametres;
  std::vector<TXiClientServeur_*> FTables;
  std::vector<TRequetesXi*> FRequetes;
  // The tables as their references look for their destinations, with the
  // association of genre values to tables (shared with the tables).
  std::unique_ptr<TTablesXi> FTablesXi;
  std::unique_ptr<TPublisherBaseXi> FPublisher;
  TGestionnaireInvocateursMultiplesCS* FInvocateurs = nullptr;
  IPtr<IChiffreurBase> FChiffreurBase;
};

// The only writer of a base's wiring: the NetBase and the base transaction.
class TSetupBaseXi {
 public:
  static void SetBaseTrans(TBaseXi& ABase, IPtr<IBaseTrans> ABaseTrans);
  static void SetNom(TBaseXi& ABase, const String& ANom);
  static void SetInterlocuteur(TBaseXi& ABase, IPtr<IInterlocuteur> AInterlocuteur,
                               TGestionnaireInvocateursMultiplesCS* AInvocateurs);
  // Opens a level on every table in registration order, then on every
  // transactional object in list order.
  static TypeTransactionBaseXi DebuterTransaction(TBaseXi& ABase);
  // Tables in registration order, then the transactional objects.
  static void ValiderTransaction(TypeTransactionBaseXi& ATransaction);
  static void AnnulerTransaction(TypeTransactionBaseXi& ATransaction);
  // Forgets the entries without touching the tables.
  static void LibererTransaction(TypeTransactionBaseXi& ATransaction);
};

}  // namespace cy
