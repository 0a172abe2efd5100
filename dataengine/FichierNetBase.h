// The base file of one NetBase: its name and extension, the file kept open
// and locked in the mode the NetBase chose, the netdonnees in writing order;
// reads the whole file and saves it (built in memory, written to a temporary
// file of the same folder, synced and renamed over the old one), appends
// modification commands at its end and flushes it.
#pragma once

#include <memory>
#include <vector>

#include "dataengine/NetDonnee.h"
#include "dataengine/NetFormatter.h"

namespace cy {

class TFichierReseau;
class TStream;
class TCompresseurZip;
class TCustomNetDonnee;
struct IProgression;

// One serialised "CMD" section and what to do with it.
inline constexpr Byte ACS_EcritureDansFichier = 0;  // to be appended to the base file
inline constexpr Byte ACS_DiffusionClient = 1;      // to be sent to the clients
struct TypeCommandeSerialisee {
  TBytes Flux;
  Byte Actions = 0;  // bit N for action N
  bool Contient(Byte AAction) const noexcept { return (Actions >> AAction) & 1; }
};

// Told the content of the file around a full write and its size after commands.
struct IObservateurFichierNetBase : virtual IInterface {
  CY_INTERFACE(IObservateurFichierNetBase, "{5E1A64FF-C9B8-5B7D-AD6A-01BCFBD39D64}")
  // The stream of the whole previous content (position 0), before a full write.
  virtual void ContenuAvantEcriture(TStream* AFlux) = 0;
  // The stream of the whole new content (position 0), after a full write.
  virtual void ContenuApresEcriture(TStream* AFlux) = 0;
  virtual void TailleApresCommandes(Int64 ATaille) = 0;
};

// Makes the copy of a base file that goes into an archive in place of the
// file itself, for the archiving options that ask for one.
struct ITransformateurArchivageFichier : virtual IInterface {
  CY_INTERFACE(ITransformateurArchivageFichier, "{0B6E4F2A-8C1D-5E37-9A40-6F2D1C8B3E75}")
  virtual Boolean TransformationDemandee(Integer AOption) = 0;
  // A new stream, freed by the caller, holding the copy made from the whole
  // of AFlux (read from position 0).
  virtual TStream* Transformer(TStream* AFlux, Integer AOption, Double AValeur) = 0;
};

struct IFichierNetBase : virtual IInterface {
  CY_INTERFACE(IFichierNetBase, "{2383A4CD-9EA5-4F6E-8BBD-B02975A063AF}")
  virtual void SetExtension(const String& AExtension) = 0;
  virtual String GetExtension() = 0;
  virtual String GetNomFichier() = 0;
  virtual IPtr<IResultat> DefinirNomFichier(const String& ANom, Boolean AGarderExtension) = 0;
  virtual Boolean EstOuvertValide() = 0;
  virtual Boolean Existe() = 0;
  virtual Boolean SupprimerFichier() = 0;
  virtual TFichierReseau* GetFichierOuvert() = 0;
  virtual void SetFichierOuvert(TFichierReseau* AFichier) = 0;
  // Puts AFichier in place of the open file and gives the open file back
  // without closing it (its locks stay held); the caller puts it back.
  virtual TFichierReseau* EchangerFichierOuvert(TFichierReseau* AFichier) = 0;
  virtual INetBaseFichier* GetNetBase() = 0;
  virtual void PreparerCible(const String& ANomCible) = 0;
  virtual void CopierVers(const String& ANomCible, Boolean ADepuisDisque) = 0;
  // ADonnerFlux: the content as one sized block of ACible (Int32 count, then
  // the bytes); otherwise the bytes unchanged into ACible's stream.
  virtual void CopierContenuVers(IFormatter* ACible, Boolean ADonnerFlux) = 0;
  // Adds the open file to AArchiveur under its full name, relative to the
  // folder ANom (none: the full name): the transformed copy when
  // ATransformateur asks for one for AOption or AValeur is not 0, else the
  // file itself with its date. False when the file is missing or not open.
  virtual Boolean Archiver(TCompresseurZip* AArchiveur, ITransformateurArchivageFichier* ATransformateur, Integer AOption,
                           Double AValeur, const String& ANom) = 0;
  virtual IPtr<IResultat> Creer(Byte AMode) = 0;
  virtual IPtr<IResultat> Ouvrir(Byte AMode, Boolean AAttendre) = 0;
  virtual void Fermer() = 0;
  virtual void Vider() = 0;
  virtual Int64 GetTaille() = 0;
  virtual Integer GetDrapeauxFichier() = 0;
  virtual void VerifierOuvert(Boolean ARouvrir) = 0;
  virtual Integer AjouterNetDonnee(TCustomNetDonnee* ANetDonnee) = 0;
  virtual Boolean GetCommandesEcrites() = 0;
  virtual IPtr<IResultat> EcrireCommandes(const std::vector<TypeCommandeSerialisee>& ACommandes) = 0;
  // AClasses (or none) receives the class name of each table read.
  virtual void Lire(IPtr<IResultat>& AResultat, Byte AModeSecret, std::vector<String>* AClasses,
                    IProgression* AProgression) = 0;
  // Without a target, saves the file; with one, writes the content there.
  virtual void Ecrire(IPtr<IResultat>& AResultat, IFormatter* ACible, Byte AOptionSecret, Double ADate,
                      Boolean AVersFormateur, Boolean AObserverAvant, Boolean AObserverApres,
                      IProgression* AProgression) = 0;
  virtual IPtr<IResultat> LireParametres(IFormatter* AFormateur) = 0;
  virtual IPtr<IResultat> EcrireParametres(IFormatter* AFormateur) = 0;
  virtual void EchangerNetDonnees(const String& ANom1, const String& ANom2) = 0;
  virtual IPtr<IObservateurFichierNetBase> GetObservateur() = 0;
  virtual void SetObservateur(IObservateurFichierNetBase* AObservateur) = 0;
  // The formatter of the open file (or of the memory file of a write in
  // progress); none when closed.
  virtual IFormatter* GetFormateurOuvert() = 0;
};

CY_RESOURCESTRING(FichierNetBase, SFichierNExistePas, u"Le fichier %s n'existe pas");
CY_RESOURCESTRING(FichierNetBase, SImpossibleOuvrirFichier, u"Impossible d'ouvrir le fichier %s");
CY_RESOURCESTRING(FichierNetBase, SImpossibleCreerFichierBase, u"Impossible de créer le fichier %s");
CY_RESOURCESTRING(FichierNetBase, SImpossibleCopierFichier, u"Impossible de copier le fichier %s en %s");
CY_RESOURCESTRING(FichierNetBase, SFichierOuvertInvalide, u"Fichier ouvert invalide");
CY_RESOURCESTRING(FichierNetBase, SReouvertureImpossible, u"RéOuverture fichier impossible");
CY_RESOURCESTRING(FichierNetBase, SErreurLectureFichier, u"TNetFichier.Lire : Erreur de lecture %s");
CY_RESOURCESTRING(FichierNetBase, SFormatFichierInconnu, u"TNetFichier.Lire : Format de fichier inconnu");
CY_RESOURCESTRING(FichierNetBase, SErreurLectureDonnees, u"Erreur de lecture donnees");
CY_RESOURCESTRING(FichierNetBase, SErreurLectureCommandes, u"%s : Erreur de lecture");
CY_RESOURCESTRING(FichierNetBase, SErreurEcritureFichier, u"TNetFichier.Ecrire : Erreur sur écriture %s");
CY_RESOURCESTRING(FichierNetBase, SAucuneClasseEcriture, u"TNetFichier.Ecrire : Aucune classe d'écriture trouvée");
CY_RESOURCESTRING(FichierNetBase, SErreurEcritureDonnees, u"%s : Erreur d'écriture");
CY_RESOURCESTRING(FichierNetBase, SErreurEcritureCommandes,
                  u"TNetFichier.EcrireCommandes : Erreur sur écriture commandes %s");
CY_RESOURCESTRING(FichierNetBase, STailleEcriteNonValide, u"Taille écrite non valide");
CY_RESOURCESTRING(FichierNetBase, SErreurFlush, u"Erreur Flush");
CY_RESOURCESTRING(FichierNetBase, SCommandeTronquee,
                  u"La dernière section de commandes du fichier %s est tronquée (position %d) : la base est ouverte "
                  u"sans elle ; elle sera retirée du fichier, et gardée à côté de lui, avant la prochaine écriture");
CY_RESOURCESTRING(FichierNetBase, SCopieCommandeTronqueeImpossible,
                  u"Impossible de garder à part la section de commandes tronquée du fichier %s : %s");
CY_RESOURCESTRING(FichierNetBase, SFichierEnLectureSeule, u"Le fichier %s est ouvert en lecture seule : il ne peut être enregistré");
CY_RESOURCESTRING(FichierNetBase, SFichierVerrouille,
                  u"Le fichier %s est déjà ouvert par un autre programme dans un mode incompatible");

class TFichierNetBase : public TObjetInterfacable, public virtual IFichierNetBase, public virtual INetEnvoiPartiel {
  CY_CLASSE(TFichierNetBase, TObjetInterfacable)
  CY_INTERFACES(IFichierNetBase, INetEnvoiPartiel)
 public:
  TFichierNetBase(INetBaseFichier* ANetBase, const String& AExtension);
  ~TFichierNetBase() override;

