// Base transactions of a NetBase: nested transactions over tables and
// parameter blocks, command lists climbing to the outermost commit and its
// receivers, simulation transactions and the interlocutor they give the base,
// the refusal of ordinary transactions on a copy attached to the main server,
// streams from the main server kept while a transaction is open and played
// once after it, and the end of writing.
#include <gtest/gtest.h>

#include "NetBaseTransEssai.h"
#include "dataengine/FichierNetBase.h"

using namespace cy;

namespace test_NetBaseTransTest {

class TRecepteursEssai : public TObjetInterfacable,
                         public virtual IEcrivainDirectCommandesModifications,
                         public virtual INotifiantCommandesModifications {
  CY_CLASSE(TRecepteursEssai, TObjetInterfacable)
  CY_INTERFACES(IEcrivainDirectCommandesModifications, INotifiantCommandesModifications)
 public:
  void EcrireCommandes(const std::vector<TypeCommandeSerialisee>& L) override { Direct.push_back(Texte(L)); }
  void NotifierCommandes(const std::vector<TypeCommandeSerialisee>& L, const TGUID& AId) override {
    Notifies.push_back(Texte(L));
    Identifiant = AId;
  }
  static String Texte(const std::vector<TypeCommandeSerialisee>& L) {
    String R;
    for (const TypeCommandeSerialisee& C : L) R += String(C.Flux.begin(), C.Flux.end());
    return R;
  }
  std::vector<String> Direct, Notifies;
  TGUID Identifiant{};
};

TypeCommandeSerialisee CommandeTexte(char ALettre) {
  TypeCommandeSerialisee L;
  L.Flux = TBytes{static_cast<Byte>(ALettre)};
  return L;
}

void Ajouter(const IPtr<ITransactionBase>& T, const char* ALettres) {
  std::vector<TypeCommandeSerialisee> L;
  for (const char* P = ALettres; *P; ++P) L.push_back(CommandeTexte(*P));
  InterfaceDe<ITransactionNetBase>(T)->AjouterCommandes(L);
}

// Counts the table operations published for the subjects.
struct TCompteurOperationsEssai {
  void Recevoir(const TypeOperationXi&) { ++Nombre; }
  Integer Nombre = 0;
};

}  // namespace test_NetBaseTransTest

TEST(NetBaseTrans, TransactionsImbriqueesSurTablesEtParametres) {
  TNetBaseTransEssai N;
  N.CreerMatiere(u"Maths");
  IPtr<ITransactionBase> T0 = N.Base->DemarrerTransaction(false);
  EXPECT_TRUE(InterfaceDe<ITransactionNetBase>(T0));
  N.CreerMatiere(u"Physique");
  N.Bloc->SetDuree(60);
  IPtr<ITransactionBase> T1 = T0->DemarrerTransaction();
  N.Base->Matieres->Supprimer({N.Base->Matieres->NumerosArticles()[0]});
  N.CreerMatiere(u"Latin");
  N.Bloc->SetDuree(70);
  N.Bloc->SetLibelle(u"Imbriquée");
  T1->Rollback();
  EXPECT_EQ(N.Matieres(), (std::vector<String>{u"Maths", u"Physique"}));
  EXPECT_EQ(N.Bloc->FDuree, 60);
  EXPECT_EQ(N.Bloc->FLibelle, u"Défaut");
  EXPECT_ANY_THROW(N.CreerMatiere(u"Maths"));  // the unique index holds both names again
  T1 = T0->DemarrerTransaction();
  N.CreerMatiere(u"Grec");
  N.Bloc->SetActif(true);
  T1->Commit();
  EXPECT_EQ(N.Matieres(), (std::vector<String>{u"Grec", u"Maths", u"Physique"}));
  T0->Rollback();
  EXPECT_EQ(N.Matieres(), std::vector<String>{u"Maths"});
  EXPECT_EQ(N.Bloc->FDuree, 55);
  EXPECT_FALSE(N.Bloc->FActif);
  EXPECT_FALSE(N.Porte->GetTransactionEnCours());

  T0 = N.Base->DemarrerTransaction(false);
  T1 = T0->DemarrerTransaction();
  N.CreerMatiere(u"Chimie");
  N.Bloc->SetDuree(80);
  T1->Commit();
  T0->Commit();
  EXPECT_EQ(N.Matieres(), (std::vector<String>{u"Chimie", u"Maths"}));
  EXPECT_EQ(N.Bloc->FDuree, 80);
}

