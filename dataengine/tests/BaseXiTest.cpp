// The in-memory base: its set-up order, its tables by class, the publishing of
// table operations and parameter events, its services through the
// interlocutor, initial articles, transactions of its tables and emptying.
#include <gtest/gtest.h>

#include <stdexcept>

#include "BaseEssai.h"
#include "dataengine/GestionnaireArticlesInitiaux.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/DictionnaireExtensions.h"
#include "foundation/security/ChaineChiffree.h"
#include "foundation/serialisation/InvocateurMultiple.h"

using namespace cy;

namespace test_BaseXiTest {

// Records every operation it hears, under its own name.
struct TAbonne {
  TAbonne(String ANom, std::vector<String>* AJournal) : Nom(std::move(ANom)), Journal(AJournal) {}
  String Nom;
  std::vector<String>* Journal;
  TPublisherBaseXi* Publisher = nullptr;
  // Unsubscribes these callbacks (of every table) when first called.
  std::vector<TypeCallbackNotificationXi> ADesabonner;
  bool Lever = false;
  bool LeverAutre = false;

  void Sur(const TypeOperationXi& AOp) {
    String L = Nom + u" " + CMotsOperations[static_cast<int>(AOp.Operation)];
    for (Cardinal N : AOp.Numeros) L.append(u" ").append(UIntToStr(N));
    Journal->push_back(L);
    for (const auto& C : ADesabonner) Publisher->Desabonner(C, nullptr);
    ADesabonner.clear();
    if (Lever) throw Exception(String(u"refus de l'abonné"));
    if (LeverAutre) throw std::runtime_error("autre");
  }
  TypeCallbackNotificationXi Callback() { return TypeCallbackNotificationXi::De<TAbonne, &TAbonne::Sur>(this); }
};

// A transaction door whose state the test sets.
class TBaseTransEssai : public TObjetInterfacable, public virtual IBaseTrans {
  CY_CLASSE(TBaseTransEssai, TObjetInterfacable)
  CY_INTERFACES(IBaseTrans)
 public:
  IPtr<ITransactionBase> DemarrerTransaction(Boolean ASimulation) override {
    Demarrages.push_back(ASimulation);
    return nullptr;
  }
  IPtr<ITransactionBase> GetTransactionEnCours() override { return nullptr; }
  void SetTransactionEnCours(ITransactionBase*) override {}
  Boolean TransactionEnCours() override { return EnCours; }
  TGestionnaireInvocateursMultiples& GetGestionnaireEvenements() override { return FEvenements; }
  Boolean EnCours = false;
  std::vector<Boolean> Demarrages;

 private:
  TGestionnaireInvocateursMultiples FEvenements{geiAbandonner};
};

Cardinal CreerMatiere(TBaseXiEssai& B, const String& ANom) {
  TypeMatiereEssaiCS M;
  M.Nom = ANom;
  return B.Matieres->Creer(M);
}

Cardinal CreerCours(TBaseXiEssai& B, const String& ALibelle, Cardinal AMatiere) {
  TypeCoursEssaiCS C;
  C.Libelle = ALibelle;
  C.Matiere = AMatiere;
  return B.Cours->Creer(C);
}

}  // namespace test_BaseXiTest

using namespace test_BaseXiTest;

TEST(BaseXi, MiseEnPlaceDansLOrdreEtReferencesDeclarees) {
  auto B = NouvelleBaseEssai();
  EXPECT_EQ(B->Journal, (std::vector<String>{u"CreerParametres", u"CreerTables", u"DeclarerGenres", u"CreerRequetes",
                                             u"CreerRequetesVisu"}));
  EXPECT_EQ(B->GetNombreTables(), 3);
  EXPECT_EQ(B->Parametres().size(), 2u);
  // The courses were registered before the subjects: their reference still found them.
  const Cardinal M = CreerMatiere(*B, u"Maths");
  EXPECT_NE(CreerCours(*B, u"Algèbre", M), 0u);
  EXPECT_THROW(CreerCours(*B, u"Sans matière", 0), EExceptionReferencementInvalide);
  // Members received the base's publisher, extensions and cipher.
  EXPECT_EQ(B->Horaires->GetPublisher(), B->GetPublisher());
  EXPECT_EQ(B->Horaires->GetExtensions(), &B->Extensions());
  EXPECT_EQ(B->Matieres->GetExtensions(), &B->Extensions());
  EXPECT_EQ(B->Requetes->GetExtensions(), &B->Extensions());
  EXPECT_EQ(B->Requetes->GetAssocGenres(), &B->AssocGenres());
  EXPECT_TRUE(B->Requetes->GetFournisseurChiffreurs());
  EXPECT_EQ(B->GetMode(), 0);
  EXPECT_EQ(B->GetRangBase(), 0);
}

