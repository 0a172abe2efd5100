// Subscriptions by role to the connection of an interlocutor: which records a
// connection reaches, the connection told at once on subscription, the
// disconnection without interlocutor, the release of the whole list; and the
// feature-activation client that follows the main server's notifications.
#include "ServeurDonneesEssai.h"
#include "net/AbonnementsInterlocuteur.h"
#include "net/ActivationFonctionnaliteClient.h"

namespace cy {
namespace test_AbonnementsInterlocuteur {

using test_ServeurDonneesEssai::TInterlocuteurEssai;
using test_ServeurDonneesEssai::TRegistreEssai;

// The watched interlocutor: keeps its listeners and raises their events.
class TInterlocuteurSurveille : public TInterlocuteurEssai {
  CY_CLASSE(TInterlocuteurSurveille, TInterlocuteurEssai)
 public:
  using TInterlocuteurEssai::TInterlocuteurEssai;
  Boolean AjouterAbonne(IAbonneInterlocuteur* A) override {
    for (const auto& L : Abonnes)
      if (L.get() == A) return false;
    Abonnes.emplace_back(A);
    return true;
  }
  Boolean EnleverAbonne(IAbonneInterlocuteur* A) override {
    return std::erase_if(Abonnes, [&](const IPtr<IAbonneInterlocuteur>& L) { return L.get() == A; }) > 0;
  }
  void Connexion(IInterlocuteur* A) {
    for (const auto& L : TArray<IPtr<IAbonneInterlocuteur>>(Abonnes)) L->SurConnexion(A);
  }
  void Deconnexion(IInterlocuteur* A) {
    for (const auto& L : TArray<IPtr<IAbonneInterlocuteur>>(Abonnes)) L->SurDeconnexion(A);
  }
  TArray<IPtr<IAbonneInterlocuteur>> Abonnes;
};

IPtr<TInterlocuteurEssai> Interlocuteur(Integer ARoles) {
  return IPtr<TInterlocuteurEssai>(Construire<TInterlocuteurEssai>(ARoles));
}

// A subscriber that writes each call: "+r" or "-r" (r: roles of the
// interlocutor, 0 for none), separated by spaces.
class TAbonneBrut : public TObjetInterfacable, public virtual IAbonneNotifCS {
  CY_CLASSE(TAbonneBrut, TObjetInterfacable)
  CY_INTERFACES(IAbonneNotifCS)
 public:
  void SignalerConnexion(Boolean AConnecte, IInterlocuteur* A) override {
    Journal += (Journal.empty() ? "" : " ") + std::string(AConnecte ? "+" : "-") +
               std::to_string(A ? A->GetRoles() : 0);
  }
  std::string Journal;
};

// A descendant of the base class, writing what reaches it.
class TAbonneJournal : public TAbonneNotifCS {
  CY_CLASSE(TAbonneJournal, TAbonneNotifCS)
 public:
  std::string Journal;

