// The interface declarations of the application, server, notification, right
// and local interfaces: positions and parameters of their descriptions against
// the catalogue, loopback calls through proxy and dispatch for each parameter
// shape, every declared GUID, and the byte form of the login answer.
#include <gtest/gtest.h>

#include "OutilsServicesTest.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "domain/interfaces/I_AutomateClient.h"
#include "domain/interfaces/I_ActionneurRecuperationDocSignature.h"
#include "domain/interfaces/I_ActionneurSynchroEtatSignatureElec.h"
#include "domain/interfaces/I_CallbackFinFabricationFlux.h"
#include "domain/interfaces/I_DroitGestionNotifsApplicatives.h"
#include "domain/interfaces/I_DroitGestionSecuriteUTI.h"
#include "domain/interfaces/I_DroitGestionServeur.h"
#include "domain/interfaces/I_DroitHebergement.h"
#include "domain/interfaces/I_DroitsAdministration.h"
#include "domain/interfaces/I_DroitsAdministrationMetier.h"
#include "domain/interfaces/I_DroitsImportExportBaseProduit.h"
#include "domain/interfaces/I_ExtensionModuleClientsCY.h"
#include "domain/vocabulaire/I_FournisseurIdentService.h"
#include "domain/interfaces/I_FournisseurNumeroClient.h"
#include "domain/interfaces/I_GestionDeconnexionApplicatif.h"
#include "domain/vocabulaire/I_GestionFormatDuree.h"
#include "domain/interfaces/I_GestionIHMSecurisationCompte.h"
#include "domain/interfaces/I_GestionIdleClientCY.h"
#include "domain/interfaces/I_GestionReponseLogin.h"
#include "domain/interfaces/I_GestionSecurisationCompteServeur.h"
#include "domain/interfaces/I_GestionUtilisateurAssistance.h"
#include "domain/interfaces/I_GestionnaireDroitModifMdPUtilisateur.h"
#include "domain/interfaces/I_InfosPublicationEnCours.h"
#include "domain/interfaces/I_ParametresRechercheUDP.h"
#include "domain/interfaces/I_PersonnalisationRubriqueProduit.h"
#include "domain/interfaces/I_RequetesVisuIndividu.h"
#include "domain/interfaces/NotifAS_AdministrationApplicatifServeur.h"
#include "domain/interfaces/NotifAS_ConfirmationConnexionPosteDifferent.h"
#include "domain/interfaces/NotifCP_NotificationApplicative.h"
#include "domain/interfaces/NotifCY_DeconnexionDuServeurAuControleur.h"
#include "domain/interfaces/NotifCY_IndispoRessourceCS.h"
#include "domain/interfaces/NotifCY_ModificationParametreBaseLibelle.h"
#include "domain/interfaces/NotifCY_ParametresTemps.h"
#include "domain/interfaces/NotifUTI_ModificationsBaseUTI.h"
#include "domain/interfaces/ServiceASConnexionServeurCY.h"
#include "domain/interfaces/ServiceASGestionUtilisateurs.h"
#include "domain/interfaces/ServiceASInfoServeur.h"
#include "domain/interfaces/ServiceAdministrationApplicatifServeur.h"
#include "domain/interfaces/ServiceApp_GestionChiffrementASymCertificatBasNiveau.h"
#include "domain/interfaces/ServiceApp_GestionModeExclusifAsync.h"
#include "domain/interfaces/ServiceApp_LoginBrenva.h"
#include "domain/interfaces/ServiceApp_LoginClientsServeursSecondaires.h"
#include "domain/interfaces/ServiceApp_RecupBaseUtilisateurs.h"
#include "domain/interfaces/ServiceApp_SignalementCallbackRaisonDeconnexion.h"
#include "domain/interfaces/ServiceApp_SignalementChargementBase.h"
#include "domain/interfaces/ServiceApp_SystemeFichiersADistance.h"
#include "domain/interfaces/ServiceUTI_ImportBaseUtilisateurs.h"
#include "domain/interfaces/ServiceUTI_PolitiqueSecurite.h"
#include "domain/interfaces/ServiceUTI_ServeurSecondaire.h"
#include "foundation/base/Chaine.h"
#include "foundation/security/ChaineChiffree.h"
#include "foundation/security/Droits.h"
#include "foundation/security/SessionUtilisateur.h"
#include "foundation/serialisation/InfoServiceInvocableAuto.h"
#include "foundation/serialisation/ServiceInvocable.h"

