// The administration services that exchange the network layer's records (IP
// filter, web-service publication, remote administration): descriptions in
// slot order, and IP blocks, publication settings and the remote
// administration settings carried field by field through a loopback channel.
#include <gtest/gtest.h>

#include "domain/interfaces/tests/OutilsServicesTest.h"
#include "net/ServiceASAdministrationDistance.h"
#include "net/ServiceASFiltrageIP.h"
#include "net/ServiceASPublicationServiceWeb.h"

namespace cy::test_ServicesAdministrationServeur {

using namespace test_OutilsServices;

const CasService kCatalogue[] = {
    CY_CAS_SERVICE(IServiceASFiltrageIP, "{8F00091E-E2E5-58C5-96AE-019FED675078}", IInvokable, 3,
                   "GetParametresAdministration", "AffecterBlocsIpAutorisees",
                   u"GetParametresAdministration(>AAvecFiltrageIP,>ABlocsIpAutorisees) "
                   u"SetActivationFiltrageIP(AActiver) "
                   u"AffecterBlocsIpAutorisees(ABlocsIpAutorisees)"),
    CY_CAS_SERVICE(IServiceASPublicationServiceWeb, "{09551FD2-9214-5312-9A42-4412A8F4860F}", IInvokable, 6,
                   "GetInfos", "ArreterPublication",
                   u"GetInfos(>AInfosEtatServiceWeb,>AParametresPublication,>AParametresServiceWeb) "
                   u"SetTailleLimite(ATailleLimite) "
                   u"SetAppliquerTailleLimite(AAppliquerTailleLimite) "
                   u"SetDiffererErreur401(ADiffererErreur401) "
                   u"Publier() "
                   u"ArreterPublication()"),
    CY_CAS_SERVICE(IServiceASAdministrationDistance, "{4CEA81F9-F8FC-43DB-8CB4-2288F56B4762}", IInvokable, 4,
                   "InitialiserParametres", "AffecterBlocsIpAutorisees",
                   u"InitialiserParametres() "
                   u"GetParametresAdministration(>AAdministrationDistance,>ABlocsIpAutorisees,>AMessage) "
                   u"SetParametresAdministration(AActiver,AAdresseEcoute,APortTCP) "
                   u"AffecterBlocsIpAutorisees(ABlocsIpAutorisees)"),
};

TEST(ServicesAdministrationServeur, InterfacesDansLOrdreDuCatalogue) {
  VerifierCatalogue(kCatalogue, std::size(kCatalogue));
}

// One IPv4 and one IPv6 block, so that lengths and prefix sizes of each show.
TypeBlocsIp BlocsEssai() { return {TexteEnBlocIp(u"192.168.10.0/24"), TexteEnBlocIp(u"2001:db8::/32")}; }

class TFiltrageEssai : public TServiceInvocable, public virtual IServiceASFiltrageIP {
  CY_CLASSE(TFiltrageEssai, TServiceInvocable)
  CY_INTERFACES(IServiceASFiltrageIP)
 public:
  using TServiceInvocable::TServiceInvocable;
  void GetParametresAdministration(Boolean& AAvecFiltrageIP, TypeBlocsIp& ABlocs) override {
    AAvecFiltrageIP = FActif;
    ABlocs = FBlocs;
  }
  void SetActivationFiltrageIP(Boolean AActiver) override { FActif = AActiver; }
  void AffecterBlocsIpAutorisees(TypeBlocsIp const& ABlocs) override { FBlocs = ABlocs; }
  Boolean FActif = false;
  TypeBlocsIp FBlocs;

