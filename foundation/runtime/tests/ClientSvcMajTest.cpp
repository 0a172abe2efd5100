// The update client's rules (check, target version, download, installation),
// its parameters' XML form, the scheduled update notifier, the exclusive-mode
// callback and the maker's contact records.
#include <gtest/gtest.h>

#include "foundation/base/Chaine.h"
#include "foundation/base/DateUtils.h"
#include "foundation/base/Exception.h"
#include "foundation/runtime/ClientSvcMaj.h"
#include "foundation/runtime/EtatModeExclusif.h"
#include "foundation/runtime/InfosBrenva.h"
#include "foundation/runtime/NotificateurMajProgrammee.h"

using namespace cy;

namespace test_ClientSvcMajTest {

// A low-level client whose service answers are set by the test and whose
// remote calls are written to a log.
class TClientBasNiveauFactice : public TObjetInterfacable, public virtual IClientBasNiveauSvcMaj {
  CY_CLASSE(TClientBasNiveauFactice, TObjetInterfacable)
  CY_INTERFACES(IClientBasNiveauSvcMaj)
 public:
  TClientBasNiveauFactice()
      : FInformation(Construire<TInformationApplication>(u"Essai", PBV_CY, GAI_ServiceWeb, TypeVersion{2026, 0, 3},
                                                         linux64, FRANCE, 0)) {}
  IPtr<IInformationApplication> GetInformationApplication() override { return FInformation; }
  TypeParamClientSvcMaj GetParametres() override { return FParametres; }
  void SetParametres(const TypeParamClientSvcMaj& P) override { FParametres = P; }
  bool EstConnecte() override { return true; }
  bool LanceParMaj() override { return FLanceParMaj; }
  TypeVersion GetVersionDisponible() override { return FVersionDisponible; }
  void SetVersionDisponible(const TypeVersion& V) override { FVersionDisponible = V; }
  bool GetMajProgrammeeAutorisee() override { return FAutorisee; }
  void SetMajProgrammeeAutorisee(bool A) override {
    FAutorisee = A;
    Journal(A ? u"autorisee" : u"interdite");
  }
  bool ArretPourMajDemande() override { return FArretDemande; }
  void ChercherDerniereVersion(TypeVersion& V, bool AForcer) override {
    Journal(AForcer ? u"chercher!" : u"chercher");
    if (FEchecRecherche) throw Exception(u"service injoignable");
    V = FDerniere;
  }
  bool VersionDisponible(const TypeVersion& V) override {
    Journal(u"disponible " + V.EnChaine());
    return FPrete;
  }
  void TelechargerVersion(const TypeVersion& V) override {
    Journal(u"telecharger " + V.EnChaine());
    if (FEchecTelechargement) throw Exception(u"téléchargement refusé");
  }
  Integer NombreAutresClientsDeMemeExecutable() override { return 0; }
  bool ServiceTelechargementAccessible() override { return true; }
  bool DroitDEcrireDans(const String&) override { return true; }
  String GetJournal(const String& C, Integer I) override { return u"<JOURNAL c=\"" + C + u"\" i=\"" + IntToStr(I) + u"\"/>"; }
  bool InstallerVersionAEchoue(const TypeVersion& V) override {
    Journal(u"echoue? " + V.EnChaine());
    return FInstallationEchouee;
  }
  void InstallerVersion(const TypeVersion& V) override { Journal(u"installer " + V.EnChaine()); }
  String LaVersionEstInstallee(const TArray<String>&, const String&, const String&, const String&,
                               const TypeVersion&) override {
    return {};
  }
  String InstallerVersionMajeure(const String&, const String&, const TypeVersion&) override { return {}; }
  bool ArretPossible(String& R) override {
    R = FRaisonRefus;
    return FRaisonRefus.empty();
  }
  void Demarrer() override {}
  void Arreter() override {}
  void Connecter() override {}
  IPtr<IInvocateurMultiple> GetAbonnes() override { return nullptr; }
  bool MajProgrammee(TypeProduitBrenva&, TypeGenreApplicationBrenva&, TypeVersion&, Integer&,
                     TypeNatureDelaiAvantMaj&) override {
    return false;
  }

