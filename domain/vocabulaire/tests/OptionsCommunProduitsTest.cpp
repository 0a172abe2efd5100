#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "domain/vocabulaire/OptionsCommunProduits.h"
#include "foundation/base/Chaine.h"

using namespace cy;

namespace test_OptionsCommunProduits {

TEST(OptionsCommunProduits, ValeursParDefaut) {
  const TypeOptionsCommunProduits& O = OptionsCommunProduits();
  EXPECT_EQ(O.SMS.NbSMSEnvoyesParPaquet, 100);
  EXPECT_EQ(O.SMS.NbSMSIDEnvoyesParPaquet, 50);
  EXPECT_EQ(O.SMS.PortServeurTest, 443);
  EXPECT_TRUE(O.SMS.EnvoiServeur);
  EXPECT_TRUE(O.SMS.Envoyer);
  EXPECT_FALSE(O.SMS.ModeTest);
  EXPECT_EQ(O.TemporisationCourrierSmtpARetenter, 15);
  EXPECT_EQ(O.DelaiGraceMotDePasseExpire, 30);
  EXPECT_EQ(O.ServeurCAS.DureeVieTicketService, 30);
  EXPECT_EQ(O.Impression.NbMaxEMails, 50);
  EXPECT_EQ(O.tracetacheauto.niveauarchivagebase, 1);
  EXPECT_EQ(O.tracetacheauto.niveausauvegardebase, 1);
  EXPECT_EQ(O.SignatureElec.NbJourDateExpirationForcee, 1);
  EXPECT_EQ(O.NotifPushMobile.frequence, 1);
  EXPECT_EQ(O.TestsCharge.SeuilValidationME, 0);
  EXPECT_EQ(O.IdentUtilisateurSimuleConsoleHebergement, 0u);
  EXPECT_FALSE(O.debug);
  EXPECT_TRUE(O.VerifRegistreMenuBrenva);
  EXPECT_TRUE(O.BackupAutoActif);
  EXPECT_TRUE(O.DemandeAccesETS.actif);
  EXPECT_TRUE(O.DemandeAccesForum.actif);
  EXPECT_TRUE(O.NotifAdressesServeursConstatees.active);
  EXPECT_TRUE(O.RechercheAdressesServeurs.active);
  EXPECT_TRUE(O.RecuperationDonneesARD.Activer);
  EXPECT_TRUE(O.HubDelegationAuthentification.serveurProduction);
  EXPECT_TRUE(O.ConsulationEmailEnvoye.AfficheBoutonListeDestUniquementSiNecessaire);
  EXPECT_TRUE(O.ConsulationEmailEnvoye.AfficheColonnePieceJointe);
  EXPECT_FALSE(O.ConsulationEmailEnvoye.UtiliseHtmlViewerPourVisuEmailEnvoye);
  EXPECT_TRUE(O.ApiMaileva.AfficherFonctionnalite);
  EXPECT_TRUE(O.ApiMaileva.EnvoyerAMaileva);
  EXPECT_EQ(O.ApiMaileva.NiveauTrace, ont_Mini);
  EXPECT_EQ(O.ApiEmargement, ont_Mini);
  EXPECT_EQ(O.Cloud.SimulerAccident, cAccidentCloudAucun);
  EXPECT_EQ(O.ApiCPRO.urlApiCPRO, urlcpro_Production);
  EXPECT_EQ(O.ClientCASTest.nompartenaire, u"ClientCASTest");
  EXPECT_TRUE((O.AideContextuelleDyn.ProduitsActifs == TypeProduitsBrenva{PBV_HORALIS, PBV_TABULA, PBV_CY, PBV_TABULAPRIM}));
  EXPECT_TRUE((O.AideContextuelleDyn.PaysDistributionActifs ==
               TypePaysDistributions{FRANCE, ITALIE, BELGIQUE, SUISSE, PAYSBAS, CANADA, USA}));
  EXPECT_FALSE(O.AideContextuelleDyn.PaysDistributionActifs.Contains(ALLEMAGNE));
  // The video service stays off, so its key and address are never used.
  EXPECT_FALSE(O.VisioBigBlueButton.Active);
  EXPECT_EQ(O.VisioBigBlueButton.Cle, u"");
  EXPECT_EQ(O.VisioBigBlueButton.UrlAPI, u"");

  const TypeOptionsCommunProduitsFichiersInternet& F = OptionsCommunProduitsFichiersInternet();
  EXPECT_EQ(F.DureeVieMaxPolling, 120);
  EXPECT_TRUE(F.ActiverRegroupementJS);
  EXPECT_TRUE(F.ActiverRegroupementCss);
  EXPECT_TRUE(F.ActiverLectureRessource);
  EXPECT_FALSE(F.InclureFichiersDebug);
  EXPECT_FALSE(F.Offuscateur.ActiverOffuscateurJs);
  EXPECT_EQ(F.TelechargementRessources.RepertoireImagesServeurLocal, u"images");
  EXPECT_EQ(F.TelechargementRessources.UrlTelechargementServeurLocal, u"");
}

// Walks every field of a record (nested groups included) through its type
// information, so that a field added later is checked too.
void ParcourirTextes(PTypeInfo AType, const void* AValeur, const String& AChemin,
                     std::vector<std::pair<String, String>>& ATextes, std::vector<String>& ATests) {
  for (const TChampInfo& C : AType->Champs) {
    const void* P = static_cast<const Byte*>(AValeur) + C.Offset;
    const String LChemin = AChemin + u"/" + C.Nom;
    if (C.Type->Kind == tkRecord) ParcourirTextes(C.Type, P, LChemin, ATextes, ATests);
    else if (C.Type->Kind == tkUString) ATextes.emplace_back(LChemin, *static_cast<const String*>(P));
    else if (C.Type == TypeInfo<Boolean>() && (C.Nom.find(u"urltestactive") == 0 || C.Nom == u"urlactive" ||
                                               C.Nom == u"urldevactive" || C.Nom == u"urlunsubtestactive"))
      if (*static_cast<const Boolean*>(P)) ATests.push_back(LChemin);
  }
}

TEST(OptionsCommunProduits, AucuneAdresseNiCleParDefaut) {
  std::vector<std::pair<String, String>> LTextes;
  std::vector<String> LTestsActifs;
  ParcourirTextes(TypeInfo<TypeOptionsCommunProduits>(), &OptionsCommunProduits(), u"", LTextes, LTestsActifs);
  ParcourirTextes(TypeInfo<TypeOptionsCommunProduitsFichiersInternet>(), &OptionsCommunProduitsFichiersInternet(),
                  u"", LTextes, LTestsActifs);
  EXPECT_GT(LTextes.size(), 30u);
  for (const auto& [LChemin, LTexte] : LTextes) {
    SCOPED_TRACE(UTF8Encode(LChemin));
    // Only two plain words hold a default: a partner name and a folder name.
    if (LChemin == u"/ClientCASTest/nompartenaire") EXPECT_EQ(LTexte, u"ClientCASTest");
    else if (LChemin == u"/TelechargementRessources/RepertoireImagesServeurLocal") EXPECT_EQ(LTexte, u"images");
    else EXPECT_EQ(LTexte, u"") << UTF8Encode(LTexte);
    for (const char16_t* LMarque : {u"://", u"@", u"www.", u".fr", u".com", u"/", u"\\"})
      EXPECT_EQ(LTexte.find(LMarque), String::npos) << UTF8Encode(LTexte);
  }
  // No switch sends a request to a test address.
  EXPECT_TRUE(LTestsActifs.empty()) << (LTestsActifs.empty() ? std::string() : UTF8Encode(LTestsActifs[0]));
}

TEST(OptionsCommunProduits, EnregistrementVivantUniqueEtCompletSurTousLesFils) {
  // Every thread sees the same record, already complete.
  std::vector<const TypeOptionsCommunProduits*> LVus(8, nullptr);
  std::vector<Integer> LPaquets(8, 0);
  std::vector<std::thread> LFils;
  for (int I = 0; I < 8; ++I)
    LFils.emplace_back([&, I] {
      LVus[I] = &OptionsCommunProduits();
      LPaquets[I] = LVus[I]->SMS.NbSMSEnvoyesParPaquet;
    });
  for (auto& T : LFils) T.join();
  for (int I = 0; I < 8; ++I) {
    EXPECT_EQ(LVus[I], &OptionsCommunProduits());
    EXPECT_EQ(LPaquets[I], 100);
  }
}

TEST(OptionsCommunProduits, EnumerationsDesOptions) {
  EXPECT_EQ(TypeInfo<typeNiveauTrace>()->NomValeur(ont_Aucun), u"ont_Aucun");
  EXPECT_EQ(TypeInfo<TypeURLCpro>()->MaxValue, 2);
  EXPECT_EQ(TypeInfo<TypeAccidentCloud>()->NomValeur(4), u"cAccidentCloudExceptionTraitementReponse");
  const TInfoEnumeration* I = ChercherInfoEnumeration(TypeInfo<typeNiveauTrace>());
  ASSERT_NE(I, nullptr);
  EXPECT_EQ(String(I->Module), u"OptionsCommunProduits");
  // The records list their groups in order.
  PTypeInfo T = TypeInfo<TypeOptionsCommunProduits>();
  ASSERT_FALSE(T->Champs.empty());
  EXPECT_EQ(T->Champs.front().Nom, u"debug");
  EXPECT_EQ(T->Champs.back().Nom, u"DelaiGraceMotDePasseExpire");
  EXPECT_EQ(T->ChercherChamp(u"SMS")->Type->Champs.size(), 11u);
  EXPECT_EQ(TypeInfo<TypeOptionsCommunProduitsFichiersInternet>()->Champs.size(), 15u);
}

}  // namespace test_OptionsCommunProduits
