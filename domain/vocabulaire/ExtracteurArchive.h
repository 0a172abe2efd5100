// Archive locations and the archive extractor. The product's archives are ZIP
// files described by their entry "ContenuArchive.xml": under its root
// "InfosArchive", one element per location (a kind of content, such as the
// photos) whose elements carrying "Emplacement" name the folders of the ZIP
// where that location's files lie. The extractor opens the ZIP, reads and
// checks the descriptor, then lets each registered location take its files,
// into memory or as files through a physical extractor.
#pragma once

#include "domain/vocabulaire/EnumerationsApplication.h"
#include "foundation/base/ObjetInterfacable.h"
#include "foundation/base/Stream.h"
#include "foundation/security/ExtracteurItemPersistancePhysique.h"
#include "foundation/system/DocumentXml.h"
#include "foundation/system/I_ModificateurNomFichier.h"
#include "foundation/system/I_Zipper.h"
#include "foundation/system/Version.h"

namespace cy {

class TExtracteurArchive;

// The name of the descriptor entry and of its root.
inline constexpr const char16_t* cNomDescriptifArchive = u"ContenuArchive.xml";
inline constexpr const char16_t* cRacineDescriptifArchive = u"InfosArchive";

// The kinds of run over an archive's locations (TypeParcoursExtraction):
// TPE_PourAnalyseCoherence reads and checks the descriptor only;
// TPE_PourExtraction takes the files; TPE_PourMiseTags lets the locations
// fill the reader's selection and takes nothing; TPE_PourSimulation hands
// each selected name to the physical extractor's dry run.

// An archive refused (no valid descriptor) or a file missing from it.
class EExtractionArchive : public Exception {
  CY_EXCEPTION(EExtractionArchive, Exception)
};

// Reads what it needs from the root of a valid descriptor.
class TLecteurDescriptif : public TObject {
  CY_CLASSE(TLecteurDescriptif, TObject)
 public:
  virtual void LireDescriptif(const TNoeudXml& ARacine) = 0;
};

// Builds a descriptor for an archive that holds none, into the empty document
// given; answers whether the result is a valid descriptor.
class TConstructeurDescriptif : public TObject {
  CY_CLASSE(TConstructeurDescriptif, TObject)
 public:
  virtual bool ConstruireDescriptif(IUnZipper& AUnZipper, TDocumentXml& ADescriptif) = 0;
};

// A location of an archive: the node under which the descriptor describes it,
// the files that belong to it and how they are named. Owned by the extractor
// that holds it.
class TEmplacementAArchiver : public TObject {
  CY_CLASSE(TEmplacementAArchiver, TObject)
 public:
  TEmplacementAArchiver();
  ~TEmplacementAArchiver() override;
  TEmplacementAArchiver(const TEmplacementAArchiver&) = delete;
  TEmplacementAArchiver& operator=(const TEmplacementAArchiver&) = delete;

  // One run of the given kind over this location's element under the
  // descriptor's root (nothing for a check-only run).
  void ExecuteExtraction(IUnZipper& AUnZipper, const TNoeudXml& ANoeudRacine, TypeParcoursExtraction AType);

  // The entry extracted into memory and its ZIP name; none for a location
  // that writes files.
  TStream* StreamExtrait() const;
  String NomFichierExtrait() const;
  // Extraction into a stream of the caller's, which stays the caller's (nil:
  // back to a stream of the location's own).
  void SetStreamExtrait(TStream* AFlux);
  void SetLecteurDescriptif(TLecteurDescriptif* ALecteur) { FLecteurDescriptif = ALecteur; }
  bool ExtractionEffectuee() const { return FExtractionEffectuee; }

  virtual String GetNomNoeud() = 0;
  // Takes the files of one element (kind 1).
  virtual void ExtraireFichiers(IUnZipper& AUnZipper, const String& ANomNoeud, const TNoeudXml& ANoeud,
                                const String& AEmplacement);
  // The hook of a selection run: may add entries to the reader's selection.
  virtual void SelectionnerFichiers(IUnZipper& AUnZipper, const String& ANomNoeud, const TNoeudXml& ANoeud,
                                    const String& AEmplacement);
  // The dry run of one element (kind 3); nothing for a location in memory.
  virtual void SimulerExtractionFichiers(IUnZipper& AUnZipper, const String& ANomNoeud, const TNoeudXml& ANoeud,
                                         const String& AEmplacement);
  // The rules that rename each entry before it is written (default: none).
  virtual TArray<IPtr<IModificateurNomFichier>> GetModificateursNomFichier();
  // Called once the location's elements have all been walked.
  virtual void FinParcours(TypeParcoursExtraction AType, const TNoeudXml& ANoeudEmplacement);
  // The name masks under each folder of the location (default "**.*" and "*.*").
  virtual TArray<String> GetFiltres();
  // Prepares the writer before the location adds its files. Our writer has no
  // numbered options: the entries are written as given.
  virtual void Initialiser(IZipper& AZipper);
  virtual void AjouterALArchive(IZipper& AZipper) = 0;
  // Appends to the descriptor's node a child named after the location and returns it.
  virtual TNoeudXml AjouterAuDescriptif(TNoeudXml ANoeud);

