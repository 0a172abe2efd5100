// The player of command streams: streams held back while updates are locked
// or a stream is being played, notification commands dropped when updates are
// unlocked, subscribers told before and after each stream, streams kept while
// a transaction is open and played before the next one, and failures.
#include <gtest/gtest.h>

#include <random>

#include "NetBaseTransEssai.h"
#include "foundation/base/Chaine.h"

using namespace cy;

namespace test_LectureEcritureCommandesModificationsTest {

// Records "avant <E>" / "apres <E>" with the subjects' count, and can send a
// stream of its own while one is being played.
class TAbonneFluxEssai : public TObjetInterfacable, public virtual IAbonneExecutionCommandesSurClient {
  CY_CLASSE(TAbonneFluxEssai, TObjetInterfacable)
  CY_INTERFACES(IAbonneExecutionCommandesSurClient)
 public:
  explicit TAbonneFluxEssai(TNetBaseTransEssai* ANetBase) : FNetBase(ANetBase) {}
  void SurAvantExecutionCommandes(Boolean E) override {
    Journal.push_back(u"avant " + IntToStr(E) + u" " + IntToStr(FNetBase->Base->Matieres->GetNombreArticles()));
    if (!FluxAEnvoyer.empty()) {
      TBytes L;
      L.swap(FluxAEnvoyer);
      FNetBase->Recevoir(L);
    }
  }
  void SurApresExecutionCommandes(Boolean E) override {
    Journal.push_back(u"apres " + IntToStr(E) + u" " + IntToStr(FNetBase->Base->Matieres->GetNombreArticles()));
  }
  std::vector<String> Journal;
  TBytes FluxAEnvoyer;

 private:
  TNetBaseTransEssai* FNetBase;
};

struct TFixtureLecteur {
  TFixtureLecteur() : Abonne(Construire<TAbonneFluxEssai>(&N)) {
    N.Invocateurs->GetInvocateur<IAbonneExecutionCommandesSurClient>()->Abonner(
        static_cast<IAbonneExecutionCommandesSurClient*>(Abonne.get()), false);
  }
  ~TFixtureLecteur() {
    N.Invocateurs->GetInvocateur<IAbonneExecutionCommandesSurClient>()->Desabonner(
        static_cast<IAbonneExecutionCommandesSurClient*>(Abonne.get()));
  }
  TBytes FluxCreation(const String& ANom) { return Serveur.FluxMatiere(Serveur.CreerMatiere(ANom)); }
  TBytes FluxNotification() {
    auto* C = Construire<TCommandeNotification>(Serveur.NetParametres);
    C->FNumeroMethode = 3;
    return TNetBaseTransEssai::Flux({C});
  }
  TNetBaseTransEssai N, Serveur;
  IPtr<TAbonneFluxEssai> Abonne;
};

}  // namespace test_LectureEcritureCommandesModificationsTest

TEST(LectureEcritureCommandes, FluxJoueEtEmetteurTransmis) {
  test_LectureEcritureCommandesModificationsTest::TFixtureLecteur F;
  const Cardinal LMaths = F.Serveur.CreerMatiere(u"Maths");
  F.N.Lecteur->LireCommandes(F.Serveur.FluxMatiere(LMaths), F.N.Invocateurs.get(), true);
  EXPECT_EQ(F.N.Matieres(), std::vector<String>{u"Maths"});
  // A modification and a deletion travel by Ident.
  TypeMatiereEssaiCS L = F.Serveur.Base->Matieres->GetValeur(LMaths);
  L.Nom = u"Mathématiques";
  F.Serveur.Base->Matieres->Modifier(LMaths, L);
  F.N.Recevoir(F.Serveur.FluxMatiere(LMaths, 1));
  EXPECT_EQ(F.N.Matieres(), std::vector<String>{u"Mathématiques"});
  F.N.Recevoir(F.Serveur.FluxSuppressionMatieres({LMaths}));
  EXPECT_TRUE(F.N.Matieres().empty());
  EXPECT_EQ(F.Abonne->Journal, (std::vector<String>{u"avant 1 0", u"apres 1 1", u"avant 0 1", u"apres 0 1",
                                                    u"avant 0 1", u"apres 0 0"}));
}

TEST(LectureEcritureCommandes, FluxVideAppelleLesAbonnesUneFois) {
  test_LectureEcritureCommandesModificationsTest::TFixtureLecteur F;
  F.N.Recevoir({});
  EXPECT_EQ(F.Abonne->Journal, (std::vector<String>{u"avant 0 0", u"apres 0 0"}));
}

