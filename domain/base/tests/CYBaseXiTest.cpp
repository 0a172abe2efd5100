// The product base object: its construction steps with recording fakes of the
// parameter objects, the tables, kinds and queries of a small test registry,
// the reset of an emptied base, the distribution country and the labels.
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <functional>
#include <map>
#include <memory>

#include "RegistreBaseEssai.h"
#include "dataengine/XiClientServeur.h"
#include "domain/base/CYBaseXi.h"
#include "domain/base/essai/BaseCYEssai.h"
#include "domain/vocabulaire/Calendrier.h"
#include "domain/vocabulaire/EnumerationsDocuments.h"
#include "domain/vocabulaire/EnumerationsPersonnes.h"
#include "domain/interfaces/I_ExtensionsBaseCY.h"
#include "domain/interfaces/I_InfosPublicationEnCours.h"
#include "domain/base/ParametresConfiguration.h"
#include "domain/base/ParametresTemps.h"
#include "domain/vocabulaire/SupJour.h"
#include "foundation/base/DateUtils.h"
#include "foundation/base/DictionnaireExtensions.h"
#include "foundation/runtime/InformationApplication.h"

namespace cy {
namespace test_CYBaseXiTest {

using test_RegistreBaseEssai::Journal;

// A parameter object that notes its class name and how many are alive.
class TParametresFaux : public TParametresBase {
  CY_CLASSE(TParametresFaux, TParametresBase)
 public:
  explicit TParametresFaux(String ANom) : Nom(std::move(ANom)) { ++sVivants; }
  ~TParametresFaux() override { --sVivants; }
  void Serialiser(IFormatter*) override {}
  void Deserialiser(IFormatter*) override {}
  String Nom;
  static inline int sVivants = 0;
};

class TUsineFausse : public TObject {
  CY_CLASSE(TUsineFausse, TObject)
 public:
  TUsineFausse() { ++sVivantes; }
  ~TUsineFausse() override { --sVivantes; }
  static inline int sVivantes = 0;
};

struct TReinitialisation {
  String Classe;
  TParametresBase* Objet;
  TypeDescriptionGrille Description;
};

// Records every request of the base; creates a fake for each parameter object
// whose class is not built, and raises where it is told to.
class TFabriqueEnregistreuse : public TFabriqueBaseCY {
 public:
  explicit TFabriqueEnregistreuse(const TypeRegistreBaseCY& ARegistre) : FRegistre(ARegistre) {}
  const TypeRegistreBaseCY& Registre() const override { return FRegistre; }

  TParametresBase* CreerParametres(const TypeEntreeRegistreBaseCY& AEntree,
                                   const TContexteRegistreBaseCY& AContexte) override {
    if (Dictionnaire && Creations.empty()) {
      ExtensionsAvantPremierParametre = Dictionnaire->Connait(IInformationApplication::IID) &&
                                        Dictionnaire->Connait(IGestionDroitsFonctionnelsBase::IID) &&
                                        Dictionnaire->Connait(IGestionBaseUtilisateurs::IID) &&
                                        Dictionnaire->Connait(IInfosPublicationEnCours::IID);
    }
    if (static_cast<Integer>(Creations.size()) == EchecAuParametre) throw Exception(String(u"échec voulu"));
    std::vector<TObject*> LArguments;
    for (const TypeArgumentRegistreBaseCY& A : AEntree.ListeArguments()) LArguments.push_back(AContexte.Parametres(A.Rang));
    ArgumentsParametres[AEntree.Classe] = LArguments;
    Creations.push_back(AEntree.Classe);
    Journal().push_back(AEntree.Classe);
    // A built class is created for real (its object may be asked for by the
    // ones after it); the others are fakes.
    if (AEntree.EstConstruite()) return dynamic_cast<TParametresBase*>(AEntree.Createur()(AContexte));
    return Construire<TParametresFaux>(String(AEntree.Classe));
  }
  void ReinitialiserParametres(const TypeEntreeRegistreBaseCY& AEntree, TParametresBase* AParametres,
                               const TypeDescriptionGrille& ADescription) override {
    Reinitialisations.push_back({AEntree.Classe, AParametres, ADescription});
    if (!dynamic_cast<TParametresFaux*>(AParametres))
      TFabriqueBaseCY::ReinitialiserParametres(AEntree, AParametres, ADescription);
  }
  TObject* CreerUsineSemaineEtPlace(TParametresBase* ATemps, TParametresBase* ALibelleHeure) override {
    if (EchecUsine) throw Exception(String(u"échec voulu de l'usine"));
    ArgumentsUsine = {ATemps, ALibelleHeure};
    Journal().push_back(u"TFactoryTypeSemaineEtPlace");
    Usine = Construire<TUsineFausse>();
    return Usine;
  }
  String ProprieteTexte(TParametresBase* AProprietes) override {
    ProprietesDemandees = AProprietes;
    return u"<carte/>";
  }
  Integer ProprieteNombre(TParametresBase* AProprietes) override {
    ProprietesDemandees = AProprietes;
    return 3;
  }

