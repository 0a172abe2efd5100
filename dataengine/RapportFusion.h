// The report of an import of another base: four counters per table (created,
// modified, creations refused, modifications refused) fed by a merge
// observer, the interrupted state with its message, the created articles the
// target no longer holds subtracted at the end, and the texts per table.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "dataengine/FusionBases.h"
#include "foundation/base/Ensemble.h"

namespace cy {

struct TypeCompteurParClass {
  Cardinal Creations = 0;
  Cardinal Modifications = 0;
  Cardinal ErreursCreation = 0;
  Cardinal ErreursModification = 0;
  friend bool operator==(const TypeCompteurParClass&, const TypeCompteurParClass&) = default;
};

CY_ENUM(TypeNombreChaine, TNC_Singulier, TNC_Pluriel);

// Four texts in the order of the counters, each holding one "%d".
struct TypeTableauChainesTable {
  String Importes;
  String Modifies;
  String NonImportes;
  String NonModifies;
  friend bool operator==(const TypeTableauChainesTable&, const TypeTableauChainesTable&) = default;
};

// The texts of the report by table and number form.
class TDictionnaireTableChaines {
 public:
  virtual ~TDictionnaireTableChaines() = default;
  void AjouterChaines(TClassXiCS AClass, const TypeTableauChainesTable& ASingulier,
                      const TypeTableauChainesTable& APluriel);
  Boolean GetChaines(TClassXiCS AClass, TypeNombreChaine ANombre, TypeTableauChainesTable& AChaines) const;
  Integer Nombre() const noexcept { return static_cast<Integer>(FChaines.size()); }

 private:
  std::map<TClassXiCS, std::map<TypeNombreChaine, TypeTableauChainesTable>> FChaines;
};

// The product's texts: a noun phrase in the singular and in the plural and an
// agreement per table.
struct TypeNomTableRapport {
  const char16_t* Table;
  const char16_t* Singulier;
  const char16_t* Pluriel;
  Boolean Feminin;
};
const std::vector<TypeNomTableRapport>& NomsTablesRapportCY();
// The eight texts of a table: "%d " + noun + " a été importé." ... with the agreement.
void ChainesTableRapport(const TypeNomTableRapport& ANom, TypeTableauChainesTable& ASingulier,
                         TypeTableauChainesTable& APluriel);

class TDictionnaireTableChainesCY : public TDictionnaireTableChaines {
 public:
  // The tables are found by class name (the class registry by default); a
  // table whose class is not found gets no texts.
  using TResolveurClasse = std::function<TClassXiCS(const String&)>;
  explicit TDictionnaireTableChainesCY(const TResolveurClasse& AResolveur = nullptr);
};

class TInformationsImportations : public TObject {
  CY_CLASSE(TInformationsImportations, TObject)
 public:
  // Owns the texts.
  TInformationsImportations(std::unique_ptr<TDictionnaireTableChaines> AChainesParTable, Boolean AAvecErreurs);
  ~TInformationsImportations() override;

  void IncrementerCompteurs(TClassXiCS AClass, Cardinal ACreations, Cardinal AModifications,
                            Cardinal AErreursCreation, Cardinal AErreursModification);
  void SoustraireCreations(TClassXiCS AClass, Integer ACreations);
  // The import counts as interrupted from then on; a message replaces the import's.
  void IndiquerErreurGenerale(const String& AMessageErreur);
  void AjouterTablesAffichees(const std::vector<TClassXiCS>& AClasses);
  void AjouterTablesUniquementModifiees(const std::vector<TClassXiCS>& AClasses);
  virtual Boolean EstTableIgnoree(TClassXiCS) { return false; }

