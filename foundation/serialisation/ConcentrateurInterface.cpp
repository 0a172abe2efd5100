#include "foundation/serialisation/ConcentrateurInterface.h"

#include <mutex>
#include <unordered_map>

#include "foundation/base/Exception.h"
#include "foundation/serialisation/ExceptionSerialisable.h"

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

void TConcentrateurDInterface::DefinirInfoService(IInfoServiceInvocable* AInfo) {
  FInfoService = IPtr<IInfoServiceInvocable>(AInfo);
  FEntree = AInfo ? TRegistreInterfacesService::Chercher(AInfo->GetGuid()) : nullptr;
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
