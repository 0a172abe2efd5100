// Loading and saving of a NetBase: opening a base file (header peek, opening
// modes, reading, recovery by compaction or repair), reading a base carried
// by a stream, building a new base, saving, copies and repair, and the
// per-user parameters of a base.
#include <algorithm>

#include "dataengine/BaseXi.h"
#include "dataengine/CompactageNetBase.h"
#include "dataengine/DictionnaireConvertisseurs.h"
#include "dataengine/ExceptionsNet.h"
#include "dataengine/FichierNetBase.h"
#include "dataengine/FournisseurFluxLecture.h"
#include "dataengine/GestionnaireArticlesInitiaux.h"
#include "dataengine/InstanciateurBase.h"
#include "dataengine/LectureEcritureCommandesModifications.h"
#include "dataengine/ListePatcheursNetBase.h"
#include "dataengine/NetBase.h"
#include "dataengine/NetDonnee.h"
#include "dataengine/NetSessionDeTravail.h"
#include "dataengine/NetXi.h"
#include "dataengine/OuvertureFichierNetBase.h"
#include "dataengine/Verification.h"
#include "dataengine/XiClientServeur.h"
#include "foundation/base/Chaine.h"
#include "foundation/base/DateUtils.h"
#include "foundation/base/Format.h"
#include "foundation/base/Progression.h"
#include "foundation/base/Stream.h"
#include "foundation/runtime/BouclePrincipale.h"
#include "foundation/runtime/ConfigurationModeles.h"
#include "foundation/runtime/InformationApplication.h"
#include "foundation/runtime/ServicesApplication.h"
#include "foundation/security/ChiffreurBase.h"
#include "foundation/security/GestionSecretChiffrementSymetrique.h"
#include "foundation/serialisation/FichierReseau.h"
#include "foundation/serialisation/Resultat.h"
#include "foundation/system/BVDirectory.h"
#include "foundation/system/BVFile.h"
#include "foundation/system/BVPath.h"

namespace cy {

namespace detail_ChargementNetBase {

void Rassembler(const IPtr<IResultat>& ASous, IPtr<IResultat>& AResultat, const TResourceString& ATexte) {
  if (ASous) AjouterErreur(ASous.get(), AResultat, LoadResString(ATexte));
}

// The result carried by an exception, or an error with its message.
IPtr<IResultat> ResultatException(const std::exception& E) {
  if (auto* R = dynamic_cast<const IExceptionAvecResultat*>(&E))
    if (IPtr<IResultat> L = const_cast<IExceptionAvecResultat*>(R)->GetResultat()) return L;
  return CreerErreur(TexteException(E));
}

// Holds the in-memory base's events back for a scope.
class TEvenementsRetenus {
 public:
  explicit TEvenementsRetenus(TBaseXi* ABase) : FPublisher(ABase ? ABase->GetPublisher() : nullptr) {
    if (FPublisher) FPublisher->InhiberEvenementsBase();
  }
  ~TEvenementsRetenus() {
    if (FPublisher) FPublisher->DesinhiberEvenementsBase();
  }
  TEvenementsRetenus(const TEvenementsRetenus&) = delete;
  TEvenementsRetenus& operator=(const TEvenementsRetenus&) = delete;

 private:
  TPublisherBaseXi* FPublisher;
};

// Adds a state for a scope.
class TEtatTemporaire {
 public:
  TEtatTemporaire(TNetBase* N, Byte AEtat) : FNetBase(N), FEtat(AEtat), FAjoute(!N->AvecEtat(AEtat)) {
    if (FAjoute) N->AjouterEtat(AEtat);
  }
  ~TEtatTemporaire() {
    if (FAjoute) FNetBase->RetirerEtat(FEtat);
  }
  TEtatTemporaire(const TEtatTemporaire&) = delete;
  TEtatTemporaire& operator=(const TEtatTemporaire&) = delete;

 private:
  TNetBase* FNetBase;
  Byte FEtat;
  Boolean FAjoute;
};

// How often a long reading lets the main loop's services run.
constexpr Int64 cIntervalleBouclePrincipaleMs = 50;

// The progress of a reading: each step the base file takes (one per section)
// sets the display (when there is one) to the percent of the bytes read from
// the stream the file reads, and, on the thread that runs the main loop,
// lets the main-loop and idle services run (at most every 50 ms), so that a
// long loading keeps the program responsive. The rest goes to the display
// unchanged.
class TProgressionLecture : public TObjetInterfacable, public virtual IProgression {
  CY_CLASSE(TProgressionLecture, TObjetInterfacable)
  CY_INTERFACES(IProgression)
 public:
  TProgressionLecture(IProgression* ACible, IFichierNetBase* AFichier)
      : FCible(ACible), FFichier(AFichier), FProchainService(TickCount64() + cIntervalleBouclePrincipaleMs) {}
  bool EstInterrompu() override { return FCible && FCible->EstInterrompu(); }
  void NettoyerInterruption() override {
    if (FCible) FCible->NettoyerInterruption();
  }
  void SetTitre(const String& A) override {
    if (FCible) FCible->SetTitre(A);
  }
  void SetTexteInfo(const String& A) override {
    if (FCible) FCible->SetTexteInfo(A);
  }
  Integer GetValeur() override { return FCible ? FCible->GetValeur() : 0; }
  void SetValeur(Integer) override { Suivre(); }
  Integer GetValeurMin() override { return 0; }
  void SetValeurMin(Integer) override {}
  Integer GetValeurMax() override { return 100; }
  void SetValeurMax(Integer) override {
    if (FCible) FCible->SetValeurMax(100);
  }
  void Avancer(Integer) override { Suivre(); }
  TBVPatienceOptions GetOptions() override { return FCible ? FCible->GetOptions() : TBVPatienceOptions{}; }
  void SetOptions(TBVPatienceOptions A) override {
    if (FCible) FCible->SetOptions(A);
  }
  bool EstVisible() override { return FCible && FCible->EstVisible(); }
  TRectEcran GetScreenRect() override { return FCible ? FCible->GetScreenRect() : TRectEcran{}; }
  void Afficher() override {
    if (FCible) FCible->Afficher();
  }
  void Masquer() override {
    if (FCible) FCible->Masquer();
  }

