// The cipher clients of the main data server: the AES provider asks the server
// once per distinct wrapped key and once for its own key, the symmetric-secret
// client forwards every operation unchanged; and the declarations of the main
// server's services against the catalogue.
#include "ServeurDonneesEssai.h"
#include "domain/interfaces/ServiceApp_GestionChiffrementASymCertificatBasNiveau.h"
#include "foundation/security/Chiffreur.h"
#include "foundation/security/SessionUtilisateur.h"
#include "foundation/serialisation/ServiceInvocable.h"
#include "net/FournisseurChiffreurAESDepuisRSAClient.h"
#include "net/GestionChiffrementAsymSecretChiffrementSymetriqueClient.h"
#include "net/ServiceApp_ChiffrementAsymSecretChiffrementSymetrique.h"
#include "net/ServiceApp_GestionTransfertFlux.h"
#include "net/ServiceApp_VerificationsSynchronisationBase.h"

namespace cy {
namespace test_ClientsChiffrement {

using test_ServeurDonneesEssai::TInterlocuteurEssai;
using test_ServeurDonneesEssai::TRegistreEssai;

// The server's certificate service, local to the interlocutor: it counts calls.
class TCertificatServeurEssai : public TServiceInvocable,
                                public virtual IServiceGestionChiffrementAsymCertificatBasNiveau {
  CY_CLASSE(TCertificatServeurEssai, TServiceInvocable)
  CY_INTERFACES(IServiceGestionChiffrementAsymCertificatBasNiveau)
 public:
  using TServiceInvocable::TServiceInvocable;
  TBytes Chiffrer(TBytes const&, TypeStrategieCertificatChiffrement, TBytes&) override { return {}; }
  TBytes Dechiffrer(TBytes const&, TBytes const&) override { return {}; }
  void RecupererInfosDechiffrementAESRSA(TBytes const& AEmpreinte, TBytes const& AInfos,
                                         IPtr<IChiffreur>& AChiffreur) override {
    ++Dechiffrements;
    EXPECT_EQ(AEmpreinte, TBytes({0xCE}));
    AChiffreur = CreerChiffreurAES(TBytes(16, AInfos.empty() ? 0 : AInfos[0]), TBytes(16, 1));
  }
  void RecupererInfosDechiffrementAESRSAPourDestinataire(String const& ADestinataire, TBytes const&,
                                                         IPtr<IChiffreur>& AChiffreur) override {
    ++Destinataires;
    Destinataire = ADestinataire;
    AChiffreur = CreerChiffreurAES(TBytes(16, 9), TBytes(16, 9));
  }
  void RecupererInfosChiffrementAESRSA(IPtr<IChiffreur>& AChiffreur, TBytes& AEmpreinte, TBytes& AInfos) override {
    ++Chiffrements;
    if (EchouerChiffrement) throw Exception(String(u"serveur indisponible"));
    AChiffreur = CreerChiffreurAES(TBytes(16, 3), TBytes(16, 4));
    AEmpreinte = {0xCE};
    AInfos = {static_cast<Byte>(Chiffrements), 2, 3};
  }
  int Dechiffrements = 0, Destinataires = 0, Chiffrements = 0;
  bool EchouerChiffrement = false;
  String Destinataire;

 protected:
  void DefinirProxies() override { AjouterProxyGenerique<IServiceGestionChiffrementAsymCertificatBasNiveau>(); }
};

struct BancCertificat {
  TRegistreEssai Registre;
  IPtr<TInterlocuteurEssai> ServeurDonnees = Registre.Publier(2);
  TCertificatServeurEssai* Serveur = Construire<TCertificatServeurEssai>(&ServeurDonnees->GetListeProxies());
};

TEST(FournisseurChiffreurAESDepuisRSAClient, UnAppelParInformationEnveloppeeDistincte) {
  BancCertificat B;
  IPtr<IFournisseurChiffreurAESDepuisRSA> F(Construire<TFournisseurChiffreurAESDepuisRSAClient>());
  const IPtr<IChiffreur> A1 = F->GetChiffreurDechiffrement({0xCE}, {7, 7, 7});
  const IPtr<IChiffreur> A2 = F->GetChiffreurDechiffrement({0xCE}, {7, 7, 7});
  EXPECT_EQ(B.Serveur->Dechiffrements, 1);
  EXPECT_EQ(A1.get(), A2.get());
  const IPtr<IChiffreur> A3 = F->GetChiffreurDechiffrement({0xCE}, {8, 7, 7});
  EXPECT_EQ(B.Serveur->Dechiffrements, 2);
  EXPECT_NE(A1.get(), A3.get());
  F->GetChiffreurDechiffrement({0xCE}, {8, 7, 7});
  F->GetChiffreurDechiffrement({0xCE}, {7, 7, 7});
  EXPECT_EQ(B.Serveur->Dechiffrements, 2);
  // For a named recipient the server is asked each time.
  F->GetChiffreurDechiffrementPourDestinataire(u"Serveur", {1});
  F->GetChiffreurDechiffrementPourDestinataire(u"Serveur", {1});
  EXPECT_EQ(B.Serveur->Destinataires, 2);
  EXPECT_EQ(B.Serveur->Destinataire, u"Serveur");
}

TEST(FournisseurChiffreurAESDepuisRSAClient, InfosChiffrementDemandeesUneFoisParFournisseur) {
  BancCertificat B;
  IPtr<IFournisseurChiffreurAESDepuisRSA> F(Construire<TFournisseurChiffreurAESDepuisRSAClient>());
  B.Serveur->EchouerChiffrement = true;
  IPtr<IChiffreur> C;
  TBytes E, I;
  EXPECT_THROW(F->GetInfosChiffrement(C, E, I), Exception);
  EXPECT_FALSE(C);
  B.Serveur->EchouerChiffrement = false;  // a failed first call is asked again
  F->GetInfosChiffrement(C, E, I);
  IPtr<IChiffreur> C2;
  TBytes E2, I2;
  for (int K = 0; K < 3; ++K) F->GetInfosChiffrement(C2, E2, I2);
  EXPECT_EQ(B.Serveur->Chiffrements, 2);
  EXPECT_EQ(C.get(), C2.get());
  EXPECT_EQ(E2, TBytes({0xCE}));
  EXPECT_EQ(I2, TBytes({2, 2, 3}));
  // Another provider (another session) has its own key.
  IPtr<IFournisseurChiffreurAESDepuisRSA> F2(Construire<TFournisseurChiffreurAESDepuisRSAClient>());
  F2->GetInfosChiffrement(C2, E2, I2);
  EXPECT_EQ(B.Serveur->Chiffrements, 3);
  EXPECT_EQ(I2, TBytes({3, 2, 3}));
}

TEST(FournisseurChiffreurAESDepuisRSAClient, SansServeurDeDonnees) {
  TRegistreEssai LRegistre;
  IPtr<IFournisseurChiffreurAESDepuisRSA> F(Construire<TFournisseurChiffreurAESDepuisRSAClient>());
  IPtr<IChiffreur> C;
  TBytes E, I;
  try {
    F->GetInfosChiffrement(C, E, I);
    ADD_FAILURE();
  } catch (const Exception& X) {
    EXPECT_EQ(X.Message(), u"Interlocuteur non trouvé.");
  }
}

// The server's symmetric-secret service behind the channel: it answers from
// what it received, so that the test sees every argument arrive.
class TSecretServeurEssai : public TServiceInvocable, public virtual IServiceChiffrementAsymSecretChiffrementSymetrique {
  CY_CLASSE(TSecretServeurEssai, TServiceInvocable)
  CY_INTERFACES(IServiceChiffrementAsymSecretChiffrementSymetrique)
 public:
  using TServiceInvocable::TServiceInvocable;
  static String Tailles(const TypeTableauTailleClesCS& A) {
    return IntToStr(A[SD_Normale]) + u"/" + IntToStr(A[SD_Sensible]);
  }
  void DechiffrerBlocClient(Integer AVersion, TBytes const& AEmpreinteSecret, TBytes const& AContenu,
                            TypeTableauTailleClesCS const& ATailles, Integer ATailleIV, TBytes& AEmpreinteLu,
                            TDateTime& ADate, TypeTableauChiffreursCS&) override {
    Journal = u"DechiffrerBlocClient " + IntToStr(AVersion) + u" " + Tailles(ATailles) + u" " + IntToStr(ATailleIV);
    AEmpreinteLu = AEmpreinteSecret;
    AEmpreinteLu.insert(AEmpreinteLu.end(), AContenu.begin(), AContenu.end());
    ADate = TDateTime(45000.5);
  }
  TBytes ChiffrerBlocSAVDureeLimitee(TBytes const& AContenu, TypeTableauTailleClesCS const& ATailles,
                                     Integer ATailleIV, TDateTime AFin) override {
    Journal = u"ChiffrerBlocSAVDureeLimitee " + Tailles(ATailles) + u" " + IntToStr(ATailleIV) + u" " +
              IntToStr(static_cast<Integer>(static_cast<double>(AFin)));
    return AContenu;
  }
  TBytes ChiffrerBlocClient(TypeStrategieCertificatChiffrement AStrategie, TBytes const& AContenu,
                            TypeTableauTailleClesCS const& ATailles, Integer ATailleIV, TBytes& AEmpreinte) override {
    Journal = u"ChiffrerBlocClient " + IntToStr(static_cast<Integer>(AStrategie)) + u" " + Tailles(ATailles) + u" " +
              IntToStr(ATailleIV) + u" " + IntToStr(static_cast<Integer>(AEmpreinte.size()));
    AEmpreinte = {0xAB};
    return TBytes(AContenu.rbegin(), AContenu.rend());
  }
  TBytes GenererSecretChiffrementSymetrique(TypeTableauTailleClesCS const& ATailles, Integer ATailleIV,
                                            TypeStrategieCertificatChiffrement, TBytes& AEmpreinte,
                                            TypeTableauChiffreursCS&, TBytes& ABlocClient, TBytes& ABlocSAV) override {
    Journal = u"GenererSecretChiffrementSymetrique " + Tailles(ATailles) + u" " + IntToStr(ATailleIV);
    AEmpreinte = {1};
    ABlocClient = {2};
    ABlocSAV = {3};
    return {4, 4};
  }
  Boolean StrategieNecessiteRechiffrement(TBytes const& AEmpreinte, TypeStrategieCertificatChiffrement) override {
    Journal = u"StrategieNecessiteRechiffrement";
    return AEmpreinte.size() == 2;
  }
  Boolean EstDansUnContexteEmploye() override {
    Journal = u"EstDansUnContexteEmploye";
    return true;
  }
  void DechiffrerBlocSAV(Integer AVersion, TBytes const&, TypeTableauTailleClesCS const& ATailles, Integer,
                         TypeTableauChiffreursCS&) override {
    Journal = u"DechiffrerBlocSAV " + IntToStr(AVersion) + u" " + Tailles(ATailles);
  }
  String Journal;

