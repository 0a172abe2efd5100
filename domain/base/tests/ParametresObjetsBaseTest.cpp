// Parameter blocks of the product base: the declared pattern (setters that
// compare, snapshot, record and announce; serialised forms; replay of recorded
// changes, with hostile values refused), the configuration, marking and
// competence blocks with their defaults and derived operations.
#include <gtest/gtest.h>

#include "OctetsParametresEssai.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "dataengine/BaseXi.h"
#include "dataengine/CommandeModification.h"
#include "dataengine/ExceptionsNet.h"
#include "domain/base/ParametresCompetences.h"
#include "domain/base/ParametresConfiguration.h"
#include "domain/base/ParametresNotation.h"
#include "domain/base/ParametresObjetsBaseImpl.h"
#include "foundation/base/CodageLE.h"
#include "foundation/base/DictionnaireExtensions.h"
#include "foundation/base/Stream.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/CustomParametre.h"
#include "foundation/runtime/EtatModeExclusif.h"
#include "foundation/runtime/InformationApplication.h"

namespace cy {

// A block of the test, declared with the pattern: an array, an enumeration,
// a local date and a key.
#define CY_PARAMETRES_EssaiMotif(P)                               \
  P(Places, TTableauIntegerParametre, 4, u"PLACES")               \
  P(Devise, TypeDevise, 2, u"")                                   \
  P(DateLocale, TDateTime, CY_PARAM_LOCAL, u"")                   \
  P(Compteur, Cardinal, 7, u"COMPTEUR")
CY_DECLARER_PARAMETRES(EssaiMotif, "{0B6E5E1A-5B43-4B9F-8E4B-3E0C6A6F2A11}", "{0B6E5E1A-5B43-4B9F-8E4B-3E0C6A6F2A12}");
CY_DEFINIR_PARAMETRES(EssaiMotif)

class TParametresEssaiMotif : public _TParametresEssaiMotif {
  CY_CLASSE(TParametresEssaiMotif, _TParametresEssaiMotif)
};

}  // namespace cy

using namespace cy;

namespace test_ParametresObjetsBaseTest {

using test_OctetsParametres::Ecrire;
using test_OctetsParametres::Lire;
using test_OctetsParametres::TOctets;

class TBaseParametresEssai : public TBaseXi {
  CY_CLASSE(TBaseParametresEssai, TBaseXi)
 public:
  TBaseParametresEssai() : TBaseXi(0) {}
  void CreerTables() override {}
};

// The stored form of a block as a journal of the changes handed to it.
class TPersistanceEssai : public TObjetInterfacable, public virtual IPersistanceParametresBase {
  CY_CLASSE(TPersistanceEssai, TObjetInterfacable)
  CY_INTERFACES(IPersistanceParametresBase)
 public:
  struct TChangement {
    Integer Numero;
    String Nom;
    IPtr<ICustomParametre> Valeur;
  };
  TPersistanceEssai() : TObjetInterfacable(true) {}
  void ModifierParametre(Integer AIndice, const TDictionnaireParametres& AArguments, Integer) override {
    for (const auto& [N, V] : AArguments.Elements()) Changements.push_back({AIndice, N, V});
    EXPECT_EQ(AArguments.Nombre(), 1);
  }
  Boolean EstModificationLocale() override { return Locale; }
  Integer GetRangBase() override { return 0; }
  String GetNomFichierBase() override { return NomFichier; }
  Boolean EstBaseChargee() override { return true; }