  void Journal(const String& A) { FJournal += (FJournal.empty() ? u"" : u"; ") + A; }
  IPtr<IInformationApplication> FInformation;
  TypeParamClientSvcMaj FParametres = TypeParamClientSvcMaj::ParDefaut();
  TypeVersion FVersionDisponible, FDerniere;
  bool FLanceParMaj = false, FAutorisee = false, FArretDemande = false, FPrete = false;
  bool FInstallationEchouee = false, FEchecRecherche = false, FEchecTelechargement = false;
  String FRaisonRefus;
  String FJournal;
};

struct Client {
  TClientBasNiveauFactice* Bas = Construire<TClientBasNiveauFactice>();
  IPtr<IClientBasNiveauSvcMaj> RefBas{Bas};
  IPtr<IClientSvcMajSecondaire> C{Construire<TClientSvcMajNonGraphiqueSecondaire>(Bas)};
};

// A subscriber that logs the notices.
class TAbonneJournal : public TObjetInterfacable, public virtual IAbonneClientSvcMaj {
  CY_CLASSE(TAbonneJournal, TObjetInterfacable)
  CY_INTERFACES(IAbonneClientSvcMaj)
 public:
  void SurArretPourMaj() override { FLignes.push_back(u"arret"); }
  void SurMajProgrammee(TypeProduitBrenva, TypeGenreApplicationBrenva, const TypeVersion& V, Integer S,
                        TypeNatureDelaiAvantMaj N) override {
    FLignes.push_back(String(N == ndmDelaiCourt ? u"court " : u"long ") + IntToStr(S) + u" " + V.EnChaine());
  }
  void SurMajAnnulee() override { FLignes.push_back(u"annulee"); }
  TArray<String> FLignes;
};

}  // namespace test_ClientSvcMajTest

using namespace test_ClientSvcMajTest;

// ---- Parameters ----------------------------------------------------------------------------------

TEST(ParametresClientSvcMaj, FormeXml) {
  TDocumentXml D = TDocumentXml::Creer();
  TNoeudXml R = D.CreateElement(u"Reglages");
  D.SetDocumentElement(R);
  TypeParamClientSvcMaj P = TypeParamClientSvcMaj::ParDefaut();
  // Missing element: nothing changes.
  EXPECT_FALSE(P.DeserialiserDepuisXml(R));
  EXPECT_EQ(P, TypeParamClientSvcMaj::ParDefaut());
  TypeParamClientSvcMaj E;
  E.OptionsMaj = {osmMajAutomatique};
  E.HeureMaj = 90;
  E.MajDemarrage = true;
  E.SerialiserDansXml(R);
  const TNoeudXml X = R.SelectSingleNode(u"TypeParamClientSvcMajV1");
  ASSERT_TRUE(X);
  EXPECT_EQ(X.GetAttribute(u"MajAutomatique"), u"-1");
  EXPECT_EQ(X.GetAttribute(u"MajHeureFixe"), u"0");
  EXPECT_EQ(X.GetAttribute(u"MajDerniereVersion"), u"0");
  EXPECT_EQ(X.GetAttribute(u"HeureMaj"), u"90");
  EXPECT_EQ(X.GetAttribute(u"MajDemarrage"), u"-1");
  // Written again: the same element, not a second one.
  E.SerialiserDansXml(R);
  EXPECT_EQ(R.SelectNodes(u"TypeParamClientSvcMajV1").Length(), 1);
  EXPECT_TRUE(P.DeserialiserDepuisXml(R));
  EXPECT_EQ(P, E);
  // Booleans as the platform reads them; a bad value fails and changes nothing.
  TNoeudXml Y = R.SelectSingleNode(u"TypeParamClientSvcMajV1");
  Y.SetAttribute(u"MajHeureFixe", u"True");
  Y.SetAttribute(u"MajDerniereVersion", u"2");
  EXPECT_TRUE(P.DeserialiserDepuisXml(R));
  EXPECT_EQ(P.OptionsMaj, (TypeOptionsSvcMaj{osmMajAutomatique, osmMajHeureFixe, osmDerniereVersion}));
  const TypeParamClientSvcMaj LAvant = P;
  Y.SetAttribute(u"HeureMaj", u"midi");
  EXPECT_THROW(P.DeserialiserDepuisXml(R), EConvertError);
  Y.SetAttribute(u"HeureMaj", u"60");
  Y.SetAttribute(u"MajDemarrage", u"oui");
  EXPECT_THROW(P.DeserialiserDepuisXml(R), EConvertError);
  EXPECT_EQ(P, LAvant);
  // The options sent: none and 0 when automatic updates are off.
  TypeParamClientSvcMaj Z;
  Z.OptionsMaj = {osmMajHeureFixe};
  Z.HeureMaj = 60;
  EXPECT_EQ(Z.OptionsEnVigueur(), TypeOptionsSvcMaj());
  EXPECT_EQ(Z.HeureEnVigueur(), 0);
}

