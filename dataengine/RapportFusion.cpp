#include "dataengine/RapportFusion.h"

#include "dataengine/BaseXi.h"
#include "dataengine/XiClientServeur.h"
#include "foundation/runtime/Logger.h"

namespace cy {

CY_RESOURCESTRING(RapportFusion, SAucuneDonneeImportee, u"Aucune donnée n'a été importée.");
CY_RESOURCESTRING(RapportFusion, SArticlesSupprimes, u"*** Articles supprimés (orphelins, non complétements importés, ...)");
CY_RESOURCESTRING(RapportFusion, SClasseDeuxPoints, u"%s : ");
CY_RESOURCESTRING(RapportFusion, SNumeroEspace, u"%d ");
// The endings of the report's texts, by number and agreement.
CY_RESOURCESTRING(RapportFusion, SImporteSM, u" a été importé.");
CY_RESOURCESTRING(RapportFusion, SModifieSM, u" a été modifié.");
CY_RESOURCESTRING(RapportFusion, SNonImporteSM, u" n'a pas été importé.");
CY_RESOURCESTRING(RapportFusion, SNonModifieSM, u" n'a pas été modifié.");
CY_RESOURCESTRING(RapportFusion, SImporteSF, u" a été importée.");
CY_RESOURCESTRING(RapportFusion, SModifieSF, u" a été modifiée.");
CY_RESOURCESTRING(RapportFusion, SNonImporteSF, u" n'a pas été importée.");
CY_RESOURCESTRING(RapportFusion, SNonModifieSF, u" n'a pas été modifiée.");
CY_RESOURCESTRING(RapportFusion, SImportePM, u" ont été importés.");
CY_RESOURCESTRING(RapportFusion, SModifiePM, u" ont été modifiés.");
CY_RESOURCESTRING(RapportFusion, SNonImportePM, u" n'ont pas été importés.");
CY_RESOURCESTRING(RapportFusion, SNonModifiePM, u" n'ont pas été modifiés.");
CY_RESOURCESTRING(RapportFusion, SImportePF, u" ont été importées.");
CY_RESOURCESTRING(RapportFusion, SModifiePF, u" ont été modifiées.");
CY_RESOURCESTRING(RapportFusion, SNonImportePF, u" n'ont pas été importées.");
CY_RESOURCESTRING(RapportFusion, SNonModifiePF, u" n'ont pas été modifiées.");

// ---- Texts ------------------------------------------------------------------------------------------

void TDictionnaireTableChaines::AjouterChaines(TClassXiCS AClass, const TypeTableauChainesTable& ASingulier,
                                               const TypeTableauChainesTable& APluriel) {
  auto& E = FChaines[AClass];
  E[TNC_Singulier] = ASingulier;
  E[TNC_Pluriel] = APluriel;
}

Boolean TDictionnaireTableChaines::GetChaines(TClassXiCS AClass, TypeNombreChaine ANombre,
                                              TypeTableauChainesTable& AChaines) const {
  auto It = FChaines.find(AClass);
  if (It == FChaines.end()) return false;
  auto J = It->second.find(ANombre);
  if (J == It->second.end()) return false;
  AChaines = J->second;
  return true;
}

const std::vector<TypeNomTableRapport>& NomsTablesRapportCY() {
  static const std::vector<TypeNomTableRapport> sNoms{
      {u"TXiAuthentifiant", u"identifiant et mot de passe", u"identifiants et mots de passe", false},
      {u"TXiAutorisationProfesseur", u"profil d'autorisations des professeurs",
       u"profils d'autorisations des professeurs", true},
      {u"TXiAppariteur", u"appariteur", u"appariteurs", false},
      {u"TXiContact", u"contact", u"contacts", false},
      {u"TXiCoutHoraire", u"coût horaire", u"coûts horaires", false},
      {u"TXiDocumentJoint", u"document", u"documents", false},
      {u"TXiEleve", u"étudiant", u"étudiants", false},
      {u"TXiEntreprise", u"entreprise", u"entreprises", true},
      {u"TXiEtablissement", u"établissement", u"établissements", false},
      {u"TXiFamille", u"famille", u"familles", true},
      {u"TXiFormatImportExport", u"format d'import et d'export", u"formats d'import et d'export", false},
      {u"TXiFormation", u"formation des promotions", u"formations des promotions", true},
      {u"TXiInfoSondage", u"sondage de la bibliothèque de l'établissement",
       u"sondages de la bibliothèque de l'établissement", false},
      {u"TXiModeleDocument", u"modèle de document", u"modèles de document", false},
      {u"TXiLogo", u"logo", u"logos", false},
      {u"TXiMailType", u"modèle d'emails", u"modèles d'emails", false},
      {u"TXiMaquetteBulletin", u"maquette de bulletin", u"maquettes de bulletin", true},
      {u"TXiMaquetteBulletinMultiAnnee", u"maquette de bulletin multiannée", u"maquettes de bulletin", true},
      {u"TXiMaquetteReleveDeNotes", u"maquette de relevé de notes", u"maquettes de relevé de notes", true},
      {u"TXiMaquetteRecapECTS", u"maquette du récapitulatif", u"maquettes du récapitulatif", true},
      {u"TXiModeleBanniere", u"modèle d'en-tête/pied de page", u"modèles d'en-tête/pied de page", false},
      {u"TXiMotifAbsence", u"motif d'absence et de retard", u"motifs d'absence et de retard", false},
      {u"TXiMotifAnnulation", u"motif d'annulation", u"motifs d'annulation", false},
      {u"TXiMotifDispense", u"motif de dispense", u"motifs de dispense", false},
      {u"TXiOffreDeStage", u"offre de stage", u"offres de stage", true},
      {u"TXiResponsable", u"parent", u"parents", false},
      {u"TXiProgramme", u"progression", u"progressions", true},
      {u"TXiQCM", u"QCM", u"QCM", false},
      {u"TXiRessource", u"ressource", u"ressources", true},
      {u"TXiSignature", u"signature", u"signatures", true},
      {u"TXiSignatureEMail", u"signature d'emails", u"signatures d'emails", true},
      {u"TXiSMSType", u"modèle de SMS", u"modèles de SMS", false},
      {u"TXiStage", u"stage", u"stages", false},
      {u"TXiSuiviEtudiant", u"suivi", u"suivis", false},
  };
  return sNoms;
}

void ChainesTableRapport(const TypeNomTableRapport& ANom, TypeTableauChainesTable& ASingulier,
                         TypeTableauChainesTable& APluriel) {
  const String S = u"%d " + String(ANom.Singulier);
  const String P = u"%d " + String(ANom.Pluriel);
  if (ANom.Feminin) {
    ASingulier = {S + LoadResString(SImporteSF), S + LoadResString(SModifieSF), S + LoadResString(SNonImporteSF),
                  S + LoadResString(SNonModifieSF)};
    APluriel = {P + LoadResString(SImportePF), P + LoadResString(SModifiePF), P + LoadResString(SNonImportePF),
                P + LoadResString(SNonModifiePF)};
  } else {
    ASingulier = {S + LoadResString(SImporteSM), S + LoadResString(SModifieSM), S + LoadResString(SNonImporteSM),
                  S + LoadResString(SNonModifieSM)};
    APluriel = {P + LoadResString(SImportePM), P + LoadResString(SModifiePM), P + LoadResString(SNonImportePM),
                P + LoadResString(SNonModifiePM)};
  }
}

TDictionnaireTableChainesCY::TDictionnaireTableChainesCY(const TResolveurClasse& AResolveur) {
  for (const TypeNomTableRapport& N : NomsTablesRapportCY()) {
    const TClassXiCS C = AResolveur ? AResolveur(N.Table) : TRegistreClasses::Chercher(N.Table);
    if (!C) continue;
    TypeTableauChainesTable S, P;
    ChainesTableRapport(N, S, P);
    AjouterChaines(C, S, P);
  }
}

// ---- TInformationsImportations ----------------------------------------------------------------

TInformationsImportations::TInformationsImportations(std::unique_ptr<TDictionnaireTableChaines> AChainesParTable,
                                                     Boolean AAvecErreurs)
    : FAvecErreurs(AAvecErreurs),
      FChaineParTable(AChainesParTable ? std::move(AChainesParTable) : std::make_unique<TDictionnaireTableChaines>()),
      FMessageImportation(LoadResString(SAucuneDonneeImportee)) {}

TInformationsImportations::~TInformationsImportations() = default;

void TInformationsImportations::IncrementerCompteurs(TClassXiCS AClass, Cardinal ACreations, Cardinal AModifications,
                                                     Cardinal AErreursCreation, Cardinal AErreursModification) {
  if (FErreurInterruption) return;
  if (!ACreations && !AModifications && !AErreursCreation && !AErreursModification) return;
  if (EstTableIgnoree(AClass)) return;
  TypeCompteurParClass& C = FCompteurs[AClass];
  C.Creations += ACreations;
  C.Modifications += AModifications;
  if (FUniquementModifiees.count(AClass))
    C.ErreursModification += AErreursCreation;
  else
    C.ErreursCreation += AErreursCreation;
  C.ErreursModification += AErreursModification;
  FMessageEstARecalculer = true;
}

void TInformationsImportations::SoustraireCreations(TClassXiCS AClass, Integer ACreations) {
  if (FErreurInterruption || ACreations <= 0) return;
  auto It = FCompteurs.find(AClass);
  if (It == FCompteurs.end() || EstTableIgnoree(AClass)) return;
  // Never below zero: a count of created articles cannot go negative.
  const Cardinal N = static_cast<Cardinal>(ACreations);
  It->second.Creations = It->second.Creations > N ? It->second.Creations - N : 0;
  FMessageEstARecalculer = true;
}

void TInformationsImportations::IndiquerErreurGenerale(const String& AMessageErreur) {
  FErreurInterruption = true;
  if (!AMessageErreur.empty()) {
    FMessageImportation = AMessageErreur;
    FMessageEstARecalculer = false;
  } else {
    FMessageEstARecalculer = true;
  }
}

void TInformationsImportations::AjouterTablesAffichees(const std::vector<TClassXiCS>& AClasses) {
  for (TClassXiCS C : AClasses)
    if (std::find(FTablesAffichees.begin(), FTablesAffichees.end(), C) == FTablesAffichees.end())
      FTablesAffichees.push_back(C);
}

void TInformationsImportations::AjouterTablesUniquementModifiees(const std::vector<TClassXiCS>& AClasses) {
  FUniquementModifiees.insert(AClasses.begin(), AClasses.end());
}

TypeCompteurParClass TInformationsImportations::GetCompteurs(TClassXiCS AClass) const {
  auto It = FCompteurs.find(AClass);
  return It == FCompteurs.end() ? TypeCompteurParClass{} : It->second;
}

String TInformationsImportations::TexteCompteur(TClassXiCS AClass, Integer AIndice) const {
  const TypeCompteurParClass C = GetCompteurs(AClass);
  const Cardinal LValeurs[] = {C.Creations, C.Modifications, C.ErreursCreation, C.ErreursModification};
  if (AIndice < 0 || AIndice > 3) return String();
  const Cardinal N = LValeurs[AIndice];
  TypeTableauChainesTable T;
  if (!FChaineParTable->GetChaines(AClass, N <= 1 ? TNC_Singulier : TNC_Pluriel, T)) return String();
  const String* LTextes[] = {&T.Importes, &T.Modifies, &T.NonImportes, &T.NonModifies};
  return Format(*LTextes[AIndice], static_cast<Integer>(N));
}

// ---- TProgressionImportAutreBaseAvecInfos ---------------------------------------------------------

TProgressionImportAutreBaseAvecInfos::TProgressionImportAutreBaseAvecInfos(
    TBaseXi* ABaseCible, std::unique_ptr<TInformationsImportations> AInformations)
    : FBaseCible(ABaseCible), FInformations(std::move(AInformations)) {}

TProgressionImportAutreBaseAvecInfos::~TProgressionImportAutreBaseAvecInfos() = default;

void TProgressionImportAutreBaseAvecInfos::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  for (TClassXiCS C : GetTablesCreationsSuivies()) FTablesCreationsSuivies.insert(C);
  for (TClassXiCS C : GetTablesTraitementSpecialIgnore()) FTablesTraitementSpecialIgnore.insert(C);
}