TEST(BaseXi, TablesParClasseParIndiceEtParAncetre) {
  auto B = NouvelleBaseEssai();
  EXPECT_EQ(B->GetTableIndice(0), B->Cours);
  EXPECT_EQ(B->GetTableIndice(2), B->Salles);
  EXPECT_THROW(B->GetTableIndice(3), EArgumentOutOfRangeException);
  EXPECT_THROW(B->GetTableIndice(-1), EArgumentOutOfRangeException);
  EXPECT_EQ(B->GetTable<TTableMatieresEssaiCS>(), B->Matieres);
  EXPECT_EQ(B->GetTable(&TTableSansIdentEssaiCS::ClassInfo()), nullptr);
  // An ancestor class: the first table derived from it, the same one every time.
  EXPECT_EQ(B->ChercherTable(&TXiClientServeur_::ClassInfo()), B->Cours);
  EXPECT_EQ(B->ChercherTable(&TXiClientServeur_::ClassInfo()), B->Cours);
  EXPECT_EQ(B->ChercherTable(&TCustomXi::ClassInfo()), B->Cours);
  EXPECT_EQ(B->ChercherTable<TTableSallesEssaiCS>(), B->Salles);
  EXPECT_EQ(B->ChercherTable(&TTableSansIdentEssaiCS::ClassInfo()), nullptr);

  // A second table of one class: the later one answers by class, both stay by position.
  auto* LAutres = Construire<TTableSallesEssaiCS>();
  B->AjouterTable(LAutres);
  EXPECT_EQ(B->GetNombreTables(), 4);
  EXPECT_EQ(B->GetTable<TTableSallesEssaiCS>(), LAutres);
  EXPECT_EQ(B->ChercherTable<TTableSallesEssaiCS>(), LAutres);
  EXPECT_EQ(B->GetTableIndice(2), B->Salles);
  EXPECT_EQ(B->GetTableIndice(3), LAutres);
}

// A change to a table reaches each subscriber once, in order: the table's
// subscribers first, then those of every table.
TEST(BaseXi, UnChangementAtteintChaqueAbonneUneFoisDansLOrdre) {
  auto B = NouvelleBaseEssai();
  B->PublierLesChangements();
  std::vector<String> J;
  TAbonne A{u"A", &J}, T{u"T", &J}, C{u"C", &J}, Autre{u"Autre", &J};
  TPublisherBaseXi* P = B->GetPublisher();
  EXPECT_TRUE(P->Abonner(T.Callback(), nullptr));  // every table, subscribed first but called after
  EXPECT_TRUE(P->Abonner(A.Callback(), B->Matieres));
  EXPECT_TRUE(P->Abonner(C.Callback(), B->Matieres));
  EXPECT_FALSE(P->Abonner(A.Callback(), B->Matieres));  // already there: still called once
  EXPECT_TRUE(P->Abonner(Autre.Callback(), B->Salles));

  const Cardinal N = CreerMatiere(*B, u"Maths");
  const String S = UIntToStr(N);
  EXPECT_EQ(J, (std::vector<String>{u"A AvantCreation 0", u"C AvantCreation 0", u"T AvantCreation 0",
                                    u"A ApresCreation " + S, u"C ApresCreation " + S, u"T ApresCreation " + S}));
  J.clear();
  B->Matieres->Supprimer({N});
  EXPECT_EQ(J, (std::vector<String>{u"A AvantSuppression " + S, u"C AvantSuppression " + S,
                                    u"T AvantSuppression " + S, u"A ApresSuppression " + S,
                                    u"C ApresSuppression " + S, u"T ApresSuppression " + S}));
  // The row being written travels with the operations before it.
  struct TCapture {
    std::vector<String> Noms;
    void Sur(const TypeOperationXi& AOp) {
      if (AOp.Operation == cNotifAvantCreation || AOp.Operation == cNotifAvantModification)
        Noms.push_back(static_cast<const TypeMatiereEssaiCS*>(AOp.Valeurs.at(0))->Nom);
      else
        EXPECT_TRUE(AOp.Valeurs.empty());
    }
  } LCapture;
  P->Abonner(TypeCallbackNotificationXi::De<TCapture, &TCapture::Sur>(&LCapture), B->Matieres);
  const Cardinal N2 = CreerMatiere(*B, u"Physique");
  TypeMatiereEssaiCS M = B->Matieres->GetValeur(N2);
  M.Nom = u"Chimie";
  B->Matieres->Modifier(N2, M);
  EXPECT_EQ(LCapture.Noms, (std::vector<String>{u"Physique", u"Chimie"}));
}

