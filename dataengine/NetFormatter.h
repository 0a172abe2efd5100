// The formatters of base files and command streams: TNetFormatter, the
// binary formatter bound to a base file that adds the section operations the
// NetBase drives; the class descriptors that stand for formatter classes
// (with their class operations); TListeNetFormatterClass, the writer class
// and the reader classes of one kind of base, choosing the reader of a file
// by its first 16-bit word. Also the two interfaces a base file and its
// formatters are driven through: IFichierNetBase and INetBaseFichier; the
// base file itself (FichierNetBase.h) stands on this unit, never the reverse.
#pragma once

#include <vector>

#include "foundation/runtime/ProduitBrenva.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/Resultat.h"
#include "foundation/system/Version.h"

namespace cy {

class TCompresseurZip;
class TCustomNetDonnee;
class TCommandeModification;
class TFichierReseau;
class TNetFormatter;
class TProgression;
class TStream;
struct IContexteSerialisation;
struct IGestionSecretChiffrementSymetrique;
struct IListeNetFormatterClass;
struct IProgression;

// Opening modes of a base file, as the ordinals of the product's
// TypeModeOuvertureFichier (GOF_Aucun .. GOF_LectureSeuleExclusive).
inline constexpr Byte cModeOuvertureAucun = 0;
inline constexpr Byte cModeOuvertureLectureSeule = 1;
inline constexpr Byte cModeOuvertureLectureEcriture = 2;
inline constexpr Byte cModeOuvertureLectureEcritureExclusive = 3;
inline constexpr Byte cModeOuvertureLectureSeuleExclusive = 4;

// State bits of a NetBase that the base file and its formatters read or set.
inline constexpr Byte cEtatNetBaseLectureFlux = 7;          // a stream is read: the post-header hook runs
inline constexpr Byte cEtatNetBaseEcritureClient = 10;      // written for a client: kind of software 1
inline constexpr Byte cEtatNetBaseCommandesLues = 14;       // command sections were read
inline constexpr Byte cEtatNetBaseLectureCopieFlux = 15;    // a stream copy is read: no name translator kept

// What a base file and its formatters ask of their NetBase. The NetBase
// implements it; the file holds it without counting (the NetBase owns the file).
struct INetBaseFichier : virtual IInterface {
  CY_INTERFACE(INetBaseFichier, "{2F805765-2A2E-50BD-BBA0-86BFBD51DE4E}")
  virtual IPtr<IListeNetFormatterClass> GetListeFormateurs() = 0;
  virtual IPtr<IContexteSerialisation> GetContexteSerialisation() = 0;
  // The netdonnee of a name read in a file (the NetBase translates an old
  // name through the formatter it was given); none when unknown.
  virtual TCustomNetDonnee* ChercherNetDonneeFichier(const String& ANom) = 0;
  // The formatter whose TraduireNomNetDonnee translates the names read; none clears it.
  virtual void SetFormateurTraduction(TNetFormatter* AFormateur) = 0;
  virtual Integer GetNombreNetDonnees() = 0;
  virtual String GetIdentifiantBase() = 0;
  virtual void SetIdentifiantBase(const String& AIdentifiant) = 0;
  // The two Boolean options of the base, bits 0 and 1.
  virtual Cardinal GetOptionsBase() = 0;
  virtual void SetOptionsBase(Cardinal AOptions) = 0;
  virtual TypeProduitBrenva GetProduit() = 0;
  virtual void SetProduit(TypeProduitBrenva AProduit) = 0;
  virtual TypeGenreApplicationBrenva GetGenreApplication() = 0;
  virtual TypePaysDistribution GetPaysDistribution() = 0;
  virtual void SetPaysDistribution(TypePaysDistribution APays) = 0;
  // The version of the running program, written in the header.
  virtual TypeVersion GetVersionApplication() = 0;
  virtual IPtr<IGestionSecretChiffrementSymetrique> GetGestionSecret() = 0;
  virtual void SetGestionSecret(IGestionSecretChiffrementSymetrique* ASecret) = 0;
  virtual Cardinal GetEtats() = 0;
  virtual void AjouterEtat(Byte AEtat) = 0;
  // Told the version read, before any data section.
  virtual void PreparerConversion(const TypeVersion& AVersion, Boolean AFichier) = 0;
  // Runs after the header when state bit 7 is set.
  virtual void ApresLectureEntete() = 0;
  virtual Boolean CommandesSurConversionPermises() = 0;
  // The end of the parameters section of a read.
  virtual void FinLectureParametresBase() = 0;
  virtual Byte GetModeOuverture() = 0;
  // Applies one command read from the file.
  virtual IPtr<IResultat> ExecuterCommandeLue(TCommandeModification* ACommande) = 0;
};

// ---- The base file ----------------------------------------------------------------------------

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

CY_RESOURCESTRING(FichierNetBase, SFichierOuvertInvalide, u"Fichier ouvert invalide");

// ---- Formatter classes -------------------------------------------------------------------------

struct TInfoClasseNetFormatter;
// A formatter class: its descriptor, one static instance per class.
using TNetFormatterClass = const TInfoClasseNetFormatter*;

// The class operations of a formatter class, and its two constructors.
struct TInfoClasseNetFormatter {
  const char16_t* Nom;
  // The first word of the files the class writes (GetSignatureFichier; 0 for none).
  Word Signature;
  TNetFormatter* (*CreerSurFichier)(IFichierNetBase* AFichier, IInterface* ASource);
  TNetFormatter* (*CreerSurFormateur)(IFormatter* AFormateur, IInterface* ASource);
  Boolean (*EstSignatureAcceptee)(TNetFormatterClass AClasse, Word ASignature, const String& ANomFichier,
                                  IFormatter* AFormateur);
  Integer (*GetDrapeauxFichier)();
  TypeProduitBrenva (*GetProduitFichier)();
  const TEncoding* (*GetEncodingBase)();
};

// The descriptor of formatter class T. T gives the static members
// GetSignatureFichier, EstSignatureAcceptee, GetDrapeauxFichier,
// GetProduitFichier and GetEncodingBase (a class hides its parent's to
// change them), and constructors (TNetFormatterClass, IFichierNetBase*,
// IInterface*) and (TNetFormatterClass, IFormatter*, IInterface*).
template <class T>
TNetFormatterClass ClasseNetFormatter() {
  static const TInfoClasseNetFormatter sInfo{
      T::ClassInfo().Nom,
      T::GetSignatureFichier(),
      [](IFichierNetBase* F, IInterface* S) -> TNetFormatter* { return Construire<T>(&sInfo, F, S); },
      [](IFormatter* F, IInterface* S) -> TNetFormatter* { return Construire<T>(&sInfo, F, S); },
      &T::EstSignatureAcceptee,
      &T::GetDrapeauxFichier,
      &T::GetProduitFichier,
      &T::GetEncodingBase};
  return &sInfo;
}

// ---- The formatter -----------------------------------------------------------------------------

struct INetFormatter : virtual IFormatter {
  CY_INTERFACE(INetFormatter, "{C7CE68D5-9BC1-43B9-AD49-890A4CF81D71}")
  virtual IPtr<IResultat> LireEnteteEtParametres(Byte AModeSecret) = 0;
  virtual Boolean LireTagDonnee() = 0;
  // The netdonnee read, none when the section was skipped.
  virtual IPtr<IResultat> LireDonnee(TCustomNetDonnee*& ANetDonnee) = 0;
  virtual Boolean LireTagCommande() = 0;
  // The command read, owned by the caller (Free).
  virtual IPtr<IResultat> LireCommande(TCommandeModification*& ACommande) = 0;
  virtual IPtr<IResultat> EcrireEnteteEtParametres(Byte AOptionSecret, Double ADate) = 0;
  virtual IPtr<IResultat> EcrireDonnee(TCustomNetDonnee* ANetDonnee) = 0;
  virtual IPtr<IResultat> EcrireCommande(TCommandeModification* ACommande) = 0;
};

// The common base of the base-file formatters. It reads and writes nothing
// of the layout: every section operation answers nothing here. Created
// without free-at-zero: its creator frees it.
class TNetFormatter : public TBinaryFormatter, public virtual INetFormatter {
  CY_CLASSE(TNetFormatter, TBinaryFormatter)
  CY_INTERFACES(INetFormatter)
 public:
  // On the stream of the base file's own formatter, which is given the
  // class's encoding; the stream is not owned.
  TNetFormatter(TNetFormatterClass AClasse, IFichierNetBase* AFichier, IInterface* ASource);
  // On another formatter's stream, with its encoding; no file.
  TNetFormatter(TNetFormatterClass AClasse, IFormatter* AFormateur, IInterface* ASource);

