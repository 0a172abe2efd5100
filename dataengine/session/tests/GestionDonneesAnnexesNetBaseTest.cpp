// Annex data of calls on a base: the refusals of exclusive mode and of
// consultation sessions per authorisation word, the called side deciding from
// its own state, and the transaction around the call.
#include <gtest/gtest.h>

#include "dataengine/BaseXi.h"
#include "dataengine/TransactionBase.h"
#include "foundation/base/DictionnaireExtensions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/ContexteSerialisation.h"
#include "foundation/security/Droits.h"
#include "foundation/security/Qui.h"
#include "foundation/serialisation/InvocateurMultiple.h"
#include "dataengine/session/BaseXiAvecSession.h"
#include "dataengine/session/GestionDonneesAnnexesNetBase.h"

namespace cy {
namespace test_GestionDonneesAnnexesNetBase {

class TEtatEssai : public TObjetInterfacable, public virtual IConsultationEtatModeExclusif {
  CY_CLASSE(TEtatEssai, TObjetInterfacable)
  CY_INTERFACES(IConsultationEtatModeExclusif)
 public:
  bool Serveur = false, Client = false;
  bool GetModeExclusifServeur() override { return Serveur; }
  bool GetModeExclusifClients(const TypeIdSession&) override { return false; }
  bool GetModeExclusifClient() override { return Client; }
  bool GetVerrouModeExclusifServeur() override { return false; }
  bool GetVerrouModeExclusifClients(const TypeIdSession&) override { return false; }
  bool GetVerrouModeExclusifClient() override { return false; }
  TypeActionExclusive GetActionModeExclusif() override { return AE_ChangementManuelMode; }
  bool GetModificationsValidees() override { return false; }
  TGUID GetIdInterlocuteurDemandeur() override { return {}; }
  Cardinal GetIdentUtilisateurDemandeur() override { return 0; }
  void ViderAbonnes() override {}
  TypeTableauInfosAnciensVerrous GetAnciensVerrousEnCours(TDateTime) override { return {}; }
  bool DeverrouillerNotificationsApplicatif() override { return false; }
};

class TConsultationEssai : public TObjetInterfacable, public virtual IModeConsultationSession {
  CY_CLASSE(TConsultationEssai, TObjetInterfacable)
  CY_INTERFACES(IModeConsultationSession)
 public:
  Boolean Consultation = false;
  Boolean EstEnModeConsultation() override { return Consultation; }
};

class TAccesseurEssai : public TObjetInterfacable,
                        public virtual IAccesseurLectureSessionCourante,
                        public virtual IGestionSessionsUtilisateurs {
  CY_CLASSE(TAccesseurEssai, TObjetInterfacable)
  CY_INTERFACES(IAccesseurLectureSessionCourante, IGestionSessionsUtilisateurs)
 public:
  TAccesseurEssai() {
    Session = IPtr<ISessionUtilisateur>(Construire<TSessionUtilisateur>(
        gsApi, CreateGUID(), CreateGUID(), TArray<IPtr<IInterface>>{}, TGUID(), Construire<TQuiAdminServeur>(1),
        TypeInfosConnexionSession(), TArray<IPtr<IRemplisseurSessionUtilisateur>>{}, 0));
    Session->AjouterExtension(IModeConsultationSession::IID, static_cast<IModeConsultationSession*>(Mode.get()));
  }
  void GetSessionCourante(IPtr<ISessionUtilisateur>& ASession) override { ASession = Session; }
  IPtr<IAccesseurLectureSessionCourante> GetAccesseurSessionCourante() override {
    return IPtr<IAccesseurLectureSessionCourante>(static_cast<IAccesseurLectureSessionCourante*>(this));
  }
  IPtr<TConsultationEssai> Mode{Construire<TConsultationEssai>()};
  IPtr<ISessionUtilisateur> Session;
};

// Transactions that record how they end.
class TTransactionEssai : public TObjetInterfacable, public virtual ITransactionBase {
  CY_CLASSE(TTransactionEssai, TObjetInterfacable)
  CY_INTERFACES(ITransactionBase)
 public:
  TTransactionEssai(String* AJournal, bool ASimulation) : FJournal(AJournal), FSimulation(ASimulation) {}
  Integer GetNiveau() override { return 0; }
  void Rollback() override { *FJournal += u"rollback "; }
  void Commit() override { *FJournal += u"commit "; }
  IPtr<ITransactionBase> DemarrerTransaction() override { return nullptr; }
  void AjouterInfosSupplementaires(const std::vector<TInfosTransactionSupplementaire*>&) override {}
  TInfosTransactionSupplementaire* ChercherInfoSupplementaire(const String&) override { return nullptr; }
  void AjouterTraitementPostCommit(TTraitementPostCommit*) override {}
  TTraitementPostCommit* ChercherTraitementPostCommit(const String&) override { return nullptr; }
  IPtr<ITransactionBase> GetTransactionParente() override { return nullptr; }
  Boolean EstSimulation() override { return FSimulation; }

