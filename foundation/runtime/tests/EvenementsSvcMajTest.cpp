// The update service's journal events and its errors: XML and binary forms,
// creation by class name, French messages.
#include <gtest/gtest.h>

#include "foundation/base/Chaine.h"
#include "foundation/base/Exception.h"
#include "foundation/base/MetaInfo.h"
#include "foundation/runtime/ErreursSvcMaj.h"
#include "foundation/runtime/EvenementsSvcMaj.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/system/DocumentXml.h"

using namespace cy;

namespace test_EvenementsSvcMajTest {

TNoeudXml NouvelElement(const String& ANom = u"EVENT") {
  TDocumentXml D = TDocumentXml::Creer();
  TNoeudXml E = D.CreateElement(ANom);
  D.SetDocumentElement(E);
  return E;
}

// An element holding the given attributes, "metainfo" first.
TNoeudXml Element(const String& AClasse, std::initializer_list<std::pair<String, String>> AAttributs) {
  TNoeudXml E = NouvelElement();
  E.SetAttribute(u"metainfo", AClasse);
  for (const auto& [N, V] : AAttributs) E.SetAttribute(N, V);
  return E;
}

String MessageLu(const String& AClasse, std::initializer_list<std::pair<String, String>> AAttributs) {
  const IPtr<IFSSerialisableXml> O = TFSSerialisationXml::DeserialiserDepuisXml(Element(AClasse, AAttributs));
  return InterfaceDe<IEvenementJournal>(O)->GetMessage();
}

// The names of the attributes of an element, in document order.
std::vector<std::string> Attributs(const TNoeudXml& E) {
  std::vector<std::string> L;
  const TListeNoeudsXml N = E.SelectNodes(u"@*");
  for (Integer I = 0; I < N.Length(); ++I) L.push_back(UTF8Encode(N.Item(I).NodeName()));
  return L;
}

}  // namespace test_EvenementsSvcMajTest

using namespace test_EvenementsSvcMajTest;

TEST(EvenementsSvcMaj, CinquanteQuatreClassesCreeesParNomEtRelues) {
  const TArray<String> LNoms = NomsClassesEvenementsSvcMaj();
  ASSERT_EQ(LNoms.size(), 54u);
  EXPECT_EQ(LNoms.front(), u"TEvenementNouvelleVersion");
  EXPECT_EQ(LNoms.back(), u"TEvenementInstallationMajeure");
  for (const String& N : LNoms) {
    SCOPED_TRACE(UTF8Encode(N));
    const IPtr<IEvenementJournal> E = CreerEvenementSvcMaj(N);
    ASSERT_TRUE(E);
    auto* LEvenement = dynamic_cast<TEvenementSvcMaj*>(E.get());
    EXPECT_EQ(LEvenement->ClassName(), N);
    // Fill every attribute, write, read back through the meta-information name.
    for (const String& A : LEvenement->NomsAttributs()) {
      LEvenement->SetTexte(A, u"t-" + A);
      LEvenement->SetEntier(A, 7);
      LEvenement->SetBooleen(A, true);
    }
    TNoeudXml X = NouvelElement();
    TFSSerialisationXml::SerialiserDansXml(X, E.get());
    // The meta-information name, as the registry writes class names.
    EXPECT_TRUE(SameText(X.GetAttribute(u"metainfo"), N));
    const IPtr<IFSSerialisableXml> R = TFSSerialisationXml::DeserialiserDepuisXml(X);
    auto* LRelu = dynamic_cast<TEvenementSvcMaj*>(R.get());
    ASSERT_NE(LRelu, nullptr);
    EXPECT_EQ(LRelu->ClassName(), N);
    EXPECT_EQ(LRelu->GetMessage(), LEvenement->GetMessage());
  }
  EXPECT_FALSE(CreerEvenementSvcMaj(u"TSvcMajErreurSignature"));
  EXPECT_FALSE(CreerEvenementSvcMaj(u"TEvenementInconnu"));
}

