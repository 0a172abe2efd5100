// TParametresConfiguration: the block of switches and settings that shape
// what a product base manages (modules in use, head-count and teaching-service
// rules, default texts and counters, digital sign-in), stored as "CFG".
#pragma once

#include "domain/vocabulaire/EnumerationsCours.h"
#include "domain/vocabulaire/EnumerationsStages.h"
#include "domain/base/ParametresObjetsBase.h"

namespace cy {

struct IConsultationEtatModeExclusif;

// The property table of the block, in declaration order (fields, interfaces,
// EcrireValeurs). The change numbers 16 to 21, 26, 33, 35, 36, 41 and 44
// belong to no property.
#define CY_PARAMETRES_Configuration(P)                                                             \
  P(LienSelonElevesAutresClasses, Boolean, 0, u"LIENSAUTRESCLASSES")                               \
  P(ModulesEtCursusActives, Boolean, 1, u"")                                                       \
  P(SuiviModificationPageHTML, Boolean, 2, u"")                                                    \
  P(CFAActive, Boolean, 3, u"CFAACTIVE")                                                           \
  P(GestionDesQCM, Boolean, 4, u"GESTQCM")                                                         \
  P(NomFichierHTML, String, 5, u"")                                                                \
  P(GestionParEleves, Boolean, 6, u"GESTELEVES")                                                   \
  P(GestionEffectif, Boolean, 7, u"GESTEFFECTIF")                                                  \
  P(ConserverTrace, Boolean, 8, u"")                                                               \
  P(JoursConservationJournaux, Cardinal, 9, u"")                                                   \
  P(IndicatifSMSDefaut, String, 10, u"")                                                           \
  P(GestionDesStages, Boolean, 11, u"GESTSTAGES")                                                  \
  P(DeviseCoutHoraire, TypeDevise, 12, u"")                                                        \
  P(GenreLibelleGrille, TypeGenreLibelleGrille, 13, u"")                                           \
  P(TailleMaximalePieceJointe, Integer, 14, u"")                                                   \
  P(GestionDesParents, Boolean, 15, u"GESTPARENTS")                                                \
  P(DateDebutFormation, Integer, CY_PARAM_LOCAL, u"")                                              \
  P(DateDernierEnregistrementFormation, Integer, CY_PARAM_LOCAL, u"")                              \
  P(BaseConsultable, Boolean, CY_PARAM_LOCAL, u"")                                                 \
  P(AbsenceOuverte, Boolean, 22, u"")                                                              \
  P(GestionEchelleNotation, Boolean, 23, u"")                                                      \
  P(EchelleNotationEquivalenceNote, Boolean, 24, u"")                                              \
  P(EchelleNotationAvecFx, Boolean, 25, u"")                                                       \
  P(MessageAlerteSondageEtudiant, String, 27, u"")                                                 \
  P(GenererRapportImport, Boolean, 28, u"")                                                        \
  P(EchelleNotationRattrapagePourcent, Boolean, 29, u"")                                           \
  P(RetardDuree, Integer, 30, u"")                                                                 \
  P(PrefixeReferenceCours, String, 31, u"")                                                        \
  P(CompteurReferenceCours, Integer, 32, u"")                                                      \
  P(DefinitionService, TypeDefinitionService, 34, u"")                                            \
  P(DefinitionServiceAvecGestionPublicOccasionnel, Boolean, 37, u"")                               \
  P(DeduireAbsentsEtDispensesDeLEffectif, Boolean, 38, u"DEDABSDISPDELEFFECTIF")                   \
  P(DeduireStagiairesDeLEffectif, Boolean, 39, u"DEDSTAGDELEFFECTIF")                              \
  P(FiltrageAccesLimiteCoursToutesRessources, Boolean, 40, u"FLTRACCESLIMITETTESRESS")             \
  P(GestionMailevaAffranchissementParDefaut, Integer, 42, u"")                                     \
  P(CourrierToutArchiver, Boolean, 43, u"")                                                        \
  P(GestionDesAlternances, Boolean, 45, u"GESTALTERNANCES")                                        \
  P(DeduireAlternantsDeLEffectif, Boolean, 46, u"DEDALTERNANCESDELEFFECTIF")                       \
  P(URLPubliqueAccesNet, String, 47, u"")                                                          \
  P(NotifierEtudiantDossierAlternance, Boolean, 48, u"")                                           \
  P(NotifierEtudiantDossierStage, Boolean, 49, u"")                                                \
  P(DeduireCalendrierPeriodesFormation, TypeCalendrierPeriodesFormation, 50, u"")                  \
  P(AjouterDechargeAChargedeTravail, Boolean, 51, u"")                                             \
  P(IdentifianEtablissementEmargement, String, 52, u"")                                            \
  P(GestionEmargement, Boolean, 53, u"")                                                           \
  P(DelaiEmargement, TDateTime, 54, u"")

CY_DECLARER_PARAMETRES(Configuration, "{7353BE8B-0125-505B-AFC1-1B490A89996E}",
                       "{0FAB9C91-2885-5EAD-A660-C2EE0F7771E7}");

// The optional checks of the digital sign-in availability test.
using TypeVerificationsEmargement = Byte;
inline constexpr TypeVerificationsEmargement cVerificationEmargementDroits = 1;
inline constexpr TypeVerificationsEmargement cVerificationEmargementModeExclusif = 2;

// The answers of the digital sign-in availability test.
inline constexpr Cardinal cEmargementDisponible = 0;
inline constexpr Cardinal cEmargementInactif = 3;
inline constexpr Cardinal cEmargementSansCodeEtablissement = 4;
inline constexpr Cardinal cEmargementModeExclusif = 5;
inline constexpr Cardinal cEmargementDroitsInsuffisants = 6;

CY_RESOURCESTRING(ParametresConfiguration, SEmargementInactif, u"L'émargement numérique n'est pas actif.");
CY_RESOURCESTRING(ParametresConfiguration, SEmargementSansCodeEtablissement,
                  u"Le code établissement pour l'émargement numérique n'est pas renseigné.");
CY_RESOURCESTRING(ParametresConfiguration, SEmargementModeExclusif,
                  u"L'émargement numérique n'est pas disponible en mode usage exclusif");
CY_RESOURCESTRING(ParametresConfiguration, SEmargementDroitsInsuffisants, u"Droits insuffisants");
CY_RESOURCESTRING(ParametresConfiguration, SPrefixeReferenceCoursDefaut, u"Ref. CY");
CY_RESOURCESTRING(ParametresConfiguration, SMessageAlerteSondageEtudiantDefaut,
                  u"Donnez votre avis sur les enseignements");

class TParametresConfiguration : public _TParametresConfiguration {
  CY_CLASSE(TParametresConfiguration, _TParametresConfiguration)
 public:
  // Every field zero, no exclusive-mode state; marked initialised.
  TParametresConfiguration();
  ~TParametresConfiguration() override;

