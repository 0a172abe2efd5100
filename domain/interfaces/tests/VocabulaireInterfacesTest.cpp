// The service interfaces of the institution, grading settings, two-factor
// authentication, outside identifiers, mail types, teaching services and
// sites: operations in their slot order, and every GUID, the name-based
// replacements derived by the project's rule and listed with their reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "OutilsServicesTest.h"
#include "domain/interfaces/NotifCY_CompactageFractionnementCS.h"
#include "domain/interfaces/ServiceCY_Etablissement.h"
#include "domain/interfaces/ServiceCY_GenreNotation.h"
#include "domain/interfaces/ServiceCY_GestionDoubleAuthentification.h"
#include "domain/interfaces/ServiceCY_IdSourceIdentifiant.h"
#include "domain/interfaces/ServiceCY_IdSourceIdentifiantAsync.h"
#include "domain/interfaces/ServiceCY_MailType.h"
#include "domain/interfaces/ServiceCY_ModuleNotation.h"
#include "domain/interfaces/ServiceCY_NiveauAcquisition.h"
#include "domain/interfaces/ServiceCY_NiveauMention.h"
#include "domain/interfaces/ServiceCY_ParametresCompetences.h"
#include "domain/interfaces/ServiceCY_ParametresNotation.h"
#include "domain/interfaces/ServiceASPublicationServiceWeb.h"
#include "domain/interfaces/ServiceCY_ParametresStatutProfesseur.h"
#include "domain/interfaces/ServiceCY_ParametresTemps.h"
#include "domain/interfaces/ServiceCY_ServiceEnseignement.h"
#include "domain/interfaces/ServiceCY_Site.h"
#include "foundation/base/Chaine.h"
#include "foundation/serialisation/ConcentrateurInterface.h"
#include "foundation/serialisation/InfoServiceInvocableAuto.h"
#include "foundation/system/BCryptVerifie.h"
#include "foundation/system/Hachage.h"