TEST(NetBaseTrans, CommandesRemontentJusquAuCommitExterne) {
  TNetBaseTransEssai N;
  IPtr<test_NetBaseTransTest::TRecepteursEssai> R(Construire<test_NetBaseTransTest::TRecepteursEssai>());
  N.Porte->DefinirRecepteursCommandes(IPtr<IEcrivainDirectCommandesModifications>(R.get()),
                                      IPtr<INotifiantCommandesModifications>(R.get()));
  N.Hote->Transmission = true;
  N.Hote->Identifiant = GUID("{01234567-89AB-CDEF-0123-456789ABCDEF}");
  IPtr<ITransactionBase> T0 = N.Base->DemarrerTransaction(false);
  test_NetBaseTransTest::Ajouter(T0, "a");
  IPtr<ITransactionBase> T1 = T0->DemarrerTransaction();
  test_NetBaseTransTest::Ajouter(T1, "b");
  IPtr<ITransactionBase> T2 = T1->DemarrerTransaction();
  test_NetBaseTransTest::Ajouter(T2, "c");
  test_NetBaseTransTest::Ajouter(T1, "d");  // the parent's own commands come before its child's
  T2->Commit();
  T1->Commit();
  EXPECT_TRUE(R->Direct.empty());
  T0->Commit();
  EXPECT_EQ(R->Direct, std::vector<String>{u"abdc"});
  EXPECT_EQ(R->Notifies, std::vector<String>{u"abdc"});
  EXPECT_EQ(R->Identifiant, N.Hote->Identifiant);

  // Rolled back anywhere: nothing leaves.
  T0 = N.Base->DemarrerTransaction(false);
  T1 = T0->DemarrerTransaction();
  test_NetBaseTransTest::Ajouter(T1, "x");
  T1->Commit();
  T0->Rollback();
  T0 = N.Base->DemarrerTransaction(false);
  T1 = T0->DemarrerTransaction();
  test_NetBaseTransTest::Ajouter(T1, "y");
  T1->Rollback();
  T0->Commit();
  EXPECT_EQ(R->Direct.size(), 1u);

  // Not transmitted: only a forced list reaches the first receiver.
  N.Hote->Transmission = false;
  T0 = N.Base->DemarrerTransaction(false);
  test_NetBaseTransTest::Ajouter(T0, "z");
  T0->Commit();
  N.Porte->TransmettreCommandes({test_NetBaseTransTest::CommandeTexte('f')}, true);
  N.Porte->TransmettreCommandes({}, true);
  EXPECT_EQ(R->Direct, (std::vector<String>{u"abdc", u"f"}));
  EXPECT_EQ(R->Notifies.size(), 1u);
  N.Porte->DefinirRecepteursCommandes(nullptr, nullptr);
}

TEST(NetBaseTrans, SimulationCompteurEtEvenementsRetenus) {
  TNetBaseTransEssai N;
  test_NetBaseTransTest::TCompteurOperationsEssai LCompteur;
  auto LCallback = TypeCallbackNotificationXi::De<test_NetBaseTransTest::TCompteurOperationsEssai,
                                                   &test_NetBaseTransTest::TCompteurOperationsEssai::Recevoir>(&LCompteur);
  N.Base->GetPublisher()->Abonner(LCallback, N.Base->Matieres);
  IPtr<ITransactionBase> T0 = N.Base->DemarrerTransaction(true);
  IPtr<ITransactionBase> T1 = T0->DemarrerTransaction();
  EXPECT_TRUE(T1->EstSimulation());
  EXPECT_EQ(N.Porte->GetCompteurSimulation(), 2);
  EXPECT_TRUE(N.Porte->TransactionEnCours());
  EXPECT_TRUE(N.Base->EstEnTransaction());
  N.CreerMatiere(u"Simulée");
  EXPECT_EQ(LCompteur.Nombre, 0);  // nothing published inside a simulation
  T1->Commit();
  EXPECT_EQ(N.Porte->GetCompteurSimulation(), 1);
  T0->Rollback();
  EXPECT_EQ(N.Porte->GetCompteurSimulation(), 0);
  EXPECT_FALSE(N.Porte->TransactionEnCours());
  EXPECT_TRUE(N.Matieres().empty());
  EXPECT_EQ(N.Hote->Simulations, (std::vector<Integer>{1, 2, 1, 0}));
  N.Porte->TerminerSimulation();  // never below 0
  EXPECT_EQ(N.Porte->GetCompteurSimulation(), 0);
  N.CreerMatiere(u"Réelle");
  EXPECT_EQ(LCompteur.Nombre, 2);
  N.Base->GetPublisher()->Desabonner(LCallback, N.Base->Matieres);
}