  const TypeRegistreBaseCY& FRegistre;
  TDictionnaireExtensions* Dictionnaire = nullptr;
  Boolean ExtensionsAvantPremierParametre = false;
  Integer EchecAuParametre = -1;
  Boolean EchecUsine = false;
  std::vector<String> Creations;
  std::map<String, std::vector<TObject*>> ArgumentsParametres;
  std::vector<TReinitialisation> Reinitialisations;
  std::vector<TParametresBase*> ArgumentsUsine;
  TObject* Usine = nullptr;
  TParametresBase* ProprietesDemandees = nullptr;
};

class CYBaseXiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Journal().clear();
    test_RegistreBaseEssai::gEchecTableC = false;
    Information = Construire<TInformationApplication>(u"Essai", PBV_CY, GAI_ServiceWeb, TypeVersion{2026}, linux64,
                                                      ITALIE, 0);
    Droits = Construire<TDroitsFonctionnelsEssai>();
    GestionBaseUti = Construire<TGestionSansBaseUtilisateursEssai>();
    InfosPublication = Construire<TInfosPublicationEssai>();
    Accesseur = Construire<TAccesseurSansSessionEssai>();
  }
  void TearDown() override {
    test_RegistreBaseEssai::gEchecTableC = false;
    EXPECT_EQ(TParametresFaux::sVivants, 0);
    EXPECT_EQ(TUsineFausse::sVivantes, 0);
    EXPECT_EQ(test_RegistreBaseEssai::TXiRegistreEssai::sVivantes, 0);
  }

  // A base over the registry with recording fakes; AAvecRappel: an
  // extensions procedure that notes its call and lets the fakes look at the
  // dictionary.
  TBaseXiCY* Creer(const TypeRegistreBaseCY& ARegistre, Boolean AAvecRappel = true,
                   IGestionBaseUtilisateurs* AGestion = reinterpret_cast<IGestionBaseUtilisateurs*>(-1)) {
    Fabrique = std::make_shared<TFabriqueEnregistreuse>(ARegistre);
    TBaseXiCY::TAjouterExtensions LRappel;
    if (AAvecRappel)
      LRappel = [this](TDictionnaireExtensions& D) {
        Journal().push_back(u"AjouterExtensions");
        Fabrique->Dictionnaire = &D;
      };
    if (AGestion == reinterpret_cast<IGestionBaseUtilisateurs*>(-1)) AGestion = GestionBaseUti.get();
    return Construire<TBaseXiCY>(7, Accesseur.get(), nullptr, Information.get(), Droits.get(), AGestion,
                                 InfosPublication.get(), LRappel, Fabrique);
  }

  IPtr<IInformationApplication> Information;
  IPtr<IGestionDroitsFonctionnelsBase> Droits;
  IPtr<IGestionBaseUtilisateurs> GestionBaseUti;
  IPtr<IInfosPublicationEnCours> InfosPublication;
  IPtr<IAccesseurLectureSessionCourante> Accesseur;
  std::shared_ptr<TFabriqueEnregistreuse> Fabrique;
};