 protected:
  // Selects under ACheminBase each of AFiltres, then takes the selected
  // entries (kind 1) or hands their names to the dry run (kind 3).
  void SelectionnerEtTraiter(IUnZipper& AUnZipper, const String& ACheminBase, const TArray<String>& AFiltres,
                             const TArray<IPtr<IModificateurNomFichier>>& AModificateurs, TypeParcoursExtraction AType);

  // Writes an extracted entry to a file; nil: the location extracts into memory.
  IPtr<IExtracteurItemPersistancePhysique> FExtracteurItemVersFichierPhysique;
  TStream* FStreamExtrait = nullptr;
  bool FGestionMemoire = true;  // the location owns FStreamExtrait
  String FNomFichierExtrait;
  bool FExtractionEffectuee = false;
  TLecteurDescriptif* FLecteurDescriptif = nullptr;  // the extractor's

 private:
  friend class TExtracteurArchive;
  // Whether entry AIndice was taken (false when it failed and the failure was
  // reported through the extractor's reader).
  bool ExtraireEnMemoire(IUnZipper& AUnZipper, Integer AIndice, const String& ANomZip);
  void ExtraireVersFichier(IUnZipper& AUnZipper, Integer AIndice, const String& ANomZip, const String& ANom);
  // The largest entry taken (the extractor's setting, else the process-wide limit).
  Int64 TailleMaxEntree() const;

  TExtracteurArchive* FExtracteur = nullptr;  // the extractor holding the location
};

// The location made of one named file, taken into memory.
class TEmplacementAArchiverUnFichier : public TEmplacementAArchiver {
  CY_CLASSE(TEmplacementAArchiverUnFichier, TEmplacementAArchiver)
 public:
  // A location for extraction into memory: no physical extractor, no file
  // name nor sub-folder yet.
  explicit TEmplacementAArchiverUnFichier(const String& ANomNoeud);
  static TEmplacementAArchiverUnFichier* CreateForExtraction(const String& ANomNoeud);

  String GetNomNoeud() override { return FNomNoeud; }
  const String& NomNoeud() const { return FNomNoeud; }
  void SetNomNoeud(const String& ANomNoeud) { FNomNoeud = ANomNoeud; }
  // The file's name, the location's single filter (e.g. "\x.jpg").
  const String& NomFichierAExtraire() const { return FNomFichierAExtraire; }
  void SetNomFichierAExtraire(const String& ANom) { FNomFichierAExtraire = ANom; }
  // When set, only the folders whose "Emplacement" ends with it are looked at.
  void SetSousRepertoireEmplacement(const String& ASousRepertoire) { FSousRepertoireEmplacement = ASousRepertoire; }
  // The stream extracted by the last run, nil when the file was not found.
  TStream* GetStreamExtrait() const;

  void ExtraireFichiers(IUnZipper& AUnZipper, const String& ANomNoeud, const TNoeudXml& ANoeud,
                        const String& AEmplacement) override;
  TArray<String> GetFiltres() override { return {FNomFichierAExtraire}; }
  void AjouterALArchive(IZipper&) override {}
  TNoeudXml AjouterAuDescriptif(TNoeudXml) override { return {}; }

 private:
  String FNomFichierAExtraire;
  String FNomNoeud;
  String FSousRepertoireEmplacement;
};

// Reads an archive: opens the ZIP, reads and checks its descriptor and runs
// the registered locations over it.
class TExtracteurArchive : public TObject {
  CY_CLASSE(TExtracteurArchive, TObject)
 public:
  // Without a reader, the standard one is made and its callbacks attached
  // (count of entries taken, failures to the operations journal). The
  // descriptor reader is owned; the builder stays the caller's.
  explicit TExtracteurArchive(IPtr<IUnZipper> AUnZipper = {},
                              TConstructeurDescriptif* AConstructeurDescriptif = nullptr,
                              TLecteurDescriptif* ALecteurDescriptifArchive = nullptr);
  ~TExtracteurArchive() override;
  TExtracteurArchive(const TExtracteurArchive&) = delete;
  TExtracteurArchive& operator=(const TExtracteurArchive&) = delete;

