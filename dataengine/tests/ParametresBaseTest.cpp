// Parameter blocks: the modification protocol of their setters (events, one
// rollback snapshot per transaction level, changes sent on when they are not
// local, hooks), the rollback of a block, the stored form with its name check,
// the netdonnee "PARAMBASE" applying parameter commands, and the typed reading
// of a command's named arguments.
#include <gtest/gtest.h>

#include "TransactionsEssai.h"
#include "dataengine/NetParametresBase.h"
#include "foundation/base/Stream.h"
#include "foundation/serialisation/CustomFormateur.h"
#include "foundation/serialisation/CustomParametre.h"

using namespace cy;

namespace test_ParametresBaseTest {

// A base with the protocol block registered and a door of in-memory transactions.
struct TFixtureParametresBase {
  TFixtureParametresBase() : Base(NouvelleBaseEssai()) {
    Bloc = Construire<TParametresEssaiProtocole>();
    Base->AjouterParametres(Bloc);
    Porte = InstallerPorte(*Base);
    Base->GetPublisher()->GestionAbonnementParametreBase(true, Ecoute.Callback(), Bloc, String(), cNotifGenerique);
  }
  ~TFixtureParametresBase() { Base->GetPublisher()->GestionAbonnementParametreBase(false, Ecoute.Callback(), Bloc, String(), cNotifGenerique); }
  Integer Instantanes(ITransactionBase* T) {
    return T->ChercherInfoSupplementaire(u"InfoRollback_TParametresEssaiProtocole") ? 1 : 0;
  }
  TBaseXiEssaiTenue Base;
  TParametresEssaiProtocole* Bloc;
  IPtr<TPorteTransactionsEssai> Porte;
  TEcouteParametresEssai Ecoute;
};

class THookParametresEssai : public TObjetInterfacable, public virtual IHookModificationParametresBase {
  CY_CLASSE(THookParametresEssai, TObjetInterfacable)
  CY_INTERFACES(IHookModificationParametresBase)
 public:
  THookParametresEssai(String ANom, std::vector<String>* AJournal) : FNom(std::move(ANom)), FJournal(AJournal) {}
  String GetNomHook() override { return FNom; }
  void AvantModificationParametres(TParametresBase* AParametres) override {
    auto* P = static_cast<TParametresEssaiProtocole*>(AParametres);
    FJournal->push_back(FNom + u" " + IntToStr(P->FDuree));
  }

 private:
  String FNom;
  std::vector<String>* FJournal;
};

IPtr<IFormatter> FormateurSur(TBytesStream* AFlux) { return CreerFormateurBinaire(AFlux, false); }

}  // namespace test_ParametresBaseTest

using namespace test_ParametresBaseTest;

TEST(ParametresBase, MemeValeurNiEvenementNiInstantane) {
  TFixtureParametresBase F;
  IPtr<ITransactionBase> T = F.Base->DemarrerTransaction(false);
  F.Bloc->SetDuree(55);
  F.Bloc->SetLibelle(u"Défaut");
  EXPECT_TRUE(F.Ecoute.Recus.empty());
  EXPECT_EQ(F.Instantanes(T.get()), 0);
  F.Bloc->SetDuree(60);
  // A subscriber receives the segments below its own path.
  EXPECT_EQ(F.Ecoute.Recus, std::vector<String>{u"ApresModification/DUREE"});
  EXPECT_EQ(F.Instantanes(T.get()), 1);
  T->Commit();
  EXPECT_EQ(F.Bloc->FDuree, 60);
}

