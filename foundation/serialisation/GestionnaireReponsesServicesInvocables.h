// Pairing of the answers that come back over a channel with the callers that
// wait for them: each call sent with an answer expected gets an identifier
// and a subscriber; answers, exceptions and closures are routed by identifier.
#pragma once

#include <map>
#include <memory>

#include "foundation/base/Exception.h"
#include "foundation/base/ObjetInterfacable.h"
#include "foundation/serialisation/ContexteSerialisation.h"

namespace cy {

struct IAbonneReponseServiceInvocable : virtual IInterface {
  CY_INTERFACE(IAbonneReponseServiceInvocable, "{0F66AA33-B5A6-48C8-8564-EF2C9076DC5E}")
  virtual void RecevoirReponse(Integer ANumeroMessage, IContexteSerialisation* AContexte, const TBytes& AOctets,
                               Integer AOptions) = 0;
  // The exception's ownership passes to the subscriber.
  virtual void RecevoirException(std::unique_ptr<Exception> AException) = 0;
  virtual void Terminer(bool AAnnule, const String& AMessage) = 0;
};

struct IGestionnaireReponsesServicesInvocables : virtual IInterface {
  CY_INTERFACE(IGestionnaireReponsesServicesInvocables, "{CBBD55CE-59C9-4428-91BA-9E91A48FB110}")
  // Identifiers run from 1 to 2147483647, then start again at 1.
  virtual Integer AjouterAbonne(IAbonneReponseServiceInvocable* AAbonne) = 0;
  virtual void ValiderEnvois() = 0;
  virtual void AnnulerEnvois(const String& AMessage) = 0;
  // Message number -1 is the final answer.
  virtual void RecevoirReponse(Integer AIdentifiant, Integer ANumeroMessage, IContexteSerialisation* AContexte,
                               const TBytes& AOctets, Integer AOptions) = 0;
  virtual void RecevoirException(Integer AIdentifiant, std::unique_ptr<Exception> AException) = 0;
  // Identifier 0: every subscriber.
  virtual void Terminer(Integer AIdentifiant, bool AAnnule, const String& AMessage) = 0;
  virtual bool EstVide() = 0;
};

class TGestionnaireReponsesServicesInvocables : public TObjetInterfacable,
                                                public virtual IGestionnaireReponsesServicesInvocables {
  CY_CLASSE(TGestionnaireReponsesServicesInvocables, TObjetInterfacable)
  CY_INTERFACES(IGestionnaireReponsesServicesInvocables)
 public:
  Integer AjouterAbonne(IAbonneReponseServiceInvocable* AAbonne) override;
  void ValiderEnvois() override { FEnvoisNonValides.clear(); }
  void AnnulerEnvois(const String& AMessage) override;
  void RecevoirReponse(Integer AIdentifiant, Integer ANumeroMessage, IContexteSerialisation* AContexte,
                       const TBytes& AOctets, Integer AOptions) override;
  void RecevoirException(Integer AIdentifiant, std::unique_ptr<Exception> AException) override;
  void Terminer(Integer AIdentifiant, bool AAnnule, const String& AMessage) override;
  bool EstVide() override { return FAbonnes.empty(); }

  // For the tests of the wrap-around.
  void SetDernierIdentifiant(Integer AIdentifiant) { FDernierIdentifiant = AIdentifiant; }

 private:
  IPtr<IAbonneReponseServiceInvocable> Retirer(Integer AIdentifiant);

  std::map<Integer, IPtr<IAbonneReponseServiceInvocable>> FAbonnes;
  Integer FDernierIdentifiant = 0;
  TArray<Integer> FEnvoisNonValides;
};

}  // namespace cy
