#include "dataengine/NetBase.h"

#include <algorithm>

#include "dataengine/BaseXi.h"
#include "dataengine/CompactageNetBase.h"
#include "dataengine/DictionnaireConvertisseurs.h"
#include "dataengine/CommandeModification.h"
#include "dataengine/ExceptionsNet.h"
#include "dataengine/FichierNetBase.h"
#include "dataengine/InstanciateurBase.h"
#include "dataengine/LectureEcritureCommandesModifications.h"
#include "dataengine/OuvertureFichierNetBase.h"
#include "dataengine/NetBaseTrans.h"
#include "dataengine/NetXiTrans.h"
#include "dataengine/NetDonnee.h"
#include "dataengine/NetSessionDeTravail.h"
#include "dataengine/NetXi.h"
#include "dataengine/Verification.h"
#include "dataengine/XiClientServeur.h"
#include "foundation/base/Exception.h"
#include "foundation/base/Format.h"
#include "foundation/runtime/InformationApplication.h"
#include "foundation/security/ChiffreurBase.h"
#include "foundation/serialisation/ContexteSerialisation.h"
#include "foundation/serialisation/GestionGlobaleEvenements.h"
#include "foundation/serialisation/InvocateurMultiple.h"
#include "foundation/serialisation/Resultat.h"

