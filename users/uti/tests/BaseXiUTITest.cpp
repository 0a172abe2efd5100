// The user base object and its server tables: the registry in creation
// order with the tables built so far, the kind associations, the unique
// indexes and the reference of the server tables, the built-in data server
// that cannot be deleted, the display query of published names, and the
// managers of the built-in articles.
#include <gtest/gtest.h>

#include "BaseUTIEssai.h"
#include "dataengine/Referencement.h"
#include "domain/vocabulaire/EnumerationsApplication.h"
#include "domain/interfaces/ServiceUTI_ServeurSecondaire.h"
#include "users/uti/GestionnairesArticlesInitiauxUTI.h"

namespace test_BaseXiUTITest {

using namespace ::cy;
using namespace ::cy::test_BaseUTIEssai;

// The secondary-server service of the main data server: it notes the calls
// it receives and raises when asked to.
class TServiceServeurSecondaireEssai : public TServiceInvocable, public virtual IServiceServeurSecondaire {
  CY_CLASSE(TServiceServeurSecondaireEssai, TServiceInvocable)
  CY_INTERFACES(IServiceServeurSecondaire)
 public:
  using TServiceInvocable::TServiceInvocable;
  void Creer(Cardinal, TypeGenreServeurSecondaire, const String&, const String&, Cardinal&) override {}
  void CreerAvecGUID(Cardinal, const String&, TypeGenreServeurSecondaire, const String&, const String&,
                     Cardinal&) override {}
  void ModifierNomPublie(Cardinal, const String&) override {}
  void ModifierAdresseIpEcouteDonnees(Cardinal ANumero, const String& AAdresse) override {
    Noter(u"Adresse " + IntToStr(static_cast<Integer>(ANumero)) + u" [" + AAdresse + u"]");
  }
  void ModifierPortTcpEcouteDonnees(Cardinal, Word) override {}
  void ModifierAdresseIpEcouteAdminDonnees(Cardinal, const String&) override {}
  void ModifierPortTcpEcouteAdminDonnees(Cardinal, Word) override {}
  void ModifierChiffre(Cardinal, Boolean) override {}
  void ModifierRacine(Cardinal, const String&) override {}
  void ModifierAdressesIpLocalesDonnees(Cardinal, const TTableauOuvert<String>&) override {}
  void ModifierNomMachineLocaleDonnees(Cardinal, const String&) override {}
  void ModifierUrlPubliqueDonnees(Cardinal, const String&) override {}
  void ModifierPortTcpPublicDonnees(Cardinal, Word) override {}
  void SupprimerAssociationPosteHote(Cardinal ANumero) override {
    Noter(u"Association " + IntToStr(static_cast<Integer>(ANumero)));
  }
  void Supprimer(Cardinal) override {}
  void SupprimerTableau(const TTableauOuvert<Cardinal>&) override {}

  std::vector<String> Appels;
  Boolean Refuser = false;

 protected:
  void DefinirProxies() override { AjouterProxyGenerique<IServiceServeurSecondaire>(); }

