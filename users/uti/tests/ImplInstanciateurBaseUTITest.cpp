// The instantiators of the user base: the server-state notifications applied
// to the copy, the bases built and what each layer adds to them, the
// unlinking that signals the closing first, and the web service's
// system-service parameters.
#include <gtest/gtest.h>

#include <cstring>

#include "dataengine/GestionNotificationsCommandesModifications.h"
#include "dataengine/tests/InterlocuteurEssai.h"
#include "domain/interfaces/ServiceCP_SignalementNetBaseDistante.h"
#include "foundation/base/DictionnaireExtensions.h"
#include "foundation/runtime/InformationApplication.h"
#include "foundation/serialisation/ServiceInvocable.h"
#include "dataengine/FournisseurInterlocuteurPublic.h"
#include "users/uti/BaseXiUTI.h"
#include "users/uti/GestionnaireDroitModifMdPUtilisateurCY.h"
#include "users/uti/ImplInstanciateurBaseUTICYServiceWeb.h"
#include "users/uti/NetBaseUTI.h"
#include "users/uti/ParametresServicesNTServeurSecondaire.h"
#include "users/uti/TableUTI_ServeurDonnees.h"

namespace cy {
namespace test_ImplInstanciateurBaseUTI {

TBytes OctetsDe(const TGUID& G) {
  TBytes R(sizeof(TGUID));
  std::memcpy(R.data(), &G, sizeof(TGUID));
  return R;
}

const TGUID cUtilisateur = GUID("{00112233-4455-6677-8899-AABBCCDDEEFF}");

// A user base with one data server and one secondary server, its invoker
// reached through an interlocutor of this process.
struct TBaseEtatsEssai {
  TBaseXiUTI* Base = Construire<TBaseXiUTI>(0, nullptr, nullptr, 2, 2);
  IPtr<TInterlocuteurEssai> Interlocuteur{Construire<TInterlocuteurEssai>(8192)};
  Cardinal Donnees = 0, Secondaire = 0;
  TBaseEtatsEssai() {
    TSetupBaseXi::SetInterlocuteur(*Base, IPtr<IInterlocuteur>(Interlocuteur.get()),
                                   &Interlocuteur->GetGestionnaireInvocateurs());
    TypeServeurDonnees D;
    D.NomSysteme = TChainePartagee(String(u"MonoServeur"));
    D.GUID = TChainePartagee(String(u"{A}"));
    Donnees = Base->GetServeursDonnees()->Creer(D);
    TypeServeurSecondaire S;
    S.GUID = TChainePartagee(String(u"{B}"));
    S.NumeroServeurDonnees = Donnees;
    Secondaire = Base->GetServeursSecondaires()->Creer(S);
  }
  ~TBaseEtatsEssai() { Base->Free(); }
  IPtr<INotifieurCSModificationDonneesRAMUTI> Notifieur() {
    return Base->GetInvocateurs()->Invocateur<INotifieurCSModificationDonneesRAMUTI>();
  }
  TypeServeurDonnees LigneDonnees() {
    TypeServeurDonnees L;
    EXPECT_TRUE(Base->GetServeursDonnees()->Lire(Donnees, L));
    return L;
  }
  TypeServeurSecondaire LigneSecondaire() {
    TypeServeurSecondaire L;
    EXPECT_TRUE(Base->GetServeursSecondaires()->Lire(Secondaire, L));
    return L;
  }
};

TEST(ImplInstanciateurBaseUTI, GUIDDepuisSeizeOctets) {
  EXPECT_EQ(GUIDDepuisOctets(OctetsDe(cUtilisateur)), cUtilisateur);
  // Memory order: the first four bytes are the first field as it lies in memory.
  TBytes O(16, 0);
  O[0] = 0x78;
  O[1] = 0x56;
  O[2] = 0x34;
  O[3] = 0x12;
  O[15] = 0x01;
  EXPECT_EQ(GUIDToString(GUIDDepuisOctets(O)), u"{12345678-0000-0000-0000-000000000001}");
  for (std::size_t N : {0u, 15u, 17u}) EXPECT_THROW(GUIDDepuisOctets(TBytes(N, 1)), EArgumentException) << N;
}

// Received through the base's invoker: applied to the servers held, ignored
// for unknown ones, refused for a user of 15 bytes.
TEST(ImplInstanciateurBaseUTI, EtatsDesServeursAppliques) {
  TBaseEtatsEssai E;
  auto* A = Construire<TAbonneModificationEtatServeursUTI>(E.Base);
  EXPECT_EQ(E.Base->GetObjetParClasse<TAbonneModificationEtatServeursUTI>(), A) << "owned by the base";
  IPtr<INotifieurCSModificationDonneesRAMUTI> N = E.Notifieur();
  ASSERT_TRUE(N);

  N->SurModificationEtatServeurDonnees(E.Donnees, ES_EnService, OctetsDe(cUtilisateur));
  EXPECT_EQ(E.LigneDonnees().Etat, ES_EnService);
  EXPECT_EQ(E.LigneDonnees().UtilisePar, cUtilisateur);
  EXPECT_EQ(E.LigneSecondaire().Etat, ES_Arrete) << "the other table untouched";

  N->SurModificationEtatServeurSecondaire(E.Secondaire, ES_Lance, OctetsDe(cUtilisateur));
  EXPECT_EQ(E.LigneSecondaire().Etat, ES_Lance);
  EXPECT_EQ(E.LigneSecondaire().UtilisePar, cUtilisateur);

  // Numbers the copy does not hold change nothing and raise nothing.
  EXPECT_NO_THROW(A->SurModificationEtatServeurDonnees(E.Donnees + 100, ES_Arrete, OctetsDe(TGUID{})));
  EXPECT_NO_THROW(A->SurModificationEtatServeurSecondaire(E.Secondaire + 100, ES_Arrete, OctetsDe(TGUID{})));
  EXPECT_EQ(E.Base->GetServeursDonnees()->GetNombreArticles(), 1u);
  EXPECT_EQ(E.LigneDonnees().Etat, ES_EnService);
  EXPECT_EQ(E.LigneSecondaire().Etat, ES_Lance);

  // A user of 15 bytes is refused; the row stays as it was.
  EXPECT_THROW(A->SurModificationEtatServeurDonnees(E.Donnees, ES_Arrete, TBytes(15, 7)), EArgumentException);
  EXPECT_THROW(A->SurModificationEtatServeurSecondaire(E.Secondaire, ES_Arrete, TBytes(15, 7)), EArgumentException);
  EXPECT_EQ(E.LigneDonnees().Etat, ES_EnService);
  EXPECT_EQ(E.LigneDonnees().UtilisePar, cUtilisateur);
  EXPECT_EQ(E.LigneSecondaire().Etat, ES_Lance);

  // One subscriber per base.
  EXPECT_ANY_THROW(Construire<TAbonneModificationEtatServeursUTI>(E.Base));
}

// ---- The instantiators -------------------------------------------------------------------------------

class TFournisseurEssai : public TObjetInterfacable, public virtual IFournisseurInterlocuteur {
  CY_CLASSE(TFournisseurEssai, TObjetInterfacable)
  CY_INTERFACES(IFournisseurInterlocuteur)
 public:
  IPtr<IInterlocuteur> GetInterlocuteur(Integer ARoles) override {
    Roles.push_back(ARoles);
    if (!Interlocuteur) throw Exception(String(u"Interlocuteur non trouvé."));
    return Interlocuteur;
  }
  IPtr<IInterlocuteur> TryGetInterlocuteur(Integer ARoles) override {
    Roles.push_back(ARoles);
    return Interlocuteur;
  }
  std::vector<Integer> Roles;
  IPtr<IInterlocuteur> Interlocuteur;
};

class TAbonneEssai : public TObjetInterfacable, public virtual IAbonneInstanciationBaseUTI {
  CY_CLASSE(TAbonneEssai, TObjetInterfacable)
  CY_INTERFACES(IAbonneInstanciationBaseUTI)
 public:
  void SurInstanciation(TBaseXi* ABaseXi, TNetBase* ANetBase) override {
    Bases.push_back(ABaseXi);
    NetBases.push_back(ANetBase);
    if (Echouer) throw Exception(String(u"abonné en échec"));
  }
  std::vector<TBaseXi*> Bases;
  std::vector<TNetBase*> NetBases;
  Boolean Echouer = false;
};

TypeExtensionsBaseAvecSession Extensions() {
  IPtr<IInformationApplication> I(Construire<TInformationApplication>(
      String(u"Essai"), PBV_CY, GAI_ServiceWeb, TypeVersion{2026, 0x0300}, TypePlateforme{}, FRANCE, Byte(0)));
  return TypeExtensionsBaseAvecSession::Create(I.get(), nullptr, nullptr, nullptr, nullptr, nullptr);
}

// The bases an instantiator built, freed with the holder.
struct TBasesTenues {
  TBaseXi* Base = nullptr;
  TNetBase* NetBase = nullptr;
  ~TBasesTenues() {
    if (NetBase) NetBase->Free();
    if (Base) Base->Free();
  }
};

template <class TInstanciateur>
IPtr<TInstanciateur> Instanciateur(TFournisseurEssai* AFournisseur, TAbonneEssai* AAbonne) {
  return IPtr<TInstanciateur>(Construire<TInstanciateur>(Extensions(), Byte(2), Byte(2), AFournisseur, 4, AAbonne));
}

TEST(ImplInstanciateurBaseUTI, InstancierClient) {
  IPtr<TFournisseurEssai> F(Construire<TFournisseurEssai>());
  IPtr<TAbonneEssai> A(Construire<TAbonneEssai>());
  // Without a subscriber: the bases, the command replay and the server-state subscriber.
  {
    auto I = Instanciateur<TInstanciateurBaseUTIClient>(F.get(), nullptr);
    TBasesTenues T;
    I->Instancier(0, T.Base, T.NetBase);
    auto* B = dynamic_cast<TBaseXiUTI*>(T.Base);
    ASSERT_NE(B, nullptr);
    EXPECT_EQ(B->GetOption(), 2);
    EXPECT_EQ(B->GetOptionsGroupe(), 2);
    ASSERT_NE(dynamic_cast<TNetBaseUTI*>(T.NetBase), nullptr);
    EXPECT_EQ(T.NetBase->GetBaseXi(), T.Base);
    EXPECT_NE(T.Base->GetObjetParClasse<TGestionNotificationsCommandesModifications>(true), nullptr);
    EXPECT_NE(T.Base->GetObjetParClasse<TAbonneModificationEtatServeursUTI>(true), nullptr);
    EXPECT_TRUE(A->Bases.empty());
    // The file classes and the file object of a user base.
    EXPECT_NE(dynamic_cast<TListeNetFormatterClassBaseUtilisateurs*>(I->GetListeNetFormatterClass().get()), nullptr);
    IPtr<IFichierNetBase> LFichier = I->CreerFichier(T.NetBase);
    EXPECT_NE(dynamic_cast<TNetFichierParametresUtilisateurs*>(LFichier.get()), nullptr);
  }
  // With one: told once, with the bases built.
  {
    auto I = Instanciateur<TInstanciateurBaseUTIClient>(F.get(), A.get());
    TBasesTenues T;
    I->Instancier(0, T.Base, T.NetBase);
    ASSERT_EQ(A->Bases.size(), 1u);
    EXPECT_EQ(A->Bases[0], T.Base);
    EXPECT_EQ(A->NetBases[0], T.NetBase);
  }
  // A failing subscriber: nothing is handed out.
  {
    A->Echouer = true;
    auto I = Instanciateur<TInstanciateurBaseUTIClient>(F.get(), A.get());
    TBasesTenues T;
    EXPECT_THROW(I->Instancier(0, T.Base, T.NetBase), Exception);
    EXPECT_EQ(T.Base, nullptr);
    EXPECT_EQ(T.NetBase, nullptr);
  }
}

TEST(ImplInstanciateurBaseUTI, InterlocuteurDuFournisseur) {
  IPtr<TFournisseurEssai> F(Construire<TFournisseurEssai>());
  auto I = Instanciateur<TInstanciateurBaseUTIClient>(F.get(), nullptr);
  try {
    I->GetInterlocuteur();
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Interlocuteur non trouvé.");
  }
  F->Interlocuteur = IPtr<IInterlocuteur>(Construire<TInterlocuteurEssai>(4));
  EXPECT_EQ(I->GetInterlocuteur(), F->Interlocuteur);
  EXPECT_EQ(F->Roles, (std::vector<Integer>{4, 4}));
}

// The closing-signal service of the main server, on the base's interlocutor.
class TSignalementEssai : public TServiceInvocable, public virtual IServiceSignalementNetBaseDistante {
  CY_CLASSE(TSignalementEssai, TServiceInvocable)
  CY_INTERFACES(IServiceSignalementNetBaseDistante)
 public:
  TSignalementEssai(TListeProxiesServicesInvocables* AListe, IInstanciateurBase* AInstanciateur)
      : TServiceInvocable(AListe), FInstanciateur(AInstanciateur) {}
  void SignalerFermeture() override {
    ++Fermetures;
    EncorePubliee = FInstanciateur->GetNetBase() != nullptr;
    if (Echouer) throw Exception(String(u"serveur injoignable"));
  }
  int Fermetures = 0;
  Boolean EncorePubliee = false;
  Boolean Echouer = false;