TEST(LectureEcritureCommandes, VerrouillageRetientPuisRejoueSansNotifications) {
  test_LectureEcritureCommandesModificationsTest::TFixtureLecteur F;
  F.N.Lecteur->VerrouillerMAJ();
  F.N.Recevoir(F.FluxCreation(u"A"));
  // A stream with a notification command: dropped at unlocking, the rest applied.
  auto* LNotif = Construire<TCommandeNotification>(F.Serveur.NetParametres);
  const Cardinal LB = F.Serveur.CreerMatiere(u"B");
  F.N.Recevoir(TNetBaseTransEssai::Flux(
      {LNotif, Construire<TCommandeModificationArticleElementaire>(F.Serveur.NetMatieres, 0, LB)}));
  EXPECT_TRUE(F.N.Matieres().empty());
  EXPECT_EQ(F.N.Lecteur->NombreFluxRetenus(), 2);
  EXPECT_TRUE(F.Abonne->Journal.empty());
  F.N.Lecteur->DeverrouillerMAJ(F.N.Invocateurs.get());
  EXPECT_FALSE(F.N.Lecteur->EstVerrouillee());
  EXPECT_EQ(F.N.Matieres(), (std::vector<String>{u"A", u"B"}));
  // Played in arrival order, each told with AEstEmetteur False.
  EXPECT_EQ(F.Abonne->Journal, (std::vector<String>{u"avant 0 0", u"apres 0 1", u"avant 0 1", u"apres 0 2"}));
  // Unlocked, a notification command reaches its netdonnee, which refuses it here.
  EXPECT_THROW(F.N.Recevoir(F.FluxNotification()), EExceptionArretClientNecessaire);
}

TEST(LectureEcritureCommandes, FluxRecuPendantUnFluxRetenuPuisJoue) {
  test_LectureEcritureCommandesModificationsTest::TFixtureLecteur F;
  F.Abonne->FluxAEnvoyer = F.FluxCreation(u"Second");
  F.N.Recevoir(F.FluxCreation(u"Premier"));
  EXPECT_EQ(F.N.Matieres(), (std::vector<String>{u"Premier", u"Second"}));
  EXPECT_EQ(F.N.Lecteur->NombreFluxRetenus(), 0);
  EXPECT_EQ(F.Abonne->Journal, (std::vector<String>{u"avant 0 0", u"apres 0 1", u"avant 0 1", u"apres 0 2"}));
}

TEST(LectureEcritureCommandes, FluxGardesPendantUneTransactionJouesAvantLeSuivant) {
  test_LectureEcritureCommandesModificationsTest::TFixtureLecteur F;
  const TBytes L1 = F.FluxCreation(u"Un"), L2 = F.FluxCreation(u"Deux"), L3 = F.FluxCreation(u"Trois");
  IPtr<ITransactionBase> T = F.N.Base->DemarrerTransaction(true);
  F.N.Recevoir(L1);
  F.N.Recevoir(L2);
  EXPECT_EQ(F.N.Lecteur->NombreFluxNonJouesCarTransaction(), 2);
  EXPECT_TRUE(F.Abonne->Journal.empty());  // refused before anything was told or applied
  // Ended without the replay (as if no refusal had been marked): the next stream plays the kept ones first.
  dynamic_cast<TNetTransaction*>(T.get())->MarquerCommandeRefusee();
  F.N.Hote->Lecteur = nullptr;
  T->Rollback();
  F.N.Hote->Lecteur = F.N.Lecteur.get();
  EXPECT_TRUE(F.N.Matieres().empty());
  F.N.Recevoir(L3);
  EXPECT_EQ(F.N.Matieres(), (std::vector<String>{u"Deux", u"Trois", u"Un"}));
  EXPECT_EQ(F.Abonne->Journal, (std::vector<String>{u"avant 0 0", u"apres 0 1", u"avant 0 1", u"apres 0 2",
                                                    u"avant 0 2", u"apres 0 3"}));
  EXPECT_EQ(F.N.Lecteur->NombreFluxNonJouesCarTransaction(), 0);
}