TEST(NetBaseTrans, CopieAttacheeAuServeurPrincipal) {
  TNetBaseTransEssai N;
  N.Hote->Premier = IPtr<IInterlocuteur>(Construire<TInterlocuteurEssai>(4096, false));
  N.Hote->Secondaire = IPtr<IInterlocuteur>(Construire<TInterlocuteurEssai>(4096, true));
  N.Hote->ChoisirInterlocuteur(0);
  EXPECT_EQ(N.Base->GetInterlocuteur(), N.Hote->Secondaire);
  try {
    N.Base->DemarrerTransaction(false);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Il est impossible de démarrer une transaction sur une base distante.");
  }
  EXPECT_FALSE(N.Porte->GetTransactionEnCours());  // nothing was created
  IPtr<ITransactionBase> T0 = N.Base->DemarrerTransaction(true);
  EXPECT_EQ(N.Base->GetInterlocuteur(), N.Hote->Premier);
  IPtr<ITransactionBase> T1 = N.Base->DemarrerTransaction(false);  // the base is local meanwhile
  EXPECT_EQ(T1->GetNiveau(), 1);
  T1->Rollback();
  T0->Rollback();
  EXPECT_EQ(N.Base->GetInterlocuteur(), N.Hote->Secondaire);
}

TEST(NetBaseTrans, FluxPendantUneTransactionJoueUneSeuleFoisApresLaTransactionExterne) {
  TNetBaseTransEssai N, LServeur;
  TEcouteParametresEssai LEcoute;
  N.Base->GetPublisher()->GestionAbonnementParametreBase(true, LEcoute.Callback(), N.Bloc, u"LIBELLE",
                                                         cNotifApresModification);
  // One stream from the server: a parameter change, then a creation.
  auto* LParam = Construire<TCommandeModificationParametreBase>(LServeur.NetParametres, u"PARAMESSAI", 3);
  LParam->GetArguments().Ajouter(u"ALibelle", InterfaceDe<ICustomParametre>(CreerParametreString(u"Serveur", u"ALibelle")));
  const Cardinal LPhysique = LServeur.CreerMatiere(u"Physique");
  const TBytes LFlux = TNetBaseTransEssai::Flux(
      {LParam, Construire<TCommandeModificationArticleElementaire>(LServeur.NetMatieres, 0, LPhysique)});

  IPtr<ITransactionBase> T0 = N.Base->DemarrerTransaction(false);
  IPtr<ITransactionBase> T1 = T0->DemarrerTransaction();
  N.Recevoir(LFlux);
  // Nothing of the stream is applied while a transaction is open, not even its first command.
  EXPECT_EQ(N.Bloc->FLibelle, u"Défaut");
  EXPECT_TRUE(N.Matieres().empty());
  EXPECT_EQ(N.Lecteur->NombreFluxNonJouesCarTransaction(), 1);
  EXPECT_FALSE(InterfaceDe<ITransactionNetBase>(T1) &&
               dynamic_cast<TNetTransaction*>(T1.get())->GetCommandeRefusee());
  EXPECT_TRUE(dynamic_cast<TNetTransaction*>(T0.get())->GetCommandeRefusee());  // the outermost is marked
  T1->Commit();
  EXPECT_TRUE(N.Matieres().empty());  // not when the nested one ends
  T0->Rollback();
  // Played once the outermost transaction has ended, each command once.
  EXPECT_EQ(N.Bloc->FLibelle, u"Serveur");
  EXPECT_EQ(N.Matieres(), std::vector<String>{u"Physique"});
  EXPECT_EQ(LEcoute.Recus.size(), 1u);
  EXPECT_EQ(N.Lecteur->NombreFluxNonJouesCarTransaction(), 0);
  N.Base->GetPublisher()->GestionAbonnementParametreBase(false, LEcoute.Callback(), N.Bloc, u"LIBELLE",
                                                         cNotifApresModification);
}

