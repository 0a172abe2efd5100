// Answers to the main server's synchronisation checks against a fake peer:
// fingerprint and article numbers sent unless this client is in exclusive
// mode, the archive copy's name and folder, hostile folders and suffixes.
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>

#include "ServeurDonneesEssai.h"
#include "dataengine/BaseXi.h"
#include "dataengine/EmpreinteBaseXi.h"
#include "foundation/base/Chaine.h"
#include "foundation/runtime/EtatModeExclusif.h"
#include "foundation/serialisation/Resultat.h"
#include "foundation/serialisation/ServiceInvocable.h"
#include "net/NomPoste.h"
#include "net/VerificationsSynchronisationBase.h"

namespace cy {
namespace test_VerificationsSynchronisationBase {

namespace fs = std::filesystem;
using test_ServeurDonneesEssai::TInterlocuteurEssai;
using test_ServeurDonneesEssai::TRegistreEssai;

class TBaseVideVerif : public TBaseXi {
  CY_CLASSE(TBaseVideVerif, TBaseXi)
 public:
  using TBaseXi::TBaseXi;
  void CreerTables() override {}
};

// The main server's side: records what it receives.
class TServeurVerifEssai : public TServiceInvocable, public virtual IServiceVerificationsSynchronisationBaseAsync {
  CY_CLASSE(TServeurVerifEssai, TServiceInvocable)
  CY_INTERFACES(IServiceVerificationsSynchronisationBaseAsync)
 public:
  using TServiceInvocable::TServiceInvocable;
  void LancerSauvegardesPourVerification(const String&) override {}
  void DemanderEmpreintesBases() override {}
  void EnvoyerEmpreinteBase(Boolean ABaseServeur, const String& ADate, const TBytes& AEmpreinte,
                            const String& AInfos) override {
    ++Empreintes;
    BaseServeur = ABaseServeur;
    Date = ADate;
    Empreinte = AEmpreinte;
    Infos = AInfos;
  }
  void DemanderDetailsIdentsBase() override {}
  void EnvoyerDetailsIdentsBase(Boolean ABaseServeur, const String& ADate, const String& ADetails) override {
    ++Details;
    BaseServeur = ABaseServeur;
    Date = ADate;
    Detail = ADetails;
  }
  int Empreintes = 0, Details = 0;
  Boolean BaseServeur = false;
  String Date, Infos, Detail;
  TBytes Empreinte;

 protected:
  void DefinirProxies() override { AjouterProxyGenerique<IServiceVerificationsSynchronisationBaseAsync>(); }
};

class TEtatExclusifEssai : public TObjetInterfacable, public virtual IConsultationEtatModeExclusif {
  CY_CLASSE(TEtatExclusifEssai, TObjetInterfacable)
  CY_INTERFACES(IConsultationEtatModeExclusif)
 public:
  bool GetModeExclusifServeur() override { return Serveur; }
  bool GetModeExclusifClients(const TypeIdSession&) override { return false; }
  bool GetModeExclusifClient() override { return Client; }
  bool GetVerrouModeExclusifServeur() override { return Serveur; }
  bool GetVerrouModeExclusifClients(const TypeIdSession&) override { return false; }
  bool GetVerrouModeExclusifClient() override { return Verrou; }
  TypeActionExclusive GetActionModeExclusif() override { return AE_ChangementManuelMode; }
  bool GetModificationsValidees() override { return false; }
  TGUID GetIdInterlocuteurDemandeur() override { return TGUID{}; }
  Cardinal GetIdentUtilisateurDemandeur() override { return 0; }
  void ViderAbonnes() override {}
  TypeTableauInfosAnciensVerrous GetAnciensVerrousEnCours(TDateTime) override { return {}; }
  bool DeverrouillerNotificationsApplicatif() override { return false; }
  bool Serveur = false, Client = false, Verrou = false;
};

// Records the copies asked for, with the client-copy state at that moment,
// and writes them owner-only; AvecReelle: the NetBase's own save-as.
class TAbonneVerifEssai : public TAbonneVerificationsSynchronisationBase {
  CY_CLASSE(TAbonneVerifEssai, TAbonneVerificationsSynchronisationBase)
 public:
  using TAbonneVerificationsSynchronisationBase::TAbonneVerificationsSynchronisationBase;
  std::vector<String> Copies;
  std::vector<bool> EtatCopie;
  bool AvecReelle = false;

