// Fixtures of the base transaction tests: a transaction door of an in-memory
// base alone (in-memory transactions, no NetBase), a parameter block whose
// setters follow the modification protocol, a recorder of transaction events
// and of parameter events.
#pragma once

#include <vector>

#include "BaseEssai.h"
#include "dataengine/CommandeModification.h"
#include "dataengine/HoteNetBaseTrans.h"
#include "dataengine/ParametresBase.h"
#include "dataengine/TransactionBaseMemoire.h"

namespace cy {

// The door of a base that has only in-memory transactions. The events of
// held-back transactions follow the simulation state, as the NetBase's door does.
class TPorteTransactionsEssai : public TObjetInterfacable, public virtual IBaseTrans {
  CY_CLASSE(TPorteTransactionsEssai, TObjetInterfacable)
  CY_INTERFACES(IBaseTrans)
 public:
  explicit TPorteTransactionsEssai(TBaseXi* ABase) : FBase(ABase), FEvenements(geiPoursuivre) {}
  IPtr<ITransactionBase> DemarrerTransaction(Boolean ASimulation) override;
  IPtr<ITransactionBase> GetTransactionEnCours() override { return FCourante; }
  void SetTransactionEnCours(ITransactionBase* ATransaction) override {
    FCourante = IPtr<ITransactionBase>(ATransaction);
  }
  Boolean TransactionEnCours() override { return FCourante && FCourante->EstSimulation(); }
  TGestionnaireInvocateursMultiples& GetGestionnaireEvenements() override { return FEvenements; }

 private:
  TBaseXi* FBase;
  IPtr<ITransactionBase> FCourante;
  TGestionnaireInvocateursMultiples FEvenements;
};

// Gives the base the door (and the block set in argument its door too).
IPtr<TPorteTransactionsEssai> InstallerPorte(TBaseXi& ABase);

// A block of three settings; the setter numbers are 1, 2, 3.
class TParametresEssaiProtocole : public TParametresBase {
  CY_CLASSE(TParametresEssaiProtocole, TParametresBase)
 public:
  void Serialiser(IFormatter* F) override;
  void Deserialiser(IFormatter* F) override;
  void AppliquerModification(Integer AIndice, TDictionnaireParametres& AArguments) override;
  void SetActif(Boolean AValeur) { ChangerValeur(FActif, AValeur, 1, u"AActif", u"ACTIF"); }
  void SetDuree(Integer AValeur) { ChangerValeur(FDuree, AValeur, 2, u"ADuree", u"DUREE"); }
  void SetLibelle(const String& AValeur) { ChangerValeur(FLibelle, AValeur, 3, u"ALibelle", u"LIBELLE"); }
  Boolean FActif = false;
  Integer FDuree = 55;
  String FLibelle = u"Défaut";
};

// Records each transaction event as "<level> <event>".
class TAbonneTransactionsEssai : public TObjetInterfacable, public virtual INotifEvenementTransaction {
  CY_CLASSE(TAbonneTransactionsEssai, TObjetInterfacable)
  CY_INTERFACES(INotifEvenementTransaction)
 public:
  void SurEvenementTransaction(IPtr<ITransactionBase> ATrans, TypeEvenementTransaction AEvenement) override;
  std::vector<String> Journal;
};

// Records the paths of the parameter events it receives.
struct TEcouteParametresEssai {
  void Recevoir(TPublisher*, const TArray<String>& AEvenement, void*);
  TypeCallbackNotification Callback() {
    return TypeCallbackNotification::De<TEcouteParametresEssai, &TEcouteParametresEssai::Recevoir>(this);
  }
  std::vector<String> Recus;
};

// What a NetBase tells its transaction side, set by the test; the parameter
// modifications it receives are recorded as "<block> <number> <argument names>".
class THoteNetBaseEssai : public TObjetInterfacable,
                          public virtual IHoteNetBaseTrans,
                          public virtual IGestionNetModifParametreBase {
  CY_CLASSE(THoteNetBaseEssai, TObjetInterfacable)
  CY_INTERFACES(IHoteNetBaseTrans, IGestionNetModifParametreBase)
 public:
  TBaseXi* GetBaseXiHote() override { return BaseXi; }
  Boolean EstDetachee() override { return Detachee; }
  Boolean GetTransmissionModifications() override { return Transmission; }
  Boolean LectureFichierEnCours() override { return LectureFichier; }
  void DebuterSessionDeTravail() override { ++SessionsDebutees; }
  Boolean TransactionEnCoursNetBase() override { return false; }
  // With EchecSimulation, the start of a simulation raises.
  void SurChangementSimulation(Integer ACompteur) override {
    Simulations.push_back(ACompteur);
    if (EchecSimulation && ACompteur > 0) throw Exception(u"Simulation refusée");
  }
  void EnregistrerBase() override { ++Enregistrements; }
  TLectureEcritureCommandesModifications* GetLectureEcritureCommandes() override { return Lecteur; }
  TGUID GetIdentifiantPremierInterlocuteur() override { return Identifiant; }
  Integer GetRangBase() override { return 3; }
  String GetNomFichierBase() override { return u"base.ncy"; }
  Boolean EstChargee() override { return true; }
  TDictionnaireConvertisseurs* GetConvertisseurs() override { return nullptr; }
  IPtr<IBaseTrans> GetBaseTransHote() override { return Porte; }
  IPtr<IGestionNetModifParametreBase> GetGestionNetModifParametreBase() override {
    return IPtr<IGestionNetModifParametreBase>(static_cast<IGestionNetModifParametreBase*>(this));
  }
  void ModifierParametre(const String& ANomParametres, Integer AIndice, const TDictionnaireParametres& AArguments,
                         Integer AOption) override;

  TBaseXi* BaseXi = nullptr;
  Boolean Detachee = false;
  Boolean Transmission = false;
  Boolean LectureFichier = false;
  Boolean EchecSimulation = false;
  Integer SessionsDebutees = 0;
  Integer Enregistrements = 0;
  std::vector<Integer> Simulations;
  TLectureEcritureCommandesModifications* Lecteur = nullptr;
  TGUID Identifiant{};
  IPtr<IBaseTrans> Porte;
  std::vector<String> Modifications;
};

}  // namespace cy