namespace cy::test_VocabulaireInterfaces {

// The operation names from slot 3 on, separated by spaces.
template <class I>
String Operations() {
  const IPtr<IInfoServiceInvocable> D = TInfoServiceInvocableAuto::Creer<I>();
  String R;
  for (Integer K = 3; K < D->GetNombreMethodes(); ++K) R += (K > 3 ? u" " : u"") + D->GetMethode(K)->Nom;
  return R;
}

// Name(parameters) of the operation in slot ASlot, the result first.
template <class I>
String Signature(Integer ASlot) {
  const IPtr<IInfoServiceInvocable> D = TInfoServiceInvocableAuto::Creer<I>();
  TInfoMethodeServiceInvocable* M = D->GetMethode(ASlot);
  String R = M->Nom + u"(";
  for (Integer K = 0; K < M->GetNombreParametres(); ++K) R += (K ? u"," : u"") + M->GetInfoParametre(K)->Nom;
  return R + u")";
}

struct CasOperations {
  String (*Lire)();
  const char16_t* Attendu;
};

TEST(InterfacesVocabulaire, OperationsDansLOrdreDesSlots) {
  const CasOperations LCas[] = {
      {&Operations<INotifCompactageFractionnementCS>, u"FractionnementCours CompactageCours"},
      {&Operations<IServiceEtablissement>,
       u"Creer MettreAJourIdentiteEtablissement ModifierCFADEntreprise ModifierNom ModifierRang ModifierAdresse1 "
       u"ModifierAdresse2 ModifierAdresse3 ModifierAdresse4 ModifierCoordonnees_X ModifierCoordonnees_Y ModifierCP "
       u"ModifierVille ModifierPays ModifierProvince ModifierGenreEtablissement ModifierNumeroRNE "
       u"ModifierTelSecretariat ModifierFax ModifierOrigineConstruction ModifierNumeroHebergement "
       u"ModifierAdresseSiteInternet ModifierNumeroSIRET ModifierEmailSecretariat ModifierNumeroLogo"},
      {&Operations<IServiceGenreNotation>, u"ModifierLibelle ModifierCouleur ModifierAbreviation ModifierDefaut"},
      {&Operations<IServiceGestionDoubleAuthentification>,
       u"ModifierMode AffecterCodePIN ReInitialiserCodePIN CreerSourceConnexionConnue RenommerSourceConnexionConnue "
       u"ModifierSourceConnexionConnue SupprimerSourceConnexionConnue"},
      {&Operations<IServiceIdSourceIdentifiant>,
       u"Creer CreerOuModifier ModifierIdentifiant AffecterIdsSourceIdentifiant Supprimer NeJamaisRapprocher "
       u"AffecterIdentifiant PreparerIdentifiantsDeRessourcesPourPartenaire"},
      {&Operations<IServiceIdSourceIdentifiantAsync>,
       u"Creer CreerOuModifier ModifierIdentifiant AffecterIdsSourceIdentifiant Supprimer AffecterIdentifiant"},
      // The shared parent's four operations come first.
      {&Operations<IServiceMailType>,
       u"ModifierLibelle ModifierObjet ModifierTexte Supprimer Creer Modifier ModifierCategorie"},
      {&Operations<IServiceModuleNotation>,
       u"Creer Dupliquer ModifierLibelle ModifierLibelleInternational ModifierCoefficient ModifierOrdre "
       u"ModifierArrondiEleveDePeriodeNotation ModifierArrondiGeneralDePeriodeNotation ModifierNombrePointsECTS "
       u"ModifierMoyenneSeuilECTS Supprimer"},
      {&Operations<IServiceNiveauAcquisition>,
       u"ModifierCouleur ModifierActif ModifierCode ModifierLibelle ModifierNbPoints"},
      {&Operations<IServiceNiveauMention>,
       u"ModifierMention ModifierNoteEquivMin ModifierPourcentMin AppliquerValeursParDefaut"},
      {&Operations<IServiceParametresCompetences>,
       u"ModifierGestionDesCompetences ModifierSymboleNiveauEvaluation ModifierSeuilDecision"},
      {&Operations<IServiceParametresNotation>,
       u"ModifierBaremeNotation ModifierInvPrecisionNotation ModifierSurplusBareme ModifierNotePlusActivee "
       u"ModifierNoteEnRouge ModifierSeuilNotation ModifierProfService ModifierPublierNotes ModifierMoyenneMatiere "
       u"ModifierAvecSousService ModifierMoyenneSousService ModifierAppreciationSousService ModifierProfSousService "
       u"ModifierMatiereSousService ModifierEcartSeuilPourRattrapage ModifierBaremeMoyenneGeneraleAnnuelle"},
      {&Operations<IServiceParametresStatutProfesseur>,
       u"ModifierNbMoisParDefaut ModifierT3MinParDefaut ModifierCycleT1 ModifierSeuilHSS ModifierMaxHSS "
       u"ModifierSeuilHSA ModifierMaxHSA"},
      {&Operations<IServiceParametresTemps>,
       u"ModifierPremiereDate ModifierPremiereDateDesBasesExemples ModifierDomaineVerrouillage "
       u"ModifierClotureAutomatique ModifierNombreSemaines CloturerLesSemainesEcoulees ConversionGrilleHoraire"},
      {&Operations<IServiceServiceEnseignement>,
       u"SynchroniserTableauCoursParDefaut VerifierTableauServicesEnseignement ModifierOptionsTableau "
       u"ModifierPublicsOccasionnelsTableau ReinitialiserTableau"},
      {&Operations<IServiceSite>,
       u"Creer ModifierNom ModifierParDefaut ModifierCouleur ModifierDureeTrajet ModifierGenreActivation "
       u"ModifierActivationPause ModifierPositionPause ModifierMaxChangements Supprimer"},
  };
  for (const CasOperations& C : LCas) EXPECT_EQ(UTF8Encode(C.Lire()), UTF8Encode(C.Attendu));

  // A few whole signatures: results first, then the parameters in order.
  EXPECT_EQ(Signature<IServiceEtablissement>(3), u"Creer(ARangEtablissement,ANumeroRNE,ANumeroCree)");
  EXPECT_EQ(Signature<IServiceGestionDoubleAuthentification>(5),
            u"ReInitialiserCodePIN(Result,ANumeroIndividu,AGenreIndividu,AEffacerSourcesConnexions)");
  EXPECT_EQ(Signature<IServiceIdSourceIdentifiant>(10),
            u"PreparerIdentifiantsDeRessourcesPourPartenaire(Result,ANumeroSourceIdentifiant,ATableauRessources,"
            u"AGenreRessource)");
  // The asynchronous form: the status callback first, only inputs.
  EXPECT_EQ(Signature<IServiceIdSourceIdentifiantAsync>(3),
            u"Creer(ACallback,ANumeroRessource,AGenreRessource,ANumeroSourceIdentifiant,AIdentifiant)");
  EXPECT_EQ(Signature<IServiceIdSourceIdentifiantAsync>(8),
            u"AffecterIdentifiant(ACallback,ANumeroSourceIdentifiant,ANumeroRessource,AGenreRessource,AIdentifiant,"
            u"ASupprimerAffectationAvant)");
  EXPECT_EQ(Signature<IServiceMailType>(7),
            u"Creer(Result,AOrigineCreation,ACategorie,ALibelle,AObjet,ATexte,AOptionsVisibilite,ANumeroCree)");
  EXPECT_EQ(Signature<IServiceServiceEnseignement>(6),
            u"ModifierPublicsOccasionnelsTableau(Result,ATableauServices,ATableauPublicsPlus,ATableauPublicsMoins,"
            u"AServicesSupprimes)");
  EXPECT_EQ(Signature<IServiceParametresTemps>(3),
            u"ModifierPremiereDate(Result,APremiereDate,AParametres,AGenreModif)");
  EXPECT_EQ(Signature<IServiceParametresTemps>(9),
            u"ConversionGrilleHoraire(ANouvellePlacesParJour,ANouvelleHeuresParJour,ANouvelleJourOuvres,"
            u"ANouvelleDureeSequence,AConservationDureeDesCours)");
  EXPECT_EQ(Signature<IServiceModuleNotation>(7), u"ModifierCoefficient(Result,AListeModulesNotation,"
                                                  u"ANumeroPeriodeNotation,ACoefficient)");
}

// ---- GUIDs --------------------------------------------------------------------------------------

// The project's name-based GUID: version 5 of "cy:" + the name under the URL namespace.
String GuidParNom(const String& ANom) {
  TBytes LDonnees = {0x6B, 0xA7, 0xB8, 0x11, 0x9D, 0xAD, 0x11, 0xD1, 0x80, 0xB4, 0x00, 0xC0, 0x4F, 0xD4, 0x30, 0xC8};
  const std::string LNom = "cy:" + UTF8Encode(ANom);
  LDonnees.insert(LDonnees.end(), LNom.begin(), LNom.end());
  TBytes H = CalculerHachage(BCRYPT_SHA1_ALG_HANDLE, LDonnees);
  H.resize(16);
  H[6] = static_cast<Byte>((H[6] & 0x0F) | 0x50);
  H[8] = static_cast<Byte>((H[8] & 0x3F) | 0x80);
  static const char* kHex = "0123456789ABCDEF";
  std::string R = "{";
  for (int I = 0; I < 16; ++I) {
    if (I == 4 || I == 6 || I == 8 || I == 10) R += '-';
    R += kHex[H[I] >> 4];
    R += kHex[H[I] & 0xF];
  }
  return UTF8ToString(R + "}");
}

struct CasGuid {
  const char16_t* Nom;
  TGUID Declare;
  const char* Guid;
  const char* Raison;  // null when the GUID is the one the system gives
};

TEST(InterfacesVocabulaire, GuidsDonnesEtRemplacementsListes) {
  const CasGuid LCas[] = {
      {u"IServiceEtablissement", IServiceEtablissement::IID, "{5D981312-A820-4519-BA00-D48C38EBEC75}", nullptr},
      {u"IServiceGenreNotation", IServiceGenreNotation::IID, "{DD13BC23-66FB-5F4B-87ED-5024DA77BA4C}",
       "the given GUID is not hexadecimal"},
      {u"IServiceGestionDoubleAuthentification", IServiceGestionDoubleAuthentification::IID,
       "{ABC1B851-976E-4EC8-B6FC-68BB33D351F7}", nullptr},
      {u"IServiceIdSourceIdentifiant", IServiceIdSourceIdentifiant::IID, "{4A09C6B6-451F-46AF-92FD-534AD7B3D35D}",
       nullptr},
      {u"IServiceIdSourceIdentifiantAsync", IServiceIdSourceIdentifiantAsync::IID,
       "{EDE74834-98BF-4C33-A527-5FB259D926A3}", nullptr},
      {u"IServiceMailType", IServiceMailType::IID, "{38B59287-B966-51A9-ABB6-946D2AD68FE8}", "none given"},
      {u"IServiceModuleNotation", IServiceModuleNotation::IID, "{A4832D2E-1F1A-47B4-BEF9-51430BDABD14}", nullptr},
      {u"IServiceNiveauAcquisition", IServiceNiveauAcquisition::IID, "{50FA357A-14C7-426C-9842-73F5FEC20DBA}",
       nullptr},
      {u"IServiceNiveauMention", IServiceNiveauMention::IID, "{92884B6B-F384-4955-964B-B16C9B225813}", nullptr},
      {u"IServiceParametresCompetences", IServiceParametresCompetences::IID, "{7AEF7C6F-27DD-423E-998F-79D44176C866}",
       nullptr},
      {u"IServiceParametresNotation", IServiceParametresNotation::IID, "{7AB361D4-2375-4918-83FA-286A58823EC1}",
       nullptr},
      {u"IServiceParametresStatutProfesseur", IServiceParametresStatutProfesseur::IID,
       "{D389DDD2-2D42-5743-93B8-4011DB200ADE}", "none given"},
      {u"IServiceParametresTemps", IServiceParametresTemps::IID, "{E0D90961-E1A0-41D0-9355-705986110B28}", nullptr},
      {u"IServiceServiceEnseignement", IServiceServiceEnseignement::IID, "{073D50F8-A0FC-5035-A948-3EAE5B874B6E}",
       "none given"},
      {u"IServiceSite", IServiceSite::IID, "{1F1F531B-D15A-599B-81C2-D6F5352A07ED}", "none given"},
  };

  const std::filesystem::path LChemin =
      std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "docs" / "GUIDS.md";
  std::ifstream LFichier(LChemin);
  ASSERT_TRUE(LFichier) << LChemin;
  std::stringstream LContenu;
  LContenu << LFichier.rdbuf();
  const std::string LTable = LContenu.str();

  for (const CasGuid& C : LCas) {
    SCOPED_TRACE(UTF8Encode(C.Nom));
    EXPECT_EQ(UTF8Encode(GUIDToString(C.Declare)), C.Guid);
    // Registered under its name for proxies and dispatch.
    EXPECT_NE(TRegistreInterfacesService::Chercher(C.Declare), nullptr);
    if (!C.Raison) continue;
    // A replacement: the project's rule gives it, and the table lists it with its reason.
    EXPECT_EQ(UTF8Encode(GuidParNom(C.Nom)), C.Guid);
    const std::string LDebut = "| `" + UTF8Encode(C.Nom) + "` | " + C.Guid + " | ";
    const std::size_t P = LTable.find(LDebut);
    ASSERT_NE(P, std::string::npos) << LDebut;
    const std::string LLigne = LTable.substr(P, LTable.find('\n', P) - P);
    EXPECT_NE(LLigne.find(C.Raison), std::string::npos) << LLigne;
  }
  // The names of the interfaces declared with the network layer's records get
  // their GUIDs by the same rule.
  EXPECT_EQ(GuidParNom(u"IServiceASFiltrageIP"), u"{8F00091E-E2E5-58C5-96AE-019FED675078}");
  EXPECT_EQ(GuidParNom(u"IServiceASPublicationServiceWeb"), u"{09551FD2-9214-5312-9A42-4412A8F4860F}");
  EXPECT_EQ(GuidParNom(u"INotifCompactageFractionnementCS"), u"{155A2885-A40D-54D9-AD43-15B6DE8C1A7F}");
  EXPECT_EQ(GUIDToString(INotifCompactageFractionnementCS::IID), u"{155A2885-A40D-54D9-AD43-15B6DE8C1A7F}");
  for (const char* LNom : {"IServiceASFiltrageIP", "IServiceASPublicationServiceWeb", "INotifCompactageFractionnementCS"}) {
    const std::string LDebut = "| `" + std::string(LNom) + "` | " + UTF8Encode(GuidParNom(UTF8ToString(LNom))) + " | ";
    EXPECT_NE(LTable.find(LDebut), std::string::npos) << LDebut;
  }
  // The rule itself, against a row written before these interfaces.
  EXPECT_EQ(GuidParNom(u"IPersistanceXi"), u"{96D8F662-D36E-5157-A51E-32282EB2F7C4}");
}

TEST(InterfacesVocabulaire, EnregistrementsDePublication) {
  // Field order is the exchanged order.
  const PTypeInfo P = TypeInfo<TypeParametresServiceWeb>();
  const PTypeInfo E = TypeInfo<TypeInfosEtatServiceWeb>();
  ASSERT_NE(P, nullptr);
  ASSERT_NE(E, nullptr);
  TypeParametresServiceWeb L;
  EXPECT_EQ(L.Port, 0);
  EXPECT_EQ(L.TailleLimite, 0);
  EXPECT_FALSE(L.AppliquerTailleLimite);
  TypeInfosEtatServiceWeb I;
  EXPECT_TRUE(I.NomBaseAssociee.empty());
}

}  // namespace cy::test_VocabulaireInterfaces