 protected:
  void SurChangementConnexion(Boolean AConnecte, IInterlocuteur* A) override {
    Journal += (Journal.empty() ? "" : " ") + std::string(AConnecte ? "+" : "-") +
               std::to_string(A ? A->GetRoles() : 0);
  }
};

// Writes its one-letter name at each call.
class TAbonneOrdre : public TObjetInterfacable, public virtual IAbonneNotifCS {
  CY_CLASSE(TAbonneOrdre, TObjetInterfacable)
  CY_INTERFACES(IAbonneNotifCS)
 public:
  TAbonneOrdre(std::string* AOrdre, char ANom) : Ordre(AOrdre), Nom(ANom) {}
  void SignalerConnexion(Boolean, IInterlocuteur*) override { *Ordre += Nom; }
  std::string* Ordre;
  char Nom;
};

struct Banc {
  TRegistreEssai Registre;
  IPtr<TInterlocuteurSurveille> Surveille{Construire<TInterlocuteurSurveille>(1)};
  IPtr<TAbonneurInterlocuteur> Abonneur{Construire<TAbonneurInterlocuteur>(Surveille.get())};
  IPtr<TAbonneBrut> Nouveau() { return IPtr<TAbonneBrut>(Construire<TAbonneBrut>()); }
};

TEST(AbonneurInterlocuteur, UnEnregistrementServiParLesInterlocuteursQuiPortentTousSesRoles) {
  struct Cas {
    Integer Roles;
    const char* Attendu8;
    const char* Attendu4;
    const char* Attendu12;
  };
  const Cas LCas[] = {{8, "+8", "", ""}, {12, "+12", "+12", "+12"}, {4, "", "+4", ""}, {2, "", "", ""}};
  for (const Cas& C : LCas) {
    SCOPED_TRACE(C.Roles);
    Banc B;
    const auto A8 = B.Nouveau(), A4 = B.Nouveau(), A12 = B.Nouveau();
    B.Abonneur->Abonner(8, 4, A8.get());
    B.Abonneur->Abonner(4, 1, A4.get());
    B.Abonneur->Abonner(12, 4, A12.get());
    EXPECT_EQ(B.Abonneur->GetAbonnements().size(), 3u);
    const auto I = Interlocuteur(C.Roles);
    B.Surveille->Connexion(I.get());
    EXPECT_EQ(A8->Journal, C.Attendu8);
    EXPECT_EQ(A4->Journal, C.Attendu4);
    EXPECT_EQ(A12->Journal, C.Attendu12);
  }
}

TEST(AbonneurInterlocuteur, OrdreDesEnregistrementsPuisDesAbonnes) {
  Banc B;
  std::string LOrdre;
  const IPtr<IAbonneNotifCS> A(Construire<TAbonneOrdre>(&LOrdre, 'a')), C(Construire<TAbonneOrdre>(&LOrdre, 'c')),
      D(Construire<TAbonneOrdre>(&LOrdre, 'd'));
  B.Abonneur->Abonner(4, 0, A.get());
  B.Abonneur->Abonner(8, 0, C.get());
  B.Abonneur->Abonner(4, 0, D.get());  // the record of 4 comes first, with both of its subscribers
  B.Surveille->Connexion(Interlocuteur(12).get());
  EXPECT_EQ(LOrdre, "adc");
  // Unsubscribing removes that subscriber from that role only.
  B.Abonneur->Desabonner(8, A.get());
  B.Abonneur->Desabonner(4, A.get());
  B.Abonneur->Desabonner(16, A.get());
  LOrdre.clear();
  B.Surveille->Deconnexion(Interlocuteur(12).get());
  EXPECT_EQ(LOrdre, "dc");
  EXPECT_EQ(B.Abonneur->GetAbonnements().size(), 2u);  // records stay, even emptied
}

TEST(AbonneurInterlocuteur, ConnexionExistanteAnnonceeALAbonnement) {
  Banc B;
  const auto LServeur = B.Registre.Publier(8);
  const auto A = B.Nouveau();
  B.Abonneur->Abonner(8, 4, A.get());
  EXPECT_EQ(A->Journal, "+8");
  // Told again only at the next connection.
  B.Abonneur->Abonner(16, 4, B.Nouveau().get());
  EXPECT_EQ(A->Journal, "+8");
  B.Surveille->Connexion(LServeur.get());
  EXPECT_EQ(A->Journal, "+8 +8");
}

TEST(AbonneurInterlocuteur, ConnexionExistanteTrouveeParLeRoleDeSecours) {
  Banc B;
  const auto LRelais = B.Registre.Publier(4);
  LRelais->FConnectes.emplace_back(Interlocuteur(2).get());
  LRelais->FConnectes.emplace_back(Interlocuteur(12).get());
  const auto A = B.Nouveau(), Rien = B.Nouveau();
  B.Abonneur->Abonner(8, 4, A.get());
  EXPECT_EQ(A->Journal, "+12");
  B.Abonneur->Abonner(32, 16, Rien.get());  // neither the role nor the relay: nothing, no error
  EXPECT_EQ(Rien->Journal, "");
}

TEST(AbonneNotifCS, DeconnexionSansInterlocuteurApresUneConnexionSeulement) {
  const IPtr<TAbonneJournal> A(Construire<TAbonneJournal>());
  A->SignalerConnexion(false, nullptr);  // never connected: nothing
  EXPECT_EQ(A->Journal, "");
  const auto I = Interlocuteur(8);
  A->SignalerConnexion(true, I.get());
  EXPECT_EQ(A->GetInterlocuteurConnecte().get(), static_cast<IInterlocuteur*>(I.get()));
  A->SignalerConnexion(false, nullptr);  // the interlocutor of that connection
  EXPECT_EQ(A->Journal, "+8 -8");
  EXPECT_FALSE(A->GetInterlocuteurConnecte());
  A->SignalerConnexion(false, nullptr);  // forgotten: nothing more
  EXPECT_EQ(A->Journal, "+8 -8");
  A->SignalerConnexion(false, Interlocuteur(12).get());  // a named interlocutor is passed on
  EXPECT_EQ(A->Journal, "+8 -8 -12");
}

TEST(AbonneurInterlocuteur, LibererDeconnecteToutLeMondeEtCesseDEcouter) {
  Banc B;
  const auto Brut = B.Nouveau();
  const IPtr<TAbonneJournal> Connecte(Construire<TAbonneJournal>()), Jamais(Construire<TAbonneJournal>());
  B.Abonneur->Abonner(8, 4, Brut.get());
  B.Abonneur->Abonner(8, 4, Connecte.get());
  B.Abonneur->Abonner(2, 1, Jamais.get());
  B.Surveille->Connexion(Interlocuteur(8).get());
  ASSERT_EQ(B.Surveille->Abonnes.size(), 1u);
  B.Abonneur->Liberer();
  EXPECT_EQ(Brut->Journal, "+8 -0");        // told without interlocutor
  EXPECT_EQ(Connecte->Journal, "+8 -8");    // the base class gives the connected one
  EXPECT_EQ(Jamais->Journal, "");           // never connected: ignored
  EXPECT_TRUE(B.Surveille->Abonnes.empty());
  EXPECT_TRUE(B.Abonneur->GetAbonnements().empty());
  B.Surveille->Connexion(Interlocuteur(8).get());
  EXPECT_EQ(Brut->Journal, "+8 -0");
}

TEST(AbonneurInterlocuteur, LaDestructionLibere) {
  TRegistreEssai Registre;
  const IPtr<TInterlocuteurSurveille> S(Construire<TInterlocuteurSurveille>(1));
  const IPtr<TAbonneBrut> A(Construire<TAbonneBrut>());
  {
    const IPtr<IAbonneurInterlocuteur> L(Construire<TAbonneurInterlocuteur>(S.get()));
    L->Abonner(8, 4, A.get());
    EXPECT_EQ(S->Abonnes.size(), 1u);
  }
  EXPECT_EQ(A->Journal, "-0");
  EXPECT_TRUE(S->Abonnes.empty());
}

// ---- Feature activation ----------------------------------------------------------------------------

void Notifier(TInterlocuteurEssai& AServeur, TArray<String> ANoms) {
  AServeur.GetGestionnaireInvocateurs().Invocateur<INotifCSActivationFonctionnalite>()->SurModification(ANoms);
}

Integer Abonnes(TInterlocuteurEssai& AServeur) {
  return AServeur.GetGestionnaireInvocateurs().GetInvocateur<INotifCSActivationFonctionnalite>()->NombreAbonnes();
}

TEST(ActivationFonctionnaliteClient, SuitLesNotificationsDuServeurConnecte) {
  Banc B;
  const auto LServeur = B.Registre.Publier(8);
  const IPtr<TActivationFonctionnaliteClient> C(Construire<TActivationFonctionnaliteClient>(B.Abonneur.get(), 8, 4));
  EXPECT_EQ(Abonnes(*LServeur), 1);  // subscribed at once: the server was there
  Notifier(*LServeur, {u"Alpha", u"Beta"});
  EXPECT_TRUE(C->EstActive(u"Alpha"));
  EXPECT_TRUE(C->EstActive(u"Beta"));
  Notifier(*LServeur, {u"Beta", u"Gamma"});  // the set is replaced, not merged
  EXPECT_FALSE(C->EstActive(u"Alpha"));
  EXPECT_TRUE(C->EstActive(u"Beta"));
  EXPECT_TRUE(C->EstActive(u"Gamma"));
  Notifier(*LServeur, {});
  EXPECT_FALSE(C->EstActive(u"Beta"));
  // The server leaves: the client stops listening to it; it comes back: again.
  B.Surveille->Deconnexion(LServeur.get());
  EXPECT_EQ(Abonnes(*LServeur), 0);
  B.Surveille->Connexion(LServeur.get());
  EXPECT_EQ(Abonnes(*LServeur), 1);
  Notifier(*LServeur, {u"Delta"});
  EXPECT_TRUE(C->EstActive(u"Delta"));
}

TEST(ActivationFonctionnaliteClient, UnServeurDUnAutreRoleNEstPasEcoute) {
  Banc B;
  const IPtr<TActivationFonctionnaliteClient> C(Construire<TActivationFonctionnaliteClient>(B.Abonneur.get(), 8, 4));
  const auto LAutre = Interlocuteur(4);
  B.Surveille->Connexion(LAutre.get());
  EXPECT_EQ(Abonnes(*LAutre), 0);
  Notifier(*LAutre, {u"Alpha"});
  EXPECT_FALSE(C->EstActive(u"Alpha"));
}

TEST(ActivationFonctionnaliteClient, SeDesabonneSousLeRoleDeSonAbonnement) {
  Banc B;
  const auto LServeur = B.Registre.Publier(8);
  {
    const IPtr<TActivationFonctionnaliteClient> C(
        Construire<TActivationFonctionnaliteClient>(B.Abonneur.get(), 8, 4));
    ASSERT_EQ(B.Abonneur->GetAbonnements().size(), 1u);
    EXPECT_EQ(B.Abonneur->GetAbonnements()[0].Role, 8);
    EXPECT_EQ(B.Abonneur->GetAbonnements()[0].Abonnes.size(), 1u);
  }
  // Gone from the record of 8 and from the server's invoker.
  EXPECT_TRUE(B.Abonneur->GetAbonnements()[0].Abonnes.empty());
  EXPECT_EQ(Abonnes(*LServeur), 0);
  // Later connections reach nobody and nothing fails.
  B.Surveille->Connexion(LServeur.get());
  EXPECT_EQ(Abonnes(*LServeur), 0);
}

}  // namespace test_AbonnementsInterlocuteur
}  // namespace cy