// A subscriber that unsubscribes itself and a later one during a notification
// does not break the walk: the later one is not called any more, the others are.
TEST(BaseXi, DesabonnementPendantUneNotification) {
  auto B = NouvelleBaseEssai();
  std::vector<String> J;
  TAbonne A{u"A", &J}, Bb{u"B", &J}, C{u"C", &J}, T{u"T", &J};
  TPublisherBaseXi* P = B->GetPublisher();
  A.Publisher = P;
  P->Abonner(A.Callback(), nullptr);
  P->Abonner(Bb.Callback(), nullptr);
  P->Abonner(C.Callback(), nullptr);
  A.ADesabonner = {A.Callback(), Bb.Callback()};  // empties nothing yet: C stays
  P->NotifierOperationXi(B->Salles, cNotifApresCreation, {7}, {});
  EXPECT_EQ(J, (std::vector<String>{u"A ApresCreation 7", u"C ApresCreation 7"}));
  J.clear();
  // The last subscriber of a list unsubscribes itself: the list goes away mid-walk.
  C.Publisher = P;
  C.ADesabonner = {C.Callback()};
  P->Abonner(T.Callback(), B->Salles);
  P->NotifierOperationXi(B->Salles, cNotifApresModification, {7}, {});
  EXPECT_EQ(J, (std::vector<String>{u"T ApresModification 7", u"C ApresModification 7"}));
  J.clear();
  P->NotifierOperationXi(B->Salles, cNotifApresModification, {8}, {});
  EXPECT_EQ(J, (std::vector<String>{u"T ApresModification 8"}));
  EXPECT_FALSE(P->Desabonner(C.Callback(), nullptr));
  EXPECT_TRUE(P->Desabonner(T.Callback(), B->Salles));
  EXPECT_FALSE(P->Desabonner(T.Callback(), B->Salles));
}

TEST(BaseXi, UnAbonneQuiEchoueNArretePasLesAutres) {
  auto B = NouvelleBaseEssai();
  std::vector<String> J;
  TAbonne A{u"A", &J}, Bb{u"B", &J};
  A.Lever = true;
  TPublisherBaseXi* P = B->GetPublisher();
  P->Abonner(A.Callback(), B->Salles);
  P->Abonner(Bb.Callback(), B->Salles);
  EXPECT_NO_THROW(P->NotifierOperationXi(B->Salles, cNotifApresCreation, {1}, {}));
  EXPECT_EQ(J, (std::vector<String>{u"A ApresCreation 1", u"B ApresCreation 1"}));
  // Anything but the system's exceptions goes through.
  A.Lever = false;
  A.LeverAutre = true;
  EXPECT_THROW(P->NotifierOperationXi(B->Salles, cNotifApresCreation, {2}, {}), std::runtime_error);
}

