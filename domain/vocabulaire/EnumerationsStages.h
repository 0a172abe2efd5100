// The enumerations of internships, apprenticeship contracts and companies:
// contract categories and kinds, who ends a contract, contributions and
// benefits in kind, companies' use of the programming interface, contacts'
// responsibilities, the internship form students fill in, currencies with
// their texts and amounts, and why a course could not be placed.
#pragma once

#include "domain/vocabulaire/DeclarationEnumeration.h"

// The catalogue, in the order of the modules. TypeCotisation and
// TypeEntrepriseUtilisationApi share their value names: the second takes
// other C++ names and keeps the exchanged ones.
#define CY_ENUMERATIONS_STAGES(E, N, X, S)                                                                    \
  E(Type_ContratCategorie, TypeContratCategorie, "", ContratInitial, SuccessionDeContrats,                  \
    AvenantModifConditionsDuContrat)                                                                        \
  E(Type_Devise, TypeDevise, "DCH_", DCH_Euro, DCH_Dollar, DCH_LivreSterling, DCH_EuroEnLettres,            \
    DCH_FrancSuisse, DCH_FrancPacifique, DCH_RoupieIndienne, DCH_RealBresilien)                             \
  E(Type_GenreContact, TypeGenreContact, "TGC_", TGC_Responsable, TGC_MaitreTuteur, TGC_ChargeContrat)      \
  S(TypeGenresContact, TypeGenreContact)                                                                    \
  E(Type_RaisonEchec, TypeRaisonEchec, "", Indetermine, AucuneSolution, TropDIndisponibilites,              \
    PasAssezPlacesDisponibles, DebordementMHH, DebordementMHJ, DebordementMMH, DebordementMMJ,              \
    TropDeCoursMemeMatiere, DebordementMJS, DebordementDJS, DebordementMaxChangementSite,                   \
    DebordementDelaiJourSite, DebordementDelaiSemaineSite)                                                  \
  E(Type_SaisieEleveEnEntrepriseRefEtapeEcran, TypeSaisieEleveEnEntrepriseRefEtapeEcran, "",                \
    EtudiantEntreprise, EtudiantContact, EtudiantHoraires, EtudiantRecap, SecretariatEntreprise,            \
    SecretariatContact, SecretariatHoraires, FormulaireValide)                                              \
  E(Type_SaisieEleveEtatDeLaPriseEnCompte, TypeSaisieEleveEtatDeLaPriseEnCompte, "TE_", TE_SaisieEtudiante, \
    TE_ValidationSecretariat, TE_Valide)                                                                    \
  E(Type_TypeContratAlternance, TypeTypeContratAlternance, "TCA_", TCA_Professionnalisation,                \
    TCA_Apprentissage, TCA_Indefini, TCA_Autre)                                                             \
  E(Type_RuptureALinitiative, TypeRuptureALInitiative, "RI_", RI_Entreprise, RI_Etudiant)                   \
  E(Type_Cotisation, TypeCotisation, "TC_", TC_Sans, TC_Oui, TC_Non)                                        \
  N(Type_EntrepriseUtilisationApi, TypeEntrepriseUtilisationApi, "TC_", u"TC_Sans, TC_Oui, TC_Non", EUA_Sans, \
    EUA_Oui, EUA_Non)                                                                                         \
  E(Type_GenreNiveauResponsabilite, TypeGenreNiveauResponsabilite, "", gnrAucun, gnrLegal, gnrEnCharge,     \
    gnrContact)                                                                                             \
  E(Type_TypeRemuneration, TypeRemuneration, "", RemuNourriture, RemuLogement, RemuAutre, RemuDivers)

namespace cy {

CY_DECLARER_ENUMERATIONS(CY_ENUMERATIONS_STAGES)

// ---- Currencies ------------------------------------------------------------------------
// "€", "$", "£", "euro" or "euros", "CHF", "XPF", "rupee", "R$"; empty for a
// value outside the list. DCH_EuroEnLettres is "euro" for an amount above 0
// and at most 1, "euros" otherwise.
String TexteDevise(TypeDevise ADevise, Double AMontant);
// The amount with two decimals and the separators of the current settings
// ("1,234.50"), one space, or three when AGrandEspace, then the currency text.
String MontantEnTexte(Double AMontant, TypeDevise ADevise, bool AGrandEspace = false);

// ---- Texts -------------------------------------------------------------------------------
// "Professionnalisation", "Apprentissage", "Indéfini", "Autre contrat".
String TexteTypeContratAlternance(TypeTypeContratAlternance AType);
// "Entreprise", "Etudiant".
String TexteRuptureALInitiative(TypeRuptureALInitiative AInitiative);
// Empty, "Oui", "Non".
String TexteCotisation(TypeCotisation ACotisation);
// The value name itself ("RemuNourriture").
String TexteRemuneration(TypeRemuneration ARemuneration);

}  // namespace cy
