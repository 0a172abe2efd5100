// The receiver of the main server's command streams: a stream reaches the
// NetBase's player through the base's invoker, flagged as this client's own
// only for the identifier of its link's proxies; empty streams, a NetBase
// without player and a destroyed NetBase play nothing.
#include "BaseEssai.h"
#include "NetBaseTransEssai.h"
#include "dataengine/GestionNotificationsCommandesModifications.h"
#include "foundation/base/Chaine.h"
#include "foundation/serialisation/GestionGlobaleEvenements.h"

namespace cy {
namespace test_GestionNotificationsCommandesModifications {

// A NetBase with transactions, as far as the receiver sees one: its command
// player and the rest of the host answered by the test host.
class TNetBaseAvecLecteur : public TNetBase, public virtual IHoteNetBaseTrans {
  CY_CLASSE(TNetBaseAvecLecteur, TNetBase)
  CY_INTERFACES(IHoteNetBaseTrans)
 public:
  TNetBaseAvecLecteur(TBaseXi* ABaseXi, IHoteNetBaseTrans* AHote)
      : TNetBase(0, ABaseXi, Byte(0), nullptr, nullptr), Hote(AHote) {}
  TBaseXi* GetBaseXiHote() override { return GetBaseXi(); }
  Boolean EstDetachee() override { return false; }
  Boolean GetTransmissionModifications() override { return false; }
  Boolean LectureFichierEnCours() override { return false; }
  void DebuterSessionDeTravail() override {}
  Boolean TransactionEnCoursNetBase() override { return false; }
  void SurChangementSimulation(Integer) override {}
  void EnregistrerBase() override {}
  TLectureEcritureCommandesModifications* GetLectureEcritureCommandes() override {
    return AvecLecteur ? Hote->GetLectureEcritureCommandes() : nullptr;
  }
  TGUID GetIdentifiantPremierInterlocuteur() override { return TGUID{}; }
  Integer GetRangBase() override { return 0; }
  String GetNomFichierBase() override { return GetNomFichier(); }
  Boolean EstChargee() override { return true; }
  TDictionnaireConvertisseurs* GetConvertisseurs() override { return nullptr; }
  IPtr<IBaseTrans> GetBaseTransHote() override { return Hote->GetBaseTransHote(); }
  IPtr<IGestionNetModifParametreBase> GetGestionNetModifParametreBase() override {
    return Hote->GetGestionNetModifParametreBase();
  }
  IHoteNetBaseTrans* Hote;
  bool AvecLecteur = true;
};

class TInterlocuteurNotif : public TObjetInterfacable, public virtual IInterlocuteur {
  CY_CLASSE(TInterlocuteurNotif, TObjetInterfacable)
  CY_INTERFACES(IInterlocuteur)
 public:
  TInterlocuteurNotif(Integer ARoles, TGUID AId) : Roles(ARoles), Id(AId) {}
  Integer GetRoles() override { return Roles; }
  TListeProxiesServicesInvocables& GetListeProxies() override { return FInvocateurs.ListeProxies(); }
  TGestionnaireInvocateursMultiplesCS& GetGestionnaireInvocateurs() override { return FInvocateurs; }
  IPtr<IContexteSerialisation> GetContexteSerialisationBase() override { return nullptr; }
  void SetContexteSerialisationBase(IContexteSerialisation*) override {}
  Boolean EstActif() override { return true; }
  void SetActif(Boolean) override {}
  Boolean EstImage() override { return false; }
  TGUID GetIdentifiant() override { return Id; }
  TArray<IPtr<IInterlocuteur>> GetInterlocuteursConnectes() override { return {}; }
  Boolean AjouterAbonne(IAbonneInterlocuteur*) override { return false; }
  Boolean EnleverAbonne(IAbonneInterlocuteur*) override { return false; }
  void ConnecterServices() override {}
  void DeconnecterServices() override {}
  Boolean ServicesConnectes() override { return true; }
  Integer Roles;
  TGUID Id;
  TGestionnaireInvocateursMultiplesCS FInvocateurs;
};

// Writes "avant <E>" and "apres <E>" for each stream played.
class TAbonneJeuEssai : public TObjetInterfacable, public virtual IAbonneExecutionCommandesSurClient {
  CY_CLASSE(TAbonneJeuEssai, TObjetInterfacable)
  CY_INTERFACES(IAbonneExecutionCommandesSurClient)
 public:
  void SurAvantExecutionCommandes(Boolean E) override { Journal.push_back(u"avant " + IntToStr(E)); }
  void SurApresExecutionCommandes(Boolean E) override { Journal.push_back(u"apres " + IntToStr(E)); }
  std::vector<String> Journal;
};

const TGUID cIdPair = GUID("{0C1B2A39-4857-4666-9788-A9BACBDCEDFE}");
const TGUID cIdAutre = GUID("{11111111-2222-4333-8444-555555555555}");

struct Banc {
  TNetBaseTransEssai Client, Serveur;
  IPtr<TInterlocuteurNotif> Premier{Construire<TInterlocuteurNotif>(4096, GUID("{AAAAAAAA-0000-4000-8000-000000000001}"))};
  IPtr<TInterlocuteurNotif> Pair{Construire<TInterlocuteurNotif>(2, cIdPair)};
  TNetBaseAvecLecteur* Net = nullptr;
  IPtr<TAbonneJeuEssai> Jeu{Construire<TAbonneJeuEssai>()};
  TGestionNotificationsCommandesModifications* Gestion = nullptr;
  Banc() {
    Net = Construire<TNetBaseAvecLecteur>(Client.Base.get(), static_cast<IHoteNetBaseTrans*>(Client.Hote.get()));
    Net->SetInterlocuteur(IPtr<IInterlocuteur>(Premier.get()));
    Premier->FInvocateurs.GetInvocateur<IAbonneExecutionCommandesSurClient>()->Abonner(
        static_cast<IAbonneExecutionCommandesSurClient*>(Jeu.get()), false);
    Gestion = TGestionNotificationsCommandesModifications::Creer(Net);
  }
  ~Banc() {
    if (Net) Net->Free();
  }
  // The main server's notification, as the channel delivers it to the base's invoker.
  void Notifier(const TBytes& AFlux, const TGUID& AId) {
    Premier->FInvocateurs.Invocateur<INotifieurCSCommandesModifications>()->SurNotificationCommandes(AFlux, AId);
  }
  TBytes FluxCreation(const String& ANom) { return Serveur.FluxMatiere(Serveur.CreerMatiere(ANom)); }
};

TEST(GestionNotificationsCommandesModifications, EnregistreeParmiLesObjetsDeLaBase) {
  Banc B;
  EXPECT_EQ(B.Client.Base->GetObjetParClasse<TGestionNotificationsCommandesModifications>(), B.Gestion);
  EXPECT_EQ(B.Premier->FInvocateurs.GetInvocateur<INotifieurCSCommandesModifications>()->NombreAbonnes(), 1);
  // One per base: a second one is refused and subscribes nothing.
  EXPECT_THROW(TGestionNotificationsCommandesModifications::Creer(B.Net), Exception);
  EXPECT_EQ(B.Premier->FInvocateurs.GetInvocateur<INotifieurCSCommandesModifications>()->NombreAbonnes(), 1);
}

TEST(GestionNotificationsCommandesModifications, FluxJoueAvecLeDrapeauDesProxiesPropres) {
  Banc B;
  // No link to the main server yet: never this client's own.
  B.Notifier(B.FluxCreation(u"Maths"), TGUID{});
  EXPECT_EQ(B.Client.Matieres(), std::vector<String>{u"Maths"});
  B.Net->SetInterlocuteurSecondaire(IPtr<IInterlocuteur>(B.Pair.get()));
  B.Notifier(B.FluxCreation(u"Physique"), cIdPair);
  B.Notifier(B.FluxCreation(u"Chimie"), cIdAutre);
  EXPECT_EQ(B.Client.Matieres(), (std::vector<String>{u"Chimie", u"Maths", u"Physique"}));
  EXPECT_EQ(B.Jeu->Journal,
            (std::vector<String>{u"avant 0", u"apres 0", u"avant 1", u"apres 1", u"avant 0", u"apres 0"}));
}

TEST(GestionNotificationsCommandesModifications, FluxVideOuSansLecteurNonJoue) {
  Banc B;
  B.Notifier(TBytes{}, TGUID{});
  EXPECT_TRUE(B.Jeu->Journal.empty());  // the player would have told its subscribers
  B.Net->AvecLecteur = false;
  B.Notifier(B.FluxCreation(u"Maths"), TGUID{});
  EXPECT_TRUE(B.Client.Matieres().empty());
  EXPECT_TRUE(B.Jeu->Journal.empty());
}

TEST(GestionNotificationsCommandesModifications, RienApresLaDestructionDeLaNetBase) {
  Banc B;
  const TBytes LFlux = B.FluxCreation(u"Maths");
  B.Net->Free();
  B.Net = nullptr;
  EXPECT_EQ(B.Gestion->GetNetBase(), nullptr);
  EXPECT_EQ(B.Premier->FInvocateurs.GetInvocateur<INotifieurCSCommandesModifications>()->NombreAbonnes(), 0);
  B.Gestion->SurNotificationCommandes(LFlux, TGUID{});
  EXPECT_TRUE(B.Client.Matieres().empty());
  // Still owned by the in-memory base, which frees it.
  EXPECT_EQ(B.Client.Base->GetObjetParClasse<TGestionNotificationsCommandesModifications>(), B.Gestion);
}

}  // namespace test_GestionNotificationsCommandesModifications
}  // namespace cy