  // Registers a location, owned from then on.
  void AjouterEmplacement(TEmplacementAArchiver* AEmplacementAArchiver);
  // Opens the reader on an archive held by a stream (which stays the caller's).
  void OuvrirZipperSurFlux(TStream* AStreamArchive);
  void FermerZipper();
  // A check-only run when AnalyserCoherenceSeulement, else an extraction.
  void Extraire(bool AnalyserCoherenceSeulement);
  // One run of the given kind: the descriptor read, checked, then the
  // locations in registration order.
  void ExecuterParcours(TypeParcoursExtraction AType);

  Integer NombreExtraits() const { return FNombreExtraits; }
  bool DescriptifValide() const { return FDescriptifValide; }
  const TypeVersion& VersionLogicielEcrivain() const { return FVersionLogicielEcrivain; }
  TDocumentXml Descriptif() const { return FDescriptif; }
  IUnZipper* UnZipper() const { return FUnZipper.get(); }
  // The largest uncompressed size of an entry taken (0: the process-wide
  // limit of inflated sizes). A larger entry fails like a corrupt one.
  Int64 TailleMaxEntree() const;
  void SetTailleMaxEntree(Int64 ATaille) { FTailleMaxEntree = ATaille; }
  // The most bytes one run writes to files (0: 4 GiB): many entries each
  // under the entry limit cannot fill the disk either. An entry that would go
  // past it fails like a too large one.
  Int64 TailleMaxTotale() const { return FTailleMaxTotale > 0 ? FTailleMaxTotale : cTailleMaxTotaleParDefaut; }
  void SetTailleMaxTotale(Int64 ATaille) { FTailleMaxTotale = ATaille; }
  static constexpr Int64 cTailleMaxTotaleParDefaut = Int64(4) << 30;

 protected:
  // Receives the root of a valid descriptor; raises to refuse the archive.
  // The default accepts every descriptor.
  virtual void VerifierDescriptif(const TNoeudXml& ARacine);
  // No valid descriptor: raises "Ce fichier n'est pas un fichier archive valide.".
  virtual void SignalerArchiveInvalide(bool ASimulation);
  void InstancierZipperParDefaut();

 private:
  friend class TEmplacementAArchiver;
  void LireDescriptif();
  // Callbacks of the standard reader: after each entry processed, and on the
  // failure of an entry. False when no callback is attached (the failure is
  // then the caller's).
  void ApresTraitementEntree(const String& ANomEntree, Integer AZipProcess);
  bool SurErreurEntree(const String& ANomEntree);
  void Journaliser(const String& AMessage);

  IPtr<IUnZipper> FUnZipper;
  Integer FNombreExtraits = 0;
  TConstructeurDescriptif* FConstructeurDescriptifAbsent;
  TLecteurDescriptif* FLecteurDescriptif;
  TArray<TEmplacementAArchiver*> FListeEmplacements;
  TDocumentXml FDescriptif;
  bool FDescriptifValide = false;
  TypeVersion FVersionLogicielEcrivain;
  bool FCallbacksAttaches = false;
  Int64 FTailleMaxEntree = 0;
  Int64 FTailleMaxTotale = 0;
  Int64 FTailleEcrite = 0;  // by the current run, to files
};

// The bytes of file ANomFichier of location ANomNoeud in the archive held by
// AFluxArchive, through the one-file location AEmplacement registered in
// AExtracteur (the use of the import of external files). Raises "Le fichier
// n'est pas présent dans le zip." when the archive does not hold it.
TBytes ExtraireFichierDeLArchive(TExtracteurArchive& AExtracteur, TEmplacementAArchiverUnFichier& AEmplacement,
                                 TStream& AFluxArchive, const String& ANomNoeud, const String& ANomFichier);

CY_RESOURCESTRING(ExtracteurArchive, SArchiveInvalide, u"Ce fichier n'est pas un fichier archive valide.");
CY_RESOURCESTRING(ExtracteurArchive, SFichierNonPresentDansZip, u"Le fichier n'est pas présent dans le zip.");
CY_RESOURCESTRING(ExtracteurArchive, SExtractionArchive, u"Extraction d'archive");
CY_RESOURCESTRING(ExtracteurArchive, SExtractionAttendue, u"Extraction attendue mais AZipProcess = %d");
CY_RESOURCESTRING(ExtracteurArchive, SEchecExtractionArchive, u"Echec de l'extraction de %s dans %s");
CY_RESOURCESTRING(ExtracteurArchive, SEntreeArchiveTropGrande,
                  u"Entrée de l'archive zip plus grande que la taille permise (%d octets) : %s");

}  // namespace cy