TEST(BaseXi, InhibitionsImbriqueesEtTransactionEnCours) {
  auto B = NouvelleBaseEssai();
  std::vector<String> J;
  TAbonne A{u"A", &J};
  TPublisherBaseXi* P = B->GetPublisher();
  P->Abonner(A.Callback(), nullptr);
  P->InhiberEvenementsBase();
  P->InhiberEvenementsBase();
  P->NotifierOperationXi(B->Salles, cNotifApresCreation, {1}, {});
  P->DesinhiberEvenementsBase();
  P->NotifierOperationXi(B->Salles, cNotifApresCreation, {2}, {});
  P->DesinhiberEvenementsBase();
  P->NotifierOperationXi(B->Salles, cNotifApresCreation, {3}, {});
  EXPECT_EQ(J, (std::vector<String>{u"A ApresCreation 3"}));
  EXPECT_EQ(P->NombreInhibitions(), 0);

  // While the door says events are held back, they are dropped, not queued.
  IPtr<TBaseTransEssai> LPorte(Construire<TBaseTransEssai>());
  TSetupBaseXi::SetBaseTrans(*B, IPtr<IBaseTrans>(LPorte.get()));
  EXPECT_FALSE(B->EstEnTransaction());
  LPorte->EnCours = true;
  EXPECT_TRUE(B->EstEnTransaction());
  P->NotifierOperationXi(B->Salles, cNotifApresCreation, {4}, {});
  LPorte->EnCours = false;
  P->NotifierOperationXi(B->Salles, cNotifApresCreation, {5}, {});
  EXPECT_EQ(J, (std::vector<String>{u"A ApresCreation 3", u"A ApresCreation 5"}));
  B->DemarrerTransaction(true);
  EXPECT_EQ(LPorte->Demarrages, (std::vector<Boolean>{true}));
  TSetupBaseXi::SetBaseTrans(*B, nullptr);
}

TEST(BaseXi, EvenementsDesParametres) {
  auto B = NouvelleBaseEssai();
  struct TEcoute {
    std::vector<String> Evenements;
    void Sur(TPublisher*, const TArray<String>& E, void* AArg) {
      String L;
      for (const String& M : E) L += M + u"/";
      Evenements.push_back(L + (AArg ? u"arg" : u"nil"));
    }
  } LTout, LDuree;
  TPublisherBaseXi* P = B->GetPublisher();
  // The whole block, and one setting only.
  P->GestionAbonnementParametreBase(true, TypeCallbackNotification::De<TEcoute, &TEcoute::Sur>(&LTout), B->Horaires,
                                    String(), cNotifGenerique);
  P->GestionAbonnementParametreBase(true, TypeCallbackNotification::De<TEcoute, &TEcoute::Sur>(&LDuree), B->Horaires,
                                    u"DUREE", cNotifApresModification);
  B->Horaires->SetDuree(60);
  B->Horaires->SetDuree(60);  // same value: nothing
  B->Site->SetNom(u"Lycée");  // another block
  // Each subscriber hears the rest of the path below the one it subscribed to.
  EXPECT_EQ(LTout.Evenements, (std::vector<String>{u"ApresModification/DUREE/arg"}));
  EXPECT_EQ(LDuree.Evenements, (std::vector<String>{u"arg"}));
  // Inhibited: nothing; then published again.
  P->InhiberEvenementsBase();
  B->Horaires->SetDuree(61);
  P->DesinhiberEvenementsBase();
  B->Horaires->SetDuree(62);
  EXPECT_EQ(LTout.Evenements.size(), 2u);
  EXPECT_TRUE(P->GestionAbonnementParametreBase(false, TypeCallbackNotification::De<TEcoute, &TEcoute::Sur>(&LDuree),
                                                B->Horaires, u"DUREE", cNotifApresModification));
  // A subscriber that raises does not reach the setter.
  struct TLeveur {
    void Sur(TPublisher*, const TArray<String>&, void*) { throw Exception(String(u"non")); }
  } LLeveur;
  P->GestionAbonnementParametreBase(true, TypeCallbackNotification::De<TLeveur, &TLeveur::Sur>(&LLeveur), B->Site,
                                    String(), cNotifGenerique);
  EXPECT_NO_THROW(B->Site->SetNom(u"Collège"));
  EXPECT_EQ(B->Site->FNom, u"Collège");
  EXPECT_EQ(TPublisherParametresBase::EvenementParametreBase(B->Site, cNotifGenerique, u"NOM"),
            (TArray<String>{u"PARAMBASE", u"TParametresEssaiSite"}));
}

