// Loading and saving of a NetBase: opening a base file (header peek, opening
// modes, reading, recovery by compaction or repair), reading a base carried
// by a stream, building a new base, saving, copies and repair.
#include <algorithm>

#include "dataengine/BaseXi.h"
#include "dataengine/CompactageNetBase.h"
#include "dataengine/DictionnaireConvertisseurs.h"
#include "dataengine/ExceptionsNet.h"
#include "dataengine/FichierNetBase.h"
#include "dataengine/InstanciateurBase.h"
#include "dataengine/NetBase.h"
#include "dataengine/NetDonnee.h"
#include "dataengine/NetSessionDeTravail.h"
#include "dataengine/NetXi.h"
#include "dataengine/Verification.h"
#include "dataengine/XiClientServeur.h"
#include "foundation/base/Format.h"
#include "foundation/base/Progression.h"
#include "foundation/base/Stream.h"
#include "foundation/runtime/InformationApplication.h"
#include "foundation/security/ChiffreurBase.h"
#include "foundation/security/GestionSecretChiffrementSymetrique.h"
#include "foundation/serialisation/FichierReseau.h"
#include "foundation/serialisation/Resultat.h"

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

// The progress of a reading as the percent of the file's bytes read: each
// step the base file takes (one per section) sets the display to where its
// stream stands; the rest goes to the display unchanged.
class TProgressionOctetsLus : public TObjetInterfacable, public virtual IProgression {
  CY_CLASSE(TProgressionOctetsLus, TObjetInterfacable)
  CY_INTERFACES(IProgression)
 public:
  TProgressionOctetsLus(IProgression* ACible, IFichierNetBase* AFichier) : FCible(ACible), FFichier(AFichier) {}
  bool EstInterrompu() override { return FCible->EstInterrompu(); }
  void NettoyerInterruption() override { FCible->NettoyerInterruption(); }
  void SetTitre(const String& A) override { FCible->SetTitre(A); }
  void SetTexteInfo(const String& A) override { FCible->SetTexteInfo(A); }
  Integer GetValeur() override { return FCible->GetValeur(); }
  void SetValeur(Integer) override { Suivre(); }
  Integer GetValeurMin() override { return 0; }
  void SetValeurMin(Integer) override {}
  Integer GetValeurMax() override { return 100; }
  void SetValeurMax(Integer) override { FCible->SetValeurMax(100); }
  void Avancer(Integer) override { Suivre(); }
  TBVPatienceOptions GetOptions() override { return FCible->GetOptions(); }
  void SetOptions(TBVPatienceOptions A) override { FCible->SetOptions(A); }
  bool EstVisible() override { return FCible->EstVisible(); }
  TRectEcran GetScreenRect() override { return FCible->GetScreenRect(); }
  void Afficher() override { FCible->Afficher(); }
  void Masquer() override { FCible->Masquer(); }

 private:
  void Suivre() {
    IFormatter* F = FFichier ? FFichier->GetFormateurOuvert() : nullptr;
    TStream* S = F ? F->GetFlux() : nullptr;
    const Int64 LTaille = S ? S->GetSize() : 0;
    if (LTaille > 0) FCible->SetValeur(static_cast<Integer>(S->GetPosition() * 100 / LTaille));
  }

  IProgression* FCible;
  IFichierNetBase* FFichier;
};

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

void TNetBase::InitialiserParametresUtilisateurBase() {
  NotifierEvenement(evt_InitialisationParametresUtilisateurs);
  InitialiserParametresUtilisateur();
}

// ---- Reading -------------------------------------------------------------------------------------