void TProgressionImportAutreBaseAvecInfos::DebutTable(TClassXiCS, Integer) { FModifiesTable.Clear(); }

void TProgressionImportAutreBaseAvecInfos::ResultatArticle(TClassXiCS AClass, Cardinal S, Cardinal C,
                                                           TypeResultatMergeArticle AGenre) {
  if (!AccepterResultat(AClass, S, C, AGenre)) return;
  if (AGenre == rmaTraitementSpecial && FTablesTraitementSpecialIgnore.count(AClass)) return;
  if (AGenre == rmaExistantMisAJour) {
    // One target article updated by several source articles counts once; so
    // does the first refused update of a table (it carries 0).
    if (FModifiesTable.Contains(C)) return;
    FModifiesTable.Add(C);
  }
  const Boolean LCreation = AGenre == rmaCreation || AGenre == rmaTraitementSpecial;
  if (C != 0 || AGenre == rmaTraitementSpecial) {
    FInformations->IncrementerCompteurs(AClass, LCreation ? 1 : 0, AGenre == rmaExistantMisAJour ? 1 : 0, 0, 0);
    if (AGenre == rmaCreation && FTablesCreationsSuivies.count(AClass)) FCreationsSuivies[AClass].Add(C);
  } else {
    FInformations->IncrementerCompteurs(AClass, 0, 0, (AGenre == rmaCreation || AGenre == rmaArticleVide) ? 1 : 0,
                                        AGenre == rmaExistantMisAJour ? 1 : 0);
  }
}

