// What the user-base tests share: a user base freed with its holder, an
// interlocutor of this process through which its services are found, and a
// data-server service standing for the main data server's, and the
// customisation of a user base stored in a file.
#pragma once

#include <memory>
#include <vector>

#include "dataengine/NetSessionDeTravail.h"
#include "dataengine/tests/ServeurSecretFixeEssai.h"
#include "dataengine/tests/InterlocuteurEssai.h"
#include "dataengine/tests/PersonnalisationNetBaseEssai.h"
#include "foundation/serialisation/ServiceInvocable.h"
#include "users/uti/BaseXiUTI.h"
#include "users/uti/NetBaseUTI.h"
#include "users/uti/ServiceUTI_ServeurDonnees.h"
#include "users/uti/TableUTI_ServeurDonnees.h"

namespace cy::test_BaseUTIEssai {

using TBaseUTITenue = TObjetPossede<TBaseXiUTI>;

// As the web service creates its user base: option 2, group options 2.
inline TBaseUTITenue NouvelleBaseUTI() { return TBaseUTITenue(Construire<TBaseXiUTI>(0, nullptr, nullptr, 2, 2)); }

// The data-server service of the main data server, played here on the base
// itself: Creer adds the row, or raises when asked to.
class TServiceServeurDonneesEssai : public TServiceInvocable, public virtual IServiceServeurDonnees {
  CY_CLASSE(TServiceServeurDonneesEssai, TServiceInvocable)
  CY_INTERFACES(IServiceServeurDonnees)
 public:
  TServiceServeurDonneesEssai(TListeProxiesServicesInvocables* AListe, TBaseXiUTI* ABase)
      : TServiceInvocable(AListe), FBase(ABase) {}

  void Creer(const String& ANomSysteme, Boolean ADevenirAdmin, Cardinal& ANumeroCree) override {
    Appels.push_back(ANomSysteme);
    DevenirAdmin.push_back(ADevenirAdmin);
    if (Refuser) throw Exception(String(u"Refusé par le serveur"));
    TypeServeurDonnees L;
    L.NomSysteme = TChainePartagee(ANomSysteme);
    L.GUID = TChainePartagee(GUIDToString(CreateGUID()));
    ANumeroCree = FBase->GetServeursDonnees()->Creer(L);
  }
  void CreerSansNom(Cardinal&) override {}
  void CreerAvecGUID(const String&, Cardinal&) override {}
  void Dupliquer(Cardinal, Boolean, Cardinal&) override {}
  void ModifierNomSysteme(Cardinal, const String&) override {}
  void ModifierNomPublie(Cardinal, const String&) override {}
  void ModifierAdresseIpEcoute(Cardinal, const String&) override {}
  void ModifierPortTcpEcoute(Cardinal, Word) override {}
  void ModifierAdresseIpEcouteAdmin(Cardinal, const String&) override {}
  void ModifierPortTcpEcouteAdmin(Cardinal, Word) override {}
  void ModifierAdressesIpLocales(Cardinal, const TTableauOuvert<String>&) override {}
  void ModifierNomMachineLocale(Cardinal, const String&) override {}
  void ModifierAdressePublique(Cardinal, const String&) override {}
  void ModifierPortTcpPublic(Cardinal, Word) override {}
  void SupprimerAssociationPosteHote(Cardinal) override {}
  void Supprimer(Cardinal) override {}
  void SupprimerTableau(const TTableauOuvert<Cardinal>&) override {}
  void AppliquerUnModele(Cardinal, Cardinal) override {}

  std::vector<String> Appels;
  std::vector<Boolean> DevenirAdmin;
  Boolean Refuser = false;

 protected:
  void DefinirProxies() override { AjouterProxyGenerique<IServiceServeurDonnees>(); }

 private:
  TBaseXiUTI* FBase;
};

// A user base whose interlocutor lists the data-server service.
struct TBaseAvecServiceEssai {
  TBaseUTITenue Base = NouvelleBaseUTI();
  IPtr<TInterlocuteurEssai> Interlocuteur{Construire<TInterlocuteurEssai>(8192)};
  IPtr<TServiceServeurDonneesEssai> Service;
  TBaseAvecServiceEssai() {
    TSetupBaseXi::SetInterlocuteur(*Base, IPtr<IInterlocuteur>(Interlocuteur.get()), nullptr);
    Service = IPtr<TServiceServeurDonneesEssai>(
        Construire<TServiceServeurDonneesEssai>(&Interlocuteur->GetListeProxies(), Base.get()));
  }
  ~TBaseAvecServiceEssai() {
    Interlocuteur->GetListeProxies().Vider();
    TSetupBaseXi::SetInterlocuteur(*Base, nullptr, nullptr);
  }
};

inline TypeServeurDonnees ServeurDonnees(const String& AGUID, const String& ANomSysteme,
                                         const String& ANomPublie = String()) {
  TypeServeurDonnees L;
  L.GUID = TChainePartagee(AGUID);
  L.NomSysteme = TChainePartagee(ANomSysteme);
  L.NomPublie = TChainePartagee(ANomPublie);
  return L;
}

inline TypeServeurSecondaire ServeurSecondaire(const String& AGUID, Cardinal AServeurDonnees,
                                               TypeGenreServeurSecondaire AGenre, const String& ANomPublie) {
  TypeServeurSecondaire L;
  L.GUID = TChainePartagee(AGUID);
  L.NumeroServeurDonnees = AServeurDonnees;
  L.Genre = AGenre;
  L.NomPublie = TChainePartagee(ANomPublie);
  return L;
}

// The customisation of a user base stored in a file: the user base's file
// object and formatter classes over a fixed secret server.
class TPersonnalisationUTIEssai : public test_PersonnalisationNetBaseEssai::TPersonnalisationNetBaseEssai {
  CY_CLASSE(TPersonnalisationUTIEssai, test_PersonnalisationNetBaseEssai::TPersonnalisationNetBaseEssai)
 public:
  IPtr<test_ServeurSecretFixeEssai::TServeurFixeFichierEssai> Serveur{
      Construire<test_ServeurSecretFixeEssai::TServeurFixeFichierEssai>()};
  IPtr<IFichierNetBase> CreerFichier(TNetBase* N) override {
    return IPtr<IFichierNetBase>(Construire<TNetFichierParametresUtilisateurs>(static_cast<INetBaseFichier*>(N)));
  }
  IPtr<IListeNetFormatterClass> GetListeFormateurs() override {
    if (!Liste)
      Liste = IPtr<IListeNetFormatterClass>(Construire<TListeNetFormatterClassBaseUtilisateurs>(
          static_cast<IInterface*>(static_cast<IGestionChiffrementAsymSecretChiffrementSymetrique*>(Serveur.get()))));
    return Liste;
  }

 private:
  IPtr<IListeNetFormatterClass> Liste;
};

}  // namespace cy::test_BaseUTIEssai