  // The defaults, written directly (no hook, no record, no announcement);
  // the application information, exclusive-mode state and functional rights
  // are looked up again in the base's extensions.
  void Reinitialiser();

  // The default page of a base: "<data root>/Dossier_HTML/<name>/index.htm",
  // where <name> is the file name of ANomBase without folder, extension,
  // trailing blanks, separators, ".." or control characters, so that a base
  // name never leads the path out of its folder.
  static String NomFichierHTMLParDefaut(const String& ANomBase);

  // Whether digital sign-in can be used now; ACodeErreur and AMessage say
  // why not (codes cEmargement...).
  Boolean EstEmargementNumeriqueDisponible(TypeVerificationsEmargement AVerifications, Cardinal& ACodeErreur,
                                           String& AMessage);
  // Both checks.
  Boolean EstEmargementNumeriqueDisponible(Cardinal& ACodeErreur, String& AMessage);
  // The text of an answer of the test.
  static String MessageEmargement(Cardinal ACode);

  String LibelleSelonAlternancesEtStages(const String& ASansAlternance, const String& AAvecAlternanceSeule,
                                         const String& AAvecAlternanceEtStages);
  Boolean DefinitionServicePeuImporteProf();
  IPtr<IParametresConfiguration> GetInterfaceLecture();

 protected:
  // The digital sign-in right of the base's current user, asked of the
  // functional-rights component of the base. Without that component the right
  // counts as missing: a rights check never passes unchecked.
  virtual Boolean DroitEmargementNumerique();
  const IPtr<IInterface>& GetDroitsFonctionnels() const noexcept { return FDroitsFonctionnels; }

 private:
  IPtr<IConsultationEtatModeExclusif> FEtatModeExclusif;
  IPtr<IInterface> FDroitsFonctionnels;
};

}  // namespace cy