 protected:
  void DefinirProxies() override { AjouterProxyGenerique<IServiceASFiltrageIP>(); }
};

TEST(BoucleServicesAdministrationServeur, FiltrageIpAllerEtRetour) {
  TListeProxiesServicesInvocables LServeur;
  auto* S = Construire<TFiltrageEssai>(&LServeur);
  Boucle<IServiceASFiltrageIP> B(&LServeur);
  B.Client->AffecterBlocsIpAutorisees(BlocsEssai());
  EXPECT_EQ(S->FBlocs, BlocsEssai());
  B.Client->SetActivationFiltrageIP(true);
  EXPECT_TRUE(S->FActif);

  Boolean LActif = false;
  TypeBlocsIp LBlocs{TexteEnBlocIp(u"10.0.0.0/8")};  // replaced, not appended to
  B.Client->GetParametresAdministration(LActif, LBlocs);
  EXPECT_TRUE(LActif);
  ASSERT_EQ(LBlocs.size(), 2u);
  EXPECT_EQ(BlocIpEnTexte(LBlocs[0]), u"192.168.10.0/24");
  EXPECT_EQ(BlocIpEnTexte(LBlocs[1]), u"2001:db8::/32");
  EXPECT_EQ(LBlocs[1].Plage.Fin.size(), 16u);
}

class TPublicationEssai : public TServiceInvocable, public virtual IServiceASPublicationServiceWeb {
  CY_CLASSE(TPublicationEssai, TServiceInvocable)
  CY_INTERFACES(IServiceASPublicationServiceWeb)
 public:
  using TServiceInvocable::TServiceInvocable;
  void GetInfos(TypeInfosEtatServiceWeb& AEtat, TypeParametresPublication& APublication,
                TypeParametresServiceWeb& AServiceWeb) override {
    AEtat.Publie = true;
    AEtat.NomBaseAssociee = u"Planning 2026";
    APublication.AdresseIPEcoute = u"0.0.0.0";
    APublication.PortTcpEcoute = 8443;
    APublication.PortTcpAdmin = 9000;
    APublication.Chiffre = true;
    APublication.Racine = u"/Svc";
    APublication.AdressesIPLocale = {u"192.168.1.10", u"::1"};
    APublication.NomMachineLocal = u"serveur.ecole";
    APublication.PortTcpPublic = 443;
    APublication.DateDerniereUtilisation = TDateTime(46000.5);
    AServiceWeb.Port = 65535;
    AServiceWeb.TailleLimite = -1;
    AServiceWeb.DiffererErreur401 = true;
  }
  void SetTailleLimite(Integer const& ATaille) override { FTrace = u"taille " + IntToStr(ATaille); }
  void SetAppliquerTailleLimite(Boolean const& A) override { FTrace = A ? u"appliquer" : u"ne pas appliquer"; }
  void SetDiffererErreur401(Boolean const& A) override { FTrace = A ? u"differer" : u"ne pas differer"; }
  void Publier() override { FTrace = u"publier"; }
  void ArreterPublication() override { FTrace = u"arreter"; }
  String FTrace;

