// The stored side of one open base: its netdonnees, the versions involved, its
// identifier and options, the state bits every table binding is told about,
// the events that tell observers what the base is doing, and the choice of the
// interlocutor through which the in-memory base reaches its services.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "dataengine/InfosNetBase.h"
#include "dataengine/HoteNetBaseTrans.h"
#include "dataengine/Interlocuteur.h"
#include "dataengine/NetFormatter.h"
#include "dataengine/TransactionBase.h"
#include "foundation/base/ResourceString.h"
#include "foundation/base/TypeInfo.h"
#include "foundation/serialisation/ContexteSerialisation.h"
#include "foundation/security/ChaineChiffree.h"
#include "foundation/system/Version.h"

namespace cy {

class TBaseXi;
class TCustomNetDonnee;
class TNetXi;
class TNetBase;
class TXiClientServeur_;
class TDictionnaireConvertisseurs;
class TGestionnaireInvocateursMultiples;
class TGestionnaireInvocateursMultiplesCS;
class TVerificateurBase;
struct IChiffreurBase;
struct IContexteSerialisation;
struct IInformationApplication;
struct ISessionDeTravail;
struct IControleurPostLecture;
struct IControleurPreEcriture;
struct IResultat;
struct ICompactageNetBase;
struct IProgression;
struct IFichierNetBase;
struct IObservateurFichierNetBase;
struct IFournisseurFluxLecture;
struct IGestionResultatVerrouillageFichier;
struct IRecuperationBackupNetBase;
struct IContexteArticlesInitiaux;
class TCommandeModification;
class TLectureEcritureCommandesModifications;
class TStream;

CY_RESOURCESTRING(NetBase, SVersionSuperieure,
                  u"La base que vous souhaitez ouvrir a été enregistrée avec une version supérieure");
CY_RESOURCESTRING(NetBase, SPatchsCorrectifs, u"PATCHS CORRECTIFS");
CY_RESOURCESTRING(NetBase, SFichierInvalide, u"Fichier invalide");
CY_RESOURCESTRING(NetBase, SBaseEnCoursUtilisation,
                  u"La base est en cours d'utilisation ou vos droits sur le fichier sont insuffisants.");
CY_RESOURCESTRING(NetBase, SFichierNExistePasNetBase, u"Le fichier n'existe pas !");
CY_RESOURCESTRING(NetBase, SDateLimiteSAV,
                  u"La date limite d'accès à cette base client en contexte SAV est dépassée.");
CY_RESOURCESTRING(NetBase, SErreurLectureBase, u"Erreur lecture base");
CY_RESOURCESTRING(NetBase, SErreursLireBaseDepuisFichiers, u"Erreurs LireBaseDepuisFichiers");
CY_RESOURCESTRING(NetBase, SErreursLireBaseDepuisStream, u"Erreurs LireBaseDepuisStream");
CY_RESOURCESTRING(NetBase, SErreurEcritureBase, u"Erreur écriture base");
CY_RESOURCESTRING(NetBase, SLectureBase, u"Lecture de la base %s");
CY_RESOURCESTRING(NetBase, SConversionBase, u"Conversion de la base de %s en %s");
CY_RESOURCESTRING(NetBase, SCreationBase, u"Création de la base %s");
CY_RESOURCESTRING(NetBase, SEnregistrementBase, u"Enregistrement base en cours");
CY_RESOURCESTRING(NetBase, SChargementBaseEnCours, u"Chargement base en cours ...");
CY_RESOURCESTRING(NetBase, SDetectionProblemesCorrection, u"Détection problèmes. Correction en cours ...");
CY_RESOURCESTRING(NetBase, SEcritureBaseEnCours, u"Ecriture base en cours ...");
CY_RESOURCESTRING(NetBase, SCopieNomOrigine,
                  u"Il est impossible de créer une copie de la base courante sous le nom de la base d'origine (%s)");
CY_RESOURCESTRING(NetBase, SErreurEcritureFlush, u"Erreur écriture fichier : Flush");
CY_RESOURCESTRING(NetBase, SErreursInitialiserInfosUtilisateur, u"Erreurs InitialiserInfosUtilisateur");
CY_RESOURCESTRING(NetBase, SChargementParametresUtilisateur, u"Chargement des paramètres utilisateur");
CY_RESOURCESTRING(NetBase, SEnregistrementParametresUtilisateurs, u"Enregistrement des paramètres utilisateurs");
CY_RESOURCESTRING(NetBase, SEcrireInfosUtilisateurDansStream, u"TNetBase.EcrireInfosUtilisateurDansStream");
CY_RESOURCESTRING(NetBase, SSuppressionMemeNomImpossible,
                  u"Impossible de supprimer les fichiers de même nom avant écriture");
CY_RESOURCESTRING(NetBase, SErreurCopieFichierAnnexe, u"Erreur de copie du fichier %s en %s");
CY_RESOURCESTRING(NetBase, SEchecVerifierValiditeFichiers, u"Echec VerifierValiditeFichiersOuverts");
CY_RESOURCESTRING(NetBase, SLectureEnCours, u"Opération impossible : la base est en cours de lecture");
CY_RESOURCESTRING(NetBase, SCopieNonPrevue, u"Copie de la base impossible : la classe %s ne crée pas ses copies");

// What a base is doing, in the order observers know.
CY_ENUM(TypeEvenementNetBase, evt_NomBaseChange, evt_ChargementBaseChange, evt_AvantLectureDonnees,
        evt_FinLectureParametresBase, evt_FinLectureDonnees, evt_FinLectureBase, evt_FinLectureParametresUtilisateurs,
        evt_DebutEnregistrerSous, evt_FinEnregistrerSous, evt_DebutEnregistrerParametresUtilisateur,
        evt_DebutEnregistrer, evt_FinEnregistrer, evt_AvantEcritureBase, evt_AvantFermetureBase,
        evt_ApresFermetureBase, evt_DestructionBase, evt_GestionProxiesSurOuvertureBase, evt_ReussiteEcritureBase,
        evt_EchecEcritureBase, evt_ChangementIdentifiantBase, evt_InitialisationParametresUtilisateurs);

// A handler of the base's events: a method of an object taking the NetBase
// and the event. Two handlers are equal when both the code and the object are.
struct TEvenementNetBase {
  using TCode = void (*)(void* AObjet, TNetBase* ANetBase, TypeEvenementNetBase AEvenement);
  TCode Code = nullptr;
  void* Objet = nullptr;

