// Results of the product's own services: the refusals that belong to
// timetabling, resources, curricula, marks and communication, each a fixed
// French message with its error and cancellation answers.
#pragma once

#include "dataengine/ResultatBase.h"

namespace cy {

#define CY_RESULTATS_ResultatBaseCY(R, X, E, H)                                                                       \
  R(TResultatBaseArticleProtege, TResultatBase, u"Article protégé", Oui, Non)                                          \
  R(TResultatBaseIdentifiantDejaAffecte, TResultatBase, u"Cet identifiant est déjà affecté à un autre élément", Oui, Non) \
  R(TResultatBaseIdentifiantCASDejaAffecte, TResultatBase,                                                              \
    u"Modification de l'identifiant CAS interdite car une valeur est déjà renseignée", Oui, Non)                       \
  R(TResultatBasePasAccesAuCours, TResultatBase, u"Vous n'avez pas accès au cours", Oui, Non)                          \
  R(TResultatBaseCreationTDOuOptionSansPartition, TResultatBase,                                                       \
    u"Impossible de créer un TD ou une option sans partition", Oui, Non)                                               \
  R(TResultatBaseRessourceDansGroupe, TResultatBase, u"La ressource est déjà dans un groupe", Oui, Non)                \
  R(TResultatBaseRessourceErronnee, TResultatBase, u"La ressource est érronée", Oui, Non)                              \
  R(TResultatBaseNombreSallesTropFaible, TResultatBase, u"Le nombre de salles est trop faible", Oui, Non)              \
  R(TResultatBaseNombreSallesTropImportant, TResultatBase, u"Le groupe de salles a déjà toutes ses salles", Oui, Non)  \
  R(TResultatBaseCapaciteSalleInsuffisante, TResultatBase,                                                             \
    u"Cette salle a une capacité insuffisante pour appartenir au groupe.", Oui, Non)                                   \
  R(TResultatBasePlusDUneSalleUtilisee, TResultatBase, u"Plus d'une salle est utilisée", Oui, Non)                     \
  R(TResultatBasePlusDUneSalleSimultanee, TResultatBase, u"Plus d'une salle simultanée", Oui, Non)                     \
  R(TResultatBaseGroupeDeSalleNonVide, TResultatBase, u"Le groupe de salles est non vide", Oui, Non)                   \
  R(TResultatBaseMatiereExisteDansCursus, TResultatBase,                                                               \
    u"Le cursus contient déjà au moins une matière de ce module", Oui, Non)                                            \
  R(TResultatBaseLibelleMatiereExisteDansCursus, TResultatBase, u"Le libellé existe déjà dans les cursus liés", Oui, Non) \
  R(TResultatBaseLiensPartieEntreClasseEtTDOption, TResultatBase,                                                      \
    u"On ne peut pas créer de lien manuel entre une promotion et un de ses TD/options", Oui, Non)                      \
  R(TResultatBaseLiensPartieSansEtudiantsEnCommun, TResultatBase,                                                      \
    u"On ne peut pas créer de lien manuel entre deux publics de classes différentes si ceux-ci n'ont pas d'étudiant en commun.", \
    Oui, Non)                                                                                                          \
  R(TResultatBaseIncompatibiliteAffiliationLiensPartie, TResultatBase, u"Incompatibilité d'affiliation", Oui, Non)     \
  R(TResultatBaseIncompatibiliteZirLiensPartie, TResultatBase, u"Les ressources ont un emploi du temps incompatible",  \
    Oui, Non)                                                                                                          \
  R(TResultatBaseElementAffecteAAutreElement, TResultatBase, u"L'élement est déjà affecté", Oui, Non)                  \
  R(TResultatBaseAnnulationElementAffecteAAutreElement, TResultatBase, u"L'élement est déjà affecté", Oui, Oui)        \
  R(TResultatBaseModificationHorsDomaine, TResultatBase, u"La modification demandée est inefficace sur le domaine",    \
    Oui, Non)                                                                                                          \
  R(TResultatBaseCompactageImpossible, TResultatBase, u"Les cours fils ne sont pas compactables", Oui, Non)            \
  R(TResultatBaseFractionnementImpossible, TResultatBase,                                                              \
    u"Le cours n'est pas fractionnable avec les paramètres passés", Oui, Non)                                          \
  R(TResultatBaseDepassementNbMaxProfesseurs, TResultatBase, u"Le nombre maximal d'enseignants est déjà atteint.",     \
    Oui, Oui)                                                                                                          \
  R(TResultatBaseModifArticleParDefautFamilles, TResultatBaseArticleParDefaut,                                         \
    u"Pour la famille CFA, \"Matière\" est obligatoire", Oui, Non)                                                     \
  R(TResultatBaseSMSimpossibleResponsableSansNoTelephone, TResultatBaseArticleParDefaut,                               \
    u"Seuls les parents ayant un numéro de téléphone portable ont été autorisés à recevoir des SMS.", Oui, Non)        \
  R(TResultatBaseSMSimpossibleProfSansNoTelephone, TResultatBaseArticleParDefaut,                                      \
    u"Seuls les enseignants ayant un numéro de téléphone portable ont été autorisés à recevoir des SMS.", Oui, Non)    \
  R(TResultatBaseSMSimpossiblePersonneSansNoTelephone, TResultatBaseArticleParDefaut,                                  \
    u"Seuls les personnes ayant un numéro de téléphone portable ont été autorisés à recevoir des SMS.", Oui, Non)      \
  R(TResultatBaseSMSimpossibleEtudiantSansNoTelephone, TResultatBaseArticleParDefaut,                                  \
    u"Seuls les étudiants ayant un numéro de téléphone portable ont été autorisés à recevoir des SMS.", Oui, Non)      \
  R(TResultatBaseReceptionEmailimpossibleSansEmail, TResultatBaseArticleParDefaut,                                     \
    u"Il est impossible d'autoriser une personne sans e-mail à recevoir des e-mails.", Oui, Non)                       \
  R(TResultatBaseAffectationSiteParDefaut, TResultatBase,                                                              \
    u"Pour modifier le site par défaut, vous devez désigner le nouveau.", Oui, Non)                                    \
  R(TResultatBaseNommerRegroupementImpossibleCauseDomaine, TResultatBase,                                              \
    u"Les promotions, TD et options de ce cours n'ont aucune semaine commune dans la période active.", Oui, Non)       \
  R(TResultatBaseNommerRegroupementImpossiblePasPublics, TResultatBase,                                                \
    u"Ce cours n'a pas au moins 2 promotions, TD ou options simultanément sur la période active.", Oui, Non)           \
  R(TResultatBaseNommerRegroupementImpossibleCausePasCree, TResultatBase, u"La création du regroupement a échoué.",    \
    Oui, Non)                                                                                                          \
  R(TResultatBaseSuperpositionDeCours, TResultatBase,                                                                  \
    u"La modification entraînerait une superposition de certains cours", Oui, Non)                                     \
  R(TResultatBaseNoteHorsLimite, TResultatBase, u"La note doit être comprise entre 0 et le bramème de notation.", Oui, \
    Non)                                                                                                               \
  R(TResultatBaseDroitsInsuffisantsCY, TResultatBase, u"Vos droits sont insuffisants.", Oui, Non)                      \
  R(TResultatBaseDoublonNumeroOrdre, TResultatBase, u"Ce numéro d'ordre est déjà utilisé pour un autre étudiant.", Oui, \
    Non)                                                                                                               \
  R(TResultatBaseDoublonHorsBaseUTI, TResultatBase, u"Ce nom est déjà utilisé.", Oui, Non)                             \
  R(TResultatBaseDoublonLibelle, TResultatBase, u"Ce libellé est déjà utilisé.", Oui, Non)                             \
  R(TResultatErreurVerificationBase, TResultatBase, u"Erreur lors de la verification de la base", Oui, Non)            \
  R(TResultatReferenceDejaUtilise, TResultatBase, u"La réference est déjà existante", Oui, Non)                        \
  R(TResultatBaseNoteSurService, TResultatBase, u"Au moins un étudiant a une note pour ce service de notation", Oui,   \
    Non)                                                                                                               \
  R(TResultatBaseAuMoinsUnDevoirSurPeriodeCloturee, TResultatBase,                                                     \
    u"Le service de notation a au moins un devoir sur une période cloturée", Oui, Non)                                 \
  R(TResultatBaseServiceImporte, TResultatBase, u"Le service de notation n'est relié qu'à des periodes importées", Oui, \
    Non)                                                                                                               \
  X(TResultatErreurNombreArticleLimite, TResultatBase, u"Le nombre d'article est limité à %d", Oui, Non)

CY_DECLARER_RESULTATS(CY_RESULTATS_ResultatBaseCY, ClassesResultatBaseCY);

// A creation refused because the table already holds the most articles allowed.
class TResultatErreurNombreArticleLimite : public TResultatBase {
  CY_CLASSE(TResultatErreurNombreArticleLimite, TResultatBase)
 public:
  TResultatErreurNombreArticleLimite() = default;
  explicit TResultatErreurNombreArticleLimite(Cardinal ANombreLimite) : FNombreLimite(ANombreLimite) {}

  // The message with the limit.
  String GetMessage() override;
  bool EstErreur() override;
  bool EstAnnulation() override;

  Cardinal GetNombreLimite() const noexcept { return FNombreLimite; }
  void SetNombreLimite(Cardinal AValeur) noexcept { FNombreLimite = AValeur; }

  // The sub-results, then the limit.
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

 private:
  Cardinal FNombreLimite = 0;
};

}  // namespace cy