TEST(ParametresBase, UnInstantaneParTransactionEtRetourAvantLePremierChangement) {
  TFixtureParametresBase F;
  IPtr<ITransactionBase> T = F.Base->DemarrerTransaction(false);
  F.Bloc->SetDuree(60);
  F.Bloc->SetDuree(70);
  F.Bloc->SetActif(true);
  F.Bloc->SetLibelle(u"Modifié");
  Integer N = 0;
  for (const String& L : {String(u"InfoRollback_TParametresEssaiProtocole")})
    if (T->ChercherInfoSupplementaire(L)) ++N;
  EXPECT_EQ(N, 1);
  F.Ecoute.Recus.clear();
  T->Rollback();
  EXPECT_EQ(F.Bloc->FDuree, 55);
  EXPECT_FALSE(F.Bloc->FActif);
  EXPECT_EQ(F.Bloc->FLibelle, u"Défaut");
  // The rollback assigns the fields directly: nothing is published.
  EXPECT_TRUE(F.Ecoute.Recus.empty());
}

TEST(ParametresBase, InstantanesDesTransactionsImbriquees) {
  TFixtureParametresBase F;
  // A block first changed in a nested level: a snapshot there and in the outer level.
  IPtr<ITransactionBase> T0 = F.Base->DemarrerTransaction(false);
  IPtr<ITransactionBase> T1 = T0->DemarrerTransaction();
  F.Bloc->SetDuree(70);
  EXPECT_EQ(F.Instantanes(T1.get()), 1);
  EXPECT_EQ(F.Instantanes(T0.get()), 1);
  T1->Rollback();
  EXPECT_EQ(F.Bloc->FDuree, 55);
  F.Bloc->SetDuree(80);
  T0->Rollback();
  EXPECT_EQ(F.Bloc->FDuree, 55);

  // Changed at both levels: each level goes back to its own start.
  T0 = F.Base->DemarrerTransaction(false);
  F.Bloc->SetDuree(60);
  T1 = T0->DemarrerTransaction();
  IPtr<ITransactionBase> T2 = T1->DemarrerTransaction();
  F.Bloc->SetDuree(90);
  F.Bloc->SetLibelle(u"Niveau 2");
  T2->Rollback();
  EXPECT_EQ(F.Bloc->FDuree, 60);
  EXPECT_EQ(F.Bloc->FLibelle, u"Défaut");
  F.Bloc->SetDuree(65);
  T1->Commit();  // the parent keeps its own snapshot (from before 60)
  EXPECT_EQ(F.Bloc->FDuree, 65);
  T0->Rollback();
  EXPECT_EQ(F.Bloc->FDuree, 55);

  // Committed at every level: the values stay.
  T0 = F.Base->DemarrerTransaction(false);
  T1 = T0->DemarrerTransaction();
  F.Bloc->SetLibelle(u"Gardé");
  T1->Commit();
  T0->Commit();
  EXPECT_EQ(F.Bloc->FLibelle, u"Gardé");
}

TEST(ParametresBase, RestaurationQuelQueSoitLeCasDeSimulation) {
  TFixtureParametresBase F;
  IPtr<ITransactionBase> T = F.Base->DemarrerTransaction(true);
  F.Bloc->SetDuree(10);
  EXPECT_TRUE(F.Ecoute.Recus.empty());  // a simulation publishes nothing
  T->Rollback();
  EXPECT_EQ(F.Bloc->FDuree, 55);
}

TEST(ParametresBase, SansTransactionNiPorte) {
  TFixtureParametresBase F;
  F.Bloc->SetDuree(61);  // no transaction: no snapshot, the change stays
  EXPECT_EQ(F.Bloc->FDuree, 61);
  auto* L = Construire<TParametresEssaiProtocole>();
  L->SetDuree(3);  // no door, no publisher
  EXPECT_EQ(L->FDuree, 3);
  L->Free();
}