TEST(BaseXi, ServicesParLInterlocuteur) {
  auto B = NouvelleBaseEssai();
  const TGUID G = GetGuidInterface<IServiceEssaiBaseXi>();
  IPtr<IInterface> S;
  // No interlocutor: nothing is registered, and asking raises.
  EXPECT_FALSE(B->ServiceRecense(G));
  S = IPtr<IInterface>(static_cast<IInterface*>(B->GetChiffreurBase().get()));
  EXPECT_FALSE(B->TryGetService(G, S));
  EXPECT_FALSE(S);  // cleared first
  EXPECT_FALSE(B->EstEnTransaction());
  EXPECT_THROW(B->DemarrerTransaction(false), EInvalidOperation);
  try {
    B->GetService(G);
    ADD_FAILURE();
  } catch (const EProxyNonRecense_GraveNePasIgnorer& E) {
    EXPECT_EQ(E.Message(), u"Service non recensé " + GUIDToString(G));
  }

  IPtr<TInterlocuteurEssai> I(Construire<TInterlocuteurEssai>());
  IPtr<TServiceEssaiBaseXi> LService(Construire<TServiceEssaiBaseXi>(&I->GetListeProxies()));
  TSetupBaseXi::SetInterlocuteur(*B, IPtr<IInterlocuteur>(I.get()), &I->GetGestionnaireInvocateurs());
  EXPECT_TRUE(B->ServiceRecense(G));
  EXPECT_EQ(B->GetService<IServiceEssaiBaseXi>()->Doubler(21), 42);
  EXPECT_EQ(B->GetInvocateurs(), &I->GetGestionnaireInvocateurs());
  EXPECT_FALSE(B->ServiceRecense(GetGuidInterface<IInterlocuteur>()));
  EXPECT_THROW(B->GetService<IInterlocuteur>(), EProxyNonRecense_GraveNePasIgnorer);
  TSetupBaseXi::SetInterlocuteur(*B, nullptr, nullptr);
  I->GetListeProxies().Vider();
}

namespace test_BaseXiTest {
// Creates its table's missing articles; records its calls; may fail.
class TGestionnaireEssai : public TGestionnaireArticlesInitiaux {
 public:
  TGestionnaireEssai(TXiClientServeur_* ATable, std::vector<String>* AJournal, bool ALever = false)
      : FTable(ATable), FJournal(AJournal), FLever(ALever) {}
  void CreerArticlesInitiaux(Boolean ANouvelle) override {
    FJournal->push_back(FTable->ClassName() + (ANouvelle ? u" Creer nouvelle" : u" Creer"));
    if (auto* M = dynamic_cast<TTableMatieresEssaiCS*>(FTable)) {
      TypeMatiereEssaiCS L;
      L.Nom = u"Vie de classe";
      if (M->IndexNom->GetPremierNumero(L) == 0) M->Creer(L);
    }
    if (FLever) throw Exception(String(u"échec"));
  }
  void CompleterArticlesInitiaux(Boolean) override { FJournal->push_back(FTable->ClassName() + u" Completer"); }
  void ApresArticlesInitiaux(Cardinal N) override { FJournal->push_back(FTable->ClassName() + u" Apres " + UIntToStr(N)); }
  void SetContexte(IContexteArticlesInitiaux* C) override {
    FJournal->push_back(FTable->ClassName() + (C ? u" Contexte" : u" Contexte nil"));
  }

 private:
  TXiClientServeur_* FTable;
  std::vector<String>* FJournal;
  bool FLever;
};
}  // namespace test_BaseXiTest