  IPtr<IResultat> LireEnteteEtParametres(Byte) override { return nullptr; }
  Boolean LireTagDonnee() override { return false; }
  IPtr<IResultat> LireDonnee(TCustomNetDonnee*& ANetDonnee) override {
    ANetDonnee = nullptr;
    return nullptr;
  }
  Boolean LireTagCommande() override { return false; }
  IPtr<IResultat> LireCommande(TCommandeModification*& ACommande) override {
    ACommande = nullptr;
    return nullptr;
  }
  IPtr<IResultat> EcrireEnteteEtParametres(Byte, Double) override { return nullptr; }
  IPtr<IResultat> EcrireDonnee(TCustomNetDonnee*) override { return nullptr; }
  IPtr<IResultat> EcrireCommande(TCommandeModification*) override { return nullptr; }
  // The current name of a netdonnee written under ANom by base version AVersion.
  virtual String TraduireNomNetDonnee(const String& ANom, const TypeVersion& AVersion);
  // Reads the header from the file's first byte without loading anything;
  // the position is put back. 1: success; negative: failure.
  virtual Integer LireInfosEntete(Byte AModeSecret, TypeVersion& AVersion, TypeProduitBrenva& AProduit,
                                  IPtr<IGestionSecretChiffrementSymetrique>& AGestionSecret) = 0;