 private:
  void Suivre() {
    if (FCible) {
      IFormatter* F = FFichier ? FFichier->GetFormateurOuvert() : nullptr;
      TStream* S = F ? F->GetFlux() : nullptr;
      const Int64 LTaille = S ? S->GetSize() : 0;
      if (LTaille > 0) FCible->SetValeur(static_cast<Integer>(S->GetPosition() * 100 / LTaille));
    }
    ServirBouclePrincipale();
  }
  void ServirBouclePrincipale() {
    if (!EstThreadBouclePrincipale() || !TServicesApplication::GetBouclePrincipaleActive()) return;
    const Int64 LMaintenant = TickCount64();
    if (LMaintenant < FProchainService) return;
    TServicesApplication::Invoquer(dsiBouclePrincApp);
    TServicesApplication::Invoquer(dsiIdle);
    FProchainService = TickCount64() + cIntervalleBouclePrincipaleMs;
  }

  IProgression* FCible;
  IFichierNetBase* FFichier;
  Int64 FProchainService;
};

// The verifier of the base stays idle while the base is being read (the
// main loop runs during a loading, and a half-read base is no base to check);
// it is given back its activity at the latest when the reading ends, however
// it ends, unless it went meanwhile.
class TVerificateurSuspendu {
 public:
  explicit TVerificateurSuspendu(TVerificateurBase* const& AChamp)
      : FChamp(AChamp), FVerificateur(AChamp && AChamp->GetActif() ? AChamp : nullptr) {
    if (FVerificateur) FVerificateur->SetActif(false);
  }
  ~TVerificateurSuspendu() {
    try {
      Reprendre();
    } catch (...) {
      // A verifier that cannot be woken stays idle; the reading's outcome stands.
    }
  }
  TVerificateurSuspendu(const TVerificateurSuspendu&) = delete;
  TVerificateurSuspendu& operator=(const TVerificateurSuspendu&) = delete;
  void Reprendre() {
    if (FVerificateur && FVerificateur == FChamp) FVerificateur->SetActif(true);
    FVerificateur = nullptr;
  }