 protected:
  void DefinirProxies() override { AjouterProxyGenerique<IServiceSignalementNetBaseDistante>(); }

 private:
  IInstanciateurBase* FInstanciateur;
};

TEST(ImplInstanciateurBaseUTI, DeconnexionSignaleLaFermetureDAbord) {
  IPtr<TFournisseurEssai> F(Construire<TFournisseurEssai>());
  F->Interlocuteur = IPtr<IInterlocuteur>(Construire<TInterlocuteurEssai>(4));
  auto I = Instanciateur<TInstanciateurBaseUTIClient>(F.get(), nullptr);
  // Without the service: straight to the inherited unlinking (unpublished).
  {
    TBasesTenues T;
    I->Instancier(0, T.Base, T.NetBase);
    I->PublierNetBase(T.NetBase, false);
    ASSERT_EQ(I->GetNetBase(), T.NetBase);
    EXPECT_NO_THROW(I->DeconnecterNetBase(T.NetBase));
    EXPECT_EQ(I->GetNetBase(), nullptr);
  }
  // With it: the closing is signalled while the base is still published, then unlinked.
  {
    TBasesTenues T;
    I->Instancier(0, T.Base, T.NetBase);
    IPtr<TInterlocuteurEssai> L(Construire<TInterlocuteurEssai>(8192));
    TSetupBaseXi::SetInterlocuteur(*T.Base, IPtr<IInterlocuteur>(L.get()), nullptr);
    IInstanciateurBase* LInstanciateur = I.get();
    IPtr<TSignalementEssai> S(Construire<TSignalementEssai>(&L->GetListeProxies(), LInstanciateur));
    I->PublierNetBase(T.NetBase, false);
    I->DeconnecterNetBase(T.NetBase);
    EXPECT_EQ(S->Fermetures, 1);
    EXPECT_TRUE(S->EncorePubliee);
    EXPECT_EQ(I->GetNetBase(), nullptr);
    // A signal that fails: the base is unlinked all the same, the failure passed on.
    S->Echouer = true;
    I->PublierNetBase(T.NetBase, false);
    EXPECT_THROW(I->DeconnecterNetBase(T.NetBase), Exception);
    EXPECT_EQ(S->Fermetures, 2);
    EXPECT_EQ(I->GetNetBase(), nullptr);
    S->Echouer = false;
    TSetupBaseXi::SetInterlocuteur(*T.Base, nullptr, nullptr);
  }
}

TEST(ImplInstanciateurBaseUTI, InstancierClientCY) {
  IPtr<TFournisseurEssai> F(Construire<TFournisseurEssai>());
  auto I = Instanciateur<TInstanciateurBaseUTICYClient>(F.get(), nullptr);
  TBasesTenues T;
  I->Instancier(0, T.Base, T.NetBase);
  auto* N = dynamic_cast<TNetBaseUTI*>(T.NetBase);
  ASSERT_NE(N, nullptr);
  EXPECT_EQ(N->GetVersionFormat(), (TypeVersion{13}));
  EXPECT_EQ(N->GetProduitBaseUtilisateurs(), PBV_CY);
  EXPECT_TRUE(N->ProduitAccepte(PBV_CY));
  for (TypeProduitBrenva P : {PBV_HORALIS, PBV_TABULA, PBV_BASECOMPTES}) EXPECT_FALSE(N->ProduitAccepte(P));
}

// ---- The web service's user base ---------------------------------------------------------------------

class TDroitsEssai : public TObjetInterfacable, public virtual IGestionDroitsFonctionnelsBase {
  CY_CLASSE(TDroitsEssai, TObjetInterfacable)
  CY_INTERFACES(IGestionDroitsFonctionnelsBase)
};

TEST(ImplInstanciateurBaseUTI, GestionDroitsFonctionnelsDuProcessus) {
  IPtr<IGestionDroitsFonctionnelsBase> D;
  GetGestionDroitsFonctionnelsBase(D, true);
  EXPECT_FALSE(D);
  try {
    GetGestionDroitsFonctionnelsBase(D, false);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Extension non recensée {AC8CE394-E4E1-4BBD-AC23-EC725B5CD058}");
  }
  IPtr<TDroitsEssai> LDroits(Construire<TDroitsEssai>());
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionDroitsFonctionnelsBase::IID,
                                                     static_cast<IGestionDroitsFonctionnelsBase*>(LDroits.get()));
  GetGestionDroitsFonctionnelsBase(D, false);
  EXPECT_EQ(D.get(), static_cast<IGestionDroitsFonctionnelsBase*>(LDroits.get()));
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionDroitsFonctionnelsBase::IID);
}