namespace cy::test_InterfacesDeclarees {

// ---- Descriptions against the catalogue ----------------------------------------------------------

// The operations of a described interface in slot order from 3 ("Reservee<n>"
// for a reserved slot), each as Name(parameters) with the result first.
String Signature(const IPtr<IInfoServiceInvocable>& D) {
  String R;
  for (Integer I = 3; I < D->GetNombreMethodes(); ++I) {
    TInfoMethodeServiceInvocable* M = D->GetMethode(I);
    R += (I > 3 ? u" " : u"") + M->Nom + u"(";
    for (Integer K = 0; K < M->GetNombreParametres(); ++K) R += (K ? u"," : u"") + M->GetInfoParametre(K)->Nom;
    R += u")";
  }
  return R;
}

using test_OutilsServices::Desc;

struct CasCatalogue {
  IPtr<IInfoServiceInvocable> (*Description)();
  const char16_t* Attendu;
};

TEST(InterfacesDeclarees, OperationsEtParametresDansLOrdreDuCatalogue) {
  const CasCatalogue LCas[] = {
      {&Desc<IServiceAdministrationApplicatifServeur>,
       u"StopperApplication() AffecterLibelles(ANom,ADescriptif) GetConfigRapportErreur(Result) "
       u"SetConfigRapportErreur(ActiveAuto) GenererException()"},
      {&Desc<IServiceLoginClientsServeursSecondaires>,
       u"PartagerJetonLogin(ANouvelIdInterlocuteurLogin,AJetonLogin) FermerSessionUtilisateurDId(AJetonLogin)"},
      {&Desc<ICallbackRaisonDeconnexion>, u"SurDeconnexionParLeServeur(AMode)"},
      {&Desc<IServiceSignalementCallbackRaisonDeconnexion>, u"FournirCallback(ACallback)"},
      {&Desc<IServiceSignalementChargementBase>,
       u"SignalerDechargementBasePubliee() SignalerChargementBaseLocale() SignalerChargementBasePubliee(AIdInterlocuteurCible)"},
      {&Desc<IServiceGestionChiffrementAsymCertificatBasNiveau>,
       u"Chiffrer(Result,AFluxAChiffrer,AStrategieCertificatChiffrement,AEmpreinteSha1CertificatUtilise) "
       u"Dechiffrer(Result,AFluxChiffre,AEmpreinteSha1) "
       u"RecupererInfosDechiffrementAESRSA(AEmpreinteCertificatUtilise,AInfosAESChiffreesEnRSA,AChiffreur) "
       u"RecupererInfosDechiffrementAESRSAPourDestinataire(ANomDestinataire,AInfosAESChiffreesEnRSA,AChiffreur) "
       u"RecupererInfosChiffrementAESRSA(AChiffreur,AEmpreinteCertificatAUtiliser,AInfosAESChiffreesEnRSAAUtiliser)"},
      {&Desc<IServiceRecupBaseUtilisateurs>,
       u"RecupererBaseUtilisateurs(Result,AIdCibleCommandesModification,ACallbackFinFabricationFlux) "
       u"RecupererFichierProfils(Result,ANomFichier)"},
      {&Desc<ICallbackWorkerServiceSystemeFichiersADistance>,
       u"GetInfosServeur(ACallback,ACallbackAttente) GetPartageMemorises(ACallback,ACallbackAttente) "
       u"TestAccesChemin(AChemin,ACheminEstUnFichier,AVerifierDroitEcrire,ACallback,ACallbackAttente) "
       u"GetRepertoiresFils(ARepertoirePere,AFichiersCaches,ACallback,ACallbackAttente) "
       u"GetRepertoiresEtFichiers(ARepertoirePere,AFiltres,AFichiersCaches,ACallback,ACallbackAttente) "
       u"CreerDossier(ADossierPere,ANouveauRepertoire,ACallback) "
       u"RenommerDossier(ADossierPere,AAncienNom,ANouveauNom,ACallback) "
       u"EditerPartage(ANomPartage,APartage,ACallback) RecupererContenuFichier(AChemin,ACallback,ACallbackAttente) "
       u"EnregistrerContenuFichier(AChemin,AContenu,ACallback)"},
      {&Desc<IServiceSystemeFichiersADistance>,
       u"EnregistrementCible(ACible,AWorker) GetInfosServeur(ACible,ACallback,ACallbackAttente) "
       u"GetPartageMemorises(ACible,ACallback,ACallbackAttente) "
       u"TestAccesChemin(ACible,AChemin,ACheminEstUnFichier,AVerifierDroitEcrire,ACallback,ACallbackAttente) "
       u"GetRepertoiresFils(ACible,ARepertoirePere,AFichiersCaches,ACallback,ACallbackAttente) "
       u"GetRepertoiresEtFichiers(ACible,ARepertoirePere,AFiltres,AFichiersCaches,ACallback,ACallbackAttente) "
       u"CreerDossier(ACible,ADossierPere,ANouveauRepertoire,ACallback) "
       u"RenommerDossier(ACible,ADossierPere,AAncienNom,ANouveauNom,ACallback) "
       u"EditerPartage(ACible,ANomPartage,APartage,ACallback) "
       u"RecupererContenuFichier(ACible,AChemin,ACallback,ACallbackAttente) "
       u"EnregistrerContenuFichier(ACible,AChemin,AContenu,ACallback)"},
      {&Desc<IServiceImportBaseUtilisateurs>,
       u"RecupererDonnees(Result,ABaseUtilisateurs,AGenresClientMetierSupportes,AOptionsRecuperation,"
       u"ANbGroupesUtilisateursCrees,ANbGroupesUtilisateursModifies,ANbUtilisateursCrees,ANbUtilisateursModifies,"
       u"AIdentifierPrenoms) "
       u"FusionnerDonnees(Result,ABaseUtilisateurs,AGenresClientMetierSupportes,AOptionsRecuperation,"
       u"ANbGroupesUtilisateursCrees,ANbGroupesUtilisateursModifies,ANbUtilisateursCrees,ANbUtilisateursModifies)"},
      {&Desc<IServiceASGestionUtilisateurs>,
       u"RecupererOptionsGenerationMotDePasse(ATailleMin,AOptions) "
       u"CreerPremierSuperAdministrateur(ANom,APrenom,ALogin,AMotDePasse)"},
      {&Desc<IServiceASConnexionServeurSecondaireCY>,
       u"GetParametresConnexion(Result) GetInfosEtatConnexion(Result) Reservee5() InitialiserParametres() "
       u"SetAdresseIP(AAdresseIP) SetPortTCP(APortTCP) SeConnecter(ALogin,AMotDePasse,AConfirmations) SeDeconnecter()"},
      {&Desc<IServiceASInfoServeur>, u"GetInformations(Result)"},
      {&Desc<IServiceGestionModeExclusifAsync>,
       u"SignalerNouveauClientPourModeExclusif(ACallback) SignalerBonneReceptionBasePubliee()"},
      {&Desc<INotifCSInfosPublicationEnCours>, u"SurModification(AConfiguration)"},
      {&Desc<INotifNotificationApplicative>,
       u"SurCreationNotificationApplicativeEnBase(ANumeroNotificationApplicative) SurMarquageLuPourCible(ANumeroCible) "
       u"SurSuppressionNotification(ANumeroNotificationApplicative) SurSuppressionTableauCibles(ANumerosCible) "
       u"SurModificationTableauCibles(ANumeroNotificationApplicative,ANumerosCibleAjoutees,ANumerosCibleSupprimees)"},
      {&Desc<INotifieurCSAdministrationApplicatifServeur>, u"SurChangementsLibelles(ANom,ADescriptif)"},
      {&Desc<ICallbackFinFabricationFlux>, u"SurFinTraitementServeur()"},
      {&Desc<INotificationCSConfirmationConnexionPosteDifferent>,
       u"SurDemandeConfirmationPosteOuAdressesIP(AChangementPoste,AAncienNomMachine,ANouveauNomMachine,"
       u"AChangementAdressesIP,AListeAnciennesAdressesIP,AListeNouvellesAdressesIP) "
       u"SurDemandeConfirmationReInitialisationAdresseEcoute(AAncienneAdresseIPEcoute,"
       u"APlusieursAdressesIPEcoutePossibles)"},
      {&Desc<INotifCYDeconnexionDuServeurAuControleur>,
       u"SignalerPerteConnexionAuControleur(ADelaiAvantArretEnMinutes) SignalerRetablissementConnexionAuControleur()"},
      {&Desc<INotifIndispoRessourceCS>, u"ApresModificationIndispoRessource(AIdentRessource)"},
      {&Desc<INotifieurModificationParametreBaseLibelle>, u"ApresModificationParametreBaseLibelle()"},
      {&Desc<INotifParametreTemps>,
       u"FinChangementPremiereDateAvecRollBack() FinChangementNombreSemaineAvecRollBack()"},
      {&Desc<INotifieurCSBesoinSynchroUTIBaseProduit>,
       u"SurBesoinSynchroUtilisateurs() SurBesoinSynchroGroupeUtilisateurs() SurBesoinSynchroAffectationUtilisateur() "
       u"SurBesoinSynchroFamille() SurBesoinSynchroSousFamille() SurBesoinSynchroRelationFamille()"},
      {&Desc<INotifieurCSGestionJetonsUTI>,
       u"Reservee3() SurChangementEtatServeurDonnees(AIdInterlocuteurLocal,AIdInterlocuteurDistant,"
       u"AGUIDServeurDonnees,AEtat) SurChangementEtatServeurSecondaire(AIdInterlocuteurLocal,"
       u"AIdInterlocuteurDistant,AEtat)"},
      {&Desc<INotifieurCSModificationDonneesRAMUTI>,
       u"SurModificationEtatServeurDonnees(ANumeroServeurDonnees,AEtat,AUtilisePar) "
       u"SurModificationEtatServeurSecondaire(ANumeroServeurSecondaire,AEtat,AUtilisePar)"},
      {&Desc<INotifieurCSChangementEtatServeursUTI>, u"SurChangementEtatServeursUTI()"},
  };
  for (const CasCatalogue& C : LCas) {
    const IPtr<IInfoServiceInvocable> D = C.Description();
    EXPECT_EQ(D->GetMethode(0)->Nom, u"QueryInterface");
    EXPECT_EQ(D->GetMethode(1)->Nom, u"_AddRef");
    EXPECT_EQ(D->GetMethode(2)->Nom, u"_Release");
    EXPECT_EQ(Signature(D), C.Attendu) << UTF8Encode(D->GetNom());
  }
  // The longer ones by count and by a few positions.
  const IPtr<IInfoServiceInvocable> S = Desc<IServiceServeurSecondaire>();
  ASSERT_EQ(S->GetNombreMethodes(), 3 + 16);
  EXPECT_EQ(S->GetMethode(12)->Nom, u"ModifierAdressesIpLocalesDonnees");
  EXPECT_EQ(S->GetMethode(18)->Nom, u"SupprimerTableau");
  const IPtr<IInfoServiceInvocable> P = Desc<IServicePolitiqueSecurite>();
  ASSERT_EQ(P->GetNombreMethodes(), 3 + 11);
  EXPECT_EQ(P->GetMethode(3)->GetNombreParametres(), 10);
  EXPECT_EQ(P->GetMethode(13)->Nom, u"ReInitialiserParDefaut");
}

TEST(InterfacesDeclarees, PositionsReserveesOccupeesEtResultatEnPremier) {
  // The reserved slot keeps the slots after it where the peers expect them.
  const IPtr<IInfoServiceInvocable> C = Desc<IServiceASConnexionServeurSecondaireCY>();
  ASSERT_EQ(C->GetNombreMethodes(), 11);
  EXPECT_EQ(C->GetMethode(5)->Nom, u"Reservee5");
  EXPECT_EQ(C->GetMethode(5)->GetNombreParametres(), 0);
  EXPECT_EQ(C->GetMethode(6)->Nom, u"InitialiserParametres");
  EXPECT_EQ(C->GetMethode(10)->Nom, u"SeDeconnecter");
  const IPtr<IInfoServiceInvocable> J = Desc<INotifieurCSGestionJetonsUTI>();
  ASSERT_EQ(J->GetNombreMethodes(), 6);
  EXPECT_EQ(J->GetMethode(3)->Nom, u"Reservee3");
  EXPECT_EQ(J->GetMethode(4)->Nom, u"SurChangementEtatServeurDonnees");

  // A function: "Result" first, out mode.
  const IPtr<IInfoServiceInvocable> G = Desc<IServiceGestionChiffrementAsymCertificatBasNiveau>();
  TInfoMethodeServiceInvocable* LChiffrer = G->GetMethode(3);
  ASSERT_TRUE(LChiffrer->AvecValeurRetour);
  EXPECT_EQ(LChiffrer->GetInfoParametre(0)->Nom, u"Result");
  EXPECT_EQ(LChiffrer->GetInfoParametre(0)->ModesAPriori, (TypeModesParametre{mpSortant, mpParReference}));
  EXPECT_EQ(LChiffrer->GetInfoParametre(1)->ModesAPriori, (TypeModesParametre{mpEntrant, mpParReference}));
  EXPECT_EQ(LChiffrer->GetInfoParametre(2)->ModesAPriori, TypeModesParametre{mpEntrant});
  EXPECT_EQ(LChiffrer->GetInfoParametre(3)->ModesAPriori, (TypeModesParametre{mpSortant, mpParReference}));
  // A procedure has no "Result".
  EXPECT_FALSE(C->GetMethode(7)->AvecValeurRetour);
  EXPECT_EQ(C->GetMethode(7)->GetInfoParametre(0)->Nom, u"AAdresseIP");

  // Asynchronous interfaces hold only inputs.
  EXPECT_TRUE(Desc<IServiceGestionModeExclusifAsync>()->EstSansSortie(true));
}

// The local interfaces: identity and number of operations only.
TEST(InterfacesDeclarees, InterfacesLocalesNombreDOperationsEtParent) {
  static_assert(IInfosPublicationEnCours::NombreOperations_ == 7);
  static_assert(IRequetesVisuDestinataire::NombreOperations_ == 10);
  static_assert(IRequetesVisuIndividu::NombreOperations_ == 2);
  static_assert(std::is_base_of_v<IRequetesVisuDestinataire, IRequetesVisuIndividu>);
  static_assert(IAutomateClient::NombreOperations_ == 11);
  static_assert(IGestionSecurisationCompteServeur::NombreOperations_ == 31);
  static_assert(IGestionFormatDuree::NombreOperations_ == 0 && IOutilDureeCP::NombreOperations_ == 3);
  static_assert(std::is_base_of_v<IOutilDureeCP, IGestionFormatDuree>);
  static_assert(std::is_base_of_v<IDroitAccesStandard, IDroitMatiere>);
  EXPECT_EQ(TRegistreInterfacesService::Chercher(IAutomateClient::IID), nullptr);  // no proxy nor dispatch
  EXPECT_NE(TRegistreInterfacesService::Chercher(INotifParametreTemps::IID), nullptr);
}

// ---- Loopback through proxy and dispatch ----------------------------------------------------------

// The client side of an interface whose calls reach a proxy list as bytes.
using test_OutilsServices::Boucle;

// Out parameters and an open array of strings.
class TServeurSecondaireEssai : public TServiceInvocable, public virtual IServiceServeurSecondaire {
  CY_CLASSE(TServeurSecondaireEssai, TServiceInvocable)
  CY_INTERFACES(IServiceServeurSecondaire)
 public:
  using TServiceInvocable::TServiceInvocable;
  void Creer(Cardinal ANumeroServeurDonnees, TypeGenreServeurSecondaire AGenre, String const& ANomPublie,
             String const& ARacine, Cardinal& ANumeroCree) override {
    FTrace = IntToStr(static_cast<Integer>(ANumeroServeurDonnees)) + u"/" + IntToStr(static_cast<Integer>(AGenre)) +
             u"/" + ANomPublie + u"/" + ARacine + u"/" + IntToStr(static_cast<Integer>(ANumeroCree));
    ANumeroCree = ANumeroServeurDonnees + 1000;
  }
  void CreerAvecGUID(Cardinal, String const&, TypeGenreServeurSecondaire, String const&, String const&,
                     Cardinal&) override {}
  void ModifierNomPublie(Cardinal, String const&) override {}
  void ModifierAdresseIpEcouteDonnees(Cardinal, String const&) override {}
  void ModifierPortTcpEcouteDonnees(Cardinal, Word APort) override { FPort = APort; }
  void ModifierAdresseIpEcouteAdminDonnees(Cardinal, String const&) override {}
  void ModifierPortTcpEcouteAdminDonnees(Cardinal, Word) override {}
  void ModifierChiffre(Cardinal, Boolean) override {}
  void ModifierRacine(Cardinal, String const&) override {}
  void ModifierAdressesIpLocalesDonnees(Cardinal ANumero, TTableauOuvert<String> const& AAdressesIp) override {
    FTrace = IntToStr(static_cast<Integer>(ANumero)) + u":";
    for (const String& A : AAdressesIp) FTrace += u"[" + A + u"]";
  }
  void ModifierNomMachineLocaleDonnees(Cardinal, String const&) override {}
  void ModifierUrlPubliqueDonnees(Cardinal, String const&) override {}
  void ModifierPortTcpPublicDonnees(Cardinal, Word) override {}
  void SupprimerAssociationPosteHote(Cardinal) override {}
  void Supprimer(Cardinal) override {}
  void SupprimerTableau(TTableauOuvert<Cardinal> const& ATableau) override {
    FTrace.clear();
    for (Cardinal N : ATableau) FTrace += IntToStr(static_cast<Integer>(N)) + u";";
  }
  String FTrace;
  Word FPort = 0;