const std::vector<String> cParametresDansLOrdre = {
    u"TParametresConfiguration",    u"TParametresCompetences",   u"TParametresIndispoParDefaut",
    u"TParametresModificationTraduction", u"TParametresNotation", u"TParametresProprietes",
    u"TParametresArchivage",        u"TParametresSauvegarde",    u"TParametresSauvegardeMonoposte",
    u"TParametresStatutProfesseur", u"TParametresTemps",         u"TParametresLibelleHeure",
    u"TParametresDemiPension",      u"TParametresLibelleSequence", u"TParametresSite"};

TEST_F(CYBaseXiTest, ParametresCreesDansLOrdreApresLesExtensions) {
  TBaseXiCY* B = Creer(RegistreBaseCY());
  EXPECT_EQ(Fabrique->Creations, cParametresDansLOrdre);
  // The extensions procedure ran before the first parameter object, which
  // found the four extensions already registered.
  ASSERT_FALSE(Journal().empty());
  EXPECT_EQ(Journal().front(), u"AjouterExtensions");
  EXPECT_TRUE(Fabrique->ExtensionsAvantPremierParametre);
  // Each is registered with the base right after its creation, in that order.
  ASSERT_EQ(B->Parametres().size(), 15u);
  for (std::size_t I = 0; I < 15; ++I) {
    TParametresBase* P = B->Parametres()[I];
    auto* F = dynamic_cast<TParametresFaux*>(P);
    EXPECT_EQ(F ? F->Nom : P->ClassName(), cParametresDansLOrdre[I]);
    EXPECT_EQ(B->ParametresRang(static_cast<Integer>(I)), P);
  }
  // The built classes are the real ones, given the objects they take.
  auto* LTemps = dynamic_cast<TParametresTemps*>(B->ParametresNom(u"TParametresTemps"));
  ASSERT_NE(LTemps, nullptr);
  EXPECT_EQ(static_cast<TParametresBase*>(LTemps->ParametresConfiguration()), B->ParametresNom(u"TParametresConfiguration"));
  // Constructor arguments: the objects created before, in the declared order.
  auto N = [&](const char16_t* C) -> TObject* { return B->ParametresNom(C); };
  const std::map<String, std::vector<TObject*>> LAttendus = {
      {u"TParametresCompetences", {N(u"TParametresConfiguration")}},
      {u"TParametresArchivage", {N(u"TParametresProprietes")}},
      {u"TParametresSauvegarde", {N(u"TParametresProprietes")}},
      {u"TParametresSauvegardeMonoposte", {N(u"TParametresProprietes")}},
      {u"TParametresTemps", {N(u"TParametresConfiguration")}},
      {u"TParametresLibelleHeure", {N(u"TParametresTemps")}},
      {u"TParametresDemiPension", {N(u"TParametresLibelleHeure"), N(u"TParametresTemps")}},
      {u"TParametresLibelleSequence", {N(u"TParametresTemps")}},
      {u"TParametresSite", {N(u"TParametresTemps")}},
      {u"TParametresConfiguration", {}},
      {u"TParametresNotation", {}}};
  for (const auto& [C, A] : LAttendus) EXPECT_EQ(Fabrique->ArgumentsParametres[C], A) << UTF8Encode(C);
  B->Free();
}

TEST_F(CYBaseXiTest, ExtensionsEnregistreesSousLeursGuids) {
  TBaseXiCY* B = Creer(RegistreBaseCY());
  TDictionnaireExtensions& D = B->Extensions();
  EXPECT_EQ(D.Get<IInformationApplication>().get(), Information.get());
  EXPECT_EQ(D.Get<IGestionDroitsFonctionnelsBase>().get(), Droits.get());
  EXPECT_EQ(D.Get<IGestionBaseUtilisateurs>().get(), GestionBaseUti.get());
  EXPECT_EQ(D.Get<IInfosPublicationEnCours>().get(), InfosPublication.get());
  // The distribution country is asked of the application information.
  EXPECT_EQ(B->GetPaysDistribution(), ITALIE);
  EXPECT_TRUE(B->EstPaysDistributionItalie());
  EXPECT_FALSE(B->EstPaysDistributionFrance());
  B->Free();
}