TEST(ImplInstanciateurBaseUTI, InstancierServiceWeb) {
  IPtr<TFournisseurEssai> F(Construire<TFournisseurEssai>());
  auto I = Instanciateur<TInstanciateurBaseUTICYServiceWeb>(F.get(), nullptr);
  // Without the functional-rights management: refused, no base built.
  {
    TBasesTenues T;
    try {
      I->Instancier(0, T.Base, T.NetBase);
      ADD_FAILURE();
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message(), u"Extension non recensée {AC8CE394-E4E1-4BBD-AC23-EC725B5CD058}");
    }
    EXPECT_EQ(T.Base, nullptr);
    EXPECT_EQ(T.NetBase, nullptr);
  }
  IPtr<TDroitsEssai> LDroits(Construire<TDroitsEssai>());
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionDroitsFonctionnelsBase::IID,
                                                     static_cast<IGestionDroitsFonctionnelsBase*>(LDroits.get()));
  {
    TBasesTenues T;
    I->Instancier(0, T.Base, T.NetBase);
    EXPECT_EQ(static_cast<TNetBaseUTI*>(T.NetBase)->GetProduitBaseUtilisateurs(), PBV_CY) << "the CY layer ran";
    IPtr<IGestionnaireDroitModifMdPUtilisateur> R = T.Base->Extensions().Get<IGestionnaireDroitModifMdPUtilisateur>();
    auto* LRegle = dynamic_cast<TGestionnaireDroitModifMdPUtilisateurCY*>(R.get());
    ASSERT_NE(LRegle, nullptr);
    EXPECT_EQ(LRegle->GetDroitsFonctionnels().get(), static_cast<IGestionDroitsFonctionnelsBase*>(LDroits.get()));
    // No functional rights to read yet: a change is refused, never allowed unchecked.
    EXPECT_FALSE(LRegle->PeutModifierMotDePasse(1, 1));
  }
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionDroitsFonctionnelsBase::IID);
}

