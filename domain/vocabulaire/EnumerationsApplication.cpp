#include "domain/vocabulaire/EnumerationsApplication.h"

#include "foundation/security/ChaineChiffree.h"
#include "foundation/security/FluxSecurise.h"

namespace cy {

CY_DEFINIR_ENUMERATIONS(CY_ENUMERATIONS_APPLICATION)

namespace {

// Texts of the distribution countries, in value order.
constexpr TResourceString cTextesPaysDistribution[] = {
    {u"Type_PaysDistribution_FRANCE", u"France"},     {u"Type_PaysDistribution_ITALIE", u"Italie"},
    {u"Type_PaysDistribution_BELGIQUE", u"Belgique"}, {u"Type_PaysDistribution_SUISSE", u"Suisse"},
    {u"Type_PaysDistribution_PAYSBAS", u"Pays-Bas"},  {u"Type_PaysDistribution_ALLEMAGNE", u"Allemagne"},
    {u"Type_PaysDistribution_ANGLETERRE", u"Angleterre"}, {u"Type_PaysDistribution_MAROC", u"Maroc"},
    {u"Type_PaysDistribution_CANADA", u"Canada"},     {u"Type_PaysDistribution_USA", u"Usa"}};
static_assert(std::size(cTextesPaysDistribution) == static_cast<std::size_t>(NombreValeurs<TypePaysDistribution>()));

CY_RESOURCESTRING(Type_ResultatReponseLogin, SUtilisateurDesactive, u"Votre compte a été désactivé.");

// The contrast colour sets: names from the string table, colours as
// blue-green-red (red in the low byte).
struct TJeuContraste {
  TResourceString Nom;
  Cardinal Claire, Moyen, Foncee, Sombre;
};
constexpr TJeuContraste cJeuxContrastes[kNombreJeuxCouleursContrastes] = {
    {{u"BVJeuxCouleursContrastes_Bordeaux", u"Bordeaux"}, 0xDBD5ED, 0x5F33B9, 0x412272, 0x271646},
    {{u"BVJeuxCouleursContrastes_Vert", u"Vert"}, 0xE1EFCA, 0x558600, 0x345700, 0x253E00},
    {{u"BVJeuxCouleursContrastes_Bleu", u"Bleu"}, 0xFCE7C7, 0xD5780E, 0x7B4B00, 0x543300},
    {{u"BVJeuxCouleursContrastes_Turquoise", u"Turquoise"}, 0xECEBB4, 0x888408, 0x504E0B, 0x322F06},
    {{u"BVJeuxCouleursContrastes_Jaune", u"Jaune"}, 0x9CD8FF, 0x0562B3, 0x002E4D, 0x001929},
    {{u"BVJeuxCouleursContrastes_Violet", u"Violet"}, 0xFFDBEB, 0xC75E93, 0x7F1B4A, 0x5D1337},
    {{u"BVJeuxCouleursContrastes_ThemeTabulaOstrel", u"Theme Tabula Ostrel"}, 0xD2D2FF, 0x645CFF, 0x0F05CE,
     0x2F2EA5}};

}  // namespace

String TextePaysDistribution(TypePaysDistribution APays) {
  return TexteDeTable(cTextesPaysDistribution, std::size(cTextesPaysDistribution), APays);
}

TypeProduitBrenva ProduitBrenvaDeCode(std::u16string_view ACode) {
  return ValeurParScan<TypeProduitBrenva>(CodeProduitBrenva, ACode);
}

String PrefixeFichierProduitBrenva(TypeProduitBrenva AProduit) {
  switch (AProduit) {
    case PBV_MERIDA: return u"MER_";
    case PBV_HORALIS: return u"HOR_";
    case PBV_TABULA: return u"TABU_";
    case PBV_CY: return u"CY_";
    case PBV_TABULAPRIM: return u"TABPRIM_";
    default: return String();
  }
}

TypeProduitBrenva ConvertirProduitBrenvaAvantMer2021(TypeProduitBrenvaAvantMer2021 AProduit) {
  return ConvertirParOrdinal<TypeProduitBrenva>(AProduit);
}

TypeProduitsBrenva ConvertirProduitsBrenvaAvantMer2021(const TypeProduitsBrenvaAvantMer2021& AProduits) {
  return ConvertirEnsembleParOrdinal<TypeProduitBrenva>(AProduits);
}

Cardinal TJeuxCouleurs::GetCouleur(TypeEnumFlagCouleurs AFlag) const {
  switch (AFlag) {
    case fcClaire: return CouleurClaire;
    case fcMoyen: return CouleurMoyen;
    case fcFoncee: return CouleurFoncee;
  }
  return CouleurClaire;
}

TJeuxCouleurs JeuCouleursContraste(Integer AIndice) {
  if (AIndice < 0 || AIndice >= kNombreJeuxCouleursContrastes) throw ERangeError(SValeurEnumerationHorsLimites);
  const TJeuContraste& J = cJeuxContrastes[AIndice];
  return TJeuxCouleurs{J.Claire, J.Moyen, J.Foncee, J.Sombre, LoadResString(J.Nom)};
}

String TexteResultatReponseLogin(TypeResultatReponseLogin AResultat) {
  return AResultat == RRL_UtilisateurDesactive ? LoadResString(SUtilisateurDesactive) : String();
}

String CodeModeDeLogin(TypeModeDeLogin AMode) {
  switch (AMode) {
    case ML_ModeAdministratif: return u"Administratif";
    case ML_ModeEnseignant: return u"Enseignant";
    case ML_VieScolaire: return u"Vie Scolaire";
  }
  return u"???";
}

TypeGenreIndividuAuthentifiable GenreConnexionEnGenreIndividuAuthentifiable(TypeGenreConnexion AGenre) {
  switch (AGenre) {
    case GConnex_Eleve: return GIAU_Eleve;
    case GConnex_Appariteur: return GIAU_Appariteur;
    case GConnex_Professeur: return GIAU_Professeur;
    case GConnex_PanneauLumineux: return GIAU_Administratif;
    case GConnex_Responsable: return GIAU_Responsable;
    case GConnex_Contact: return GIAU_Contact;
  }
  return GIAU_Administratif;
}

void TypeParametresDiagnostic::Clear() {
  FSymptomesAcceptes = TypeSymptomes();
  const TypeSymptomes LExclus{SYM_DAucune,      SYM_DOccupe,          SYM_DOccupeVerrouille, SYM_DOccupeVerrouilleSouple,
                              SYM_DOccupeProtege, SYM_DGroupeSature,  SYM_DIndispoRessource, SYM_DVoeuCours,
                              SYM_DVoeuRessource, SYM_DHorsGrille};
  for (int I = 0; I < NombreValeurs<TypeSymptome>(); ++I)
    if (!LExclus.Contains(static_cast<TypeSymptome>(I))) FSymptomesAcceptes.Include(static_cast<TypeSymptome>(I));
  TotalementLibres = false;
}

TypeSymptomes TypeParametresDiagnostic::SymptomesAcceptesAvecVoeux() const {
  return FSymptomesAcceptes + TypeSymptomes{SYM_DAucune, SYM_DVoeuCours, SYM_DVoeuRessource};
}

CY_DEFINIR_RECORD(TJeuxCouleurs)
CY_DEFINIR_RECORD(TypeNomEtGUID)
CY_DEFINIR_RECORD(TypeParametresConnexion)
CY_DEFINIR_RECORD(TypeParametresArchivage)
CY_DEFINIR_RECORD(TypeParametresSauvegarde)
CY_DEFINIR_RECORD(TypeInfoHintDiagnostique)
CY_DEFINIR_RECORD(TypeParametresDiagnostic)
CY_DEFINIR_RECORD(TypeIBApplication)

}  // namespace cy