// ---- Check, target, download and installation ------------------------------------------------

TEST(ClientSvcMaj, VerificationDeMiseAJour) {
  struct Cas {
    const char* Nom;
    TypeVersion Derniere;
    bool Automatique, MajDemarrage, Echouee, Prete;
    String Refus;
    const char16_t* Journal;
  };
  const Cas LCas[] = {
      {"même version: rien", {2026, 0, 3}, true, true, false, false, u"", u"chercher; autorisee"},
      {"automatique sans MajDemarrage: la version est notée, rien de plus", {2026, 0, 4}, true, false, false, false,
       u"", u"chercher; autorisee"},
      {"automatique, installation échouée récemment", {2026, 0, 4}, true, true, true, false, u"",
       u"chercher; echoue? 2026.0.4; autorisee"},
      {"automatique: téléchargée puis installée", {2026, 0, 4}, true, true, false, false, u"",
       u"chercher; echoue? 2026.0.4; disponible 2026.0.4; telecharger 2026.0.4; installer 2026.0.4; autorisee"},
      {"à la main: déjà prête, installée", {2026, 0, 4}, false, false, false, true, u"",
       u"chercher!; disponible 2026.0.4; installer 2026.0.4; autorisee"},
      {"automatique, arrêt refusé: l'erreur est avalée", {2026, 0, 4}, true, true, false, false, u"occupé",
       u"chercher; echoue? 2026.0.4; autorisee"},
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    Client L;
    L.Bas->FDerniere = C.Derniere;
    L.Bas->FParametres.MajDemarrage = C.MajDemarrage;
    L.Bas->FInstallationEchouee = C.Echouee;
    L.Bas->FPrete = C.Prete;
    L.Bas->FRaisonRefus = C.Refus;
    EXPECT_FALSE(dynamic_cast<TClientSvcMaj*>(L.C.get())->VerifierMiseAJour(C.Automatique));
    EXPECT_EQ(UTF8Encode(L.Bas->FJournal), UTF8Encode(C.Journal));
    EXPECT_EQ(L.Bas->FVersionDisponible, C.Derniere);
  }
  // By hand, a refusal to stop reaches the caller with its reason.
  Client L;
  L.Bas->FDerniere = {2026, 1};
  L.Bas->FRaisonRefus = u"Le serveur est en mode usage exclusif.";
  try {
    dynamic_cast<TClientSvcMaj*>(L.C.get())->VerifierMiseAJour(false);
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Le serveur est en mode usage exclusif.");
  }
  // A stop asked by the service: the result, and the schedule left alone.
  Client A;
  A.Bas->FDerniere = {2026, 0, 3};
  A.Bas->FArretDemande = true;
  EXPECT_TRUE(dynamic_cast<TClientSvcMaj*>(A.C.get())->VerifierMiseAJour(true));
  EXPECT_EQ(A.Bas->FJournal, u"chercher");
}