 protected:
  void DefinirProxies() override { AjouterProxyGenerique<IServiceServeurSecondaire>(); }
};

TEST(BoucleInterfacesDeclarees, ParametresOutEtTableauOuvertDeTextes) {
  TListeProxiesServicesInvocables LServeur;
  auto* S = Construire<TServeurSecondaireEssai>(&LServeur);
  Boucle<IServiceServeurSecondaire> B(&LServeur);
  ASSERT_TRUE(B.Client);
  Cardinal LNumero = 77;  // an out parameter arrives empty
  B.Client->Creer(5, GSS_ServeurServiceWeb, u"Publié", u"racine", LNumero);
  EXPECT_EQ(LNumero, 1005u);
  EXPECT_EQ(S->FTrace, u"5/" + IntToStr(static_cast<Integer>(GSS_ServeurServiceWeb)) + u"/Publié/racine/0");
  const String LAdresses[] = {u"10.0.0.1", u"", u"fe80::1"};
  B.Client->ModifierAdressesIpLocalesDonnees(9, TTableauOuvert<String>(LAdresses, 3));
  EXPECT_EQ(S->FTrace, u"9:[10.0.0.1][][fe80::1]");
  B.Client->ModifierAdressesIpLocalesDonnees(9, TTableauOuvert<String>());
  EXPECT_EQ(S->FTrace, u"9:");
  const TArray<Cardinal> LNumeros{4, 0xFFFFFFFFu};
  B.Client->SupprimerTableau(LNumeros);
  EXPECT_EQ(S->FTrace, u"4;-1;");
  B.Client->ModifierPortTcpEcouteDonnees(1, 65535);
  EXPECT_EQ(S->FPort, 65535);
}

// Records by reference (const ref and const) and records as results.
class TConnexionEssai : public TServiceInvocable, public virtual IServiceASConnexionServeurSecondaireCY {
  CY_CLASSE(TConnexionEssai, TServiceInvocable)
  CY_INTERFACES(IServiceASConnexionServeurSecondaireCY)
 public:
  using TServiceInvocable::TServiceInvocable;
  TypeParametresConnexion GetParametresConnexion() override { return FParametres; }
  TypeInfosEtatInformationsConnexion GetInfosEtatConnexion() override { return {true, false, true, false, true}; }
  void InitialiserParametres() override {}
  void SetAdresseIP(String const& A) override { FParametres.AdresseIp = A; }
  void SetPortTCP(Word APort) override { FParametres.PortTcp = APort; }
  void SeConnecter(TypeLoginOffusque const& ALogin, TypeMotDePasseOffusque const& AMotDePasse,
                   TypeConfirmationSurConnexion const& AConfirmations) override {
    FLogin = ALogin.EnClair();
    FMotDePasse = AMotDePasse.EnClair();
    FModeLogin = ALogin.ModeComparaison;
    FConfirmations = AConfirmations;
  }
  void SeDeconnecter() override {}
  TypeParametresConnexion FParametres;
  String FLogin, FMotDePasse;
  TypeModeComparaison FModeLogin;
  TypeConfirmationSurConnexion FConfirmations;

