#include "foundation/serialisation/ConcentrateurInterface.h"

#include <mutex>
#include <unordered_map>

#include "foundation/base/Exception.h"
#include "foundation/serialisation/ExceptionSerialisable.h"
#include "foundation/serialisation/InfoServiceInvocableAuto.h"

namespace cy {

namespace {
struct TRegistre {
  std::mutex Verrou;
  std::unordered_map<TGUID, const TInterfaceService*> ParGuid;
  std::vector<const TInterfaceService*> Entrees;
};
TRegistre& Registre() {
  static TRegistre* s = new TRegistre();  // lives to the end of the process, after every static user
  return *s;
}
}  // namespace

bool TRegistreInterfacesService::Enregistrer(const TInterfaceService* AEntree) {
  TRegistre& R = Registre();
  std::lock_guard L(R.Verrou);
  if (!R.ParGuid.emplace(AEntree->Guid, AEntree).second) return false;
  R.Entrees.push_back(AEntree);
  return true;
}

const TInterfaceService* TRegistreInterfacesService::Chercher(const TGUID& AGuid) {
  TRegistre& R = Registre();
  std::lock_guard L(R.Verrou);
  auto It = R.ParGuid.find(AGuid);
  return It == R.ParGuid.end() ? nullptr : It->second;
}

std::vector<const TInterfaceService*> TRegistreInterfacesService::Entrees() {
  TRegistre& R = Registre();
  std::lock_guard L(R.Verrou);
  return R.Entrees;
}

TConcentrateurDInterface::~TConcentrateurDInterface() { delete FClient; }

namespace {

// The typed ends of a declared interface hand the serialisers the caller's
// variables and read the values as the declaration's types: a description
// (read from a peer, or refined by a registration) whose serialisers would see
// other types in that memory is refused.
void VerifierDescription(IInfoServiceInvocable* AInfo, const TInterfaceService& AEntree) {
  const IPtr<IInfoServiceInvocable> LLocale(Construire<TInfoServiceInvocableAuto>(AEntree.Description(), 0));
  const String LNom = LLocale->GetNom();
  if (AInfo->GetNombreMethodes() != LLocale->GetNombreMethodes()) throw Exception(SDescriptionIncompatible, LNom, 0);
  for (Integer I = 3; I < LLocale->GetNombreMethodes(); ++I) {
    TInfoMethodeServiceInvocable* A = AInfo->GetMethode(I);
    TInfoMethodeServiceInvocable* L = LLocale->GetMethode(I);
    if (A->AvecValeurRetour != L->AvecValeurRetour || A->GetNombreParametres() != L->GetNombreParametres())
      throw Exception(SDescriptionIncompatible, LNom, I);
    for (Integer K = 0; K < L->GetNombreParametres(); ++K)
      if (!RepresentationsCompatibles(A->GetInfoParametre(K)->Serialisateur.get(),
                                      L->GetInfoParametre(K)->Serialisateur.get()))
        throw Exception(SDescriptionIncompatible, LNom, I);
  }
}

}  // namespace

void TConcentrateurDInterface::DefinirInfoService(IInfoServiceInvocable* AInfo) {
  const TInterfaceService* LEntree = AInfo ? TRegistreInterfacesService::Chercher(AInfo->GetGuid()) : nullptr;
  if (LEntree) VerifierDescription(AInfo, *LEntree);
  FInfoService = IPtr<IInfoServiceInvocable>(AInfo);
  FEntree = LEntree;
  delete FClient;
  FClient = FEntree ? FEntree->CreerClient(this) : nullptr;
}

IPtr<IInterface> TConcentrateurDInterface::GetInterfaceDynamique() {
  return FClient ? IPtr<IInterface>(FClient->InterfaceIInterface()) : nullptr;
}

bool TConcentrateurDInterface::ChercherInterface(const TGUID& AIID, void** AObj) {
  if (inherited::ChercherInterface(AIID, AObj)) return true;
  if (FClient && FInfoService && AIID == FInfoService->GetGuid()) {
    _AddRef();
    *AObj = FClient->InterfaceService();
    return true;
  }
  *AObj = nullptr;
  return false;
}

Integer TConcentrateurDInterface::Invoquer(Integer, TypeCadreAppel) { return 0; }

void TConcentrateurDInterface::AppelerMethode(IInterface* AService, Integer AIndice, TypeCadreAppel ACadre) {
  const String LNom = FInfoService ? FInfoService->GetNom() : String();
  if (!FEntree) throw Exception(SInterfaceNonDeclaree, LNom);
  if (!FInfoService || AIndice < 3 || AIndice >= FInfoService->GetNombreMethodes())
    throw ERangeError(SMethodeHorsInterface, AIndice, LNom);
  FEntree->Appeler(AService, AIndice, ACadre);
}

}  // namespace cy

namespace cy::detail_service {

void ErreurMethode(Integer AIndice, const char16_t* AInterface) {
  throw ERangeError(SMethodeHorsInterface, AIndice, String(AInterface));
}

void ErreurInterfaceAbsente(const char16_t* AInterface) {
  throw EInvalidCast(SServiceSansInterface, String(AInterface));
}

}  // namespace cy::detail_service