TEST_F(CYBaseXiTest, SansProcedureDExtensionsSeuleLEtapeTroisManque) {
  TBaseXiCY* B = Creer(RegistreBaseCY(), false);
  EXPECT_TRUE(B->Extensions().Connait(IInformationApplication::IID));
  EXPECT_TRUE(B->Extensions().Connait(IInfosPublicationEnCours::IID));
  EXPECT_EQ(Fabrique->Creations, cParametresDansLOrdre);
  EXPECT_NE(B->GetUsineSemaineEtPlace(), nullptr);
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), String(u"AjouterExtensions")), 0);
  B->Free();
}

TEST_F(CYBaseXiTest, UsineSemaineEtPlaceHorsDesRequetesLibereeParLaBase) {
  TBaseXiCY* B = Creer(RegistreBaseEssai());
  ASSERT_NE(B->GetUsineSemaineEtPlace(), nullptr);
  EXPECT_EQ(B->GetUsineSemaineEtPlace(), Fabrique->Usine);
  EXPECT_EQ(Fabrique->ArgumentsUsine,
            (std::vector<TParametresBase*>{B->ParametresNom(u"TParametresTemps"),
                                           B->ParametresNom(u"TParametresLibelleHeure")}));
  for (TRequetesXi* R : B->Requetes()) EXPECT_NE(static_cast<TObject*>(R), Fabrique->Usine);
  EXPECT_EQ(B->Requetes().size(), 3u);
  EXPECT_EQ(TUsineFausse::sVivantes, 1);
  B->Free();
  EXPECT_EQ(TUsineFausse::sVivantes, 0);
}

// A failure at any step frees what was built: the fakes count themselves, and
// the sanitizer build reports any leak.
TEST_F(CYBaseXiTest, UnEchecEnCoursDeConstructionNeLaisseRien) {
  Fabrique = nullptr;
  struct TCas {
    const char* Nom;
    std::function<void(TFabriqueEnregistreuse&)> Preparer;
  };
  const std::vector<TCas> LCas = {
      {"parametre 9", [](TFabriqueEnregistreuse& F) { F.EchecAuParametre = 8; }},
      {"premier parametre", [](TFabriqueEnregistreuse& F) { F.EchecAuParametre = 0; }},
      {"table C", [](TFabriqueEnregistreuse&) { test_RegistreBaseEssai::gEchecTableC = true; }},
      {"usine", [](TFabriqueEnregistreuse& F) { F.EchecUsine = true; }},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    test_RegistreBaseEssai::gEchecTableC = false;
    auto F = std::make_shared<TFabriqueEnregistreuse>(RegistreBaseEssai());
    C.Preparer(*F);
    EXPECT_THROW(Construire<TBaseXiCY>(1, Accesseur.get(), nullptr, Information.get(), Droits.get(),
                                       GestionBaseUti.get(), InfosPublication.get(), nullptr, F),
                 Exception);
    EXPECT_EQ(TParametresFaux::sVivants, 0);
    EXPECT_EQ(test_RegistreBaseEssai::TXiRegistreEssai::sVivantes, 0);
    EXPECT_EQ(TUsineFausse::sVivantes, 0);
  }
  // The creator's extensions procedure raising: nothing created at all.
  Journal().clear();
  auto F = std::make_shared<TFabriqueEnregistreuse>(RegistreBaseEssai());
  EXPECT_THROW(Construire<TBaseXiCY>(1, Accesseur.get(), nullptr, Information.get(), Droits.get(),
                                     GestionBaseUti.get(), InfosPublication.get(),
                                     [](TDictionnaireExtensions&) { throw Exception(String(u"refus")); }, F),
               Exception);
  EXPECT_TRUE(F->Creations.empty());
  EXPECT_TRUE(Journal().empty());
}