TEST(LectureEcritureCommandes, CommandeEnEchecPuisLectureNormale) {
  test_LectureEcritureCommandesModificationsTest::TFixtureLecteur F;
  // A section that announces more bytes than the stream holds.
  TBytes LTronque = F.FluxCreation(u"Tronqué");
  LTronque.resize(LTronque.size() - 3);
  try {
    F.N.Recevoir(LTronque);
    ADD_FAILURE();
  } catch (const EExceptionArretClientNecessaire& E) {
    EXPECT_FALSE(E.Message().empty());
  }
  EXPECT_FALSE(F.N.Lecteur->EstEnLecture());
  EXPECT_EQ(F.Abonne->Journal, (std::vector<String>{u"avant 0 0", u"apres 0 0"}));
  F.N.Recevoir(F.FluxCreation(u"Suivant"));
  EXPECT_EQ(F.N.Matieres(), std::vector<String>{u"Suivant"});
  // A stream that the command player cannot even start on: bytes of no section at all.
  F.N.Recevoir(TBytes{1, 2});
  EXPECT_EQ(F.N.Matieres(), std::vector<String>{u"Suivant"});
}

TEST(LectureEcritureCommandes, DeverrouillagePendantUneTransaction) {
  test_LectureEcritureCommandesModificationsTest::TFixtureLecteur F;
  F.N.Lecteur->VerrouillerMAJ();
  F.N.Recevoir(F.FluxCreation(u"A"));
  IPtr<ITransactionBase> T = F.N.Base->DemarrerTransaction(false);
  // The replay is refused: updates stay locked and the stream is kept.
  EXPECT_THROW(F.N.Lecteur->DeverrouillerMAJ(F.N.Invocateurs.get()), EExceptionTraitementCommandeSousTransaction);
  EXPECT_TRUE(F.N.Lecteur->EstVerrouillee());
  EXPECT_EQ(F.N.Lecteur->NombreFluxRetenus(), 1);
  // The end of the transaction plays nothing while updates are locked.
  T->Commit();
  EXPECT_TRUE(F.N.Matieres().empty());
  F.N.Recevoir(F.FluxCreation(u"B"));
  EXPECT_EQ(F.N.Lecteur->NombreFluxRetenus(), 2);
  F.N.Lecteur->DeverrouillerMAJ(F.N.Invocateurs.get());
  EXPECT_EQ(F.N.Matieres(), (std::vector<String>{u"A", u"B"}));
  EXPECT_EQ(F.N.Lecteur->NombreFluxRetenus(), 0);
}

TEST(LectureEcritureCommandes, FluxAlteresAppliquesEntierementOuPasDuTout) {
  // A valid stream of three creations, a modification and a parameter change,
  // then damaged copies of it: each is either played whole or leaves the base
  // exactly as it was.
  TNetBaseTransEssai LServeur;
  const Cardinal LA = LServeur.CreerMatiere(u"Algèbre");
  const Cardinal LB = LServeur.CreerMatiere(u"Biologie");
  const Cardinal LC = LServeur.CreerMatiere(u"Chimie");
  auto* LParam = Construire<TCommandeModificationParametreBase>(LServeur.NetParametres, u"PARAMESSAI", 2);
  LParam->GetArguments().Ajouter(u"ADuree", InterfaceDe<ICustomParametre>(CreerParametreInteger(90, u"ADuree")));
  const TBytes LFlux = TNetBaseTransEssai::Flux(
      {Construire<TCommandeModificationArticleElementaire>(LServeur.NetMatieres, 0, LA),
       Construire<TCommandeModificationArticleElementaire>(LServeur.NetMatieres, 0, LB),
       Construire<TCommandeModificationArticleElementaire>(LServeur.NetMatieres, 0, LC), LParam,
       Construire<TCommandeSuppressionArticles>(LServeur.NetMatieres, std::vector<Cardinal>{LB})});
  std::mt19937 G(20);
  Integer LJoues = 0, LRefuses = 0;
  for (int I = 0; I < 400; ++I) {
    TBytes L = LFlux;
    switch (I % 4) {
      case 0: L[G() % L.size()] ^= static_cast<Byte>(1u << (G() % 8)); break;
      case 1: L.resize(G() % L.size()); break;
      case 2: L[G() % L.size()] = static_cast<Byte>(G()); break;
      default:
        for (int K = 0; K < 4; ++K) L[G() % L.size()] = 0xFF;
        break;
    }
    TNetBaseTransEssai N;
    N.CreerMatiere(u"Existante");
    try {
      N.Recevoir(L);
      ++LJoues;
    } catch (const EExceptionArretClientNecessaire&) {
      ++LRefuses;
      EXPECT_EQ(N.Matieres(), std::vector<String>{u"Existante"}) << I;
      EXPECT_EQ(N.Bloc->FDuree, 55) << I;
    }
    EXPECT_FALSE(N.Lecteur->EstEnLecture());
    EXPECT_FALSE(N.Porte->GetTransactionEnCours());
  }
  EXPECT_GT(LRefuses, 0);
  EXPECT_GT(LJoues, 0);
}
