// The library options: the process-wide record of switches and tuning values
// read by many subsystems (traces, packet sizes, wait limits, keep-alive,
// request validation, ICU comparisons), with their defaults, and the
// attribute classes that describe option records for the code listing them.
#pragma once

#include "foundation/base/TypeInfo.h"

namespace cy {

// Placed on an option record type: the name of its option group.
class DeclNomOptions : public TObject {
  CY_CLASSE(DeclNomOptions, TObject)
 public:
  explicit DeclNomOptions(String ANom) : FNom(std::move(ANom)) {}
  const String& Nom() const { return FNom; }

 private:
  String FNom;
};

// Placed on a field of an option record: its description.
class DeclOption : public TObject {
  CY_CLASSE(DeclOption, TObject)
 public:
  explicit DeclOption(String ADescription) : FDescription(std::move(ADescription)) {}
  const String& Description() const { return FDescription; }

 private:
  String FDescription;
};

CY_ENUM(TypeOptionDecalage, cDecalageAucun, cDecalageAleatoire, cDecalageFixe);
CY_ENUM(TypeOptionAssert, cAssertStd, cAssertAsmInt3, cAssertDialogue);

struct TypeOptionsTrace {
  Boolean actif = false;
  Cardinal tracerblocs = 0;
};
CY_RECORD(TypeOptionsTrace, actif, tracerblocs);

struct TypeOptionsXi {
  Boolean debugxi = false;
  TypeOptionDecalage decalagenumeros = cDecalageAucun;
  Boolean verifximodifie = false;
  Boolean verifindexes = false;
  Boolean IgnoreCheckCurrent = true;
  Boolean autoriseZeroDansMasqueRecherche = true;
  Integer SeuilSuppressionMultiple = 20;
  Boolean autoriseErreurGenreDansMasqueRecherche = false;
};
CY_RECORD(TypeOptionsXi, debugxi, decalagenumeros, verifximodifie, verifindexes, IgnoreCheckCurrent,
          autoriseZeroDansMasqueRecherche, SeuilSuppressionMultiple, autoriseErreurGenreDansMasqueRecherche);

struct TypeOptionsAssertions {
  TypeOptionAssert OptionAssertThreadPrincipal = cAssertStd;
  TypeOptionAssert OptionAssertAutreThread = cAssertStd;
};
CY_RECORD(TypeOptionsAssertions, OptionAssertThreadPrincipal, OptionAssertAutreThread);

struct TypeOptionsNetbase {
  Boolean affichageTrace = false;
  Boolean verificationpostlecture = false;
  Boolean boitechecktransactionclient = false;
  Boolean NouvelleBaseCommeExemple = false;
  Boolean VerifierDechiffrementALaLecture = false;
};
CY_RECORD(TypeOptionsNetbase, affichageTrace, verificationpostlecture, boitechecktransactionclient,
          NouvelleBaseCommeExemple, VerifierDechiffrementALaLecture);

struct TypeOptionsDatabase {
  Boolean coutVerificateurs = false;
};
CY_RECORD(TypeOptionsDatabase, coutVerificateurs);

struct TypeOptionsResultatBase {
  Boolean tracer = false;
  Boolean tracerpileappel = false;
  Integer profondeurpileappels = -1;
};
CY_RECORD(TypeOptionsResultatBase, tracer, tracerpileappel, profondeurpileappels);

struct TypeOptionsServeurHttp {
  Boolean ActiverKeepAlive = true;
};
CY_RECORD(TypeOptionsServeurHttp, ActiverKeepAlive);

struct TypeOptionsReseau {
  Cardinal TaillePaquetsFlux = 64;
  Cardinal TraceChargementBase = 0;
  Cardinal TraceFormatEchangeServeur = 0;
  Cardinal TraceFormatEchangeClient = 0;
};
CY_RECORD(TypeOptionsReseau, TaillePaquetsFlux, TraceChargementBase, TraceFormatEchangeServeur,
          TraceFormatEchangeClient);

struct TypeOptionsInterlocuteur {
  Integer DelaiAttenteMax = 300000;
};
CY_RECORD(TypeOptionsInterlocuteur, DelaiAttenteMax);

struct TypeOptionsGestionTransfertFlux {
  Boolean CalculEmpreinteFluxComplet = false;
  Boolean OptimisationCacheActivee = true;
  Boolean TraceCalculFluxMinimal = false;
};
CY_RECORD(TypeOptionsGestionTransfertFlux, CalculEmpreinteFluxComplet, OptimisationCacheActivee,
          TraceCalculFluxMinimal);

struct TypeOptionsGuiBrenva {
  Cardinal DelaiEditabiliteDoubleClicMultilignes = 160;
  Boolean CheckCtrlOngletsEtAffichagesActivate = false;
};
CY_RECORD(TypeOptionsGuiBrenva, DelaiEditabiliteDoubleClicMultilignes, CheckCtrlOngletsEtAffichagesActivate);

struct TypeOptionsServiceWeb {
  Boolean ValiderRequetes = false;
  Boolean ValiderReponses = false;
};
CY_RECORD(TypeOptionsServiceWeb, ValiderRequetes, ValiderReponses);

// The theme file of the graphical front ends, relative to the program's folder.
inline constexpr const char16_t* cFichierThemeParDefaut = u"Themes/Defaut.vsf";

struct TypeOptionsGestionThemesVCL {
  Boolean themeactif = true;
  Boolean chargementdepuisfichier = false;
  String fichier = cFichierThemeParDefaut;
  Boolean ModeSombre = false;
};
CY_RECORD(TypeOptionsGestionThemesVCL, themeactif, chargementdepuisfichier, fichier, ModeSombre);

struct TypeOptionsSuggestionSaisieFormatRNVP {
  Boolean Afficher = true;
};
CY_RECORD(TypeOptionsSuggestionSaisieFormatRNVP, Afficher);

struct TypeOptionsGestionDeconnexions {
  Boolean ActiverTraces = false;
};
CY_RECORD(TypeOptionsGestionDeconnexions, ActiverTraces);

struct TypeOptionsLibrairies {
  Boolean debug = false;
  TypeOptionsTrace trace;
  TypeOptionsXi xi;
  TypeOptionsAssertions assertions;
  TypeOptionsNetbase netbase;
  TypeOptionsDatabase database;
  TypeOptionsResultatBase resultatbase;
  TypeOptionsServeurHttp serveurhttp;
  TypeOptionsReseau reseau;
  TypeOptionsInterlocuteur Interlocuteur;
  TypeOptionsGestionTransfertFlux GestionTransfertFlux;
  TypeOptionsGuiBrenva GuiBrenva;
  TypeOptionsServiceWeb ServiceWeb;
  Boolean ComparaisonsParIcu = true;
  Boolean TolererInenxistenceJetonLogin = false;
  Boolean AffichagesToujoursVisibles = false;
  Boolean EspionStructureIndex = false;
  Integer TempsRalentissementArretServiceWindows = 0;
  TypeOptionsGestionThemesVCL GestionThemesVCL;
  TypeOptionsSuggestionSaisieFormatRNVP SuggestionSaisieFormatRNVP;
  Boolean AutoriserParseurListeAutomatique = true;
  Boolean ForcerParseurListeAutomatique = false;
  TypeOptionsGestionDeconnexions GestionDeconnexions;
  Boolean DemarrerSurPlusPetitEcran = false;
  Integer LimiteBlocsRangeurOnglets = 3000;
};
CY_RECORD(TypeOptionsLibrairies, debug, trace, xi, assertions, netbase, database, resultatbase, serveurhttp, reseau,
          Interlocuteur, GestionTransfertFlux, GuiBrenva, ServiceWeb, ComparaisonsParIcu,
          TolererInenxistenceJetonLogin, AffichagesToujoursVisibles, EspionStructureIndex,
          TempsRalentissementArretServiceWindows, GestionThemesVCL, SuggestionSaisieFormatRNVP,
          AutoriserParseurListeAutomatique, ForcerParseurListeAutomatique, GestionDeconnexions,
          DemarrerSurPlusPetitEcran, LimiteBlocsRangeurOnglets);

// The process's options, holding the defaults until the program sets them at
// start-up (before other threads read them).
TypeOptionsLibrairies& OptionsLibrairies();

// Describing an option record for the code that lists options by type
// information (at start-up, before threads read the descriptors): the group
// name on the record type, the description on one of its fields (raises
// EArgumentException for a field the record does not have).
void DeclarerNomOptions(PTypeInfo ARecord, const String& ANom);
void DeclarerOption(PTypeInfo ARecord, std::u16string_view AChamp, const String& ADescription);
// The record's group name; empty without DeclNomOptions.
String NomOptions(PTypeInfo ARecord);
// The field's DeclOption, or none.
const DeclOption* OptionDuChamp(PTypeInfo ARecord, std::u16string_view AChamp);

}  // namespace cy