TEST(EvenementsSvcMaj, AttributsEcritsDansLOrdreDeLaClasse) {
  struct Cas {
    const char16_t* Classe;
    std::vector<std::string> Attendus;
  };
  const Cas LCas[] = {
      {u"TEvenementPertInter", {"metainfo"}},  // no attribute: only "metainfo", nothing read
      {u"TEvenementMeillVers", {"metainfo", "version", "produit"}},
      {u"TEvenementVersionExacte", {"metainfo", "version", "produit"}},
      {u"TEvenementErrSoapServeur", {"metainfo", "message", "produit"}},
      {u"TEvenementRelServNT", {"metainfo", "servNT", "message", "statut", "raisonarret"}},
      {u"TEvenementTelechargementLangue", {"metainfo", "natureevenement", "codehttp", "chaineerreur", "url", "fichier"}},
  };
  for (const Cas& C : LCas) {
    const IPtr<IEvenementJournal> E = CreerEvenementSvcMaj(C.Classe);
    TNoeudXml X = NouvelElement();
    TFSSerialisationXml::SerialiserDansXml(X, E.get());
    EXPECT_EQ(Attributs(X), C.Attendus) << UTF8Encode(C.Classe);
  }
  // Values as text: Booleans as words, statuses by name, integers in decimal.
  const IPtr<IEvenementJournal> E = CreerEvenementSvcMaj(u"TEvenementChangOpt");
  auto* O = dynamic_cast<TEvenementSvcMaj*>(E.get());
  O->SetBooleen(u"majAuto", true);
  O->SetEntier(u"horaire", -5);
  TNoeudXml X = NouvelElement();
  TFSSerialisationXml::SerialiserDansXml(X, E.get());
  EXPECT_EQ(X.GetAttribute(u"majAuto"), u"True");
  EXPECT_EQ(X.GetAttribute(u"heureFixe"), u"False");
  EXPECT_EQ(X.GetAttribute(u"horaire"), u"-5");
  const IPtr<IEvenementJournal> R = CreerEvenementSvcMaj(u"TEvenementRelServNT");
  dynamic_cast<TEvenementSvcMaj*>(R.get())->SetEntier(u"statut", SRSW_DemarrageLongEnCours);
  TNoeudXml Y = NouvelElement();
  TFSSerialisationXml::SerialiserDansXml(Y, R.get());
  EXPECT_EQ(Y.GetAttribute(u"statut"), u"SRSW_DemarrageLongEnCours");
}