  // ---- Partial sending of the netdonnees ----
  void DebuterEnvoiPartiel() override;
  void TerminerEnvoiPartiel() override;
  Boolean GetEnvoiPartiel() override { return FEnvoiPartiel; }
  void SetEnvoiPartiel(Boolean AValeur) override;

  // ---- IFichierNetBase ----
  void SetExtension(const String& AExtension) override;
  String GetExtension() override { return FExtension; }
  String GetNomFichier() override { return FNomFichier; }
  IPtr<IResultat> DefinirNomFichier(const String& ANom, Boolean AGarderExtension) override;
  Boolean EstOuvertValide() override;
  Boolean Existe() override;
  Boolean SupprimerFichier() override;
  TFichierReseau* GetFichierOuvert() override { return FFichierOuvert; }
  void SetFichierOuvert(TFichierReseau* AFichier) override;
  TFichierReseau* EchangerFichierOuvert(TFichierReseau* AFichier) override {
    TFichierReseau* R = FFichierOuvert;
    FFichierOuvert = AFichier;
    return R;
  }
  INetBaseFichier* GetNetBase() override { return FNetBase; }
  void PreparerCible(const String& ANomCible) override;
  void CopierVers(const String& ANomCible, Boolean ADepuisDisque) override;
  void CopierContenuVers(IFormatter* ACible, Boolean ADonnerFlux) override;
  Boolean Archiver(TCompresseurZip* AArchiveur, ITransformateurArchivageFichier* ATransformateur, Integer AOption,
                   Double AValeur, const String& ANom) override;
  IPtr<IResultat> Creer(Byte AMode) override;
  IPtr<IResultat> Ouvrir(Byte AMode, Boolean AAttendre) override;
  void Fermer() override;
  void Vider() override;
  Int64 GetTaille() override;
  Integer GetDrapeauxFichier() override;
  void VerifierOuvert(Boolean ARouvrir) override;
  Integer AjouterNetDonnee(TCustomNetDonnee* ANetDonnee) override;
  Boolean GetCommandesEcrites() override { return FCommandesEcrites; }
  IPtr<IResultat> EcrireCommandes(const std::vector<TypeCommandeSerialisee>& ACommandes) override;
  void Lire(IPtr<IResultat>& AResultat, Byte AModeSecret, std::vector<String>* AClasses,
            IProgression* AProgression) override;
  void Ecrire(IPtr<IResultat>& AResultat, IFormatter* ACible, Byte AOptionSecret, Double ADate,
              Boolean AVersFormateur, Boolean AObserverAvant, Boolean AObserverApres,
              IProgression* AProgression) override;
  // Nothing here: each kind of base reads and writes its parameters section.
  IPtr<IResultat> LireParametres(IFormatter*) override { return nullptr; }
  IPtr<IResultat> EcrireParametres(IFormatter*) override { return nullptr; }
  void EchangerNetDonnees(const String& ANom1, const String& ANom2) override;
  IPtr<IObservateurFichierNetBase> GetObservateur() override { return FObservateur; }
  void SetObservateur(IObservateurFichierNetBase* AObservateur) override { FObservateur = AObservateur; }
  IFormatter* GetFormateurOuvert() override;