  std::vector<TChangement> Changements;
  Boolean Locale = false;
  String NomFichier;
};

// Counts the modification preparations (each one is where a snapshot is taken).
class THookEssai : public TObjetInterfacable, public virtual IHookModificationParametresBase {
  CY_CLASSE(THookEssai, TObjetInterfacable)
  CY_INTERFACES(IHookModificationParametresBase)
 public:
  THookEssai() : TObjetInterfacable(true) {}
  String GetNomHook() override { return u"Essai"; }
  void AvantModificationParametres(TParametresBase*) override { ++Nombre; }
  Integer Nombre = 0;
};

struct TEcoute {
  void Recevoir(TPublisher*, const TArray<String>& AEvenement, void*) {
    String L;
    for (const String& M : AEvenement) L += (L.empty() ? u"" : u"/") + M;
    Recus.push_back(L);
  }
  TypeCallbackNotification Callback() { return TypeCallbackNotification::De<TEcoute, &TEcoute::Recevoir>(this); }
  std::vector<String> Recus;
};

class TEtatModeExclusifEssai : public TObjetInterfacable, public virtual IConsultationEtatModeExclusif {
  CY_CLASSE(TEtatModeExclusifEssai, TObjetInterfacable)
  CY_INTERFACES(IConsultationEtatModeExclusif)
 public:
  TEtatModeExclusifEssai() : TObjetInterfacable(true) {}
  bool GetModeExclusifServeur() override { return Exclusif; }
  bool GetModeExclusifClients(const TypeIdSession&) override { return false; }
  bool GetModeExclusifClient() override { return false; }
  bool GetVerrouModeExclusifServeur() override { return false; }
  bool GetVerrouModeExclusifClients(const TypeIdSession&) override { return false; }
  bool GetVerrouModeExclusifClient() override { return false; }
  TypeActionExclusive GetActionModeExclusif() override { return AE_ChangementManuelMode; }
  bool GetModificationsValidees() override { return true; }
  TGUID GetIdInterlocuteurDemandeur() override { return {}; }
  Cardinal GetIdentUtilisateurDemandeur() override { return 0; }
  void ViderAbonnes() override {}
  TypeTableauInfosAnciensVerrous GetAnciensVerrousEnCours(TDateTime) override { return {}; }
  bool DeverrouillerNotificationsApplicatif() override { return false; }
  bool Exclusif = false;
};

// A configuration whose user holds, or lacks, the digital sign-in right.
class TConfigurationAvecDroit : public TParametresConfiguration {
  CY_CLASSE(TConfigurationAvecDroit, TParametresConfiguration)
 public:
  Boolean Droit = true;