TEST_F(CYBaseXiTest, SansClassesConstruitesLaBaseProduitRefuseDeNaitre) {
  try {
    Construire<TBaseXiCY>(1, Accesseur.get(), nullptr, Information.get(), Droits.get(), GestionBaseUti.get(),
                          InfosPublication.get(), nullptr);
    ADD_FAILURE() << "a product base without parameter classes was created";
  } catch (const Exception& E) {
    // The first class not built yet stops the creation; those before it are freed.
    EXPECT_EQ(E.Message(), u"Classe de la base non construite : TFactoryTypeSemaineEtPlace");
  }
}

// Once every class of the product registry is built, the product's own base
// holds the 329 tables in their order and the 124 query objects; until then
// the test says how far the registry is.
TEST_F(CYBaseXiTest, BaseProduitCompleteQuandToutEstConstruit) {
  const TypeRegistreBaseCY& R = RegistreBaseCY();
  const Integer LParametres = TypeRegistreBaseCY::NombreConstruites(R.Parametres);
  const Integer LTables = TypeRegistreBaseCY::NombreConstruites(R.Tables);
  const Integer LRequetes =
      TypeRegistreBaseCY::NombreConstruites(R.Requetes) + TypeRegistreBaseCY::NombreConstruites(R.RequetesVisu);
  if (LParametres < 15 || LTables < 329 || LRequetes < 124)
    GTEST_SKIP() << "registry not complete: " << LParametres << "/15 parameter objects, " << LTables
                 << "/329 tables, " << LRequetes << "/124 query objects";
  TBaseXiCY* B = Construire<TBaseXiCY>(1, Accesseur.get(), nullptr, Information.get(), Droits.get(),
                                       GestionBaseUti.get(), InfosPublication.get(), nullptr);
  ASSERT_EQ(B->GetNombreTables(), 329);
  for (Integer N = 1; N <= 329; ++N) EXPECT_EQ(B->GetTableIndice(N - 1)->ClassName(), R.Tables[N - 1].Classe);
  EXPECT_EQ(B->Requetes().size(), 124u);
  EXPECT_EQ(B->Parametres().size(), 15u);
  B->Free();
}

// ---- The test registry: tables, kinds, queries ---------------------------------------------------

TEST_F(CYBaseXiTest, TablesCreeesDansLOrdreAvecLeursArguments) {
  using namespace test_RegistreBaseEssai;
  TBaseXiCY* B = Creer(RegistreBaseEssai());
  // Built tables only, in the registry's order; the unbuilt one is skipped.
  ASSERT_EQ(B->GetNombreTables(), 4);
  auto* A = dynamic_cast<TXiRegistreEssaiA*>(B->GetTableIndice(0));
  auto* TB = dynamic_cast<TXiRegistreEssaiB*>(B->GetTableIndice(1));
  auto* C = dynamic_cast<TXiRegistreEssaiC*>(B->GetTableIndice(2));
  ASSERT_TRUE(A && TB && C);
  EXPECT_EQ(B->GetTableIndice(3)->ClassName(), u"TXiFichierExterne");
  EXPECT_EQ(B->TableRang(0), A);
  EXPECT_EQ(B->TableRang(2), nullptr);
  EXPECT_EQ(B->TableRang(3), C);
  EXPECT_EQ(B->TableNom(u"TXiRegistreEssaiB"), TB);
  EXPECT_EQ(B->GetTable<TXiRegistreEssaiC>(), C);
  // Arguments: earlier tables, already registered; the fixture's parameter
  // object; the base's current-session accessor for C only.
  EXPECT_EQ(TB->FA, A);
  EXPECT_EQ(TB->FParametres, B->ParametresNom(u"TParametresRegistreEssai"));
  EXPECT_NE(TB->FParametres, nullptr);
  EXPECT_EQ(C->FB, TB);
  EXPECT_EQ(C->FAccesseur, Accesseur.get());
  // Creation order: the parameter objects, the tables, the factory, the
  // queries, then the display queries.
  ASSERT_GE(Journal().size(), 9u);
  const std::vector<String> LFin(Journal().end() - 9, Journal().end());
  EXPECT_EQ(LFin, (std::vector<String>{u"TParametresRegistreEssai", u"TXiRegistreEssaiA", u"TXiRegistreEssaiB",
                                       u"TXiRegistreEssaiC", u"TXiFichierExterne", u"TFactoryTypeSemaineEtPlace",
                                       u"TRequetesRegistreEssaiA", u"TRequetesRegistreEssaiB",
                                       u"TRequetesVisuRegistreEssai"}));
  // The base cleans the external files' table.
  EXPECT_EQ(B->TablesANettoyer(), std::vector<TClass>{&TXiFichierExterne::ClassInfo()});
  B->Free();
}

