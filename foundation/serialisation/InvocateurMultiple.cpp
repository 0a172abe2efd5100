#include "foundation/serialisation/InvocateurMultiple.h"

#include <algorithm>

#include "foundation/base/Exception.h"

namespace cy {

namespace {

// The call of one method of one subscriber with the caller's values.
class TInvocationMultipleInterface : public TInvocationMultiple {
  CY_CLASSE(TInvocationMultipleInterface, TInvocationMultiple)
 public:
  TInvocationMultipleInterface(TConcentrateurDInterface* AConcentrateur, IPtr<IInterface> AAbonne, Integer AIndice,
                               TypeCadreAppel ACadre, std::exception_ptr* APtrException)
      : FConcentrateur(AConcentrateur),
        FAbonne(std::move(AAbonne)),
        FIndiceMethode(AIndice),
        FPtrPile(ACadre),
        FPtrException(APtrException) {}

  void Traiter() override {
    if (FPtrException && *FPtrException) return;
    try {
      FConcentrateur->AppelerMethode(FAbonne.get(), FIndiceMethode, FPtrPile);
    } catch (...) {
      if (FPtrException) *FPtrException = std::current_exception();
    }
  }

 private:
  TConcentrateurDInterface* FConcentrateur;
  IPtr<IInterface> FAbonne;
  Integer FIndiceMethode;
  TypeCadreAppel FPtrPile;
  std::exception_ptr* FPtrException;
};

IInterface* Identite(IInterface* A) { return A; }

}  // namespace

TPileInvocationsMultiples::~TPileInvocationsMultiples() { Traiter(); }

void TPileInvocationsMultiples::Traiter() {
  TObjetEmpilable* O = nullptr;
  while (TryDepiler(O)) {
    auto* I = static_cast<TInvocationMultiple*>(O);
    try {
      I->Traiter();
    } catch (...) {
      I->Free();
      throw;
    }
    I->Free();
  }
}

Integer TConcentrateurInvocateurMultiple::Invoquer(Integer AIndice, TypeCadreAppel ACadre) {
  if (AIndice < 3 || !FInvocateur) return inherited::Invoquer(AIndice, ACadre);
  const IPtr<IInterface> LGarde(static_cast<IInvocateurMultiple*>(FInvocateur));
  return FInvocateur->Diffuser(AIndice, ACadre);
}

TObjInvocateurMultipleInterface::TObjInvocateurMultipleInterface(IInfoServiceInvocable* AInfo,
                                                                 TypeGestionExceptionInvocationMultiple AGestion,
                                                                 TPileInvocationsMultiples* APile,
                                                                 bool AProprietairePile)
    : FInfo(AInfo),
      FGestion(AGestion),
      FPile(APile ? APile : Construire<TPileInvocationsMultiples>()),
      FProprietairePile(APile ? AProprietairePile : true) {
  FConcentrateur = Construire<TConcentrateurInvocateurMultiple>(this);
  FConcentrateur->DefinirInfoService(AInfo);
  // References to the broadcasting interface count on the invoker; its
  // queries stay the concentrator's own.
  FConcentrateur->SetControleur(static_cast<IInvocateurMultiple*>(this), false);
}

TObjInvocateurMultipleInterface::~TObjInvocateurMultipleInterface() {
  if (FProprietairePile) FPile->Free();
  FConcentrateur->Free();
}

bool TObjInvocateurMultipleInterface::Abonner(IInterface* AAbonne, bool APremier) {
  if (!AAbonne) return false;
  for (const auto& A : FAbonnes)
    if (A.get() == Identite(AAbonne)) return false;
  if (APremier)
    FAbonnes.insert(FAbonnes.begin(), IPtr<IInterface>(AAbonne));
  else
    FAbonnes.push_back(IPtr<IInterface>(AAbonne));
  return true;
}

bool TObjInvocateurMultipleInterface::Desabonner(IInterface* AAbonne) {
  auto It = std::find_if(FAbonnes.begin(), FAbonnes.end(), [&](const IPtr<IInterface>& A) { return A.get() == AAbonne; });
  if (It == FAbonnes.end()) return false;
  FAbonnes.erase(It);
  return true;
}

Integer TObjInvocateurMultipleInterface::Diffuser(Integer AIndice, TypeCadreAppel ACadre) {
  const Integer LTaille = FInfo->GetMethode(AIndice)->TaillePile;
  if (FInhibition != 0) return LTaille;
  std::exception_ptr LException;
  std::exception_ptr* LPtr = FGestion == geiAbandonner ? &LException : nullptr;
  // The subscribers of this call are those of now, even if one of them
  // subscribes or unsubscribes another meanwhile.
  const TArray<IPtr<IInterface>> LAbonnes = FAbonnes;
  for (const auto& A : LAbonnes)
    FPile->Empiler(Construire<TInvocationMultipleInterface>(FConcentrateur, A, AIndice, ACadre, LPtr));
  FPile->Traiter();
  if (LException) std::rethrow_exception(LException);
  return LTaille;
}

IPtr<IInvocateurMultiple> TInvocateurMultiple::CreerDepuisInfo(IInfoServiceInvocable* AInfo,
                                                               TypeGestionExceptionInvocationMultiple AGestion,
                                                               TPileInvocationsMultiples* APile, bool AProprietairePile) {
  return IPtr<IInvocateurMultiple>(Construire<TObjInvocateurMultipleInterface>(AInfo, AGestion, APile, AProprietairePile));
}

IPtr<IInvocateurMultiple> TInvocateurMultiple::Creer(PTypeInfo ATypeInfo, TypeGestionExceptionInvocationMultiple AGestion,
                                                     TPileInvocationsMultiples* APile, bool AProprietairePile) {
  if (!ATypeInfo || ATypeInfo->Kind != tkInterface) return nullptr;
  const TInterfaceService* E = TRegistreInterfacesService::Chercher(ATypeInfo->Guid);
  if (!E) throw Exception(SInterfaceNonDeclaree, ATypeInfo->Nom);
  const IPtr<IInfoServiceInvocable> LInfo(Construire<TInfoServiceInvocableAuto>(E->Description(), 0));
  return CreerDepuisInfo(LInfo.get(), AGestion, APile, AProprietairePile);
}

IPtr<IInvocateurMultiple> TGestionnaireInvocateursMultiples::GetInvocateur(PTypeInfo ATypeInfo) {
  if (auto It = FDictParTypeInfo.find(ATypeInfo); It != FDictParTypeInfo.end()) return It->second;
  IPtr<IInvocateurMultiple> R;
  if (ATypeInfo && ATypeInfo->Kind == tkInterface) {
    if (auto It = FDictParGuid.find(ATypeInfo->Guid); It != FDictParGuid.end()) {
      R = It->second;
    } else {
      R = TInvocateurMultiple::Creer(ATypeInfo, FGestion);
      if (!ATypeInfo->Guid.IsEmpty()) FDictParGuid[ATypeInfo->Guid] = R;
    }
  } else {
    R = TInvocateurMultiple::Creer(ATypeInfo, FGestion);
  }
  FDictParTypeInfo[ATypeInfo] = R;
  return R;
}

IPtr<IInvocateurMultiple> TGestionnaireInvocateursMultiples::GetInvocateurDeInfo(IInfoServiceInvocable* AInfo) {
  const TGUID G = AInfo->GetGuid();
  if (auto It = FDictParGuid.find(G); It != FDictParGuid.end()) return It->second;
  IPtr<IInvocateurMultiple> R = TInvocateurMultiple::CreerDepuisInfo(AInfo, FGestion);
  FDictParGuid[G] = R;
  return R;
}

}  // namespace cy