TEST(ClientSvcMaj, VersionCibleEtTelechargement) {
  struct Cas {
    const char* Nom;
    TypeVersion Courante, Demandee, Derniere;
    bool Resultat;
    TypeVersion Cible;
    const char16_t* Journal;
  };
  const Cas LCas[] = {
      {"5.1.2 vers la dernière 5.1.2.40", {5, 1, 1}, {5, 1, 2}, {5, 1, 2, 40}, false, {5, 1, 2, 40},
       u"chercher!; disponible 5.1.2.40; telecharger 5.1.2.40; installer 5.1.2.40; autorisee"},
      {"5.1.2 quand la dernière est 5.1.3.10", {5, 1, 1}, {5, 1, 2}, {5, 1, 3, 10}, false, {5, 1, 2},
       u"chercher!; disponible 5.1.2; telecharger 5.1.2; installer 5.1.2; autorisee"},
      {"cible pas plus récente", {5, 1, 2}, {5, 1, 2}, {5, 1, 2}, false, {5, 1, 2}, u"chercher!; interdite"},
      {"spéciale vers normale refusée", {5, 1, 2, 200}, {5, 1, 3}, {5, 1, 3}, false, {5, 1, 3},
       u"chercher!; interdite"},
      {"normale vers spéciale refusée", {5, 1, 2}, {5, 1, 3, 130}, {5, 1, 4}, false, {5, 1, 3, 130}, u"interdite"},
      {"spéciale prise entière", {5, 1, 2, 200}, {5, 1, 3, 130}, {9}, false, {5, 1, 3, 130},
       u"disponible 5.1.3.130; telecharger 5.1.3.130; installer 5.1.3.130; autorisee"},
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    Client L;
    L.Bas->FInformation = IPtr<IInformationApplication>(
        Construire<TInformationApplication>(u"Essai", PBV_CY, GAI_ServiceWeb, C.Courante, linux64, FRANCE, 0));
    L.Bas->FDerniere = C.Derniere;
    EXPECT_EQ(L.C->TelechargerVersion(C.Demandee, false, false), C.Resultat);
    EXPECT_EQ(L.Bas->FVersionDisponible, C.Cible);
    EXPECT_EQ(UTF8Encode(L.Bas->FJournal), UTF8Encode(C.Journal));
  }
  // Automatic, only when already downloaded: a version not ready is left alone.
  Client L;
  L.Bas->FInformation = IPtr<IInformationApplication>(
      Construire<TInformationApplication>(u"Essai", PBV_CY, GAI_ServiceWeb, TypeVersion{5, 1, 1}, linux64, FRANCE, 0));
  L.Bas->FDerniere = {5, 1, 2};
  EXPECT_FALSE(L.C->TelechargerVersion({5, 1, 2}, true, true));
  EXPECT_EQ(L.Bas->FJournal, u"chercher; disponible 5.1.2; autorisee");
  // Automatic errors of the download are swallowed; the latest-version search's are not.
  L.Bas->FJournal.clear();
  L.Bas->FEchecTelechargement = true;
  EXPECT_FALSE(L.C->TelechargerVersion({5, 1, 2}, false, true));
  L.Bas->FEchecRecherche = true;
  EXPECT_THROW(L.C->TelechargerVersion({5, 1, 2}, false, true), Exception);
  L.Bas->FEchecRecherche = false;
  EXPECT_THROW(L.C->TelechargerVersion({5, 1, 2}, false, false), Exception);
}

TEST(ClientSvcMaj, MettreAJourJournalEtOperationsDiverses) {
  Client L;
  // Options without "latest version": the available version is fetched and installed.
  L.Bas->FInformation = IPtr<IInformationApplication>(
      Construire<TInformationApplication>(u"Essai", PBV_CY, GAI_ServiceWeb, TypeVersion{5, 1, 1}, linux64, FRANCE, 0));
  L.Bas->FVersionDisponible = {5, 1, 2};
  L.Bas->FDerniere = {5, 1, 2};
  L.Bas->FPrete = true;
  EXPECT_FALSE(L.C->MettreAJour());
  EXPECT_EQ(L.Bas->FJournal, u"chercher!; disponible 5.1.2; installer 5.1.2; autorisee");
  // With "latest version": the check, by hand.
  L.Bas->FJournal.clear();
  L.Bas->FParametres.OptionsMaj.Include(osmDerniereVersion);
  L.Bas->FDerniere = {5, 1, 1};
  EXPECT_FALSE(L.C->MettreAJour());
  EXPECT_EQ(L.Bas->FJournal, u"chercher!; autorisee");
  // Journal and the operations that are not available.
  const TDocumentXml D = L.C->GetDocumentJournal(u"maj", 2);
  EXPECT_EQ(D.DocumentElement().GetAttribute(u"c"), u"maj");
  EXPECT_EQ(D.DocumentElement().GetAttribute(u"i"), u"2");
  try {
    L.C->ExtraireJournal(u"x");
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Extraction sur ce journal non implémentée");
  }
  EXPECT_FALSE(L.C->OperationSansArgument());
  EXPECT_TRUE(Supports<IClientSvcMaj>(L.C.get()));
  EXPECT_TRUE(Supports<ISourceJournalEvenements>(L.C.get()));
}