TEST_F(CYBaseXiTest, TablesParGenreEtNilPourUneValeurSansTable) {
  using namespace test_RegistreBaseEssai;
  TBaseXiCY* B = Creer(RegistreBaseEssai());
  TXiClientServeur_* A = B->TableNom(u"TXiRegistreEssaiA");
  TXiClientServeur_* TB = B->TableNom(u"TXiRegistreEssaiB");
  TXiClientServeur_* C = B->TableNom(u"TXiRegistreEssaiC");
  EXPECT_EQ(B->GetTableGenre(CtxPbPst_Absence), A);
  EXPECT_EQ(B->GetTableGenre(CtxPbPst_Alternance), C);
  EXPECT_EQ(B->GetTableGenre(CtxPbPst_Cours), C);
  EXPECT_EQ(B->GetTableGenre(CtxPbPst_SansContexte), nullptr);  // declared without table
  EXPECT_EQ(B->GetTableGenre(CtxPbPst_Appel), nullptr);         // its table is not built
  EXPECT_EQ(B->GetTableGenre(CtxPbPst_Stage), nullptr);         // not declared
  EXPECT_EQ(B->GetTableGenreFamille(GF_Matieres), TB);
  EXPECT_EQ(B->GetTableGenreFamille(GF_Professeurs), C);
  EXPECT_EQ(B->GetTableGenreFamille(GF_Classes), C);
  EXPECT_EQ(B->GetTableGenreFamille(GF_Groupes), nullptr);
  // A kind type with no table at all, and the kind type whose enumeration
  // is not built.
  EXPECT_EQ(B->GetTableGenreRessourceSourceIdentifiant(RP_Materiel), nullptr);
  EXPECT_EQ(B->GetTableGenreRessourceSourceIdentifiant(RP_Professeur), nullptr);
  // The tables' by-kind references resolve through the same association.
  EXPECT_EQ(B->AssocGenres().Tables(TypeInfo<TypeGenreContextePublipostage>()).size(),
            static_cast<std::size_t>(MaxEnumeration(static_cast<const TypeGenreContextePublipostage*>(nullptr)) + 1));
  B->Free();
}

