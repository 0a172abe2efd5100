// Observers of a merge: the log that writes a readable trace of the merge to
// a logger, and the broadcast that hands every notice to several observers
// (a log, a report and statistics can watch the same merge).
#pragma once

#include <vector>

#include "dataengine/FusionBases.h"

namespace cy {

class TLogger;

// The product's debug log of an import: "Debug/import.log" under the folder
// the application provides, written by the file logger of this name.
inline constexpr const char16_t* cNomLoggerFichierFusion = u"MergeFile";
String CheminJournalFusion(const String& ADossierApplication);
// Opens that file (its folder created when absent, the file started anew) and
// registers its logger under "MergeFile", owned by the registry; nil when the
// file cannot be created. The product's merger calls it when its debugging
// switch asks for the log.
TLogger* OuvrirJournalFichierFusion(const String& ADossierApplication);

// The text of a problem set: "[ " then each value present, in ascending
// order, followed by a space, then "]".
String TexteProblemesTranslation(TypeProblemesTranslation AProblemes);

class TProgressionImportParLogger : public TObjetInterfacable, public virtual IProgressionImport {
  CY_CLASSE(TProgressionImportParLogger, TObjetInterfacable)
  CY_INTERFACES(IProgressionImport)
 public:
  // The logger stays its owner's.
  TProgressionImportParLogger(TLogger* ALogger, Boolean ATracerOrigines, Boolean ADetaille);
  // Takes the logger named "Merge" when none is given.
  static IPtr<IProgressionImport> Creer(TLogger* ALogger, Boolean ATracerOrigines, Boolean ADetaille);

  void FinTable(TClassXiCS AClass) override;
  void DebutTable(TClassXiCS AClass, Integer ANombre) override;
  void ResultatArticle(TClassXiCS AClass, Cardinal ANumeroSource, Cardinal ANumeroCible,
                       TypeResultatMergeArticle AGenre) override;
  // Writes the problems and answers False.
  Boolean ProblemesTranslation(TClassXiCS AClass, Cardinal ANumeroSource, TypeProblemesTranslation AProblemes) override;
  void MessageImport(Boolean AInterruption, const String& AMessage) override;
  void EtapeImport(Byte AEtape, Integer ANombre, std::uintptr_t AInfo) override;
  void OriginesArticles(const TArticlesOrigine* AOrigines) override;
  Boolean ConserverTranslationSurRefus(TClassXiCS AClass, Cardinal ANumeroSource, Cardinal ANumeroCible) override;

 private:
  void Ligne(const String& ATexte);
  TLogger* FLogger;
  Boolean FTracerOrigines;
  Boolean FDetaille;
};

class TMultiProgressionImport : public TObjetInterfacable, public virtual IProgressionImport {
  CY_CLASSE(TMultiProgressionImport, TObjetInterfacable)
  CY_INTERFACES(IProgressionImport)
 public:
  // Keeps the observers that are not nil, in order.
  explicit TMultiProgressionImport(const std::vector<IPtr<IProgressionImport>>& AObservateurs);
  void Vider() { FObservateurs.clear(); }
  const std::vector<IPtr<IProgressionImport>>& Observateurs() const noexcept { return FObservateurs; }

  void FinTable(TClassXiCS AClass) override;
  void DebutTable(TClassXiCS AClass, Integer ANombre) override;
  void ResultatArticle(TClassXiCS AClass, Cardinal ANumeroSource, Cardinal ANumeroCible,
                       TypeResultatMergeArticle AGenre) override;
  // Every observer is asked; True when one of them answers True.
  Boolean ProblemesTranslation(TClassXiCS AClass, Cardinal ANumeroSource, TypeProblemesTranslation AProblemes) override;
  void MessageImport(Boolean AInterruption, const String& AMessage) override;
  void EtapeImport(Byte AEtape, Integer ANombre, std::uintptr_t AInfo) override;
  void OriginesArticles(const TArticlesOrigine* AOrigines) override;
  Boolean ConserverTranslationSurRefus(TClassXiCS AClass, Cardinal ANumeroSource, Cardinal ANumeroCible) override;

 private:
  std::vector<IPtr<IProgressionImport>> FObservateurs;
};

}  // namespace cy
