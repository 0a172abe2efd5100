// The technical options the maker's products share: switches for traces,
// tests and development endpoints, and a few operating limits (SMS batches,
// mail retries, password grace period, polling lifetime of web clients).
// Each record's field defaults are its default values; one live copy per
// process is complete before any reader sees it and read-only afterwards.
// Every address, directory or key of the maker's own infrastructure is empty
// by default, and the switch beside a test address is off.
#pragma once

#include "domain/vocabulaire/EnumerationsApplication.h"

#define CY_ENUMERATIONS_OPTIONS(E, N, X, S)                                                                    \
  E(OptionsCommunProduits, typeNiveauTrace, "ont_", ont_Tout, ont_Mini, ont_Aucun)                             \
  E(OptionsCommunProduits, TypeURLCpro, "urlcpro_", urlcpro_Production, urlcpro_Validation, urlcpro_Dev)       \
  E(OptionsCommunProduits, TypeAccidentCloud, "cAccidentCloud", cAccidentCloudAucun,                           \
    cAccidentCloudExceptionEchange, cAccidentCloudRefreshTokenNonTrouve, cAccidentCloudRefreshTokenForce,     \
    cAccidentCloudExceptionTraitementReponse)

namespace cy {

CY_DECLARER_ENUMERATIONS(CY_ENUMERATIONS_OPTIONS)

// Products and countries for which the dynamic contextual help is on.
inline constexpr TypeProduitsBrenva cProduitsActifsDefaut{PBV_HORALIS, PBV_TABULA, PBV_CY, PBV_TABULAPRIM};
inline constexpr TypePaysDistributions cPaysDistributionActifsDefaut{FRANCE, ITALIE, BELGIQUE, SUISSE,
                                                                     PAYSBAS, CANADA, USA};

#define CY_CHAMPS_TypeOptionsCommunProduits_tracetacheauto(C) \
  C(Boolean, compactagebase)                                  \
  C(Integer, niveauarchivagebase, 1)                          \
  C(Integer, niveausauvegardebase, 1)
CY_DECLARER_RECORD(TypeOptionsCommunProduits_tracetacheauto);

#define CY_CHAMPS_TypeOptionsCommunProduits_demandeexportsts(C) \
  C(Boolean, urltestactive)                                     \
  C(String, urltest)
CY_DECLARER_RECORD(TypeOptionsCommunProduits_demandeexportsts);

#define CY_CHAMPS_TypeOptionsCommunProduits_demandeexportent(C) \
  C(Boolean, urltestactive)                                     \
  C(String, urltest)
CY_DECLARER_RECORD(TypeOptionsCommunProduits_demandeexportent);

#define CY_CHAMPS_TypeOptionsCommunProduits_demandeAutorisationCommunication(C) \
  C(Boolean, urltestactive)                                                     \
  C(String, urltest)
CY_DECLARER_RECORD(TypeOptionsCommunProduits_demandeAutorisationCommunication);

#define CY_CHAMPS_TypeOptionsCommunProduits_demandeactivationnotification(C) \
  C(Boolean, urltestactive)                                                  \
  C(String, urltest)
CY_DECLARER_RECORD(TypeOptionsCommunProduits_demandeactivationnotification);

#define CY_CHAMPS_TypeOptionsCommunProduits_infosdynserviceweb(C) \
  C(Boolean, urltestactive)                                       \
  C(String, urltest)
CY_DECLARER_RECORD(TypeOptionsCommunProduits_infosdynserviceweb);

#define CY_CHAMPS_TypeOptionsCommunProduits_EspaceClientTest(C) \
  C(Boolean, urlactive)                                         \
  C(String, url)
CY_DECLARER_RECORD(TypeOptionsCommunProduits_EspaceClientTest);

#define CY_CHAMPS_TypeOptionsCommunProduits_DemandeRappelTelephoniqueTest(C) \
  C(Boolean, urlactive)                                                      \
  C(String, url)
CY_DECLARER_RECORD(TypeOptionsCommunProduits_DemandeRappelTelephoniqueTest);

#define CY_CHAMPS_TypeOptionsCommunProduits_DemandeAccesSecurisePageProfil(C) \
  C(Boolean, urlactive)                                                       \
  C(String, url)
CY_DECLARER_RECORD(TypeOptionsCommunProduits_DemandeAccesSecurisePageProfil);

#define CY_CHAMPS_TypeOptionsCommunProduits_PropositionAmeliorationTest(C) \
  C(Boolean, urlactive)                                                    \
  C(String, url)
CY_DECLARER_RECORD(TypeOptionsCommunProduits_PropositionAmeliorationTest);

#define CY_CHAMPS_TypeOptionsCommunProduits_RapportErreurTest(C) \
  C(Boolean, urlactive)                                          \
  C(String, url)
CY_DECLARER_RECORD(TypeOptionsCommunProduits_RapportErreurTest);

#define CY_CHAMPS_TypeOptionsCommunProduits_IdentiteNumeroClientTest(C) \
  C(Boolean, urlactive)                                                 \
  C(String, url)
CY_DECLARER_RECORD(TypeOptionsCommunProduits_IdentiteNumeroClientTest);

#define CY_CHAMPS_TypeOptionsCommunProduits_SMS(C) \
  C(Boolean, EnvoiServeur, true)                   \
  C(Boolean, Envoyer, true)                        \
  C(Boolean, TracerEnvoi)                          \
  C(Boolean, TracerReponse)                        \
  C(Boolean, ModeTest)                             \
  C(String, NomServeurTest)                        \
  C(Integer, PortServeurTest, 443)                 \
  C(String, RacineServeurTest)                     \
  C(Integer, NbSMSEnvoyesParPaquet, 100)           \
  C(Integer, NbSMSIDEnvoyesParPaquet, 50)          \
  C(Boolean, RappelsParSMSSansVerifDate)
CY_DECLARER_RECORD(TypeOptionsCommunProduits_SMS);

#define CY_CHAMPS_TypeOptionsCommunProduits_serveurhttp(C) \
  C(Boolean, TracesThreadEcoute)                           \
  C(Boolean, SddlListeReservationsUrl)
CY_DECLARER_RECORD(TypeOptionsCommunProduits_serveurhttp);

#define CY_CHAMPS_TypeOptionsCommunProduits_sauvegardeserveur(C) \
  C(Boolean, autorisermodenormalcontextesavbaseclient)           \
  C(Boolean, enminutes)
CY_DECLARER_RECORD(TypeOptionsCommunProduits_sauvegardeserveur);

#define CY_CHAMPS_TypeOptionsCommunProduits_TestsCharge(C) \
  C(Integer, SeuilValidationME)
CY_DECLARER_RECORD(TypeOptionsCommunProduits_TestsCharge);

#define CY_CHAMPS_TypeOptionsCommunProduits_ApiMaileva(C) \
  C(Boolean, serveurAPIMailevaTest)                       \
  C(String, urltest)                                      \
  C(Boolean, Archivage)                                   \
  C(Boolean, AfficherFonctionnalite, true)                \
  C(Boolean, EnvoyerAMaileva, true)                       \
  C(typeNiveauTrace, NiveauTrace, ont_Mini)
CY_DECLARER_RECORD(TypeOptionsCommunProduits_ApiMaileva);

#define CY_CHAMPS_TypeOptionsCommunProduits_Impression(C) \
  C(Boolean, TraceCadre)                                  \
  C(Boolean, TraceRectCanvas)                             \
  C(Boolean, ExportMdPDebug)                              \
  C(Boolean, ImportONDECorrection)                        \
  C(Boolean, ImportExportTest)                            \
  C(Integer, NbMaxEMails, 50)
CY_DECLARER_RECORD(TypeOptionsCommunProduits_Impression);

#define CY_CHAMPS_TypeOptionsCommunProduits_SignatureElec(C) \
  C(Boolean, ModeOTP)                                        \
  C(Boolean, FastActu)                                       \
  C(Boolean, ForcerDateExpiration)                           \
  C(Integer, NbJourDateExpirationForcee, 1)
CY_DECLARER_RECORD(TypeOptionsCommunProduits_SignatureElec);

#define CY_CHAMPS_TypeOptionsCommunProduits_SiteWebStatistiquesHeberges(C) \
  C(String, url)                                                           \
  C(String, urlServiceClientCAS)
CY_DECLARER_RECORD(TypeOptionsCommunProduits_SiteWebStatistiquesHeberges);

#define CY_CHAMPS_TypeOptionsCommunProduits_KiosquesRessourcesNumeriques(C) \
  C(String, RepertoirePersistanceXMLCatalogueClient)
CY_DECLARER_RECORD(TypeOptionsCommunProduits_KiosquesRessourcesNumeriques);

#define CY_CHAMPS_TypeOptionsCommunProduits_Partenaires(C) \
  C(Boolean, debugWidget)                                  \
  C(Boolean, forcerSansConfig)                             \
  C(String, repertoireFichiers)
CY_DECLARER_RECORD(TypeOptionsCommunProduits_Partenaires);

#define CY_CHAMPS_TypeOptionsCommunProduits_CourrierAssistance(C) \
  C(Boolean, urltestactive)                                       \
  C(String, urltest)                                              \
  C(String, emaildestinataire)
CY_DECLARER_RECORD(TypeOptionsCommunProduits_CourrierAssistance);

#define CY_CHAMPS_TypeOptionsCommunProduits_DemandeAccesETS(C) \
  C(Boolean, actif, true)                                      \
  C(Boolean, urlactive)                                        \
  C(String, url)
CY_DECLARER_RECORD(TypeOptionsCommunProduits_DemandeAccesETS);

#define CY_CHAMPS_TypeOptionsCommunProduits_DemandeAccesForum(C) \
  C(Boolean, actif, true)                                        \
  C(Boolean, urlactive)                                          \
  C(String, url)
CY_DECLARER_RECORD(TypeOptionsCommunProduits_DemandeAccesForum);

#define CY_CHAMPS_TypeOptionsCommunProduits_ServeurCAS(C) \
  C(Integer, DureeVieTicketService, 30)
CY_DECLARER_RECORD(TypeOptionsCommunProduits_ServeurCAS);

#define CY_CHAMPS_TypeOptionsCommunProduits_ClientCASTest(C) \
  C(Boolean, declarationactive)                              \
  C(String, urlservice)                                      \
  C(String, nompartenaire, u"ClientCASTest")
CY_DECLARER_RECORD(TypeOptionsCommunProduits_ClientCASTest);

#define CY_CHAMPS_TypeOptionsCommunProduits_GestionAppelAideEnLigne(C) \
  C(Boolean, urldevactive)                                             \
  C(String, urldev)
CY_DECLARER_RECORD(TypeOptionsCommunProduits_GestionAppelAideEnLigne);

#define CY_CHAMPS_TypeOptionsCommunProduits_NotifAdressesServeursConstatees(C) \
  C(Boolean, active, true)                                                     \
  C(Boolean, urltestactive)                                                    \
  C(String, urltest)
CY_DECLARER_RECORD(TypeOptionsCommunProduits_NotifAdressesServeursConstatees);

#define CY_CHAMPS_TypeOptionsCommunProduits_RechercheAdressesServeurs(C) \
  C(Boolean, active, true)                                               \
  C(Boolean, urltestactive)                                              \
  C(String, urltest)
CY_DECLARER_RECORD(TypeOptionsCommunProduits_RechercheAdressesServeurs);

#define CY_CHAMPS_TypeOptionsCommunProduits_ApiNotifMail(C) \
  C(Boolean, urlunsubtestactive)                            \
  C(String, urlunsubtest)
CY_DECLARER_RECORD(TypeOptionsCommunProduits_ApiNotifMail);

#define CY_CHAMPS_TypeOptionsCommunProduits_NotifPushMobile(C) \
  C(Boolean, envoiRapide)                                      \
  C(Integer, frequence, 1)
CY_DECLARER_RECORD(TypeOptionsCommunProduits_NotifPushMobile);

#define CY_CHAMPS_TypeOptionsCommunProduits_WebServiceRGPD(C) \
  C(Boolean, urltestactive)                                   \
  C(String, urltest)
CY_DECLARER_RECORD(TypeOptionsCommunProduits_WebServiceRGPD);

#define CY_CHAMPS_TypeOptionsCommunProduits_RecuperationDonneesARD(C) \
  C(Boolean, Activer, true)                                           \
  C(Boolean, UtiliserPartenaireTest)
CY_DECLARER_RECORD(TypeOptionsCommunProduits_RecuperationDonneesARD);

#define CY_CHAMPS_TypeOptionsCommunProduits_ConsulationEmailEnvoye(C) \
  C(Boolean, UtiliseHtmlViewerPourVisuEmailEnvoye)                    \
  C(Boolean, UtiliseFauxStatutsPourVisuEmailEnvoye)                   \
  C(Boolean, AfficheBoutonListeDestUniquementSiNecessaire, true)      \
  C(Boolean, AfficheColonnePieceJointe, true)
CY_DECLARER_RECORD(TypeOptionsCommunProduits_ConsulationEmailEnvoye);

#define CY_CHAMPS_TypeOptionsCommunProduits_Cloud(C)         \
  C(Boolean, TraceDetailleeApi)                              \
  C(TypeAccidentCloud, SimulerAccident, cAccidentCloudAucun)
CY_DECLARER_RECORD(TypeOptionsCommunProduits_Cloud);

#define CY_CHAMPS_TypeOptionsCommunProduits_PersonnalisationBasesExemples(C) \
  C(String, MesBasesExemples)                                                \
  C(Boolean, IgnorerBasesOfficielles)                                        \
  C(String, LRepertoireSaveAs)
CY_DECLARER_RECORD(TypeOptionsCommunProduits_PersonnalisationBasesExemples);

#define CY_CHAMPS_TypeOptionsCommunProduits_HubDelegationAuthentification(C) \
  C(Boolean, serveurProduction, true)                                        \
  C(Boolean, urltestactive)                                                  \
  C(String, urltestconfiance)
CY_DECLARER_RECORD(TypeOptionsCommunProduits_HubDelegationAuthentification);

#define CY_CHAMPS_TypeOptionsCommunProduits_AideContextuelleDyn(C)                \
  C(TypeProduitsBrenva, ProduitsActifs, cProduitsActifsDefaut)                    \
  C(TypePaysDistributions, PaysDistributionActifs, cPaysDistributionActifsDefaut) \
  C(Boolean, urltestactive)                                                       \
  C(String, Url)                                                                  \
  C(String, ApiKey)
CY_DECLARER_RECORD(TypeOptionsCommunProduits_AideContextuelleDyn);

#define CY_CHAMPS_TypeOptionsCommunProduits_VisioBigBlueButton(C) \
  C(Boolean, Active)                                              \
  C(String, UrlAPI)                                               \
  C(String, Cle)                                                  \
  C(Boolean, TraceBasNiveauActive)
CY_DECLARER_RECORD(TypeOptionsCommunProduits_VisioBigBlueButton);

#define CY_CHAMPS_TypeOptionsCommunProduits_ApiCPRO(C) \
  C(TypeURLCpro, urlApiCPRO, urlcpro_Production)       \
  C(Boolean, TracerEchangeCPROJournauxRest)
CY_DECLARER_RECORD(TypeOptionsCommunProduits_ApiCPRO);

#define CY_CHAMPS_TypeOptionsCommunProduits_ApiDemandeAutorisationAssitanceTest(C) \
  C(Boolean, Active)                                                               \
  C(String, UrlAPI)
CY_DECLARER_RECORD(TypeOptionsCommunProduits_ApiDemandeAutorisationAssitanceTest);

#define CY_CHAMPS_TypeOptionsCommunProduits(C)                                                          \
  C(Boolean, debug)                                                                                     \
  C(Boolean, autoriserlancementserveursansservicent)                                                    \
  C(TypeOptionsCommunProduits_tracetacheauto, tracetacheauto)                                           \
  C(TypeOptionsCommunProduits_demandeexportsts, demandeexportsts)                                       \
  C(TypeOptionsCommunProduits_demandeexportent, demandeexportent)                                       \
  C(TypeOptionsCommunProduits_demandeAutorisationCommunication, demandeAutorisationCommunication)       \
  C(TypeOptionsCommunProduits_demandeactivationnotification, demandeactivationnotification)             \
  C(TypeOptionsCommunProduits_infosdynserviceweb, infosdynserviceweb)                                   \
  C(TypeOptionsCommunProduits_EspaceClientTest, EspaceClientTest)                                       \
  C(TypeOptionsCommunProduits_DemandeRappelTelephoniqueTest, DemandeRappelTelephoniqueTest)             \
  C(TypeOptionsCommunProduits_DemandeAccesSecurisePageProfil, DemandeAccesSecurisePageProfil)           \
  C(TypeOptionsCommunProduits_PropositionAmeliorationTest, PropositionAmeliorationTest)                 \
  C(TypeOptionsCommunProduits_RapportErreurTest, RapportErreurTest)                                     \
  C(TypeOptionsCommunProduits_IdentiteNumeroClientTest, IdentiteNumeroClientTest)                       \
  C(TypeOptionsCommunProduits_SMS, SMS)                                                                 \
  C(Boolean, VerifRegistreMenuBrenva, true)                                                             \
  C(TypeOptionsCommunProduits_serveurhttp, serveurhttp)                                                 \
  C(TypeOptionsCommunProduits_sauvegardeserveur, sauvegardeserveur)                                     \
  C(Boolean, CandidateRelease)                                                                          \
  C(String, UrlExportAutoHebergement)                                                                   \
  C(Boolean, BackupAutoActif, true)                                                                     \
  C(Boolean, MontrerErreurCalculMoyenne)                                                                \
  C(TypeOptionsCommunProduits_TestsCharge, TestsCharge)                                                 \
  C(TypeOptionsCommunProduits_ApiMaileva, ApiMaileva)                                                   \
  C(TypeOptionsCommunProduits_Impression, Impression)                                                   \
  C(TypeOptionsCommunProduits_SignatureElec, SignatureElec)                                             \
  C(TypeOptionsCommunProduits_SiteWebStatistiquesHeberges, SiteWebStatistiquesHeberges)                 \
  C(Boolean, ModeDemoServeurHTTP)                                                                       \
  C(Boolean, ActiverDelegationsAuthentificationItalien)                                                 \
  C(TypeOptionsCommunProduits_KiosquesRessourcesNumeriques, KiosquesRessourcesNumeriques)               \
  C(TypeOptionsCommunProduits_Partenaires, Partenaires)                                                 \
  C(Boolean, CreerUneCopieDesParamsUsrAuFormatXML)                                                      \
  C(TypeOptionsCommunProduits_CourrierAssistance, CourrierAssistance)                                   \
  C(TypeOptionsCommunProduits_DemandeAccesETS, DemandeAccesETS)                                         \
  C(TypeOptionsCommunProduits_DemandeAccesForum, DemandeAccesForum)                                     \
  C(TypeOptionsCommunProduits_ServeurCAS, ServeurCAS)                                                   \
  C(TypeOptionsCommunProduits_ClientCASTest, ClientCASTest)                                             \
  C(TypeOptionsCommunProduits_GestionAppelAideEnLigne, GestionAppelAideEnLigne)                         \
  C(TypeOptionsCommunProduits_NotifAdressesServeursConstatees, NotifAdressesServeursConstatees)         \
  C(TypeOptionsCommunProduits_RechercheAdressesServeurs, RechercheAdressesServeurs)                     \
  C(TypeOptionsCommunProduits_ApiNotifMail, ApiNotifMail)                                               \
  C(TypeOptionsCommunProduits_NotifPushMobile, NotifPushMobile)                                         \
  C(TypeOptionsCommunProduits_WebServiceRGPD, WebServiceRGPD)                                           \
  C(Boolean, PublicationPhotoNonAutorise_Forcer)                                                        \
  C(TypeOptionsCommunProduits_RecuperationDonneesARD, RecuperationDonneesARD)                           \
  C(Integer, TemporisationCourrierSmtpARetenter, 15)                                                    \
  C(TypeOptionsCommunProduits_ConsulationEmailEnvoye, ConsulationEmailEnvoye)                           \
  C(Boolean, SimulerMajDisponible)                                                                      \
  C(Boolean, ActiverTraceBlacklistage)                                                                  \
  C(Cardinal, IdentUtilisateurSimuleConsoleHebergement)                                                 \
  C(Boolean, NotificationsTest)                                                                         \
  C(Boolean, AideEnLigneTest)                                                                           \
  C(TypeOptionsCommunProduits_Cloud, Cloud)                                                             \
  C(TypeOptionsCommunProduits_PersonnalisationBasesExemples, PersonnalisationBasesExemples)             \
  C(Boolean, TracesSessionsUtilisateurs)                                                                \
  C(Boolean, TracesJetonWsFed)                                                                          \
  C(TypeOptionsCommunProduits_HubDelegationAuthentification, HubDelegationAuthentification)             \
  C(String, UrlPasserelleNavigateur)                                                                    \
  C(TypeOptionsCommunProduits_AideContextuelleDyn, AideContextuelleDyn)                                 \
  C(TypeOptionsCommunProduits_VisioBigBlueButton, VisioBigBlueButton)                                   \
  C(TypeOptionsCommunProduits_ApiCPRO, ApiCPRO)                                                         \
  C(Boolean, ToujoursAutoriserSuppressionArchSauvPourVMFormation)                                       \
  C(TypeOptionsCommunProduits_ApiDemandeAutorisationAssitanceTest, ApiDemandeAutorisationAssitanceTest) \
  C(Boolean, DesactiverCacheBase)                                                                       \
  C(typeNiveauTrace, ApiEmargement, ont_Mini)                                                           \
  C(Boolean, ActiverAffichagePourIframeENT)                                                             \
  C(Integer, DelaiGraceMotDePasseExpire, 30)
CY_DECLARER_RECORD(TypeOptionsCommunProduits);

#define CY_CHAMPS_TypeOptionsCommunProduitsFichiersInternet_Offuscateur(C) \
  C(Boolean, ActiverOffuscateurJs)                                         \
  C(Boolean, ActiverOffuscateurCss)                                        \
  C(Boolean, SupprimerCommentaires)                                        \
  C(Boolean, SupprimerCaracteresInutile)                                   \
  C(Boolean, SupprimerAssert)                                              \
  C(Boolean, SupprimerZonesDebug)
CY_DECLARER_RECORD(TypeOptionsCommunProduitsFichiersInternet_Offuscateur);

#define CY_CHAMPS_TypeOptionsCommunProduitsFichiersInternet_TelechargementRessources(C) \
  C(Boolean, ConfigurationTestLocal)                                                    \
  C(String, UrlTelechargementServeurLocal)                                              \
  C(String, RepertoireImagesServeurLocal, u"images")                                    \
  C(Boolean, FichierDeclaratifDev)
CY_DECLARER_RECORD(TypeOptionsCommunProduitsFichiersInternet_TelechargementRessources);

#define CY_CHAMPS_TypeOptionsCommunProduitsFichiersInternet(C)                                    \
  C(Integer, DureeVieMaxPolling, 120)                                                             \
  C(Boolean, ActiverRegroupementJS, true)                                                         \
  C(Boolean, ActiverRegroupementCss, true)                                                        \
  C(Boolean, ActiverLectureRessource, true)                                                       \
  C(Boolean, InclureFichiersDebug)                                                                \
  C(Boolean, ActualisationProjetSurRechargement)                                                  \
  C(Boolean, GenererCodeProtege)                                                                  \
  C(Boolean, CompilationTSDemarrage)                                                              \
  C(Boolean, AvecNumeroRepertoireUrlJS)                                                           \
  C(Boolean, DebugMappingTS)                                                                      \
  C(Boolean, DesactiverDeconnexionSurFermetureNav)                                                \
  C(TypeOptionsCommunProduitsFichiersInternet_Offuscateur, Offuscateur)                           \
  C(TypeOptionsCommunProduitsFichiersInternet_TelechargementRessources, TelechargementRessources) \
  C(Boolean, ChiffrementAESCompressionJSONEnHttps)                                                \
  C(Boolean, ActiverDemoGraphique)
CY_DECLARER_RECORD(TypeOptionsCommunProduitsFichiersInternet);

// The live options, read by any component; their address does not change
// during the run.
const TypeOptionsCommunProduits& OptionsCommunProduits();
const TypeOptionsCommunProduitsFichiersInternet& OptionsCommunProduitsFichiersInternet();

}  // namespace cy
