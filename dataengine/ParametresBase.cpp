#include "dataengine/ParametresBase.h"

#include <algorithm>

#include "dataengine/CommandeModification.h"
#include "dataengine/NetDonnee.h"
#include "foundation/base/Stream.h"
#include "foundation/security/ChiffreurBase.h"
#include "foundation/serialisation/CustomFormateur.h"

namespace cy {

// ---- Publisher of parameter events -------------------------------------------------------------

void TPublisherParametresBase::RelayerEvenement(const TArray<String>& AEvenement, void* AArg) {
  if (!RelayerEvenement()) Notifier(AEvenement, AArg);
}

void TPublisherParametresBase::InhiberEvenementsBase() {
  TPublisherStd::InhiberEvenementsBase();
  ActivationEvenement({CEvenementsParamBase}, false);
}

void TPublisherParametresBase::DesinhiberEvenementsBase() {
  ActivationEvenement({CEvenementsParamBase}, true);
  TPublisherStd::DesinhiberEvenementsBase();
}

TArray<String> TPublisherParametresBase::EvenementParametreBase(const TParametresBase* AParametreBase,
                                                                TypeOperation AOperation,
                                                                const String& ANomParametre) {
  TArray<String> L{String(CEvenementsParamBase), AParametreBase->ClassName()};
  if (AOperation != cNotifGenerique) {
    L.push_back(CMotsOperations[static_cast<int>(AOperation)]);
    if (!ANomParametre.empty()) L.push_back(ANomParametre);
  }
  return L;
}

void TPublisherParametresBase::NotifierParametreBase(TParametresBase* AParametreBase, TypeOperation AOperation,
                                                     const String& ANomParametre, void* AArg) {
  Notifier(EvenementParametreBase(AParametreBase, AOperation, ANomParametre), AArg);
}

Boolean TPublisherParametresBase::GestionAbonnementParametreBase(Boolean AAbonner,
                                                                 const TypeCallbackNotification& ACallback,
                                                                 const TParametresBase* AParametreBase,
                                                                 const String& ANomParametre,
                                                                 TypeOperation AOperation) {
  const TArray<String> L = EvenementParametreBase(AParametreBase, AOperation, ANomParametre);
  return AAbonner ? Abonner(ACallback, L) : Desabonner(ACallback, L);
}

// ---- Parameter blocks ---------------------------------------------------------------------------

TParametresBase::TParametresBase() : TObjetInterfacable(false) {}
TParametresBase::~TParametresBase() = default;

void TParametresBase::AppliquerModification(Integer, TDictionnaireParametres&) {}

void TParametresBase::SetChiffreurBase(IPtr<IChiffreurBase> AChiffreurBase) {
  FChiffreurBase = std::move(AChiffreurBase);
}

void TParametresBase::SetBaseTrans(IPtr<IBaseTrans> ABaseTrans) { FBaseTrans = std::move(ABaseTrans); }

void TParametresBase::SetPersistance(IPtr<IPersistanceParametresBase> APersistance) {
  FPersistance = std::move(APersistance);
}

void TParametresBase::AjouterHook(IPtr<IHookModificationParametresBase> AHook) {
  if (!AHook || std::find(FHooks.begin(), FHooks.end(), AHook) != FHooks.end()) return;
  FHooks.push_back(std::move(AHook));
}

void TParametresBase::EnleverHook(IHookModificationParametresBase* AHook) {
  auto It = std::find_if(FHooks.begin(), FHooks.end(),
                         [AHook](const IPtr<IHookModificationParametresBase>& H) { return H.get() == AHook; });
  if (It != FHooks.end()) FHooks.erase(It);
}

void TParametresBase::AvantModification() {
  // A copy: a hook may add or remove hooks while it is told.
  const std::vector<IPtr<IHookModificationParametresBase>> LHooks = FHooks;
  for (const IPtr<IHookModificationParametresBase>& H : LHooks) H->AvantModificationParametres(this);
  if (!FBaseTrans) return;
  const String LNom = TInfosRollbackParametresBase::NomPour(this);
  IPtr<ITransactionBase> T = FBaseTrans->GetTransactionEnCours();
  while (T && !T->ChercherInfoSupplementaire(LNom)) {
    // The snapshot is taken before it is attached: a snapshot that cannot be
    // written leaves the transaction without one rather than with an empty
    // one that its rollback could not read.
    auto* LInfo = Construire<TInfosRollbackParametresBase>(LNom, this);
    try {
      LInfo->SerialiserParametres();
    } catch (...) {
      LInfo->Free();
      throw;
    }
    T->AjouterInfosSupplementaires({LInfo});
    T = T->GetTransactionParente();
  }
}

Boolean TParametresBase::EstModificationLocale() { return !FPersistance || FPersistance->EstModificationLocale(); }

void TParametresBase::ModifierParametre(Integer AIndice, const TDictionnaireParametres& AArguments, Integer AOption) {
  if (FPersistance) FPersistance->ModifierParametre(AIndice, AArguments, AOption);
}

void TParametresBase::TransmettreModification(Integer AIndice, const String& ANomArgument,
                                              IPtr<ICustomParametre> AValeur) {
  TDictionnaireParametres L;
  L.Ajouter(ANomArgument, std::move(AValeur));
  ModifierParametre(AIndice, L);
}

#define CY_ARGUMENT_PARAMETRE(Type, Creation)                                                         \
  IPtr<ICustomParametre> TParametresBase::CreerArgument(Type AValeur, const String& ANom) {          \
    return InterfaceDe<ICustomParametre>(Creation(AValeur, ANom));                                    \
  }
CY_ARGUMENT_PARAMETRE(Boolean, CreerParametreBooleen)
CY_ARGUMENT_PARAMETRE(Byte, CreerParametreByte)
CY_ARGUMENT_PARAMETRE(Integer, CreerParametreInteger)
CY_ARGUMENT_PARAMETRE(Cardinal, CreerParametreCardinal)
CY_ARGUMENT_PARAMETRE(Int64, CreerParametreInt64)
CY_ARGUMENT_PARAMETRE(Double, CreerParametreDouble)
CY_ARGUMENT_PARAMETRE(TDateTime, CreerParametreDateTime)
CY_ARGUMENT_PARAMETRE(const String&, CreerParametreString)
CY_ARGUMENT_PARAMETRE(const TBytes&, CreerParametreBytes)
CY_ARGUMENT_PARAMETRE(const TArray<Integer>&, CreerParametreIntegerDynArray)
#undef CY_ARGUMENT_PARAMETRE

IPtr<IFournisseurChiffreurs> TParametresBase::GetFournisseurChiffreurs() const {
  return InterfaceDe<IFournisseurChiffreurs>(FChiffreurBase);
}

IPtr<IChiffreur> TParametresBase::GetChiffreur(Integer AUsage, Integer ASensibilite) const {
  if (!FChiffreurBase) return nullptr;
  return FChiffreurBase->GetChiffreur(AUsage, static_cast<TypeSensibiliteDonnees>(ASensibilite));
}

TypeChaineChiffree TParametresBase::ChiffrerChaine(const String& ATexte) const {
  IPtr<IFournisseurChiffreurs> L = GetFournisseurChiffreurs();
  if (!L) throw Exception(SChiffreurNonAssigne);
  return TypeChaineChiffree::DepuisClair(ATexte, *L);
}

String TParametresBase::DechiffrerChaine(const TypeChaineChiffree& AValeur) const {
  IPtr<IFournisseurChiffreurs> L = GetFournisseurChiffreurs();
  if (!L) throw Exception(SChiffreurNonAssigne);
  return TypeChaineChiffree::EnClair(AValeur, *L);
}

TypeChaineChiffree TParametresBase::LireChaineChiffree(const TBytes& AOctets) const {
  if (!FChiffreurBase) throw Exception(SChiffreurNonAssigne);
  // The stored form does the renewal and the optional check.
  return TypeNetChaineChiffree{AOctets}.EnChaineChiffree(*FChiffreurBase);
}

void TParametresBase::Notifier(TypeOperation AOperation, const String& ANomParametre, void* AArg) {
  if (FPublisher) FPublisher->NotifierParametreBase(this, AOperation, ANomParametre, AArg);
}

// ---- Rollback snapshots -----------------------------------------------------------------------

TInfosRollbackParametresBase::TInfosRollbackParametresBase(String ANom, TParametresBase* AParametres)
    : TInfosTransactionSupplementaire(std::move(ANom)), FParametres(AParametres), FFlux(new TBytesStream()) {
  FFormateur = CreerFormateurBinaire(FFlux, true);
}

TInfosRollbackParametresBase::~TInfosRollbackParametresBase() = default;

String TInfosRollbackParametresBase::NomPour(const TParametresBase* AParametres) {
  return u"InfoRollback_" + AParametres->ClassName();
}

void TInfosRollbackParametresBase::SerialiserParametres() {
  FFlux->SetSize(0);
  FFlux->SetPosition(0);
  FParametres->SerialiserRollback(FFormateur.get());
}

void TInfosRollbackParametresBase::Rollback(TypeCasSimuRollback) {
  FFlux->SetPosition(0);
  FParametres->DeserialiserRollback(FFormateur.get());
}

}  // namespace cy