TEST_F(CYBaseXiTest, RequetesAvecLeursArgumentsEtGestionBaseUtilisateursEventuelle) {
  using namespace test_RegistreBaseEssai;
  for (Boolean LAvecGestion : {true, false}) {
    SCOPED_TRACE(LAvecGestion);
    TBaseXiCY* B = Creer(RegistreBaseEssai(), true, LAvecGestion ? GestionBaseUti.get() : nullptr);
    ASSERT_EQ(B->Requetes().size(), 3u);
    auto* RA = dynamic_cast<TRequetesRegistreEssaiA*>(B->Requetes()[0]);
    auto* RB = dynamic_cast<TRequetesRegistreEssaiB*>(B->Requetes()[1]);
    auto* RV = dynamic_cast<TRequetesVisuRegistreEssai*>(B->Requetes()[2]);
    ASSERT_TRUE(RA && RB && RV);
    IGestionBaseUtilisateurs* LGestion = LAvecGestion ? GestionBaseUti.get() : nullptr;
    EXPECT_EQ(RA->FA, B->TableNom(u"TXiRegistreEssaiA"));
    EXPECT_EQ(RA->FGestion, LGestion);
    EXPECT_EQ(RB->FA, RA);
    EXPECT_EQ(RB->FParametres, B->ParametresNom(u"TParametresRegistreEssai"));
    EXPECT_EQ(RB->FC, B->TableNom(u"TXiRegistreEssaiC"));
    EXPECT_EQ(RV->FB, RB);
    EXPECT_EQ(RV->FGestion, LGestion);
    // Ranks: the queries, then the display queries; the unbuilt one is nil.
    EXPECT_EQ(B->RequetesRang(0), RA);
    EXPECT_EQ(B->RequetesRang(1), nullptr);
    EXPECT_EQ(B->RequetesRang(2), RB);
    EXPECT_EQ(B->RequetesRang(3), RV);
    EXPECT_EQ(B->RequetesNom(u"TRequetesVisuRegistreEssai"), RV);
    // The query objects received the base's association of kinds.
    EXPECT_EQ(RA->GetAssocGenres(), &B->AssocGenres());
    B->Free();
  }
}

// ---- Parameters of an emptied base -------------------------------------------------------------------

TEST_F(CYBaseXiTest, UneBaseVideeRecoitLaGrilleParDefaut) {
  TBaseXiCY* B = Creer(RegistreBaseCY());
  const std::time_t LMaintenant = std::time(nullptr);
  std::tm LJour{};
  localtime_r(&LMaintenant, &LJour);
  const TDateTime LAvant = TMethodesCalendrier::LundiLePlusProche(
      EncodeDate(static_cast<Word>(LJour.tm_year + 1900), static_cast<Word>(LJour.tm_mon + 1),
                 static_cast<Word>(LJour.tm_mday)));
  B->ReinitialiserParametres();  // the slot the stored base runs when it empties the base
  const std::vector<String> LOrdre = {
      u"TParametresTemps",       u"TParametresLibelleHeure",           u"TParametresLibelleSequence",
      u"TParametresDemiPension", u"TParametresSite",                   u"TParametresConfiguration",
      u"TParametresProprietes",  u"TParametresModificationTraduction", u"TParametresStatutProfesseur",
      u"TParametresArchivage",   u"TParametresSauvegarde",             u"TParametresSauvegardeMonoposte",
      u"TParametresIndispoParDefaut", u"TParametresNotation"};
  ASSERT_EQ(Fabrique->Reinitialisations.size(), LOrdre.size());
  for (std::size_t I = 0; I < LOrdre.size(); ++I) {
    EXPECT_EQ(Fabrique->Reinitialisations[I].Classe, LOrdre[I]);
    EXPECT_EQ(Fabrique->Reinitialisations[I].Objet, B->ParametresNom(LOrdre[I]));
  }
  const TypeDescriptionGrille& D = Fabrique->Reinitialisations.front().Description;
  EXPECT_EQ(D.PlacesParHeure * D.HeuresParJour, 20);
  EXPECT_EQ(D.HeuresParJour, 10);
  EXPECT_EQ(D.NombreSemaines, 52);
  EXPECT_EQ(D.JoursOuvres.Octets[0], 126);  // days 1 to 6
  EXPECT_DOUBLE_EQ(D.DureeSequence.Valeur, 1.0 / 24.0);
  // The Monday nearest to the day it was emptied.
  EXPECT_EQ(D.PremierLundi, LAvant);
  EXPECT_EQ(TJourCY::JourCYDuJourDeDate(D.PremierLundi), CY_Lundi);
  // The time parameters now carry that grid.
  auto* T = dynamic_cast<TParametresTemps*>(B->ParametresNom(u"TParametresTemps"));
  ASSERT_NE(T, nullptr);
  EXPECT_EQ(T->GetPlacesParJour(), 20);
  EXPECT_EQ(T->GetHeuresParJour(), 10);
  EXPECT_EQ(T->GetNombreSemaines(), 52);
  EXPECT_EQ(T->GetPremierLundiDeLAnnee(), LAvant);
  EXPECT_EQ(T->JoursOuvres().Valeur().Octets[0], 126);
  EXPECT_DOUBLE_EQ(T->GetDureeSequence().Valeur, 1.0 / 24.0);
  B->Free();
}

