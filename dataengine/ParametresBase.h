// The named blocks of settings a base carries beside its tables: the common
// base of every block (the base's publisher, extensions and cipher given to
// it when the base registers it) and the publisher of parameter events, whose
// events are paths "PARAMBASE" / block class / operation / setting name.
#pragma once

#include "foundation/base/ObjetInterfacable.h"
#include "foundation/base/Publisher.h"

namespace cy {

class TDictionnaireExtensions;
class TParametresBase;
struct IChiffreurBase;
struct IFournisseurChiffreurs;
struct IFormatter;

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

// The common base of the parameter blocks; each product block writes and
// reads its settings and applies the modifications received as commands.
class TParametresBase : public TObjetInterfacable {
  CY_CLASSE(TParametresBase, TObjetInterfacable)
 public:
  // Owned by the base that registers it (freed with it, or at its last
  // interface release when still referenced then).
  TParametresBase();
  ~TParametresBase() override;

  virtual void Serialiser(IFormatter* AFormateur) = 0;
  virtual void Deserialiser(IFormatter* AFormateur) = 0;

  // Given by the base when it registers the block.
  void SetPublisher(TPublisherParametresBase* APublisher) noexcept { FPublisher = APublisher; }
  void SetExtensions(TDictionnaireExtensions* AExtensions) noexcept { FExtensions = AExtensions; }
  void SetChiffreurBase(IPtr<IChiffreurBase> AChiffreurBase);
  TPublisherParametresBase* GetPublisher() const noexcept { return FPublisher; }
  TDictionnaireExtensions* GetExtensions() const noexcept { return FExtensions; }
  const IPtr<IChiffreurBase>& GetChiffreurBase() const noexcept { return FChiffreurBase; }
  // The cipher provider of the base cipher (nil before the base gives it).
  IPtr<IFournisseurChiffreurs> GetFournisseurChiffreurs() const;

  void MarquerInitialise() noexcept { FInitialise = true; }
  Boolean EstInitialise() const noexcept { return FInitialise; }

 protected:
  // Publishes a change of the block through the base's publisher, when it has one.
  void Notifier(TypeOperation AOperation, const String& ANomParametre, void* AArg);

 private:
  TDictionnaireExtensions* FExtensions = nullptr;
  IPtr<IChiffreurBase> FChiffreurBase;
  Boolean FInitialise = false;
  TPublisherParametresBase* FPublisher = nullptr;
};

}  // namespace cy