  // ---- Steps of a read and of a write ----
  virtual IPtr<IResultat> LireEnteteEtParametres(Byte AModeSecret);
  virtual IPtr<IResultat> LireDonnees(std::vector<String>* AClasses, IProgression* AProgression);
  virtual IPtr<IResultat> LireCommandes();
  virtual IPtr<IResultat> EcrireEnteteEtParametres(Byte AOptionSecret, Double ADate);
  virtual IPtr<IResultat> EcrireDonnees(IProgression* AProgression);

  const std::vector<TCustomNetDonnee*>& GetNetDonnees() const noexcept { return FNetDonnees; }
  // The mode the file is open in (meaningful while open).
  Byte GetModeOuvert() const noexcept { return FModeOuvert; }
  // Where the torn last command section of the last read starts; -1 for
  // none, or once it was cut from the file.
  Int64 GetPositionCommandeTronquee() const noexcept { return FPositionCommandeTronquee; }
  // The file that keeps the bytes of a torn command section cut from the
  // base file ("" before any cut).
  const String& GetNomCopieCommandeTronquee() const noexcept { return FNomCopieCommandeTronquee; }

 private:
  // Opens the existing file in AMode and takes its share lock.
  void OuvrirAvecVerrou(Byte AMode);
  // Puts AContenu in place of the file without ever leaving a half-written
  // one: a temporary file of the same folder, locked in AMode, written,
  // synced and renamed over the file, the folder synced; the temporary
  // file's descriptor becomes the open file (the old one is closed).
  void RemplacerParContenu(const TBytes& AContenu, Byte AMode);
  // The torn command section found by the last read is written to a file of
  // its own beside the base (owner only, synced), then, with ACouper, cut
  // from the open file, so that what is appended next follows the last
  // whole section. Nothing when the open file is no longer the one read.
  void MettreDeCoteCommandeTronquee(Boolean ACouper);
  // Removes the temporary files that saves of this file stopped part-way
  // left in its folder, those that no opening holds locked.
  void RetirerTemporairesAbandonnes() noexcept;
  void LibererFormateurs();

  Boolean FEnvoiPartiel = false;
  String FExtension;
  String FNomFichier;
  std::vector<TCustomNetDonnee*> FNetDonnees;
  TNetFormatter* FFormateurLecture = nullptr;
  TNetFormatter* FFormateurEcriture = nullptr;
  IPtr<IListeNetFormatterClass> FListeFormateurs;
  Boolean FCommandesEcrites = false;
  IPtr<IObservateurFichierNetBase> FObservateur;
  INetBaseFichier* FNetBase;  // not counted: the NetBase owns its file
  IPtr<IContexteSerialisation> FContexteSerialisation;
  TFichierReseau* FFichierOuvert = nullptr;
  Byte FModeOuvert = cModeOuvertureAucun;
  Int64 FPositionCommandeTronquee = -1;
  Int64 FTailleLueAvecTronquee = -1;  // the size of the file when the torn section was found
  String FNomCopieCommandeTronquee;
  Boolean FCommandeTronqueeCopiee = false;  // the torn section of the last read is kept aside already
  // Seen by the deletion events of the netdonnees, which may outlive the file.
  std::shared_ptr<TFichierNetBase*> FVivant = std::make_shared<TFichierNetBase*>(this);
};

}  // namespace cy