TEST(EvenementsSvcMaj, MessagesParLesNomsDesAttributs) {
  struct Cas {
    const char16_t* Classe;
    std::initializer_list<std::pair<String, String>> Attributs;
    const char16_t* Message;
  };
  const Cas LCas[] = {
      {u"TEvenementNouvelleVersion", {{u"produit", u"CY"}, {u"version", u"2026.1"}},
       u"CY – La nouvelle version 2026.1 est disponible."},
      {u"TEvenementPlaceDisponibleInsuffisante", {{u"produit", u"CY"}, {u"placelibre", u"12"}, {u"lecteur", u"C:"}},
       u"CY : Téléchargement annulé - La place disponible sur le lecteur C: est insuffisante (12 Mo restant)"},
      {u"TEvenementMeillVers", {{u"version", u"1.2"}, {u"produit", u"P"}},
       u"P – Vérification de la version disponible : version 1.2."},
      {u"TEvenementVersionExacte", {{u"version", u"1.2"}, {u"produit", u"P"}}, u"P – La version 1.2 a été trouvée."},
      {u"TEvenementErrSoapServeur", {{u"message", u"M"}, {u"produit", u"P"}}, u"P – Erreur SOAP : M."},
      {u"TEvenementErreurTeleIna", {{u"StringErreur", u"E"}, {u"CheminExe", u"x.exe"}},
       u"Erreur inattendue lors du téléchargement de x.exe. Message d'erreur : E"},
      {u"TEvenementDebutInst", {{u"produitTelecharge", u"P"}, {u"cheminInstalle", u"/opt"}, {u"param", u"caché"}},
       u"P – Installation de la mise à jour dans : /opt."},
      {u"TEvenementTimeOut", {{u"timeOut", u"30"}}, u"L'installation a échoué : délai dépassé."},
      {u"TEvenementErrNamedPipe", {{u"produit", u"P"}, {u"processInfo", u"42"}}, u"P - processus : 42."},
      {u"TEvenementTypeMimeInvalid", {{u"produit", u"P"}, {u"typeMime", u"text/html"}, {u"message", u"<h1>"}},
       u"P – Type MIME Invalide : text/html  - Contenu de la réponse : <h1>"},
      {u"TEvenementErrConnecWinHttpV2", {{u"messageerreurhttp", u"délai"}},
       u"Connexion internet impossible. Erreur http \"délai\""},
      {u"TEvenementDegradationProtocole", {}, u"Échec de la communication en HTTPS, repli vers HTTP."},
      {u"TEvenementEchecKillProc", {{u"processus", u"p"}}, u"p – L'arrêt du processus a échoué : 0."},
      // Restart of a Windows service, by status.
      {u"TEvenementRelServNT", {{u"servNT", u"S"}, {u"statut", u"SRSW_Succes"}, {u"raisonarret", u"0"}},
       u"Relancement du service Windows S : Opération effectuée avec succès"},
      {u"TEvenementRelServNT", {{u"servNT", u"S"}, {u"statut", u"SRSW_Echec"}, {u"raisonarret", u"0"}},
       u"Echec du relancement du service Windows S (raison inconnue)"},
      {u"TEvenementRelServNT", {{u"servNT", u"S"}, {u"statut", u"SRSW_Echec"}, {u"raisonarret", u"5"}},
       u"Relancement du service Windows S impossible (raison 5)"},
      {u"TEvenementRelServNT",
       {{u"servNT", u"S"}, {u"message", u"M"}, {u"statut", u"SRSW_Exception"}, {u"raisonarret", u"0"}},
       u"Echec du relancement du service Windows S (M)"},
      {u"TEvenementRelServNT", {{u"servNT", u"S"}, {u"statut", u"SRSW_DemarrageLongEnCours"}, {u"raisonarret", u"0"}},
       u"Relancement du service Windows S : L'opération tarde à être effectuée."},
      {u"TEvenementRelServNT", {{u"servNT", u"S"}, {u"statut", u"SRSW_Autre"}, {u"raisonarret", u"0"}}, u""},
      {u"TEvenementEchecServiceNT", {{u"servNT", u"S"}, {u"statut", u"SEASW_Echec"}},
       u"Echec de l'arrêt du service Windows S : raison inconnue"},
      {u"TEvenementEchecServiceNT", {{u"servNT", u"S"}, {u"message", u"M"}, {u"statut", u"SEASW_Exception"}},
       u"Echec de l'arrêt du service Windows S : M"},
      {u"TEvenementEchecServiceNT", {{u"servNT", u"S"}, {u"statut", u"SEASW_ArretLongEnCours"}},
       u"Echec de l'arrêt du service Windows S : L'opération tarde à être effectuée."},
      {u"TEvenementEchecServiceNT", {{u"servNT", u"S"}}, u""},
      // Update options.
      {u"TEvenementChangOpt", {{u"produit", u"P"}, {u"majAuto", u"False"}, {u"heureFixe", u"True"}, {u"horaire", u"125"}},
       u"P – Désactivation de la mise à jour automatique."},
      {u"TEvenementChangOpt", {{u"produit", u"P"}, {u"majAuto", u"True"}, {u"heureFixe", u"False"}, {u"horaire", u"125"}},
       u"P – Activation de la mise à jour automatique."},
      {u"TEvenementChangOpt", {{u"produit", u"P"}, {u"majAuto", u"-1"}, {u"heureFixe", u"true"}, {u"horaire", u"125"}},
       u"P – Activation de la mise à jour silencieuse à 2:05."},
      {u"TEvenementChangOpt", {{u"produit", u"P"}, {u"majAuto", u"True"}, {u"heureFixe", u"True"}, {u"horaire", u"129"}},
       u"P – Activation de la mise à jour silencieuse à 2:09."},
      {u"TEvenementChangOpt", {{u"produit", u"P"}, {u"majAuto", u"True"}, {u"heureFixe", u"True"}, {u"horaire", u"600"}},
       u"P – Activation de la mise à jour silencieuse à 10:00."},
      // Extra languages.
      {u"TEvenementTelechargementLangue", {{u"natureevenement", u"0"}, {u"url", u"U"}, {u"fichier", u"F"}},
       u"Téléchargement réussi de U vers F"},
      {u"TEvenementTelechargementLangue",
       {{u"natureevenement", u"1"}, {u"codehttp", u"404"}, {u"chaineerreur", u"E"}, {u"url", u"U"}},
       u"Echec téléchargement de U. Message d'erreur : E (code 404)"},
      {u"TEvenementTelechargementLangue", {{u"natureevenement", u"1"}, {u"chaineerreur", u"E"}, {u"url", u"U"}},
       u"Echec téléchargement de U. Message d'erreur : E"},
      {u"TEvenementTelechargementLangue", {{u"natureevenement", u"2"}, {u"chaineerreur", u"E"}},
       u"Erreur inattendue lors du téléchargement de langues supplémentaires. Message d'erreur : E"},
      {u"TEvenementTelechargementLangue", {{u"natureevenement", u"3"}, {u"chaineerreur", u"E"}}, u""},
      // Download cache and major versions.
      {u"TEvenementUtilisationCacheTelechargement", {{u"exeinstallation", u"I"}, {u"erreur", u"E"}, {u"etape", u"2"}},
       u"Echec étape 2 utilisation du cache téléchargement de I (E)"},
      {u"TEvenementUtilisationCacheTelechargement", {{u"exeinstallation", u"I"}, {u"etape", u"2"}},
       u"Réussite utilisation du cache téléchargement de I"},
      {u"TEvenementInstallationMajeure", {{u"produitmajeur", u"P"}, {u"erreur", u"E"}, {u"chemininstall", u"C"}},
       u"Echec installation P (E)"},
      {u"TEvenementInstallationMajeure", {{u"produitmajeur", u"P"}, {u"chemininstall", u"C"}},
       u"Succès installation de P (C)"},
      {u"TEvenementInstallationMajeure", {{u"produitmajeur", u"P"}},
       u"Demande d'installation de la nouvelle version majeure P"},
  };
  for (const Cas& C : LCas) EXPECT_EQ(MessageLu(C.Classe, C.Attributs), C.Message) << UTF8Encode(C.Classe);
}

