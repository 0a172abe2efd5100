#include "domain/base/ParametresConfiguration.h"

#include <chrono>
#include <ctime>

#include "domain/base/ParametresObjetsBaseImpl.h"
#include "foundation/base/DictionnaireExtensions.h"
#include "foundation/runtime/EtatModeExclusif.h"
#include "foundation/runtime/ImplSurchargeRepertoiresWindows.h"
#include "foundation/runtime/InformationApplication.h"

namespace cy {

CY_DEFINIR_PARAMETRES(Configuration)

namespace detail_ParametresConfiguration {

// The functional-rights component of a base, as the base registers it.
constexpr TGUID cGuidGestionDroitsFonctionnelsBase = GUID("{AC8CE394-E4E1-4BBD-AC23-EC725B5CD058}");

// Today's local date as a whole day number (days since 30 December 1899).
Integer JourCourant() {
  const std::time_t T = std::time(nullptr);
  std::tm L{};
  localtime_r(&T, &L);
  const std::chrono::year_month_day J{std::chrono::year(L.tm_year + 1900),
                                      std::chrono::month(static_cast<unsigned>(L.tm_mon + 1)),
                                      std::chrono::day(static_cast<unsigned>(L.tm_mday))};
  return static_cast<Integer>(std::chrono::sys_days(J).time_since_epoch().count()) + 25569;
}

TypePaysDistribution PaysDistribution(TDictionnaireExtensions* AExtensions) {
  if (AExtensions)
    if (IPtr<IInformationApplication> L = AExtensions->Get<IInformationApplication>(true))
      return L->GetPaysDistribution();
  return FRANCE;
}

Boolean EstSeparateur(char16_t C) { return C == u'/' || C == u'\\'; }

}  // namespace detail_ParametresConfiguration

TParametresConfiguration::TParametresConfiguration() { MarquerInitialise(); }
TParametresConfiguration::~TParametresConfiguration() = default;

void TParametresConfiguration::Reinitialiser() {
  namespace D = detail_ParametresConfiguration;
  TDictionnaireExtensions* E = GetExtensions();
  const TypePaysDistribution Pays = D::PaysDistribution(E);
  FEtatModeExclusif = E ? E->Get<IConsultationEtatModeExclusif>(true) : IPtr<IConsultationEtatModeExclusif>();
  FDroitsFonctionnels = E ? E->GetNonType(D::cGuidGestionDroitsFonctionnelsBase, true) : IPtr<IInterface>();

  TValeurs& V = FValeurs;
  V.LienSelonElevesAutresClasses = false;
  V.ModulesEtCursusActives = false;
  V.SuiviModificationPageHTML = false;
  V.CFAActive = false;
  V.GestionDesQCM = true;
  V.GestionParEleves = true;
  V.GestionEffectif = false;
  V.ConserverTrace = true;
  V.JoursConservationJournaux = 5;
  V.GestionDesStages = true;
  V.DeviseCoutHoraire = DCH_Euro;
  V.GenreLibelleGrille = glg_Horaire;
  V.TailleMaximalePieceJointe = 5000;
  V.GestionDesParents = true;
  V.DateDebutFormation = D::JourCourant();
  V.DateDernierEnregistrementFormation = V.DateDebutFormation;
  V.BaseConsultable = false;
  V.AbsenceOuverte = true;
  V.EchelleNotationEquivalenceNote = true;
  V.EchelleNotationAvecFx = true;
  V.GenererRapportImport = true;
  V.EchelleNotationRattrapagePourcent = true;
  V.RetardDuree = 5;
  V.CompteurReferenceCours = 1;
  V.DefinitionService = TDS_MemeMatiereMemesPublicsPeuImporteProf;
  V.DefinitionServiceAvecGestionPublicOccasionnel = false;
  V.DeduireAbsentsEtDispensesDeLEffectif = true;
  V.DeduireStagiairesDeLEffectif = true;
  V.GestionDesAlternances = true;
  V.IdentifianEtablissementEmargement.clear();
  V.GestionEmargement = false;
  V.DelaiEmargement = TDateTime(15.0 / 1440.0);

  switch (Pays) {
    case ITALIE: V.IndicatifSMSDefaut = u"39"; break;
    case ANGLETERRE: V.IndicatifSMSDefaut = u"44"; break;
    case USA: V.IndicatifSMSDefaut = u"1"; break;
    default: V.IndicatifSMSDefaut = u"33"; break;
  }
  V.GestionEchelleNotation = Pays != ITALIE;

  String NomBase;
  if (const IPtr<IPersistanceParametresBase>& P = GetPersistance()) NomBase = P->GetNomFichierBase();
  V.NomFichierHTML = NomFichierHTMLParDefaut(NomBase);

  V.PrefixeReferenceCours = LoadResString(SPrefixeReferenceCoursDefaut);
  V.MessageAlerteSondageEtudiant = LoadResString(SMessageAlerteSondageEtudiantDefaut);
}

String TParametresConfiguration::NomFichierHTMLParDefaut(const String& ANomBase) {
  namespace D = detail_ParametresConfiguration;
  // The file-name part, without its extension.
  std::size_t Debut = ANomBase.size();
  while (Debut > 0 && !D::EstSeparateur(ANomBase[Debut - 1])) --Debut;
  String Nom = ANomBase.substr(Debut);
  if (const std::size_t Point = Nom.rfind(u'.'); Point != String::npos) Nom.resize(Point);
  // No control character, and no ".." that could climb out of the folder.
  String Propre;
  for (char16_t C : Nom)
    if (C >= 32 && C != 127) Propre += C;
  for (std::size_t P = Propre.find(u".."); P != String::npos; P = Propre.find(u"..")) Propre.erase(P, 2);
  while (!Propre.empty() && Propre.back() <= 32) Propre.pop_back();
  if (Propre == u".") Propre.clear();

  String Chemin = LireRacinesDossiers().Donnees;
  if (Chemin.empty() || Chemin.back() != u'/') Chemin += u'/';
  Chemin += u"Dossier_HTML/";
  if (!Propre.empty()) Chemin += Propre + u"/";
  return Chemin + u"index.htm";
}

String TParametresConfiguration::MessageEmargement(Cardinal ACode) {
  switch (ACode) {
    case cEmargementInactif: return LoadResString(SEmargementInactif);
    case cEmargementSansCodeEtablissement: return LoadResString(SEmargementSansCodeEtablissement);
    case cEmargementModeExclusif: return LoadResString(SEmargementModeExclusif);
    case cEmargementDroitsInsuffisants: return LoadResString(SEmargementDroitsInsuffisants);
    default: return String();
  }
}

Boolean TParametresConfiguration::EstEmargementNumeriqueDisponible(TypeVerificationsEmargement AVerifications,
                                                                   Cardinal& ACodeErreur, String& AMessage) {
  if (!FValeurs.GestionEmargement)
    ACodeErreur = cEmargementInactif;
  else if ((AVerifications & cVerificationEmargementDroits) && !DroitEmargementNumerique())
    ACodeErreur = cEmargementDroitsInsuffisants;
  else if (FValeurs.IdentifianEtablissementEmargement.empty())
    ACodeErreur = cEmargementSansCodeEtablissement;
  else if ((AVerifications & cVerificationEmargementModeExclusif) && FEtatModeExclusif &&
           FEtatModeExclusif->GetModeExclusifServeur())
    ACodeErreur = cEmargementModeExclusif;
  else
    ACodeErreur = cEmargementDisponible;
  AMessage = MessageEmargement(ACodeErreur);
  return ACodeErreur == cEmargementDisponible;
}

Boolean TParametresConfiguration::EstEmargementNumeriqueDisponible(Cardinal& ACodeErreur, String& AMessage) {
  return EstEmargementNumeriqueDisponible(cVerificationEmargementDroits | cVerificationEmargementModeExclusif,
                                          ACodeErreur, AMessage);
}

Boolean TParametresConfiguration::DroitEmargementNumerique() {
  // The query of the right belongs to the functional-rights component of the
  // user base; until a base registers one that this block can ask, the right
  // is not granted.
  return false;
}

String TParametresConfiguration::LibelleSelonAlternancesEtStages(const String& ASansAlternance,
                                                                  const String& AAvecAlternanceSeule,
                                                                  const String& AAvecAlternanceEtStages) {
  if (!FValeurs.GestionDesAlternances) return ASansAlternance;
  return FValeurs.GestionDesStages ? AAvecAlternanceEtStages : AAvecAlternanceSeule;
}

Boolean TParametresConfiguration::DefinitionServicePeuImporteProf() {
  return FValeurs.DefinitionService == TDS_MemeMatiereMemesPublicsPeuImporteProf;
}

IPtr<IParametresConfiguration> TParametresConfiguration::GetInterfaceLecture() {
  return IPtr<IParametresConfiguration>(static_cast<IParametresConfiguration*>(this));
}

}  // namespace cy
