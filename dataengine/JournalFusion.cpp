#include "dataengine/JournalFusion.h"

#include "dataengine/SelectionArticlesFusion.h"
#include "foundation/runtime/Logger.h"
#include "foundation/system/BVDirectory.h"

namespace cy {

CY_RESOURCESTRING(JournalFusion, SDebutImport, u"Début import, %d tables à traiter.");
CY_RESOURCESTRING(JournalFusion, SPasseTranslation, u"%s: passe de translation: %d articles");
CY_RESOURCESTRING(JournalFusion, SCreation, u"%s: %u -> %u (création)");
CY_RESOURCESTRING(JournalFusion, SCreationRefusee, u"%s: %u -> création refusée");
CY_RESOURCESTRING(JournalFusion, SExistantInchange, u"%s: %u -> %u (existant inchangé)");
CY_RESOURCESTRING(JournalFusion, SExistantMisAJour, u"%s: %u -> %u (existant mis à jour)");
CY_RESOURCESTRING(JournalFusion, SMiseAJourRefusee, u"%s: %u -> mise à jour existant refusée");
CY_RESOURCESTRING(JournalFusion, SArticleVide, u"%s: %u -> %u (détecté article vide)");
CY_RESOURCESTRING(JournalFusion, SArticleVideRefuse, u"%s: %u -> détecté article vide existant, mais dont modif refusée");
CY_RESOURCESTRING(JournalFusion, STraitementSpecial, u"%s: %u -> traitement spécial (équivalent création)");
CY_RESOURCESTRING(JournalFusion, SProblemes, u"%s: %u -> Problemes %s");
CY_RESOURCESTRING(JournalFusion, SInterruption, u"INTERRUPTION ");
CY_RESOURCESTRING(JournalFusion, SOrigines, u"ORIGINES:");
CY_RESOURCESTRING(JournalFusion, SOrigineRequise, u"  %s %u requis par %s %u");
CY_RESOURCESTRING(JournalFusion, SOriginesDesactivees, u"  (trace des origines désactivée)");

namespace detail_JournalFusion {
String NomClasse(TClassXiCS C) { return C ? String(C->Nom) : String(); }
}  // namespace detail_JournalFusion

String CheminJournalFusion(const String& ADossierApplication) {
  String R = ADossierApplication;
  if (!R.empty() && R.back() != u'/') R += u'/';
  return R + u"Debug/import.log";
}

TLogger* OuvrirJournalFichierFusion(const String& ADossierApplication) {
  const String LChemin = CheminJournalFusion(ADossierApplication);
  TDirectory::CreateDirectory(LChemin.substr(0, LChemin.rfind(u'/')), 0700);
  TLogger* L = nullptr;
  try {
    L = Construire<TFileLogger>(LChemin);
  } catch (const std::exception&) {
    return nullptr;
  }
  TLogger::SetLogger(cNomLoggerFichierFusion, L, true);
  return L;
}

String TexteProblemesTranslation(TypeProblemesTranslation AProblemes) {
  String R = u"[ ";
  const PTypeInfo T = TypeInfo<TypeProblemeTranslation>();
  for (Integer V = 0; V <= MaxEnumeration(static_cast<const TypeProblemeTranslation*>(nullptr)); ++V)
    if (AProblemes.Contains(static_cast<TypeProblemeTranslation>(V))) R += T->NomValeur(V) + u" ";
  return R + u"]";
}

// ---- TProgressionImportParLogger ------------------------------------------------------------

TProgressionImportParLogger::TProgressionImportParLogger(TLogger* ALogger, Boolean ATracerOrigines,
                                                         Boolean ADetaille)
    : FLogger(ALogger), FTracerOrigines(ATracerOrigines), FDetaille(ADetaille) {}

IPtr<IProgressionImport> TProgressionImportParLogger::Creer(TLogger* ALogger, Boolean ATracerOrigines,
                                                            Boolean ADetaille) {
  if (!ALogger) ALogger = TLogger::GetLogger(cNomLoggerFusion);
  return IPtr<IProgressionImport>(
      static_cast<IProgressionImport*>(Construire<TProgressionImportParLogger>(ALogger, ATracerOrigines, ADetaille)));
}

void TProgressionImportParLogger::Ligne(const String& ATexte) {
  if (FLogger) FLogger->adln(ATexte);
}

void TProgressionImportParLogger::FinTable(TClassXiCS) {}

void TProgressionImportParLogger::DebutTable(TClassXiCS AClass, Integer ANombre) {
  if (!AClass)
    Ligne(Format(LoadResString(SDebutImport), ANombre));
  else if (ANombre > 0)
    Ligne(Format(LoadResString(SPasseTranslation), detail_JournalFusion::NomClasse(AClass), ANombre));
}

void TProgressionImportParLogger::ResultatArticle(TClassXiCS AClass, Cardinal S, Cardinal C,
                                                  TypeResultatMergeArticle AGenre) {
  if (!FDetaille) return;
  const String N = detail_JournalFusion::NomClasse(AClass);
  switch (AGenre) {
    case rmaCreation:
      Ligne(C ? Format(LoadResString(SCreation), N, S, C) : Format(LoadResString(SCreationRefusee), N, S));
      break;
    case rmaExistantInchange:
      Ligne(Format(LoadResString(SExistantInchange), N, S, C));
      break;
    case rmaExistantMisAJour:
      Ligne(C ? Format(LoadResString(SExistantMisAJour), N, S, C) : Format(LoadResString(SMiseAJourRefusee), N, S));
      break;
    case rmaArticleVide:
      Ligne(C ? Format(LoadResString(SArticleVide), N, S, C) : Format(LoadResString(SArticleVideRefuse), N, S));
      break;
    case rmaTraitementSpecial:
      Ligne(Format(LoadResString(STraitementSpecial), N, S));
      break;
  }
}

Boolean TProgressionImportParLogger::ProblemesTranslation(TClassXiCS AClass, Cardinal S,
                                                          TypeProblemesTranslation P) {
  Ligne(Format(LoadResString(SProblemes), detail_JournalFusion::NomClasse(AClass), S, TexteProblemesTranslation(P)));
  return false;
}

void TProgressionImportParLogger::MessageImport(Boolean AInterruption, const String& AMessage) {
  Ligne(AInterruption ? LoadResString(SInterruption) + AMessage : AMessage);
}

void TProgressionImportParLogger::EtapeImport(Byte, Integer, std::uintptr_t) {}

void TProgressionImportParLogger::OriginesArticles(const TArticlesOrigine* AOrigines) {
  if (!AOrigines) return;
  Ligne(LoadResString(SOrigines));
  if (!FTracerOrigines) {
    Ligne(LoadResString(SOriginesDesactivees));
    return;
  }
  for (const auto& [K, V] : AOrigines->Entrees())
    Ligne(Format(LoadResString(SOrigineRequise), detail_JournalFusion::NomClasse(K.first), K.second, detail_JournalFusion::NomClasse(V.first), V.second));
}

Boolean TProgressionImportParLogger::ConserverTranslationSurRefus(TClassXiCS, Cardinal, Cardinal) { return false; }

// ---- TMultiProgressionImport ------------------------------------------------------------------

TMultiProgressionImport::TMultiProgressionImport(const std::vector<IPtr<IProgressionImport>>& AObservateurs) {
  for (const IPtr<IProgressionImport>& O : AObservateurs)
    if (O) FObservateurs.push_back(O);
}

void TMultiProgressionImport::FinTable(TClassXiCS AClass) {
  for (const auto& O : FObservateurs) O->FinTable(AClass);
}
void TMultiProgressionImport::DebutTable(TClassXiCS AClass, Integer ANombre) {
  for (const auto& O : FObservateurs) O->DebutTable(AClass, ANombre);
}
void TMultiProgressionImport::ResultatArticle(TClassXiCS AClass, Cardinal S, Cardinal C,
                                              TypeResultatMergeArticle AGenre) {
  for (const auto& O : FObservateurs) O->ResultatArticle(AClass, S, C, AGenre);
}
Boolean TMultiProgressionImport::ProblemesTranslation(TClassXiCS AClass, Cardinal S, TypeProblemesTranslation P) {
  Boolean R = false;
  for (const auto& O : FObservateurs)
    if (O->ProblemesTranslation(AClass, S, P)) R = true;
  return R;
}
void TMultiProgressionImport::MessageImport(Boolean AInterruption, const String& AMessage) {
  for (const auto& O : FObservateurs) O->MessageImport(AInterruption, AMessage);
}
void TMultiProgressionImport::EtapeImport(Byte AEtape, Integer ANombre, std::uintptr_t AInfo) {
  for (const auto& O : FObservateurs) O->EtapeImport(AEtape, ANombre, AInfo);
}
void TMultiProgressionImport::OriginesArticles(const TArticlesOrigine* AOrigines) {
  for (const auto& O : FObservateurs) O->OriginesArticles(AOrigines);
}
Boolean TMultiProgressionImport::ConserverTranslationSurRefus(TClassXiCS AClass, Cardinal S, Cardinal C) {
  Boolean R = false;
  for (const auto& O : FObservateurs)
    if (O->ConserverTranslationSurRefus(AClass, S, C)) R = true;
  return R;
}

}  // namespace cy