namespace cy {

TypeVersion VersionDeuxNumeros(const TypeVersion& AVersion) { return TypeVersion::Create(AVersion, 2, true); }

TypeVersion VersionCompatibilite(const TypeVersion& AVersion) {
  return TypeVersion{AVersion.GetNumeroOuZero(0), AVersion.GetNumeroOuZero(1) / 256};
}

// ---- Construction and destruction ---------------------------------------------------------------

TNetBase::TNetBase(Integer AParametreCreation, TBaseXi* ABaseXi, Byte AOptions,
                   IInformationApplication* AInformationApplication, IPersonnalisationNetBase* APersonnalisation)
    : TObjetInterfacable(false),
      FInvocateurs(std::make_unique<TGestionnaireInvocateursMultiples>(geiPoursuivre)),
      FInformationApplication(AInformationApplication),
      FOptions(AOptions),
      FParametreCreation(AParametreCreation) {
  if ((AOptions & cOptionNetBaseDetachee) == 0) FPersonnalisation = IPtr<IPersonnalisationNetBase>(APersonnalisation);
  if (APersonnalisation) FListeFormateurs = APersonnalisation->GetListeFormateurs();
  if (ABaseXi) FChiffreurBase = ABaseXi->GetChiffreurBase();
  SetBaseXi(ABaseXi);
  if (APersonnalisation) {
    FContexteSerialisation = APersonnalisation->CreerContexteSerialisation(this);
    FFichier = APersonnalisation->CreerFichier(this);
    if (FFichier) {
      FFichier->DefinirNomFichier(FNomFichier, true);
      if (IPtr<IObservateurFichierNetBase> O = APersonnalisation->GetObservateurFichier()) FFichier->SetObservateur(O.get());
    }
    if (FListeFormateurs && FListeFormateurs->GetClasseEcriture())
      FLecteurCommandes = std::make_unique<TLectureEcritureCommandesModifications>(FListeFormateurs, FContexteSerialisation);
    FSignalModification = APersonnalisation->CreerSignalModification(FInvocateurs.get(), this);
  }
  FFiltreCibles = IPtr<IAbonneInterlocuteur>(Construire<TFiltreCiblesCommandesModification>(this));
}

TNetBase::~TNetBase() { Demonter(); }

void TNetBase::Demonter() {
  if (!FInvocateurs) return;
  if (FPersonnalisation) {
    try {
      FPersonnalisation->RetirerProxies(this);
    } catch (...) {
      // The base goes whatever its proxies do.
    }
  }
  InstallerVerificateur(nullptr);
  FSignalModification = nullptr;
  LibererConvertisseurs();
  FControleursPostLecture.clear();
  FControleursPreEcriture.clear();
  FLecteurCommandes.reset();
  FObservateurVerrou = nullptr;
  SupprimerNetDonnees();
  FFormateurTraduction = nullptr;
  FFichier = nullptr;
  NotifierEvenement(evt_DestructionBase);
  if (FInterlocuteur) FInterlocuteur->EnleverAbonne(FFiltreCibles.get());
  if (auto* F = dynamic_cast<TFiltreCiblesCommandesModification*>(FFiltreCibles.get())) F->Oublier();
  // A detached copy never chose the in-memory base's interlocutor: it leaves it alone.
  if (FBaseXi && !EstDetachee()) {
    TSetupBaseXi::SetInterlocuteur(*FBaseXi, nullptr, nullptr);
    if (FBaseTrans && FBaseXi->GetBaseTrans().get() == FBaseTrans.get()) TSetupBaseXi::SetBaseTrans(*FBaseXi, nullptr);
  }
  FBaseTrans = nullptr;
  FBaseXi = nullptr;
  FInterlocuteur = nullptr;
  FInterlocuteurSecondaire = nullptr;
  FEvenements.clear();
  FInvocateurs.reset();
}

void TNetBase::Detruire() {
  Demonter();
  Liberer();
}

// ---- Events -------------------------------------------------------------------------------------

Boolean TNetBase::AjouterEvenement(const TEvenementNetBase& AEvenement) {
  if (!AEvenement || std::find(FEvenements.begin(), FEvenements.end(), AEvenement) != FEvenements.end())
    return false;
  FEvenements.push_back(AEvenement);
  return true;
}

Boolean TNetBase::EnleverEvenement(const TEvenementNetBase& AEvenement) {
  auto It = std::find(FEvenements.begin(), FEvenements.end(), AEvenement);
  if (It == FEvenements.end()) return false;
  *It = TEvenementNetBase{};  // a handler removed during a notification is simply skipped
  FEvenements.erase(It);
  return true;
}

void TNetBase::NotifierEvenement(TypeEvenementNetBase AEvenement) {
  // A copy: a handler may register or remove handlers while it runs.
  const std::vector<TEvenementNetBase> LHandlers = FEvenements;
  for (const TEvenementNetBase& H : LHandlers) {
    if (std::find(FEvenements.begin(), FEvenements.end(), H) == FEvenements.end()) continue;
    try {
      H(this, AEvenement);
    } catch (...) {
      // A failing observer does not stop the next ones.
    }
  }
}

// ---- States ------------------------------------------------------------------------------------

void TNetBase::AjouterEtat(Byte AEtat) {
  if (AvecEtat(AEtat)) return;
  for (TNetXi* N : std::vector<TNetXi*>(FNetXi)) N->EtatNetBaseAjoute(AEtat);
  if (AEtat > 31) return;
  FEtats |= 1u << AEtat;
  if (AEtat == cEtatNetBaseEnvoiPartiel) {
    if (IPtr<INetEnvoiPartiel> E = InterfaceDe<INetEnvoiPartiel>(FFichier)) E->SetEnvoiPartiel(true);
    EnvoiPartielChange(true);
  }
}

Boolean TNetBase::RetirerEtat(Byte AEtat) {
  if (!AvecEtat(AEtat)) return false;
  FEtats &= ~(1u << AEtat);
  if (AEtat == cEtatNetBaseEnvoiPartiel) {
    if (IPtr<INetEnvoiPartiel> E = InterfaceDe<INetEnvoiPartiel>(FFichier)) E->SetEnvoiPartiel(false);
    EnvoiPartielChange(false);
  }
  Boolean R = false;
  for (TNetXi* N : std::vector<TNetXi*>(FNetXi)) R = N->EtatNetBaseRetire(AEtat);
  return R;
}

Boolean TNetBase::GetValeurArticlesInitiaux() {
  if (AvecEtat(cEtatNetBaseArticlesInitiauxForces)) return true;
  return AvecEtat(cEtatNetBaseLectureDepuisFlux) && !AvecEtat(cEtatNetBaseFluxComplet) && !AvecEtat(18) && !AvecEtat(16);
}

IPtr<IInformationApplication> TNetBase::GetInformationApplication() const { return FInformationApplication; }

Boolean TNetBase::TransactionEnCours() {
  if (FParametreCreation == 0) return false;
  return !AvecEtat(cEtatNetBaseSansTransaction);
}

// ---- Control of the base ------------------------------------------------------------------------

void TNetBase::DefinirRecepteursCommandes(IInterface* ARecepteur, IInterface*) { FRecepteursDefinis = ARecepteur != nullptr; }

void TNetBase::SetTransmissionModifications(Boolean AValeur) {
  const Boolean LChange = AValeur != FTransmissionModifications;
  FTransmissionModifications = AValeur;
  if (LChange && AValeur && FAvertirTransmission) FAvertirTransmission();
}

void TNetBase::SetObservateurTransmission(IPtr<IInterface> AObservateur, std::function<void()> AAvertir) {
  FObservateurTransmission = std::move(AObservateur);
  FAvertirTransmission = std::move(AAvertir);
}

// ---- Versions -----------------------------------------------------------------------------------

TypeVersion TNetBase::GetVersionApplication() {
  return FInformationApplication ? FInformationApplication->GetVersion() : TypeVersion();
}

Integer TNetBase::VerifierVersionOuverture(Integer ACode, const TypeVersion& AVersion, TypeProduitBrenva,
                                           IPtr<IResultat>& AResultat) {
  if (ACode == 1 &&
      TypeVersion::Comparer(VersionDeuxNumeros(AVersion), VersionDeuxNumeros(GetVersionApplication())) > 0) {
    AResultat = CreerErreur(LoadResString(SVersionSuperieure));
    return -1;
  }
  return 0;
}

void TNetBase::SetVersions(const TypeVersion& ABase, const TypeVersion& AFichierLu, const TypeVersion& AEcrite) {
  FVersionBase = ABase;
  FVersionFichierLu = AFichierLu;
  FVersionEcrite = AEcrite;
}

void TNetBase::PreparerConversion(const TypeVersion& AVersion, Boolean AFichierLu) {
  const Boolean LLectureCopieFlux = AvecEtat(cEtatNetBaseLectureDepuisFlux) && !AvecEtat(cEtatNetBaseFluxComplet);
  if (AFichierLu && !LLectureCopieFlux && !AVersion.EstVide() && AVersion != FVersionBase && !FConvertisseurs)
    FConvertisseurs = std::make_unique<TDictionnaireConvertisseurs>();
  const TypeVersion LAncienne = VersionDeuxNumeros(FVersionBase);
  const TypeVersion LNouvelle = VersionDeuxNumeros(AVersion);
  const Boolean LChange = LAncienne != LNouvelle;
  if (LChange && !FVersionBase.EstVide() &&
      TypeVersion::Comparer(VersionCompatibilite(FVersionBase), VersionCompatibilite(AVersion)) < 0 &&
      (FOptions & cOptionNetBaseGarderIdentifiant) == 0)
    NouvelIdentifiant(true);
  FVersionBase = AVersion;
  if (AFichierLu) {
    FVersionFichierLu = AVersion;
    FVersionEcrite = AVersion;
  }
  if (!LChange) return;
  SupprimerNetDonnees();
  if (LNouvelle == TypeVersion{0, 0}) {
    FVersionFichierLu = TypeVersion();
    FVersionEcrite = TypeVersion();
  } else {
    CreerNetDonnees();
  }
}

// ---- Netdonnees ---------------------------------------------------------------------------------

TNetXi* TNetBase::CreerNetDonnee(TFabriqueNetXi AFabrique, TClass AClasseXi, const String& ANom,
                                 const TArray<Cardinal>& APremiereVersion, Integer ATailleMoyenne,
                                 Integer ACacheServeur, Boolean APersistanceChiffree,
                                 TypeSensibiliteDonnees ASensibilite) {
  TXiClientServeur_* LXi = FBaseXi ? FBaseXi->GetTable(AClasseXi) : nullptr;
  if (AFabrique && LXi && TypeVersion::Comparer(FVersionBase, TypeVersion(APremiereVersion)) >= 0) {
    TypeCreationNetXi C;
    C.NetBase = this;
    C.InfosNetBase = this;
    C.BaseXi = FBaseXi;
    C.Xi = LXi;
    C.Nom = ANom;
    C.SignalModification = FSignalModification;
    C.PremiereVersion = APremiereVersion;
    C.TailleMoyenne = ATailleMoyenne;
    C.CacheServeur = ACacheServeur;
    C.ChiffreurBase = FChiffreurBase;
    C.PersistanceChiffree = APersistanceChiffree;
    C.Sensibilite = ASensibilite;
    TNetXi* N = AFabrique(C);
    N->SetConvertisseurs(FConvertisseurs.get());
    EnregistrerNetDonnee(N);
    return N;
  }
  // A base older than the table has no stored data for it: its creations
  // still receive Idents.
  if (LXi && (FOptions & cOptionNetBaseDetachee) == 0)
    LXi->SetPersistance(IPtr<IPersistanceXi>(Construire<TPersistanceBidonPourIdentsAuto>(LXi)));
  return nullptr;
}

void TNetBase::EnregistrerNetDonnee(TCustomNetDonnee* ANetDonnee) {
  auto It = FNetDonnees.find(ANetDonnee->GetNom());
  if (It != FNetDonnees.end() && It->second != ANetDonnee) {
    // A second netdonnee of the same name replaces the first, which goes.
    TCustomNetDonnee* LAncienne = It->second;
    FOrdreNetDonnees.erase(std::find(FOrdreNetDonnees.begin(), FOrdreNetDonnees.end(), LAncienne));
    FNetXi.erase(std::remove(FNetXi.begin(), FNetXi.end(), LAncienne), FNetXi.end());
    LAncienne->Free();
  }
  FNetDonnees[ANetDonnee->GetNom()] = ANetDonnee;
  if (std::find(FOrdreNetDonnees.begin(), FOrdreNetDonnees.end(), ANetDonnee) == FOrdreNetDonnees.end())
    FOrdreNetDonnees.push_back(ANetDonnee);
  if (auto* X = dynamic_cast<TNetXi*>(ANetDonnee))
    if (std::find(FNetXi.begin(), FNetXi.end(), X) == FNetXi.end()) FNetXi.push_back(X);
  // A detached copy shares its source's context, which names the source's netdonnees.
  if (auto* C = dynamic_cast<TContexteSerialisation*>(FContexteSerialisation.get()); C && !EstDetachee())
    C->SetValeur(ANetDonnee->GetNom(), ANetDonnee);
  if (FFichier) FFichier->AjouterNetDonnee(ANetDonnee);
  NetDonneeEnregistree(ANetDonnee);
}

TCustomNetDonnee* TNetBase::ChercherNetDonneeFichier(const String& ANom) {
  String LNom = ANom;
  if (FFormateurTraduction) LNom = FFormateurTraduction->TraduireNomNetDonnee(ANom, FVersionFichierLu);
  return ChercherNetDonnee(LNom);
}

IPtr<IResultat> TNetBase::ExecuterCommandeLue(TCommandeModification* ACommande) {
  TCustomNetDonnee* N = ACommande->GetNetDonnee();
  if (!N) throw EExceptionLectureStream(CreerErreur(Format(LoadResString(SNetDonneeCommandeAbsente),
                                                           ACommande->GetNomNetDonnee())).get());
  // A plain table binding applies the article commands itself; the
  // transactional one and the other netdonnees take them through their own door.
  if (auto* X = dynamic_cast<TNetXi*>(N); X && !dynamic_cast<TNetXiTrans*>(N))
    if (auto* A = dynamic_cast<TCommandeModificationArticle*>(ACommande)) return A->Executer(X);
  return N->TraiterCommande(ACommande);
}

TypeGenreApplicationBrenva TNetBase::GetGenreApplication() {
  return FInformationApplication ? FInformationApplication->GetGenre() : TypeGenreApplicationBrenva{};
}

IPtr<IGestionSecretChiffrementSymetrique> TNetBase::GetGestionSecret() {
  return FChiffreurBase ? FChiffreurBase->GetGestionSecret() : nullptr;
}

void TNetBase::SetGestionSecret(IGestionSecretChiffrementSymetrique* ASecret) {
  if (FChiffreurBase) FChiffreurBase->SetGestionSecret(IPtr<IGestionSecretChiffrementSymetrique>(ASecret));
}

TCustomNetDonnee* TNetBase::ChercherNetDonnee(const String& ANom) {
  const String LNom = FTraducteurNoms ? FTraducteurNoms(ANom) : ANom;
  auto It = FNetDonnees.find(LNom);
  return It == FNetDonnees.end() ? nullptr : It->second;
}

void TNetBase::SupprimerNetDonnees() {
  if (auto* C = dynamic_cast<TContexteSerialisation*>(FContexteSerialisation.get()); C && !EstDetachee())
    for (TCustomNetDonnee* N : FOrdreNetDonnees) C->SetValeur(N->GetNom(), nullptr);
  std::vector<TCustomNetDonnee*> L;
  L.swap(FOrdreNetDonnees);
  FNetXi.clear();
  FNetDonnees.clear();
  // Last created first: a binding may refer to an earlier one.
  for (auto It = L.rbegin(); It != L.rend(); ++It) (*It)->Free();
}

void TNetBase::LibererConvertisseurs() {
  for (TNetXi* N : FNetXi) N->SetConvertisseurs(nullptr);
  FConvertisseurs.reset();
}

// ---- Identifier ---------------------------------------------------------------------------------

String TNetBase::GetIdentifiant() const { return AvecEtat(cEtatNetBaseCopieClient) ? String() : FIdentifiant; }

void TNetBase::SetIdentifiant(const String& AIdentifiant) {
  FIdentifiant = AIdentifiant;
  if (FBaseXi) TSetupBaseXi::SetNom(*FBaseXi, AIdentifiant);
}

void TNetBase::NouvelIdentifiant(Boolean ANotifier) {
  SetIdentifiant(GUIDToString(CreateGUID()));
  if (ANotifier) NotifierEvenement(evt_ChangementIdentifiantBase);
}

// ---- In-memory base and interlocutors ------------------------------------------------------------

void TNetBase::SetBaseXi(TBaseXi* ABaseXi) {
  FBaseXi = ABaseXi;
  ChoisirInterlocuteurBaseXi();
}

void TNetBase::ChoisirInterlocuteurBaseXi() {
  if (!FBaseXi || (FOptions & cOptionNetBaseDetachee) != 0) return;
  IPtr<IInterlocuteur> L =
      (!FInterlocuteurSecondaire || FCompteurSimulation > 0) ? FInterlocuteur : FInterlocuteurSecondaire;
  TGestionnaireInvocateursMultiplesCS* LInvocateurs =
      FInterlocuteur ? &FInterlocuteur->GetGestionnaireInvocateurs() : nullptr;
  TSetupBaseXi::SetInterlocuteur(*FBaseXi, std::move(L), LInvocateurs);
}

void TNetBase::SetInterlocuteur(IPtr<IInterlocuteur> AInterlocuteur) {
  if (AInterlocuteur.get() == FInterlocuteur.get()) return;
  if (FInterlocuteur) {
    FInterlocuteur->SetActif(false);
    FInterlocuteur->EnleverAbonne(FFiltreCibles.get());
  }
  FInterlocuteur = std::move(AInterlocuteur);
  if (FInterlocuteur) FInterlocuteur->AjouterAbonne(FFiltreCibles.get());
  ChoisirInterlocuteurBaseXi();
}

void TNetBase::SetInterlocuteurSecondaire(IPtr<IInterlocuteur> AInterlocuteur) {
  if (AInterlocuteur.get() == FInterlocuteurSecondaire.get()) return;
  FInterlocuteurSecondaire = std::move(AInterlocuteur);
  ChoisirInterlocuteurBaseXi();
}

void TNetBase::IncrementerSimulation() {
  ++FCompteurSimulation;
  ChoisirInterlocuteurBaseXi();
}

void TNetBase::DecrementerSimulation() {
  if (FCompteurSimulation > 0) --FCompteurSimulation;
  ChoisirInterlocuteurBaseXi();
}

// ---- Work session, controllers, compaction, verifier ------------------------------------------

void TNetBase::SetSignalModification(IPtr<ISessionDeTravail> ASession) { FSignalModification = std::move(ASession); }

void TNetBase::SetControleursPostLecture(std::vector<IPtr<IControleurPostLecture>> AControleurs) {
  FControleursPostLecture = std::move(AControleurs);
}

void TNetBase::SetControleursPreEcriture(std::vector<IPtr<IControleurPreEcriture>> AControleurs) {
  FControleursPreEcriture = std::move(AControleurs);
}

void TNetBase::ControlerApresLecturePersonnalise() {
  for (const IPtr<IControleurPostLecture>& C : std::vector<IPtr<IControleurPostLecture>>(FControleursPostLecture))
    C->Controler();
}

void TNetBase::ControlerAvantEcriture() {
  for (const IPtr<IControleurPreEcriture>& C : std::vector<IPtr<IControleurPreEcriture>>(FControleursPreEcriture))
    C->Controler();
}

void TNetBase::SetObservateurVerrou(IPtr<IGestionResultatVerrouillageFichier> AObservateur) {
  FObservateurVerrou = std::move(AObservateur);
}

void TNetBase::VerrouillerMAJ() {
  if (FLecteurCommandes) FLecteurCommandes->VerrouillerMAJ();
  if (FPersonnalisation) FPersonnalisation->ApresVerrouillageMAJ(this);
}

void TNetBase::DeverrouillerMAJ() {
  if (FLecteurCommandes) FLecteurCommandes->DeverrouillerMAJ(FBaseXi ? FBaseXi->GetInvocateurs() : nullptr);
}

void TNetBase::SetCompactage(IPtr<ICompactageNetBase> ACompactage) { FCompactage = std::move(ACompactage); }

void TNetBase::InstallerVerificateur(TVerificateurBase* AVerificateur) {
  if (AVerificateur == FVerificateur) return;
  TVerificateurBase* L = FVerificateur;
  FVerificateur = AVerificateur;
  if (L) L->Free();
}

// ---- File name, copies ---------------------------------------------------------------------------

void TNetBase::SetNomFichier(const String& ANom) {
  String LNom = ANom;
  if (FFichier && !ANom.empty()) {
    FFichier->DefinirNomFichier(ANom, true);
    LNom = FFichier->GetNomFichier();
  }
  if (LNom == FNomFichier) return;
  FNomFichier = LNom;
  NotifierEvenement(evt_NomBaseChange);
}

void TNetBase::SetContexteSerialisation(IPtr<IContexteSerialisation> AContexte) {
  FContexteSerialisation = std::move(AContexte);
}

void TNetBase::CopierEtat(TNetBase* ASource) {
  if (!ASource) return;
  FProduit = ASource->FProduit;
  FListeFormateurs = ASource->FListeFormateurs;
  FChiffreurBase = ASource->FChiffreurBase;
  if (ASource->FNomFichier != FNomFichier) {
    FNomFichier = ASource->FNomFichier;
    if (FFichier) FFichier->DefinirNomFichier(FNomFichier, true);
  }
}

TNetBase* TNetBase::NouvelleInstance(Integer AParametreCreation, TBaseXi* ABaseXi, Byte AOptions,
                                     IInformationApplication* AInformationApplication,
                                     IPersonnalisationNetBase* APersonnalisation) {
  if (ClassType() != &TNetBase::ClassInfo())
    throw EExceptionNet(CreerErreur(Format(LoadResString(SCopieNonPrevue), ClassName())).get());
  return Construire<TNetBase>(AParametreCreation, ABaseXi, AOptions, AInformationApplication, APersonnalisation);
}

TNetBase* TNetBase::CreerCopie() {
  TNetBase* C = NouvelleInstance(FParametreCreation, FBaseXi, static_cast<Byte>(FOptions | cOptionNetBaseDetachee),
                                 FInformationApplication.get(), FPersonnalisation.get());
  try {
    C->FIdentifiant = FIdentifiant;
    C->FOptionsBase = FOptionsBase;
    C->FContexteSerialisation = FContexteSerialisation;
    C->FSource = this;
    C->CopierEtat(this);
    C->PreparerConversion(FVersionBase, false);
    if (AvecEtat(cEtatNetBaseCopieClient)) C->AjouterEtat(cEtatNetBaseCopieClient);
  } catch (...) {
    C->Detruire();
    throw;
  }
  return C;
}

// ---- Writing -------------------------------------------------------------------------------------

Boolean TNetBase::DebuterEcriture() {
  if (FEcritureEnCours) return false;
  FEcritureEnCours = true;
  return true;
}

void TNetBase::FermerSurEchecEcriture() {
  NotifierEvenement(evt_AvantFermetureBase);
  RetirerEtat(cEtatNetBaseChargee);
  NotifierEvenement(evt_ChargementBaseChange);
  NotifierEvenement(evt_ApresFermetureBase);
}

Boolean TNetBase::TerminerEcriture() {
  FEcritureEnCours = false;
  try {
    if (FFichier && FFichier->GetCommandesEcrites()) FFichier->Vider();
    ViderFichierSiNecessaire();
  } catch (const EExceptionEcritureFichierPhysique&) {
    // The file no longer holds what the base holds: the base is closed and
    // the server must stop.
    FermerSurEchecEcriture();
    throw EExceptionArretServeurNecessaire(CreerErreur(LoadResString(SErreurEcritureFlush)).get());
  }
  return true;
}

// ---- Transactions -------------------------------------------------------------------------------

void TNetBase::InstallerTransactions() {
  if (FBaseTrans || !FBaseXi || EstDetachee()) return;
  FBaseTrans = IPtr<IBaseTrans>(Construire<TNetBaseTrans>(static_cast<IHoteNetBaseTrans*>(this)));
  TSetupBaseXi::SetBaseTrans(*FBaseXi, FBaseTrans);
  // The command player checks each stream against the door's open transactions.
  if (FLecteurCommandes)
    if (IPtr<IGardeCommandesTransaction> G = InterfaceDe<IGardeCommandesTransaction>(FBaseTrans))
      FLecteurCommandes->SetGardeTransactions(G.get());
}

void TNetBase::DebuterSessionDeTravail() {
  if (FSignalModification) FSignalModification->DebuterSession();
}

void TNetBase::SurChangementSimulation(Integer ACompteurSimulation) {
  FCompteurSimulation = ACompteurSimulation;
  ChoisirInterlocuteurBaseXi();
}

void TNetBase::EnregistrerBase() {
  IPtr<IResultat> R;
  Enregistrer(R, nullptr);
}

TGUID TNetBase::GetIdentifiantPremierInterlocuteur() { return FInterlocuteur ? FInterlocuteur->GetIdentifiant() : TGUID{}; }

IPtr<IGestionNetModifParametreBase> TNetBase::GetGestionNetModifParametreBase() {
  return InterfaceDe<IGestionNetModifParametreBase>(FBaseTrans);
}

// ---- Target filter of the first interlocutor ----------------------------------------------------

void TFiltreCiblesCommandesModification::SurSuppressionIdentifiantImage(const TGUID& AIdentifiant) {
  if (!FNetBase) return;
  std::vector<TGUID>& L = FNetBase->CiblesImage();
  auto It = std::lower_bound(L.begin(), L.end(), AIdentifiant);
  if (It != L.end() && *It == AIdentifiant) L.erase(It);
}

void TFiltreCiblesCommandesModification::SurEnvoiNotification(IInterlocuteur*, const TGUID& AIdCible,
                                                              Integer AAutorisations, Boolean& AAutoriserEnvoi) {
  if (!AAutoriserEnvoi || (AAutorisations & 0x40000) == 0) return;
  if (!FNetBase) {
    AAutoriserEnvoi = false;
    return;
  }
  const std::vector<TGUID>& L = FNetBase->CiblesImage();
  AAutoriserEnvoi = std::binary_search(L.begin(), L.end(), AIdCible);
}

}  // namespace cy
