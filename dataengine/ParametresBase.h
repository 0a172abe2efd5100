// The named blocks of settings a base carries beside its tables: the common
// base of every block with the modification protocol its setters follow (hooks
// told, one rollback snapshot per open transaction level, the change sent on
// when it is not local, the change published), the snapshot that restores a
// block when a base transaction is rolled back, and the publisher of parameter
// events, whose events are paths "PARAMBASE" / block class / operation /
// setting name.
#pragma once

#include <vector>

#include "dataengine/TransactionBase.h"
#include "foundation/base/ObjetInterfacable.h"
#include "foundation/base/Publisher.h"
#include "foundation/serialisation/FiltresSerialisationComplementaires.h"

namespace cy {

class TDictionnaireExtensions;
class TDictionnaireParametres;
class TParametresBase;
struct IChiffreur;
struct IChiffreurBase;
struct IFournisseurChiffreurs;
struct IFormatter;
struct TypeChaineChiffree;

class TPublisherParametresBase : public TPublisherStd {
 public:
  using TPublisherStd::RelayerEvenement;
  // True when events must not be published now.
  virtual Boolean RelayerEvenement() = 0;
  // Publishes the path unless RelayerEvenement holds events back.
  void RelayerEvenement(const TArray<String>& AEvenement, void* AArg) override;
  // The inherited inhibition ("API"), then "PARAMBASE" switched off.
  void InhiberEvenementsBase() override;
  // "PARAMBASE" switched on again, then the inherited re-enabling.
  void DesinhiberEvenementsBase() override;
  // Notifies the subscribers of the block's path with AArg (the address of the
  // changed field).
  virtual void NotifierParametreBase(TParametresBase* AParametreBase, TypeOperation AOperation,
                                     const String& ANomParametre, void* AArg);