  // Zero for a table never met.
  TypeCompteurParClass GetCompteurs(TClassXiCS AClass) const;
  // A text of the table (0 imported, 1 modified, 2 not imported, 3 not
  // modified) filled with its count, in the singular up to 1; empty when the
  // table has no texts.
  String TexteCompteur(TClassXiCS AClass, Integer AIndice) const;
  Boolean AvecErreurs() const noexcept { return FAvecErreurs; }
  Boolean ErreurInterruption() const noexcept { return FErreurInterruption; }
  Boolean MessageEstARecalculer() const noexcept { return FMessageEstARecalculer; }
  const String& MessageImportation() const noexcept { return FMessageImportation; }
  const std::vector<TClassXiCS>& TablesAffichees() const noexcept { return FTablesAffichees; }
  const std::map<TClassXiCS, std::set<TClassXiCS>>& Familles() const noexcept { return FFamilles; }
  const std::set<TClassXiCS>& DejaTraitees() const noexcept { return FDejaTraitees; }
  const TDictionnaireTableChaines& ChaineParTable() const noexcept { return *FChaineParTable; }

 private:
  Boolean FAvecErreurs;
  std::map<TClassXiCS, TypeCompteurParClass> FCompteurs;
  std::unique_ptr<TDictionnaireTableChaines> FChaineParTable;
  std::map<TClassXiCS, std::set<TClassXiCS>> FFamilles;
  Boolean FErreurInterruption = false;
  Boolean FMessageEstARecalculer = false;
  String FMessageImportation;
  std::vector<TClassXiCS> FTablesAffichees;
  std::set<TClassXiCS> FDejaTraitees;
  std::set<TClassXiCS> FUniquementModifiees;
};

// The observer that feeds the report.
class TProgressionImportAutreBaseAvecInfos : public TObjetInterfacable, public virtual IProgressionImport {
  CY_CLASSE(TProgressionImportAutreBaseAvecInfos, TObjetInterfacable)
  CY_INTERFACES(IProgressionImport)
 public:
  // Owns the report; the base stays its owner's. Created through Construire:
  // once constructed, it reads the tracked tables and those whose special
  // handlings are not counted from the derived class.
  TProgressionImportAutreBaseAvecInfos(TBaseXi* ABaseCible, std::unique_ptr<TInformationsImportations> AInformations);
  ~TProgressionImportAutreBaseAvecInfos() override;
  void AfterConstruction() override;

  void FinTable(TClassXiCS) override {}
  void DebutTable(TClassXiCS AClass, Integer ANombre) override;
  void ResultatArticle(TClassXiCS AClass, Cardinal ANumeroSource, Cardinal ANumeroCible,
                       TypeResultatMergeArticle AGenre) override;
  Boolean ProblemesTranslation(TClassXiCS AClass, Cardinal ANumeroSource, TypeProblemesTranslation AProblemes) override;
  void MessageImport(Boolean AInterruption, const String& AMessage) override;
  void EtapeImport(Byte AEtape, Integer ANombre, std::uintptr_t AInfo) override;
  void OriginesArticles(const TArticlesOrigine*) override {}
  Boolean ConserverTranslationSurRefus(TClassXiCS, Cardinal, Cardinal) override { return false; }

  TInformationsImportations& Informations() const noexcept { return *FInformations; }

 protected:
  virtual Boolean AccepterResultat(TClassXiCS, Cardinal, Cardinal, TypeResultatMergeArticle) { return true; }
  virtual std::vector<TClassXiCS> GetTablesTraitementSpecialIgnore() { return {}; }
  virtual std::vector<TClassXiCS> GetTablesCreationsSuivies() { return {}; }

 private:
  std::map<TClassXiCS, TypeEnsemble<Cardinal>> FCreationsSuivies;
  TypeEnsemble<Cardinal> FModifiesTable;
  TBaseXi* FBaseCible;
  std::unique_ptr<TInformationsImportations> FInformations;
  Boolean FInterrompu = false;
  std::set<TClassXiCS> FTablesCreationsSuivies;
  std::set<TClassXiCS> FTablesTraitementSpecialIgnore;
};

}  // namespace cy
