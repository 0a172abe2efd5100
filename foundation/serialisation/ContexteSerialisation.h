// Serialisation context: named objects and interfaces that a formatter
// carries for the objects it writes or reads, looked up locally first and
// then up the chain of parent contexts.
#pragma once

#include <unordered_map>

#include "foundation/base/ObjetInterfacable.h"

namespace cy {

struct IContexteSerialisation : virtual IInterface {
  CY_INTERFACE(IContexteSerialisation, "{665A926C-FCCC-4A68-93AB-744271BB08A1}")
  // The object of that name (this context or a parent); raises EListError
  // "Élément introuvable" when no context of the chain knows it.
  virtual TObject* GetValeur(const String& ANom) = 0;
  // Adds or replaces; none removes the name. The context does not own objects.
  virtual void SetValeur(const String& ANom, TObject* AObjet) = 0;
  virtual IPtr<IInterface> GetValeurInterface(const String& ANom) = 0;
  // Adds or replaces (counted); none removes the name.
  virtual void SetValeurInterface(const String& ANom, IInterface* AInterface) = 0;
  // Never raise for a missing name.
  virtual bool ChercherValeur(const String& ANom, TObject*& AObjet) = 0;
  virtual bool ChercherValeurInterface(const String& ANom, IPtr<IInterface>& AInterface) = 0;
};

// Names are compared exactly, letter case included; objects and interfaces
// are kept apart, so one name may designate one of each. Free at zero.
class TContexteSerialisation : public TObjetInterfacable, public virtual IContexteSerialisation {
  CY_CLASSE(TContexteSerialisation, TObjetInterfacable)
  CY_INTERFACES(IContexteSerialisation)
 public:
  explicit TContexteSerialisation(IContexteSerialisation* AParent = nullptr);
  ~TContexteSerialisation() override;

  TObject* GetValeur(const String& ANom) override;
  void SetValeur(const String& ANom, TObject* AObjet) override;
  IPtr<IInterface> GetValeurInterface(const String& ANom) override;
  void SetValeurInterface(const String& ANom, IInterface* AInterface) override;
  // Derived contexts (the base's) override it to add values of their own.
  bool ChercherValeur(const String& ANom, TObject*& AObjet) override;
  bool ChercherValeurInterface(const String& ANom, IPtr<IInterface>& AInterface) override;

  IPtr<IContexteSerialisation> Parent() const { return FParent; }

 private:
  std::unordered_map<String, TObject*> FObjets;
  std::unordered_map<String, IPtr<IInterface>> FInterfaces;
  IPtr<IContexteSerialisation> FParent;
};

}  // namespace cy