// ---- Scheduled update notifier -----------------------------------------------------------------

namespace test_ClientSvcMajTest {
struct Horloge {
  TDateTime Local;
  Int64 Tick = 1000000;
  void Avancer(Int64 AMs) {
    Tick += AMs;
    Local.Valeur += AMs / 86400000.0;
  }
  THorlogesMajProgrammee Horloges() {
    return {[this] { return Local; }, [this] { return Tick; }};
  }
};
}  // namespace test_ClientSvcMajTest

TEST(NotificateurMajProgrammee, EcheanceDuJourOuDuLendemain) {
  for (Word LHeure : {1, 2, 3}) {
    Horloge H;
    H.Local = EncodeDateTime(2026, 12, 17, LHeure, 0, 0, 0);
    auto* A = Construire<TAbonneJournal>();
    IPtr<IAbonneClientSvcMaj> RA(A);
    TNotificateurMajProgrammee N(A, H.Horloges());
    N.SetProchaineMaj(PBV_CY, GAI_ServiceWeb, {1, 2}, 120);
    TypeProduitBrenva P;
    TypeGenreApplicationBrenva G;
    TypeVersion V;
    Integer S = 0;
    TypeNatureDelaiAvantMaj D;
    // At 01:00 the update is one hour away; at 02:00 or later it is tomorrow.
    EXPECT_EQ(N.MajProgrammee(P, G, V, S, D), LHeure == 1) << LHeure;
    if (LHeure == 1) {
      EXPECT_EQ(S, 3600);
      EXPECT_EQ(D, ndmDelaiLong);
      EXPECT_EQ(V, (TypeVersion{1, 2}));
    }
  }
}

TEST(NotificateurMajProgrammee, AvisLongPuisCourtPuisAnnulation) {
  Horloge H;
  H.Local = EncodeDateTime(2026, 12, 17, 0, 1, 0, 0);
  auto* A = Construire<TAbonneJournal>();
  IPtr<IAbonneClientSvcMaj> RA(A);
  const std::size_t LServicesAvant = TServicesApplication::Nombre(dsiIdle);
  {
    TNotificateurMajProgrammee N(A, H.Horloges());
    EXPECT_EQ(TServicesApplication::Nombre(dsiIdle), LServicesAvant + 1);
    N.SetProchaineMaj(PBV_CY, GAI_ServiceWeb, {1, 2}, 120);  // 119 minutes ahead
    N.VerifierEcheance();
    N.VerifierEcheance();
    // Same hour, new version: due time and notices kept.
    N.SetProchaineMaj(PBV_CY, GAI_ServiceWeb, {1, 3}, 120);
    H.Avancer(60 * 60000);
    N.VerifierEcheance();
    H.Avancer(55 * 60000);  // four minutes left
    N.VerifierEcheance();
    N.VerifierEcheance();
    H.Avancer(6 * 60000);  // two minutes past: still reported, negative
    TypeProduitBrenva P;
    TypeGenreApplicationBrenva G;
    TypeVersion V;
    Integer S = 0;
    TypeNatureDelaiAvantMaj D;
    EXPECT_TRUE(N.MajProgrammee(P, G, V, S, D));
    EXPECT_EQ(S, -120);
    EXPECT_EQ(D, ndmDelaiCourt);
    N.VerifierEcheance();
    H.Avancer(60000);  // three minutes past: missed, cancelled
    N.VerifierEcheance();
    EXPECT_FALSE(N.EstProgrammee());
    EXPECT_FALSE(N.MajProgrammee(P, G, V, S, D));
    EXPECT_TRUE(V.EstVide());
  }
  EXPECT_EQ(TServicesApplication::Nombre(dsiIdle), LServicesAvant);
  EXPECT_EQ(A->FLignes, (TArray<String>{u"long 7140 1.2", u"court 240 1.3", u"annulee"}));
}

