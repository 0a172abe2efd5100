// The NetBase's core: state bits told to the bindings, the conversion from
// one version to another (identifier, netdonnees rebuilt), tables newer than
// the base, the identifier of a client copy, the version check of a header,
// the target filter of notifications and the event handlers.
#include <gtest/gtest.h>

#include "BaseEssai.h"
#include "dataengine/NetBase.h"
#include "dataengine/NetXi.h"
#include "foundation/runtime/InformationApplication.h"
#include "foundation/serialisation/Resultat.h"

using namespace cy;

namespace test_NetBaseTest {

TNetXi* FabriqueNetXiEssai(const TypeCreationNetXi& C) {
  return Construire<TNetXiEssai>(static_cast<TBaseXiEssai*>(C.BaseXi), C.Xi, C.InfosNetBase, C.PersistanceChiffree,
                                 C.Sensibilite, C.TailleMoyenne, C.SignalModification);
}

IPtr<IInformationApplication> InfoApplicationNetBase(TypeVersion AVersion) {
  return IPtr<IInformationApplication>(Construire<TInformationApplication>(
      String(u"Essai"), PBV_CY, TypeGenreApplicationBrenva{}, AVersion, TypePlateforme{}, TypePaysDistribution{},
      Byte(0)));
}

// Subjects and rooms exist from 1.0, courses from 2023.1.
class TNetBaseEssaiCore : public TNetBase {
  CY_CLASSE(TNetBaseEssaiCore, TNetBase)
 public:
  using TNetBase::TNetBase;
  void CreerNetDonnees() override {
    ++Creations;
    auto* B = static_cast<TBaseXiEssai*>(GetBaseXi());
    CreerNetDonnee(&FabriqueNetXiEssai, B->Matieres->ClassType(), u"Matieres", {1, 0}, 40, 0, false, SD_Normale);
    CreerNetDonnee(&FabriqueNetXiEssai, B->Salles->ClassType(), u"Salles", {1, 0}, 40, 0, false, SD_Normale);
    CreerNetDonnee(&FabriqueNetXiEssai, B->Cours->ClassType(), u"Cours", {2023, 1}, 40, 0, false, SD_Normale);
  }
  Integer Creations = 0;
  Integer EnvoisPartiels = 0;

 protected:
  void EnvoiPartielChange(Boolean) override { ++EnvoisPartiels; }
};

struct TNetBaseTenueCore {
  TBaseXiEssaiTenue Base = NouvelleBaseEssai();
  TNetBaseEssaiCore* N;
  explicit TNetBaseTenueCore(Byte AOptions = 0, TypeVersion AVersionApplication = {2023, 1, 0, 0})
      : N(Construire<TNetBaseEssaiCore>(1, Base.get(), AOptions, InfoApplicationNetBase(AVersionApplication).get())) {}
  ~TNetBaseTenueCore() { N->Detruire(); }
};

struct TJournalEvenementsNetBase {
  std::vector<TypeEvenementNetBase> Recus;
  void Sur(TNetBase*, TypeEvenementNetBase E) { Recus.push_back(E); }
  void Levant(TNetBase*, TypeEvenementNetBase) { throw Exception(String(u"observateur en échec")); }
};

}  // namespace test_NetBaseTest

using namespace test_NetBaseTest;

TEST(NetBase, EtatsDitsAuxLiaisons) {
  TNetBaseTenueCore T;
  T.N->PreparerConversion({2023, 1, 0, 0}, true);
  ASSERT_EQ(T.N->GetNetXi().size(), 3u);
  T.N->AjouterEtat(5);
  T.N->AjouterEtat(5);
  EXPECT_EQ(T.N->EnvoisPartiels, 1);
  EXPECT_TRUE(T.N->AvecEtat(5));
  EXPECT_FALSE(T.N->RetirerEtat(6));
  T.N->AjouterEtat(32);
  EXPECT_EQ(T.N->GetEtats(), 1u << 5);
  EXPECT_FALSE(T.N->RetirerEtat(32));
  T.N->RetirerEtat(5);
  EXPECT_EQ(T.N->EnvoisPartiels, 2);
  EXPECT_EQ(T.N->GetEtats(), 0u);
}

