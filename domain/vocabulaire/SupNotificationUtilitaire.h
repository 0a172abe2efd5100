// The vocabulary of the user's display settings announced to subscribers,
// and the path of one such event.
#pragma once

#include <array>

#include "foundation/base/Publisher.h"
#include "foundation/base/TypeInfo.h"

namespace cy {

CY_ENUM(TypeEvemementParametreUtilisateur, cDomaineAffichage, cPlacementSurJourFerie,
        cAutorisationModifCoursVerrouilles, cOccupationEnseignants, cOccupationSalles, cOccupationClasses,
        cOccupationGroupes, cFiltrageDonnees, cSauvegardeClientModeExclusif, cGenreLibelleGrille,
        cHoraireVisibleEcranZir, cHoraireVisibleEcranPlanning, cSequenceVisibleEcranZir,
        cSequenceVisibleEcranPlanning, cCoursAAfficherRessourceLiee, cAjouterExtractionCours,
        cEnleverExtractionCours, cAfficheListeEleveDesGrilles, cCouleurDomaine, cSemaineCalendaire);

CY_ENUM(TypeEvemementParametreAffichage, cParametresServicesNotationMisAJour, cParametreActiveReceptionNotification,
        cCreationEnsembleFrame, cDestructionEnsembleFrame, cModificationAbsenceRetardMotif,
        cModificationRessourcePlanningGeneral, cModificationSelectionFicheCours, cModificationSelectionAnnulation,
        cModificationSelectionProfesseur, cPassageEnT1, cModificationSelectionRubriqueFichecours,
        cChangementAffichage, cChangementOngletEtudiant, cModificationPiedDePageBulletinMultiAnnees);

class TEvenementUtilitaire {
 public:
  TEvenementUtilitaire() = delete;
  // "ParametreUtilisateur", the operation's word, the setting's word (its
  // value name without the leading "c").
  static std::array<String, 3> EvenementParametreUtilisateur(TypeEvemementParametreUtilisateur ANomParametre,
                                                             TypeOperation AOperation);
};

}  // namespace cy