 private:
  TVerificateurBase* const& FChamp;
  TVerificateurBase* FVerificateur;
};

// The user parameters' stream: the same UTF-8 binary form as everything else.
IPtr<IFormatter> FormateurParametresUtilisateur(TStream* AFlux) { return CreerFormateurBinaire(AFlux, false); }

}  // namespace detail_ChargementNetBase

using namespace detail_ChargementNetBase;

std::vector<Byte> TNetBase::ModesOuverture(const std::vector<Byte>& AModes) {
  if (!AModes.empty()) return AModes;
  std::vector<Byte> L;
  if (FPersonnalisation) FPersonnalisation->GetModesOuverture(L, this);
  if (L.empty()) L = {cModeOuvertureLectureEcriture};
  return L;
}

void TNetBase::InstallerProxies() {
  if (FBaseXi) FBaseXi->Vider();
  if (FPersonnalisation) FPersonnalisation->PreparerProxies(this);
  {
    TEvenementsRetenus LRetenus(FBaseXi);
    if (FBaseXi) FBaseXi->ReinitialiserParametres();
  }
  if (!AvecEtat(cEtatNetBaseReecritureReparation) && FPersonnalisation) {
    FPersonnalisation->RetirerProxies(this);
    FPersonnalisation->AjouterProxies(this);
  }
  NotifierEvenement(evt_GestionProxiesSurOuvertureBase);
}

IPtr<IResultat> TNetBase::InitialiserParametresUtilisateurBase() {
  NotifierEvenement(evt_InitialisationParametresUtilisateurs);
  return InitialiserParametresUtilisateur();
}

IPtr<IResultat> TNetBase::EcrireParametresUtilisateur(IFormatter*) {
  NotifierEvenement(evt_DebutEnregistrerParametresUtilisateur);
  return nullptr;
}

IPtr<IResultat> TNetBase::AppliquerPatches() {
  if (!FPersonnalisation) return nullptr;
  IPtr<IListePatcheursNetBase> LListe = InterfaceDe<IListePatcheursNetBase>(FPersonnalisation->GetPatcheurs(this));
  if (!LListe) return nullptr;
  const Boolean LForcer =
      AvecEtat(cEtatNetBaseConversionForcee) ||
      TypeVersion::Comparer(VersionDeuxNumeros(FVersionBase), VersionDeuxNumeros(GetVersionApplication())) < 0;
  IPtr<IResultat> LResultat;
  Rassembler(LListe->AppliquerPatchs(LForcer), LResultat, SPatchsCorrectifs);
  return LResultat;
}

// ---- Reading -------------------------------------------------------------------------------------

void TNetBase::RefuserPendantLecture() const {
  if (AvecEtat(cEtatNetBaseLectureFichier)) throw EExceptionNet(CreerErreur(LoadResString(SLectureEnCours)).get());
}

void TNetBase::Lire(IPtr<IResultat>& AResultat, Byte AModeSecret, IFournisseurFluxLecture* AFournisseur,
                    IProgression* AProgression) {
  if (!FFichier) throw EExceptionLectureFichier(CreerErreur(LoadResString(SErreurLectureBase)).get());
  if (FChiffreurBase && FChiffreurBase->NecessiteRechiffrement() && FSignalModification)
    FSignalModification->DebuterSession();
  NotifierEvenement(evt_AvantLectureDonnees);
  Rassembler(ControlerAvantLecture(), AResultat, SErreurLectureBase);
  auto* LGestion = Construire<TGestionArticlesInitiauxEtCommandes>(FBaseXi);
  FBaseXi->EnregistrerObjet(&TGestionArticlesInitiauxEtCommandes::ClassInfo(), LGestion, true);
  RetirerEtat(cEtatNetBaseChargee);
  // The main loop runs during the reading: command streams from the main
  // server are held back until the base stands (replayed at the unlock
  // below), and the verifier waits.
  if (FLecteurCommandes) FLecteurCommandes->VerrouillerMAJ();
  TVerificateurSuspendu LVerificateur(FVerificateur);
  IPtr<IProgression> LProgression(Construire<TProgressionLecture>(AProgression, FFichier.get()));
  {
    TEvenementsRetenus LRetenus(FBaseXi);
    AjouterEtat(cEtatNetBaseLectureFichier);
    std::vector<String> LClasses;
    try {
      IPtr<IResultat> R;
      AFournisseur->Preparer(FFichier.get());
      try {
        FFichier->Lire(R, AModeSecret, &LClasses, LProgression.get());
      } catch (...) {
        AFournisseur->Terminer(FFichier.get());
        throw;
      }
      AFournisseur->Terminer(FFichier.get());
      Rassembler(R, AResultat, SErreurLectureBase);
    } catch (...) {
      RetirerEtat(cEtatNetBaseLectureFichier);
      FBaseXi->DeEnregistrerObjet(&TGestionArticlesInitiauxEtCommandes::ClassInfo(), true);
      throw;
    }
    // Tables the file did not hold receive their initial articles.
    for (TXiClientServeur_* T : FBaseXi->Tables())
      if (std::find(LClasses.begin(), LClasses.end(), T->ClassName()) == LClasses.end())
        FBaseXi->InitialiserArticlesInitiaux(T->ClassType(), GetValeurArticlesInitiaux());
    FBaseXi->ViderValeursInterdites();
    if (FConvertisseurs) {
      IPtr<IErreur> E;
      FConvertisseurs->TraiterPostLecture(E);
      if (E) Rassembler(IPtr<IResultat>(static_cast<IResultat*>(E.get())), AResultat, SErreurLectureBase);
    }
    RetirerEtat(cEtatNetBaseLectureFichier);
    if (AvecEtat(cEtatNetBaseLectureDepuisFlux) && !AvecEtat(cEtatNetBaseFluxComplet) &&
        !AvecEtat(cEtatNetBaseReecritureReparation) && FPersonnalisation)
      FPersonnalisation->ApresChargementDepuisFlux(this, true);
    DeverrouillerMAJ();
    NotifierEvenement(evt_FinLectureDonnees);
    LVerificateur.Reprendre();
    if (FPersonnalisation && FPersonnalisation->AvecVerificateur())
      InstallerVerificateur(FPersonnalisation->CreerVerificateur(FBaseXi));
    IPtr<IResultat> LControle;
    ControlerBase(LControle, 5);
    Rassembler(LControle, AResultat, SErreurLectureBase);
    Rassembler(AppliquerPatches(), AResultat, SErreurLectureBase);
    FBaseXi->ExtensionProduit();
    Rassembler(ControlerApresLecture(AProgression), AResultat, SErreurLectureBase);
    FBaseXi->SetMode(1);
    AjouterEtat(cEtatNetBaseChargee);
  }
  NotifierEvenement(evt_ChargementBaseChange);
  LibererConvertisseurs();
  FBaseXi->DeEnregistrerObjet(&TGestionArticlesInitiauxEtCommandes::ClassInfo(), true);
  PreparerConversion(GetVersionApplication(), false);
}

Boolean TNetBase::OuvrirFichiers(const std::vector<Byte>& AModes, IGestionResultatVerrouillageFichier* AObservateurVerrou,
                                 IRecuperationBackupNetBase* ARecuperation) {
  IGestionResultatVerrouillageFichier* LObservateur = AObservateurVerrou ? AObservateurVerrou : FObservateurVerrou.get();
  for (std::size_t I = 0; I < AModes.size(); ++I) {
    const Byte LMode = AModes[I];
    FFichier->Fermer();
    Boolean LReussi = false;
    try {
      IPtr<IResultat> R;
      if (AvecEtat(cEtatNetBaseCreationFichier) || AvecEtat(6)) {
        R = FFichier->Existe() ? FFichier->Ouvrir(LMode, false) : FFichier->Creer(LMode);
      } else if (FFichier->Existe()) {
        R = FFichier->Ouvrir(LMode, false);
      } else if (AvecEtat(cEtatNetBaseEcritureFichierPropre)) {
        R = FFichier->Creer(LMode);
      }
      LReussi = !R;
    } catch (const std::exception&) {
      // This mode failed: the next one is tried.
    }
    if (LReussi) {
      FModeOuverture = LMode;
      if (LObservateur) LObservateur->SignalerOuverture(this, LMode);
      if (ARecuperation && LMode != cModeOuvertureLectureSeule && LMode != cModeOuvertureLectureSeuleExclusive) {
        String LBackup;
        if (ARecuperation->RecupererBackup(FFichier->GetNomFichier(), LBackup))
          throw EExceptionAbandonPourRecuperationBackup(LBackup, nullptr);
      }
      return true;
    }
    FFichier->Fermer();
    if (LObservateur)
      LObservateur->SignalerEchecOuverture(this, LMode, I + 1 < AModes.size() ? AModes[I + 1] : cModeOuvertureAucun,
                                           FFichier->GetNomFichier());
  }
  return false;
}

void TNetBase::FermerBase() {
  NotifierEvenement(evt_AvantFermetureBase);
  Fermer();
  NotifierEvenement(evt_ApresFermetureBase);
}

void TNetBase::FermerApresEchec(Boolean AEnregistrer, Byte AGenreUtilisateur, Integer AIdentUtilisateur,
                                Byte AGenreClient) {
  if (AEnregistrer && AvecParametresUtilisateur(false) && !FNomFichier.empty()) {
    try {
      EnregistrerParametresUtilisateurBase(FNomFichier, AGenreUtilisateur, AIdentUtilisateur, AGenreClient, nullptr);
    } catch (const std::exception&) {
      // The base closes whatever its user parameters do.
    }
  }
  if (FFichier) FFichier->Fermer();
  FermerBase();
}

void TNetBase::Fermer() {
  if (FPersonnalisation) {
    FPersonnalisation->AvantFermeture(this);
    FPersonnalisation->RetirerProxies(this);
  }
  if (FFichier) FFichier->Fermer();
  RetirerEtat(cEtatNetBaseChargee);
  if (FBaseXi) FBaseXi->SetMode(0);
  NotifierEvenement(evt_ChargementBaseChange);
  FNomFichier.clear();
}

void TNetBase::Ouvrir(IPtr<IResultat>& AResultat, const String& ANom, const std::vector<Byte>& AModes,
                      IProgression* AProgression, Byte AGenreUtilisateur, Integer AIdentUtilisateur,
                      Byte AGenreClient, Boolean AModeSecret2, IGestionResultatVerrouillageFichier* AObservateurVerrou,
                      IRecuperationBackupNetBase* ARecuperation) {
  RefuserPendantLecture();
  if (!FFichier || !FListeFormateurs) throw EExceptionNet(CreerErreur(LoadResString(SFichierInvalide)).get());
  SetIdentifiant(String());
  FOptionsBase = 0;
  FModeOuverture = cModeOuvertureAucun;
  // The header tells the version, the product and the secret before anything is read.
  const Byte LModeSecret = AModeSecret2 ? 2 : 1;
  TNetFormatterClass LClasse = nullptr;
  TypeVersion LVersion;
  TypeProduitBrenva LProduit{};
  IPtr<IGestionSecretChiffrementSymetrique> LSecret;
  const Integer LCode = FListeFormateurs->LireInfosFichier(LModeSecret, ANom, LClasse, LVersion, LProduit, LSecret);
  IPtr<IResultat> LRefus;
  const Integer LDecision = VerifierVersionOuverture(LCode, LVersion, LProduit, LRefus);
  if (LDecision < 0) throw EExceptionNet(LRefus.get());
  if (LDecision == 0) {
    const TResourceString* LTexte = nullptr;
    switch (LCode) {
      case 1:
      case -1: LTexte = &SFichierInvalide; break;
      case -2: LTexte = &SBaseEnCoursUtilisation; break;
      case -3: LTexte = &SFichierNExistePasNetBase; break;
      case -5: LTexte = &SDateLimiteSAV; break;
      default: LTexte = LCode < 0 ? &SFichierInvalide : nullptr; break;
    }
    if (LTexte) throw EExceptionNet(CreerErreur(LoadResString(*LTexte)).get());
  }
  if (LSecret) SetGestionSecret(LSecret.get());
  FProduit = LProduit;
  FProduitFichier = LProduit;
  PreparerConversion(LVersion, true);
  SetNomFichier(ANom);
  const std::vector<Byte> LModes = ModesOuverture(AModes);
  try {
    if (!OuvrirFichiers(LModes, AObservateurVerrou, ARecuperation))
      throw EExceptionNet(CreerErreur(LoadResString(SBaseEnCoursUtilisation)).get());
    InstallerProxies();
    PreparerLecture(0);
    if (AProgression) {
      const Boolean LConversion =
          VersionDeuxNumeros(FVersionBase) != VersionDeuxNumeros(GetVersionApplication()) ||
          AvecEtat(cEtatNetBaseConversionForcee);
      if (LConversion && FInformationApplication)
        AProgression->SetTitre(Format(LoadResString(SConversionBase),
                                      FInformationApplication->GetLibelleVersion(FVersionBase, 2, 0),
                                      FInformationApplication->GetLibelleVersion(GetVersionApplication(), 2, 0)));
      else
        AProgression->SetTitre(Format(LoadResString(SLectureBase), FNomFichier));
      // The display counts the percent of the file's bytes read.
      AProgression->SetValeur(0);
      AProgression->SetValeurMax(100);
      AProgression->Afficher();
    }
    {
      TEtatTemporaire LVerrouille(this, cEtatNetBaseLectureFichierVerrouille);
      IPtr<IResultat> R;
      IPtr<IFournisseurFluxLecture> LFournisseur(Construire<TFournisseurFluxLectureFichiersVerrouilles>());
      Lire(R, LModeSecret, LFournisseur.get(), AProgression);
      Rassembler(R, AResultat, SErreursLireBaseDepuisFichiers);
    }
    InitialiserParametresUtilisateurBase();
    if (AvecParametresUtilisateur(true))
      LireParametresUtilisateurBase(AGenreUtilisateur, AIdentUtilisateur, AGenreClient, AProgression);
    ControlerApresLecturePersonnalise();
    ApresLecture(FVersionBase, 0, AProgression);
    ApresChargement();
    NotifierEvenement(evt_FinLectureBase);
    if (FVerificateur) Rassembler(FVerificateur->VerifierFinLecture(), AResultat, SErreurLectureBase);
  } catch (const EExceptionLectureCommandesSurConversion& E) {
    // Commands an older version appended in a form this one cannot replay:
    // the file is rewritten by a converter when one accepts it, then opened again.
    IPtr<IResultat> LCause = ResultatException(E);
    FermerApresEchec(false);
    ApresEchecOuverture();
    RetirerEtat(cEtatNetBaseConversionForcee);
    if (AProgression) AProgression->Masquer();
    if (!FCompactage || FCompactageEnCours) throw EExceptionAbandonLecture(ErreurInconnue, LCause.get());
    if (!FCompactage->Compacter(ANom, FInformationApplication.get(), static_cast<Byte>(LProduit), LVersion, AProgression))
      throw EExceptionAbandonLecture(ErreurInconnue, LCause.get());
    FCompactageEnCours = true;
    try {
      Ouvrir(AResultat, ANom, AModes, AProgression, AGenreUtilisateur, AIdentUtilisateur, AGenreClient, AModeSecret2,
             AObservateurVerrou, ARecuperation);
    } catch (...) {
      FCompactageEnCours = false;
      throw;
    }
    FCompactageEnCours = false;
    return;
  } catch (const EExceptionLectureConflitCommandeCreationArticleInitial&) {
    FermerApresEchec(false);
    ApresEchecOuverture();
    if (AProgression) AProgression->Masquer();
    Reparer(AResultat, ANom, AModes, AProgression, AGenreUtilisateur, AIdentUtilisateur, AGenreClient, AModeSecret2,
            AObservateurVerrou, ARecuperation);
    return;
  } catch (...) {
    FermerApresEchec(false);
    ApresEchecOuverture();
    RetirerEtat(cEtatNetBaseConversionForcee);
    if (AProgression) AProgression->Masquer();
    throw;
  }
  RetirerEtat(cEtatNetBaseConversionForcee);
  if (AProgression) AProgression->Masquer();
}

void TNetBase::LireDepuisFlux(IPtr<IResultat>& AResultat, IFormatter* AFormateur, IProgression* AProgression,
                              Integer AOptions, IFormatter* AFormateurUtilisateur,
                              const std::function<void(IFormatter*)>& AObservateurLecture,
                              IContexteArticlesInitiaux* AContexteArticlesInitiaux) {
  RefuserPendantLecture();
  if (!FFichier) throw EExceptionLectureFichier(CreerErreur(LoadResString(SErreurLectureBase)).get());
  TEtatTemporaire LFlux(this, cEtatNetBaseLectureDepuisFlux);
  std::unique_ptr<TEtatTemporaire> LComplet;
  if ((AOptions & 1) == 0) LComplet = std::make_unique<TEtatTemporaire>(this, cEtatNetBaseFluxComplet);
  if (FBaseXi) FBaseXi->SetContexteArticlesInitiaux(IPtr<IContexteArticlesInitiaux>(AContexteArticlesInitiaux));
  // The base file (when open) stays open and locked aside while the stream is read.
  IPtr<IFournisseurFluxLecture> LFournisseur;
  if (AOptions & 2)
    LFournisseur = IPtr<IFournisseurFluxLecture>(Construire<TFournisseurFluxLectureFluxAgglomere>(AFormateur));
  else
    LFournisseur = IPtr<IFournisseurFluxLecture>(Construire<TFournisseurFluxLectureFluxMemoireBrut>(AFormateur));
  try {
    IPtr<IResultat> R;
    Lire(R, 0, LFournisseur.get(), AProgression);
    Rassembler(R, AResultat, SErreursLireBaseDepuisStream);
    if (AObservateurLecture) AObservateurLecture(AFormateur);
    if (AFormateurUtilisateur) {
      Rassembler(InitialiserParametresUtilisateurBase(), AResultat, SErreursInitialiserInfosUtilisateur);
      LireParametresUtilisateurDepuis(AFormateurUtilisateur, AProgression);
    }
    ControlerApresLecturePersonnalise();
    ApresChargement();
    NotifierEvenement(evt_FinLectureBase);
    if (FVerificateur) Rassembler(FVerificateur->VerifierFinLecture(), AResultat, SErreurLectureBase);
  } catch (...) {
    if (FBaseXi) FBaseXi->SetContexteArticlesInitiaux(nullptr);
    throw;
  }
  if (FBaseXi) FBaseXi->SetContexteArticlesInitiaux(nullptr);
}

// ---- User parameters -----------------------------------------------------------------------------

void TNetBase::LireParametresUtilisateurDepuis(IFormatter* AFormateur, IProgression* AProgression) {
  AvantLectureParametresUtilisateur();
  TStream* S = AFormateur ? AFormateur->GetFlux() : nullptr;
  if (AProgression) AProgression->SetTitre(LoadResString(SChargementParametresUtilisateur));
  Boolean LLus = false;
  if (S && S->Restant() > 0) {
    try {
      LireParametresUtilisateur(AFormateur, AProgression);
      LLus = true;
    } catch (const std::exception&) {
      // Parameters that cannot be read are initialised as if none were stored.
    }
  }
  if (!LLus) InitialiserParametresUtilisateurBase();
  NotifierEvenement(evt_FinLectureParametresUtilisateurs);
  ApresLectureParametresUtilisateur();
}

void TNetBase::LireParametresUtilisateurBase(Byte AGenreUtilisateur, Integer AIdentUtilisateur, Byte AGenreClient,
                                             IProgression* AProgression) {
  TBytes LOctets;
  try {
    LOctets = TGestionnaireFluxPersonnalisationsUtilisateur::RecupererFlux(
        FNomFichier, AGenreUtilisateur, static_cast<Cardinal>(AIdentUtilisateur), AGenreClient);
  } catch (const std::exception&) {
    // A store that cannot be read holds no parameters.
    LOctets.clear();
  }
  TBytesStream LFlux(std::move(LOctets));
  IPtr<IFormatter> F = FormateurParametresUtilisateur(&LFlux);
  LireParametresUtilisateurDepuis(F.get(), AProgression);
}

void TNetBase::EnregistrerParametresUtilisateurBase(const String& ANomBase, Byte AGenreUtilisateur,
                                                    Integer AIdentUtilisateur, Byte AGenreClient,
                                                    IProgression* AProgression) {
  if (AProgression) AProgression->SetTitre(LoadResString(SEnregistrementParametresUtilisateurs));
  TBytesStream LFlux;
  IPtr<IFormatter> F = FormateurParametresUtilisateur(&LFlux);
  // Parameters that could not be written whole are not stored over the previous ones.
  if (IPtr<IResultat> R = EcrireParametresUtilisateur(F.get())) throw EExceptionEcritureFichier(R.get());
  F = nullptr;
  TGestionnaireFluxPersonnalisationsUtilisateur::SauverFlux(LFlux.Bytes(), ANomBase, AGenreUtilisateur,
                                                          static_cast<Cardinal>(AIdentUtilisateur), AGenreClient);
}

void TNetBase::EcrireInfosUtilisateurDansFlux(IPtr<IResultat>& AResultat, TStream* AFlux) {
  try {
    TBytesStream LFlux;
    IPtr<IFormatter> F = FormateurParametresUtilisateur(&LFlux);
    IPtr<IResultat> R = EcrireParametresUtilisateur(F.get());
    F = nullptr;
    Rassembler(R, AResultat, SEcrireInfosUtilisateurDansStream);
    if (LFlux.GetSize() > 0) AFlux->WriteBuffer(LFlux.Memory(), LFlux.GetSize());
  } catch (const std::exception& E) {
    Rassembler(ResultatException(E), AResultat, SEcrireInfosUtilisateurDansStream);
  }
}

// ---- New bases -----------------------------------------------------------------------------------

IPtr<IResultat> TNetBase::CreerBaseVide(const std::function<void(TBaseXi*)>& AInitialiseur, Boolean ANotifier,
                                        Boolean AOptionBase1) {
  try {
    SetOptionBase1(AOptionBase1);
    if (FListeFormateurs) {
      IPtr<IGestionChiffrementAsymSecretChiffrementSymetrique> LServeur =
          InterfaceDe<IGestionChiffrementAsymSecretChiffrementSymetrique>(FListeFormateurs->GetSource());
      if (LServeur)
        SetGestionSecret(TGestionSecretChiffrementSymetrique::CreateNouveau(LServeur, TypeStrategieCertificatChiffrement{})
                             .get());
      if (TNetFormatterClass C = FListeFormateurs->GetClasseEcriture()) FProduit = C->GetProduitFichier();
    }
    PreparerConversion(GetVersionApplication(), true);
    {
      TEvenementsRetenus LRetenus(FBaseXi);
      InstallerProxies();
      if (AInitialiseur) AInitialiseur(FBaseXi);
      NouvelIdentifiant(false);
      FBaseXi->InitialiserArticlesInitiaux(nullptr, true);
      FBaseXi->ViderValeursInterdites();
      IPtr<IResultat> LControle;
      ControlerBase(LControle, 5);
      InitialiserBaseVide();
      FBaseXi->ApresCreationBase();
      InitialiserParametresUtilisateurBase();
      if (ANotifier) {
        FBaseXi->SetMode(1);
        AjouterEtat(cEtatNetBaseChargee);
      }
    }
    if (ANotifier) {
      if (FPersonnalisation && FPersonnalisation->AvecVerificateur())
        InstallerVerificateur(FPersonnalisation->CreerVerificateur(FBaseXi));
      NotifierEvenement(evt_ChargementBaseChange);
      ApresChargement();
      NotifierEvenement(evt_FinLectureDonnees);
      NotifierEvenement(evt_FinLectureBase);
      NotifierEvenement(evt_FinLectureParametresUtilisateurs);
    }
  } catch (...) {
    FermerBase();
    throw;
  }
  return nullptr;
}

IPtr<IResultat> TNetBase::CreerBase(const String& ANom, const std::vector<Byte>& AModes, IProgression* AProgression,
                                    Byte AGenreUtilisateur, Integer AIdentUtilisateur, Byte AGenreClient) {
  RefuserPendantLecture();
  IPtr<IResultat> LResultat;
  FNomFichier.clear();
  SetNomFichier(ANom);
  TEtatTemporaire LCreation(this, cEtatNetBaseCreationFichier);
  try {
    if (!OuvrirFichiers(ModesOuverture(AModes), nullptr, nullptr))
      throw EExceptionNet(CreerErreur(LoadResString(SBaseEnCoursUtilisation)).get());
    if (AProgression) {
      AProgression->SetTitre(Format(LoadResString(SCreationBase), ANom));
      AProgression->Afficher();
    }
    Enregistrer(LResultat, nullptr, 2, 0, 1, AGenreUtilisateur, AIdentUtilisateur, AGenreClient);
    InstallerProxies();
    PreparerLecture(0);
    {
      TEtatTemporaire LVerrouille(this, cEtatNetBaseLectureFichierVerrouille);
      IPtr<IFournisseurFluxLecture> LFournisseur(Construire<TFournisseurFluxLectureFichiersVerrouilles>());
      Lire(LResultat, 0, LFournisseur.get(), AProgression);
    }
    if (AvecParametresUtilisateur(true))
      LireParametresUtilisateurBase(AGenreUtilisateur, AIdentUtilisateur, AGenreClient, AProgression);
    try {
      ControlerApresLecturePersonnalise();
    } catch (EExceptionAbandonLecture& E) {
      // The refusal carries what the creation gathered so far.
      if (LResultat) {
        if (IPtr<IResultat> L = E.GetResultat())
          L->AjouterResultat(LResultat.get());
        else
          E.AjouterResultatParent(LResultat.get());
      }
      throw;
    }
    ApresLecture(FVersionBase, 0, AProgression);
    ApresChargement();
    NotifierEvenement(evt_FinLectureBase);
    NotifierEvenement(evt_FinLectureParametresUtilisateurs);
    FBaseXi->ApresCreationBase();
    Enregistrer(LResultat, nullptr, 2, 0, 1, AGenreUtilisateur, AIdentUtilisateur, AGenreClient);
    if (AProgression) AProgression->Masquer();
  } catch (...) {
    FermerApresEchec(false);
    ApresEchecOuverture();
    if (AProgression) AProgression->Masquer();
    throw;
  }
  return LResultat;
}

// ---- Writing -------------------------------------------------------------------------------------

void TNetBase::Ecrire(IPtr<IResultat>& AResultat, Integer AOptions, IFormatter* ACible, Byte AOptionSecret,
                      Double ADate, IProgression* AProgression) {
  RefuserPendantLecture();
  if (!FFichier) throw EExceptionEcritureFichier(CreerErreur(LoadResString(SErreurEcritureBase)).get());
  std::unique_ptr<TEtatTemporaire> LClient;
  if (AOptions & 2) LClient = std::make_unique<TEtatTemporaire>(this, cEtatNetBaseCopieClient);
  IPtr<IResultat> LErreur;
  Boolean LEtatPropre = false;
  try {
    ControlerAvantEcriture();
    AvantEcriture(ACible != nullptr);
    AjouterEtat(cEtatNetBaseEcriture);
    if (!ACible) {
      RetirerEtat(cEtatNetBaseModificationsNonEnregistrees);
      LEtatPropre = !AvecEtat(cEtatNetBaseEcritureFichierPropre);
      if (LEtatPropre) AjouterEtat(cEtatNetBaseEcritureFichierPropre);
      FVersionEcrite = FVersionBase;
    }
    if (AProgression) {
      AProgression->SetValeur(0);
      AProgression->SetValeurMax(static_cast<Integer>(FOrdreNetDonnees.size()) + 1);
    }
    NotifierEvenement(evt_AvantEcritureBase);
    if ((AOptions & 8) == 0) {
      IPtr<IResultat> LControle;
      ControlerBase(LControle, 12);
      Rassembler(LControle, LErreur, SErreurEcritureBase);
    }
    IPtr<IResultat> R;
    FFichier->Ecrire(R, ACible, AOptionSecret, ADate, ACible != nullptr && (AOptions & 1) != 0, (AOptions & 16) != 0,
                     (AOptions & 32) != 0, AProgression);
    Rassembler(R, LErreur, SErreurEcritureBase);
    if ((AOptions & 4) == 0 && FSignalModification && !LErreur) FSignalModification->TerminerSession();
    if (!ACible && FTransmissionModifications && FAvertirTransmission) FAvertirTransmission();
  } catch (const std::exception& E) {
    if (LEtatPropre) RetirerEtat(cEtatNetBaseEcritureFichierPropre);
    RetirerEtat(cEtatNetBaseEcriture);
    NotifierEvenement(evt_EchecEcritureBase);
    IPtr<IResultat> LTotal;
    AjouterErreur(ResultatException(E).get(), LTotal, LoadResString(SErreurEcritureBase));
    if (dynamic_cast<const EExceptionEcritureFichierPhysique*>(&E)) throw;
    throw EExceptionEcritureFichier(LTotal.get());
  }
  if (LEtatPropre) RetirerEtat(cEtatNetBaseEcritureFichierPropre);
  RetirerEtat(cEtatNetBaseEcriture);
  if (LErreur) {
    NotifierEvenement(evt_EchecEcritureBase);
    AjouterErreur(LErreur.get(), AResultat, LoadResString(SErreurEcritureBase));
    throw EExceptionEcritureFichier(LErreur.get());
  }
  NotifierEvenement(evt_ReussiteEcritureBase);
}

void TNetBase::Enregistrer(IPtr<IResultat>& AResultat, IProgression* AProgression, Byte AOptionSecret,
                           Byte AModeEcriture, Byte AParametresUtilisateur, Byte AGenreUtilisateur,
                           Integer AIdentUtilisateur, Byte AGenreClient) {
  RefuserPendantLecture();
  NotifierEvenement(evt_DebutEnregistrer);
  if (AProgression) AProgression->SetTitre(LoadResString(SEnregistrementBase));
  const Integer LOptions = AModeEcriture == 1 ? 16 : AModeEcriture == 2 ? 32 : 0;
  Ecrire(AResultat, LOptions, nullptr, AOptionSecret, 0.0, AProgression);
  if (AParametresUtilisateur == 2 || (AParametresUtilisateur == 1 && AvecParametresUtilisateur(false)))
    EnregistrerParametresUtilisateurBase(FNomFichier, AGenreUtilisateur, AIdentUtilisateur, AGenreClient, AProgression);
  NotifierEvenement(evt_FinEnregistrer);
}

void TNetBase::EcrireDansFlux(IPtr<IResultat>& AResultat, TStream* AFlux, Integer AOptions, Byte AOptionSecret,
                              Double ADate, IProgression* AProgression) {
  IPtr<IFormatter> F = CreerFormateurBinaire(AFlux, false);
  Ecrire(AResultat, AOptions, F.get(), AOptionSecret, ADate, AProgression);
}

void TNetBase::CopierFichierVersFormateur(IFormatter* AFormateur, Boolean ADonnerFlux) {
  Boolean LValide = false;
  if (FFichier) {
    try {
      FFichier->VerifierOuvert(true);
      LValide = FFichier->EstOuvertValide();
    } catch (const std::exception&) {
      LValide = false;
    }
  }
  if (!LValide) throw EExceptionEcritureFichier(CreerErreur(LoadResString(SEchecVerifierValiditeFichiers)).get());
  FFichier->CopierContenuVers(AFormateur, ADonnerFlux);
}

void TNetBase::Reparer(IPtr<IResultat>& AResultat, const String& ANom, const std::vector<Byte>& AModes,
                       IProgression* AProgression, Byte AGenreUtilisateur, Integer AIdentUtilisateur,
                       Byte AGenreClient, Boolean AModeSecret2, IGestionResultatVerrouillageFichier* AObservateurVerrou,
                       IRecuperationBackupNetBase* ARecuperation) {
  RefuserPendantLecture();
  TBytesStream LMemoire;
  {
    TEtatTemporaire E17(this, cEtatNetBaseArticlesInitiauxForces), E19(this, 19), E21(this, 21);
    if (AProgression) {
      AProgression->SetTitre(LoadResString(SChargementBaseEnCours));
      TBVPatienceOptions LOptions = AProgression->GetOptions();
      LOptions.Include(BVPOInfoSecondaire);
      AProgression->SetOptions(LOptions);
      AProgression->SetTexteInfo(LoadResString(SDetectionProblemesCorrection));
    }
    Ouvrir(AResultat, ANom, AModes, AProgression, AGenreUtilisateur, AIdentUtilisateur, AGenreClient, AModeSecret2,
           AObservateurVerrou, ARecuperation);
    if (AProgression) AProgression->SetTitre(LoadResString(SEcritureBaseEnCours));
    EcrireDansFlux(AResultat, &LMemoire, 0, 2, 0.0, nullptr);
  }
  TEtatTemporaire E18(this, 18), E9(this, cEtatNetBaseReecritureReparation), E20(this, 20);
  if (AProgression) AProgression->SetTitre(LoadResString(SChargementBaseEnCours));
  LMemoire.SetPosition(0);
  IPtr<IFormatter> F = CreerFormateurBinaire(&LMemoire, false);
  // The base file stays open and locked aside while the rewritten base is read.
  LireDepuisFlux(AResultat, F.get(), AProgression, 0);
  if (AvecParametresUtilisateur(true))
    LireParametresUtilisateurBase(AGenreUtilisateur, AIdentUtilisateur, AGenreClient, AProgression);
}

// ---- Copies --------------------------------------------------------------------------------------

namespace detail_ChargementNetBase {

// The "UTILISATEURS" folder of a base ("<folder>/<name without
// extension>/UTILISATEURS"), where the per-user store keeps its files.
String DossierUtilisateursBase(const String& ANomBase) {
  if (ANomBase.empty()) return String();
  const String LUtil = TGestionnaireFluxPersonnalisationsUtilisateur::NomFichier(ANomBase, 0, 0, 0, u"util");
  String LDossier = TPath::GetDirectoryName(LUtil);  // ".../<base>/UTILISATEURS/"
  if (!LDossier.empty()) LDossier.pop_back();
  return LDossier;
}

// Copies the files of the base's "UTILISATEURS" folder beside the new name;
// the error of the first copy that fails, or nil.
IPtr<IResultat> CopierAnnexes(const String& AAncienNom, const String& ANouveauNom) {
  const String LSource = DossierUtilisateursBase(AAncienNom);
  const String LAncienDossier = TPath::GetDirectoryName(LSource);
  const String LNouveauDossier = TPath::GetDirectoryName(DossierUtilisateursBase(ANouveauNom));
  if (LSource.empty() || !TDirectory::Exists(LSource)) return nullptr;
  // The folder of the base itself, without its trailing separator.
  const String LAncien = LAncienDossier.substr(0, LAncienDossier.empty() ? 0 : LAncienDossier.size() - 1);
  const String LNouveau = LNouveauDossier.substr(0, LNouveauDossier.empty() ? 0 : LNouveauDossier.size() - 1);
  for (const String& N : TDirectory::GetFiles(LSource, u"*", true)) {
    const String LFichier = LSource + u"/" + N;
    String LCible = LFichier;
    const auto P = LCible.find(LAncien);
    if (P != String::npos) LCible.replace(P, LAncien.size(), LNouveau);
    if (SameText(LCible, LFichier)) continue;
    TBytes LOctets;
    Boolean LCopie = TFile::TryLireTout(LFichier, LOctets) && TDirectory::CreateDirectory(TPath::GetDirectoryName(LCible), 0700);
    if (LCopie) {
      try {
        TFile::EcrireAtomique(LCible, LOctets, 0600);
      } catch (const std::exception&) {
        LCopie = false;
      }
    }
    if (!LCopie) return CreerErreur(Format(LoadResString(SErreurCopieFichierAnnexe), LFichier, LCible));
  }
  return nullptr;
}

}  // namespace detail_ChargementNetBase

IPtr<IResultat> TNetBase::EnregistrerSous(const String& ANouveauNom, Byte AOptionSecret, Double ADate,
                                          Boolean ACopierAnnexes, Boolean ASupprimerAvant) {
  try {
    RefuserPendantLecture();
    const String LMoi = FFichier ? FFichier->GetNomFichier() : FNomFichier;
    if (SameText(ANouveauNom, LMoi) || SameText(ANouveauNom, FNomFichier))
      return CreerErreur(Format(LoadResString(SCopieNomOrigine), ANouveauNom));
    try {
      ControlerAvantEcriture();
    } catch (const EExceptionControlePreEcriture& E) {
      return CreerErreur(E.Message());
    }
    TNetBase* LCopie = CreerCopie();
    IPtr<IResultat> LResultat;
    try {
      const IPtr<IFichierNetBase>& LFichier = LCopie->GetFichier();
      if (!LFichier) throw EExceptionEcritureFichier(CreerErreur(LoadResString(SErreurEcritureBase)).get());
      LCopie->SetNomFichier(ANouveauNom);
      if (ASupprimerAvant && LFichier->Existe() && !LCopie->SupprimerFichiers()) {
        LResultat = CreerErreur(LoadResString(SSuppressionMemeNomImpossible));
      } else if (IPtr<IResultat> R = LFichier->Creer(cModeOuvertureLectureEcriture)) {
        LResultat = R;
      } else {
        LCopie->AvantEcriture(true);
        IPtr<IResultat> LControle;
        LCopie->ControlerBase(LControle, 12);
        Boolean LEcrit = false;
        try {
          LFichier->Ecrire(LResultat, nullptr, AOptionSecret, ADate, false, false, false, nullptr);
          LEcrit = !LResultat;
        } catch (...) {
          LFichier->Fermer();
          LFichier->SupprimerFichier();
          throw;
        }
        LFichier->Fermer();
        if (!LEcrit) LFichier->SupprimerFichier();
      }
    } catch (...) {
      LCopie->Detruire();
      throw;
    }
    const String LNouveauComplet = LCopie->GetFichier()->GetNomFichier();
    LCopie->Detruire();
    if (!LResultat && ACopierAnnexes && FFichier && FFichier->EstOuvertValide() && !SameText(LNouveauComplet, LMoi))
      LResultat = CopierAnnexes(LMoi, LNouveauComplet);
    return LResultat;
  } catch (const std::exception& E) {
    return CreerErreur(TexteException(E));
  }
}

Boolean TNetBase::SupprimerFichiers() {
  if (!FFichier) return false;
  FFichier->Fermer();
  const Boolean R = FFichier->SupprimerFichier();
  if (R) {
    const String LDossier = DossierUtilisateursBase(FFichier->GetNomFichier());
    if (!LDossier.empty() && TDirectory::Exists(LDossier))
      for (const String& N : TDirectory::GetFiles(LDossier, u"*", true)) TFile::Delete(LDossier + u"/" + N);
  }
  return R;
}

}  // namespace cy