// 2022.3 read, then the program's 2023.1: new identifier (the compatibility
// version rose) and netdonnees rebuilt; the option keeps the identifier;
// 2023.1 to 2023.2 rebuilds but keeps it; a third number alone changes only
// the versions.
TEST(NetBase, PreparerConversion) {
  struct TCas {
    Byte Options;
    TypeVersion Depart, Arrivee;
    Boolean NouvelIdentifiant, Reconstruit;
  };
  const TCas LCas[] = {
      {0, {2022, 3}, {2023, 1}, true, true},
      {cOptionNetBaseGarderIdentifiant, {2022, 3}, {2023, 1}, false, true},
      {0, {2023, 1}, {2023, 2}, false, true},
      {0, {2023, 1, 0}, {2023, 1, 5}, false, false},
  };
  for (const TCas& C : LCas) {
    TJournalEvenementsNetBase J;  // outlives the base, which tells it of its destruction
    TNetBaseTenueCore T(C.Options);
    T.N->PreparerConversion(C.Depart, true);
    T.N->SetIdentifiant(u"{ID}");
    T.N->AjouterEvenement(TEvenementNetBase::De<TJournalEvenementsNetBase, &TJournalEvenementsNetBase::Sur>(&J));
    const Integer LAvant = T.N->Creations;
    const std::vector<TNetXi*> LListeAvant = T.N->GetNetXi();
    T.N->PreparerConversion(C.Arrivee, false);
    EXPECT_EQ(T.N->GetIdentifiant() != u"{ID}", C.NouvelIdentifiant) << UTF8Encode(C.Arrivee.EnChaine());
    EXPECT_EQ(T.N->Creations != LAvant, C.Reconstruit);
    if (!C.Reconstruit) {
      EXPECT_EQ(T.N->GetNetXi(), LListeAvant);
    }
    EXPECT_EQ(T.N->GetVersionBase(), C.Arrivee);
    EXPECT_EQ(T.N->GetVersionFichierLu(), C.Depart);  // only a file header sets it
    EXPECT_EQ(std::count(J.Recus.begin(), J.Recus.end(), evt_ChangementIdentifiantBase),
              C.NouvelIdentifiant ? 1 : 0);
    EXPECT_EQ(T.Base->GetNom(), T.N->GetIdentifiant());
  }
}

// A base older than a table has no netdonnee for it; the table still hands out Idents.
TEST(NetBase, TablePlusRecenteQueLaBase) {
  TNetBaseTenueCore T;
  T.N->PreparerConversion({2022, 3}, true);
  ASSERT_EQ(T.N->GetNetXi().size(), 2u);
  EXPECT_EQ(T.N->ChercherNetDonnee(u"TTableCoursEssaiCS"), nullptr);
  ASSERT_TRUE(T.Base->Cours->GetPersistance());
  EXPECT_NE(T.N->ChercherNetDonnee(u"TTableSallesEssaiCS"), nullptr);
  // A name translator for older files.
  T.N->SetTraducteurNoms([](const String& A) { return A == u"SallesV1" ? String(u"TTableSallesEssaiCS") : A; });
  EXPECT_NE(T.N->ChercherNetDonnee(u"SallesV1"), nullptr);
}

TEST(NetBase, IdentifiantViderPourCopieClient) {
  TNetBaseTenueCore T;
  T.N->SetIdentifiant(u"{ABC}");
  T.N->AjouterEtat(cEtatNetBaseCopieClient);
  EXPECT_EQ(T.N->GetIdentifiant(), u"");
  T.N->RetirerEtat(cEtatNetBaseCopieClient);
  EXPECT_EQ(T.N->GetIdentifiant(), u"{ABC}");
}