TEST(ParametresBase, AbonnementsParBlocParametreEtOperation) {
  TFixtureParametresBase F;
  TEcouteParametresEssai LDuree;
  TPublisherBaseXi* P = F.Base->GetPublisher();
  EXPECT_TRUE(P->GestionAbonnementParametreBase(true, LDuree.Callback(), F.Bloc, u"DUREE", cNotifApresModification));
  F.Bloc->SetDuree(1);
  F.Bloc->SetActif(true);
  F.Bloc->SetLibelle(u"x");
  EXPECT_EQ(F.Ecoute.Recus, (std::vector<String>{u"ApresModification/DUREE", u"ApresModification/ACTIF",
                                                 u"ApresModification/LIBELLE"}));
  EXPECT_EQ(LDuree.Recus, std::vector<String>{String()});
  EXPECT_TRUE(P->GestionAbonnementParametreBase(false, LDuree.Callback(), F.Bloc, u"DUREE", cNotifApresModification));
  EXPECT_EQ(TPublisherParametresBase::EvenementParametreBase(F.Bloc, cNotifGenerique, u"DUREE"),
            (TArray<String>{u"PARAMBASE", u"TParametresEssaiProtocole"}));
  // Inhibited: the change happens, nothing is published.
  F.Ecoute.Recus.clear();
  P->InhiberEvenementsBase();
  F.Bloc->SetDuree(2);
  P->DesinhiberEvenementsBase();
  EXPECT_EQ(F.Bloc->FDuree, 2);
  EXPECT_TRUE(F.Ecoute.Recus.empty());
}

TEST(ParametresBase, HooksAvantChaqueModification) {
  TFixtureParametresBase F;
  std::vector<String> J;
  IPtr<THookParametresEssai> H1(Construire<THookParametresEssai>(u"h1", &J)), H2(Construire<THookParametresEssai>(u"h2", &J));
  F.Bloc->AjouterHook(IPtr<IHookModificationParametresBase>(H1.get()));
  F.Bloc->AjouterHook(IPtr<IHookModificationParametresBase>(H2.get()));
  F.Bloc->AjouterHook(IPtr<IHookModificationParametresBase>(H1.get()));  // once only
  F.Bloc->SetDuree(55);  // unchanged: nobody told
  F.Bloc->SetDuree(56);
  F.Bloc->EnleverHook(H1.get());
  F.Bloc->SetDuree(57);
  // Told before the value changes.
  EXPECT_EQ(J, (std::vector<String>{u"h1 55", u"h2 55", u"h2 56"}));
}

TEST(ParametresBase, ModificationNonLocaleTransmiseAvecSonArgument) {
  TFixtureParametresBase F;
  IPtr<THoteNetBaseEssai> H(Construire<THoteNetBaseEssai>());
  H->Porte = IPtr<IBaseTrans>(static_cast<IBaseTrans*>(F.Porte.get()));
  auto* N = Construire<TNetParametresBase>(H.get(), u"PARAMESSAI", F.Bloc);
  EXPECT_EQ(F.Bloc->GetPersistance().get(), static_cast<IPersistanceParametresBase*>(N));
  EXPECT_EQ(F.Bloc->GetBaseTrans().get(), static_cast<IBaseTrans*>(F.Porte.get()));

  // Local: nothing sent; the base's work session starts (no base file is being read).
  F.Bloc->SetDuree(1);
  EXPECT_TRUE(H->Modifications.empty());
  EXPECT_EQ(H->SessionsDebutees, 1);
  H->LectureFichier = true;
  F.Bloc->SetDuree(2);
  EXPECT_EQ(H->SessionsDebutees, 1);

  // Transmitted: the setter's number and its one named argument.
  H->Transmission = true;
  F.Bloc->SetLibelle(u"Envoyé");
  F.Bloc->SetActif(true);
  EXPECT_EQ(H->Modifications, (std::vector<String>{u"PARAMESSAI 3 ALibelle", u"PARAMESSAI 1 AActif"}));
  EXPECT_EQ(F.Bloc->FLibelle, u"Envoyé");  // the value changes locally too
  EXPECT_EQ(N->GetRangBase(), 3);
  EXPECT_EQ(N->GetNomFichierBase(), u"base.ncy");
  EXPECT_TRUE(N->EstBaseChargee());

  // Freeing the stored form unwires the block.
  N->Free();
  EXPECT_FALSE(F.Bloc->GetPersistance());
  EXPECT_FALSE(F.Bloc->GetBaseTrans());
  EXPECT_TRUE(F.Bloc->EstModificationLocale());

  // A detached copy wires nothing.
  H->Detachee = true;
  N = Construire<TNetParametresBase>(H.get(), u"PARAMESSAI", F.Bloc);
  EXPECT_FALSE(F.Bloc->GetPersistance());
  N->Free();
  // Without NetBase: local, rank 0, no file, not loaded.
  N = Construire<TNetParametresBase>(nullptr, u"PARAMESSAI", nullptr);
  EXPECT_TRUE(N->EstModificationLocale());
  EXPECT_EQ(N->GetRangBase(), 0);
  EXPECT_TRUE(N->GetNomFichierBase().empty());
  EXPECT_FALSE(N->EstBaseChargee());
  N->Free();
}

