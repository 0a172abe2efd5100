#include "foundation/serialisation/GestionnaireReponsesServicesInvocables.h"

#include <limits>

namespace cy {

Integer TGestionnaireReponsesServicesInvocables::AjouterAbonne(IAbonneReponseServiceInvocable* AAbonne) {
  // After the counter wraps around, a call made long ago may still wait under
  // the next number: that number is skipped, not refused, so that one slow
  // call never blocks every later one. Only a table holding every possible
  // identifier is refused.
  constexpr Integer cMaximum = std::numeric_limits<Integer>::max();
  if (FAbonnes.size() >= static_cast<std::size_t>(cMaximum)) throw EListError(SDuplicateItem);
  Integer LId = FDernierIdentifiant;
  do {
    LId = LId == cMaximum ? 1 : LId + 1;
  } while (FAbonnes.count(LId));
  FDernierIdentifiant = LId;
  FAbonnes.emplace(LId, IPtr<IAbonneReponseServiceInvocable>(AAbonne));
  FEnvoisNonValides.push_back(LId);
  return LId;
}

IPtr<IAbonneReponseServiceInvocable> TGestionnaireReponsesServicesInvocables::Retirer(Integer AIdentifiant) {
  auto It = FAbonnes.find(AIdentifiant);
  if (It == FAbonnes.end()) return nullptr;
  IPtr<IAbonneReponseServiceInvocable> R = std::move(It->second);
  FAbonnes.erase(It);
  return R;
}

void TGestionnaireReponsesServicesInvocables::AnnulerEnvois(const String& AMessage) {
  TArray<Integer> L;
  L.swap(FEnvoisNonValides);
  for (Integer Id : L)
    if (IPtr<IAbonneReponseServiceInvocable> A = Retirer(Id)) A->Terminer(true, AMessage);
}

void TGestionnaireReponsesServicesInvocables::RecevoirReponse(Integer AIdentifiant, Integer ANumeroMessage,
                                                               IContexteSerialisation* AContexte, const TBytes& AOctets,
                                                               Integer AOptions) {
  if (ANumeroMessage == -1) {
    IPtr<IAbonneReponseServiceInvocable> A = Retirer(AIdentifiant);
    if (!A) return;
    A->RecevoirReponse(ANumeroMessage, AContexte, AOctets, AOptions);
    A->Terminer(false, String());
    return;
  }
  auto It = FAbonnes.find(AIdentifiant);
  if (It == FAbonnes.end()) return;
  const IPtr<IAbonneReponseServiceInvocable> A = It->second;
  A->RecevoirReponse(ANumeroMessage, AContexte, AOctets, AOptions);
}

void TGestionnaireReponsesServicesInvocables::RecevoirException(Integer AIdentifiant,
                                                                 std::unique_ptr<Exception> AException) {
  IPtr<IAbonneReponseServiceInvocable> A = Retirer(AIdentifiant);
  if (!A) return;  // the exception object goes with the unique_ptr
  A->RecevoirException(std::move(AException));
  A->Terminer(false, String());
}

void TGestionnaireReponsesServicesInvocables::Terminer(Integer AIdentifiant, bool AAnnule, const String& AMessage) {
  if (AIdentifiant != 0) {
    if (IPtr<IAbonneReponseServiceInvocable> A = Retirer(AIdentifiant)) A->Terminer(AAnnule, AMessage);
    return;
  }
  std::map<Integer, IPtr<IAbonneReponseServiceInvocable>> L;
  L.swap(FAbonnes);
  for (auto& [Id, A] : L) A->Terminer(AAnnule, AMessage);
}

}  // namespace cy
