#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/stat.h>
#include <unistd.h>

#include "CertificatsTlsTest.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"
#include "foundation/base/Hexadecimal.h"
#include "net/AdminConfigHttp.h"
#include "net/VerificationCertificatServeur.h"

using namespace cy;
using namespace test_CertificatsTls;

namespace test_AdminConfigHttp {

std::string MessageDe(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (const Exception& E) {
    return E.what();
  }
  return "(aucune exception)";
}

String U(const std::string& A) { return UTF8ToString(A); }

// A folder with an authority, the machine's certificate stores pointed at
// an empty folder (so no test depends on what the machine trusts), and a
// bindings file written with the right owner and mode.
class AdminConfigHttpFichier : public ::testing::Test {
 protected:
  TDossierTemporaire D;
  TJeuCertificats Jeu;
  std::string Fichier = D / "liaisons.conf";

  void SetUp() override {
    std::filesystem::create_directories(D / "magasins");
    DefinirRacinesMagasinsCertificats(U(D / "magasins"), U(D / "magasins-utilisateur"));
  }
  void TearDown() override {
    DefinirRacinesMagasinsCertificats(u"/etc/calyra/certificats", String());
  }
  void Liaisons(const std::string& AContenu, mode_t AMode = 0600) { EcrireFichier(Fichier, AContenu, AMode); }
  // "<nom>.pem" and "<nom>.key", issued by the authority, whose file is "autorite.pem".
  void Emettre(const std::string& ANom, TOptionsCertificat O = {}) {
    Jeu.EcrireAutorite(D / "autorite.pem");
    Jeu.Emettre(D, ANom, O);
  }
  std::string Ligne(const std::string& APointAttache, const std::string& ANom, bool AChaine = true) {
    return APointAttache + " " + (D / (ANom + ".pem")) + " " + (D / (ANom + ".key")) +
           (AChaine ? " " + (D / "autorite.pem") : "") + "\n";
  }
};

}  // namespace test_AdminConfigHttp

using namespace test_AdminConfigHttp;

// ---------------------------------------------------------------- the file's text

TEST(AdminConfigHttp, LectureDesLignes) {
  const std::string LTexte =
      "\xEF\xBB\xBF# Liaisons de certificats\n"
      "\n"
      "0.0.0.0:443   /c/defaut.pem /c/defaut.key\n"
      "  192.168.1.10:8443\t/c/a.pem /c/a.key /c/chaine.pem  \r\n"
      "[::]:443 /c/v6.pem /c/v6.key # la même pour IPv6\n"
      "   # 10.0.0.1:443 /c/x.pem /c/x.key\n"
      "[2001:db8::1]:443 /c/v6b.pem /c/v6b.key\n"
      "Exemple.FR:443 /c/ex.pem /c/ex.key\n"
      "localhost:8443 /c/lo.pem /c/lo.key";  // no final line end
  const auto L = LireTexteLiaisonsCertificats(u"/etc/test.conf", LTexte);
  ASSERT_EQ(L.size(), 6u);
  // The host-name bindings first, then the address bindings, each in file order.
  struct {
    const char16_t* Hote;
    const char16_t* StrHote;
    const char16_t* Port;
    int Famille;
    const char16_t* Certificat;
    const char16_t* Chaine;
  } Attendu[] = {
      {u"exemple.fr", u"exemple.fr", u"443", AF_INET, u"/c/ex.pem", u""},
      {u"localhost", u"localhost", u"8443", AF_INET, u"/c/lo.pem", u""},
      {u"", u"Hôte par défaut pour IP v4", u"443", AF_INET, u"/c/defaut.pem", u""},
      {u"", u"Masque réseau IP v4 : 192.168.1.10", u"8443", AF_INET, u"/c/a.pem", u"/c/chaine.pem"},
      {u"", u"Hôte par défaut pour IP v6", u"443", AF_INET6, u"/c/v6.pem", u""},
      {u"", u"Masque réseau IP v6 : 2001:db8::1", u"443", AF_INET6, u"/c/v6b.pem", u""},
  };
  for (std::size_t I = 0; I < L.size(); ++I) {
    SCOPED_TRACE(I);
    EXPECT_EQ(L[I].Hote, Attendu[I].Hote);
    EXPECT_EQ(L[I].StrHote, Attendu[I].StrHote);
    EXPECT_EQ(L[I].StrPortTcp, Attendu[I].Port);
    EXPECT_EQ(L[I].MasqueReseau.ss_family, Attendu[I].Famille);
    EXPECT_EQ(L[I].FichierCertificat, Attendu[I].Certificat);
    EXPECT_EQ(L[I].FichierChaine, Attendu[I].Chaine);
    EXPECT_EQ(L[I].AppId, TGUID{});
    EXPECT_TRUE(L[I].NomMagasin.empty());
    // The files do not exist: the certificate is described by its file.
    EXPECT_EQ(L[I].ObjetCertificat, u"Certificat introuvable " + L[I].FichierCertificat);
    EXPECT_TRUE(L[I].EmpreinteCertificat.empty());
  }
  EXPECT_EQ(GetPortIPv4(L[3].MasqueReseau), 8443);
  EXPECT_EQ(GetOctetsIPv4(L[3].MasqueReseau), (TBytes{192, 168, 1, 10}));
}