TEST(BaseXi, ArticlesInitiauxDeChaqueTableDansLOrdre) {
  auto B = NouvelleBaseEssai();
  CreerMatiere(*B, u"Maths");
  std::vector<String> J;
  B->DeclarerGestionnaireArticlesInitiaux(&TTableMatieresEssaiCS::ClassInfo(),
                                          IPtr<IGestionnaireArticlesInitiaux>(Construire<TGestionnaireEssai>(B->Matieres, &J, true)));
  B->DeclarerGestionnaireArticlesInitiaux(&TTableCoursEssaiCS::ClassInfo(),
                                          IPtr<IGestionnaireArticlesInitiaux>(Construire<TGestionnaireEssai>(B->Cours, &J)));
  // A manager for a class the base holds no table of is never run.
  B->DeclarerGestionnaireArticlesInitiaux(&TTableSansIdentEssaiCS::ClassInfo(),
                                          IPtr<IGestionnaireArticlesInitiaux>(Construire<TGestionnaireEssai>(B->Salles, &J)));
  auto* LSuivi = new TGestionArticlesInitiauxEtCommandes(B.get());
  B->EnregistrerObjet(&TGestionArticlesInitiauxEtCommandes::ClassInfo(), LSuivi, true);
  J.clear();
  EXPECT_NO_THROW(B->InitialiserArticlesInitiaux(nullptr, false));
  // Table order (courses, subjects); the failing manager keeps what it made
  // and skips its later steps; the next table's manager still ran.
  EXPECT_EQ(J, (std::vector<String>{u"TTableCoursEssaiCS Creer", u"TTableCoursEssaiCS Completer",
                                    u"TTableCoursEssaiCS Apres 0", u"TTableMatieresEssaiCS Creer"}));
  EXPECT_EQ(B->Matieres->GetNombreArticles(), 2u);
  EXPECT_FALSE(LSuivi->EstSansArticlesInitiauxCrees(&TTableMatieresEssaiCS::ClassInfo()));
  EXPECT_TRUE(LSuivi->EstSansArticlesInitiauxCrees(&TTableCoursEssaiCS::ClassInfo()));

  // One class, a new base: no ApresArticlesInitiaux; the count given to it is the one noted before.
  J.clear();
  B->DeclarerGestionnaireArticlesInitiaux(&TTableMatieresEssaiCS::ClassInfo(),
                                          IPtr<IGestionnaireArticlesInitiaux>(Construire<TGestionnaireEssai>(B->Matieres, &J)));
  B->InitialiserArticlesInitiaux(&TTableMatieresEssaiCS::ClassInfo(), true);
  EXPECT_EQ(J, (std::vector<String>{u"TTableMatieresEssaiCS Contexte nil", u"TTableMatieresEssaiCS Creer nouvelle",
                                    u"TTableMatieresEssaiCS Completer"}));
  // The count handed to ApresArticlesInitiaux is the one before the run created anything.
  TypeMatiereEssaiCS L;
  L.Nom = u"Vie de classe";
  B->Matieres->Supprimer({B->Matieres->IndexNom->GetPremierNumero(L)});
  J.clear();
  B->InitialiserArticlesInitiaux(&TTableMatieresEssaiCS::ClassInfo(), false);
  EXPECT_EQ(J.back(), u"TTableMatieresEssaiCS Apres 1");
  EXPECT_EQ(B->Matieres->GetNombreArticles(), 2u);
  B->DeEnregistrerObjet(&TGestionArticlesInitiauxEtCommandes::ClassInfo(), true);
}

TEST(BaseXi, TransactionDesTablesPuisDesObjets) {
  auto B = NouvelleBaseEssai();
  const Cardinal M = CreerMatiere(*B, u"Maths");
  B->Journal.clear();
  TypeTransactionBaseXi T = TSetupBaseXi::DebuterTransaction(*B);
  EXPECT_EQ(T.Tables.size(), 3u);
  EXPECT_TRUE(B->Matieres->EnTransaction());
  CreerMatiere(*B, u"Physique");
  CreerCours(*B, u"Algèbre", M);
  TSetupBaseXi::AnnulerTransaction(T);
  EXPECT_TRUE(T.Tables.empty());
  EXPECT_FALSE(B->Matieres->EnTransaction());
  EXPECT_EQ(B->Matieres->GetNombreArticles(), 1u);
  EXPECT_EQ(B->Cours->GetNombreArticles(), 0u);

  T = TSetupBaseXi::DebuterTransaction(*B);
  CreerMatiere(*B, u"Physique");
  TSetupBaseXi::ValiderTransaction(T);
  EXPECT_EQ(B->Matieres->GetNombreArticles(), 2u);
  EXPECT_FALSE(B->Cours->EnTransaction());
  EXPECT_EQ(B->Journal, (std::vector<String>{u"objet debut", u"objet annulation", u"objet debut", u"objet validation"}));
}

TEST(BaseXi, NettoyageDesArticlesNonReferencesEtVidage) {
  auto B = NouvelleBaseEssai();
  const Cardinal LMaths = CreerMatiere(*B, u"Maths");
  CreerMatiere(*B, u"Latin");
  CreerMatiere(*B, u"Grec");
  CreerCours(*B, u"Algèbre", LMaths);
  B->SupprimerArticlesNonReferences();  // nothing to clean by default
  EXPECT_EQ(B->Matieres->GetNombreArticles(), 3u);
  B->FTablesANettoyer = {&TTableSansIdentEssaiCS::ClassInfo(), &TTableMatieresEssaiCS::ClassInfo()};
  B->SupprimerArticlesNonReferences();
  EXPECT_EQ(B->Matieres->NumerosArticles(), std::vector<Cardinal>{LMaths});
  B->Journal.clear();
  B->Vider();
  for (TXiClientServeur_* T : B->Tables()) EXPECT_EQ(T->GetNombreArticles(), 0u);
  EXPECT_EQ(B->Journal, std::vector<String>{u"objet vider"});
}

