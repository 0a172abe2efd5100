// Proxies of service interfaces: the generic proxy that implements a service
// interface on the calling side (each call becomes bytes handed to an invoker
// of the channel, the answer goes back into the caller's variables) and runs
// received calls on the service object on the answering side; and the local
// proxy of services that refuse remote calls.
#pragma once

#include "foundation/serialisation/ConcentrateurInterface.h"
#include "foundation/serialisation/ContexteSerialisation.h"
#include "foundation/serialisation/JournalInvocations.h"
#include "foundation/serialisation/ObjetSerialisable.h"

namespace cy {

// The invoker of a channel. Used inside the process only.
struct IInvocateurService : virtual IInterface {
  CY_INTERFACE(IInvocateurService, "{CE9E0713-0EB7-4B55-A0E5-1635DC1EADD8}")
  // Two values fixed when the invoker is created.
  virtual Integer GetValeurCreation1() = 0;
  virtual Integer GetValeurCreation2() = 0;
  // The context given to the formatters of the parameters.
  virtual IPtr<IContexteSerialisation> GetContexteSerialisation() = 0;
  // Sends the call; answers the bytes of the final answer (empty at once when
  // asynchronous), raising the exception the peer sent back.
  virtual TBytes Invoquer(const TGUID& AGuidService, Integer AIndiceMethode, TBytes AParametres, Integer AOptions,
                          bool AAsynchrone) = 0;
};

struct IProxyServiceInvocable : virtual IInterface {
  CY_INTERFACE(IProxyServiceInvocable, "{B670E164-117C-42AD-A167-7BED7ED77EDA}")
  virtual TGUID GetGuidService() = 0;
  virtual IPtr<IInterface> GetService() = 0;
  virtual void SetService(IInterface* AService) = 0;
  virtual Cardinal GetTypeDeClient() = 0;
  virtual bool GetAsynchronePossible() = 0;
  virtual IPtr<IInvocateurService> GetInvocateurService() = 0;
  virtual void SetInvocateurService(IInvocateurService* AInvocateur) = 0;
  // Runs a received call on the service object; answers the result bytes.
  virtual TBytes Executer(Integer AIndiceMethode, IContexteSerialisation* AContexte, const TBytes& AParametres,
                          Integer AOptions, IJournalInvocationsServices* AJournal) = 0;
};

class TProxyServiceInvocable : public TObjetSerialisable,
                               public virtual IProxyServiceInvocable,
                               public virtual IFSPourTrace {
  CY_CLASSE(TProxyServiceInvocable, TObjetSerialisable)
  CY_INTERFACES(IProxyServiceInvocable, IFSPourTrace)
 public:
  // Freed when the last reference goes, also when read back from a stream.
  TProxyServiceInvocable() : TObjetSerialisable(true) {}

  TGUID GetGuidService() override { return FGuidService; }
  IPtr<IInterface> GetService() override { return FService; }
  void SetService(IInterface* AService) override { FService = IPtr<IInterface>(AService); }
  Cardinal GetTypeDeClient() override { return FTypeDeClient; }
  bool GetAsynchronePossible() override { return FAsynchronePossible; }
  IPtr<IInvocateurService> GetInvocateurService() override { return FInvocateur; }
  void SetInvocateurService(IInvocateurService* AInvocateur) override {
    FInvocateur = IPtr<IInvocateurService>(AInvocateur);
  }

  void Serialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserPourTrace(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
  virtual bool EstInvocableSansReponse() = 0;

 protected:
  TGUID FGuidService;
  IPtr<IInterface> FService;
  Cardinal FTypeDeClient = 0xFFFFFFFFu;
  bool FAsynchronePossible = false;
  IPtr<IInvocateurService> FInvocateur;
};

class TProxyGeneriqueServiceInvocable;

// The concentrator of a generic proxy: every call of the service interface
// goes to the proxy.
class TConcentrateurServiceInvocable : public TConcentrateurDInterface {
  CY_CLASSE(TConcentrateurServiceInvocable, TConcentrateurDInterface)
 public:
  explicit TConcentrateurServiceInvocable(TProxyGeneriqueServiceInvocable* AProxy = nullptr)
      : TConcentrateurDInterface(false), FProxy(AProxy) {}
  Integer Invoquer(Integer AIndice, TypeCadreAppel ACadre) override;

 private:
  TProxyGeneriqueServiceInvocable* FProxy;
};

class TProxyGeneriqueServiceInvocable : public TProxyServiceInvocable, public virtual IAvecInfoServiceInvocable {
  CY_CLASSE(TProxyGeneriqueServiceInvocable, TProxyServiceInvocable)
 public:
  // Virtual constructor: every client kind, no asynchronous calls, no description yet.
  TProxyGeneriqueServiceInvocable();
  // AFormat none: TFSTout.
  TProxyGeneriqueServiceInvocable(IInfoServiceInvocable* AInfo, Cardinal ATypeDeClient, bool AAsynchronePossible,
                                  TypeClasseFormatSerialisation AFormat = nullptr);
  ~TProxyGeneriqueServiceInvocable() override;

  IPtr<IInfoServiceInvocable> GetInfoServiceInvocable() override { return FInfoService; }
  // The service interface (implemented by the concentrator) answers for the service GUID.
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
  bool EstInvocableSansReponse() override;
  TBytes Executer(Integer AIndiceMethode, IContexteSerialisation* AContexte, const TBytes& AParametres,
                  Integer AOptions, IJournalInvocationsServices* AJournal) override;

  // The calling side of one call of the service interface.
  Integer InvoquerClient(Integer AIndice, TypeCadreAppel ACadre);

  void Serialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserPourTrace(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;

  TypeClasseFormatSerialisation Format() const { return FFormat; }

 private:
  void InstallerInfoService(IInfoServiceInvocable* AInfo);

  IPtr<IInfoServiceInvocable> FInfoService;
  TConcentrateurServiceInvocable* FConcentrateur = nullptr;
  TypeClasseFormatSerialisation FFormat;
};

class TProxyServiceLocal : public TProxyServiceInvocable {
  CY_CLASSE(TProxyServiceLocal, TProxyServiceInvocable)
 public:
  TProxyServiceLocal() = default;
  explicit TProxyServiceLocal(const TGUID& AGuidService);
  bool EstInvocableSansReponse() override { return false; }
  // Always refused.
  TBytes Executer(Integer AIndiceMethode, IContexteSerialisation* AContexte, const TBytes& AParametres,
                  Integer AOptions, IJournalInvocationsServices* AJournal) override;
};

// Flags whose difference between the call and the method is tolerated.
inline constexpr Integer CY_MASQUE_AUTORISATIONS_IGNOREES = 0x181090;

CY_RESOURCESTRING(ProxyGeneriqueServiceInvocable, SAccesRefuseOptions,
                  u"Accès refusé, les options de sécurité de communication n'ont pas les valeurs attendues.");
CY_RESOURCESTRING(ProxyGeneriqueServiceInvocable, SInvocationDistanteInterdite,
                  u"L'invocation à distance n'est pas autorisée pour ce type de service");
CY_RESOURCESTRING(ProxyGeneriqueServiceInvocable, SProxySansInvocateur,
                  u"Le service %s n'a pas d'invocateur pour transmettre ses appels.");
CY_RESOURCESTRING(ProxyGeneriqueServiceInvocable, SProxySansService, u"Le service %s n'a pas d'objet de service.");

}  // namespace cy