TEST(AdminConfigHttp, LignesRefusees) {
  struct {
    const char* Texte;
    const char* Message;
  } Table[] = {
      {"0.0.0.0:443 /c/a.pem", "Ligne 1 du fichier des liaisons de certificats \"/etc/t.conf\" invalide : une liaison "
                               "s'écrit \"adresse:port certificat clé [chaîne]\"."},
      {"# rien\n0.0.0.0:443 /a /b /c /d", "Ligne 2 du fichier"},
      {"0.0.0.0 /a /b", "\"0.0.0.0\" n'est ni une adresse IP suivie d'un port"},
      {"0.0.0.0:0 /a /b", "\"0.0.0.0:0\" n'est ni"},
      {"0.0.0.0:65536 /a /b", "\"0.0.0.0:65536\" n'est ni"},
      {"0.0.0.0:+443 /a /b", "n'est ni"},
      {"::1:443 /a /b", "\"::1:443\" n'est ni"},  // an IPv6 address goes in brackets
      {"[::1:443 /a /b", "n'est ni"},
      {"[1.2.3.4]:443 /a /b", "n'est ni"},
      {"999.1.1.1:443 /a /b", "\"999.1.1.1:443\" n'est ni"},  // neither an address nor a name
      {"-exemple.fr:443 /a /b", "n'est ni"},
      {"exemple..fr:443 /a /b", "n'est ni"},
      {"exem_ple.fr:443 /a /b", "n'est ni"},
      {":443 /a /b", "n'est ni"},
      {"0.0.0.0:443 certificat.pem /b", "le chemin \"certificat.pem\" doit être absolu."},
      {"0.0.0.0:443 /a ../cle.key", "le chemin \"../cle.key\" doit être absolu."},
      {"0.0.0.0:443 /a /b\x01", "la ligne contient un caractère de contrôle."},
      {"0.0.0.0:443 /a /b\nexemple.fr:443 /a /b\n0.0.0.0:443 /c /d",
       "Ligne 3 du fichier des liaisons de certificats \"/etc/t.conf\" invalide : \"0.0.0.0:443\" est déjà lié"},
      {"exemple.fr:443 /a /b\nEXEMPLE.fr:443 /c /d", "Ligne 2 du fichier"},
  };
  for (const auto& C : Table) {
    SCOPED_TRACE(C.Texte);
    const std::string M = MessageDe([&] { LireTexteLiaisonsCertificats(u"/etc/t.conf", C.Texte); });
    EXPECT_NE(M.find(C.Message), std::string::npos) << M;
  }
  // The same endpoint on two ports, or in two families, is not a duplicate.
  EXPECT_EQ(LireTexteLiaisonsCertificats(u"x", "0.0.0.0:443 /a /b\n0.0.0.0:444 /a /b\n[::]:443 /a /b\n"
                                               "exemple.fr:443 /a /b\nexemple.fr:444 /a /b")
                .size(),
            5u);
}

