// Merge of the external files that merged articles refer to: the matcher
// that fetches each attached file of a source article (from a zip of the
// source base's files, or from the source base's external-file service),
// checks it against its description and keeps it in the external-file
// editor's cache under a pseudo number; the editor and its cache; and the two
// questions the product's editors ask before writing a file into the target.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "dataengine/EditeursFusion.h"
#include "dataengine/TraductionArticles.h"

namespace cy {

class TStream;
class TReferencement;
class TEmplacementAArchiverUnFichier;
class TExtracteurBasePreparationAnneeSuivante;
struct IServiceFichierExterne;

// The class name of the shared external-file table, in every base.
inline constexpr const char16_t* cNomClasseXiFichierExterne = u"TXiFichierExterne";
// The external-file table of a base (nil when it has none).
TXiClientServeur_* TableFichiersExternes(const TBaseXi* ABase);

// What the external-file table knows beyond its rows: whether file N is
// marked both existing and synchronised. The table implements it.
class IEtatFichiersExternesXi {
 public:
  virtual ~IEtatFichiersExternesXi() = default;
  virtual Boolean EstExistantEtSynchronise(Cardinal ANumero) const = 0;
};

// The kinds of zips of a base's files.
CY_ENUM(TypeClassificationZIPPAS, CZP_Complet, CZP_Professeur, CZP_QCMProf, CZP_Sondage, CZP_Eleve, CZP_Information);

CY_RESOURCESTRING(FichiersExternesFusion, SFichiersNonRecuperables,
                  u"Les fichiers externes n'ont pas le droit d'être récupérés");
CY_RESOURCESTRING(FichiersExternesFusion, SFichierSourceInexistant, u"Fichier externe source inexistant.");
CY_RESOURCESTRING(FichiersExternesFusion, SFichierAbsentDuZip, u"Le fichier n'est pas présent dans le zip.");
CY_RESOURCESTRING(FichiersExternesFusion, SZipNonConforme,
                  u"Le stream dezippé ne correspond pas à son article dans la base.");
CY_RESOURCESTRING(FichiersExternesFusion, SServiceNonConforme,
                  u"Le stream obtenu par le service ne correspond pas à son article dans la base.");
CY_RESOURCESTRING(FichiersExternesFusion, SNomEntreeRefuse, u"Nom de fichier refusé : %s");

// A file was not fetched or did not match its description.
class EProblemeFichierExterneException : public Exception {
  CY_EXCEPTION(EProblemeFichierExterneException, Exception)
};

// The description of an external file read from a row of the table by field
// name ("Genre", "CheminRelatif_", "Taille", "Checksum").
struct TDescriptionFichierExterne {
  Cardinal Genre = 0;
  String CheminRelatif;
  Int64 Taille = 0;
  TBytes Checksum;
};
Boolean LireDescriptionFichier(const TXiClientServeur_& AXi, const void* ALigne, TDescriptionFichierExterne& AD);
Boolean LireDescriptionFichier(const TXiClientServeur_& AXi, Cardinal ANumero, TDescriptionFichierExterne& AD);

// The name of a file's entry in the zip: the node, then the stored path with
// "/" separators. A path that is absolute, names a drive, holds ".." or "."
// parts, empty parts or control characters is refused
// (EProblemeFichierExterneException): the stored path comes from the other base.
String NomEntreeZipFichier(const String& ANomNoeud, const String& ACheminRelatif);
// The content of the entry, read in memory and never beyond ATailleMax bytes
// (nor the process-wide limit of inflated sizes): a larger entry is refused
// as not matching its description.
TBytes ExtraireEntreeZip(TStream& AFluxZip, const String& ANomEntree, Int64 ATailleMax);

// The external-file editor: the rows and the contents of the files of the
// article being merged, under pseudo numbers 1, 2...
class TEditeurFichierExterne_ : public TEditeurXiCacheSimple_ {
  CY_CLASSE(TEditeurFichierExterne_, TEditeurXiCacheSimple_)
 public:
  // On the base's external-file table; the stored path is left out of the comparison.
  explicit TEditeurFichierExterne_(TBaseXi* ABase);
  ~TEditeurFichierExterne_() override;

  void ViderCache();
  // The pseudo number of the cached file (0 refused).
  Cardinal AjouterFichier(Cardinal ANumeroSource, const void* AFichier, const TBytes& AContenu);
  // False for 0 or when no content was kept; a number outside the cache raises
  // EReferencementCacheInvalide "Référencement custom introuvable".
  Boolean LireCacheLigne(Cardinal ANumero, const void*& AFichier, TBytes& AContenu) const;
  static Boolean LireFichierCache(const TEditeurFichierExterne_* AEditeur, Cardinal ANumero, TBytes& AContenu);
  // Whether the cached file ANumero is to be written as target file ANumeroCible.
  static Boolean FichierARecuperer(const TDictionnaireTraiteursXi& ATraiteurs, TBaseXi* ABaseCible, Cardinal ANumero,
                                   Cardinal ANumeroCible, Boolean AUniquementAbsents, TBytes& AContenu);
  // Whether file ANumero is missing from the base (or not synchronised).
  static Boolean FichierAbsent(TBaseXi* ABase, Cardinal ANumero);
  // The external-file editor among the processors, or nil.
  static TEditeurFichierExterne_* Editeur(const TDictionnaireTraiteursXi& ATraiteurs);

