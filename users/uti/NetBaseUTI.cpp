#include "users/uti/NetBaseUTI.h"

#include "dataengine/ExceptionsNet.h"
#include "dataengine/GestionnaireArticlesInitiaux.h"
#include "dataengine/NotificationNetDonnee.h"
#include "dataengine/NetSessionDeTravail.h"
#include "foundation/security/ChiffreurBase.h"
#include "users/uti/BaseXiUTI.h"
#include "users/uti/NetTableUTI_GroupeUtilisateurs.h"
#include "users/uti/NetTableUTI_PaysBU.h"
#include "users/uti/NetTableUTI_ServeurDonnees.h"
#include "users/uti/TableUTI_ServeurDonnees.h"

namespace cy {

// ---- Stored tables -----------------------------------------------------------------------------------

TNetXiBaseUtilisateurs::TNetXiBaseUtilisateurs(const TypeCreationNetXi& C)
    : TNetXiTrans(C.NetBase, C.InfosNetBase, C.BaseXi, C.Xi, C.Nom, C.SignalModification, C.PremiereVersion,
                  C.TailleMoyenne, C.CacheServeur, C.ChiffreurBase, C.PersistanceChiffree, C.Sensibilite),
      FBaseUTI(dynamic_cast<TBaseXiUTI*>(C.BaseXi)) {}

void TNetXiBaseUtilisateurs::EcrireBlocExecution(IFormatter* AFormateur) {
  AFormateur->WriteCardinal(cMarqueurBlocExecution);
  AFormateur->WriteCardinal(GetXi()->GetNombreArticles());
}

Integer TNetXiBaseUtilisateurs::LireBlocExecution(IFormatter* AFormateur) {
  if (AFormateur->ReadCardinal() != cMarqueurBlocExecution) throw Exception(SDecalageBlocExecution);
  const Cardinal N = AFormateur->ReadCardinal();
  if (N != GetXi()->GetNombreArticles()) throw Exception(SDecalageNombreArticles);
  return static_cast<Integer>(N);
}

// ---- Formatter ---------------------------------------------------------------------------------------

IPtr<IResultat> TNetFormatterBaseUtilisateurs::LireEnteteEtParametresSquelette(Byte AModeSecret,
                                                                               TConstructeurSquelette* ASquelette,
                                                                               Boolean AEnteteSeule) {
  IPtr<IResultat> R = TNetDatabaseFormatter::LireEnteteEtParametresSquelette(AModeSecret, ASquelette, AEnteteSeule);
  // Only a user base's NetBase knows which products it accepts; a header
  // peeked alone, or read into a skeleton, loads nothing into it.
  if (AEnteteSeule || ASquelette) return R;
  auto* LNetBase = GetFichier() ? dynamic_cast<TNetBaseUTI*>(GetFichier()->GetNetBase()) : nullptr;
  if (LNetBase && !LNetBase->ProduitAccepte(TNetDatabaseFormatter::GetProduit()))
    throw ExceptionNetAvecErreur<EExceptionLectureStream>(LoadResString(SFichierProfilsMauvaisProduit));
  return R;
}

void TListeNetFormatterClassBaseUtilisateurs::DeclarerClasses() {
  FClasseEcriture = ClasseNetFormatter<TNetFormatterBaseUtilisateurs>();
  FClassesLecture = {FClasseEcriture};
}

// ---- User parameters ----------------------------------------------------------------------------------

void TNetParametresSaisieMotsDePasseAvantV10::Lire(IFormatter* F, const TypeVersion& AVersion) {
  LireEtVerifierNom(F);
  if (AVersion >= TypeVersion{10}) return;
  // Below 6.0.1: two values; every later version adds to them.
  (void)F->ReadInteger();
  (void)F->ReadCardinal();
  if (AVersion < TypeVersion{6, 0, 1}) return;
  (void)F->ReadInteger();
  if (AVersion < TypeVersion{8, 0, 0}) {
    (void)F->ReadBoolean();
    return;
  }
  if (AVersion < TypeVersion{8, 0, 1}) {
    (void)F->ReadBoolean();
    (void)F->ReadBoolean();
    (void)F->ReadCardinal();
    return;
  }
  (void)F->ReadInteger();
  (void)F->ReadBoolean();
  (void)F->ReadCardinal();
  if (AVersion < TypeVersion{8, 0, 7}) return;
  (void)F->ReadBoolean();
}

IPtr<IResultat> TNetFichierParametresUtilisateurs::LireParametres(IFormatter* AFormateur) {
  auto* LNetBase = dynamic_cast<TNetBase*>(GetNetBase());
  if (!LNetBase || !AFormateur) return nullptr;
  const TypeVersion& LVersion = LNetBase->GetVersionFichierLu();
  if (LVersion < TypeVersion{10}) {
    // Parameter objects are not reference-counted: freed here, read or not.
    const TObjetPossede<TNetParametresSaisieMotsDePasseAvantV10> L(
        Construire<TNetParametresSaisieMotsDePasseAvantV10>(nullptr));
    L->Lire(AFormateur, LNetBase->GetVersionBase());
  }
  return nullptr;
}

// ---- NetBase -------------------------------------------------------------------------------------------

namespace detail_NetBaseUTI {

// One stored table of the user base: the class of its in-memory table, its
// stored name, the first user-base version that holds it, its average row
// size and the creation of its binding (nil while its table is not built:
// the base then holds no such table either).
struct TypeInstanciateurNetUTI {
  const char16_t* Classe;
  const char16_t* Nom;
  Cardinal PremiereVersion[3];
  Integer TailleMoyenne;
  TFabriqueNetXi Fabrique;
  Boolean PersistanceChiffree;
};

// In the order the stored tables are created.
const TypeInstanciateurNetUTI cInstanciateurs[] = {
    {u"TXiCompteExpediteur", u"", {0, 0, 0}, 96, nullptr, false},
    {u"TXiFamilleBU", u"", {0, 0, 0}, 29, nullptr, false},
    {u"TXiGroupeUtilisateurs", u"GroupeUtilisateurs", {0, 0, 0}, 50, &FabriqueNetGroupeUtilisateurs, true},
    {u"TXiModeleServeurDonnees", u"ModeleServeurDonnees", {4, 0, 0}, 50, &FabriqueNetModeleServeurDonnees, false},
    {u"TXiNotificationApplicative", u"", {0, 0, 0}, 274, nullptr, false},
    {u"TXiPaysBU", u"PAYSBU", {6, 0, 0}, 37, &FabriqueNetPaysBU, false},
    {u"TXiPolitiqueSecurite", u"POLITIQUESECURITE", {10, 0, 0}, 16, &FabriqueNetPolitiqueSecurite, false},
    {u"TXiRegionBU", u"REGIONBU", {6, 0, 0}, 15, &FabriqueNetRegionBU, false},
    {u"TXiServeurDonnees", u"ServeurDonnees", {0, 0, 0}, 260, &FabriqueNetServeurDonnees, false},
    {u"TXiServeurSecondaire", u"ServeurSecondaire", {0, 0, 0}, 120, &FabriqueNetServeurSecondaire, false},
    {u"TXiSousFamilleBU", u"", {0, 0, 0}, 33, nullptr, false},
    {u"TXiUtilisateurServeurDonnees", u"UTILISATEURSERVEURDONNEES", {0, 0, 0}, 148,
     &FabriqueNetUtilisateurServeurDonnees, true},
    {u"TXiVilleBU", u"VILLEBU", {6, 0, 0}, 31, &FabriqueNetVilleBU, false},
    {u"TXiUtilisateur", u"", {0, 0, 0}, 148, nullptr, false},
    {u"TXiAffectationUtilisateur", u"", {0, 0, 0}, 16, nullptr, false},
    {u"TXiCibleNotificationApplicative", u"", {0, 0, 0}, 110, nullptr, false},
    {u"TXiContexteNotificationApplicative", u"", {0, 0, 0}, 110, nullptr, false},
    {u"TXiIdSourceIdentifiant", u"", {0, 0, 0}, 128, nullptr, false},
    {u"TXiInformationsExpediteur", u"", {0, 0, 0}, 96, nullptr, false},
    {u"TXiModeleAffectationUtilisateur", u"", {0, 0, 0}, 16, nullptr, false},
    {u"TXiRelationFamilleBU", u"", {0, 0, 0}, 17, nullptr, false},
    {u"TXiSourceConnexionConnue", u"", {0, 0, 0}, 20, nullptr, false},
};

}  // namespace detail_NetBaseUTI

TNetBaseUTI::TNetBaseUTI(Integer AParametreCreation, TBaseXi* ABaseXi, Byte AOptions,
                         IInformationApplication* AInformationApplication, IPersonnalisationNetBase* APersonnalisation,
                         IPtr<IInterlocuteur> ALocal)
    : TNetBase(AParametreCreation, ABaseXi, AOptions, AInformationApplication, APersonnalisation) {
  FBaseUTI = dynamic_cast<TBaseXiUTI*>(ABaseXi);
  if (ALocal) SetInterlocuteur(std::move(ALocal));
}

TNetBaseUTI::~TNetBaseUTI() = default;

void TNetBaseUTI::DefinirProduitBaseUtilisateurs(TypeProduitBrenva AProduit, TypeProduitsBrenva AProduitsAcceptes) {
  FVersionFormat = TypeVersion{cVersionFormatBaseUtilisateurs};
  FProduitBaseUtilisateurs = AProduit;
  FProduitsAcceptes = AProduitsAcceptes;
}

Boolean TNetBaseUTI::ProduitAccepte(TypeProduitBrenva AProduit) const {
  return AProduit == FProduitBaseUtilisateurs || FProduitsAcceptes.Contains(AProduit);
}

void TNetBaseUTI::SetBaseXi(TBaseXi* ABaseXi) {
  TNetBase::SetBaseXi(ABaseXi);
  FBaseUTI = dynamic_cast<TBaseXiUTI*>(ABaseXi);
}

void TNetBaseUTI::CreerNetDonnees() {
  TNetBase::CreerNetDonnees();
  if (GetVersionBase() < TypeVersion{6}) throw Exception(SBaseUtilisateursTropAncienne);
  for (const detail_NetBaseUTI::TypeInstanciateurNetUTI& I : detail_NetBaseUTI::cInstanciateurs) {
    if (!I.Fabrique || !FBaseXi) continue;
    TXiClientServeur_* LXi = FBaseUTI ? FBaseUTI->TableNom(I.Classe) : nullptr;
    if (!LXi) continue;
    TArray<Cardinal> LVersion;
    if (I.PremiereVersion[0]) LVersion = {I.PremiereVersion[0], I.PremiereVersion[1], I.PremiereVersion[2]};
    // Versions compare component by component, a shorter one being lower: the
    // trailing zeros go, so that a base of version "6.0" holds a table that
    // first appeared in 6.0.0.
    while (LVersion.size() > 1 && LVersion.back() == 0) LVersion.pop_back();
    // Rows of a version-sensitive table are stored enciphered from 8.0.10 on.
    const Boolean LChiffree = I.PersistanceChiffree && GetVersionBase() >= TypeVersion{8, 0, 10};
    CreerNetDonnee(I.Fabrique, LXi->ClassType(), I.Nom, LVersion, I.TailleMoyenne, 0, LChiffree, SD_Normale);
  }
  EnregistrerNetDonnee(Construire<TNetDonneeNotification>(this, FBaseXi, this));
  if (!FBaseXi) return;
  const std::pair<const char16_t*, const IPtr<IGestionnaireArticlesInitiaux>*> LGestionnaires[] = {
      {u"TXiServeurDonnees", &FGestionnaireServeursDonnees}, {u"TXiServeurSecondaire", &FGestionnaireServeursSecondaires},
      {u"TXiUtilisateur", &FGestionnaireUtilisateurs},       {u"TXiGroupeUtilisateurs", &FGestionnaireGroupes},
      {u"TXiAffectationUtilisateur", &FGestionnaireAffectations},
      {u"TXiPolitiqueSecurite", &FGestionnairePolitiqueSecurite}};
  for (const auto& [LClasse, LGestionnaire] : LGestionnaires) {
    if (!*LGestionnaire) continue;
    // A manager of a table the base does not hold yet stays unregistered:
    // there is no class to register it for.
    TXiClientServeur_* LXi = FBaseUTI ? FBaseUTI->TableNom(LClasse) : nullptr;
    if (LXi) FBaseXi->DeclarerGestionnaireArticlesInitiaux(LXi->ClassType(), *LGestionnaire);
  }
}

Integer TNetBaseUTI::VerifierVersionOuverture(Integer ACode, const TypeVersion& AVersion, TypeProduitBrenva AProduit,
                                              IPtr<IResultat>& AResultat) {
  const Integer R = TNetBase::VerifierVersionOuverture(ACode, AVersion, AProduit, AResultat);
  // Only a header that was read is accepted: a missing, locked or unreadable
  // file keeps the engine's answer, so that the opening reports its reason.
  return R == 0 && ACode == 1 ? 1 : R;
}

TypeProduitBrenva TNetBaseUTI::GetProduit() {
  return FProduitBaseUtilisateurs != PBV_NONASSIGNE ? FProduitBaseUtilisateurs : TNetBase::GetProduit();
}

TypeVersion TNetBaseUTI::GetVersionApplication() {
  return FVersionFormat.EstVide() ? TNetBase::GetVersionApplication() : FVersionFormat;
}

void TNetBaseUTI::CopierEtat(TNetBase* ASource) {
  TNetBase::CopierEtat(ASource);
  if (auto* L = dynamic_cast<TNetBaseUTI*>(ASource)) FVersionFormat = L->FVersionFormat;
}

TNetBase* TNetBaseUTI::NouvelleInstance(Integer AParametreCreation, TBaseXi* ABaseXi, Byte AOptions,
                                        IInformationApplication* AInformationApplication,
                                        IPersonnalisationNetBase* APersonnalisation) {
  auto* C = Construire<TNetBaseUTI>(AParametreCreation, ABaseXi, AOptions, AInformationApplication, APersonnalisation);
  C->FVersionFormat = FVersionFormat;
  C->FProduitBaseUtilisateurs = FProduitBaseUtilisateurs;
  C->FProduitsAcceptes = FProduitsAcceptes;
  return C;
}

TNetXiBaseUtilisateurs* TNetBaseUTI::NetXiDeTable(TClass AClasse) const {
  for (TNetXi* N : GetNetXi())
    if (N->GetXi() && N->GetXi()->ClassType() == AClasse) return dynamic_cast<TNetXiBaseUtilisateurs*>(N);
  return nullptr;
}

void TNetBaseUTI::EcrireBlocsExecution(IFormatter* AFormateur) {
  for (TClass C : {&TXiServeurDonnees::ClassInfo(), &TXiServeurSecondaire::ClassInfo()}) {
    TNetXiBaseUtilisateurs* N = NetXiDeTable(C);
    if (!N) throw EInvalidOperation(STableDestinationAbsente, String(C->Nom));
    N->EcrireBlocExecution(AFormateur);
  }
}

void TNetBaseUTI::LireBlocsExecution(IFormatter* AFormateur) {
  for (TClass C : {&TXiServeurDonnees::ClassInfo(), &TXiServeurSecondaire::ClassInfo()}) {
    TNetXiBaseUtilisateurs* N = NetXiDeTable(C);
    if (!N) throw EInvalidOperation(STableDestinationAbsente, String(C->Nom));
    N->LireBlocExecution(AFormateur);
  }
}

}  // namespace cy