// ---------------------------------------------------------------- the file itself

TEST_F(AdminConfigHttpFichier, FichierAbsentSansLiaison) {
  TAdminConfigHttp A(U(Fichier));
  EXPECT_TRUE(A.ListerLiaisonsCertificats().empty());
  EXPECT_FALSE(A.AccesRefuse());
  EXPECT_TRUE(A.SupporteSni());
  EXPECT_EQ(MessageDe([&] { A.VerifierLiaisonsCertificatsAveclePort(8443); }),
            "Aucune liaison avec un certificat n'a été définie pour le port 8443.");
}

TEST_F(AdminConfigHttpFichier, FichierNonProtegeRefuse) {
  const std::string LRefus = "Le fichier des liaisons de certificats \"" + Fichier + "\" est refusé";
  Liaisons("0.0.0.0:443 /a /b\n", 0644);
  EXPECT_EQ(TAdminConfigHttp(U(Fichier)).ListerLiaisonsCertificats().size(), 1u);
  for (mode_t LMode : {0664, 0646, 0666}) {
    ::chmod(Fichier.c_str(), LMode);
    EXPECT_EQ(MessageDe([&] { TAdminConfigHttp(U(Fichier)).ListerLiaisonsCertificats(); }).rfind(LRefus, 0), 0u)
        << std::oct << LMode;
  }
  ::chmod(Fichier.c_str(), 0600);
  // Owned by somebody who is neither root nor the account running the service.
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(Fichier.c_str(), 54321, 54321), 0);
    EXPECT_EQ(MessageDe([&] { TAdminConfigHttp(U(Fichier)).ListerLiaisonsCertificats(); }).rfind(LRefus, 0), 0u);
  }
  // Not an ordinary file.
  const std::string LDossier = D / "dossier.conf";
  std::filesystem::create_directories(LDossier);
  ::chmod(LDossier.c_str(), 0700);
  EXPECT_EQ(MessageDe([&] { TAdminConfigHttp(U(LDossier)).ListerLiaisonsCertificats(); }).rfind(
                "Le fichier des liaisons de certificats \"" + LDossier + "\" est refusé", 0),
            0u);
}

TEST_F(AdminConfigHttpFichier, FichierTropGrandRefuse) {
  Liaisons(std::string(2 << 20, '#'));
  EXPECT_EQ(MessageDe([&] { TAdminConfigHttp(U(Fichier)).ListerLiaisonsCertificats(); }),
            "Le fichier des liaisons de certificats \"" + Fichier + "\" est trop grand.");
}

TEST_F(AdminConfigHttpFichier, FichierParDefautDuProcessus) {
  Liaisons("exemple.fr:443 /a /b\n");
  DefinirFichierLiaisonsCertificats(U(Fichier));
  const auto L = TAdminConfigHttp().ListerLiaisonsCertificats();
  DefinirFichierLiaisonsCertificats(u"/etc/calyra/liaisons-certificats.conf");
  ASSERT_EQ(L.size(), 1u);
  EXPECT_EQ(L[0].Hote, u"exemple.fr");
}