TEST(NotificateurMajProgrammee, PremierPassageACinqMinutesEtAnnulationSansAvis) {
  Horloge H;
  H.Local = EncodeDateTime(2026, 12, 17, 1, 56, 0, 0);
  auto* A = Construire<TAbonneJournal>();
  IPtr<IAbonneClientSvcMaj> RA(A);
  TNotificateurMajProgrammee N(A, H.Horloges());
  N.SetProchaineMaj(PBV_CY, GAI_ServiceWeb, {1}, 120);
  N.VerifierEcheance();
  EXPECT_EQ(A->FLignes, (TArray<String>{u"court 240 1"}));
  // A new hour cancels; the announced update is reported cancelled once.
  N.SetProchaineMaj(PBV_CY, GAI_ServiceWeb, {1}, 600);
  N.VerifierEcheance();
  N.VerifierEcheance();
  EXPECT_EQ(A->FLignes, (TArray<String>{u"court 240 1", u"annulee"}));
  // Cancelling a schedule that gave no notice sends nothing.
  N.AnnulerMaj();
  N.VerifierEcheance();
  EXPECT_EQ(A->FLignes.size(), 2u);
}

// ---- Exclusive mode --------------------------------------------------------------------------

namespace test_ClientSvcMajTest {
// A state manager that logs the calls in order and applies the Part's rule
// for the application kinds.
class TEtatFactice : public TObjetInterfacable, public virtual IManipulationEtatModeExclusif {
  CY_CLASSE(TEtatFactice, TObjetInterfacable)
  CY_INTERFACES(IManipulationEtatModeExclusif)
 public:
  bool ChangerModeExclusif(bool M, TypeGenreApplicationBrenva G, const TGUID&, const TGUID&) override {
    FJournal.push_back(u"mode");
    bool* LEtat = G == GAI_Client ? &FClients : G == GAI_ServeurDonnees ? &FServeur : nullptr;
    if (!LEtat || *LEtat == M) return false;
    *LEtat = M;
    ++FNotifications;
    return true;
  }
  bool ChangerVerrouModeExclusif(bool, TypeGenreApplicationBrenva, const TGUID&) override {
    FJournal.push_back(u"verrou");
    return true;
  }
  void SignalerDesinteretChangementModeExclusif() override { FJournal.push_back(u"desinteret"); }
  void SetActionModeExclusif(TypeActionExclusive A) override {
    FJournal.push_back(u"action");
    FAction = A;
  }
  void SetModificationsValidees(bool V) override {
    FJournal.push_back(u"validees");
    FValidees = V;
  }
  void SetIdInterlocuteurDemandeur(const TGUID& G) override {
    FJournal.push_back(u"demandeur");
    FDemandeur = G;
  }
  void SetIdentUtilisateurDemandeur(Cardinal I) override {
    FJournal.push_back(u"utilisateur");
    FUtilisateur = I;
  }
  TArray<String> FJournal;
  bool FClients = false, FServeur = false, FValidees = false;
  TypeActionExclusive FAction = AE_ChangementManuelMode;
  TGUID FDemandeur{};
  Cardinal FUtilisateur = 0;
  int FNotifications = 0;
};
}  // namespace test_ClientSvcMajTest