 protected:
  virtual const void* LigneCache(Integer APosition) const = 0;
  virtual void ViderLignesCache() = 0;

  std::vector<TBytes> FContenus;
};

// The editor over the row type T of the external-file table.
template <class T>
class TEditeurStd_FichierExterne : public TEditeurFichierExterne_ {
 public:
  using TEditeurFichierExterne_::TEditeurFichierExterne_;
  ~TEditeurStd_FichierExterne() override { ViderCache(); }

  Boolean LireCache(Cardinal ANumero, T& AFichier, TBytes& AContenu) const {
    const void* L = nullptr;
    if (!LireCacheLigne(ANumero, L, AContenu)) return false;
    AFichier = *static_cast<const T*>(L);
    return true;
  }

 protected:
  Boolean StockerDansCache(Integer APosition, const void* AArticle) override {
    StockerLigneCache(FLignes, APosition, AArticle);
    return true;
  }
  const void* LigneCache(Integer APosition) const override { return &FLignes[static_cast<std::size_t>(APosition)]; }
  void ViderLignesCache() override { FLignes.clear(); }

  std::vector<T> FLignes;
};

// The matcher of a table whose rows refer to external files.
class TMatcheurXiAvecFichierExterne_ : public TMatcheurXiMinimal_ {
  CY_CLASSE(TMatcheurXiAvecFichierExterne_, TMatcheurXiMinimal_)
 public:
  // ATraiteurs: the merge tool's registered processors; AChampsFichiers: the
  // row's reference fields to external files, with the zip node of each in
  // ANomsNoeuds; AFluxZip (may be nil, stays the caller's): the zip of the
  // source base's files. Without a zip, the source base's external-file
  // service gives the contents.
  TMatcheurXiAvecFichierExterne_(TClassXiCS AClass, TBaseXi* ABaseSource, TBaseXi* ABaseCible,
                                 const TDictionnaireTraiteursXi* ATraiteurs, const std::vector<String>& AChampsFichiers,
                                 Boolean AAvecFichiers, Boolean ANePasRecuperer, TStream* AFluxZip,
                                 TypeClassificationZIPPAS AClassification, const std::vector<String>& ANomsNoeuds);
  ~TMatcheurXiAvecFichierExterne_() override;
  TMatcheurXiAvecFichierExterne_(const TMatcheurXiAvecFichierExterne_&) = delete;
  TMatcheurXiAvecFichierExterne_& operator=(const TMatcheurXiAvecFichierExterne_&) = delete;

  TypeProblemesTranslation Translater(Cardinal ANumeroSource, void* AArticle,
                                      TTranslateurReference& ATranslateur) override;
  TypeClassificationZIPPAS Classification() const noexcept { return FClassificationZIPPAS; }

 protected:
  // Called for every accepted file.
  virtual void ApresRecuperationFichier(const TBytes&, const void*, void*, const String&) {}
  // Sets the reference field of that name to 0 in the row.
  virtual void OublierFichier(void* AArticle, const String& ANomChamp);
  // The name of the file to extract: the stored path of the source file.
  virtual String PreparerExtraction(Cardinal ANumeroSource, Cardinal ANumeroFichier, const String& ANomChamp);

  void RecupererFichiers(Cardinal ANumeroSource, void* AArticle, TTranslateurReference& ATranslateur);

 private:
  // The pseudo number of the accepted file of field i, or 0.
  Cardinal RecupererFichier(std::size_t I, Cardinal ANumeroSource, void* AArticle, TTranslateurReference& ATranslateur,
                            TEditeurFichierExterne_& AEditeur);
  TBytes ContenuFichier(std::size_t I, Cardinal ANumeroSource, Cardinal ANumeroFichier, const String& AChamp,
                        const TDescriptionFichierExterne& AD, const String*& ATexteNonConforme);
  TReferencement* ReferenceFichier(const String& AChamp) const;

  // The one-file location handed to the extractor of the zip (which owns it).
  TEmplacementAArchiverUnFichier* FEmplacement = nullptr;
  TExtracteurBasePreparationAnneeSuivante* FExtracteur = nullptr;
  Boolean FAvecFichiers;
  TStream* FFluxZip;
  TypeClassificationZIPPAS FClassificationZIPPAS;
  std::vector<String> FChampsFichiers;
  std::vector<String> FNomsNoeuds;
  const TDictionnaireTraiteursXi* FTraiteurs;
  Boolean FNePasRecuperer;
  IPtr<IServiceFichierExterne> FServiceFichiers;
  TXiClientServeur_* FXiFichiersSource;
  // The accepted files of the article under way: field name and pseudo number.
  std::vector<std::pair<String, Cardinal>> FAcceptes;
};

}  // namespace cy