Boolean TProgressionImportAutreBaseAvecInfos::ProblemesTranslation(TClassXiCS AClass, Cardinal,
                                                                   TypeProblemesTranslation P) {
  if (P.Contains(cTranslationArticleSourceInexistant) || P.Contains(cTranslationRefsInconnues) ||
      P.Contains(cTranslationOkMaisProblemeEdition))
    FInformations->IncrementerCompteurs(AClass, 0, 0, 1, 0);
  return false;
}

void TProgressionImportAutreBaseAvecInfos::MessageImport(Boolean AInterruption, const String& AMessage) {
  FInterrompu = AInterruption;
  if (AInterruption) FInformations->IndiquerErreurGenerale(AMessage);
}

void TProgressionImportAutreBaseAvecInfos::EtapeImport(Byte AEtape, Integer, std::uintptr_t) {
  if (AEtape != 2 || FInterrompu) return;
  TLogger* L = TLogger::GetLogger(cNomLoggerFusion);
  if (L) L->adln(LoadResString(SArticlesSupprimes));
  for (auto& [K, E] : FCreationsSuivies) {
    TXiClientServeur_* T = FBaseCible ? FBaseCible->GetTable(K) : nullptr;
    TypeEnsemble<Cardinal> LDisparus;
    for (Cardinal N : E)
      if (!T || !T->ExisteArticle(N)) LDisparus.Add(N);
    E = LDisparus;
    FInformations->SoustraireCreations(K, LDisparus.Count());
    if (L && LDisparus.Count() > 0) {
      L->ad(Format(LoadResString(SClasseDeuxPoints), String(K->Nom)));
      for (Cardinal N : LDisparus) L->ad(Format(LoadResString(SNumeroEspace), static_cast<Int64>(N)));
      L->adln();
    }
  }
}

}  // namespace cy