TEST(ParametresBase, NomEtCanaryDeLaFormeStockee) {
  auto* N = Construire<TNetParametresBase>(nullptr, u"ParamSite", nullptr);
  TBytesStream LFlux;
  IPtr<IFormatter> F = FormateurSur(&LFlux);
  N->EcrireNom(F.get());
  TNetParametresBase::EcrireCanary(F.get());
  // A string: Int32 byte count then UTF-8; then the canary, little-endian.
  EXPECT_EQ(LFlux.Bytes(), (TBytes{9, 0, 0, 0, 'P', 'a', 'r', 'a', 'm', 'S', 'i', 't', 'e', 0xAB, 0xCD, 0xEF, 0xFF}));
  LFlux.SetPosition(0);
  auto* LAutreCasse = Construire<TNetParametresBase>(nullptr, u"PARAMSITE", nullptr);
  EXPECT_NO_THROW(LAutreCasse->LireEtVerifierNom(F.get()));
  EXPECT_NO_THROW(TNetParametresBase::LireEtVerifierCanary(F.get()));
  LFlux.SetPosition(0);
  auto* LAutre = Construire<TNetParametresBase>(nullptr, u"ParamSites", nullptr);
  try {
    LAutre->LireEtVerifierNom(F.get());
    ADD_FAILURE();
  } catch (const EExceptionLectureFichier& E) {
    EXPECT_EQ(E.Message(), u"Nom de paramètres de base incorrect (décalage ?)");
  }
  TBytesStream LMauvais(TBytes{0xAB, 0xCD, 0xEF, 0xFE});
  IPtr<IFormatter> F2 = FormateurSur(&LMauvais);
  try {
    TNetParametresBase::LireEtVerifierCanary(F2.get());
    ADD_FAILURE();
  } catch (const EExceptionLectureFichier& E) {
    EXPECT_EQ(E.Message(), u"Canary non vérifié (décalage ?)");
  }
  for (auto* L : {N, LAutreCasse, LAutre}) L->Free();
}