 protected:
  void DefinirProxies() override { AjouterProxyGenerique<IServiceASConnexionServeurSecondaireCY>(); }
};

TEST(BoucleInterfacesDeclarees, EnregistrementsParReferenceEtEnResultat) {
  TListeProxiesServicesInvocables LServeur;
  auto* S = Construire<TConnexionEssai>(&LServeur);
  Boucle<IServiceASConnexionServeurSecondaireCY> B(&LServeur);
  B.Client->SeConnecter(TypeLoginOffusque::Create(u"  Jean.Dupont"), TypeMotDePasseOffusque::Create(u"mdp é"),
                        TypeConfirmationSurConnexion{false, true});
  EXPECT_EQ(S->FLogin, u"Jean.Dupont");
  EXPECT_EQ(S->FMotDePasse, u"mdp é");
  EXPECT_EQ(S->FModeLogin, TypeLoginOffusque::Create(u"x").ModeComparaison);
  EXPECT_FALSE(S->FConfirmations.ConfirmerChangementPosteOuAdressesIP);
  EXPECT_TRUE(S->FConfirmations.ConfirmerReInitialisationAdresseIPEcoute);

  B.Client->SetAdresseIP(u"192.168.1.20");
  B.Client->SetPortTCP(4430);
  const TypeParametresConnexion P = B.Client->GetParametresConnexion();
  EXPECT_EQ(P.AdresseIp, u"192.168.1.20");
  EXPECT_EQ(P.PortTcp, 4430);
  const TypeInfosEtatInformationsConnexion E = B.Client->GetInfosEtatConnexion();
  EXPECT_TRUE(E.Actif);
  EXPECT_FALSE(E.EnRecherche);
  EXPECT_TRUE(E.Connecte);
  EXPECT_FALSE(E.ReconnexionAutomatique);
  EXPECT_TRUE(E.GUIDNonValide);

  // The reserved slot is refused by the dispatch; the slot after it answers.
  IPtr<IContexteSerialisation> C(Construire<TContexteSerialisation>());
  EXPECT_ANY_THROW(LServeur.InvoquerService(IServiceASConnexionServeurSecondaireCY::IID, 5, {}, {}, nullptr, C.get(), 0));
  EXPECT_NO_THROW(LServeur.InvoquerService(IServiceASConnexionServeurSecondaireCY::IID, 6, {}, {}, nullptr, C.get(), 0));
}

// A callback interface: it travels as a serialisable object, and the serving
// side calls the one it receives.
class TCallbackRaisonEssai : public TObjetSerialisable, public virtual ICallbackRaisonDeconnexion {
  CY_CLASSE(TCallbackRaisonEssai, TObjetSerialisable)
  CY_INTERFACES(ICallbackRaisonDeconnexion)
 public:
  using TObjetSerialisable::TObjetSerialisable;
  void Serialiser(IFormatter* F, TypeClasseFormatSerialisation) override {
    F->WriteString(FNom);
    F->WriteInteger(FNumero);
  }
  void Deserialiser(IFormatter* F, TypeClasseFormatSerialisation) override {
    FNom = F->ReadString();
    FNumero = F->ReadInteger();
  }
  void SurDeconnexionParLeServeur(TypeModeDeconnexionApplicatif AMode) override { FModes.push_back(AMode); }
  String FNom;
  Integer FNumero = 0;
  TArray<TypeModeDeconnexionApplicatif> FModes;
};

class TSignalementEssai : public TServiceInvocable, public virtual IServiceSignalementCallbackRaisonDeconnexion {
  CY_CLASSE(TSignalementEssai, TServiceInvocable)
  CY_INTERFACES(IServiceSignalementCallbackRaisonDeconnexion)
 public:
  using TServiceInvocable::TServiceInvocable;
  void FournirCallback(IPtr<ICallbackRaisonDeconnexion> const& ACallback) override {
    FRecu = ACallback;
    if (ACallback) ACallback->SurDeconnexionParLeServeur(static_cast<TypeModeDeconnexionApplicatif>(1));
  }
  IPtr<ICallbackRaisonDeconnexion> FRecu;