// ---- The system-service parameters of the web service -------------------------------------------------

TEST(ImplInstanciateurBaseUTI, ParametresDuServiceWeb) {
  IPtr<IInformationApplication> LInfo(Construire<TInformationApplication>(
      String(u"CALYRA"), PBV_CY, GAI_ServiceWeb, TypeVersion{2026, 0x0300}, linux64, FRANCE, Byte(0)));
  const TypeLoginOffusque LLogin = TypeLoginOffusque::Create(u"compte-svc");
  const TypeMotDePasseOffusque LMotDePasse = TypeMotDePasseOffusque::Create(u"Secret-42");
  // No instance named: the fixed description.
  IPtr<IParametresServicesNT> P = CreerParametresServiceNTServiceWeb(
      LInfo.get(), nullptr, nullptr, String(), u"Campus Nord", u"/opt/cy/cy", LLogin, LMotDePasse, String());
  EXPECT_EQ(P->GetDescription(),
            u"Service web Tabula Ostrel. Gestion de plannings annuels pour l'enseignement supérieur et la formation.");
  EXPECT_EQ(P->GetIdentifiant(), u"SVCWEBCY20263Service504D766");
  EXPECT_EQ(P->GetTitre(), u"Service Web Tabula Ostrel 20263 Campus Nord (504D766)");
  EXPECT_EQ(P->GetExecutable(), u"/opt/cy/cy");
  EXPECT_EQ(P->GetParametresLigneDeCommande(), u" -Serveur \"Campus Nord\"");
  auto* S = dynamic_cast<TParametresServicesNTServeurSecondaire*>(P.get());
  ASSERT_NE(S, nullptr);
  EXPECT_EQ(S->GetDependancesDeclarees(), TArray<String>{u"HTTP"});
  EXPECT_TRUE(P->GetDependances().empty()) << "the HTTP layer is in the process; the network stands for it";
  // The account stays obfuscated, the same values handed on.
  EXPECT_TRUE(P->GetLogin().MemeValeurQue(LLogin));
  EXPECT_TRUE(P->GetMotDePasse().MemeValeurQue(LMotDePasse));
  EXPECT_EQ(P->GetLogin().ValeurOffusquee, LLogin.ValeurOffusquee);
  EXPECT_EQ(P->GetMotDePasse().EnTrace(), LMotDePasse.EnTrace());
  EXPECT_EQ(P->GetMotDePasse().EnTrace().find(u"Secret-42"), String::npos);

  // The unit: waits for the network only; the password appears nowhere.
  const String LUnite = TServiceControlManager::TexteUnite(P->GetIdentifiant(), P->GetTitre(), P->GetDescription(),
                                                           P->GetExecutable(), P->GetParametresLigneDeCommande(),
                                                           P->GetLogin().EnClair(), P->GetDependances(), false);
  EXPECT_NE(LUnite.find(u"After=network-online.target\nWants=network-online.target\n"), String::npos)
      << UTF8Encode(LUnite);
  EXPECT_EQ(LUnite.find(u"HTTP"), String::npos);
  EXPECT_EQ(LUnite.find(u"Secret-42"), String::npos);
  EXPECT_NE(LUnite.find(u"X-Description=Service web Tabula Ostrel. Gestion de plannings annuels"), String::npos);

  // An instance named: "ServiceWeb <instance> (<server>)"; an explicit name in the title.
  P = CreerParametresServiceNTServiceWeb(LInfo.get(), nullptr, nullptr, u"Lycée", u"{5D7C}", u"/opt/cy/cy", LLogin,
                                        LMotDePasse, u"Site de Lyon");
  EXPECT_EQ(P->GetDescription(), u"ServiceWeb Lycée ({5D7C})");
  EXPECT_EQ(P->GetTitre().find(u"Service Web Tabula Ostrel 20263 Site de Lyon ("), 0u) << UTF8Encode(P->GetTitre());
  for (const String& T : {P->GetTitre(), P->GetDescription(), P->GetIdentifiant(), P->GetParametresLigneDeCommande()})
    EXPECT_EQ(T.find(u"Secret-42"), String::npos);

  // Other dependencies are kept as units.
  EXPECT_EQ(DependancesUniteSysteme({u"HTTP", u"postgresql"}), TArray<String>{u"postgresql"});
}

}  // namespace test_ImplInstanciateurBaseUTI
}  // namespace cy
