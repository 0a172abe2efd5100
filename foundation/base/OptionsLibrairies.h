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

#define CY_CHAMPS_TypeOptionsTrace(C)  \
  C(Boolean, actif, false)             \
  C(Cardinal, tracerblocs, 0)
CY_DECLARER_RECORD(TypeOptionsTrace);

#define CY_CHAMPS_TypeOptionsXi(C)                           \
  C(Boolean, debugxi, false)                                 \
  C(TypeOptionDecalage, decalagenumeros, cDecalageAucun)     \
  C(Boolean, verifximodifie, false)                          \
  C(Boolean, verifindexes, false)                            \
  C(Boolean, IgnoreCheckCurrent, true)                       \
  C(Boolean, autoriseZeroDansMasqueRecherche, true)          \
  C(Integer, SeuilSuppressionMultiple, 20)                   \
  C(Boolean, autoriseErreurGenreDansMasqueRecherche, false)
CY_DECLARER_RECORD(TypeOptionsXi);

#define CY_CHAMPS_TypeOptionsAssertions(C)                      \
  C(TypeOptionAssert, OptionAssertThreadPrincipal, cAssertStd)  \
  C(TypeOptionAssert, OptionAssertAutreThread, cAssertStd)
CY_DECLARER_RECORD(TypeOptionsAssertions);

#define CY_CHAMPS_TypeOptionsNetbase(C)               \
  C(Boolean, affichageTrace, false)                   \
  C(Boolean, verificationpostlecture, false)          \
  C(Boolean, boitechecktransactionclient, false)      \
  C(Boolean, NouvelleBaseCommeExemple, false)         \
  C(Boolean, VerifierDechiffrementALaLecture, false)
CY_DECLARER_RECORD(TypeOptionsNetbase);

#define CY_CHAMPS_TypeOptionsDatabase(C)  \
  C(Boolean, coutVerificateurs, false)
CY_DECLARER_RECORD(TypeOptionsDatabase);

#define CY_CHAMPS_TypeOptionsResultatBase(C)  \
  C(Boolean, tracer, false)                   \
  C(Boolean, tracerpileappel, false)          \
  C(Integer, profondeurpileappels, -1)
CY_DECLARER_RECORD(TypeOptionsResultatBase);

#define CY_CHAMPS_TypeOptionsServeurHttp(C)  \
  C(Boolean, ActiverKeepAlive, true)
CY_DECLARER_RECORD(TypeOptionsServeurHttp);

#define CY_CHAMPS_TypeOptionsReseau(C)       \
  C(Cardinal, TaillePaquetsFlux, 64)         \
  C(Cardinal, TraceChargementBase, 0)        \
  C(Cardinal, TraceFormatEchangeServeur, 0)  \
  C(Cardinal, TraceFormatEchangeClient, 0)
CY_DECLARER_RECORD(TypeOptionsReseau);

#define CY_CHAMPS_TypeOptionsInterlocuteur(C)  \
  C(Integer, DelaiAttenteMax, 300000)
CY_DECLARER_RECORD(TypeOptionsInterlocuteur);

#define CY_CHAMPS_TypeOptionsGestionTransfertFlux(C)  \
  C(Boolean, CalculEmpreinteFluxComplet, false)       \
  C(Boolean, OptimisationCacheActivee, true)          \
  C(Boolean, TraceCalculFluxMinimal, false)
CY_DECLARER_RECORD(TypeOptionsGestionTransfertFlux);

#define CY_CHAMPS_TypeOptionsGuiBrenva(C)                  \
  C(Cardinal, DelaiEditabiliteDoubleClicMultilignes, 160)  \
  C(Boolean, CheckCtrlOngletsEtAffichagesActivate, false)
CY_DECLARER_RECORD(TypeOptionsGuiBrenva);

#define CY_CHAMPS_TypeOptionsServiceWeb(C)  \
  C(Boolean, ValiderRequetes, false)        \
  C(Boolean, ValiderReponses, false)
CY_DECLARER_RECORD(TypeOptionsServiceWeb);

// The theme file of the graphical front ends, relative to the program's folder.
inline constexpr const char16_t* cFichierThemeParDefaut = u"Themes/Defaut.vsf";

#define CY_CHAMPS_TypeOptionsGestionThemesVCL(C)  \
  C(Boolean, themeactif, true)                    \
  C(Boolean, chargementdepuisfichier, false)      \
  C(String, fichier, cFichierThemeParDefaut)      \
  C(Boolean, ModeSombre, false)
CY_DECLARER_RECORD(TypeOptionsGestionThemesVCL);

#define CY_CHAMPS_TypeOptionsSuggestionSaisieFormatRNVP(C)  \
  C(Boolean, Afficher, true)
CY_DECLARER_RECORD(TypeOptionsSuggestionSaisieFormatRNVP);

#define CY_CHAMPS_TypeOptionsGestionDeconnexions(C)  \
  C(Boolean, ActiverTraces, false)
CY_DECLARER_RECORD(TypeOptionsGestionDeconnexions);

#define CY_CHAMPS_TypeOptionsLibrairies(C)                              \
  C(Boolean, debug, false)                                              \
  C(TypeOptionsTrace, trace)                                            \
  C(TypeOptionsXi, xi)                                                  \
  C(TypeOptionsAssertions, assertions)                                  \
  C(TypeOptionsNetbase, netbase)                                        \
  C(TypeOptionsDatabase, database)                                      \
  C(TypeOptionsResultatBase, resultatbase)                              \
  C(TypeOptionsServeurHttp, serveurhttp)                                \
  C(TypeOptionsReseau, reseau)                                          \
  C(TypeOptionsInterlocuteur, Interlocuteur)                            \
  C(TypeOptionsGestionTransfertFlux, GestionTransfertFlux)              \
  C(TypeOptionsGuiBrenva, GuiBrenva)                                    \
  C(TypeOptionsServiceWeb, ServiceWeb)                                  \
  C(Boolean, ComparaisonsParIcu, true)                                  \
  C(Boolean, TolererInenxistenceJetonLogin, false)                      \
  C(Boolean, AffichagesToujoursVisibles, false)                         \
  C(Boolean, EspionStructureIndex, false)                               \
  C(Integer, TempsRalentissementArretServiceWindows, 0)                 \
  C(TypeOptionsGestionThemesVCL, GestionThemesVCL)                      \
  C(TypeOptionsSuggestionSaisieFormatRNVP, SuggestionSaisieFormatRNVP)  \
  C(Boolean, AutoriserParseurListeAutomatique, true)                    \
  C(Boolean, ForcerParseurListeAutomatique, false)                      \
  C(TypeOptionsGestionDeconnexions, GestionDeconnexions)                \
  C(Boolean, DemarrerSurPlusPetitEcran, false)                          \
  C(Integer, LimiteBlocsRangeurOnglets, 3000)
CY_DECLARER_RECORD(TypeOptionsLibrairies);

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
