// Batched invokers: an object that implements a service interface by calling
// the same method, with the same arguments, on every subscriber in turn, the
// calls going through a queue shared by the invokers of one manager; and the
// manager that keeps one invoker per interface.
#pragma once

#include <exception>
#include <unordered_map>

#include "foundation/base/PileObjetsEmpilables.h"
#include "foundation/serialisation/InfoServiceInvocableAuto.h"

namespace cy {

CY_ENUM(TypeGestionExceptionInvocationMultiple, geiAbandonner, geiPoursuivre);

// A pending call of one subscriber.
class TInvocationMultiple : public TObjetEmpilable {
  CY_CLASSE(TInvocationMultiple, TObjetEmpilable)
 public:
  virtual void Traiter() = 0;
};

// Pending calls, first in first out; destroying the queue runs what is left.
class TPileInvocationsMultiples : public TPileObjetsEmpilables {
  CY_CLASSE(TPileInvocationsMultiples, TPileObjetsEmpilables)
 public:
  ~TPileInvocationsMultiples() override;
  // Runs every pending invocation, also those appended meanwhile.
  void Traiter();
};

// The invoker of one interface. Subscribers are kept as interface
// references; the broadcasting implementation is GetInvocateur.
struct IInvocateurMultiple : virtual IInterface {
  CY_INTERFACE(IInvocateurMultiple, "{4E7A2C19-6B3D-4F08-A5C1-9D2E7B8F3A64}")
  // The implementation of the interface whose calls reach every subscriber.
  virtual IPtr<IInterface> GetInvocateur() = 0;
  virtual Integer NombreAbonnes() = 0;
  // False when already subscribed.
  virtual bool Abonner(IInterface* AAbonne, bool APremier) = 0;
  // True when it was subscribed.
  virtual bool Desabonner(IInterface* AAbonne) = 0;
  virtual void DesabonnerTout() = 0;
  virtual void Inhiber() = 0;
  virtual void Desinhiber() = 0;
};

class TObjInvocateurMultipleInterface;

class TConcentrateurInvocateurMultiple : public TConcentrateurDInterface {
  CY_CLASSE(TConcentrateurInvocateurMultiple, TConcentrateurDInterface)
 public:
  explicit TConcentrateurInvocateurMultiple(TObjInvocateurMultipleInterface* AInvocateur = nullptr)
      : TConcentrateurDInterface(false), FInvocateur(AInvocateur) {}
  Integer Invoquer(Integer AIndice, TypeCadreAppel ACadre) override;

 private:
  TObjInvocateurMultipleInterface* FInvocateur;
};

class TObjInvocateurMultipleInterface : public TObjetInterfacable,
                                        public virtual IInvocateurMultiple,
                                        public virtual IAvecInfoServiceInvocable {
  CY_CLASSE(TObjInvocateurMultipleInterface, TObjetInterfacable)
  CY_INTERFACES(IInvocateurMultiple, IAvecInfoServiceInvocable)
 public:
  // Without a queue the invoker creates its own.
  TObjInvocateurMultipleInterface(IInfoServiceInvocable* AInfo, TypeGestionExceptionInvocationMultiple AGestion,
                                  TPileInvocationsMultiples* APile, bool AProprietairePile);
  ~TObjInvocateurMultipleInterface() override;

  IPtr<IInterface> GetInvocateur() override { return FConcentrateur->GetInterfaceDynamique(); }
  Integer NombreAbonnes() override { return static_cast<Integer>(FAbonnes.size()); }
  bool Abonner(IInterface* AAbonne, bool APremier) override;
  bool Desabonner(IInterface* AAbonne) override;
  void DesabonnerTout() override { FAbonnes.clear(); }
  void Inhiber() override { ++FInhibition; }
  void Desinhiber() override { --FInhibition; }
  IPtr<IInfoServiceInvocable> GetInfoServiceInvocable() override { return FInfo; }

  Integer Diffuser(Integer AIndice, TypeCadreAppel ACadre);

 private:
  IPtr<IInfoServiceInvocable> FInfo;
  TypeGestionExceptionInvocationMultiple FGestion;
  TPileInvocationsMultiples* FPile;
  bool FProprietairePile;
  TArray<IPtr<IInterface>> FAbonnes;
  TConcentrateurInvocateurMultiple* FConcentrateur;
  Integer FInhibition = 0;
};

struct TInvocateurMultiple {
  // An interface type gives its invoker (the interface must be declared as a
  // service); any other kind gives none.
  static IPtr<IInvocateurMultiple> Creer(PTypeInfo ATypeInfo, TypeGestionExceptionInvocationMultiple AGestion,
                                         TPileInvocationsMultiples* APile = nullptr, bool AProprietairePile = false);
  static IPtr<IInvocateurMultiple> CreerDepuisInfo(IInfoServiceInvocable* AInfo,
                                                   TypeGestionExceptionInvocationMultiple AGestion,
                                                   TPileInvocationsMultiples* APile = nullptr,
                                                   bool AProprietairePile = false);
};

// One invoker per interface type and per interface GUID, created on first use.
class TGestionnaireInvocateursMultiples {
 public:
  explicit TGestionnaireInvocateursMultiples(TypeGestionExceptionInvocationMultiple AGestion) : FGestion(AGestion) {}
  virtual ~TGestionnaireInvocateursMultiples() = default;
  TGestionnaireInvocateursMultiples(const TGestionnaireInvocateursMultiples&) = delete;
  TGestionnaireInvocateursMultiples& operator=(const TGestionnaireInvocateursMultiples&) = delete;

  IPtr<IInvocateurMultiple> GetInvocateur(PTypeInfo ATypeInfo);
  IPtr<IInvocateurMultiple> GetInvocateurDeInfo(IInfoServiceInvocable* AInfo);
  // The invoker of interface I and its broadcasting implementation.
  template <class I>
  IPtr<IInvocateurMultiple> GetInvocateur() {
    return GetInvocateur(TypeInfo<IPtr<I>>());
  }
  template <class I>
  IPtr<I> Invocateur() {
    return InterfaceDe<I>(GetInvocateur<I>()->GetInvocateur());
  }

 private:
  TypeGestionExceptionInvocationMultiple FGestion;
  std::unordered_map<PTypeInfo, IPtr<IInvocateurMultiple>> FDictParTypeInfo;
  std::unordered_map<TGUID, IPtr<IInvocateurMultiple>> FDictParGuid;
};

}  // namespace cy