namespace cy::test_VocabulaireInterfaces {

// A split course told to a client: the two number and week-set pairs keep
// their week sets across the channel.
class TCompactageEssai : public TServiceInvocable, public virtual INotifCompactageFractionnementCS {
  CY_CLASSE(TCompactageEssai, TServiceInvocable)
  CY_INTERFACES(INotifCompactageFractionnementCS)
 public:
  using TServiceInvocable::TServiceInvocable;
  void FractionnementCours(Cardinal ACours, TypeCardinalDomaine const& ADans, TypeCardinalDomaine const& AHors) override {
    FCours = ACours;
    FDans = ADans;
    FHors = AHors;
  }
  void CompactageCours(Cardinal ADepart, Cardinal ADest) override {
    FCours = ADepart;
    FDest = ADest;
  }
  Cardinal FCours = 0, FDest = 0;
  TypeCardinalDomaine FDans, FHors;

 protected:
  void DefinirProxies() override { AjouterProxyGenerique<INotifCompactageFractionnementCS>(); }
};

TEST(InterfacesVocabulaire, FractionnementEtCompactageDeCoursTraversentLeCanal) {
  using namespace test_OutilsServices;
  TListeProxiesServicesInvocables LServeur;
  auto* S = Construire<TCompactageEssai>(&LServeur);
  Boucle<INotifCompactageFractionnementCS> B(&LServeur);
  const auto LDans = TypeCardinalDomaine::Create(41, TypeDomaine::De({1, 2, 3, 40}));
  const auto LHors = TypeCardinalDomaine::Create(0xFFFFFFFEu, TypeDomaine::De({0, 62}));
  B.Client->FractionnementCours(7, LDans, LHors);
  EXPECT_EQ(S->FCours, 7u);
  EXPECT_EQ(S->FDans, LDans);
  EXPECT_EQ(S->FHors, LHors);
  B.Client->CompactageCours(8, 9);
  EXPECT_EQ(S->FCours, 8u);
  EXPECT_EQ(S->FDest, 9u);
}

}  // namespace cy::test_VocabulaireInterfaces