TEST(ParametresBase, CommandesDeParametresParLaNetDonnee) {
  TFixtureParametresBase F;
  auto* D = Construire<TNetDonneeParametresBase>(nullptr);
  EXPECT_EQ(D->GetNom(), u"PARAMBASE");
  D->AjouterNetParametres(Construire<TNetParametresBase>(nullptr, u"PARAMESSAI", F.Bloc));
  D->AjouterNetParametres(nullptr);  // ignored
  auto* LDouble = Construire<TNetParametresBase>(nullptr, u"PARAMESSAI", nullptr);
  try {
    D->AjouterNetParametres(LDouble);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Doublons non autorisés");
  }
  LDouble->Free();
  EXPECT_EQ(D->NetParametres().Nombre(), 1);

  auto* C = Construire<TCommandeModificationParametreBase>(D, u"PARAMESSAI", 2);
  C->GetArguments().Ajouter(u"ADuree", InterfaceDe<ICustomParametre>(CreerParametreInteger(42, u"ADuree")));
  EXPECT_FALSE(D->TraiterCommande(C));
  EXPECT_EQ(F.Bloc->FDuree, 42);
  C->Free();
  // The name is compared exactly: another case is no block; nothing changes, nothing raises.
  for (const Char* LNom : {u"paramessai", u"INCONNU"}) {
    C = Construire<TCommandeModificationParametreBase>(D, LNom, 2);
    C->GetArguments().Ajouter(u"ADuree", InterfaceDe<ICustomParametre>(CreerParametreInteger(7, u"ADuree")));
    EXPECT_NO_THROW(D->TraiterCommande(C));
    C->Free();
  }
  EXPECT_EQ(F.Bloc->FDuree, 42);
  // Another kind of command is refused.
  auto* LNotif = Construire<TCommandeNotification>(D);
  EXPECT_THROW(D->TraiterCommande(LNotif), EInvalidCast);
  LNotif->Free();
  D->Free();
}

TEST(ParametresBase, ArgumentsTypesDUneModification) {
  TDictionnaireParametres D;
  D.Ajouter(u"B", InterfaceDe<ICustomParametre>(CreerParametreBooleen(true, u"B")));
  D.Ajouter(u"I", InterfaceDe<ICustomParametre>(CreerParametreInteger(-5, u"I")));
  D.Ajouter(u"C", InterfaceDe<ICustomParametre>(CreerParametreCardinal(4000000000u, u"C")));
  D.Ajouter(u"S", InterfaceDe<ICustomParametre>(CreerParametreString(u"été", u"S")));
  D.Ajouter(u"D", InterfaceDe<ICustomParametre>(CreerParametreDouble(2.5, u"D")));
  D.Ajouter(u"T", InterfaceDe<ICustomParametre>(CreerParametreDateTime(TDateTime{45000.5}, u"T")));
  D.Ajouter(u"L", InterfaceDe<ICustomParametre>(CreerParametreInt64(-(Int64(1) << 40), u"L")));
  D.Ajouter(u"A", InterfaceDe<ICustomParametre>(CreerParametreIntegerDynArray({1, -2, 3}, u"A")));
  D.Ajouter(u"O", InterfaceDe<ICustomParametre>(CreerParametreBytes({0, 255}, u"O")));
  EXPECT_TRUE(D.GetBooleen(u"B"));
  EXPECT_EQ(D.GetInteger(u"I"), -5);
  EXPECT_EQ(D.GetCardinal(u"C"), 4000000000u);
  EXPECT_EQ(D.GetString(u"S"), u"été");
  EXPECT_EQ(D.GetDouble(u"D"), 2.5);
  EXPECT_EQ(D.GetDateTime(u"T"), TDateTime{45000.5});
  EXPECT_EQ(D.GetInt64(u"L"), -(Int64(1) << 40));
  EXPECT_EQ(D.GetIntegerDynArray(u"A"), (TArray<Integer>{1, -2, 3}));
  EXPECT_EQ(D.GetBytes(u"O"), (TBytes{0, 255}));
  Integer I = 9;
  EXPECT_FALSE(D.TryGetInteger(u"absent", I));
  EXPECT_EQ(I, 9);
  EXPECT_TRUE(D.TryGetInteger(u"I", I));
  EXPECT_EQ(I, -5);
  EXPECT_FALSE(D.GetParametre(u"i"));  // exact names
  try {
    D.GetString(u"absent");
    ADD_FAILURE();
  } catch (const EExceptionLectureFichier& E) {
    EXPECT_EQ(E.Message(), u"Nom de paramètres inconnu");
  }
  EXPECT_THROW(D.GetString(u"I"), EInvalidCast);
  String S;
  EXPECT_THROW(D.TryGetString(u"B", S), EInvalidCast);
}