 private:
  void Noter(const String& A) {
    Appels.push_back(A);
    if (Refuser) throw Exception(String(u"Refusé par le serveur"));
  }
};

std::vector<String> ClassesTables(const TBaseXi& B) {
  std::vector<String> R;
  for (const TXiClientServeur_* T : B.Tables()) R.push_back(String(T->ClassType()->Nom));
  return R;
}


// The 22 tables in creation order; those whose class exists are created and
// registered in that order, each referencing the earlier ones it takes.
TEST(BaseXiUTI, RegistreEtTablesConstruites) {
  const TypeRegistreBaseCY& R = RegistreBaseUTI();
  ASSERT_EQ(R.Tables.size(), 22u);
  EXPECT_EQ(String(R.Tables[0].Classe), u"TXiCompteExpediteur");
  EXPECT_EQ(String(R.Tables[8].Classe), u"TXiServeurDonnees");
  EXPECT_EQ(String(R.Tables[9].Classe), u"TXiServeurSecondaire");
  EXPECT_EQ(String(R.Tables[21].Classe), u"TXiSourceConnexionConnue");
  EXPECT_EQ(R.Requetes.size(), 1u);
  EXPECT_EQ(R.RequetesVisu.size(), 4u);
  EXPECT_EQ(TypeRegistreBaseCY::NombreConstruites(R.Tables), 9);
  EXPECT_TRUE(R.Parametres.empty() || R.Parametres[0].Classe == nullptr);

  TBaseUTITenue B = NouvelleBaseUTI();
  EXPECT_EQ(B->GetOption(), 2);
  EXPECT_EQ(B->GetOptionsGroupe(), 2);
  EXPECT_EQ(ClassesTables(*B), (std::vector<String>{u"TXiGroupeUtilisateurs", u"TXiModeleServeurDonnees",
                                                    u"TXiPaysBU", u"TXiPolitiqueSecurite", u"TXiRegionBU",
                                                    u"TXiServeurDonnees", u"TXiServeurSecondaire",
                                                    u"TXiUtilisateurServeurDonnees", u"TXiVilleBU"}));
  ASSERT_TRUE(B->GetServeursDonnees());
  EXPECT_EQ(B->GetServeursSecondaires()->GetServeursDonnees(), B->GetServeursDonnees());
  EXPECT_EQ(B->GetUtilisateursServeurDonnees()->GetServeursDonnees(), B->GetServeursDonnees());
  EXPECT_EQ(B->TableNom(u"TXiUtilisateur"), nullptr);
  // The two display queries whose tables exist.
  EXPECT_TRUE(dynamic_cast<TRequetesVisuServeurDonnees*>(B->RequetesNom(u"TRequetesVisuServeurDonnees")));
  EXPECT_TRUE(dynamic_cast<TRequetesVisuServeurSecondaire*>(B->RequetesNom(u"TRequetesVisuServeurSecondaire")));
  EXPECT_EQ(B->RequetesNom(u"TRequetesUtilisateur"), nullptr);
  EXPECT_EQ(B->Requetes().size(), 2u);
}

// The users of a data server are the tables of GU_ServeurDonnees; the values
// whose table is not built have none yet.
TEST(BaseXiUTI, GenresAssocies) {
  TBaseUTITenue B = NouvelleBaseUTI();
  const std::vector<TXiClientServeur_*> L = B->AssocGenres().Tables(TypeInfo<TypeGenreUtilisateur>());
  ASSERT_EQ(L.size(), 2u);
  EXPECT_EQ(L[GU_BaseUti], nullptr);
  EXPECT_EQ(L[GU_ServeurDonnees], B->GetUtilisateursServeurDonnees());
}

// A new row is synchronised, stopped, used by nobody.
TEST(ServeursUTI, LigneVide) {
  TBaseUTITenue B = NouvelleBaseUTI();
  TypeServeurDonnees D;
  B->GetServeursDonnees()->InitialiserValeur(D);
  EXPECT_TRUE(D.Synchronise);
  EXPECT_EQ(D.Etat, ES_Arrete);
  EXPECT_EQ(D.UtilisePar, TGUID{});
  TypeServeurSecondaire S;
  B->GetServeursSecondaires()->InitialiserValeur(S);
  EXPECT_TRUE(S.Synchronise);
  EXPECT_EQ(S.Etat, ES_Arrete);
}

// Two data servers may both lack a published name; two published names may
// not be equal; GUID and system name are unique.
TEST(ServeursUTI, UniciteServeursDonnees) {
  TBaseUTITenue B = NouvelleBaseUTI();
  TXiServeurDonnees& T = *B->GetServeursDonnees();
  TypeServeurDonnees A = ServeurDonnees(u"{A}", u"SrvA"), C = ServeurDonnees(u"{B}", u"SrvB");
  const Cardinal NA = T.Creer(A);
  const Cardinal NB = T.Creer(C);
  EXPECT_NE(NA, 0u);
  EXPECT_NE(NB, 0u);
  A.NomPublie = TChainePartagee(u"Lycée");
  T.Modifier(NA, A);
  C = T.GetValeur(NB);
  C.NomPublie = TChainePartagee(u"Lycée");
  EXPECT_ANY_THROW(T.Modifier(NB, C));
  EXPECT_EQ(T.GetValeur(NB).NomPublie.EnChaine(), u"");
  TypeServeurDonnees D = ServeurDonnees(u"{A}", u"SrvD");
  EXPECT_ANY_THROW(T.Creer(D));
  D = ServeurDonnees(u"{D}", u"SrvA");
  EXPECT_ANY_THROW(T.Creer(D));
  EXPECT_EQ(T.GetNombreArticles(), 2u);
  EXPECT_EQ(T.NumeroDeGUID(u"{B}"), NB);
  EXPECT_EQ(T.NumeroDeGUID(u"{Z}"), 0u);
  EXPECT_EQ(T.NumeroDeNomSysteme(u"SrvA"), NA);
}

// A secondary server's published name may repeat across data servers and
// across kinds of one data server, not within one (data server, kind); its
// data server is required.
TEST(ServeursUTI, UniciteEtReferenceServeursSecondaires) {
  TBaseUTITenue B = NouvelleBaseUTI();
  TXiServeurDonnees& D = *B->GetServeursDonnees();
  TXiServeurSecondaire& S = *B->GetServeursSecondaires();
  TypeServeurDonnees L1 = ServeurDonnees(u"{1}", u"S1"), L2 = ServeurDonnees(u"{2}", u"S2");
  const Cardinal D1 = D.Creer(L1), D2 = D.Creer(L2);
  struct TCas {
    const char16_t* GUID;
    Cardinal Donnees;
    TypeGenreServeurSecondaire Genre;
    Boolean Accepte;
  };
  const TCas LCas[] = {
      {u"{s1}", D1, GSS_ServeurServiceWeb, true},
      {u"{s2}", D2, GSS_ServeurServiceWeb, true},   // same name, another data server
      {u"{s3}", D1, GSS_ServeurHttp, true},         // same name, another kind
      {u"{s4}", D1, GSS_ServeurServiceWeb, false},  // same data server, kind and name
      {u"{s1}", D2, GSS_Relais, false},             // same GUID
      {u"{s5}", 0, GSS_Relais, false},              // no data server
      {u"{s6}", 999, GSS_Relais, false},            // missing data server
  };
  for (const TCas& C : LCas) {
    TypeServeurSecondaire L = ServeurSecondaire(C.GUID, C.Donnees, C.Genre, u"Web");
    if (C.Accepte)
      EXPECT_NE(S.Creer(L), 0u) << UTF8Encode(C.GUID);
    else
      EXPECT_ANY_THROW(S.Creer(L)) << UTF8Encode(C.GUID);
  }
  EXPECT_EQ(S.GetNombreArticles(), 3u);
  EXPECT_EQ(S.NumeroDeGUID(u"{s2}"), S.NumeroDeGUID(u"{s2}"));
  EXPECT_NE(S.NumeroDeGUID(u"{s3}"), 0u);
  EXPECT_EQ(S.NumeroDeGUID(u"{s4}"), 0u);
  // A data server that still has secondary servers cannot be deleted.
  EXPECT_ANY_THROW(D.Supprimer({D2}));
}

// The published name through the display query; empty for a missing row.
TEST(ServeursUTI, RequeteVisuNomPublie) {
  TBaseUTITenue B = NouvelleBaseUTI();
  TypeServeurDonnees L = ServeurDonnees(u"{1}", u"S1");
  const Cardinal D = B->GetServeursDonnees()->Creer(L);
  TypeServeurSecondaire S = ServeurSecondaire(u"{s}", D, GSS_ServeurServiceWeb, u"Service web");
  const Cardinal N = B->GetServeursSecondaires()->Creer(S);
  auto* R = dynamic_cast<TRequetesVisuServeurSecondaire*>(B->RequetesNom(u"TRequetesVisuServeurSecondaire"));
  ASSERT_TRUE(R);
  EXPECT_EQ(R->GetNomPublie(N), u"Service web");
  EXPECT_EQ(R->GetNomPublie(N + 1), u"");
  EXPECT_EQ(R->GetNomPublie(0), u"");
  TRequetesVisuServeurSecondaire LSansTable(nullptr, nullptr);
  EXPECT_EQ(LSansTable.GetNomPublie(N), u"");
}

// ---- Built-in articles ----------------------------------------------------------------------------

// On an empty user base "MonoServeur" is created through the data-server
// service (not becoming administrator), recorded, and cannot be deleted;
// emptying the table forgets it.
TEST(ArticlesInitiauxUTI, MonoServeurCreeEtProtege) {
  TBaseAvecServiceEssai E;
  TXiServeurDonnees& T = *E.Base->GetServeursDonnees();
  IPtr<TGestionnaireServeursDonneesInitiauxMonoServeur> G(
      Construire<TGestionnaireServeursDonneesInitiauxMonoServeur>(E.Base.get()));
  E.Base->DeclarerGestionnaireArticlesInitiaux(T.ClassType(), IPtr<IGestionnaireArticlesInitiaux>(G.get()));
  E.Base->InitialiserArticlesInitiaux(T.ClassType(), false);
  ASSERT_EQ(E.Service->Appels, std::vector<String>{u"MonoServeur"});
  EXPECT_EQ(E.Service->DevenirAdmin, std::vector<Boolean>{false});
  const Cardinal N = T.GetNumeroServeurParDefaut();
  ASSERT_NE(N, 0u);
  EXPECT_EQ(T.GetValeur(N).NomSysteme.EnChaine(), u"MonoServeur");
  EXPECT_FALSE(T.EstSupprimable(N));
  // A second run finds it.
  E.Base->InitialiserArticlesInitiaux(T.ClassType(), false);
  EXPECT_EQ(E.Service->Appels.size(), 1u);
  EXPECT_EQ(T.GetNumeroServeurParDefaut(), N);
  T.Vider();
  EXPECT_EQ(T.GetNumeroServeurParDefaut(), 0u);
  EXPECT_TRUE(T.EstSupprimable(N));
}

// With the look-up flag nothing is created; a refused or impossible creation
// leaves the number at 0 and nothing escapes the run.
TEST(ArticlesInitiauxUTI, MonoServeurSansCreation) {
  {
    TBaseAvecServiceEssai E;
    IPtr<TGestionnaireServeursDonneesInitiauxMonoServeur> G(
        Construire<TGestionnaireServeursDonneesInitiauxMonoServeur>(E.Base.get()));
    G->CompleterArticlesInitiaux(true);
    EXPECT_TRUE(E.Service->Appels.empty());
    EXPECT_EQ(E.Base->GetServeursDonnees()->GetNumeroServeurParDefaut(), 0u);
    E.Service->Refuser = true;
    EXPECT_NO_THROW(G->CompleterArticlesInitiaux(false));
    EXPECT_EQ(E.Service->Appels.size(), 1u);
    EXPECT_EQ(E.Base->GetServeursDonnees()->GetNumeroServeurParDefaut(), 0u);
  }
  // No service registered with the base: "Service non recensé", swallowed.
  TBaseUTITenue B = NouvelleBaseUTI();
  IPtr<TGestionnaireServeursDonneesInitiauxMonoServeur> G(
      Construire<TGestionnaireServeursDonneesInitiauxMonoServeur>(B.get()));
  EXPECT_NO_THROW(G->CompleterArticlesInitiaux(false));
  EXPECT_EQ(B->GetServeursDonnees()->GetNumeroServeurParDefaut(), 0u);
  // An existing "MonoServeur" is found without the service.
  TypeServeurDonnees L = ServeurDonnees(u"{M}", u"MonoServeur");
  const Cardinal N = B->GetServeursDonnees()->Creer(L);
  G->CompleterArticlesInitiaux(true);
  EXPECT_EQ(B->GetServeursDonnees()->GetNumeroServeurParDefaut(), N);
}

// The managers of tables not built yet say so instead of succeeding.
TEST(ArticlesInitiauxUTI, TablesNonConstruitesRefusees) {
  TBaseUTITenue B = NouvelleBaseUTI();
  IPtr<TGestionnaireUtilisateursInitiaux> U(Construire<TGestionnaireUtilisateursInitiaux>(B.get(), 1));
  EXPECT_EQ(U->GetFonctionsSuperviseur(), 199);
  try {
    U->CompleterArticlesInitiaux(false);
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Articles initiaux de la base utilisateurs : table non construite (TXiUtilisateur)");
  }
}

// Copying the state of another data-servers table takes its built-in server
// only in one-server mode; emptying the whole base forgets it.
TEST(ServeursUTI, EtatServeurParDefaut) {
  TBaseUTITenue A = NouvelleBaseUTI(), B = NouvelleBaseUTI();
  A->GetServeursDonnees()->SetNumeroServeurParDefaut(7);
  TXiServeurDonnees& T = *B->GetServeursDonnees();
  EXPECT_FALSE(T.GetModeMonoServeur());
  T.CopierEtat(*A->GetServeursDonnees());
  EXPECT_EQ(T.GetNumeroServeurParDefaut(), 0u);
  T.SetModeMonoServeur(true);
  T.CopierEtat(*A->GetServeursDonnees());
  EXPECT_EQ(T.GetNumeroServeurParDefaut(), 7u);
  B->Vider();
  EXPECT_EQ(T.GetNumeroServeurParDefaut(), 0u);
}

// The two changes of a secondary server asked by its state machine: True
// when the service call went through, False when it raised or no service is
// registered.
TEST(ServeursUTI, ModificationsGardeesServeurSecondaire) {
  TBaseAvecServiceEssai E;
  IPtr<TServiceServeurSecondaireEssai> S(
      Construire<TServiceServeurSecondaireEssai>(&E.Interlocuteur->GetListeProxies()));
  EXPECT_TRUE(ModifierAdresseIpEcouteDonneesServeurSecondaire(E.Base.get(), 4, String()));
  EXPECT_TRUE(SupprimerAssociationPosteHoteServeurSecondaire(E.Base.get(), 4));
  S->Refuser = true;
  EXPECT_FALSE(ModifierAdresseIpEcouteDonneesServeurSecondaire(E.Base.get(), 5, u"10.0.0.1"));
  EXPECT_FALSE(SupprimerAssociationPosteHoteServeurSecondaire(E.Base.get(), 5));
  EXPECT_EQ(S->Appels, (std::vector<String>{u"Adresse 4 []", u"Association 4", u"Adresse 5 [10.0.0.1]",
                                            u"Association 5"}));
  TBaseUTITenue B = NouvelleBaseUTI();
  EXPECT_FALSE(ModifierAdresseIpEcouteDonneesServeurSecondaire(B.get(), 4, String()));
  EXPECT_FALSE(SupprimerAssociationPosteHoteServeurSecondaire(B.get(), 4));
}

}  // namespace test_BaseXiUTITest