TEST_F(AdminConfigHttpFichier, DescriptionDuCertificatLie) {
  Emettre("serveur");
  Liaisons(Ligne("0.0.0.0:443", "serveur"));
  const auto L = TAdminConfigHttp(U(Fichier)).ListerLiaisonsCertificats();
  ASSERT_EQ(L.size(), 1u);
  EXPECT_EQ(L[0].ObjetCertificat, u"serveur.test");
  const IPtr<ICertificat> C = L[0].Certificat();
  ASSERT_TRUE(C);
  EXPECT_EQ(L[0].EmpreinteCertificat, C->GetEmpreinte(BCRYPT_SHA1_ALG_HANDLE));
  EXPECT_TRUE(C->PossedeClePrivee());
}

// ---------------------------------------------------------------- checking a port

TEST_F(AdminConfigHttpFichier, VerificationDesLiaisonsDUnPort) {
  Emettre("defaut");
  TOptionsCertificat LExpire;
  LExpire.DebutSecondes = -10L * 86400;
  LExpire.FinSecondes = -86400;
  Emettre("expire", LExpire);
  // A host-name binding and an address binding on 443, both valid; an
  // expired one on 8443 named by its host in the message; one whose
  // certificate file is gone on 9443.
  Liaisons(Ligne("0.0.0.0:443", "defaut") + Ligne("exemple.fr:443", "defaut") + Ligne("[::]:443", "defaut") +
           Ligne("exemple.fr:8443", "expire") + Ligne("192.168.1.10:9443", "absent"));
  TAdminConfigHttp A(U(Fichier));
  EXPECT_NO_THROW(A.VerifierLiaisonsCertificatsAveclePort(443));
  EXPECT_EQ(MessageDe([&] { A.VerifierLiaisonsCertificatsAveclePort(8443); })
                .rfind("La liaison pour exemple.fr:8443 est invalide : Le certificat n'est valide que du ", 0),
            0u);
  EXPECT_EQ(MessageDe([&] { A.VerifierLiaisonsCertificatsAveclePort(9443); }),
            "La liaison pour Masque réseau IP v4 : 192.168.1.10:9443 est invalide : Le certificat est introuvable.");
  EXPECT_EQ(MessageDe([&] { A.VerifierLiaisonsCertificatsAveclePort(444); }),
            "Aucune liaison avec un certificat n'a été définie pour le port 444.");
  // The class-level entry point reads the process's file.
  DefinirFichierLiaisonsCertificats(U(Fichier));
  EXPECT_NO_THROW(TAdminConfigHttp::VerifierLiaisonsPort(443));
  EXPECT_THROW(TAdminConfigHttp::VerifierLiaisonsPort(8443), Exception);
  DefinirFichierLiaisonsCertificats(u"/etc/calyra/liaisons-certificats.conf");
}

TEST_F(AdminConfigHttpFichier, UneInvaliditeParmiDautresArreteLaVerification) {
  Emettre("bon");
  TOptionsCertificat LClient;
  LClient.UsagesEtendus = "clientAuth";
  Emettre("client", LClient);
  Liaisons(Ligne("bon.fr:443", "bon") + Ligne("client.fr:443", "client") + Ligne("0.0.0.0:443", "bon"));
  EXPECT_EQ(MessageDe([&] { TAdminConfigHttp(U(Fichier)).VerifierLiaisonsCertificatsAveclePort(443); }),
            "La liaison pour client.fr:443 est invalide : Le certificat ne convient pas car il n'a pas pour rôle de "
            "garantir l'identité d'un serveur distant.");
}

TEST_F(AdminConfigHttpFichier, CleLisibleParLesAutresRefusee) {
  Emettre("serveur");
  ::chmod((D / "serveur.key").c_str(), 0604);
  Liaisons(Ligne("0.0.0.0:443", "serveur"));
  EXPECT_EQ(MessageDe([&] { TAdminConfigHttp(U(Fichier)).VerifierLiaisonsCertificatsAveclePort(443); }),
            "La liaison pour Hôte par défaut pour IP v4:443 est invalide : La clé privée \"" + D / "serveur.key" +
                "\" ne doit être accessible ni en lecture ni en écriture aux autres utilisateurs.");
  ::chmod((D / "serveur.key").c_str(), 0640);  // the group of the service may read it
  EXPECT_NO_THROW(TAdminConfigHttp(U(Fichier)).VerifierLiaisonsCertificatsAveclePort(443));
}