  template <class T, void (T::*Methode)(TNetBase*, TypeEvenementNetBase)>
  static TEvenementNetBase De(T* AObjet) {
    return {[](void* O, TNetBase* N, TypeEvenementNetBase E) { (static_cast<T*>(O)->*Methode)(N, E); }, AObjet};
  }
  explicit operator bool() const noexcept { return Code != nullptr; }
  void operator()(TNetBase* ANetBase, TypeEvenementNetBase AEvenement) const { Code(Objet, ANetBase, AEvenement); }
  friend bool operator==(const TEvenementNetBase&, const TEvenementNetBase&) = default;
};

// States of a NetBase (bit N of its state set).
inline constexpr Byte cEtatNetBaseEcriture = 1;
inline constexpr Byte cEtatNetBaseCreationFichier = 2;
inline constexpr Byte cEtatNetBaseConversionForcee = 3;
inline constexpr Byte cEtatNetBaseEnvoiPartiel = 5;
inline constexpr Byte cEtatNetBaseLectureDepuisFlux = 7;
inline constexpr Byte cEtatNetBaseFluxComplet = 8;
inline constexpr Byte cEtatNetBaseReecritureReparation = 9;
inline constexpr Byte cEtatNetBaseCopieClient = 10;
inline constexpr Byte cEtatNetBaseLectureFichierVerrouille = 11;
inline constexpr Byte cEtatNetBaseEcritureFichierPropre = 12;
inline constexpr Byte cEtatNetBaseChargee = 13;
inline constexpr Byte cEtatNetBaseModificationsNonEnregistrees = 14;
inline constexpr Byte cEtatNetBaseArticlesInitiauxForces = 17;
inline constexpr Byte cEtatNetBaseSansTransaction = 24;
// Creation option: keep the identifier on a version upgrade.
inline constexpr Byte cOptionNetBaseGarderIdentifiant = 2;

// The compatibility version of a version: its first number, then its second
// divided by 256.
TypeVersion VersionCompatibilite(const TypeVersion& AVersion);
// The first two numbers of a version (missing ones as 0).
TypeVersion VersionDeuxNumeros(const TypeVersion& AVersion);

// What a stored-table instantiator gives to create a table binding of the
// stored layout it chose for the base's version.
struct TypeCreationNetXi {
  TNetBase* NetBase = nullptr;
  IInfosNetBase* InfosNetBase = nullptr;
  TBaseXi* BaseXi = nullptr;
  TXiClientServeur_* Xi = nullptr;
  String Nom;
  IPtr<ISessionDeTravail> SignalModification;
  TArray<Cardinal> PremiereVersion;
  Integer TailleMoyenne = 0;
  Integer CacheServeur = 0;
  IPtr<IChiffreurBase> ChiffreurBase;
  Boolean PersistanceChiffree = false;
  TypeSensibiliteDonnees Sensibilite{};
};
// The virtual constructor of a stored layout class.
using TFabriqueNetXi = TNetXi* (*)(const TypeCreationNetXi& ACreation);

// What the base instantiator supplies to the NetBases it builds.
struct IPersonnalisationNetBase : virtual IInterface {
  CY_INTERFACE(IPersonnalisationNetBase, "{45DFB8A5-6756-4C53-9ECA-E6CB874A16B4}")
  virtual IPtr<IContexteSerialisation> CreerContexteSerialisation(TNetBase* ANetBase) = 0;
  virtual IPtr<IFichierNetBase> CreerFichier(TNetBase* ANetBase) = 0;
  // The opening modes tried in order when none are given.
  virtual void GetModesOuverture(std::vector<Byte>& AModes, TNetBase* ANetBase) = 0;
  virtual IPtr<ISessionDeTravail> CreerSignalModification(TGestionnaireInvocateursMultiples* AInvocateurs,
                                                          TNetBase* ANetBase) = 0;
  // The corrective patches (nil: none).
  virtual IPtr<IInterface> GetPatcheurs(TNetBase* ANetBase) = 0;
  virtual void AjouterProxies(TNetBase* ANetBase) = 0;
  virtual void ApresChargementDepuisFlux(TNetBase* ANetBase, Boolean AValeur) = 0;
  virtual void RetirerProxies(TNetBase* ANetBase) = 0;
  virtual void AvantFermeture(TNetBase* ANetBase) = 0;
  virtual IPtr<IListeNetFormatterClass> GetListeFormateurs() = 0;
  // The verifier installed after each reading (nil: none); the NetBase owns it.
  virtual TVerificateurBase* CreerVerificateur(TBaseXi* ABaseXi) = 0;
  virtual Boolean AvecVerificateur() = 0;
  virtual void PreparerProxies(TNetBase* ANetBase) = 0;
  virtual IPtr<IObservateurFichierNetBase> GetObservateurFichier() = 0;
  virtual void ApresVerrouillageMAJ(TNetBase* ANetBase) = 0;
};

class TNetBase : public TObjetInterfacable,
                 public virtual IInfosNetBase,
                 public virtual INetBaseFichier,
                 public virtual IHoteNetBaseTrans {
  CY_CLASSE(TNetBase, TObjetInterfacable)
  CY_INTERFACES(IInfosNetBase, INetBaseFichier, IHoteNetBaseTrans)
 public:
  // AOptions: cOptionNetBaseDetachee, cOptionNetBaseGarderIdentifiant.
  // Owned by whoever creates it (the list of bases): not freed at zero.
  TNetBase(Integer AParametreCreation, TBaseXi* ABaseXi, Byte AOptions, IInformationApplication* AInformationApplication,
           IPersonnalisationNetBase* APersonnalisation = nullptr);
  ~TNetBase() override;
  // What the destruction does before the object goes (idempotent): the
  // netdonnees, the work session and the verifier go (they hold references to
  // the base), evt_DestructionBase is fired and the in-memory base and the
  // interlocutors are detached.
  void Demonter();
  // Demonter, then lets the object go (at once unless something still holds it).
  void Detruire();

  // ---- Events ------------------------------------------------------------------------------------
  // False when already registered.
  Boolean AjouterEvenement(const TEvenementNetBase& AEvenement);
  Boolean EnleverEvenement(const TEvenementNetBase& AEvenement);
  // Every handler is called; one that raises does not stop the next ones.
  void NotifierEvenement(TypeEvenementNetBase AEvenement);
  // The manager of the base's notification invokers (work-session changes among them).
  TGestionnaireInvocateursMultiples& GetInvocateurs() noexcept { return *FInvocateurs; }

  // ---- IInfosNetBase -------------------------------------------------------------------------------
  Cardinal GetEtats() override { return FEtats; }
  Byte GetOptions() override { return FOptions; }
  // Tells every table binding first, in creation order, then sets the bit; a
  // number above 31 sets nothing (the bindings are still told).
  void AjouterEtat(Byte AEtat) override;
  // False when the bit was not set; otherwise clears it, tells every binding,
  // and answers what the last one told answered.
  Boolean RetirerEtat(Byte AEtat) override;
  Integer GetParametreCreation() override { return FParametreCreation; }
  Boolean GetValeurArticlesInitiaux() override;
  Boolean AvecEtat(Byte AEtat) const noexcept { return AEtat < 32 && (FEtats & (1u << AEtat)) != 0; }
  IPtr<IInformationApplication> GetInformationApplication() const;
  // The product read from the file header.
  TypeProduitBrenva GetProduitFichier() const noexcept { return FProduitFichier; }
  const TypeVersion& GetVersionFichierLu() const noexcept { return FVersionFichierLu; }
  const TypeVersion& GetVersionBase() const noexcept { return FVersionBase; }
  const TypeVersion& GetVersionEcrite() const noexcept { return FVersionEcrite; }
  Boolean GetOptionBase0() const noexcept { return (FOptionsBase & 1u) != 0; }
  Boolean GetOptionBase1() const noexcept { return (FOptionsBase & 2u) != 0; }
  void SetOptionBase0(Boolean AValeur) noexcept { FOptionsBase = AValeur ? (FOptionsBase | 1u) : (FOptionsBase & ~1u); }
  void SetOptionBase1(Boolean AValeur) noexcept { FOptionsBase = AValeur ? (FOptionsBase | 2u) : (FOptionsBase & ~2u); }

  // ---- What the base file asks of its NetBase ------------------------------------------------------
  IPtr<IListeNetFormatterClass> GetListeFormateurs() override { return FListeFormateurs; }
  IPtr<IContexteSerialisation> GetContexteSerialisation() override { return FContexteSerialisation; }
  TCustomNetDonnee* ChercherNetDonneeFichier(const String& ANom) override;
  void SetFormateurTraduction(TNetFormatter* AFormateur) override { FFormateurTraduction = AFormateur; }
  Integer GetNombreNetDonnees() override { return static_cast<Integer>(FOrdreNetDonnees.size()); }
  String GetIdentifiantBase() override { return GetIdentifiant(); }
  void SetIdentifiantBase(const String& AIdentifiant) override { SetIdentifiant(AIdentifiant); }
  Cardinal GetOptionsBase() override { return FOptionsBase; }
  void SetOptionsBase(Cardinal AOptions) override { FOptionsBase = AOptions; }
  // The product known before reading (peeked header, writer class, source).
  TypeProduitBrenva GetProduit() override { return FProduit; }
  void SetProduit(TypeProduitBrenva AProduit) override { FProduit = AProduit; }
  TypeGenreApplicationBrenva GetGenreApplication() override;
  TypePaysDistribution GetPaysDistribution() override { return FPays; }
  void SetPaysDistribution(TypePaysDistribution APays) override { FPays = APays; }
  IPtr<IGestionSecretChiffrementSymetrique> GetGestionSecret() override;
  void SetGestionSecret(IGestionSecretChiffrementSymetrique* ASecret) override;
  void ApresLectureEntete() override { InstallerProxies(); }
  void FinLectureParametresBase() override { NotifierEvenement(evt_FinLectureParametresBase); }
  Byte GetModeOuverture() override { return FModeOuverture; }
  IPtr<IResultat> ExecuterCommandeLue(TCommandeModification* ACommande) override;

  // ---- Control of the base (receivers and transmission) -----------------------------------------
  Boolean GetRecepteursDefinis() const noexcept { return FRecepteursDefinis; }
  Boolean GetTransmissionModifications() override { return FTransmissionModifications; }
  // Tells the transmission observer when the flag becomes True.
  void SetTransmissionModifications(Boolean AValeur);
  void SetObservateurTransmission(IPtr<IInterface> AObservateur, std::function<void()> AAvertir);

  // ---- Virtual operations --------------------------------------------------------------------------
  virtual void DefinirRecepteursCommandes(IInterface* ARecepteur, IInterface* ARecepteurSecondaire);
  Boolean EstChargee() override { return AvecEtat(cEtatNetBaseChargee); }
  // Keeps the in-memory base and chooses its interlocutor again.
  virtual void SetBaseXi(TBaseXi* ABaseXi);
  virtual IPtr<IResultat> ControlerAvantLecture() { return nullptr; }
  virtual IPtr<IResultat> ControlerApresLecture(IProgression*) { return nullptr; }
  virtual void ApresChargement() {}
  virtual void AvantOuverture(const String&, IProgression*) {}
  // Creates the netdonnees of the base's version (the parameters here).
  virtual void CreerNetDonnees() { CreerNetDonneesParametres(); }
  virtual void CreerNetDonneesParametres() {}
  // Product, base cipher and file name of the source.
  virtual void CopierEtat(TNetBase* ASource);
  // Called with step 5 after a reading and 12 before a writing.
  virtual void ControlerBase(IPtr<IResultat>& AResultat, Integer AEtape) {
    (void)AResultat;
    (void)AEtape;
  }
  virtual void InitialiserBaseVide() {}
  // The decision on a peeked header: -1 refused (AResultat set), 0 none, 1 accepted.
  // Here: a header read (ACode 1) of a version newer than the program's on two
  // numbers is refused; nothing is ever accepted.
  virtual Integer VerifierVersionOuverture(Integer ACode, const TypeVersion& AVersion, TypeProduitBrenva AProduit,
                                           IPtr<IResultat>& AResultat);
  virtual TArray<String> GetNomsFichiersAnnexes() { return {}; }
  virtual Boolean AvecParametresUtilisateur(Boolean) { return false; }
  virtual void AvantEcriture(Boolean) {}
  Boolean CommandesSurConversionPermises() override { return false; }
  virtual Boolean PreparerLecture(Integer) { return true; }
  virtual Integer ApresLecture(const TypeVersion&, Integer, IProgression*) { return 1; }
  virtual void ApresEchecOuverture() {}
  // See the algorithm in the .cpp: converters, new identifier on an
  // incompatible upgrade, versions, netdonnees rebuilt for the new version.
  void PreparerConversion(const TypeVersion& AVersion, Boolean AFichierLu) override;
  TypeVersion GetVersionApplication() override;
  // The binding of the table of class AClasseXi, made by AFabrique, when the
  // base's version holds the table (its first version reached); otherwise the
  // table gets a persistence that only hands out Idents, and nil is answered.
  virtual TNetXi* CreerNetDonnee(TFabriqueNetXi AFabrique, TClass AClasseXi, const String& ANom,
                                 const TArray<Cardinal>& APremiereVersion, Integer ATailleMoyenne,
                                 Integer ACacheServeur, Boolean APersistanceChiffree,
                                 TypeSensibiliteDonnees ASensibilite);
  virtual IPtr<IResultat> InitialiserParametresUtilisateur() { return nullptr; }
  // Reads the user parameters from their stream (empty here).
  virtual void LireParametresUtilisateur(IFormatter* AFormateur, IProgression* AProgression) {
    (void)AFormateur;
    (void)AProgression;
  }
  // Fires evt_DebutEnregistrerParametresUtilisateur; writes nothing here.
  virtual IPtr<IResultat> EcrireParametresUtilisateur(IFormatter* AFormateur);
  virtual IPtr<IResultat> AvantLectureParametresUtilisateur() { return nullptr; }
  virtual IPtr<IResultat> ApresLectureParametresUtilisateur() { return nullptr; }
  // False while the creation value is 0; otherwise True unless state 24 is set.
  virtual Boolean TransactionEnCours();
  virtual Boolean ExisteTransaction() { return false; }
  // A plain flag, not a lock: False when a write is already in progress.
  virtual Boolean DebuterEcriture();
  virtual Boolean TerminerEcriture();

  // ---- Netdonnees ----------------------------------------------------------------------------------
  // Registers a netdonnee made for this base (the base owns it from then on).
  void EnregistrerNetDonnee(TCustomNetDonnee* ANetDonnee);
  // By a name read from a file (translated for the file's version when a
  // translator is set); nil when absent.
  TCustomNetDonnee* ChercherNetDonnee(const String& ANom);
  // Frees every netdonnee.
  void SupprimerNetDonnees();
  const std::vector<TNetXi*>& GetNetXi() const noexcept { return FNetXi; }
  const std::vector<TCustomNetDonnee*>& GetNetDonnees() const noexcept { return FOrdreNetDonnees; }
  // Translates a netdonnee name read from a file of an older version.
  void SetTraducteurNoms(std::function<String(const String&)> ATraducteur) { FTraducteurNoms = std::move(ATraducteur); }
  TDictionnaireConvertisseurs* GetConvertisseurs() override { return FConvertisseurs.get(); }
  void LibererConvertisseurs();

  // ---- Identifier -----------------------------------------------------------------------------------
  // Empty while the base is written as a client copy (state 10).
  String GetIdentifiant() const;
  // Also the in-memory base's name.
  void SetIdentifiant(const String& AIdentifiant);
  void NouvelIdentifiant(Boolean ANotifier);

  // ---- In-memory base and interlocutors ------------------------------------------------------------
  TBaseXi* GetBaseXi() const noexcept { return FBaseXi; }
  const IPtr<IChiffreurBase>& GetChiffreurBase() const noexcept { return FChiffreurBase; }
  const IPtr<IInterlocuteur>& GetInterlocuteur() const noexcept { return FInterlocuteur; }
  const IPtr<IInterlocuteur>& GetInterlocuteurSecondaire() const noexcept { return FInterlocuteurSecondaire; }
  // The previous one is told to stop and loses the target filter.
  void SetInterlocuteur(IPtr<IInterlocuteur> AInterlocuteur);
  void SetInterlocuteurSecondaire(IPtr<IInterlocuteur> AInterlocuteur);
  Integer GetCompteurSimulation() const noexcept { return FCompteurSimulation; }
  void IncrementerSimulation();
  void DecrementerSimulation();
  // The identifiers of the images of the base towards which commands flagged
  // with authorisation bit 18 may be sent (sorted).
  std::vector<TGUID>& CiblesImage() noexcept { return FCiblesImage; }
  IAbonneInterlocuteur* GetFiltreCibles() const noexcept { return FFiltreCibles.get(); }

  // ---- Work session, controllers, compaction ------------------------------------------------------
  const IPtr<ISessionDeTravail>& GetSignalModification() const noexcept { return FSignalModification; }
  void SetSignalModification(IPtr<ISessionDeTravail> ASession);
  void SetControleursPostLecture(std::vector<IPtr<IControleurPostLecture>> AControleurs);
  void SetControleursPreEcriture(std::vector<IPtr<IControleurPreEcriture>> AControleurs);
  // In registration order; a controller refuses by raising.
  void ControlerApresLecturePersonnalise();
  void ControlerAvantEcriture();
  const IPtr<ICompactageNetBase>& GetCompactage() const noexcept { return FCompactage; }
  void SetCompactage(IPtr<ICompactageNetBase> ACompactage);
  TVerificateurBase* GetVerificateur() const noexcept { return FVerificateur; }
  // The base owns it from then on (nil frees the current one).
  void InstallerVerificateur(TVerificateurBase* AVerificateur);

  // ---- File name, copies -----------------------------------------------------------------------------
  const String& GetNomFichier() const noexcept { return FNomFichier; }
  // Fires evt_NomBaseChange when the name changes.
  void SetNomFichier(const String& ANom);
  virtual String GetNomAffiche() { return String(); }
  TNetBase* GetSource() const noexcept { return FSource; }
  void SetSource(TNetBase* ASource) noexcept { FSource = ASource; }
  Boolean GetPubliee() const noexcept { return FPubliee; }
  void SetPubliee(Boolean APubliee) noexcept { FPubliee = APubliee; }
  Boolean GetConversionForcable() const noexcept { return FConversionForcable; }
  void SetConversionForcable(Boolean AValeur) noexcept { FConversionForcable = AValeur; }
  void SetContexteSerialisation(IPtr<IContexteSerialisation> AContexte);
  const IPtr<IFichierNetBase>& GetFichier() const noexcept { return FFichier; }
  const IPtr<IPersonnalisationNetBase>& GetPersonnalisation() const noexcept { return FPersonnalisation; }

  // ---- Transactions ----------------------------------------------------------------------------
  // Creates the base's transaction door over this NetBase and gives it to
  // the in-memory base (a base with transactions).
  void InstallerTransactions();
  TBaseXi* GetBaseXiHote() override { return FBaseXi; }
  Boolean EstDetachee() override { return (FOptions & cOptionNetBaseDetachee) != 0; }
  Boolean LectureFichierEnCours() override { return AvecEtat(cEtatNetBaseLectureFichier); }
  void DebuterSessionDeTravail() override;
  Boolean TransactionEnCoursNetBase() override { return TransactionEnCours(); }
  void SurChangementSimulation(Integer ACompteurSimulation) override;
  void EnregistrerBase() override;
  TLectureEcritureCommandesModifications* GetLectureEcritureCommandes() override { return FLecteurCommandes.get(); }
  // Locks the command reader's updates (streams from the main server are held
  // back) and tells the customisation.
  void VerrouillerMAJ();
  // Replays what was held back and unlocks, with the in-memory base's invokers.
  void DeverrouillerMAJ();
  TGUID GetIdentifiantPremierInterlocuteur() override;
  Integer GetRangBase() override { return FParametreCreation; }
  String GetNomFichierBase() override { return FNomFichier; }
  IPtr<IBaseTrans> GetBaseTransHote() override { return FBaseTrans; }
  IPtr<IGestionNetModifParametreBase> GetGestionNetModifParametreBase() override;

  // ---- Loading and saving ------------------------------------------------------------------------
  // The post-header hook: the in-memory base emptied, the service proxies
  // put in place again.
  virtual void InstallerProxies();
  // Opens and reads a base file. AModes empty: the customisation's modes.
  // A file refused by its header raises EExceptionNet with the reason. The
  // user (kind, identifier, client kind) is the one whose parameters are read.
  // AObservateurVerrou (nil: the base's own) is told each opening attempt;
  // ARecuperation is asked, once the file is open for writing, whether a
  // backup must be restored instead (EExceptionAbandonPourRecuperationBackup).
  void Ouvrir(IPtr<IResultat>& AResultat, const String& ANom, const std::vector<Byte>& AModes,
              IProgression* AProgression, Byte AGenreUtilisateur = 0, Integer AIdentUtilisateur = 0,
              Byte AGenreClient = 0, Boolean AModeSecret2 = false,
              IGestionResultatVerrouillageFichier* AObservateurVerrou = nullptr,
              IRecuperationBackupNetBase* ARecuperation = nullptr);
  // Reads a base carried by a formatter (AOptions bit 0: not the complete
  // base; bit 1: one sized block, otherwise the formatter's whole stream).
  // AFormateurUtilisateur (when given) carries the user parameters next;
  // AObservateurLecture is handed the formatter once the base is read.
  void LireDepuisFlux(IPtr<IResultat>& AResultat, IFormatter* AFormateur, IProgression* AProgression,
                      Integer AOptions, IFormatter* AFormateurUtilisateur = nullptr,
                      const std::function<void(IFormatter*)>& AObservateurLecture = {},
                      IContexteArticlesInitiaux* AContexteArticlesInitiaux = nullptr);
  // A new empty base: AInitialiseur (when given) fills the in-memory base.
  IPtr<IResultat> CreerBaseVide(const std::function<void(TBaseXi*)>& AInitialiseur, Boolean ANotifier,
                                Boolean AOptionBase1);
  // Creates the file of a new base, saves it, reads it back and saves again.
  IPtr<IResultat> CreerBase(const String& ANom, const std::vector<Byte>& AModes, IProgression* AProgression,
                            Byte AGenreUtilisateur = 0, Integer AIdentUtilisateur = 0, Byte AGenreClient = 0);
  // AModeEcriture 0, 1 or 2: the file observer gets nothing, the previous
  // content, or the new content. AParametresUtilisateur: 0 no user
  // parameters, 1 when AvecParametresUtilisateur(False) says so, 2 always.
  void Enregistrer(IPtr<IResultat>& AResultat, IProgression* AProgression, Byte AOptionSecret = 2,
                   Byte AModeEcriture = 0, Byte AParametresUtilisateur = 1, Byte AGenreUtilisateur = 0,
                   Integer AIdentUtilisateur = 0, Byte AGenreClient = 0);
  // The whole base into a byte stream.
  void EcrireDansFlux(IPtr<IResultat>& AResultat, TStream* AFlux, Integer AOptions, Byte AOptionSecret, Double ADate,
                      IProgression* AProgression);
  // Opens a damaged base, writes it into memory and reads it back.
  void Reparer(IPtr<IResultat>& AResultat, const String& ANom, const std::vector<Byte>& AModes,
               IProgression* AProgression, Byte AGenreUtilisateur = 0, Integer AIdentUtilisateur = 0,
               Byte AGenreClient = 0, Boolean AModeSecret2 = false,
               IGestionResultatVerrouillageFichier* AObservateurVerrou = nullptr,
               IRecuperationBackupNetBase* ARecuperation = nullptr);
  // A copy under another name, written by a detached copy of this NetBase;
  // ACopierAnnexes: the base's "UTILISATEURS" files are copied beside it;
  // ASupprimerAvant: the files of the new name are deleted first.
  IPtr<IResultat> EnregistrerSous(const String& ANouveauNom, Byte AOptionSecret, Double ADate,
                                  Boolean ACopierAnnexes = false, Boolean ASupprimerAvant = false);
  // A NetBase of the same class over the same in-memory base, detached (it
  // binds no table and touches neither the interlocutors nor the
  // serialisation context), with this base's identifier, options, product,
  // cipher, file name and version: for writing the base elsewhere. The
  // caller frees it (Detruire).
  TNetBase* CreerCopie();
  // The user parameters of the base file for one user, from the per-user
  // store; none stored (or unreadable): they are initialised instead.
  void LireParametresUtilisateurBase(Byte AGenreUtilisateur, Integer AIdentUtilisateur, Byte AGenreClient,
                                     IProgression* AProgression);
  // Stores the user parameters under the base file ANomBase for one user.
  void EnregistrerParametresUtilisateurBase(const String& ANomBase, Byte AGenreUtilisateur, Integer AIdentUtilisateur,
                                            Byte AGenreClient, IProgression* AProgression);
  // Appends the user parameters (a byte block of their own) to AFlux.
  void EcrireInfosUtilisateurDansFlux(IPtr<IResultat>& AResultat, TStream* AFlux);
  // Fires evt_InitialisationParametresUtilisateurs, then InitialiserParametresUtilisateur.
  IPtr<IResultat> InitialiserParametresUtilisateurBase();
  // The corrective patches of the customisation, forced when the conversion
  // is forced or the base is older than the program (two numbers).
  IPtr<IResultat> AppliquerPatches();
  // Makes sure the base file is open and valid (opened again when needed),
  // then copies its content into AFormateur (ADonnerFlux: as one sized block).
  void CopierFichierVersFormateur(IFormatter* AFormateur, Boolean ADonnerFlux);
  // After a failed opening: saves the user parameters when asked and
  // allowed, then closes the base.
  virtual void FermerApresEchec(Boolean AEnregistrer, Byte AGenreUtilisateur = 0, Integer AIdentUtilisateur = 0,
                                Byte AGenreClient = 0);
  // The observer of the opening attempts used when an opening names none.
  void SetObservateurVerrou(IPtr<IGestionResultatVerrouillageFichier> AObservateur);
  const IPtr<IGestionResultatVerrouillageFichier>& GetObservateurVerrou() const noexcept { return FObservateurVerrou; }
  virtual void Fermer();
  virtual Boolean SupprimerFichiers();

  // Versions set directly (the reading of a header, tests).
  void SetVersions(const TypeVersion& ABase, const TypeVersion& AFichierLu, const TypeVersion& AEcrite);

 protected:
  // A new NetBase of this class (the copies are made through it). Every
  // class derived from TNetBase answers its own: here, a derived class that
  // does not is refused (a plain NetBase would write a base without tables).
  virtual TNetBase* NouvelleInstance(Integer AParametreCreation, TBaseXi* ABaseXi, Byte AOptions,
                                     IInformationApplication* AInformationApplication,
                                     IPersonnalisationNetBase* APersonnalisation);
  // Told when state 5 is added or removed (the base file's partial sending).
  virtual void EnvoiPartielChange(Boolean) {}
  // Told after a flush is needed at the end of a write; raises on a failed flush.
  virtual Boolean ViderFichierSiNecessaire() { return false; }
  // Closes the base after a fatal write failure.
  virtual void FermerSurEchecEcriture();
  // Told of each netdonnee registered (the base file adds it to its list).
  virtual void NetDonneeEnregistree(TCustomNetDonnee*) {}
  void ChoisirInterlocuteurBaseXi();

  std::unique_ptr<TGestionnaireInvocateursMultiples> FInvocateurs;
  std::vector<TEvenementNetBase> FEvenements;
  Boolean FEcritureEnCours = false;
  IPtr<ISessionDeTravail> FSignalModification;
  Boolean FRecepteursDefinis = false;
  Boolean FTransmissionModifications = false;
  IPtr<IInterface> FObservateurTransmission;
  std::function<void()> FAvertirTransmission;
  IPtr<IContexteSerialisation> FContexteSerialisation;
  IPtr<ICompactageNetBase> FCompactage;
  IPtr<IInformationApplication> FInformationApplication;
  Cardinal FEtats = 0;
  Byte FOptions;
  String FIdentifiant;
  Cardinal FOptionsBase = 0;
  IPtr<IChiffreurBase> FChiffreurBase;
  std::function<String(const String&)> FTraducteurNoms;
  std::unique_ptr<TDictionnaireConvertisseurs> FConvertisseurs;
  TNetBase* FSource = nullptr;
  std::vector<IPtr<IControleurPostLecture>> FControleursPostLecture;
  std::vector<IPtr<IControleurPreEcriture>> FControleursPreEcriture;
  TBaseXi* FBaseXi = nullptr;
  Integer FParametreCreation;
  Boolean FConversionForcable = false;
  IPtr<IInterlocuteur> FInterlocuteur, FInterlocuteurSecondaire;
  Integer FCompteurSimulation = 0;
  std::vector<TNetXi*> FNetXi;
  TypeVersion FVersionBase, FVersionFichierLu, FVersionEcrite;
  TypeProduitBrenva FProduit{};
  TypeProduitBrenva FProduitFichier{};
  TypePaysDistribution FPays{};
  std::vector<TGUID> FCiblesImage;
  IPtr<IAbonneInterlocuteur> FFiltreCibles;
  String FNomFichier;
  std::map<String, TCustomNetDonnee*> FNetDonnees;
  std::vector<TCustomNetDonnee*> FOrdreNetDonnees;
  Boolean FPubliee = false;
  TVerificateurBase* FVerificateur = nullptr;
  IPtr<IPersonnalisationNetBase> FPersonnalisation;
  IPtr<IListeNetFormatterClass> FListeFormateurs;
  IPtr<IFichierNetBase> FFichier;
  TNetFormatter* FFormateurTraduction = nullptr;
  Byte FModeOuverture = 0;
  // A file is compacted at most once per opening: the converted file must open.
  Boolean FCompactageEnCours = false;
  IPtr<IBaseTrans> FBaseTrans;
  std::unique_ptr<TLectureEcritureCommandesModifications> FLecteurCommandes;
  IPtr<IGestionResultatVerrouillageFichier> FObservateurVerrou;

 private:
  // Reads the content through the file, whose bytes AFournisseur provides.
  void Lire(IPtr<IResultat>& AResultat, Byte AModeSecret, IFournisseurFluxLecture* AFournisseur,
            IProgression* AProgression);
  // The main loop runs during a reading: whatever it runs may not open, read
  // or write this base until the reading is over (EExceptionNet).
  void RefuserPendantLecture() const;
  // Tries the modes in order; False when all fail.
  Boolean OuvrirFichiers(const std::vector<Byte>& AModes, IGestionResultatVerrouillageFichier* AObservateurVerrou,
                         IRecuperationBackupNetBase* ARecuperation);
  // Options: bit 1 client copy, bit 2 keep the work session, bit 3 no
  // ControlerBase, bits 4 and 5 the file observer.
  void Ecrire(IPtr<IResultat>& AResultat, Integer AOptions, IFormatter* ACible, Byte AOptionSecret, Double ADate,
              IProgression* AProgression);
  void FermerBase();
  // The user parameters read from a stream (initialised when it holds none
  // or they cannot be read), with their events.
  void LireParametresUtilisateurDepuis(IFormatter* AFormateur, IProgression* AProgression);
  std::vector<Byte> ModesOuverture(const std::vector<Byte>& AModes);
};

// The filter of the base's first interlocutor: a notification flagged with
// authorisation bit 18 is sent only to the images listed in the base.
class TFiltreCiblesCommandesModification : public TObjetInterfacable, public virtual IAbonneInterlocuteur {
  CY_CLASSE(TFiltreCiblesCommandesModification, TObjetInterfacable)
  CY_INTERFACES(IAbonneInterlocuteur)
 public:
  explicit TFiltreCiblesCommandesModification(TNetBase* ANetBase) : FNetBase(ANetBase) {}
  void SurConnexion(IInterlocuteur*) override {}
  void SurDeconnexion(IInterlocuteur*) override {}
  void SurVerificationContraintesApplicatives(const TGUID&, std::unique_ptr<Exception>&) override {}
  void SurAjoutIdentifiantImage(const TGUID&) override {}
  void SurSuppressionIdentifiantImage(const TGUID& AIdentifiant) override;
  void SurTrace(const String&) override {}
  void SurErreur(IInterlocuteur*, const String&, Boolean) override {}
  void SurEnvoiNotification(IInterlocuteur* AInterlocuteur, const TGUID& AIdCible, Integer AAutorisations,
                            Boolean& AAutoriserEnvoi) override;
  void SurActivationConnecteur() override {}
  void SurDesactivationConnecteur() override {}
  void Oublier() noexcept { FNetBase = nullptr; }

 private:
  TNetBase* FNetBase;
};

}  // namespace cy