TEST(NetBaseTrans, FluxEnEchecAnnuleEnUnSeulBloc) {
  TNetBaseTransEssai N, LServeur;
  const Cardinal LLatin = LServeur.CreerMatiere(u"Latin");
  // A creation, a parameter change, then a change whose argument has the wrong type.
  auto* LBon = Construire<TCommandeModificationParametreBase>(LServeur.NetParametres, u"PARAMESSAI", 2);
  LBon->GetArguments().Ajouter(u"ADuree", InterfaceDe<ICustomParametre>(CreerParametreInteger(77, u"ADuree")));
  auto* LMauvais = Construire<TCommandeModificationParametreBase>(LServeur.NetParametres, u"PARAMESSAI", 2);
  LMauvais->GetArguments().Ajouter(u"ADuree", InterfaceDe<ICustomParametre>(CreerParametreString(u"x", u"ADuree")));
  const TBytes LFlux = TNetBaseTransEssai::Flux(
      {Construire<TCommandeModificationArticleElementaire>(LServeur.NetMatieres, 0, LLatin), LBon, LMauvais});
  EXPECT_THROW(N.Recevoir(LFlux), EExceptionArretClientNecessaire);
  EXPECT_TRUE(N.Matieres().empty());
  EXPECT_EQ(N.Bloc->FDuree, 55);
  EXPECT_FALSE(N.Porte->GetTransactionEnCours());
  EXPECT_FALSE(N.Lecteur->EstEnLecture());
  // The next stream plays normally.
  N.Recevoir(LServeur.FluxMatiere(LLatin));
  EXPECT_EQ(N.Matieres(), std::vector<String>{u"Latin"});
}

TEST(NetBaseTrans, FinDEcritureAnnuleLesTransactionsOuvertes) {
  TNetBaseTransEssai N;
  IPtr<ITransactionBase> T0 = N.Base->DemarrerTransaction(false);
  N.CreerMatiere(u"A");
  IPtr<ITransactionBase> T1 = T0->DemarrerTransaction();
  N.CreerMatiere(u"B");
  N.Porte->TerminerEcriture();
  EXPECT_FALSE(N.Porte->GetTransactionEnCours());
  EXPECT_TRUE(N.Matieres().empty());
  EXPECT_TRUE(dynamic_cast<TNetTransaction*>(T0.get())->EstTerminee());
  EXPECT_TRUE(dynamic_cast<TNetTransaction*>(T1.get())->EstTerminee());
}

TEST(NetBaseTrans, PorteDonneeEtRetireeALaBase) {
  TNetBaseTransEssai N;
  EXPECT_EQ(N.Base->GetBaseTrans().get(), static_cast<IBaseTrans*>(N.Porte.get()));
  EXPECT_EQ(N.Bloc->GetBaseTrans().get(), static_cast<IBaseTrans*>(N.Porte.get()));
  N.Porte->DetacherBaseXi(N.Base.get());
  EXPECT_FALSE(N.Base->GetBaseTrans());
  N.Hote->Detachee = true;  // a detached copy gets no door
  N.Porte->AttacherBaseXi(N.Base.get());
  EXPECT_FALSE(N.Base->GetBaseTrans());
  N.Hote->Detachee = false;
  N.Porte->AttacherBaseXi(N.Base.get());
  EXPECT_TRUE(N.Base->GetBaseTrans());
  // A transaction that is no NetBase transaction counts as none.
  IPtr<TPorteTransactionsEssai> LAutre = InstallerPorte(*N.Base);
  IPtr<ITransactionBase> T = LAutre->DemarrerTransaction(false);
  N.Porte->SetTransactionEnCours(T.get());
  EXPECT_FALSE(N.Porte->GetTransactionEnCours());
  T->Rollback();
  N.Porte->AttacherBaseXi(N.Base.get());
  for (TParametresBase* P : N.Base->Parametres()) P->SetBaseTrans(IPtr<IBaseTrans>(static_cast<IBaseTrans*>(N.Porte.get())));
}

TEST(NetBaseTrans, DebutEnEchecNeLaissePasDeTransaction) {
  TNetBaseTransEssai N;
  IPtr<ITransactionBase> T0 = N.Base->DemarrerTransaction(false);
  N.Hote->EchecSimulation = true;
  EXPECT_THROW(N.Base->DemarrerTransaction(true), Exception);
  // The parent is current again, the counter back to 0, the tables at the parent's level.
  EXPECT_EQ(N.Porte->GetTransactionEnCours(), T0);
  EXPECT_EQ(N.Porte->GetCompteurSimulation(), 0);
  N.CreerMatiere(u"Gardée");
  T0->Commit();
  EXPECT_FALSE(N.Base->Matieres->EnTransaction());
  EXPECT_EQ(N.Matieres(), std::vector<String>{u"Gardée"});
}
