// The process's list of open bases: one rank per base, each holding the
// base's NetBase and in-memory base; creation at a rank through a base
// instantiator, lookups and removal, the list's own events, and a subscriber
// that follows the NetBase events of one rank (or of every rank).
#pragma once

#include <memory>
#include <vector>

#include "dataengine/NetBase.h"
#include "foundation/base/DictionnaireExtensions.h"
#include "foundation/base/Publisher.h"
#include "foundation/security/GestionSecretChiffrementSymetrique.h"

namespace cy {

class TBaseXi;
struct IInstanciateurBase;
struct IGestionChiffrementAsymSecretChiffrementSymetrique;
struct INotifSessionDeTravailChange;

CY_ENUM(TypeEvenementListeBase, ELB_AjoutCreation, ELB_AjoutManuel, ELB_Suppression);

// One rank of the list: both nil for a free rank. The list owns both.
struct TypeEntreeListeNetBases {
  TNetBase* NetBase = nullptr;
  TBaseXi* BaseXi = nullptr;
};

// The list's events: one path segment, the event's name; the argument is the
// address of the rank's entry.
class TPublisherListeBases : public TPublisher {
 public:
  static TArray<String> EvenementListeBases(TypeEvenementListeBase AEvenement);
  void NotifierEvenementListeBases(TypeEvenementListeBase AEvenement, TypeEntreeListeNetBases* AEntree);
  // False when the segment names no event.
  static Boolean QuelEvenementListeBases(const String& AMorceau, TypeEvenementListeBase& AEvenement);
};

// No GUID is given for it by the system: the name-based (version 5) GUID of
// "cy:IListeNetBases".
struct IListeNetBases : virtual IInterface {
  CY_INTERFACE(IListeNetBases, "{C5D6B008-021B-5DBF-BEE7-DF5B8BAB9140}")
  virtual void SetInstanciateur(IInstanciateurBase* AInstanciateur) = 0;
  virtual IPtr<IGestionChiffrementAsymSecretChiffrementSymetrique> GetGestionChiffrement() = 0;
  virtual TNetBase* GetNetBasePubliee() = 0;
  virtual IPtr<IInstanciateurBase> GetInstanciateur() = 0;
  // The list itself when it answers that interface of its own; nil otherwise
  // (extensions are reached by asking the list for their interface).
  virtual Boolean GetExtension(const TGUID& AGuid, IPtr<IInterface>& AInterface) = 0;
  virtual TPublisherListeBases* GetPublisher() = 0;
  // ARang is expected free (see RangLibre); AInstanciateur nil: the list's own.
  virtual TNetBase* CreerBase(Integer ARang, IInstanciateurBase* AInstanciateur) = 0;
  virtual TNetBase* GetNetBase(Integer ARang) = 0;
  virtual TBaseXi* GetBaseXi(Integer ARang) = 0;
  virtual Boolean SupprimerBase(Integer ARang) = 0;
  virtual Integer RangDeNetBase(TNetBase* ANetBase) = 0;
  virtual Boolean BaseExiste(Integer ARang) = 0;
  virtual Boolean EstBaseChargee(Integer ARang) = 0;
  virtual Boolean InterrogerSignalModification(Integer ARang) = 0;
  virtual String GetNomFichierBase(Integer ARang) = 0;
  virtual String GetNomBase(Integer ARang) = 0;
  virtual String GetRepertoireBase(Integer ARang) = 0;
  virtual Integer RangLibre(Integer ARangExclu) = 0;
  virtual void Vider() = 0;
};

class TListeNetBases : public TObjetInterfacableExtensible, public virtual IListeNetBases {
  CY_CLASSE(TListeNetBases, TObjetInterfacableExtensible)
  CY_INTERFACES(IListeNetBases)
 public:
  explicit TListeNetBases(IPtr<IGestionChiffrementAsymSecretChiffrementSymetrique> AGestionChiffrement = nullptr);
  // Empties the list.
  ~TListeNetBases() override;

  void SetInstanciateur(IInstanciateurBase* AInstanciateur) override;
  IPtr<IGestionChiffrementAsymSecretChiffrementSymetrique> GetGestionChiffrement() override;
  TNetBase* GetNetBasePubliee() override;
  IPtr<IInstanciateurBase> GetInstanciateur() override;
  Boolean GetExtension(const TGUID& AGuid, IPtr<IInterface>& AInterface) override;
  TPublisherListeBases* GetPublisher() override { return FPublisher.get(); }
  TNetBase* CreerBase(Integer ARang, IInstanciateurBase* AInstanciateur) override;
  TNetBase* GetNetBase(Integer ARang) override;
  TBaseXi* GetBaseXi(Integer ARang) override;
  Boolean SupprimerBase(Integer ARang) override;
  Integer RangDeNetBase(TNetBase* ANetBase) override;
  Boolean BaseExiste(Integer ARang) override;
  Boolean EstBaseChargee(Integer ARang) override;
  Boolean InterrogerSignalModification(Integer ARang) override;
  String GetNomFichierBase(Integer ARang) override;
  String GetNomBase(Integer ARang) override;
  String GetRepertoireBase(Integer ARang) override;
  Integer RangLibre(Integer ARangExclu) override;
  void Vider() override;

  // A base built by its owner, placed at a free rank (ELB_AjoutManuel); the
  // list owns both from then on.
  void AjouterBase(Integer ARang, TNetBase* ANetBase, TBaseXi* ABaseXi);

 private:
  TypeEntreeListeNetBases* Entree(Integer ARang);
  static void LibererEntree(TypeEntreeListeNetBases& AEntree);

  // Entries are held apart so that their addresses stay valid while the list grows.
  std::vector<std::unique_ptr<TypeEntreeListeNetBases>> FBases;
  IPtr<IInstanciateurBase> FInstanciateur;
  std::unique_ptr<TPublisherListeBases> FPublisher;
  IPtr<IGestionChiffrementAsymSecretChiffrementSymetrique> FGestionChiffrement;
};

// Follows the NetBase events (and, when given, the work-session changes) of
// the bases of one rank, or of every rank with -1, as they come and go.
class TAbonneurEvenementListeNetBase : public TObject {
  CY_CLASSE(TAbonneurEvenementListeNetBase, TObject)
 public:
  TAbonneurEvenementListeNetBase(IPtr<IListeNetBases> AListeNetBases, Integer ARangBase,
                                 TEvenementNetBase AFctEvenementNetBase,
                                 IPtr<INotifSessionDeTravailChange> AFctSessionTravail = nullptr);
  ~TAbonneurEvenementListeNetBase() override;

 private:
  void SurEvenementListe(TPublisher* ASender, const TArray<String>& AEvenement, void* AArg);

  IPtr<IListeNetBases> FListeNetBases;
  Integer FRangBase;
  TEvenementNetBase FFctEvenementNetBase;
  IPtr<INotifSessionDeTravailChange> FFctSessionTravail;
};

}  // namespace cy