  // ---- Class operations ----
  static Word GetSignatureFichier() { return 0; }
  static Boolean EstSignatureAcceptee(TNetFormatterClass, Word, const String&, IFormatter*) { return false; }
  static Integer GetDrapeauxFichier() { return 0; }
  static TypeProduitBrenva GetProduitFichier() { return PBV_NONASSIGNE; }
  static const TEncoding* GetEncodingBase();

  TNetFormatterClass GetClasse() const noexcept { return FClasse; }
  IFichierNetBase* GetFichier() const noexcept { return FFichier; }
  const IPtr<IInterface>& GetSourceNetBase() const noexcept { return FSourceNetBase; }

 private:
  TNetFormatterClass FClasse;
  IPtr<IInterface> FSourceNetBase;
  IFichierNetBase* FFichier = nullptr;  // not counted: the file owns its formatters
};

// ---- The list of formatter classes -------------------------------------------------------------

struct IListeNetFormatterClass : virtual IInterface {
  CY_INTERFACE(IListeNetFormatterClass, "{2010B855-F1C3-4C45-8AEF-4FFC27F847D0}")
  virtual TNetFormatterClass GetClasseEcriture() = 0;
  virtual TNetFormatterClass GetClasseLectureFichier(IFichierNetBase* AFichier) = 0;
  // The first reader class that accepts the stream's first word; none when no class does.
  virtual TNetFormatterClass GetClasseLecture(IFormatter* AFormateur, const String& ANomFichier) = 0;
  // Header information of a file on disk: 1 success, -1 no reader or no
  // version, -2 the file cannot be opened or read, -3 no such file, or the
  // reader's own negative answer.
  virtual Integer LireInfosFichier(Byte AModeSecret, const String& ANomFichier, TNetFormatterClass& AClasse,
                                   TypeVersion& AVersion, TypeProduitBrenva& AProduit,
                                   IPtr<IGestionSecretChiffrementSymetrique>& AGestionSecret) = 0;
  virtual Integer LireInfosFormateur(Byte AModeSecret, IFormatter* AFormateur, const String& ANomFichier,
                                     TNetFormatterClass& AClasse, TypeVersion& AVersion, TypeProduitBrenva& AProduit,
                                     IPtr<IGestionSecretChiffrementSymetrique>& AGestionSecret) = 0;
  virtual IPtr<IInterface> GetSource() = 0;
};

class TListeNetFormatterClass : public TObjetInterfacable, public virtual IListeNetFormatterClass {
  CY_CLASSE(TListeNetFormatterClass, TObjetInterfacable)
  CY_INTERFACES(IListeNetFormatterClass)
 public:
  explicit TListeNetFormatterClass(IInterface* ASource) : FSource(ASource) {}
  // Calls DeclarerClasses once the object is complete.
  void AfterConstruction() override;

  TNetFormatterClass GetClasseEcriture() override { return FClasseEcriture; }
  TNetFormatterClass GetClasseLectureFichier(IFichierNetBase* AFichier) override;
  TNetFormatterClass GetClasseLecture(IFormatter* AFormateur, const String& ANomFichier) override;
  Integer LireInfosFichier(Byte AModeSecret, const String& ANomFichier, TNetFormatterClass& AClasse,
                           TypeVersion& AVersion, TypeProduitBrenva& AProduit,
                           IPtr<IGestionSecretChiffrementSymetrique>& AGestionSecret) override;
  Integer LireInfosFormateur(Byte AModeSecret, IFormatter* AFormateur, const String& ANomFichier,
                             TNetFormatterClass& AClasse, TypeVersion& AVersion, TypeProduitBrenva& AProduit,
                             IPtr<IGestionSecretChiffrementSymetrique>& AGestionSecret) override;
  IPtr<IInterface> GetSource() override { return FSource; }

 protected:
  // Each kind of base fills the writer class and the reader classes here.
  virtual void DeclarerClasses() = 0;

  TNetFormatterClass FClasseEcriture = nullptr;
  std::vector<TNetFormatterClass> FClassesLecture;
  IPtr<IInterface> FSource;
};

}  // namespace cy