 protected:
  void DefinirProxies() override { AjouterProxyGenerique<IServiceChiffrementAsymSecretChiffrementSymetrique>(); }
};

TEST(GestionChiffrementAsymSecretChiffrementSymetriqueClient, OperationsTransmisesAuServeurDuRole) {
  TRegistreEssai LRegistre;
  // Role 8 through the relay of role 4, as the second instance of the composition root.
  auto LRelais = LRegistre.Publier(4);
  IPtr<TInterlocuteurEssai> LServeur(Construire<TInterlocuteurEssai>(8));
  LRelais->FConnectes.push_back(IPtr<IInterlocuteur>(LServeur.get()));
  TListeProxiesServicesInvocables LCoteServeur;
  auto* S = Construire<TSecretServeurEssai>(&LCoteServeur);
  LServeur->AjouterServiceDistant<IServiceChiffrementAsymSecretChiffrementSymetrique>(&LCoteServeur);
  IPtr<IFournisseurInterlocuteur> LFournisseur(Construire<TFournisseurInterlocuteurPublic>(4));
  IPtr<IGestionChiffrementAsymSecretChiffrementSymetrique> G(
      Construire<TGestionChiffrementAsymSecretChiffrementSymetriqueClient>(LFournisseur.get(), 8));

  bool LRenouveler = true;
  Integer LAge = 5;
  G->GetParametresRenouvellement(LRenouveler, LAge);
  EXPECT_FALSE(LRenouveler);
  EXPECT_EQ(LAge, 0);
  EXPECT_EQ(S->Journal, u"");  // answered without the server

  TBytes E, BC, BS;
  TypeTableauChiffreurs C;
  G->GenererSecretChiffrementSymetrique({16, 32}, 12, SCC_CertificatConfigure, E, C, BC, BS);
  EXPECT_EQ(S->Journal, u"GenererSecretChiffrementSymetrique 16/32 12");
  EXPECT_EQ(E, TBytes({1}));
  EXPECT_EQ(BC, TBytes({2}));
  EXPECT_EQ(BS, TBytes({3}));

  TDateTime D{};
  G->DechiffrerBlocClient(1, {5}, {6, 7}, {24, 32}, 16, E, D, C);
  EXPECT_EQ(S->Journal, u"DechiffrerBlocClient 1 24/32 16");
  EXPECT_EQ(E, TBytes({5, 6, 7}));
  EXPECT_EQ(static_cast<double>(D), 45000.5);

  G->DechiffrerBlocSAV(2, {1}, {16, 16}, 16, C);
  EXPECT_EQ(S->Journal, u"DechiffrerBlocSAV 2 16/16");
  EXPECT_EQ(G->ChiffrerBlocSAVDureeLimitee({9, 8}, {16, 32}, 16, TDateTime(46000)), TBytes({9, 8}));
  EXPECT_EQ(S->Journal, u"ChiffrerBlocSAVDureeLimitee 16/32 16 46000");
  TBytes LEmpreinte{1, 2, 3};
  EXPECT_EQ(G->ChiffrerBlocClient(SCC_ForcerCertificatRessource, {1, 2}, {7, 7, 7}, {16, 32}, 16, LEmpreinte),
            TBytes({2, 1}));
  EXPECT_EQ(S->Journal, u"ChiffrerBlocClient " + IntToStr(static_cast<Integer>(SCC_ForcerCertificatRessource)) +
                            u" 16/32 16 3");
  EXPECT_EQ(LEmpreinte, TBytes({0xAB}));
  EXPECT_TRUE(G->StrategieNecessiteRechiffrement({1, 2}, SCC_CertificatConfigure));
  EXPECT_TRUE(G->EstDansUnContexteEmploye());
}

TEST(GestionChiffrementAsymSecretChiffrementSymetriqueClient, SansInterlocuteurDuRole) {
  TRegistreEssai LRegistre;
  LRegistre.Publier(1);
  IPtr<IFournisseurInterlocuteur> LFournisseur(Construire<TFournisseurInterlocuteurPublic>(1));
  IPtr<IGestionChiffrementAsymSecretChiffrementSymetrique> G(
      Construire<TGestionChiffrementAsymSecretChiffrementSymetriqueClient>(LFournisseur.get(), 2));
  EXPECT_THROW(G->EstDansUnContexteEmploye(), Exception);
}

TEST(RemplisseurSessionFournisseurChiffreurAES, ChaqueSessionASonFournisseur) {
  IPtr<IRemplisseurSessionUtilisateur> R(Construire<TRemplisseurSessionFournisseurChiffreurAES>());
  EXPECT_TRUE(R->EstApplicable(nullptr));
  EXPECT_TRUE(R->PeutRemplir(nullptr));
}

// Role lookups through a relay.
TEST(FournisseurInterlocuteurPublic, RoleDirectAvantRelaisPuisPremierConnecteDuRelais) {
  TRegistreEssai LRegistre;
  auto LRelais = LRegistre.Publier(1);
  IPtr<TInterlocuteurEssai> A(Construire<TInterlocuteurEssai>(4)), B(Construire<TInterlocuteurEssai>(2)),
      C(Construire<TInterlocuteurEssai>(3));
  LRelais->FConnectes = {IPtr<IInterlocuteur>(A.get()), IPtr<IInterlocuteur>(B.get()), IPtr<IInterlocuteur>(C.get())};
  EXPECT_EQ(TryGetInterlocuteurDeRoleViaRelais(2, 1).get(), static_cast<IInterlocuteur*>(B.get()));
  EXPECT_FALSE(TryGetInterlocuteurDeRoleViaRelais(8, 1));
  EXPECT_FALSE(TryGetInterlocuteurDeRoleViaRelais(2, 64));
  auto LDirect = LRegistre.Publier(2);
  EXPECT_EQ(TryGetInterlocuteurDeRoleViaRelais(2, 1).get(), static_cast<IInterlocuteur*>(LDirect.get()));
  IPtr<IFournisseurInterlocuteur> F(Construire<TFournisseurInterlocuteurPublic>(1));
  EXPECT_EQ(F->GetInterlocuteur(4).get(), static_cast<IInterlocuteur*>(A.get()));
  EXPECT_FALSE(F->TryGetInterlocuteur(16));
  EXPECT_THROW(F->GetInterlocuteur(16), Exception);
}

TEST(FournisseurInterlocuteurPublic, SansRegistreRienNEstTrouve) {
  EXPECT_FALSE(GetInterlocuteurDeRole(2));
  EXPECT_FALSE(TryGetInterlocuteurDeRoleViaRelais(2, 1));
  EXPECT_THROW(GetInterlocuteurDeRoleViaRelais(2, 1), Exception);
}

using namespace test_OutilsServices;

const CasService kCatalogueServeurDonnees[] = {
    CY_CAS_SERVICE(IServiceChiffrementAsymSecretChiffrementSymetrique, "{D2FFC42D-6ACA-466C-9E6F-3410BC025190}",
                   IInvokable, 7, "DechiffrerBlocClient", "DechiffrerBlocSAV",
                   u"DechiffrerBlocClient(AVersion,AEmpreinteSecret,AContenuChiffre,ATailleCles,ATailleIV,"
                   u">AEmpreinteSha1CertificatLu,>ADateGenerationClesSym,>AChiffreursSymetrique) "
                   u"ChiffrerBlocSAVDureeLimitee(>Result,AContenuChiffreClient,ATailleCles,ATailleIV,ADateFinValidite) "
                   u"ChiffrerBlocClient(>Result,AStrategieCertificatChiffrement,AContenuChiffreClient,ATailleCles,ATailleIV,"
                   u"<>AEmpreinteSha1CertificatUtilise) "
                   u"GenererSecretChiffrementSymetrique(>Result,ATailleCles,ATailleIV,AStrategieCertificatChiffrement,"
                   u">AEmpreinteSha1CertificatUtilise,>AChiffreursSymetrique,>ABlocClient,>ABlocSAV) "
                   u"StrategieNecessiteRechiffrement(>Result,AEmpreinteSha1CertificatActuelle,AStrategieCertificatChiffrement) "
                   u"EstDansUnContexteEmploye(>Result) "
                   u"DechiffrerBlocSAV(AVersion,AContenuChiffre,ATailleCles,ATailleIV,>AChiffreursSymetrique)"),
    CY_CAS_SERVICE(IServiceGestionTransfertFlux, "{A8563EC3-9EE7-40E3-AD86-EF7C67A16CB5}", IInvokable, 5,
                   "DemanderInfosFlux", "EnvoyerFlux",
                   u"DemanderInfosFlux(AInfosProductionFlux,ACallback,>AIdentTransfert,>ATailleFlux,>AInfosFluxProduit) "
                   u"DemanderFlux(>Result,AIdentTransfert,ADebutPaquet,ATaillePaquet) "
                   u"SignalerTransfertFluxTermine(>Result,AIdentTransfert,ATransfertReussi) "
                   u"EnvoyerInfosFlux(>Result,AInfosFluxProduit,ATaille) "
                   u"EnvoyerFlux(AIdentTransfert,ADebutPaquet,ATaillePaquet,AFlux)"),
    CY_CAS_SERVICE(IServiceVerificationsSynchronisationBaseAsync, "{485183A9-FEB1-571D-8C7D-F3F399E9607F}", IInvokable,
                   5, "LancerSauvegardesPourVerification", "EnvoyerDetailsIdentsBase",
                   u"LancerSauvegardesPourVerification(ARepertoire) DemanderEmpreintesBases() "
                   u"EnvoyerEmpreinteBase(ABaseServeur,ADateAppel,AEmpreinteBase,AInformations) "
                   u"DemanderDetailsIdentsBase() EnvoyerDetailsIdentsBase(ABaseServeur,ADateAppel,ADetails)"),
    CY_CAS_SERVICE(INotifieurVerificationsSynchronisationBase, "{9691D245-DD91-554E-9485-79B3C8A2453C}", IInvokable, 3,
                   "SurDemandeSauvegardeBaseClient", "SurDemandeDetailIdentsBase",
                   u"SurDemandeSauvegardeBaseClient(ARepertoire,ASuffixe) SurDemandeEmpreinteBase(ADateAppel) "
                   u"SurDemandeDetailIdentsBase(ADateAppel)"),
    CY_CAS_SERVICE(INotifCSActivationFonctionnalite, "{13A38831-0B23-5675-8924-10E7EAFFF4C3}", IInvokable, 1,
                   "SurModification", "SurModification", u"SurModification(AFonctionnalitesActives)"),
};

TEST(ServicesServeurDonnees, DeclarationsConformesAuCatalogue) {
  test_OutilsServices::VerifierCatalogue(kCatalogueServeurDonnees, std::size(kCatalogueServeurDonnees));
}

}  // namespace test_ClientsChiffrement
}  // namespace cy