 protected:
  IPtr<IResultat> EnregistrerCopie(const String& ANom) override {
    if (AvecReelle) return TAbonneVerificationsSynchronisationBase::EnregistrerCopie(ANom);
    Copies.push_back(ANom);
    EtatCopie.push_back(GetNetBase()->AvecEtat(cEtatNetBaseCopieClient));
    return nullptr;
  }
};

struct Banc {
  TRegistreEssai Registre;
  TGestionnaireInvocateursMultiplesCS CoteServeur;
  TServeurVerifEssai* Serveur = Construire<TServeurVerifEssai>(&CoteServeur.ListeProxies());
  IPtr<TInterlocuteurEssai> Premier{Construire<TInterlocuteurEssai>(4096)};
  TBaseVideVerif* Base = Construire<TBaseVideVerif>(0);
  TNetBase* Net = nullptr;
  IPtr<TEtatExclusifEssai> Etat{Construire<TEtatExclusifEssai>()};
  fs::path Racine;
  TAbonneVerifEssai* Abonne = nullptr;

  explicit Banc(bool AvecInstance = false) {
    char LModele[] = "/tmp/cy_verifsync_XXXXXX";
    Racine = fs::path(::mkdtemp(LModele));
    if (AvecInstance) {
      IPtr<TInterlocuteurEssai> I(
          Construire<TInterlocuteurEssai>(2, GUID("{01234567-89AB-4CDE-8F01-23456789ABCD}")));
      Registre.Gestionnaire->Publier(I.get());
    }
    Premier->AjouterServiceDistant<IServiceVerificationsSynchronisationBaseAsync>(&CoteServeur.ListeProxies());
    Net = Construire<TNetBase>(0, Base, Byte(0), nullptr, nullptr);
    Net->SetInterlocuteur(IPtr<IInterlocuteur>(Premier.get()));
    Net->SetNomFichier(u"/srv/bases/Planning.ncy");
    Abonne = Construire<TAbonneVerifEssai>(Net, true, static_cast<IConsultationEtatModeExclusif*>(Etat.get()),
                                           UTF8ToString((Racine / "copies").string()));
  }
  ~Banc() {
    if (Net) Net->Free();
    Base->Free();  // frees the subscriber it owns
    std::error_code E;
    fs::remove_all(Racine, E);
  }
  IPtr<INotifieurVerificationsSynchronisationBase> Notifieur() {
    return Premier->GetGestionnaireInvocateurs().Invocateur<INotifieurVerificationsSynchronisationBase>();
  }
  String Copies() const { return UTF8ToString((fs::canonical(Racine) / "copies").string()); }
};

TEST(VerificationsSynchronisationBase, EmpreinteEtDetailsEnvoyesAuServeur) {
  Banc B;
  EXPECT_EQ(B.Base->GetObjetParClasse<TAbonneVerificationsSynchronisationBase>(), B.Abonne);
  B.Notifieur()->SurDemandeEmpreinteBase(u"2026-12-17 10:00");
  EXPECT_EQ(B.Serveur->Empreintes, 1);
  EXPECT_TRUE(B.Serveur->BaseServeur);  // no instance identifier
  EXPECT_EQ(B.Serveur->Date, u"2026-12-17 10:00");
  EXPECT_EQ(B.Serveur->Empreinte, CalculerEmpreinteBaseXiMinimale(*B.Base));
  EXPECT_EQ(B.Serveur->Empreinte.size(), 32u);
  EXPECT_EQ(B.Serveur->Infos, u"");
  B.Notifieur()->SurDemandeDetailIdentsBase(u"d2");
  EXPECT_EQ(B.Serveur->Details, 1);
  EXPECT_EQ(B.Serveur->Date, u"d2");
  EXPECT_EQ(B.Serveur->Detail, DecrireContenuBaseXi(*B.Base));
}

TEST(VerificationsSynchronisationBase, AvecIdentifiantDInstanceLaBaseNEstPasCelleDuServeur) {
  Banc B(true);
  EXPECT_EQ(GUIDToString(B.Abonne->GetIdentifiantInstance()), u"{01234567-89AB-4CDE-8F01-23456789ABCD}");
  B.Notifieur()->SurDemandeEmpreinteBase(u"d");
  EXPECT_FALSE(B.Serveur->BaseServeur);
  B.Notifieur()->SurDemandeDetailIdentsBase(u"d");
  EXPECT_FALSE(B.Serveur->BaseServeur);
}

TEST(VerificationsSynchronisationBase, PasDeReponseEnModeExclusif) {
  struct Cas {
    bool Client, Verrou, Serveur;
    int Attendu;
  };
  for (const Cas C : {Cas{true, false, false, 0}, Cas{false, true, false, 0}, Cas{false, false, true, 1}}) {
    Banc B;
    B.Etat->Client = C.Client;
    B.Etat->Verrou = C.Verrou;
    B.Etat->Serveur = C.Serveur;
    B.Notifieur()->SurDemandeEmpreinteBase(u"d");
    B.Notifieur()->SurDemandeDetailIdentsBase(u"d");
    EXPECT_EQ(B.Serveur->Empreintes, C.Attendu);
    EXPECT_EQ(B.Serveur->Details, C.Attendu);
  }
}

TEST(VerificationsSynchronisationBase, NomDeLArchiveEtEtatCopieClient) {
  {
    Banc B;
    B.Notifieur()->SurDemandeSauvegardeBaseClient(u"", u"A1");
    ASSERT_EQ(B.Abonne->Copies.size(), 1u);
    EXPECT_EQ(B.Abonne->Copies[0], B.Copies() + u"/Planning_" + GetNomCompletPoste() + u"_A1.arch");
    EXPECT_TRUE(B.Abonne->EtatCopie[0]);
    EXPECT_FALSE(B.Net->AvecEtat(cEtatNetBaseCopieClient));
    // The test file left nothing behind; the folder is owner-only.
    EXPECT_TRUE(fs::is_empty(B.Racine / "copies"));
    struct stat S {};
    ASSERT_EQ(::stat((B.Racine / "copies").c_str(), &S), 0);
    EXPECT_EQ(S.st_mode & 0777, 0700u);
  }
  {
    Banc B(true);
    B.Notifieur()->SurDemandeSauvegardeBaseClient(u"", u"A1");
    ASSERT_EQ(B.Abonne->Copies.size(), 1u);
    EXPECT_EQ(B.Abonne->Copies[0], B.Copies() + u"/Planning_" + GetNomCompletPoste() +
                                       u"_{01234567-89AB-4CDE-8F01-23456789ABCD}_A1.arch");
  }
}

TEST(VerificationsSynchronisationBase, DossierDuServeurSeulementDansLeDossierConfigure) {
  Banc B;
  fs::create_directories(B.Racine / "dehors");
  fs::create_directories(B.Racine / "copies");
  fs::create_directory_symlink(B.Racine / "dehors", B.Racine / "copies" / "lien");
  const String LCopies = B.Copies();
  struct Cas {
    String Demande;
    String Attendu;
  };
  const Cas LCas[] = {
      {u"sous", LCopies + u"/sous"},                         // relative: created inside
      {LCopies + u"/abs/x", LCopies + u"/abs/x"},            // absolute inside
      {u"../dehors", LCopies},                               // climbs out
      {u"sous/../../dehors", LCopies},
      {UTF8ToString((B.Racine / "dehors").string()), LCopies},  // absolute outside
      {u"/tmp", LCopies},
      {u"lien", LCopies},                                    // a link leading out
      {u"lien/plus", LCopies},
      {u"a\x01" u"b", LCopies},                              // control character
      {u"", LCopies},
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(UTF8Encode(C.Demande));
    EXPECT_EQ(B.Abonne->DossierCopie(C.Demande), C.Attendu);
  }
  EXPECT_FALSE(fs::exists(B.Racine / "dehors" / "plus"));
  EXPECT_TRUE(fs::is_empty(B.Racine / "dehors"));
}

TEST(VerificationsSynchronisationBase, SuffixesHostilesRefuses) {
  Banc B;
  for (const String& S : {String(u"a/b"), String(u"a\\b"), String(u".."), String(u"x..y"), String(u"a\nb"),
                         String(u"a\x7F")}) {
    SCOPED_TRACE(UTF8Encode(S));
    EXPECT_THROW(B.Notifieur()->SurDemandeSauvegardeBaseClient(u"", S), Exception);
  }
  EXPECT_TRUE(B.Abonne->Copies.empty());
  EXPECT_FALSE(B.Net->AvecEtat(cEtatNetBaseCopieClient));
  EXPECT_TRUE(SuffixeCopieAcceptable(u"A1"));
  EXPECT_TRUE(SuffixeCopieAcceptable(u"2026-12-17.1"));
}

TEST(VerificationsSynchronisationBase, EchecDeLaCopieRemonteEtLEtatEstRetire) {
  Banc B;
  B.Abonne->AvecReelle = true;  // this NetBase has no base file to copy with
  try {
    B.Notifieur()->SurDemandeSauvegardeBaseClient(u"", u"A1");
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Erreur écriture base");
  }
  EXPECT_FALSE(B.Net->AvecEtat(cEtatNetBaseCopieClient));
}

TEST(VerificationsSynchronisationBase, SansDossierConfigureRienNEstEcrit) {
  Banc B;
  IPtr<TAbonneVerifEssai> A(Construire<TAbonneVerifEssai>(B.Net, false, nullptr, String()));
  EXPECT_THROW(A->SurDemandeSauvegardeBaseClient(u"/tmp", u"A1"), Exception);
  EXPECT_TRUE(A->Copies.empty());
}

TEST(VerificationsSynchronisationBase, ApresLaDestructionDeLaNetBase) {
  Banc B;
  B.Net->Free();
  B.Net = nullptr;
  EXPECT_EQ(B.Abonne->GetNetBase(), nullptr);
  B.Notifieur()->SurDemandeSauvegardeBaseClient(u"", u"A1");  // nothing to save
  EXPECT_TRUE(B.Abonne->Copies.empty());
}

}  // namespace test_VerificationsSynchronisationBase
}  // namespace cy