void TNetBase::Lire(IPtr<IResultat>& AResultat, Byte AModeSecret, IProgression* AProgression) {
  if (!FFichier) throw EExceptionLectureFichier(CreerErreur(LoadResString(SErreurLectureBase)).get());
  if (FChiffreurBase && FChiffreurBase->NecessiteRechiffrement() && FSignalModification)
    FSignalModification->DebuterSession();
  NotifierEvenement(evt_AvantLectureDonnees);
  Rassembler(ControlerAvantLecture(), AResultat, SErreurLectureBase);
  auto* LGestion = Construire<TGestionArticlesInitiauxEtCommandes>(FBaseXi);
  FBaseXi->EnregistrerObjet(&TGestionArticlesInitiauxEtCommandes::ClassInfo(), LGestion, true);
  RetirerEtat(cEtatNetBaseChargee);
  {
    TEvenementsRetenus LRetenus(FBaseXi);
    AjouterEtat(cEtatNetBaseLectureFichier);
    std::vector<String> LClasses;
    try {
      IPtr<IResultat> R;
      FFichier->Lire(R, AModeSecret, &LClasses, AProgression);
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
    NotifierEvenement(evt_FinLectureDonnees);
    if (FPersonnalisation && FPersonnalisation->AvecVerificateur())
      InstallerVerificateur(FPersonnalisation->CreerVerificateur(FBaseXi));
    IPtr<IResultat> LControle;
    ControlerBase(LControle, 5);
    Rassembler(LControle, AResultat, SErreurLectureBase);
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

void TNetBase::LireCopieMemoire(IPtr<IResultat>& AResultat, Byte AModeSecret, IProgression* AProgression) {
  // The whole file is read at once into memory and the content parsed from
  // there (a file stream would cost system calls for every field). The open
  // file is set aside, still open and locked, while the copy is read, then
  // put back, so no other process can take the file in between.
  IFormatter* F = FFichier->GetFormateurOuvert();
  TStream* S = F ? F->GetFlux() : nullptr;
  if (!S) {
    Lire(AResultat, AModeSecret, AProgression);
    return;
  }
  S->SetPosition(0);
  const Int64 LTaille = S->GetSize();
  // Read straight into the memory stream's bytes, without a staging buffer.
  auto* LMemoire = new TBytesStream();
  LMemoire->SetSize(LTaille);
  if (LTaille > 0) S->ReadBuffer(LMemoire->Memory(), LTaille);
  LMemoire->SetPosition(0);
  TFichierReseau* LDisque = FFichier->EchangerFichierOuvert(Construire<TFichierReseau>(LMemoire, true));
  // The memory copy goes (freed by SetFichierOuvert) and the file comes back
  // at its start, whatever the read did.
  auto Retablir = [&] {
    FFichier->SetFichierOuvert(LDisque);
    S->SetPosition(0);
  };
  try {
    Lire(AResultat, AModeSecret, AProgression);
  } catch (...) {
    Retablir();
    throw;
  }
  Retablir();
}

Boolean TNetBase::OuvrirFichiers(const std::vector<Byte>& AModes) {
  for (Byte LMode : AModes) {
    FFichier->Fermer();
    try {
      IPtr<IResultat> R;
      if (AvecEtat(cEtatNetBaseCreationFichier) || AvecEtat(6)) {
        R = FFichier->Existe() ? FFichier->Ouvrir(LMode, false) : FFichier->Creer(LMode);
      } else if (FFichier->Existe()) {
        R = FFichier->Ouvrir(LMode, false);
      } else if (AvecEtat(cEtatNetBaseEcritureFichierPropre)) {
        R = FFichier->Creer(LMode);
      }
      if (!R) {
        FModeOuverture = LMode;
        return true;
      }
    } catch (const std::exception&) {
      // This mode failed: the next one is tried.
    }
    FFichier->Fermer();
  }
  return false;
}

void TNetBase::FermerBase() {
  NotifierEvenement(evt_AvantFermetureBase);
  Fermer();
  NotifierEvenement(evt_ApresFermetureBase);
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
                      IProgression* AProgression, Boolean AModeSecret2) {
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
    if (!OuvrirFichiers(LModes))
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
      AProgression->SetValeur(0);
      AProgression->SetValeurMax(100);
      AProgression->Afficher();
    }
    {
      TEtatTemporaire LVerrouille(this, cEtatNetBaseLectureFichierVerrouille);
      IPtr<IResultat> R;
      IPtr<IProgression> LOctets;
      if (AProgression) LOctets = IPtr<IProgression>(Construire<TProgressionOctetsLus>(AProgression, FFichier.get()));
      LireCopieMemoire(R, LModeSecret, LOctets.get());
      Rassembler(R, AResultat, SErreursLireBaseDepuisFichiers);
    }
    InitialiserParametresUtilisateurBase();
    ControlerApresLecturePersonnalise();
    ApresLecture(FVersionBase, 0, AProgression);
    ApresChargement();
    NotifierEvenement(evt_FinLectureBase);
    if (FVerificateur) Rassembler(FVerificateur->VerifierFinLecture(), AResultat, SErreurLectureBase);
  } catch (const EExceptionLectureCommandesSurConversion& E) {
    // Commands an older version appended in a form this one cannot replay:
    // the file is rewritten by a converter when one accepts it, then opened again.
    IPtr<IResultat> LCause = ResultatException(E);
    FermerBase();
    ApresEchecOuverture();
    RetirerEtat(cEtatNetBaseConversionForcee);
    if (AProgression) AProgression->Masquer();
    if (!FCompactage || FCompactageEnCours) throw EExceptionAbandonLecture(ErreurInconnue, LCause.get());
    if (!FCompactage->Compacter(ANom, FInformationApplication.get(), static_cast<Byte>(LProduit), LVersion, AProgression))
      throw EExceptionAbandonLecture(ErreurInconnue, LCause.get());
    FCompactageEnCours = true;
    try {
      Ouvrir(AResultat, ANom, AModes, AProgression, AModeSecret2);
    } catch (...) {
      FCompactageEnCours = false;
      throw;
    }
    FCompactageEnCours = false;
    return;
  } catch (const EExceptionLectureConflitCommandeCreationArticleInitial&) {
    FermerBase();
    ApresEchecOuverture();
    if (AProgression) AProgression->Masquer();
    Reparer(AResultat, ANom, AModes, AProgression, AModeSecret2);
    return;
  } catch (...) {
    FermerBase();
    ApresEchecOuverture();
    RetirerEtat(cEtatNetBaseConversionForcee);
    if (AProgression) AProgression->Masquer();
    throw;
  }
  RetirerEtat(cEtatNetBaseConversionForcee);
  if (AProgression) AProgression->Masquer();
}

void TNetBase::LireDepuisFlux(IPtr<IResultat>& AResultat, IFormatter* AFormateur, IProgression* AProgression,
                              Integer AOptions) {
  if (!FFichier) throw EExceptionLectureFichier(CreerErreur(LoadResString(SErreurLectureBase)).get());
  TEtatTemporaire LFlux(this, cEtatNetBaseLectureDepuisFlux);
  std::unique_ptr<TEtatTemporaire> LComplet;
  if ((AOptions & 1) == 0) LComplet = std::make_unique<TEtatTemporaire>(this, cEtatNetBaseFluxComplet);
  // The content goes through a memory file put in place of the base file.
  FFichier->Fermer();
  auto* LMemoire = new TBytesStream();
  if (AOptions & 2) {
    const Integer LTaille = AFormateur->ReadInteger();
    TStream* S = AFormateur->GetFlux();
    if (LTaille < 0 || (S && LTaille > S->Restant()))
      throw EExceptionLectureStream(CreerErreur(LoadResString(SErreursLireBaseDepuisStream)).get());
    TBytes LOctets(static_cast<std::size_t>(LTaille));
    if (LTaille > 0) AFormateur->ReadBuffer(LOctets.data(), LTaille);
    LMemoire->Write(LOctets.data(), LTaille);
  } else if (TStream* S = AFormateur->GetFlux()) {
    const Int64 LReste = S->Restant();
    TBytes LOctets(static_cast<std::size_t>(LReste));
    if (LReste > 0) S->ReadBuffer(LOctets.data(), LReste);
    LMemoire->Write(LOctets.data(), LReste);
  }
  LMemoire->SetPosition(0);
  FFichier->SetFichierOuvert(Construire<TFichierReseau>(LMemoire, true));
  try {
    IPtr<IResultat> R;
    Lire(R, 0, AProgression);
    Rassembler(R, AResultat, SErreursLireBaseDepuisStream);
    ControlerApresLecturePersonnalise();
    ApresChargement();
    NotifierEvenement(evt_FinLectureBase);
    if (FVerificateur) Rassembler(FVerificateur->VerifierFinLecture(), AResultat, SErreurLectureBase);
  } catch (...) {
    FFichier->Fermer();
    throw;
  }
  FFichier->Fermer();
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

IPtr<IResultat> TNetBase::CreerBase(const String& ANom, const std::vector<Byte>& AModes, IProgression* AProgression) {
  IPtr<IResultat> LResultat;
  FNomFichier.clear();
  SetNomFichier(ANom);
  TEtatTemporaire LCreation(this, cEtatNetBaseCreationFichier);
  try {
    if (!OuvrirFichiers(ModesOuverture(AModes)))
      throw EExceptionNet(CreerErreur(LoadResString(SBaseEnCoursUtilisation)).get());
    if (AProgression) {
      AProgression->SetTitre(Format(LoadResString(SCreationBase), ANom));
      AProgression->Afficher();
    }
    Enregistrer(LResultat, nullptr, 2, 0);
    InstallerProxies();
    PreparerLecture(0);
    {
      TEtatTemporaire LVerrouille(this, cEtatNetBaseLectureFichierVerrouille);
      LireCopieMemoire(LResultat, 0, AProgression);
    }
    ControlerApresLecturePersonnalise();
    ApresLecture(FVersionBase, 0, AProgression);
    ApresChargement();
    NotifierEvenement(evt_FinLectureBase);
    NotifierEvenement(evt_FinLectureParametresUtilisateurs);
    FBaseXi->ApresCreationBase();
    Enregistrer(LResultat, nullptr, 2, 0);
    if (AProgression) AProgression->Masquer();
  } catch (...) {
    if (FFichier) FFichier->Fermer();
    FermerBase();
    ApresEchecOuverture();
    if (AProgression) AProgression->Masquer();
    throw;
  }
  return LResultat;
}

// ---- Writing -------------------------------------------------------------------------------------

void TNetBase::Ecrire(IPtr<IResultat>& AResultat, Integer AOptions, IFormatter* ACible, Byte AOptionSecret,
                      Double ADate, IProgression* AProgression) {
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
                           Byte AModeEcriture) {
  NotifierEvenement(evt_DebutEnregistrer);
  if (AProgression) AProgression->SetTitre(LoadResString(SEnregistrementBase));
  const Integer LOptions = AModeEcriture == 1 ? 16 : AModeEcriture == 2 ? 32 : 0;
  Ecrire(AResultat, LOptions, nullptr, AOptionSecret, 0.0, AProgression);
  NotifierEvenement(evt_FinEnregistrer);
}

void TNetBase::EcrireDansFlux(IPtr<IResultat>& AResultat, TStream* AFlux, Integer AOptions, Byte AOptionSecret,
                              Double ADate, IProgression* AProgression) {
  IPtr<IFormatter> F = CreerFormateurBinaire(AFlux, false);
  Ecrire(AResultat, AOptions, F.get(), AOptionSecret, ADate, AProgression);
}

void TNetBase::Reparer(IPtr<IResultat>& AResultat, const String& ANom, const std::vector<Byte>& AModes,
                       IProgression* AProgression, Boolean AModeSecret2) {
  TBytesStream LMemoire;
  {
    TEtatTemporaire E17(this, cEtatNetBaseArticlesInitiauxForces), E19(this, 19), E21(this, 21);
    if (AProgression) {
      AProgression->SetTitre(LoadResString(SChargementBaseEnCours));
      AProgression->SetTexteInfo(LoadResString(SDetectionProblemesCorrection));
    }
    Ouvrir(AResultat, ANom, AModes, AProgression, AModeSecret2);
    if (AProgression) AProgression->SetTitre(LoadResString(SEcritureBaseEnCours));
    EcrireDansFlux(AResultat, &LMemoire, 0, 2, 0.0, nullptr);
  }
  TEtatTemporaire E18(this, 18), E9(this, cEtatNetBaseReecritureReparation), E20(this, 20);
  if (AProgression) AProgression->SetTitre(LoadResString(SChargementBaseEnCours));
  LMemoire.SetPosition(0);
  IPtr<IFormatter> F = CreerFormateurBinaire(&LMemoire, false);
  // The open file stays the base's file: the stream is read, then the file is opened again.
  LireDepuisFlux(AResultat, F.get(), AProgression, 0);
  OuvrirFichiers({FModeOuverture});
}

IPtr<IResultat> TNetBase::EnregistrerSous(const String& ANouveauNom, Byte AOptionSecret, Double ADate) {
  try {
    String LMoi = FFichier ? FFichier->GetNomFichier() : FNomFichier;
    auto Minuscules = [](String S) {
      for (Char& C : S)
        if (C >= u'A' && C <= u'Z') C = static_cast<Char>(C - u'A' + u'a');
      return S;
    };
    if (Minuscules(ANouveauNom) == Minuscules(LMoi) ||
        (FFichier && Minuscules(ANouveauNom) == Minuscules(FNomFichier)))
      return CreerErreur(Format(LoadResString(SCopieNomOrigine), ANouveauNom));
    try {
      ControlerAvantEcriture();
    } catch (const EExceptionControlePreEcriture& E) {
      return CreerErreur(E.Message());
    }
    IPtr<IFichierNetBase> LCopie = FPersonnalisation ? FPersonnalisation->CreerFichier(this) : nullptr;
    if (!LCopie) return CreerErreur(LoadResString(SErreurEcritureBase));
    for (TCustomNetDonnee* N : FOrdreNetDonnees) LCopie->AjouterNetDonnee(N);
    LCopie->DefinirNomFichier(ANouveauNom, true);
    IPtr<IResultat> R = LCopie->Creer(cModeOuvertureLectureEcriture);
    if (R) return R;
    AvantEcriture(true);
    IPtr<IResultat> LControle;
    ControlerBase(LControle, 12);
    IPtr<IResultat> LEcrit;
    try {
      LCopie->Ecrire(LEcrit, nullptr, AOptionSecret, ADate, false, false, false, nullptr);
    } catch (...) {
      LCopie->Fermer();
      LCopie->SupprimerFichier();
      throw;
    }
    LCopie->Fermer();
    return LEcrit;
  } catch (const std::exception& E) {
    return CreerErreur(TexteException(E));
  }
}

Boolean TNetBase::SupprimerFichiers() {
  if (!FFichier) return false;
  FFichier->Fermer();
  return FFichier->SupprimerFichier();
}

}  // namespace cy