TEST(NetBase, VersionSuperieureRefusee) {
  TNetBaseTenueCore T(0, {2023, 1, 0, 0});
  IPtr<IResultat> R;
  EXPECT_EQ(T.N->VerifierVersionOuverture(1, {2023, 2}, PBV_CY, R), -1);
  ASSERT_TRUE(R);
  EXPECT_EQ(R->GetMessage(), u"La base que vous souhaitez ouvrir a été enregistrée avec une version supérieure");
  R = nullptr;
  EXPECT_EQ(T.N->VerifierVersionOuverture(1, {2023, 1, 9}, PBV_CY, R), 0);
  EXPECT_EQ(T.N->VerifierVersionOuverture(-1, {2030, 1}, PBV_CY, R), 0);
  EXPECT_FALSE(R);
}

TEST(NetBase, FiltreCiblesNotifications) {
  TNetBaseTenueCore T;
  IAbonneInterlocuteur* F = T.N->GetFiltreCibles();
  const TGUID LCible = GUID("{11111111-2222-3333-4444-555555555555}");
  Boolean LAutorise = true;
  F->SurEnvoiNotification(nullptr, LCible, 0x40000, LAutorise);
  EXPECT_FALSE(LAutorise);
  LAutorise = true;
  F->SurEnvoiNotification(nullptr, LCible, 0x1, LAutorise);
  EXPECT_TRUE(LAutorise);
  T.N->CiblesImage().push_back(LCible);
  F->SurEnvoiNotification(nullptr, LCible, 0x40000, LAutorise);
  EXPECT_TRUE(LAutorise);
  F->SurSuppressionIdentifiantImage(LCible);
  EXPECT_TRUE(T.N->CiblesImage().empty());
}

TEST(NetBase, ObservateurEnEchecNArretePasLesSuivants) {
  TJournalEvenementsNetBase J;
  {
    TNetBaseTenueCore T;
    T.N->AjouterEvenement(TEvenementNetBase::De<TJournalEvenementsNetBase, &TJournalEvenementsNetBase::Levant>(&J));
    EXPECT_TRUE(T.N->AjouterEvenement(TEvenementNetBase::De<TJournalEvenementsNetBase, &TJournalEvenementsNetBase::Sur>(&J)));
    EXPECT_FALSE(T.N->AjouterEvenement(TEvenementNetBase::De<TJournalEvenementsNetBase, &TJournalEvenementsNetBase::Sur>(&J)));
    T.N->SetNomFichier(u"/tmp/base.cyb");
    T.N->SetNomFichier(u"/tmp/base.cyb");
  }
  EXPECT_EQ(J.Recus, (std::vector<TypeEvenementNetBase>{evt_NomBaseChange, evt_DestructionBase}));
}

TEST(NetBase, EcritureEnCoursEstUnDrapeau) {
  TNetBaseTenueCore T;
  EXPECT_TRUE(T.N->DebuterEcriture());
  EXPECT_FALSE(T.N->DebuterEcriture());
  EXPECT_TRUE(T.N->TerminerEcriture());
  EXPECT_TRUE(T.N->DebuterEcriture());
  EXPECT_TRUE(T.N->TransactionEnCours());  // creation value 1, state 24 off
  T.N->AjouterEtat(cEtatNetBaseSansTransaction);
  EXPECT_FALSE(T.N->TransactionEnCours());
}

// The NetBase hosts its base's transaction door.
TEST(NetBase, PorteDesTransactions) {
  TNetBaseTenueCore T;
  EXPECT_FALSE(T.N->GetBaseTransHote());
  T.N->InstallerTransactions();
  ASSERT_TRUE(T.N->GetBaseTransHote());
  EXPECT_EQ(T.Base->GetBaseTrans().get(), T.N->GetBaseTransHote().get());
  EXPECT_TRUE(T.N->GetGestionNetModifParametreBase());
  EXPECT_EQ(T.N->GetRangBase(), 1);
  EXPECT_FALSE(T.N->EstDetachee());
  IPtr<ITransactionBase> LTrans = T.Base->DemarrerTransaction(true);
  ASSERT_TRUE(LTrans);
  EXPECT_TRUE(LTrans->EstSimulation());
  LTrans->Rollback();
}