TEST(BaseXi, ChainesChiffreesParLeChiffreurDeLaBase) {
  auto B = NouvelleBaseEssai();
  const TypeChaineChiffree C = B->ChiffrerChaine(u"Dupont");
  EXPECT_FALSE(C.FValeurChiffree.empty());
  EXPECT_EQ(B->DechiffrerChaine(C), u"Dupont");
  EXPECT_EQ(B->Requetes->DechiffrerChaine(C), u"Dupont");
  EXPECT_EQ(B->Matieres->DechiffrerChaine(C), u"Dupont");  // the tables share the provider
  const TypeChaineChiffreeSensible S = B->ChiffrerChaineSensible(u"secret");
  EXPECT_EQ(B->DechiffrerChaineSensible(S), u"secret");
  EXPECT_EQ(B->Requetes->DechiffrerChaineSensible(S), u"secret");
}

TEST(BaseXi, ExtensionsEtObjetsParClasse) {
  auto B = NouvelleBaseEssai();
  IPtr<TInterlocuteurEssai> I(Construire<TInterlocuteurEssai>());
  B->Extensions().AjouterExtension(GetGuidInterface<IInterlocuteur>(), static_cast<IInterlocuteur*>(I.get()));
  EXPECT_EQ(B->Extensions().Get<IInterlocuteur>().get(), static_cast<IInterlocuteur*>(I.get()));
  auto* O = new TGestionArticlesInitiauxEtCommandes(B.get());
  B->EnregistrerObjet(&TGestionArticlesInitiauxEtCommandes::ClassInfo(), O, true);  // freed with the base
  EXPECT_EQ(B->GetObjetParClasse<TGestionArticlesInitiauxEtCommandes>(), O);
  B->SetMode(1);
  EXPECT_EQ(B->GetMode(), 1);
  TSetupBaseXi::SetNom(*B, u"Base d'essai");
  EXPECT_EQ(B->GetNom(), u"Base d'essai");
}

// A per-base object that owns the lifetime of another one (a manager and the
// subscriber it created) removes it from the base's objects when it goes,
// also when the base itself frees them.
class TObjetSuiviEssai : public TObject {
  CY_CLASSE(TObjetSuiviEssai, TObject)
};
class TObjetGestionnaireEssai : public TObject {
  CY_CLASSE(TObjetGestionnaireEssai, TObject)
 public:
  TObjetGestionnaireEssai(TBaseXi* ABase, Integer* ALiberations) : FBase(ABase), FLiberations(ALiberations) {}
  ~TObjetGestionnaireEssai() override {
    FBase->DeEnregistrerObjet(&TObjetSuiviEssai::ClassInfo(), true);
    ++*FLiberations;
  }

 private:
  TBaseXi* FBase;
  Integer* FLiberations;
};

TEST(BaseXi, UnObjetLibereParLaBasePeutEnRetirerUnAutre) {
  Integer LLiberations = 0;
  {
    auto B = NouvelleBaseEssai();
    B->EnregistrerObjet(&TObjetSuiviEssai::ClassInfo(), new TObjetSuiviEssai(), true);
    B->EnregistrerObjet(&TObjetGestionnaireEssai::ClassInfo(), new TObjetGestionnaireEssai(B.get(), &LLiberations),
                        true);
  }
  EXPECT_EQ(LLiberations, 1);
}

// The register of interlocutors belongs to the communication layer: until it
// is published, asking for it says so.
TEST(Interlocuteur, GestionnaireNonDisponible) {
  try {
    GestionnaireInterlocuteurs();
    ADD_FAILURE();
  } catch (const EServiceNonDisponible& E) {
    EXPECT_EQ(E.Message(),
              u"Service non disponible dans ce programme : gestionnaire des interlocuteurs de la communication "
              u"client-serveur");
  }
}