// ---------------------------------------------------------------- the server-certificate check

TEST_F(AdminConfigHttpFichier, VerificationDUnCertificatServeur) {
  const std::string LIncomplete =
      "Le certificat ne convient pas car le certificat racine ou un certificat intermédiaire est manquant.";
  struct TCas {
    const char* Nom;
    TOptionsCertificat Options;
    bool AvecCle;
    bool CleDUnAutre;
    bool AvecChaine;
    std::string Message;  // the beginning of the message; empty when fit
  };
  TOptionsCertificat LBon;
  TOptionsCertificat LClient = LBon;
  LClient.UsagesEtendus = "clientAuth";
  TOptionsCertificat LSansUsage = LBon;
  LSansUsage.UsagesEtendus.clear();
  TOptionsCertificat LDeuxUsages = LBon;
  LDeuxUsages.UsagesEtendus = "clientAuth,serverAuth";
  TOptionsCertificat LExpire = LBon;
  LExpire.DebutSecondes = -10L * 86400;
  LExpire.FinSecondes = -86400;
  TOptionsCertificat LFutur = LBon;
  LFutur.DebutSecondes = 86400;
  LFutur.FinSecondes = 10L * 86400;
  // An expired client certificate without its key fails on its usage first.
  TOptionsCertificat LExpireClient = LExpire;
  LExpireClient.UsagesEtendus = "clientAuth";
  const TCas Table[] = {
      {"bon", LBon, true, false, true, ""},
      {"deux usages", LDeuxUsages, true, false, true, ""},
      {"client", LClient, true, false, true, "Le certificat ne convient pas car il n'a pas pour rôle de garantir"},
      {"sans usage", LSansUsage, true, false, true, "Le certificat ne convient pas car il n'a pas pour rôle"},
      {"sans clé", LBon, false, false, true, "Le certificat ne convient pas car il n'y a pas de clé privée associée."},
      {"clé d'un autre", LBon, true, true, true, "Le certificat ne convient pas car il n'y a pas de clé privée"},
      {"expiré", LExpire, true, false, true, "Le certificat n'est valide que du "},
      {"futur", LFutur, true, false, true, "Le certificat n'est valide que du "},
      {"expiré client", LExpireClient, false, false, true, "Le certificat ne convient pas car il n'a pas pour rôle"},
      {"sans chaîne", LBon, true, false, false, LIncomplete},
  };
  for (const TCas& C : Table) {
    SCOPED_TRACE(C.Nom);
    TCle K = NouvelleCle();
    TCert X = NouveauCertificat(C.Options, K.get(), Jeu.Autorite.get(), Jeu.CleAutorite.get());
    TCle LAutre = NouvelleCle();
    const std::string LCle = C.AvecCle ? Pem((C.CleDUnAutre ? LAutre : K).get()) : std::string();
    const std::string LPem = Pem(X.get());
    const IPtr<ICertificat> LCertificat =
        CreerCertificatDepuisOctets(TBytes(LPem.begin(), LPem.end()), TBytes(LCle.begin(), LCle.end()));
    TArray<IPtr<ICertificat>> LChaine;
    if (C.AvecChaine) LChaine.push_back(CreerCertificat(Jeu.Autorite.get()));
    const std::string M = MessageDe([&] { VerifierCertificatServeur(LCertificat, LChaine); });
    if (C.Message.empty())
      EXPECT_EQ(M, "(aucune exception)");
    else
      EXPECT_EQ(M.rfind(C.Message, 0), 0u) << M;
  }
  EXPECT_EQ(MessageDe([] { VerifierCertificatServeur(nullptr); }), "Le certificat est introuvable.");
}

