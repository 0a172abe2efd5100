// The display settings of resource names: the elements a label can show, per
// category of resource and per place where it is shown, and the fields a list
// can be sorted by.
#pragma once

#include <array>

#include "domain/vocabulaire/DeclarationEnumeration.h"

#define CY_ENUMERATIONS_PARAMETRESAFFICHAGE(E, N, X, S)                                                      \
  E(Type_ParametresAffichage, TypeParametreAffichage, "PAI_", PAI_Couleur, PAI_Civilite, PAI_Code,           \
    PAI_LibelleLong, PAI_Nom, PAI_Prenom, PAI_Site, PAI_Partition, PAI_Diplome, PAI_CodeTDOpt, PAI_NomTDOpt,  \
    PAI_LibelleLongTDOpt, PAI_CouleurTDOpt, PAI_CouleurDiplome, PAI_CodeDiplome, PAI_NomDiplome,             \
    PAI_LibelleLongDiplome, PAI_InitialeDuPrenom, PAI_PrenomComplet, PAI_EnMajuscule, PAI_GroupeSalle,       \
    PAI_SansChevrons, PAI_SansValeurParDefaut, PAI_NumeroNational, PAI_Identifiant, PAI_Ville, PAI_Pays,     \
    PAI_Adresse1, PAI_CodePostal, PAI_Activite, PAI_Telephone, PAI_NomNaissance, PAI_NomNaissanceEnMajuscule) \
  S(TypeParametresAffichage, TypeParametreAffichage)                                                         \
  E(Type_ParametresAffichage, TypeGenreAffichage, "GA_", GA_Liste, GA_FicheCours, GA_Grille, GA_Selection)  \
  E(Type_ParametresAffichage, TypeCategorieRessource, "CR_", CR_Matieres, CR_Enseignants, CR_Diplomes,       \
    CR_Etudiants, CR_Regroupements, CR_Salles, CR_Cursus, CR_Modules, CR_Entreprises)                        \
  E(Type_ParametresAffichage, TypeParamChampTri, "CT_", CT_Couleur, CT_Code, CT_LibelleLong, CT_Nom,         \
    CT_CouleurTDOpt, CT_CodeTDOpt, CT_NomTDOpt, CT_LibelleLongTDOpt, CT_Site, CT_NumeroNational,             \
    CT_Identifiant, CT_Civilite, CT_CodePostal, CT_Ville, CT_Pays, CT_Activite)                               \
  S(TypeParamsChampTri, TypeParamChampTri)

namespace cy {

CY_DECLARER_ENUMERATIONS(CY_ENUMERATIONS_PARAMETRESAFFICHAGE)

// [category][place shown]: 36 entries each.
using TypeParamsChoixChampTri = std::array<std::array<TypeParamsChampTri, 4>, 9>;
using TypeParamsChoixLibelles = std::array<std::array<TypeParametresAffichage, 4>, 9>;

}  // namespace cy