TEST(ModeExclusif, AnnoncesAppliqueesDansLOrdre) {
  auto* E = Construire<TEtatFactice>();
  IPtr<IManipulationEtatModeExclusif> RE(E);
  const IPtr<ICallbackGestionModeExclusif> C(Construire<TCallbackGestionModeExclusif>(E));
  const TGUID G1 = GUID("{11111111-2222-3333-4444-555555555555}");
  C->SignalerChangementModeExclusif(GAI_Client, G1, true, true, AE_ChangementConnexion, G1, 42);
  EXPECT_EQ(E->FJournal, (TArray<String>{u"validees", u"action", u"demandeur", u"utilisateur", u"mode"}));
  EXPECT_TRUE(E->FClients);
  EXPECT_EQ(E->FNotifications, 1);
  // The same mode again: the four values are overwritten, nobody is told.
  C->SignalerChangementModeExclusif(GAI_Client, G1, true, false, AE_ChangementManuelMode, TGUID{}, 7);
  EXPECT_FALSE(E->FValidees);
  EXPECT_EQ(E->FUtilisateur, 7u);
  EXPECT_EQ(E->FNotifications, 1);
  // Another kind of application: only the four values.
  C->SignalerChangementModeExclusif(GAI_Relais, G1, false, true, AE_ChangementConnexion, G1, 9);
  EXPECT_EQ(E->FUtilisateur, 9u);
  EXPECT_TRUE(E->FClients);
  // A lock leaves them unchanged.
  E->FJournal.clear();
  C->SignalerChangementVerrouModeExclusif(GAI_ServeurDonnees, G1, true);
  C->SignalerDesinteretChangementModeExclusif();
  EXPECT_EQ(E->FJournal, (TArray<String>{u"verrou", u"desinteret"}));
  EXPECT_EQ(E->FUtilisateur, 9u);
}

// ---- Maker's contact records ---------------------------------------------------------------------

TEST(InfosBrenva, EnregistrementsParPays) {
  for (int P = FRANCE; P <= USA; ++P) {
    const auto LPays = static_cast<TypePaysDistribution>(P);
    SCOPED_TRACE(P);
    const TypeInfosBrenva R = GetInfosBrenvaPays(LPays);
    EXPECT_FALSE(R.Nom.empty());
    EXPECT_EQ(R.FaxCode, R.Fax);
    EXPECT_EQ(R.UrlServiceWebRGPD, GetUrlServiceWebRGPD(LPays));
    const bool LDistributeur = LPays == BELGIQUE || LPays == PAYSBAS || LPays == CANADA;
    EXPECT_EQ(R.UrlAssistance.empty(), LDistributeur);
    EXPECT_EQ(R.UrlServiceWebRGPD.empty(), LDistributeur);
    EXPECT_EQ(R.Adresse1.empty(), LPays == FRANCE || LPays == USA);
    for (std::size_t I = 0; I < NombreProduitsBrenva; ++I) {
      const bool LSAV = LPays == CANADA ? I == 2
                                        : (I == 2 || I == 3 || I == 4 || I == 9 || I == 10 || I == 16 || I == 17 ||
                                           (LPays == FRANCE && (I == 11 || I == 12)));
      const bool LCode = LPays == CANADA ? I == 2 : (I == 2 || I == 3 || I == 4 || (LPays == FRANCE && I == 11));
      EXPECT_EQ(!R.AdresseMailSAV[I].empty(), LSAV) << I;
      EXPECT_EQ(!R.AdresseMailCode[I].empty(), LCode) << I;
    }
  }
  const IPtr<IInformationApplication> LInfo(
      Construire<TInformationApplication>(u"Essai", PBV_CY, GAI_ServiceWeb, TypeVersion{1}, linux64, ITALIE, 0));
  EXPECT_EQ(GetInfosBrenva(LInfo.get()).Nom, GetInfosBrenvaPays(ITALIE).Nom);
}

TEST(InfosBrenva, AdresseDeRedirection) {
  const String U = GetUrlRedirectionTelechargement(PBV_CY, GAI_ServiceWeb, {5, 1, 2}, BELGIQUE, u"SurVersionIncompatible");
  const auto LRequete = U.substr(U.find(u'?') + 1);
  EXPECT_NE(U.find(u"/redirect.php?"), String::npos);
  EXPECT_EQ(LRequete, u"composant=SERVICEWEB&produit=CALYRA&distrib=BE&version=5.1.2&lg=fr&page=TelechargementCible"
                      u"&flag=SurVersionIncompatible");
}