 protected:
  Boolean DroitEmargementNumerique() override { return Droit; }
};

// A base holding one block, its stored-form journal, a hook and a listener
// of every event of the base (full paths).
template <class T>
struct TFixture {
  explicit TFixture(T* ABloc, TypePaysDistribution APays = FRANCE) : Base(Construire<TBaseParametresEssai>()), Bloc(ABloc) {
    Base->Extensions().AjouterExtension(
        GetGuidInterface<IInformationApplication>(),
        Construire<TInformationApplication>(u"Essai", PBV_CY, GAI_ServiceWeb, TypeVersion{1, 0}, linux64, APays, 0));
    Base->AjouterParametres(Bloc);
    Persistance = IPtr<TPersistanceEssai>(Construire<TPersistanceEssai>());
    Bloc->SetPersistance(IPtr<IPersistanceParametresBase>(Persistance.get()));
    Hook = IPtr<THookEssai>(Construire<THookEssai>());
    Bloc->AjouterHook(IPtr<IHookModificationParametresBase>(Hook.get()));
    Base->GetPublisher()->Abonner(Ecoute.Callback(), {});
  }
  ~TFixture() {
    Base->GetPublisher()->Desabonner(Ecoute.Callback(), {});
    Bloc->SetPersistance(nullptr);
    Base->Free();
  }
  TBaseParametresEssai* Base;
  T* Bloc;
  IPtr<TPersistanceEssai> Persistance;
  IPtr<THookEssai> Hook;
  TEcoute Ecoute;
};


TDictionnaireParametres Arguments(const String& ANom, IPtr<ICustomParametre> AValeur) {
  TDictionnaireParametres L;
  L.Ajouter(ANom, std::move(AValeur));
  return L;
}

const String cChemin = u"PARAMBASE/TParametresConfiguration/ApresModification/";

// The tests stay inside the file's namespace, so that files batched together never
// see each other's helpers.

// ---- The pattern ------------------------------------------------------------------------------

TEST(ParametresObjetsBase, SettersDuBlocConfiguration) {
  TFixture<TParametresConfiguration> F(Construire<TParametresConfiguration>());
  auto* C = F.Bloc;
  auto& J = F.Persistance->Changements;

  // Equal value: no record, no announcement, no preparation (no snapshot).
  C->SetGestionDesStages(false);
  C->SetNomFichierHTML(String());
  EXPECT_TRUE(J.empty());
  EXPECT_TRUE(F.Ecoute.Recus.empty());
  EXPECT_EQ(F.Hook->Nombre, 0);

  // A keyed property: recorded under its number and announced under its key.
  C->SetGestionDesStages(true);
  ASSERT_EQ(J.size(), 1u);
  EXPECT_EQ(J[0].Numero, 11);
  EXPECT_EQ(J[0].Nom, u"AGestionDesStages");
  IPtr<IParametreBooleen> B;
  ASSERT_TRUE(Supports<IParametreBooleen>(J[0].Valeur, B));
  EXPECT_TRUE(B->GetValeur());
  EXPECT_EQ(F.Ecoute.Recus, std::vector<String>{cChemin + u"GESTSTAGES"});
  EXPECT_EQ(F.Hook->Nombre, 1);
  EXPECT_TRUE(C->GetGestionDesStages());

  // Without key: recorded, not announced.
  C->SetNomFichierHTML(u"/srv/page.htm");
  ASSERT_EQ(J.size(), 2u);
  EXPECT_EQ(J[1].Numero, 5);
  EXPECT_EQ(J[1].Nom, u"ANomFichierHTML");
  EXPECT_EQ(F.Ecoute.Recus.size(), 1u);

  // NaN is never equal to itself: set twice, recorded twice.
  const TDateTime NaN(std::numeric_limits<Double>::quiet_NaN());
  C->SetDelaiEmargement(NaN);
  C->SetDelaiEmargement(NaN);
  ASSERT_EQ(J.size(), 4u);
  EXPECT_EQ(J[3].Numero, 54);
  IPtr<IParametreDateTime> D;
  EXPECT_TRUE(Supports<IParametreDateTime>(J[3].Valeur, D));

  // An enumeration travels as its ordinal.
  C->SetDeviseCoutHoraire(DCH_FrancSuisse);
  IPtr<IParametreInteger> I;
  ASSERT_TRUE(Supports<IParametreInteger>(J.back().Valeur, I));
  EXPECT_EQ(I->GetValeur(), static_cast<Integer>(DCH_FrancSuisse));
  EXPECT_EQ(J.back().Numero, 12);

  // A local property: prepared (snapshot), never recorded nor announced.
  const auto Avant = J.size();
  const Integer Hooks = F.Hook->Nombre;
  C->SetDateDebutFormation(45000);
  EXPECT_EQ(J.size(), Avant);
  EXPECT_EQ(F.Hook->Nombre, Hooks + 1);
  EXPECT_EQ(F.Ecoute.Recus.size(), 1u);

  // Recording inhibited: a keyed property is still announced.
  F.Persistance->Locale = true;
  C->SetGestionParEleves(true);
  EXPECT_EQ(J.size(), Avant);
  EXPECT_EQ(F.Ecoute.Recus.back(), cChemin + u"GESTELEVES");
}

TEST(ParametresObjetsBase, TableauxParInstanceEtEnumerations) {
  TFixture<TParametresEssaiMotif> F(Construire<TParametresEssaiMotif>());
  auto* P = F.Bloc;
  auto& J = F.Persistance->Changements;

  TTableauIntegerParametre A{1, 2, 3};
  P->SetPlaces(A);
  ASSERT_EQ(J.size(), 1u);
  EXPECT_EQ(J[0].Numero, 4);
  // The getter gives the array itself, and setting it back changes nothing.
  EXPECT_TRUE(P->GetPlaces().MemeInstance(A));
  P->SetPlaces(P->GetPlaces());
  EXPECT_EQ(J.size(), 1u);
  // A new array with the same content is a change.
  P->SetPlaces(TTableauIntegerParametre{1, 2, 3});
  ASSERT_EQ(J.size(), 2u);
  IPtr<IParametreIntegerDynArray> T;
  ASSERT_TRUE(Supports<IParametreIntegerDynArray>(J[1].Valeur, T));
  EXPECT_EQ(T->GetValeur(), (TArray<Integer>{1, 2, 3}));
  EXPECT_EQ(F.Ecoute.Recus, (std::vector<String>{u"PARAMBASE/TParametresEssaiMotif/ApresModification/PLACES",
                                                 u"PARAMBASE/TParametresEssaiMotif/ApresModification/PLACES"}));

  // Byte form of the recorded properties: the array as count then elements,
  // the enumeration as an Integer, the Cardinal; the local date only in the
  // rollback form.
  P->SetDevise(DCH_Dollar);
  P->SetCompteur(9);
  P->SetDateLocale(TDateTime(2.5));
  const TBytes Attendu = TOctets().Int(3).Int(1).Int(2).Int(3).Int(1).Card(9).B;
  EXPECT_EQ(Ecrire([&](IFormatter* Fo) { P->EcrireValeurs(Fo); }), Attendu);
  EXPECT_EQ(Ecrire([&](IFormatter* Fo) { P->EcrireValeursRollback(Fo); }), TOctets{Attendu}.Dbl(2.5).B);
}

TEST(ParametresObjetsBase, RollbackRestaureUneProprieteLocale) {
  TFixture<TParametresConfiguration> F(Construire<TParametresConfiguration>());
  auto* C = F.Bloc;
  C->SetDateDebutFormation(40000);
  C->SetBaseConsultable(true);
  TInfosRollbackParametresBase Instantane(TInfosRollbackParametresBase::NomPour(C), C);
  Instantane.SerialiserParametres();
  C->SetDateDebutFormation(45000);
  C->SetBaseConsultable(false);
  C->SetCFAActive(true);
  F.Ecoute.Recus.clear();
  Instantane.Rollback(TypeCasSimuRollback{});
  EXPECT_EQ(C->GetDateDebutFormation(), 40000);
  EXPECT_TRUE(C->GetBaseConsultable());
  EXPECT_FALSE(C->GetCFAActive());
  EXPECT_TRUE(F.Ecoute.Recus.empty());
  // Only the recorded change reached the stored form.
  ASSERT_EQ(F.Persistance->Changements.size(), 1u);
  EXPECT_EQ(F.Persistance->Changements[0].Numero, 3);
}

TEST(ParametresObjetsBase, RejeuDesChangements) {
  TFixture<TParametresConfiguration> F(Construire<TParametresConfiguration>());
  auto* C = F.Bloc;
  const TParametresConfiguration::TValeurs Avant = C->Valeurs();

  // Numbers of no property: nothing.
  for (Integer N : {19, 26, 16, 44, -1, 1000}) {
    TDictionnaireParametres A = Arguments(u"AGestionDesStages", CreerParametreBooleen(true, u"AGestionDesStages"));
    C->AppliquerModification(N, A);
  }
  EXPECT_FALSE(C->GetGestionDesStages());
  EXPECT_TRUE(F.Persistance->Changements.empty());

  // A replayed change follows the setter: stored, recorded, announced.
  TDictionnaireParametres A = Arguments(u"AGestionDesStages", CreerParametreBooleen(true, u"AGestionDesStages"));
  C->AppliquerModification(11, A);
  EXPECT_TRUE(C->GetGestionDesStages());
  EXPECT_EQ(F.Ecoute.Recus, std::vector<String>{cChemin + u"GESTSTAGES"});

  // Hostile replays are refused and store nothing.
  TDictionnaireParametres Devise = Arguments(u"ADeviseCoutHoraire", CreerParametreInteger(8, u"ADeviseCoutHoraire"));
  EXPECT_THROW(C->AppliquerModification(12, Devise), EConvertError);
  TDictionnaireParametres Negatif = Arguments(u"ADeviseCoutHoraire", CreerParametreInteger(-1, u"ADeviseCoutHoraire"));
  EXPECT_THROW(C->AppliquerModification(12, Negatif), EConvertError);
  EXPECT_EQ(C->GetDeviseCoutHoraire(), Avant.DeviseCoutHoraire);
  TDictionnaireParametres Absent = Arguments(u"AAutre", CreerParametreBooleen(true, u"AAutre"));
  EXPECT_THROW(C->AppliquerModification(3, Absent), EExceptionLectureFichier);
  TDictionnaireParametres MauvaisType = Arguments(u"ACFAActive", CreerParametreString(u"oui", u"ACFAActive"));
  EXPECT_THROW(C->AppliquerModification(3, MauvaisType), Exception);
  EXPECT_FALSE(C->GetCFAActive());
  EXPECT_EQ(F.Persistance->Changements.size(), 1u);
}

TEST(ParametresObjetsBase, NumerosDifferentsSelonLeBloc) {
  TFixture<TParametresConfiguration> FC(Construire<TParametresConfiguration>());
  TParametresNotation* N = Construire<TParametresNotation>();
  FC.Base->AjouterParametres(N);
  TParametresCompetences* K = Construire<TParametresCompetences>(FC.Bloc);
  FC.Base->AjouterParametres(K);

  TDictionnaireParametres A1 = Arguments(u"AInvPrecisionNotation", CreerParametreInteger(1000, u"AInvPrecisionNotation"));
  N->AppliquerModification(10, A1);
  EXPECT_EQ(N->GetInvPrecisionNotation(), 1000);
  TDictionnaireParametres A2 = Arguments(u"ASeuilDecision", CreerParametreDouble(50, u"ASeuilDecision"));
  K->AppliquerModification(10, A2);
  EXPECT_EQ(K->GetSeuilDecision().Valeur, 50);
  // Competences: its numbers are 1, 5 and 10.
  TDictionnaireParametres A3 = Arguments(u"AGestionDesCompetences", CreerParametreBooleen(true, u"AGestionDesCompetences"));
  K->AppliquerModification(0, A3);
  EXPECT_FALSE(K->GetGestionDesCompetences());
  // An enumeration ordinal outside its type is refused.
  TDictionnaireParametres A4 =
      Arguments(u"ASymboleNiveauEvaluation", CreerParametreInteger(2, u"ASymboleNiveauEvaluation"));
  EXPECT_THROW(K->AppliquerModification(5, A4), EConvertError);
  EXPECT_EQ(K->GetSymboleNiveauEvaluation(), SN_PastillesCouleur);
  TDictionnaireParametres A5 =
      Arguments(u"ASymboleNiveauEvaluation", CreerParametreInteger(1, u"ASymboleNiveauEvaluation"));
  K->AppliquerModification(5, A5);
  EXPECT_EQ(K->GetSymboleNiveauEvaluation(), SN_Codes);
}

TEST(ParametresObjetsBase, DescriptionDesBlocs) {
  const TDescriptionParametres& D = _TParametresConfiguration::Description();
  EXPECT_EQ(D.Nombre, 46);
  EXPECT_EQ(D.ParNumero(11), D.ParNom(u"GestionDesStages"));
  EXPECT_EQ(String(D.ParNumero(54)->Type), u"TDateTime");
  EXPECT_EQ(D.ParNumero(CY_PARAM_LOCAL), nullptr);
  for (Integer N : {16, 17, 18, 19, 20, 21, 26, 33, 35, 36, 41, 44}) EXPECT_EQ(D.ParNumero(N), nullptr) << N;
  Integer Locales = 0;
  for (Integer I = 0; I < D.Nombre; ++I) Locales += D.Proprietes[I].EstLocale();
  EXPECT_EQ(Locales, 3);
  EXPECT_EQ(_TParametresNotation::Description().Nombre, 17);
  EXPECT_EQ(_TParametresCompetences::Description().Nombre, 3);
}

// ---- Byte forms -------------------------------------------------------------------------------

TEST(ParametresObjetsBase, FormeDuBlocNotation) {
  TFixture<TParametresNotation> F(Construire<TParametresNotation>());
  F.Bloc->Reinitialiser();
  F.Bloc->SetHintRattrapage(u"Écart");
  // The 17 values in declaration order.
  const TBytes Attendu = TOctets()
                             .Dbl(20)      // BaremeNotation
                             .Int(100)     // InvPrecisionNotation
                             .Dbl(1)       // SurplusBareme
                             .Bool(false)  // NotePlusActivee
                             .Bool(false)  // NoteEnRouge
                             .Dbl(10)      // SeuilNotation
                             .Bool(true)   // ProfService
                             .Bool(true)   // PublierNotes
                             .Bool(true)   // MoyenneMatiere
                             .Bool(true)   // AvecSousService
                             .Bool(true)   // MoyenneSousService
                             .Bool(false)  // AppreciationSousService
                             .Bool(true)   // ProfSousService
                             .Bool(true)   // MatiereSousService
                             .Str("\xC3\x89" "cart")
                             .Dbl(2)       // EcartSeuilPourRattrapage
                             .Dbl(20)      // BaremeMoyenneGeneraleAnnuelle
                             .B;
  EXPECT_EQ(Ecrire([&](IFormatter* Fo) { F.Bloc->EcrireValeurs(Fo); }), Attendu);
  EXPECT_EQ(Ecrire([&](IFormatter* Fo) { F.Bloc->EcrireValeursRollback(Fo); }), Attendu);

  // Read back into a fresh block: the same values, nothing recorded.
  TFixture<TParametresNotation> G(Construire<TParametresNotation>());
  Lire(Attendu, [&](IFormatter* Fo) { G.Bloc->LireValeurs(Fo); });
  EXPECT_EQ(G.Bloc->GetHintRattrapage(), u"Écart");
  EXPECT_EQ(G.Bloc->GetSeuilNotation().Valeur, 10);
  EXPECT_EQ(G.Bloc->GetInvPrecisionNotation(), 100);
  EXPECT_TRUE(G.Persistance->Changements.empty());
  EXPECT_TRUE(G.Ecoute.Recus.empty());

  // A truncated block stores nothing at all.
  TFixture<TParametresNotation> H(Construire<TParametresNotation>());
  const TBytes Tronque(Attendu.begin(), Attendu.end() - 3);
  EXPECT_THROW(Lire(Tronque, [&](IFormatter* Fo) { H.Bloc->LireValeurs(Fo); }), Exception);
  EXPECT_EQ(H.Bloc->GetBaremeNotation().Valeur, 0);
  EXPECT_EQ(H.Bloc->GetHintRattrapage(), String());
}

TEST(ParametresObjetsBase, FormeDuBlocCompetences) {
  TParametresConfiguration* C = Construire<TParametresConfiguration>();
  C->Reinitialiser();  // GestionParEleves True
  TFixture<TParametresCompetences> F(Construire<TParametresCompetences>(C));
  EXPECT_TRUE(F.Bloc->GetGestionDesCompetences());
  F.Bloc->SetSymboleNiveauEvaluation(SN_Codes);
  const TBytes Attendu = TOctets().Bool(true).Int(1).Dbl(33).B;
  EXPECT_EQ(Ecrire([&](IFormatter* Fo) { F.Bloc->EcrireValeurs(Fo); }), Attendu);
  // An ordinal outside the enumeration in a stored block is refused whole.
  TFixture<TParametresCompetences> G(Construire<TParametresCompetences>(nullptr));
  EXPECT_THROW(Lire(TOctets().Bool(true).Int(7).Dbl(40).B, [&](IFormatter* Fo) { G.Bloc->LireValeurs(Fo); }),
               EConvertError);
  EXPECT_FALSE(G.Bloc->GetGestionDesCompetences());
  EXPECT_EQ(G.Bloc->GetSeuilDecision().Valeur, 33);
  C->Free();
}

TEST(ParametresObjetsBase, FormeRollbackDuBlocConfiguration) {
  TFixture<TParametresConfiguration> F(Construire<TParametresConfiguration>());
  TParametresConfiguration* C = F.Bloc;
  C->Reinitialiser();
  C->SetNomFichierHTML(u"p");
  C->SetDateDebutFormation(45000);
  C->SetDateDernierEnregistrementFormation(45001);
  C->SetURLPubliqueAccesNet(u"https://x");
  C->SetDeduireCalendrierPeriodesFormation(TCPF_PeriodesCalendrier);
  TOctets O;
  O.Bool(false).Bool(false).Bool(false).Bool(false).Bool(true)  // 1-5
      .Str("p")                                                 // 6 NomFichierHTML
      .Bool(true).Bool(false).Bool(true)                        // 7-9
      .Card(5)                                                  // 10 JoursConservationJournaux
      .Str("33")                                                // 11 IndicatifSMSDefaut
      .Bool(true)                                               // 12 GestionDesStages
      .Int(0).Int(0)                                            // 13-14 enumerations
      .Int(5000)                                                // 15 TailleMaximalePieceJointe
      .Bool(true)                                               // 16 GestionDesParents
      .Bool(true).Bool(true).Bool(true).Bool(true)              // 20-23
      .Str("Donnez votre avis sur les enseignements")           // 24
      .Bool(true).Bool(true)                                    // 25-26
      .Int(5)                                                   // 27 RetardDuree
      .Str("Ref. CY")                                           // 28
      .Int(1)                                                   // 29 CompteurReferenceCours
      .Int(1)                                                   // 30 DefinitionService
      .Bool(false).Bool(true).Bool(true).Bool(false)            // 31-34
      .Int(0)                                                   // 35
      .Bool(false).Bool(true).Bool(false)                       // 36-38
      .Str("https://x")                                         // 39
      .Bool(false).Bool(false)                                  // 40-41
      .Int(1)                                                   // 42 DeduireCalendrierPeriodesFormation
      .Bool(false)                                              // 43
      .Str("")                                                  // 44
      .Bool(false)                                              // 45 GestionEmargement
      .Dbl(15.0 / 1440.0);                                      // 46 DelaiEmargement
  const TBytes Enregistres = O.B;
  EXPECT_EQ(Ecrire([&](IFormatter* Fo) { C->EcrireValeurs(Fo); }), Enregistres);
  const TBytes Rollback = O.Int(45000).Int(45001).Bool(false).B;
  EXPECT_EQ(Ecrire([&](IFormatter* Fo) { C->EcrireValeursRollback(Fo); }), Rollback);

  TFixture<TParametresConfiguration> G(Construire<TParametresConfiguration>());
  Lire(Rollback, [&](IFormatter* Fo) { G.Bloc->LireValeursRollback(Fo); });
  EXPECT_EQ(G.Bloc->GetDateDernierEnregistrementFormation(), 45001);
  EXPECT_EQ(G.Bloc->GetURLPubliqueAccesNet(), u"https://x");
  EXPECT_EQ(Ecrire([&](IFormatter* Fo) { G.Bloc->EcrireValeursRollback(Fo); }), Rollback);
}

TEST(ParametresObjetsBase, TableauAuDelaDesOctetsDisponibles) {
  TFixture<TParametresEssaiMotif> F(Construire<TParametresEssaiMotif>());
  F.Bloc->SetCompteur(3);
  // A count of a million elements in a stream of a few bytes.
  EXPECT_THROW(Lire(TOctets().Int(1000000).Int(1).Int(0).Card(1).B, [&](IFormatter* Fo) { F.Bloc->LireValeurs(Fo); }),
               Exception);
  EXPECT_TRUE(F.Bloc->GetPlaces().EstVide());
  EXPECT_EQ(F.Bloc->GetCompteur(), 3u);
}

// ---- Defaults ---------------------------------------------------------------------------------

TEST(ParametresObjetsBase, DefautsSelonLePaysDeDistribution) {
  struct TCas {
    TypePaysDistribution Pays;
    const char16_t* Sms;
    bool Echelle;
    Double Bareme, Seuil;
  };
  for (const TCas& K : {TCas{FRANCE, u"33", true, 20, 10}, TCas{ITALIE, u"39", false, 30, 18},
                        TCas{BELGIQUE, u"33", true, 30, 15}, TCas{USA, u"1", true, 20, 10},
                        TCas{ANGLETERRE, u"44", true, 30, 15}}) {
    TFixture<TParametresConfiguration> F(Construire<TParametresConfiguration>(), K.Pays);
    F.Bloc->SetFiltrageAccesLimiteCoursToutesRessources(true);
    F.Persistance->Changements.clear();
    F.Ecoute.Recus.clear();
    F.Bloc->Reinitialiser();
    EXPECT_EQ(F.Bloc->GetIndicatifSMSDefaut(), K.Sms) << K.Pays;
    EXPECT_EQ(F.Bloc->GetGestionEchelleNotation(), K.Echelle) << K.Pays;
    EXPECT_EQ(F.Bloc->GetTailleMaximalePieceJointe(), 5000);
    EXPECT_EQ(F.Bloc->GetDelaiEmargement().Valeur, 15.0 / 1440.0);
    EXPECT_EQ(F.Bloc->GetDateDernierEnregistrementFormation(), F.Bloc->GetDateDebutFormation());
    EXPECT_GT(F.Bloc->GetDateDebutFormation(), 46000);  // after 2025
    EXPECT_EQ(F.Bloc->GetPrefixeReferenceCours(), u"Ref. CY");
    // Untouched by the reset; and the reset records and announces nothing.
    EXPECT_TRUE(F.Bloc->GetFiltrageAccesLimiteCoursToutesRessources());
    EXPECT_TRUE(F.Persistance->Changements.empty());
    EXPECT_TRUE(F.Ecoute.Recus.empty());

    TFixture<TParametresNotation> N(Construire<TParametresNotation>(), K.Pays);
    N.Bloc->Reinitialiser();
    EXPECT_EQ(N.Bloc->GetBaremeNotation().Valeur, K.Bareme) << K.Pays;
    EXPECT_EQ(N.Bloc->GetBaremeMoyenneGeneraleAnnuelle().Valeur, K.Bareme) << K.Pays;
    EXPECT_EQ(N.Bloc->GetSeuilNotation().Valeur, K.Seuil) << K.Pays;
    EXPECT_EQ(N.Bloc->GetHintRattrapage(), u"ECTS accordés sur la base de la moyenne générale");
  }
}

TEST(ParametresObjetsBase, SeuilNotationEnregistreEnDouble) {
  TFixture<TParametresNotation> F(Construire<TParametresNotation>());
  F.Bloc->Reinitialiser();
  F.Bloc->SetSeuilNotation(TypeNote(10));
  EXPECT_TRUE(F.Persistance->Changements.empty());
  F.Bloc->SetSeuilNotation(TypeNote(12));
  ASSERT_EQ(F.Persistance->Changements.size(), 1u);
  EXPECT_EQ(F.Persistance->Changements[0].Numero, 9);
  EXPECT_EQ(F.Persistance->Changements[0].Nom, u"ASeuilNotation");
  IPtr<IParametreDouble> D;
  ASSERT_TRUE(Supports<IParametreDouble>(F.Persistance->Changements[0].Valeur, D));
  EXPECT_EQ(D->GetValeur(), 12);
}

// ---- Configuration: derived operations ------------------------------------------------------

TEST(ParametresObjetsBase, DisponibiliteEmargementNumerique) {
  TFixture<TConfigurationAvecDroit> F(Construire<TConfigurationAvecDroit>());
  IPtr<TEtatModeExclusifEssai> Etat(Construire<TEtatModeExclusifEssai>());
  F.Base->Extensions().AjouterExtension(GetGuidInterface<IConsultationEtatModeExclusif>(), Etat.get());
  TConfigurationAvecDroit* C = F.Bloc;
  C->Reinitialiser();
  Cardinal Code = 99;
  String Message;
  struct TCas {
    bool Gestion, Droit, Exclusif;
    const char16_t* Etablissement;
    TypeVerificationsEmargement Verifications;
    Cardinal Code;
    const char16_t* Message;
  };
  const TypeVerificationsEmargement Toutes = cVerificationEmargementDroits | cVerificationEmargementModeExclusif;
  for (const TCas& K : {
           TCas{false, false, true, u"", Toutes, 3, u"L'émargement numérique n'est pas actif."},
           TCas{true, false, false, u"", Toutes, 6, u"Droits insuffisants"},
           TCas{true, false, false, u"", cVerificationEmargementModeExclusif, 4,
                u"Le code établissement pour l'émargement numérique n'est pas renseigné."},
           TCas{true, true, false, u"", Toutes, 4,
                u"Le code établissement pour l'émargement numérique n'est pas renseigné."},
           TCas{true, true, true, u"0750001A", Toutes, 5,
                u"L'émargement numérique n'est pas disponible en mode usage exclusif"},
           TCas{true, true, true, u"0750001A", cVerificationEmargementDroits, 0, u""},
           TCas{true, true, false, u"0750001A", Toutes, 0, u""},
       }) {
    C->SetGestionEmargement(K.Gestion);
    C->Droit = K.Droit;
    Etat->Exclusif = K.Exclusif;
    C->SetIdentifianEtablissementEmargement(K.Etablissement);
    EXPECT_EQ(C->EstEmargementNumeriqueDisponible(K.Verifications, Code, Message), K.Code == 0);
    EXPECT_EQ(Code, K.Code);
    EXPECT_EQ(Message, K.Message);
  }
  EXPECT_TRUE(C->EstEmargementNumeriqueDisponible(Code, Message));
}

TEST(ParametresObjetsBase, EmargementSansGestionDesDroitsRefuse) {
  // Without a functional-rights component, the rights check never passes.
  TFixture<TParametresConfiguration> F(Construire<TParametresConfiguration>());
  TParametresConfiguration* C = F.Bloc;
  C->Reinitialiser();
  C->SetGestionEmargement(true);
  C->SetIdentifianEtablissementEmargement(u"0750001A");
  Cardinal Code = 99;
  String Message;
  EXPECT_FALSE(C->EstEmargementNumeriqueDisponible(Code, Message));
  EXPECT_EQ(Code, 6u);
  EXPECT_EQ(Message, u"Droits insuffisants");
  // The exclusive-mode check alone: no exclusive-mode state, available.
  EXPECT_TRUE(C->EstEmargementNumeriqueDisponible(cVerificationEmargementModeExclusif, Code, Message));
  EXPECT_EQ(Code, 0u);
}

TEST(ParametresObjetsBase, PageParDefautSousLaRacineDesDonnees) {
  setenv("CY_RACINE_DONNEES", "/tmp/racine-essai", 1);
  struct TCas {
    const char16_t* Base;
    const char16_t* Chemin;
  };
  for (const TCas& K : {
           TCas{u"Ecole 2025   ", u"/tmp/racine-essai/Dossier_HTML/Ecole 2025/index.htm"},
           TCas{u"/var/bases/Ecole 2025.xbase", u"/tmp/racine-essai/Dossier_HTML/Ecole 2025/index.htm"},
           TCas{u"C:\\Serveur\\Ecole 2025 .xbase", u"/tmp/racine-essai/Dossier_HTML/Ecole 2025/index.htm"},
           TCas{u"..", u"/tmp/racine-essai/Dossier_HTML/index.htm"},
           TCas{u"a..b\x01\x1F" u"c.xbase", u"/tmp/racine-essai/Dossier_HTML/abc/index.htm"},
           TCas{u"", u"/tmp/racine-essai/Dossier_HTML/index.htm"},
       })
    EXPECT_EQ(TParametresConfiguration::NomFichierHTMLParDefaut(K.Base), K.Chemin) << String(K.Base).size();

  // The reset takes the name of the stored base.
  TFixture<TParametresConfiguration> F(Construire<TParametresConfiguration>());
  F.Persistance->NomFichier = u"/srv/bases/Lycée Nord.xbase";
  F.Bloc->Reinitialiser();
  EXPECT_EQ(F.Bloc->GetNomFichierHTML(), u"/tmp/racine-essai/Dossier_HTML/Lycée Nord/index.htm");
  unsetenv("CY_RACINE_DONNEES");
}

TEST(ParametresObjetsBase, LibellesSelonModulesEtDefinitionService) {
  TFixture<TParametresConfiguration> F(Construire<TParametresConfiguration>());
  TParametresConfiguration* C = F.Bloc;
  C->Reinitialiser();
  EXPECT_EQ(C->LibelleSelonAlternancesEtStages(u"S", u"A", u"AS"), u"AS");
  C->SetGestionDesStages(false);
  EXPECT_EQ(C->LibelleSelonAlternancesEtStages(u"S", u"A", u"AS"), u"A");
  C->SetGestionDesAlternances(false);
  EXPECT_EQ(C->LibelleSelonAlternancesEtStages(u"S", u"A", u"AS"), u"S");
  EXPECT_TRUE(C->DefinitionServicePeuImporteProf());
  C->SetDefinitionService(TDS_MemeMatiereMemesPublicsMemesProfs);
  EXPECT_FALSE(C->DefinitionServicePeuImporteProf());
  IPtr<IParametresConfiguration> L = C->GetInterfaceLecture();
  EXPECT_FALSE(L->GetGestionDesAlternances());
  IPtr<IParametresConfigurationRW> RW;
  ASSERT_TRUE(Supports<IParametresConfigurationRW>(L, RW));
  RW->SetRetardDuree(9);
  EXPECT_EQ(C->GetRetardDuree(), 9);
}

}  // namespace test_ParametresObjetsBaseTest
