// Test tools of the clients of the main data server: an in-process register
// of interlocutors published in the process-wide extension dictionary, an
// interlocutor whose service proxies carry each call as bytes to a service
// list standing for the main server (the fake peer).
#pragma once

#include <gtest/gtest.h>

#include "dataengine/Interlocuteur.h"
#include "domain/interfaces/tests/OutilsServicesTest.h"
#include "foundation/base/DictionnaireExtensions.h"
#include "foundation/serialisation/GestionGlobaleEvenements.h"

namespace cy::test_ServeurDonneesEssai {

class TInterlocuteurEssai : public TObjetInterfacable, public virtual IInterlocuteur {
  CY_CLASSE(TInterlocuteurEssai, TObjetInterfacable)
  CY_INTERFACES(IInterlocuteur)
 public:
  explicit TInterlocuteurEssai(Integer ARoles, TGUID AIdentifiant = TGUID{}) : FRoles(ARoles), FId(AIdentifiant) {}
  Integer GetRoles() override { return FRoles; }
  TListeProxiesServicesInvocables& GetListeProxies() override { return FInvocateurs.ListeProxies(); }
  TGestionnaireInvocateursMultiplesCS& GetGestionnaireInvocateurs() override { return FInvocateurs; }
  IPtr<IContexteSerialisation> GetContexteSerialisationBase() override { return FContexte; }
  void SetContexteSerialisationBase(IContexteSerialisation* A) override { FContexte = IPtr<IContexteSerialisation>(A); }
  Boolean EstActif() override { return FActif; }
  void SetActif(Boolean A) override { FActif = A; }
  Boolean EstImage() override { return false; }
  TGUID GetIdentifiant() override { return FId; }
  TArray<IPtr<IInterlocuteur>> GetInterlocuteursConnectes() override { return FConnectes; }
  Boolean AjouterAbonne(IAbonneInterlocuteur*) override { return false; }
  Boolean EnleverAbonne(IAbonneInterlocuteur*) override { return false; }
  void ConnecterServices() override {}
  void DeconnecterServices() override {}
  Boolean ServicesConnectes() override { return true; }

  // The client end of interface I, its calls carried as bytes to AServeur.
  template <class I>
  void AjouterServiceDistant(TListeProxiesServicesInvocables* AServeur) {
    IPtr<IProxyServiceInvocable> P(Construire<TProxyGeneriqueServiceInvocable>(
        test_OutilsServices::Desc<I>().get(), 0xFFFFFFFFu, false));
    P->SetInvocateurService(IPtr<IInvocateurService>(
                                Construire<test_OutilsServices::TInvocateurBoucleServices>(AServeur))
                                .get());
    GetListeProxies().AjouterProxy(P.get());
  }

  Integer FRoles;
  TGUID FId;
  Boolean FActif = true;
  IPtr<IContexteSerialisation> FContexte;
  TArray<IPtr<IInterlocuteur>> FConnectes;
  TGestionnaireInvocateursMultiplesCS FInvocateurs;
};

class TGestionnaireInterlocuteursEssai : public TObjetInterfacable, public virtual IGestionnaireInterlocuteurs {
  CY_CLASSE(TGestionnaireInterlocuteursEssai, TObjetInterfacable)
  CY_INTERFACES(IGestionnaireInterlocuteurs)
 public:
  TGestionnaireInterlocuteursEssai() = default;
  void Publier(IInterlocuteur* A) override { FPublies.emplace_back(A); }
  void Retirer(IInterlocuteur* A) override {
    std::erase_if(FPublies, [&](const IPtr<IInterlocuteur>& P) { return P.get() == A; });
  }
  IPtr<IInterlocuteur> Chercher(Integer ARoles, Boolean AObligatoire) override {
    for (const auto& P : FPublies)
      if ((P->GetRoles() & ARoles) != 0) return P;
    if (AObligatoire) throw Exception(SInterlocuteurNonTrouve);
    return nullptr;
  }
  IPtr<IInterlocuteur> ChercherParRepli(Integer, Integer, Boolean) override { return nullptr; }
  TArray<IPtr<IInterlocuteur>> FPublies;
};

// Publishes a register in the process-wide dictionary for the test's life.
struct TRegistreEssai {
  IPtr<TGestionnaireInterlocuteursEssai> Gestionnaire{Construire<TGestionnaireInterlocuteursEssai>()};
  TRegistreEssai() {
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID,
                                                       static_cast<IGestionnaireInterlocuteurs*>(Gestionnaire.get()));
  }
  ~TRegistreEssai() { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID); }
  IPtr<TInterlocuteurEssai> Publier(Integer ARoles) {
    IPtr<TInterlocuteurEssai> I(Construire<TInterlocuteurEssai>(ARoles));
    Gestionnaire->Publier(I.get());
    return I;
  }
};

}  // namespace cy::test_ServeurDonneesEssai