TEST(CYBaseXiGrille, LundiLePlusProcheDuJour) {
  // 2026-12-17 is a Thursday: the Monday before; 2026-12-18 a Friday: the Monday after.
  EXPECT_EQ(TBaseXiCY::DescriptionGrilleParDefaut(EncodeDate(2026, 12, 17)).PremierLundi, EncodeDate(2026, 12, 14));
  EXPECT_EQ(TBaseXiCY::DescriptionGrilleParDefaut(EncodeDate(2026, 12, 18)).PremierLundi, EncodeDate(2026, 12, 21));
  EXPECT_EQ(TBaseXiCY::DescriptionGrilleParDefaut(EncodeDate(2026, 12, 14)).PremierLundi, EncodeDate(2026, 12, 14));
}

TEST_F(CYBaseXiTest, ProprietesDemandeesAuxParametresDeProprietes) {
  TBaseXiCY* B = Creer(RegistreBaseCY());
  EXPECT_EQ(B->GetProprieteTexte(u""), u"<carte/>");
  EXPECT_EQ(Fabrique->ProprietesDemandees, B->ParametresNom(u"TParametresProprietes"));
  EXPECT_EQ(B->GetProprieteNombre(u""), 3);
  // The product registry builds the shared external-file table: the one to clean.
  ASSERT_EQ(B->TablesANettoyer().size(), 1u);
  EXPECT_EQ(B->TablesANettoyer().front()->ClassName(), u"TXiFichierExterne");
  B->Free();
}

// ---- Labels --------------------------------------------------------------------------------------------

TEST(CYBaseXiLibelles, SupprimerEspacesEtNormaliserLibelle) {
  struct TCas {
    std::u16string_view Texte, SansEspaces, Normalise;
  };
  const TCas LCas[] = {
      {u"Saint Martin", u"SaintMartin", u"SAINTMARTIN"},
      {u"\tSaint\u00A0Martin\u2028", u"SaintMartin", u"SAINTMARTIN"},
      {u"a\u2029b\u3000c\u0085d\u000Be\u200Af", u"abcdef", u"ABCDEF"},
      {u"Saint-Martin", u"Saint-Martin", u"SAINTMARTIN"},
      {u"l'Île d'Oléron", u"l'Îled'Oléron", u"LÎLEDOLÉRON"},
      {u"Côte-d'Or", u"Côte-d'Or", u"CÔTEDOR"},
      {u"", u"", u""},
      {u" - ' ", u"-'", u""},
  };
  for (const TCas& C : LCas) {
    EXPECT_EQ(TBaseXiCY::SupprimerEspaces(C.Texte), C.SansEspaces) << UTF8Encode(String(C.Texte));
    EXPECT_EQ(TBaseXiCY::NormaliserLibelle(C.Texte), C.Normalise) << UTF8Encode(String(C.Texte));
  }
  // Case, spaces, hyphens and apostrophes do not matter; an accent does.
  EXPECT_EQ(TBaseXiCY::NormaliserLibelle(u"saint-martin d'hères"), u"SAINTMARTINDHÈRES");
  EXPECT_EQ(TBaseXiCY::NormaliserLibelle(u"Saint Martin d'Hères"), TBaseXiCY::NormaliserLibelle(u"saint-martin-d'hères"));
  EXPECT_NE(TBaseXiCY::NormaliserLibelle(u"Hères"), TBaseXiCY::NormaliserLibelle(u"Heres"));
}

}  // namespace test_CYBaseXiTest
}  // namespace cy