TEST_F(AdminConfigHttpFichier, MessageDeValiditeEnHeureLocale) {
  TOptionsCertificat O;
  O.DebutSecondes = -10L * 86400;
  O.FinSecondes = -86400;
  TCle K = NouvelleCle();
  TCert X = NouveauCertificat(O, K.get());
  const IPtr<ICertificat> C = CreerCertificat(X.get(), K.get());
  const std::string M = MessageDe([&] { VerifierCertificatServeur(C); });
  const std::string LAttendu = "Le certificat n'est valide que du " +
                               UTF8Encode(DateHeureLocaleDepuis1601(C->GetDebutValidite())) + " au " +
                               UTF8Encode(DateHeureLocaleDepuis1601(C->GetFinValidite())) + ".";
  EXPECT_EQ(M, LAttendu);
  // 2001-01-01 00:00:00 UTC in the local time of the process.
  const Int64 L2001 = (978307200LL + 11644473600LL) * 1000;
  std::time_t T = 978307200;
  std::tm L{};
  ::localtime_r(&T, &L);
  char LTexte[64];
  std::snprintf(LTexte, sizeof LTexte, "%02d/%02d/%04d %02d:%02d:%02d", L.tm_mday, L.tm_mon + 1, L.tm_year + 1900,
                L.tm_hour, L.tm_min, L.tm_sec);
  EXPECT_EQ(UTF8Encode(DateHeureLocaleDepuis1601(L2001)), LTexte);
}

TEST_F(AdminConfigHttpFichier, ChaineParLesMagasinsDeLaMachine) {
  // The authority of an intermediate: root -> intermediate -> server.
  TOptionsCertificat LOptionsIntermediaire;
  LOptionsIntermediaire.Nom = "Intermediaire de test";
  LOptionsIntermediaire.Autorite = true;
  LOptionsIntermediaire.UsagesEtendus.clear();
  TCle LCleIntermediaire = NouvelleCle();
  TCert LIntermediaire =
      NouveauCertificat(LOptionsIntermediaire, LCleIntermediaire.get(), Jeu.Autorite.get(), Jeu.CleAutorite.get());
  TCle K = NouvelleCle();
  TCert X = NouveauCertificat(TOptionsCertificat{}, K.get(), LIntermediaire.get(), LCleIntermediaire.get());
  const IPtr<ICertificat> C = CreerCertificat(X.get(), K.get());
  const IPtr<ICertificat> I = CreerCertificat(LIntermediaire.get());
  const IPtr<ICertificat> R = CreerCertificat(Jeu.Autorite.get());
  const std::string LIncomplete = "Le certificat ne convient pas car le certificat racine";

  // Nothing on the machine: the intermediate alone does not reach a root.
  EXPECT_EQ(MessageDe([&] { VerifierCertificatServeur(C, {I}); }).rfind(LIncomplete, 0), 0u);
  // The whole chain given with the binding.
  EXPECT_NO_THROW(VerifierCertificatServeur(C, {I, R}));
  EXPECT_NO_THROW(VerifierCertificatServeur(C, {R, I}));  // in any order
  // The root in the machine's "ROOT" store, the intermediate in its "CA" store.
  OuvrirMagasinDossier(U(D / "magasins/ROOT"))->Ajouter(R, String());
  EXPECT_NO_THROW(VerifierCertificatServeur(C, {I}));
  EXPECT_EQ(MessageDe([&] { VerifierCertificatServeur(C); }).rfind(LIncomplete, 0), 0u);
  OuvrirMagasinDossier(U(D / "magasins/CA"))->Ajouter(I, String());
  EXPECT_NO_THROW(VerifierCertificatServeur(C));
  // A self-signed server certificate is its own root.
  TCle KS = NouvelleCle();
  TCert XS = NouveauCertificat(TOptionsCertificat{}, KS.get());
  EXPECT_NO_THROW(VerifierCertificatServeur(CreerCertificat(XS.get(), KS.get())));
}