 private:
  String* FJournal;
  bool FSimulation;
};

class TPorteEssai : public TObjetInterfacable, public virtual IBaseTrans {
  CY_CLASSE(TPorteEssai, TObjetInterfacable)
  CY_INTERFACES(IBaseTrans)
 public:
  IPtr<ITransactionBase> DemarrerTransaction(Boolean ASimulation) override {
    Journal += ASimulation ? u"simulation " : u"debut ";
    return IPtr<ITransactionBase>(Construire<TTransactionEssai>(&Journal, ASimulation));
  }
  IPtr<ITransactionBase> GetTransactionEnCours() override { return EnCours; }
  void SetTransactionEnCours(ITransactionBase* A) override { EnCours = IPtr<ITransactionBase>(A); }
  Boolean TransactionEnCours() override { return EnCours != nullptr; }
  TGestionnaireInvocateursMultiples& GetGestionnaireEvenements() override { return FEvenements; }
  String Journal;
  IPtr<ITransactionBase> EnCours;

 private:
  TGestionnaireInvocateursMultiples FEvenements{geiAbandonner};
};

class TBaseEssai : public TBaseXi {
  CY_CLASSE(TBaseEssai, TBaseXi)
 public:
  TBaseEssai() : TBaseXi(0) {}
  void CreerTables() override {}
};

struct Banc {
  std::unique_ptr<TBaseEssai, void (*)(TBaseEssai*)> Base{Construire<TBaseEssai>(), [](TBaseEssai* B) { B->Free(); }};
  IPtr<TEtatEssai> Etat{Construire<TEtatEssai>()};
  IPtr<TAccesseurEssai> Sessions{Construire<TAccesseurEssai>()};
  IPtr<TPorteEssai> Porte{Construire<TPorteEssai>()};
  Banc() {
    TSetupBaseXi::SetBaseTrans(*Base, IPtr<IBaseTrans>(static_cast<IBaseTrans*>(Porte.get())));
    Base->Extensions().AjouterExtension(IConsultationEtatModeExclusif::IID,
                                        static_cast<IConsultationEtatModeExclusif*>(Etat.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionSessionsUtilisateurs::IID,
                                                       static_cast<IGestionSessionsUtilisateurs*>(Sessions.get()));
  }
  ~Banc() { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSessionsUtilisateurs::IID); }
  IPtr<TGestionDonneesAnnexesNetBase> Appelant(bool AAvecEtat = true) {
    return IPtr<TGestionDonneesAnnexesNetBase>(Construire<TGestionDonneesAnnexesNetBase>(
        Base.get(), nullptr, static_cast<IAccesseurLectureSessionCourante*>(Sessions.get()),
        AAvecEtat ? static_cast<IConsultationEtatModeExclusif*>(Etat.get()) : nullptr));
  }
  // The manager as the called side reads it: the writer's form (with or
  // without an exclusive-mode state), then this side's context.
  IPtr<TGestionDonneesAnnexesNetBase> Appele(bool AEcrivainAvecEtat) {
    TBytesStream LFlux;
    {
      TBinaryFormatter F(nullptr, &LFlux, false);
      IPtr<TGestionDonneesAnnexesNetBase> LEcrivain(Construire<TGestionDonneesAnnexesNetBase>(
          nullptr, nullptr, nullptr, AEcrivainAvecEtat ? static_cast<IConsultationEtatModeExclusif*>(Etat.get()) : nullptr));
      F.WriteObjet(static_cast<IGestionDonneesAnnexes*>(LEcrivain.get()), TFSTout::Classe());
    }
    LFlux.SetPosition(0);
    TBinaryFormatter F(nullptr, &LFlux, false);
    IPtr<IContexteSerialisation> C(Construire<TContexteSerialisation>());
    C->SetValeur(u"BaseXi", Base.get());
    F.SetContexteSerialisation(C.get());
    const IPtr<IInterface> O = F.ReadObjet(TFSTout::Classe()).Conserver();
    IPtr<TGestionDonneesAnnexesNetBase> R(dynamic_cast<TGestionDonneesAnnexesNetBase*>(O.get()));
    EXPECT_TRUE(R);
    if (R) {
      EXPECT_EQ(R->GetControlesAnnonces(), AEcrivainAvecEtat);
    }
    return R;
  }
};

// An annex data stream holding one carried flag.
TBytes Drapeau(bool A) {
  TBytesStream S;
  TBinaryFormatter F(nullptr, &S, false);
  F.WriteBoolean(A);
  return S.Bytes();
}

struct Cas {
  Integer Mot;
  bool Serveur, Client, Consultation;
  const char* Appelant;  // nullptr: allowed
  const char* Appele;    // refusal on the called side (reading or starting), nullptr: allowed
};

TEST(GestionDonneesAnnexesNetBase, MotsDAutorisationEtEtats) {
  const char* X = "Opération interdite en mode usage exclusif.";
  const char* S = "Opération interdite lorsque le serveur est en mode usage exclusif.";
  const char* C = "Opération interdite en mode consultation.";
  const Cas LCas[] = {
      {0, false, false, false, nullptr, nullptr},
      {0, true, true, false, X, S},
      {0x200, true, true, false, nullptr, nullptr},
      {0x80, true, true, false, X, nullptr},
      {0, true, false, false, S, S},
      {0x80, true, false, false, nullptr, nullptr},
      {0x200, true, false, false, S, nullptr},
      {0, false, false, true, C, C},
      {0x10000, false, false, true, nullptr, nullptr},
      {0x100, true, true, true, nullptr, nullptr},
      {0x10, true, false, true, nullptr, nullptr},
      {0x100000, true, false, true, S, S},
      {0x100000 | 0x80 | 0x10000, true, false, true, nullptr, nullptr},
      {0x200 | 0x10000, true, true, true, nullptr, nullptr},
      {0x200, true, true, true, C, C},
  };
  for (const Cas& K : LCas) {
    SCOPED_TRACE(::testing::Message() << std::hex << K.Mot << " serveur " << K.Serveur << " client " << K.Client
                                      << " consultation " << K.Consultation);
    Banc B;
    B.Etat->Serveur = K.Serveur;
    B.Etat->Client = K.Client;
    B.Sessions->Mode->Consultation = K.Consultation;
    // Calling side.
    TBytesStream LFlux;
    TBinaryFormatter F(nullptr, &LFlux, false);
    try {
      B.Appelant()->EcrireDonneesAnnexes(&F, K.Mot);
      EXPECT_EQ(K.Appelant, nullptr);
      const bool LSansDonnees = (K.Mot & (0x10 | 0x100000)) != 0;
      EXPECT_EQ(LFlux.GetSize(), LSansDonnees ? 0 : 1);
    } catch (const Exception& E) {
      ASSERT_NE(K.Appelant, nullptr) << E.what();
      EXPECT_STREQ(E.what(), K.Appelant);
    }
    // Called side, read from a writer that said it checks nothing.
    const IPtr<TGestionDonneesAnnexesNetBase> LAppele = B.Appele(false);
    TBytesStream LDonnees(Drapeau(false));
    TBinaryFormatter L(nullptr, &LDonnees, false);
    try {
      const IPtr<ITransactionBackendServices> T = LAppele->LireDonneesAnnexes(&L, K.Mot);
      if (T) {
        T->Debuter(nullptr);
        T->Terminer(true);
      }
      EXPECT_EQ(K.Appele, nullptr);
      EXPECT_EQ(B.Porte->Journal, (K.Mot & (0x10 | 0x100000)) ? u"" : u"debut commit ");
    } catch (const Exception& E) {
      ASSERT_NE(K.Appele, nullptr) << E.what();
      EXPECT_STREQ(E.what(), K.Appele);
      EXPECT_EQ(B.Porte->Journal, u"");  // a refusal leaves no transaction open
    }
  }
}

TEST(GestionDonneesAnnexesNetBase, LAppeleDecideDeSonPropreEtat) {
  Banc B;
  B.Etat->Serveur = true;
  // Whatever the writer said, this side's state is checked.
  for (bool LEcrivain : {false, true}) {
    const IPtr<TGestionDonneesAnnexesNetBase> A = B.Appele(LEcrivain);
    TBytesStream LDonnees(Drapeau(false));
    TBinaryFormatter L(nullptr, &LDonnees, false);
    EXPECT_THROW(A->LireDonneesAnnexes(&L, 0), Exception);
  }
  // Without an exclusive-mode state of its own, the calling side checks nothing.
  TBytesStream LFlux;
  TBinaryFormatter F(nullptr, &LFlux, false);
  EXPECT_NO_THROW(B.Appelant(false)->EcrireDonneesAnnexes(&F, 0));
}

TEST(GestionDonneesAnnexesNetBase, DrapeauPorteTransactionToujoursAnnulee) {
  Banc B;
  // The caller's current transaction is a simulation: the flag says so.
  B.Porte->EnCours = IPtr<ITransactionBase>(Construire<TTransactionEssai>(&B.Porte->Journal, true));
  TBytesStream LFlux;
  {
    TBinaryFormatter F(nullptr, &LFlux, false);
    B.Appelant()->EcrireDonneesAnnexes(&F, 0);
  }
  EXPECT_EQ(LFlux.Bytes(), TBytes({1}));
  B.Porte->EnCours.reset();
  LFlux.SetPosition(0);
  TBinaryFormatter L(nullptr, &LFlux, false);
  const IPtr<ITransactionBackendServices> T = B.Appele(true)->LireDonneesAnnexes(&L, 0);
  ASSERT_TRUE(T);
  T->Debuter(nullptr);
  T->Terminer(true);
  EXPECT_EQ(B.Porte->Journal, u"debut rollback ");
  // A failed call without the flag is rolled back too.
  TBytesStream LSans(Drapeau(false));
  TBinaryFormatter L2(nullptr, &LSans, false);
  const IPtr<ITransactionBackendServices> T2 = B.Appele(true)->LireDonneesAnnexes(&L2, 0);
  T2->Debuter(nullptr);
  T2->Terminer(false);
  EXPECT_EQ(B.Porte->Journal, u"debut rollback debut rollback ");
}

}  // namespace test_GestionDonneesAnnexesNetBase
}  // namespace cy