  // "PARAMBASE", the block's class name, then the operation's word unless it
  // is the generic one, then the setting name when one is given.
  static TArray<String> EvenementParametreBase(const TParametresBase* AParametreBase, TypeOperation AOperation,
                                               const String& ANomParametre);
  // Subscribes (AAbonner) or unsubscribes on the path of the same arguments.
  Boolean GestionAbonnementParametreBase(Boolean AAbonner, const TypeCallbackNotification& ACallback,
                                         const TParametresBase* AParametreBase, const String& ANomParametre,
                                         TypeOperation AOperation);
};

// An observer told before every modification of a block. No GUID is given for
// it by the system: the name-based (version 5) GUID of
// "cy:IHookModificationParametresBase".
struct IHookModificationParametresBase : virtual IInterface {
  CY_INTERFACE(IHookModificationParametresBase, "{35838807-8316-58DF-B0BC-47D82209F89B}")
  // A name for traces.
  virtual String GetNomHook() = 0;
  // Told before the block's value changes.
  virtual void AvantModificationParametres(TParametresBase* AParametres) = 0;
};

// The stored form of a block as the block sees it (set for a local base only).
// No GUID is given for it by the system: the name-based (version 5) GUID of
// "cy:IPersistanceParametresBase".
struct IPersistanceParametresBase : virtual IInterface {
  CY_INTERFACE(IPersistanceParametresBase, "{85EE7B6A-993D-5C7D-89AF-A7802E7F16AC}")
  // Hands a modification (setter number, named arguments) on to the NetBase.
  virtual void ModifierParametre(Integer AIndice, const TDictionnaireParametres& AArguments, Integer AOption) = 0;
  // True when the change stays in this process (and then starts the base's
  // work session unless a base file is being read).
  virtual Boolean EstModificationLocale() = 0;
  virtual Integer GetRangBase() = 0;
  virtual String GetNomFichierBase() = 0;
  virtual Boolean EstBaseChargee() = 0;
};

// The common base of the parameter blocks; each product block writes and
// reads its settings and applies the modifications received as commands.
//
// Every setter of a block follows the modification protocol:
//   1. a new value equal to the current one changes nothing (no event, no snapshot);
//   2. AvantModification();
//   3. the field takes the new value;
//   4. when EstModificationLocale() is False, one named argument holding the
//      new value (named after the setter's argument) goes to ModifierParametre
//      with the setter's number;
//   5. cNotifApresModification is published with the upper-case setting name
//      and the address of the field.
// ChangerValeur does the five steps for the simple value types.
class TParametresBase : public TObjetInterfacable,
                        public virtual IFSRollbackTransaction,
                        public virtual IFSPersistanceParametresBase {
  CY_CLASSE(TParametresBase, TObjetInterfacable)
  CY_INTERFACES(IFSElements, IFSRollbackTransaction, IFSPersistanceParametresBase)
 public:
  // Owned by the base that registers it (freed with it, or at its last
  // interface release when still referenced then).
  TParametresBase();
  ~TParametresBase() override;

  // ---- Settings as a whole -------------------------------------------------------------------
  virtual void Serialiser(IFormatter* AFormateur) = 0;
  virtual void Deserialiser(IFormatter* AFormateur) = 0;
  // Reading of the stored form; the settings by default.
  virtual void LirePersistance(IFormatter* AFormateur) { Deserialiser(AFormateur); }
  // The snapshot taken for a rollback and read back by it; the settings by default.
  virtual void SerialiserRollback(IFormatter* AFormateur) { Serialiser(AFormateur); }
  virtual void DeserialiserRollback(IFormatter* AFormateur) { Deserialiser(AFormateur); }
  // Applies one modification received as a command: AIndice is the setter's
  // number, AArguments its named values. Nothing here.
  virtual void AppliquerModification(Integer AIndice, TDictionnaireParametres& AArguments);

  // ---- Serialisation filters ------------------------------------------------------------------
  void SerialiserValeur(IFormatter* F, TypeClasseFormatSerialisation) final { Serialiser(F); }
  void DeserialiserValeur(IFormatter* F, TypeClasseFormatSerialisation) final { Deserialiser(F); }
  void SerialiserRollback(IFormatter* F, TypeClasseFormatSerialisation) final { SerialiserRollback(F); }
  void DeserialiserRollback(IFormatter* F, TypeClasseFormatSerialisation) final { DeserialiserRollback(F); }
  void DeserialiserPersistance(IFormatter* F, TypeClasseFormatSerialisation) final { LirePersistance(F); }

  // ---- Modification protocol ------------------------------------------------------------------
  // Tells the hooks, then attaches a snapshot of the block to the current
  // transaction and to each enclosing one, up to the first that already holds
  // one: each level keeps the state the block had when that level first
  // changed it.
  void AvantModification();
  // True without stored form; else the stored form's answer.
  Boolean EstModificationLocale();
  // Forwards to the stored form when there is one.
  void ModifierParametre(Integer AIndice, const TDictionnaireParametres& AArguments, Integer AOption = 0);
  // The five steps of the protocol for a field of a simple value type
  // (Boolean, Byte, Integer, Cardinal, Int64, Double, TDateTime, String,
  // TBytes, TArray<Integer>). True when the value changed.
  template <class T>
  Boolean ChangerValeur(T& AChamp, const T& AValeur, Integer AIndice, const String& ANomArgument,
                        const String& ANomParametre);

  // ---- Wiring ---------------------------------------------------------------------------------
  // Given by the base when it registers the block.
  void SetPublisher(TPublisherParametresBase* APublisher) noexcept { FPublisher = APublisher; }
  void SetExtensions(TDictionnaireExtensions* AExtensions) noexcept { FExtensions = AExtensions; }
  void SetChiffreurBase(IPtr<IChiffreurBase> AChiffreurBase);
  // Given by the block's stored form for a local base (nil: none).
  void SetBaseTrans(IPtr<IBaseTrans> ABaseTrans);
  void SetPersistance(IPtr<IPersistanceParametresBase> APersistance);
  TPublisherParametresBase* GetPublisher() const noexcept { return FPublisher; }
  TDictionnaireExtensions* GetExtensions() const noexcept { return FExtensions; }
  const IPtr<IChiffreurBase>& GetChiffreurBase() const noexcept { return FChiffreurBase; }
  const IPtr<IBaseTrans>& GetBaseTrans() const noexcept { return FBaseTrans; }
  const IPtr<IPersistanceParametresBase>& GetPersistance() const noexcept { return FPersistance; }
  // A hook given twice is told once.
  void AjouterHook(IPtr<IHookModificationParametresBase> AHook);
  void EnleverHook(IHookModificationParametresBase* AHook);

  // ---- Ciphers --------------------------------------------------------------------------------
  // The cipher provider of the base cipher (nil before the base gives it).
  IPtr<IFournisseurChiffreurs> GetFournisseurChiffreurs() const;
  // The base cipher's cipher of one kind (usage 0 reading, 1 writing).
  IPtr<IChiffreur> GetChiffreur(Integer AUsage, Integer ASensibilite = 0) const;
  TypeChaineChiffree ChiffrerChaine(const String& ATexte) const;
  String DechiffrerChaine(const TypeChaineChiffree& AValeur) const;
  // An enciphered setting as read from a stored form: enciphered again with
  // the current cipher when the base's secret was renewed, and deciphered once
  // as a check when the library option asks for it.
  TypeChaineChiffree LireChaineChiffree(const TBytes& AOctets) const;

  void MarquerInitialise() noexcept { FInitialise = true; }
  Boolean EstInitialise() const noexcept { return FInitialise; }

 protected:
  // Publishes a change of the block through the base's publisher, when it has one.
  void Notifier(TypeOperation AOperation, const String& ANomParametre, void* AArg);

 private:
  // Step 4 of the protocol for one argument.
  void TransmettreModification(Integer AIndice, const String& ANomArgument, IPtr<ICustomParametre> AValeur);
  // The named argument of each simple value type.
  static IPtr<ICustomParametre> CreerArgument(Boolean AValeur, const String& ANom);
  static IPtr<ICustomParametre> CreerArgument(Byte AValeur, const String& ANom);
  static IPtr<ICustomParametre> CreerArgument(Integer AValeur, const String& ANom);
  static IPtr<ICustomParametre> CreerArgument(Cardinal AValeur, const String& ANom);
  static IPtr<ICustomParametre> CreerArgument(Int64 AValeur, const String& ANom);
  static IPtr<ICustomParametre> CreerArgument(Double AValeur, const String& ANom);
  static IPtr<ICustomParametre> CreerArgument(TDateTime AValeur, const String& ANom);
  static IPtr<ICustomParametre> CreerArgument(const String& AValeur, const String& ANom);
  static IPtr<ICustomParametre> CreerArgument(const TBytes& AValeur, const String& ANom);
  static IPtr<ICustomParametre> CreerArgument(const TArray<Integer>& AValeur, const String& ANom);

  IPtr<IBaseTrans> FBaseTrans;
  TDictionnaireExtensions* FExtensions = nullptr;
  IPtr<IChiffreurBase> FChiffreurBase;
  std::vector<IPtr<IHookModificationParametresBase>> FHooks;
  Boolean FInitialise = false;
  IPtr<IPersistanceParametresBase> FPersistance;
  TPublisherParametresBase* FPublisher = nullptr;
};

// The snapshot of one block attached to one transaction: named
// "InfoRollback_" + block class, so a transaction holds at most one per block
// class. A rollback reads the block back from it, assigning the fields
// directly (no setter, no event, no modification sent).
class TInfosRollbackParametresBase : public TInfosTransactionSupplementaire {
  CY_CLASSE(TInfosRollbackParametresBase, TInfosTransactionSupplementaire)
 public:
  TInfosRollbackParametresBase(String ANom, TParametresBase* AParametres);
  ~TInfosRollbackParametresBase() override;
  // The name of the snapshot of a block.
  static String NomPour(const TParametresBase* AParametres);
  // Writes the block through its rollback form.
  void SerialiserParametres();
  // Restores the block, whatever the simulation case.
  void Rollback(TypeCasSimuRollback AEtaitSimulation) override;
  TParametresBase* GetParametres() const noexcept { return FParametres; }

 private:
  TParametresBase* FParametres;
  IPtr<IFormatter> FFormateur;
  class TBytesStream* FFlux;  // owned by the formatter
};

// ---- Template definitions ----------------------------------------------------------------------

template <class T>
Boolean TParametresBase::ChangerValeur(T& AChamp, const T& AValeur, Integer AIndice, const String& ANomArgument,
                                       const String& ANomParametre) {
  if (AChamp == AValeur) return false;
  AvantModification();
  AChamp = AValeur;
  if (!EstModificationLocale()) TransmettreModification(AIndice, ANomArgument, CreerArgument(AChamp, ANomArgument));
  Notifier(cNotifApresModification, ANomParametre, &AChamp);
  return true;
}

}  // namespace cy