TEST(EvenementsSvcMaj, EntiersEtBooleensIllisiblesRefuses) {
  // Missing or not numeric: the conversion error, except the exit code of a failed stop.
  EXPECT_THROW(MessageLu(u"TEvenementErrImp", {}), EConvertError);
  EXPECT_THROW(MessageLu(u"TEvenementErrImp", {{u"erreurProc", u"douze"}}), EConvertError);
  EXPECT_EQ(MessageLu(u"TEvenementErrImp", {{u"erreurProc", u"12"}}), u"Erreur lors de l'installation : Erreur 12.");
  EXPECT_EQ(MessageLu(u"TEvenementEchecKillProc", {{u"processus", u"p"}, {u"exitCode", u"x"}}),
            u"p – L'arrêt du processus a échoué : 0.");
  EXPECT_THROW(MessageLu(u"TEvenementChangOpt", {{u"majAuto", u"peut-être"}, {u"heureFixe", u"True"}, {u"horaire", u"1"}}),
               EConvertError);
}

TEST(ErreursSvcMaj, MessagesEtAllerRetourBinaire) {
  const TArray<String> LNoms = NomsClassesErreursSvcMaj();
  ASSERT_EQ(LNoms.size(), 8u);
  EXPECT_EQ(LNoms[0], u"TSvcMajErreurVersionInexistante");
  EXPECT_EQ(LNoms[7], u"TSvcMajErreurSignature");

  struct Cas {
    IPtr<IResultat> Erreur;
    const char16_t* Message;
  };
  const Cas LCas[] = {
      {IPtr<IResultat>(Construire<TSvcMajErreurVersionInexistante>(u"5.1.2")), u"La version 5.1.2 n'est pas disponible."},
      {IPtr<IResultat>(Construire<TSvcMajErreurVersionEnCours>(u"5.1.2")),
       u"La version 5.1.2 est déjà en cours de téléchargement."},
      {IPtr<IResultat>(Construire<TSvcMajErreurConnecWinHttp>(12029)),
       u"Connexion internet impossible. Erreur http 12029."},
      {IPtr<IResultat>(Construire<TSvcMajErreurPlaceDisqueInsuffisante>(12, u"D:")),
       u"Le téléchargement a été annulé. La place disponible sur le lecteur D: est insuffisante (12 Mo restants)."},
      {IPtr<IResultat>(Construire<TSvcMajErreurTypeMimeNonValide>(u"text/html", u"<p>caché</p>")),
       u"Le Type Mime n'est pas valide : text/html"},
      {IPtr<IResultat>(Construire<TSvcMajErreurFichierNonSigne>(u"0x800B0100")),
       u"Le fichier reçu n'est pas correctement signé. Code Erreur : 0x800B0100"},
      {IPtr<IResultat>(Construire<TSvcMajErreurInstallation>(u"cy.exe")),
       u"Au moins un processus en exécution empêche le lancement de l'installation. cy.exe"},
      {IPtr<IResultat>(Construire<TSvcMajErreurSignature>()),
       u"Le service de mise à jour ne peut pas vérifier les signatures numériques des exécutables qu'il télécharge "
       u"sur ce poste. Veuillez effectuer les mises à jour Windows."},
  };
  for (const Cas& C : LCas) {
    EXPECT_TRUE(C.Erreur->EstErreur());
    EXPECT_EQ(C.Erreur->GetMessage(), C.Message);
    TBytesStream LFlux;
    {
      TBinaryFormatter* F = Construire<TBinaryFormatter>(nullptr, &LFlux, false);
      F->WriteObjet(C.Erreur.get(), TFSTout::Classe());
      F->Free();
    }
    LFlux.SetPosition(0);
    IPtr<IInterface> LRelu;
    {
      TBinaryFormatter* F = Construire<TBinaryFormatter>(nullptr, &LFlux, false);
      LRelu = F->ReadObjet(TFSTout::Classe()).Conserver();
      F->Free();
    }
    const IPtr<IResultat> R = InterfaceDe<IResultat>(LRelu);
    ASSERT_TRUE(R);
    EXPECT_EQ(dynamic_cast<TObject*>(R.get())->ClassName(), dynamic_cast<TObject*>(C.Erreur.get())->ClassName());
    EXPECT_EQ(R->GetMessage(), C.Message);
  }
  // The content of a bad MIME answer survives the trip, though not shown.
  const IPtr<IResultat> M(Construire<TSvcMajErreurTypeMimeNonValide>(u"a/b", u"contenu"));
  EXPECT_EQ(InterfaceDe<IErreurTypeMimeNonValide>(M)->GetContenuReponse(), u"contenu");
  // The connection error shows the text of the journal event for the same code.
  const IPtr<IEvenementJournal> E(Construire<TEvenementErrConnecWinHttp>(12029));
  EXPECT_EQ(E->GetMessage(), LCas[2].Erreur->GetMessage());
}