 protected:
  void DefinirProxies() override { AjouterProxyGenerique<IServiceASPublicationServiceWeb>(); }
};

TEST(BoucleServicesAdministrationServeur, PublicationDuServiceWeb) {
  TListeProxiesServicesInvocables LServeur;
  auto* S = Construire<TPublicationEssai>(&LServeur);
  Boucle<IServiceASPublicationServiceWeb> B(&LServeur);
  TypeInfosEtatServiceWeb LEtat;
  TypeParametresPublication LPublication;
  TypeParametresServiceWeb LServiceWeb;
  B.Client->GetInfos(LEtat, LPublication, LServiceWeb);
  EXPECT_TRUE(LEtat.Publie);
  EXPECT_FALSE(LEtat.BaseChargee);
  EXPECT_EQ(LEtat.NomBaseAssociee, u"Planning 2026");
  EXPECT_EQ(LPublication.AdresseIPEcoute, u"0.0.0.0");
  EXPECT_EQ(LPublication.PortTcpEcoute, 8443);
  EXPECT_EQ(LPublication.PortTcpAdmin, 9000);
  EXPECT_TRUE(LPublication.Chiffre);
  EXPECT_EQ(LPublication.Racine, u"/Svc");
  EXPECT_EQ(LPublication.AdressesIPLocale, (TArray<String>{u"192.168.1.10", u"::1"}));
  EXPECT_EQ(LPublication.NomMachineLocal, u"serveur.ecole");
  EXPECT_TRUE(LPublication.AdressePublique.empty());
  EXPECT_EQ(LPublication.PortTcpPublic, 443);
  EXPECT_EQ(static_cast<Double>(LPublication.DateDerniereUtilisation), 46000.5);
  EXPECT_EQ(LServiceWeb.Port, 65535);
  EXPECT_EQ(LServiceWeb.TailleLimite, -1);
  EXPECT_FALSE(LServiceWeb.AppliquerTailleLimite);
  EXPECT_TRUE(LServiceWeb.DiffererErreur401);

  B.Client->SetTailleLimite(1048576);
  EXPECT_EQ(S->FTrace, u"taille 1048576");
  B.Client->SetDiffererErreur401(false);
  EXPECT_EQ(S->FTrace, u"ne pas differer");
  B.Client->Publier();
  EXPECT_EQ(S->FTrace, u"publier");
  B.Client->ArreterPublication();
  EXPECT_EQ(S->FTrace, u"arreter");
}

class TAdministrationDistanceEssai : public TServiceInvocable, public virtual IServiceASAdministrationDistance {
  CY_CLASSE(TAdministrationDistanceEssai, TServiceInvocable)
  CY_INTERFACES(IServiceASAdministrationDistance)
 public:
  using TServiceInvocable::TServiceInvocable;
  void InitialiserParametres() override { FTrace = u"initialiser"; }
  void GetParametresAdministration(TypeParametresAdministrationDistance& AParametres, TypeBlocsIp& ABlocs,
                                   String& AMessage) override {
    AParametres.Activer = true;
    AParametres.AdresseEcoute = u"10.1.2.3";
    AParametres.PortTCP = 49152;
    ABlocs = BlocsEssai();
    AMessage = u"Le port 49152 est déjà utilisé.";
  }
  void SetParametresAdministration(Boolean AActiver, String const& AAdresse, Word APort) override {
    FTrace = (AActiver ? u"actif " : u"inactif ") + AAdresse + u":" + IntToStr(APort);
  }
  void AffecterBlocsIpAutorisees(TypeBlocsIp const& ABlocs) override { FBlocs = ABlocs; }
  String FTrace;
  TypeBlocsIp FBlocs;

 protected:
  void DefinirProxies() override { AjouterProxyGenerique<IServiceASAdministrationDistance>(); }
};

TEST(BoucleServicesAdministrationServeur, AdministrationDistante) {
  TListeProxiesServicesInvocables LServeur;
  auto* S = Construire<TAdministrationDistanceEssai>(&LServeur);
  Boucle<IServiceASAdministrationDistance> B(&LServeur);
  B.Client->InitialiserParametres();
  EXPECT_EQ(S->FTrace, u"initialiser");
  TypeParametresAdministrationDistance LParametres;
  TypeBlocsIp LBlocs;
  String LMessage;
  B.Client->GetParametresAdministration(LParametres, LBlocs, LMessage);
  EXPECT_TRUE(LParametres.Activer);
  EXPECT_EQ(LParametres.AdresseEcoute, u"10.1.2.3");
  EXPECT_EQ(LParametres.PortTCP, 49152);
  EXPECT_EQ(LBlocs, BlocsEssai());
  EXPECT_EQ(LMessage, u"Le port 49152 est déjà utilisé.");
  B.Client->SetParametresAdministration(false, u"::", 65535);
  EXPECT_EQ(S->FTrace, u"inactif :::65535");
  B.Client->AffecterBlocsIpAutorisees({});
  EXPECT_TRUE(S->FBlocs.empty());
}

}  // namespace cy::test_ServicesAdministrationServeur
