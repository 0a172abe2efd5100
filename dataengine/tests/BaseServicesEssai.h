// A small base for the tests of the services and work sessions (subjects,
// rooms and courses), a transaction door whose transactions open a level on
// every table and transactional object of the base and commit or roll them
// back as the base transaction does; the interlocutor of the tests is in
// InterlocuteurEssai.h.
#pragma once

#include "TablesEssaiCS.h"
#include "InterlocuteurEssai.h"
#include "dataengine/BaseXi.h"
#include "dataengine/Interlocuteur.h"
#include "dataengine/TransactionBase.h"
#include "foundation/serialisation/GestionGlobaleEvenements.h"
#include "foundation/security/ChiffreurBase.h"
#include "foundation/serialisation/ListeProxies.h"

namespace cy {

class TBaseServicesEssai : public TBaseXi {
  CY_CLASSE(TBaseServicesEssai, TBaseXi)
 public:
  TBaseServicesEssai() : TBaseXi(0) {}
  void CreerTables() override {
    Cours = Construire<TTableCoursEssaiCS>();
    AjouterTable(Cours);
    Matieres = Construire<TTableMatieresEssaiCS>();
    AjouterTable(Matieres);
    Salles = Construire<TTableSallesEssaiCS>();
    AjouterTable(Salles);
  }
  TTableMatieresEssaiCS* Matieres = nullptr;
  TTableSallesEssaiCS* Salles = nullptr;
  TTableCoursEssaiCS* Cours = nullptr;
};

class TPorteTransactionsServicesEssai;

class TTransactionServicesEssai : public TObjetInterfacable, public virtual ITransactionBase {
  CY_CLASSE(TTransactionServicesEssai, TObjetInterfacable)
  CY_INTERFACES(ITransactionBase)
 public:
  TTransactionServicesEssai(TBaseXi& ABase, Integer* AOuvertes, std::vector<String>* AJournal)
      : FEtat(TSetupBaseXi::DebuterTransaction(ABase)), FOuvertes(AOuvertes), FJournal(AJournal) {
    ++*FOuvertes;
  }
  Integer GetNiveau() override { return *FOuvertes - 1; }
  void Rollback() override {
    TSetupBaseXi::AnnulerTransaction(FEtat);
    Fermer(u"Rollback");
  }
  void Commit() override {
    TSetupBaseXi::ValiderTransaction(FEtat);
    Fermer(u"Commit");
  }
  IPtr<ITransactionBase> DemarrerTransaction() override { throw EInvalidOperation(u"non prévu"); }
  void AjouterInfosSupplementaires(const std::vector<TInfosTransactionSupplementaire*>&) override {}
  TInfosTransactionSupplementaire* ChercherInfoSupplementaire(const String&) override { return nullptr; }
  void AjouterTraitementPostCommit(TTraitementPostCommit* ATraitement) override { delete ATraitement; }
  TTraitementPostCommit* ChercherTraitementPostCommit(const String&) override { return nullptr; }
  IPtr<ITransactionBase> GetTransactionParente() override { return nullptr; }
  Boolean EstSimulation() override { return false; }

 private:
  void Fermer(const char16_t* AComment) {
    if (FFermee) throw EInvalidOperation(u"transaction déjà fermée");
    FFermee = true;
    --*FOuvertes;
    FJournal->push_back(AComment);
  }
  TypeTransactionBaseXi FEtat;
  Integer* FOuvertes;
  std::vector<String>* FJournal;
  bool FFermee = false;
};

class TPorteTransactionsServicesEssai : public TObjetInterfacable, public virtual IBaseTrans {
  CY_CLASSE(TPorteTransactionsServicesEssai, TObjetInterfacable)
  CY_INTERFACES(IBaseTrans)
 public:
  explicit TPorteTransactionsServicesEssai(TBaseXi* ABase) : FBase(ABase) {}
  IPtr<ITransactionBase> DemarrerTransaction(Boolean) override {
    Journal.push_back(u"Debut");
    return IPtr<ITransactionBase>(Construire<TTransactionServicesEssai>(*FBase, &Ouvertes, &Journal));
  }
  IPtr<ITransactionBase> GetTransactionEnCours() override { return nullptr; }
  void SetTransactionEnCours(ITransactionBase*) override {}
  Boolean TransactionEnCours() override { return Ouvertes > 0; }
  TGestionnaireInvocateursMultiples& GetGestionnaireEvenements() override { return FEvenements; }

  Integer Ouvertes = 0;
  std::vector<String> Journal;

 private:
  TBaseXi* FBase;
  TGestionnaireInvocateursMultiples FEvenements{geiAbandonner};
};

}  // namespace cy
