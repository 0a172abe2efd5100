// The results of the services and of the product, one table of every class
// with its exact message and answers: the exception it turns into, the mark
// of insufficient rights, its byte form read back by class name (only the
// registration makes a class readable), and the exceptions the services raise.
#include <gtest/gtest.h>

#include <set>

#include "dataengine/ResultatBase.h"
#include "dataengine/ResultatBaseCY.h"
#include "foundation/serialisation/FormatSerialisation.h"
#include "foundation/serialisation/tests/OutilsTest.h"

namespace test_ResultatBaseTest {

using namespace ::cy;
using namespace ::cy::test;

struct TCasResultat {
  const char* Classe;
  const char16_t* Message;
  bool Erreur;
  bool Annulation;
};

// Every result class of the general and product families.
const TCasResultat kResultats[] = {
    {"TResultatBaseAnnulationTraitementAvecErreur", u"Erreur sur traitement comptabilisée dans les Echecs", true, true},
    {"TResultatBaseAnnulationTraitementSansErreur", u"Erreur sur traitement comptabilisée dans les Succes", false, true},
    {"TResultatBaseDroitsInsuffisants", u"Droits insuffisants", true, true},
    {"TResultatBaseSuppressionElementImpossible", u"Erreur(s) lors de la suppression d'un article", true, false},
    {"TResultatBaseModificationElementImpossible", u"Modification impossible", true, false},
    {"TResultatBaseModificationElementParDefautImpossible", u"C'est un article par défaut !!", true, false},
    {"TResultatModeleDocumentOriginalInexistant", u"Le modèle de document original est introuvable sur le disque.", true, false},
    {"TResultatModeleBanniereOriginalInexistant", u"Le modèle de document original est introuvable sur le disque.", true, false},
    {"TResultatBaseLoginDejaUtilise", u"Cet identifiant est déjà utilisé !", true, false},
    {"TResultatErreurFichierPhoto", u"Erreur lors de la manipulation d'un fichier photo", true, false},
    {"TResultatBaseClassePrevNonConcerne1ereChaire", u"La classe n'est pas soumise à la pondération de 1ère chaire", false, true},
    {"TResultatBaseMefNonConcerne1ereChaire", u"Le mef n'est pas soumis à la pondération de 1ère chaire", false, true},
    {"TResultatErreurModeleDocument", u"Erreur lors de la lecture du modèle de document", true, true},
    {"TResultatBaseArticleProtege", u"Article protégé", true, false},
    {"TResultatBaseIdentifiantDejaAffecte", u"Cet identifiant est déjà affecté à un autre élément", true, false},
    {"TResultatBaseIdentifiantCASDejaAffecte", u"Modification de l'identifiant CAS interdite car une valeur est déjà renseignée", true, false},
    {"TResultatBasePasAccesAuCours", u"Vous n'avez pas accès au cours", true, false},
    {"TResultatBaseCreationTDOuOptionSansPartition", u"Impossible de créer un TD ou une option sans partition", true, false},
    {"TResultatBaseRessourceDansGroupe", u"La ressource est déjà dans un groupe", true, false},
    {"TResultatBaseRessourceErronnee", u"La ressource est érronée", true, false},
    {"TResultatBaseNombreSallesTropFaible", u"Le nombre de salles est trop faible", true, false},
    {"TResultatBaseNombreSallesTropImportant", u"Le groupe de salles a déjà toutes ses salles", true, false},
    {"TResultatBaseCapaciteSalleInsuffisante", u"Cette salle a une capacité insuffisante pour appartenir au groupe.", true, false},
    {"TResultatBasePlusDUneSalleUtilisee", u"Plus d'une salle est utilisée", true, false},
    {"TResultatBasePlusDUneSalleSimultanee", u"Plus d'une salle simultanée", true, false},
    {"TResultatBaseGroupeDeSalleNonVide", u"Le groupe de salles est non vide", true, false},
    {"TResultatBaseMatiereExisteDansCursus", u"Le cursus contient déjà au moins une matière de ce module", true, false},
    {"TResultatBaseLibelleMatiereExisteDansCursus", u"Le libellé existe déjà dans les cursus liés", true, false},
    {"TResultatBaseLiensPartieEntreClasseEtTDOption", u"On ne peut pas créer de lien manuel entre une promotion et un de ses TD/options", true, false},
    {"TResultatBaseLiensPartieSansEtudiantsEnCommun", u"On ne peut pas créer de lien manuel entre deux publics de classes différentes si ceux-ci n'ont pas d'étudiant en commun.", true, false},
    {"TResultatBaseIncompatibiliteAffiliationLiensPartie", u"Incompatibilité d'affiliation", true, false},
    {"TResultatBaseIncompatibiliteZirLiensPartie", u"Les ressources ont un emploi du temps incompatible", true, false},
    {"TResultatBaseElementAffecteAAutreElement", u"L'élement est déjà affecté", true, false},
    {"TResultatBaseAnnulationElementAffecteAAutreElement", u"L'élement est déjà affecté", true, true},
    {"TResultatBaseModificationHorsDomaine", u"La modification demandée est inefficace sur le domaine", true, false},
    {"TResultatBaseCompactageImpossible", u"Les cours fils ne sont pas compactables", true, false},
    {"TResultatBaseFractionnementImpossible", u"Le cours n'est pas fractionnable avec les paramètres passés", true, false},
    {"TResultatBaseDepassementNbMaxProfesseurs", u"Le nombre maximal d'enseignants est déjà atteint.", true, true},
    {"TResultatBaseModifArticleParDefautFamilles", u"Pour la famille CFA, \"Matière\" est obligatoire", true, false},
    {"TResultatBaseSMSimpossibleResponsableSansNoTelephone", u"Seuls les parents ayant un numéro de téléphone portable ont été autorisés à recevoir des SMS.", true, false},
    {"TResultatBaseSMSimpossibleProfSansNoTelephone", u"Seuls les enseignants ayant un numéro de téléphone portable ont été autorisés à recevoir des SMS.", true, false},
    {"TResultatBaseSMSimpossiblePersonneSansNoTelephone", u"Seuls les personnes ayant un numéro de téléphone portable ont été autorisés à recevoir des SMS.", true, false},
    {"TResultatBaseSMSimpossibleEtudiantSansNoTelephone", u"Seuls les étudiants ayant un numéro de téléphone portable ont été autorisés à recevoir des SMS.", true, false},
    {"TResultatBaseReceptionEmailimpossibleSansEmail", u"Il est impossible d'autoriser une personne sans e-mail à recevoir des e-mails.", true, false},
    {"TResultatBaseAffectationSiteParDefaut", u"Pour modifier le site par défaut, vous devez désigner le nouveau.", true, false},
    {"TResultatBaseNommerRegroupementImpossibleCauseDomaine", u"Les promotions, TD et options de ce cours n'ont aucune semaine commune dans la période active.", true, false},
    {"TResultatBaseNommerRegroupementImpossiblePasPublics", u"Ce cours n'a pas au moins 2 promotions, TD ou options simultanément sur la période active.", true, false},
    {"TResultatBaseNommerRegroupementImpossibleCausePasCree", u"La création du regroupement a échoué.", true, false},
    {"TResultatBaseSuperpositionDeCours", u"La modification entraînerait une superposition de certains cours", true, false},
    {"TResultatBaseNoteHorsLimite", u"La note doit être comprise entre 0 et le bramème de notation.", true, false},
    {"TResultatBaseDroitsInsuffisantsCY", u"Vos droits sont insuffisants.", true, false},
    {"TResultatBaseDoublonNumeroOrdre", u"Ce numéro d'ordre est déjà utilisé pour un autre étudiant.", true, false},
    {"TResultatBaseDoublonHorsBaseUTI", u"Ce nom est déjà utilisé.", true, false},
    {"TResultatBaseDoublonLibelle", u"Ce libellé est déjà utilisé.", true, false},
    {"TResultatErreurVerificationBase", u"Erreur lors de la verification de la base", true, false},
    {"TResultatReferenceDejaUtilise", u"La réference est déjà existante", true, false},
    {"TResultatBaseNoteSurService", u"Au moins un étudiant a une note pour ce service de notation", true, false},
    {"TResultatBaseAuMoinsUnDevoirSurPeriodeCloturee", u"Le service de notation a au moins un devoir sur une période cloturée", true, false},
    {"TResultatBaseServiceImporte", u"Le service de notation n'est relié qu'à des periodes importées", true, false},
    {"TResultatErreurNombreArticleLimite", u"Le nombre d'article est limité à %d", true, false},
};

IPtr<IResultat> Creer(const char* AClasse) {
  TClass C = TRegistreClasses::Chercher(UTF8ToString(AClasse));
  if (!C) return nullptr;
  TObject* O = C->Creer();
  auto* R = dynamic_cast<IResultat*>(O);
  if (!R) {
    O->Free();
    return nullptr;
  }
  return IPtr<IResultat>(R);
}

IPtr<IResultat> Relire(const TBytes& AOctets) {
  IPtr<IResultat> R;
  LireBinaire(AOctets, [&](TBinaryFormatter& F) {
    R = F.ReadObjet(TFSTout::Classe()).Conserver<IResultat>();
    EXPECT_EQ(F.GetFlux()->Restant(), 0);
  });
  return R;
}

std::set<String> NomsEnregistres() {
  std::set<String> R;
  for (TClass C : ClassesResultatBase()) R.insert(C->ClassName());
  for (TClass C : ClassesResultatBaseCY()) R.insert(C->ClassName());
  return R;
}

TEST(ResultatsServices, ChaqueClasseSonMessageEtSesReponses) {
  for (const auto& C : kResultats) {
    SCOPED_TRACE(C.Classe);
    IPtr<IResultat> R = Creer(C.Classe);
    ASSERT_TRUE(R) << "not created by name";
    EXPECT_EQ(UTF8Encode(dynamic_cast<TObject*>(R.get())->ClassName()), C.Classe);
    if (std::string(C.Classe) == "TResultatErreurNombreArticleLimite")
      EXPECT_EQ(R->GetMessage(), u"Le nombre d'article est limité à 0");
    else
      EXPECT_EQ(R->GetMessage(), C.Message);
    EXPECT_EQ(R->EstErreur(), C.Erreur);
    EXPECT_EQ(R->EstAnnulation(), C.Annulation);
    std::unique_ptr<EResultat> E = R->CreerException();
    EXPECT_EQ(E->ClassType(), C.Annulation ? &EResultatAnnulation::ClassInfo() : &EResultat::ClassInfo());
    EXPECT_EQ(E->Message(), R->GetMessage());
    EXPECT_EQ(E->GetResultat().get(), R.get());
    EXPECT_EQ(Supports<IResultatDroitsInsuffisant>(R.get()), std::string(C.Classe) == "TResultatBaseDroitsInsuffisants");
  }
}

TEST(ResultatsServices, DroitsInsuffisantsVoyagentCommeAnnulationErreur) {
  IPtr<IResultat> R = Creer("TResultatBaseDroitsInsuffisants");
  ASSERT_TRUE(R);
  try {
    R->CreerException()->Relancer();
  } catch (const EResultatAnnulation& E) {
    IPtr<IResultat> Porte = const_cast<EResultatAnnulation&>(E).GetResultat();
    EXPECT_TRUE(Porte->EstErreur());
    EXPECT_TRUE(Porte->EstAnnulation());
    EXPECT_TRUE(Supports<IResultatDroitsInsuffisant>(Porte.get()));
    EXPECT_EQ(E.Message(), u"Droits insuffisants");
  }
  // The article-by-default result keeps its own message.
  EXPECT_EQ(CreerResultat<TResultatBaseArticleParDefaut>()->GetMessage(),
            u"Le traitement n'est pas autorisé sur un article par défaut");
}

// Every class is registered: read from bytes assembled by hand (its name,
// no sub-result) and written back to the same bytes.
TEST(ResultatsServices, ChaqueClasseRelueParSonNom) {
  const std::set<String> LEnregistres = NomsEnregistres();
  for (const auto& C : kResultats) {
    SCOPED_TRACE(C.Classe);
    EXPECT_TRUE(LEnregistres.count(UTF8ToString(C.Classe)));
    Octets O;
    O.Chaine(UTF8Encode(UpperCase(UTF8ToString(C.Classe)))).Int32(0);
    if (std::string(C.Classe) == "TResultatErreurNombreArticleLimite") O.Int32(0);
    IPtr<IResultat> R = Relire(O);
    ASSERT_TRUE(R);
    EXPECT_EQ(UTF8Encode(dynamic_cast<TObject*>(R.get())->ClassName()), C.Classe);
    EXPECT_EQ(R->EstErreur(), C.Erreur);
    EXPECT_EQ(Hexa(EcrireBinaire([&](TBinaryFormatter& F) { F.WriteObjet(R.get(), TFSTout::Classe()); })), Hexa(O));
  }
  // Nothing registered beyond the results above, the array results and the exceptions.
  const char* kAutres[] = {"TResultatOperationTableau",
                           "TResultatOperationTableauAvecIndices",
                           "TResultatBaseSuppressionTableauPartielle",
                           "TResultatBaseModificationTableauPartielle",
                           "TResultatBaseCreationTableauPartielle",
                           "TResultatBaseAJoutModifIndispoRencontreTableauPartielle",
                           "TResultatBaseCreationConseilsTableauPartielle",
                           "TResultatBaseCreationTableauPartielleAPartirEleve",
                           "TResultatBaseAjouterAuParticipantConseilTableauPartielle",
                           "TResultatBaseEnleverAuParticipantConseilTableauPartielle",
                           "EExceptionValeurObligatoire",
                           "EExceptionDoublon",
                           "EErreurModificationImpossible",
                           "EErreurCreationImpossible",
                           "EErreurSuppressionImpossible"};
  std::set<String> LAttendus;
  for (const auto& C : kResultats) LAttendus.insert(UTF8ToString(C.Classe));
  for (const char* N : kAutres) LAttendus.insert(UTF8ToString(N));
  EXPECT_EQ(LEnregistres, LAttendus);
}

TEST(ResultatsServices, NombreArticleLimiteGardeSaLimite) {
  IPtr<IResultat> R = CreerResultat<TResultatErreurNombreArticleLimite>(10u);
  EXPECT_EQ(R->GetMessage(), u"Le nombre d'article est limité à 10");
  const Octets O = Octets().Chaine("TRESULTATERREURNOMBREARTICLELIMITE").Int32(0).Int32(10);
  EXPECT_EQ(Hexa(EcrireBinaire([&](TBinaryFormatter& F) { F.WriteObjet(R.get(), TFSTout::Classe()); })), Hexa(O));
  IPtr<IResultat> L = Relire(O);
  ASSERT_TRUE(L);
  EXPECT_EQ(dynamic_cast<TResultatErreurNombreArticleLimite*>(L.get())->GetNombreLimite(), 10u);
  EXPECT_EQ(L->GetMessage(), u"Le nombre d'article est limité à 10");
  // A limit cut short is refused.
  EXPECT_THROW(Relire(Octets().Chaine("TRESULTATERREURNOMBREARTICLELIMITE").Int32(0).Brut({10, 0})), Exception);
}

TEST(ResultatsServices, ExceptionsDesServicesTraversentLeCanal) {
  const std::vector<std::function<void()>> LLeveurs = {
      [] { throw EExceptionValeurObligatoire(String(u"Le nom est obligatoire"), String(u"Nom")); },
      [] { throw EExceptionDoublon(String(u"Déjà là"), String(u"Doublon")); },
      [] { throw EErreurModificationImpossible(String(u"m"), String(u"t1")); },
      [] { throw EErreurCreationImpossible(String(u"c"), String(u"t2")); },
      [] { throw EErreurSuppressionImpossible(String(u"s"), String(u"t3")); },
  };
  for (const auto& L : LLeveurs) {
    try {
      L();
    } catch (const EExceptionSerialisableAvecTitre& E) {
      SCOPED_TRACE(UTF8Encode(E.ClassName()));
      const TBytes B = EcrireBinaire([&](TBinaryFormatter& F) { EcrireException(&F, E); });
      std::unique_ptr<Exception> Lue;
      LireBinaire(B, [&](TBinaryFormatter& F) { Lue = LireException(&F); });
      ASSERT_TRUE(Lue);
      EXPECT_EQ(Lue->ClassType(), E.ClassType());
      EXPECT_EQ(Lue->Message(), E.Message());
      EXPECT_EQ(dynamic_cast<EExceptionSerialisableAvecTitre*>(Lue.get())->FTitre, E.FTitre);
    }
  }
}

}  // namespace test_ResultatBaseTest
