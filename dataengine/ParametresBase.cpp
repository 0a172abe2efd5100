#include "dataengine/ParametresBase.h"

#include "foundation/security/ChiffreurBase.h"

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

void TParametresBase::SetChiffreurBase(IPtr<IChiffreurBase> AChiffreurBase) {
  FChiffreurBase = std::move(AChiffreurBase);
}

IPtr<IFournisseurChiffreurs> TParametresBase::GetFournisseurChiffreurs() const {
  return InterfaceDe<IFournisseurChiffreurs>(FChiffreurBase);
}

void TParametresBase::Notifier(TypeOperation AOperation, const String& ANomParametre, void* AArg) {
  if (FPublisher) FPublisher->NotifierParametreBase(this, AOperation, ANomParametre, AArg);
}

}  // namespace cy
