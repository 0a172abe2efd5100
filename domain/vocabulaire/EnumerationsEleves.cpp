#include "domain/vocabulaire/EnumerationsEleves.h"

#include "foundation/base/Chaine.h"

namespace cy {

CY_DEFINIR_ENUMERATIONS(CY_ENUMERATIONS_ELEVES)

namespace {

// The exchange codes of the question kinds, by ordinal; GEQ_Inconnu has none.
constexpr TypeCodesGenreExercice cCodesGenreExercice[] = {
    {},
    {u"multichoice"},
    {u"multichoice"},
    {u"truefalse"},
    {u"numerical"},
    {u"shortanswer"},
    {u"spellanswer"},
    {u"matching"},
    {u"cloze"},
    {u"cloze"},
    {u"cloze"},
    {u"description", u"essay"},
    {u"wordorder"}};
static_assert(std::size(cCodesGenreExercice) ==
              static_cast<std::size_t>(NombreValeurs<TypeGenreExerciceDeQuestionnaire>()));

constexpr TResourceString cTextesModeEditionFamille[] = {
    {u"Type_ModeEditionFamille_Rubrique", u"Rubriques prédéfinies"},
    {u"Type_ModeEditionFamille_Libre", u"Rubriques libres"}};

constexpr TResourceString cTextesDiplomeBAC[] = {
    {u"Type_GenreDiplomeBAC_General", u"Bac général"},
    {u"Type_GenreDiplomeBAC_Technologique", u"Bac technologique"},
    {u"Type_GenreDiplomeBAC_Professionnel", u"Bac professionnel"},
    {u"Type_GenreDiplomeBAC_Equivalence", u"Équivalence"},
    {u"Type_GenreDiplomeBAC_Autre", u"Autre"}};
static_assert(std::size(cTextesDiplomeBAC) == static_cast<std::size_t>(NombreValeurs<TypeGenreDiplomeBAC>()));

// Entries of the string tables of the modules that show these actions.
constexpr TResourceString cTextesNatureActionSuiviEtudiant[] = {
    {u"SuiviEtudiant_Commentaire", u"Commentaire"},
    {u"SuiviEtudiant_EMail", u"E-mail"},
    {u"SuiviEtudiant_Courrier", u"Courrier"},
    {u"SuiviEtudiant_SMS", u"SMS"},
    {u"SuiviEtudiant_PublipostageODM", u"Publipostage des ordres de missions"},
    {u"SuiviEtudiant_SignatureElectronique", u"Envoi signature électronique"}};
static_assert(std::size(cTextesNatureActionSuiviEtudiant) ==
              static_cast<std::size_t>(NombreValeurs<TypeNatureActionSuiviEtudiant>()));

constexpr TResourceString cTextesDecisionCompetence[] = {
    {u"Type_OrigineCreationDecisionCompetence_Valide", u"Validé"},
    {u"Type_OrigineCreationDecisionCompetence_NonValide", u"Non validé"},
    {nullptr, nullptr}};

constexpr TResourceString cTextesModeAppel[] = {
    {u"Type_ModeAppel_ParEnseignant", u"Par l'enseignant"},
    {u"Type_ModeAppel_QRCodeTournant", u"QR Code tournant"},
    {u"Type_ModeAppel_QRCodeFixe", u"QR Code fixe"}};

constexpr TResourceString cTextesSexe[] = {
    {u"Type_Sexe_Masculin", u"Masculin"}, {u"Type_Sexe_Feminin", u"Féminin"}, {u"Type_Sexe_Neutre", u"Neutre"}};

constexpr TResourceString cTextesNationaliteCerfa[] = {
    {u"Type_NationaliteCerfa_Indefini", u"A définir"},
    {u"Type_NationaliteCerfa_Francaise", u"Francaise"},
    {u"Type_NationaliteCerfa_UnionEuropeenne", u"Union Européenne"},
    {u"Type_NationaliteCerfa_EtrangerHorsUE", u"Etranger Hors UE"}};
static_assert(std::size(cTextesNationaliteCerfa) == static_cast<std::size_t>(NombreValeurs<TypeNationaliteCerfa>()));

}  // namespace

TypeCodesGenreExercice CodesImportGenreExercice(TypeGenreExerciceDeQuestionnaire AGenre) {
  const auto I = static_cast<std::size_t>(AGenre);
  return I < std::size(cCodesGenreExercice) ? cCodesGenreExercice[I] : TypeCodesGenreExercice{};
}

TypeGenreExerciceDeQuestionnaire GenreExerciceDeCode(std::u16string_view ACode, std::u16string_view ASousGenre) {
  // An empty code names no kind: it would otherwise match the first free
  // slot of the table, that of GEQ_SingleChoice.
  if (ACode.empty()) return GEQ_Inconnu;
  TypeGenreExerciceDeQuestionnaire R = GEQ_Inconnu;
  for (std::size_t I = GEQ_SingleChoice; I < std::size(cCodesGenreExercice) && R == GEQ_Inconnu; ++I)
    for (std::u16string_view LCode : cCodesGenreExercice[I])
      if (LCode == ACode) {
        R = static_cast<TypeGenreExerciceDeQuestionnaire>(I);
        break;
      }
  if (R == GEQ_ClozeField) {
    if (ASousGenre == u"fixed") R = GEQ_ClozeFixed;
    else if (ASousGenre == u"variable") R = GEQ_ClozeVariable;
  }
  return R;
}

String TexteModeEditionFamille(TypeModeEditionFamille AMode, const String& ATexte) {
  const auto I = static_cast<std::size_t>(AMode);
  return I < std::size(cTextesModeEditionFamille) ? LoadResString(cTextesModeEditionFamille[I]) : ATexte;
}

String TexteGenreDiplomeBAC(TypeGenreDiplomeBAC AGenre) {
  return TexteDeTable(cTextesDiplomeBAC, std::size(cTextesDiplomeBAC), AGenre);
}

String TexteNatureActionSuiviEtudiant(TypeNatureActionSuiviEtudiant ANature) {
  return TexteDeTable(cTextesNatureActionSuiviEtudiant, std::size(cTextesNatureActionSuiviEtudiant), ANature);
}

String TexteOrigineCreationDecisionCompetence(TypeOrigineCreationDecisionCompetence AOrigine) {
  return TexteDeTable(cTextesDecisionCompetence, std::size(cTextesDecisionCompetence), AOrigine);
}

String TexteModeAppel(TypeModeAppel AMode) {
  return TexteDeTable(cTextesModeAppel, std::size(cTextesModeAppel), AMode);
}

String TexteSexe(TypeSexe ASexe) { return TexteDeTable(cTextesSexe, std::size(cTextesSexe), ASexe); }

String LettreSexe(TypeSexe ASexe) {
  const String T = TexteSexe(ASexe);
  return T.empty() ? String() : UpperCase(T.substr(0, 1));
}

const TypeTextesNationaliteCerfa& TextesNationaliteCerfa() {
  // Filled once, by whichever thread comes first (the language's guarantee
  // on local statics), and never written again.
  static const TypeTextesNationaliteCerfa sTextes = [] {
    TypeTextesNationaliteCerfa R;
    for (std::size_t I = 0; I < R.size(); ++I) R[I] = LoadResString(cTextesNationaliteCerfa[I]);
    return R;
  }();
  return sTextes;
}

String TexteNationaliteCerfa(TypeNationaliteCerfa ANationalite) {
  const auto I = static_cast<std::size_t>(ANationalite);
  const TypeTextesNationaliteCerfa& T = TextesNationaliteCerfa();
  return I < T.size() ? T[I] : String();
}

CY_DEFINIR_RECORD(TypePaysITA)
CY_DEFINIR_RECORD(TProvinceDetailITA)
CY_DEFINIR_RECORD(TypeEleveEtAssiduite)

}  // namespace cy