 protected:
  void DefinirProxies() override { AjouterProxyGenerique<IServiceSignalementCallbackRaisonDeconnexion>(); }
};

TEST(BoucleInterfacesDeclarees, InterfaceDeRappel) {
  TObjetSerialisable::DeclarerMetaInfoClasse<TCallbackRaisonEssai>();
  TListeProxiesServicesInvocables LServeur;
  auto* S = Construire<TSignalementEssai>(&LServeur);
  Boucle<IServiceSignalementCallbackRaisonDeconnexion> B(&LServeur);
  auto* LCallback = Construire<TCallbackRaisonEssai>();
  const IPtr<ICallbackRaisonDeconnexion> LRef(LCallback);
  LCallback->FNom = u"poste 12";
  LCallback->FNumero = -3;
  B.Client->FournirCallback(LRef);
  ASSERT_TRUE(S->FRecu);
  auto* LRecu = dynamic_cast<TCallbackRaisonEssai*>(S->FRecu.get());
  ASSERT_NE(LRecu, nullptr);
  EXPECT_NE(LRecu, LCallback);  // a copy made on the serving side
  EXPECT_EQ(LRecu->FNom, u"poste 12");
  EXPECT_EQ(LRecu->FNumero, -3);
  ASSERT_EQ(LRecu->FModes.size(), 1u);
  EXPECT_EQ(static_cast<Integer>(LRecu->FModes[0]), 1);
  // No callback at all.
  B.Client->FournirCallback(nullptr);
  EXPECT_FALSE(S->FRecu);
}

// ---- GUIDs ------------------------------------------------------------------------------------------

struct CasGuid {
  const char16_t* Nom;
  TGUID Attendu;
  TGUID Declare;
};
#define CY_CAS_GUID(I, G) CasGuid{u"" #I, GUID(G), I::IID}

// Each interface of the catalogue with the GUID it gives (those declared by
// other units are checked here against it).
const CasGuid kCatalogue[] = {
    CY_CAS_GUID(IServiceServeurSecondaire, "{F8ACB6FC-5761-41FD-ABA9-C9E725C5EE16}"),
    CY_CAS_GUID(IServiceAdministrationApplicatifServeur, "{FC1D84A2-E778-405E-9634-58BD2834E883}"),
    CY_CAS_GUID(IServiceLoginClientsServeursSecondaires, "{6C243461-FF71-44ED-90D1-83B05A89994E}"),
    CY_CAS_GUID(ICallbackRaisonDeconnexion, "{46F9390B-08DF-4A71-9C63-614D06D18A59}"),
    CY_CAS_GUID(IServiceSignalementCallbackRaisonDeconnexion, "{AAAAF087-42EB-4B92-91B0-DF43E91A7EAA}"),
    CY_CAS_GUID(IServiceSignalementChargementBase, "{524B6DB2-EF1F-4DE7-92DB-CA6CC21237D5}"),
    CY_CAS_GUID(IServiceGestionChiffrementAsymCertificatBasNiveau, "{7E4ACDAC-E6E0-4C65-9162-913D3EEB589D}"),
    CY_CAS_GUID(IServiceRecupBaseUtilisateurs, "{36EB0F29-70FF-42FF-953B-CBBAC0981170}"),
    CY_CAS_GUID(ICallbackAccesChemin, "{00000000-0000-0000-0000-000000000000}"),
    CY_CAS_GUID(ICallbackContenuFichier, "{00000000-0000-0000-0000-000000000000}"),
    CY_CAS_GUID(ICallbackListeRepertoiresEtFichiers, "{00000000-0000-0000-0000-000000000000}"),
    CY_CAS_GUID(ICallbackListeRepertoire, "{00000000-0000-0000-0000-000000000000}"),
    CY_CAS_GUID(ICallbackPartageMemorises, "{00000000-0000-0000-0000-000000000000}"),
    CY_CAS_GUID(ICallbackInfoServeur, "{00000000-0000-0000-0000-000000000000}"),
    CY_CAS_GUID(ICallbackWorkerServiceSystemeFichiersADistance, "{DA1A6ECD-9B07-43CF-8BB3-A675001098E1}"),
    CY_CAS_GUID(IServiceSystemeFichiersADistance, "{A3D3C499-56E2-42F8-83B7-6D1A35AA2205}"),
    CY_CAS_GUID(IServiceImportBaseUtilisateurs, "{03638431-D4AB-4983-9913-2CD19A3CC7D0}"),
    CY_CAS_GUID(IServiceASGestionUtilisateurs, "{44FFB2C3-5A04-4964-AE38-CD34CAE9872D}"),
    CY_CAS_GUID(IServicePolitiqueSecurite, "{AAA18F8B-3357-494D-8C4F-84F3627B1B9B}"),
    CY_CAS_GUID(IServiceASConnexionServeurSecondaireCY, "{32060722-DD42-45C8-82C5-75A500BAA878}"),
    CY_CAS_GUID(IServiceASInfoServeur, "{A3BB5FF4-5780-4E48-A64F-BD3ECF94C40D}"),
    CY_CAS_GUID(IServiceGestionModeExclusifAsync, "{B540D64E-2204-AA3A-8AF6-6A680F8322AA}"),
    CY_CAS_GUID(INotifCSInfosPublicationEnCours, "{009B50D3-E966-4E55-A809-EA0C15A431F6}"),
    CY_CAS_GUID(IInfosPublicationEnCours, "{2463493C-9A37-4A3C-B6AF-2548135862A8}"),
    CY_CAS_GUID(IGestionReponseLogin, "{2522D93A-E12C-46FE-935D-43C748058A82}"),
    CY_CAS_GUID(IFournisseurIdentService, "{22535715-C280-405F-AF91-939546723468}"),
    CY_CAS_GUID(IDroitSignatureElectronique, "{C454514F-5073-4E2A-954F-5A3A69FE319E}"),
    CY_CAS_GUID(IActionneurRecuperationDocSignature, "{022A2993-75F8-4845-A497-21EF553A48FE}"),
    CY_CAS_GUID(IActionneurSynchroEtatSignatureElec, "{3D704D46-5218-44DD-966D-458F9E09EC08}"),
    CY_CAS_GUID(INotifNotificationApplicative, "{9B3CDE45-6F45-4812-8441-E1CBF983972A}"),
    CY_CAS_GUID(IRequetesVisuDestinataire, "{614F5A15-4A17-4711-B894-5D03648AACA4}"),
    CY_CAS_GUID(IRequetesVisuIndividu, "{9DEDFAE7-75A6-41E8-8CAD-9B07F67580FF}"),
    CY_CAS_GUID(IDroitAdministrationUtilisateurs, "{05186F99-023E-4DD9-9810-74E544722F51}"),
    CY_CAS_GUID(IDroitZUR, "{1D13134F-3D08-4AD5-96DD-262A0D0C9F54}"),
    CY_CAS_GUID(IDroitGestionNotifsApplicatives, "{701CD231-8E63-4CC7-A45C-79817769F54C}"),
    CY_CAS_GUID(IDroitGestionSecuriteUTI, "{C1E4043C-15CC-4E09-AEE4-AC0EC6D9633C}"),
    CY_CAS_GUID(IDroitGestionServeur, "{5703DEC5-7F40-49E4-A69D-1D51D2933776}"),
    CY_CAS_GUID(IDroitHebergement, "{951B6418-A962-4C93-9981-A8329BE84D7D}"),
    CY_CAS_GUID(INotifieurCSAdministrationApplicatifServeur, "{8CFD7C80-73CF-43DB-AEF4-5FA976B79266}"),
    CY_CAS_GUID(IAutomateClient, "{2D304E6E-B410-4266-A011-768C76A222F0}"),
    CY_CAS_GUID(IDroitAccesStandard, "{F45884DC-593D-4468-80CE-D34B584FAA93}"),
    CY_CAS_GUID(IDroitAdministrationServeur, "{25E3ADB4-351E-461F-A611-ECC3B2520674}"),
    CY_CAS_GUID(IDroitsAdministration, "{1857E434-45B4-4456-8F9D-8A271E0E2BD2}"),
    CY_CAS_GUID(IDroitsAdministrationMetier, "{C90C7ADC-436D-4B0C-B726-9BF0AE5FF4D4}"),
    CY_CAS_GUID(IFournisseurNumeroClient, "{BBFA67EE-D86B-4BFB-9C52-49E6EC616EF1}"),
    CY_CAS_GUID(IDroitAbonneChargementBase, "{6A32F0F6-81E5-4E69-90A1-BA22B518D103}"),
    CY_CAS_GUID(IGestionDeconnexionApplicatif, "{0C43B79B-5126-47E0-9DD0-6815B91E8C85}"),
    CY_CAS_GUID(IGestionnaireDroitModifMdPUtilisateur, "{63B0050F-3FB3-4958-9862-F79541D927A8}"),
    CY_CAS_GUID(IParametresRechercheUDP, "{51342C3F-467A-4CB2-8A75-69018AF6CE6D}"),
    CY_CAS_GUID(ICallbackFinFabricationFlux, "{39E23D1A-CB80-4114-A944-4D86A67AE2D3}"),
    CY_CAS_GUID(INotificationCSConfirmationConnexionPosteDifferent, "{01CB12FF-7D01-4EF6-9D36-D6C39B7AEDE5}"),
    CY_CAS_GUID(INotifCYDeconnexionDuServeurAuControleur, "{8D61C038-8B0F-4136-8C5E-0B2F17B810A9}"),
    CY_CAS_GUID(IExtensionModuleClientDonneesCY, "{0E1E5B08-C3C5-4835-B321-DCCE8427C989}"),
    CY_CAS_GUID(IGestionIdleClient, "{DCADAA70-4CC8-4DE0-A5E6-5FB456AD7DC0}"),
    CY_CAS_GUID(IDroitMatiere, "{2CF254C9-281E-448B-ADB4-CEC907B7C3B1}"),
    CY_CAS_GUID(INotifIndispoRessourceCS, "{469D6161-883F-494A-9514-315974F1046D}"),
    CY_CAS_GUID(INotifieurModificationParametreBaseLibelle, "{15B9574A-B549-468D-9FE1-D360B459C440}"),
    CY_CAS_GUID(INotifParametreTemps, "{27987DD1-93C3-4A38-BD7E-D84549400813}"),
    CY_CAS_GUID(IFournisseurChiffreurs, "{721658EA-D3EE-40C4-AFBF-AF89CE610F62}"),
    CY_CAS_GUID(INotifieurCSBesoinSynchroUTIBaseProduit, "{669359C3-F0D9-49B0-AD1F-B0BCB71780FD}"),
    CY_CAS_GUID(INotifieurCSGestionJetonsUTI, "{E9B8E5C0-2D72-4757-BDA0-ACCD7334A235}"),
    CY_CAS_GUID(INotifieurCSModificationDonneesRAMUTI, "{FCC3F918-EAC3-400E-BCF5-EBDC47F39E50}"),
    CY_CAS_GUID(INotifieurCSChangementEtatServeursUTI, "{358FF820-E4A8-4A5F-ADDC-2ECE02745CD2}"),
    CY_CAS_GUID(IDroitsImportExportBaseProduit, "{A64C83D2-9F19-40AC-A989-4996E7CB7097}"),
    CY_CAS_GUID(IGestionUtilisateurAssistance, "{C821CAB0-2812-40E6-8845-D2E78F7847F5}"),
    CY_CAS_GUID(IPersonnalisationRubriqueProduit, "{5847B753-444B-4027-A69C-45B71DDB364E}"),
    CY_CAS_GUID(IGestionIHMSecurisationCompte, "{68338CC6-6366-42E7-AA40-9F31CB5E9BEA}"),
    CY_CAS_GUID(IGestionSecurisationCompteServeur, "{59EB816C-3A10-4683-80D3-A209BC038500}"),
    CY_CAS_GUID(IGestionFormatDuree, "{C077FFEB-BDBD-4773-8FE8-0AFA5267C7D6}"),
};

// Interfaces the catalogue uses without a valid GUID, with the name-based one
// of docs/GUIDS.md and the reason.
struct CasRemplacement {
  const char16_t* Nom;
  TGUID Guid;
  TGUID Declare;
  const char16_t* Raison;
};
const CasRemplacement kRemplacements[] = {
    {u"IOutilDureeCP", GUID("{160CD51B-2AF0-56E2-98C1-881EED77EBDB}"), IOutilDureeCP::IID,
     u"none given: the shared duration tool is used as a parent without its GUID"},
};

const std::set<String> kReferencesMethodes = {u"ICallbackAccesChemin",      u"ICallbackContenuFichier",
                                              u"ICallbackListeRepertoiresEtFichiers", u"ICallbackListeRepertoire",
                                              u"ICallbackPartageMemorises", u"ICallbackInfoServeur",
                                              u"TCallbackFinFabricationFluxNetBase"};
// The answer callbacks of the sign-in exchanges are method references too.
bool EstReferenceMethode(const String& N) {
  return kReferencesMethodes.count(N) != 0 || N.rfind(u"ICallbackEmargement_", 0) == 0;
}

TEST(GuidsDesInterfaces, CatalogueValideUniqueEtRemplacementsListes) {
  // 47 notification, right and local interfaces and the declared part of the
  // application and server services.
  EXPECT_EQ(std::size(kCatalogue), 22u + 47u);
  for (const CasGuid& C : kCatalogue) EXPECT_EQ(GUIDToString(C.Declare), GUIDToString(C.Attendu)) << UTF8Encode(C.Nom);
  for (const CasRemplacement& R : kRemplacements) {
    EXPECT_EQ(GUIDToString(R.Declare), GUIDToString(R.Guid)) << UTF8Encode(R.Nom);
    EXPECT_NE(String(R.Raison), u"");
    // Version 5 (name-based), variant of the usual form.
    EXPECT_EQ(R.Guid.D3 >> 12, 5);
    EXPECT_EQ(R.Guid.D4[0] >> 6, 2);
  }

  // Each replacement has its row in the project's GUID table, with a reason.
  const std::filesystem::path LTable =
      std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "docs" / "GUIDS.md";
  std::ifstream LFichier(LTable);
  ASSERT_TRUE(LFichier) << LTable;
  std::stringstream LContenu;
  LContenu << LFichier.rdbuf();
  const std::string LTexte = LContenu.str();
  for (const CasRemplacement& R : kRemplacements) {
    const std::string LDebut = "| `" + UTF8Encode(R.Nom) + "` | " + UTF8Encode(GUIDToString(R.Guid)) + " | ";
    const std::size_t P = LTexte.find(LDebut);
    ASSERT_NE(P, std::string::npos) << LDebut;
    const std::string LLigne = LTexte.substr(P, LTexte.find('\n', P) - P);
    // unit | reason |: the reason column is not empty.
    EXPECT_GT(LLigne.size(), LLigne.rfind(" | ") + 4) << LLigne;
  }

  // Every interface this program declares: each GUID names one interface
  // only, except the null GUID of the method references, and nothing else
  // carries the null GUID.
  std::map<TGUID, std::set<String>> LParGuid;
  for (const auto& E : TRegistreInterfaces::Entrees()) LParGuid[E.Guid].insert(E.Nom);
  for (const auto& [G, LNoms] : LParGuid) {
    if (G.IsEmpty()) {
      for (const String& N : LNoms) EXPECT_TRUE(EstReferenceMethode(N)) << UTF8Encode(N);
      continue;
    }
    EXPECT_EQ(LNoms.size(), 1u) << UTF8Encode(GUIDToString(G)) << " " << UTF8Encode(*LNoms.begin()) << " / "
                                << UTF8Encode(*LNoms.rbegin());
  }
  std::size_t LCallbacksEmargement = 0;
  for (const String& N : LParGuid[TGUID{}]) LCallbacksEmargement += N.rfind(u"ICallbackEmargement_", 0) == 0;
  EXPECT_EQ(LParGuid[TGUID{}].size() - LCallbacksEmargement, kReferencesMethodes.size());
  // The text form of each GUID reads back (valid hexadecimal in the registry form).
  for (const CasGuid& C : kCatalogue) EXPECT_EQ(StringToGUID(GUIDToString(C.Declare)), C.Declare);
  // The method references are never registered for proxies or dispatch.
  EXPECT_EQ(TRegistreInterfacesService::Chercher(TGUID{}), nullptr);
}

// ---- Login answer -----------------------------------------------------------------------------------

TEST(ReponseAuthentification, OctetsDansLesDeuxSens) {
  TypeReponseAuthentificationUtilisateur R;
  R.GenreUtilisateur = 4;
  R.IdentUtilisateur = 0x01020304;
  R.SecretChiffrement = {0xAA, 0x00, 0x55};
  EXPECT_EQ(R.EnOctets(), (TBytes{0x04, 0x04, 0x03, 0x02, 0x01, 0xAA, 0x00, 0x55}));

  TypeReponseAuthentificationUtilisateur L;
  ASSERT_TRUE(L.DepuisOctets({0x04, 0x04, 0x03, 0x02, 0x01, 0xAA, 0x00, 0x55}));
  EXPECT_EQ(L.GenreUtilisateur, 4);
  EXPECT_EQ(L.IdentUtilisateur, 0x01020304u);
  EXPECT_EQ(L.SecretChiffrement, (TBytes{0xAA, 0x00, 0x55}));

  // Exactly five bytes: an empty secret; the high bit of the Ident kept.
  ASSERT_TRUE(L.DepuisOctets({0xFF, 0x01, 0x00, 0x00, 0x80}));
  EXPECT_EQ(L.GenreUtilisateur, 0xFF);
  EXPECT_EQ(L.IdentUtilisateur, 0x80000001u);
  EXPECT_TRUE(L.SecretChiffrement.empty());
  EXPECT_EQ(L.EnOctets(), (TBytes{0xFF, 0x01, 0x00, 0x00, 0x80}));

  // Fewer than five bytes fail and leave the record cleared.
  for (const TBytes& B : {TBytes{1, 2, 3, 4}, TBytes{}}) {
    TypeReponseAuthentificationUtilisateur X = R;
    EXPECT_FALSE(X.DepuisOctets(B));
    EXPECT_EQ(X.GenreUtilisateur, 0);
    EXPECT_EQ(X.IdentUtilisateur, 0u);
    EXPECT_TRUE(X.SecretChiffrement.empty());
  }
  // An empty record is five zero bytes.
  EXPECT_EQ(TypeReponseAuthentificationUtilisateur().EnOctets(), TBytes(5, 0));
}

TEST(ReponseAuthentification, ReponseIdentificationDecriteChampParChamp) {
  const PTypeInfo T = TypeInfo<TypeReponseIdentificationUtilisateurLoginBrenva>();
  ASSERT_EQ(T->Champs.size(), 3u);
  EXPECT_EQ(T->Champs[0].Nom, u"ModeComparaisonLogin");
  EXPECT_EQ(T->Champs[1].Nom, u"ModeComparaisonMotDePasse");
  EXPECT_EQ(T->Champs[2].Nom, u"AleaPourEmpreinteMotDePasse");
}

}  // namespace cy::test_InterfacesDeclarees
