#include "foundation/serialisation/ProxyGeneriqueServiceInvocable.h"

#include "foundation/base/Exception.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/SerialisateursParametres.h"

namespace cy {

namespace {

// The containers of one call, released on every path from the last to the first.
class TConteneursAppel {
 public:
  TConteneursAppel(TInfoMethodeServiceInvocable* AMethode, bool ALiberer) : FMethode(AMethode), FLiberer(ALiberer) {
    const Integer N = AMethode->GetNombreParametres();
    FConteneurs.reserve(static_cast<std::size_t>(N));
    for (Integer I = 0; I < N; ++I) FConteneurs.push_back(AMethode->GetInfoParametre(I)->CreerConteneur());
    for (const auto& C : AMethode->InfoCouplages) C.CouplerConteneurs(FConteneurs);
  }
  ~TConteneursAppel() {
    for (std::size_t I = FConteneurs.size(); I-- > 0;) {
      try {
        FMethode->GetInfoParametre(static_cast<Integer>(I))->DetruireConteneur(FConteneurs[I], FLiberer);
      } catch (...) {
        // a release that fails must not hide the call's own outcome
      }
    }
  }
  TConteneurParametre* operator[](Integer I) const { return FConteneurs[static_cast<std::size_t>(I)]; }

 private:
  TInfoMethodeServiceInvocable* FMethode;
  bool FLiberer;
  std::vector<TConteneurParametre*> FConteneurs;
};

// A binary formatter over a stream it does not own, freed with the scope.
class TFormateurAppel {
 public:
  TFormateurAppel(TStream* AFlux, IContexteSerialisation* AContexte)
      : FFormateur(Construire<TBinaryFormatter>(nullptr, AFlux, false)) {
    FFormateur->SetContexteSerialisation(AContexte);
  }
  ~TFormateurAppel() { FFormateur->Free(); }
  IFormatter* operator->() const { return FFormateur; }
  IFormatter* get() const { return FFormateur; }

 private:
  TBinaryFormatter* FFormateur;
};

}  // namespace

// ---- Base proxy -------------------------------------------------------------------------------

void TProxyServiceInvocable::Serialiser(IFormatter* F, TypeClasseFormatSerialisation) {
  F->WriteGUID(FGuidService);
  F->WriteBoolean(FAsynchronePossible);
}

void TProxyServiceInvocable::Deserialiser(IFormatter* F, TypeClasseFormatSerialisation) {
  FGuidService = F->ReadGUID();
  FAsynchronePossible = F->ReadBoolean();
}

void TProxyServiceInvocable::SerialiserPourTrace(IFormatter* F, TypeClasseFormatSerialisation) {
  EcrireChamp(F, u"Classe", [&] { F->WriteString(ClassName()); });
  EcrireChamp(F, u"Service", [&] { F->WriteGUID(FGuidService); });
  EcrireChamp(F, u"AsynchronePossible", [&] { F->WriteBoolean(FAsynchronePossible); });
}

// ---- Concentrator -----------------------------------------------------------------------------

Integer TConcentrateurServiceInvocable::Invoquer(Integer AIndice, TypeCadreAppel ACadre) {
  if (AIndice < 3 || !FProxy) return inherited::Invoquer(AIndice, ACadre);
  // The proxy stays alive for the whole call.
  const IPtr<IInterface> LProxy(static_cast<IProxyServiceInvocable*>(FProxy));
  return FProxy->InvoquerClient(AIndice, ACadre);
}

// ---- Generic proxy ----------------------------------------------------------------------------

TProxyGeneriqueServiceInvocable::TProxyGeneriqueServiceInvocable() : FFormat(TFSTout::Classe()) {
  FConcentrateur = Construire<TConcentrateurServiceInvocable>(this);
  FConcentrateur->SetControleur(static_cast<IProxyServiceInvocable*>(this), true);
}

TProxyGeneriqueServiceInvocable::TProxyGeneriqueServiceInvocable(IInfoServiceInvocable* AInfo, Cardinal ATypeDeClient,
                                                                 bool AAsynchronePossible,
                                                                 TypeClasseFormatSerialisation AFormat)
    : TProxyGeneriqueServiceInvocable() {
  FGuidService = AInfo->GetGuid();
  FTypeDeClient = ATypeDeClient;
  FAsynchronePossible = AAsynchronePossible;
  InstallerInfoService(AInfo);
  FFormat = AFormat ? AFormat : TFSTout::Classe();
}

TProxyGeneriqueServiceInvocable::~TProxyGeneriqueServiceInvocable() { FConcentrateur->Free(); }

void TProxyGeneriqueServiceInvocable::InstallerInfoService(IInfoServiceInvocable* AInfo) {
  FInfoService = IPtr<IInfoServiceInvocable>(AInfo);
  FConcentrateur->DefinirInfoService(AInfo);
}

bool TProxyGeneriqueServiceInvocable::ChercherInterface(const TGUID& AIID, void** AObj) {
  if (detail_interfaces::Chercher<TProxyGeneriqueServiceInvocable, IAvecInfoServiceInvocable>(this, AIID, AObj))
    return true;
  if (inherited::ChercherInterface(AIID, AObj)) return true;
  if (!FGuidService.IsEmpty() && AIID == FGuidService) return FConcentrateur->ChercherInterface(AIID, AObj);
  return false;
}

bool TProxyGeneriqueServiceInvocable::EstInvocableSansReponse() { return FInfoService && FInfoService->EstSansSortie(true); }

Integer TProxyGeneriqueServiceInvocable::InvoquerClient(Integer AIndice, TypeCadreAppel ACadre) {
  TInfoMethodeServiceInvocable* M = FInfoService->GetMethode(AIndice);
  if (!FInvocateur) throw Exception(SProxySansInvocateur, FInfoService->GetNom());
  const IPtr<IInvocateurService> LInvocateur = FInvocateur;
  const IPtr<IContexteSerialisation> LContexte = LInvocateur->GetContexteSerialisation();
  const Integer N = M->GetNombreParametres();
  TConteneursAppel C(M, false);
  TBytes LReponse;
  {
    TBytesStream LFlux;
    TFormateurAppel F(&LFlux, LContexte.get());
    for (Integer I = 0; I < N; ++I) {
      auto* P = M->GetInfoParametre(I);
      if (P->Modes.Contains(mpEntrant)) P->CopierValeur(ACadre[I], C[I]->AdresseValeur(), false);
    }
    for (Integer I = 0; I < N; ++I) {
      auto* P = M->GetInfoParametre(I);
      if (P->Modes.Contains(mpEntrant)) P->SerialiserValeur(C[I], F.get(), FFormat, false);
    }
    const Integer LOptions = FInfoService->GetAutorisationsSpeciales() | M->AutorisationsSpeciales;
    LReponse = LInvocateur->Invoquer(FGuidService, AIndice, LFlux.Extraire(), LOptions, FAsynchronePossible);
  }
  TBytesStream LFlux(std::move(LReponse));
  TFormateurAppel F(&LFlux, LContexte.get());
  for (Integer I = N; I-- > 0;) {
    auto* P = M->GetInfoParametre(I);
    if (!P->Modes.Contains(mpSortant)) continue;
    P->DeserialiserValeur(C[I], F.get(), FFormat, P->EstEntrantSortant());
    P->CopierValeur(C[I]->AdresseValeur(), ACadre[I], false);
  }
  return M->TaillePile;
}

TBytes TProxyGeneriqueServiceInvocable::Executer(Integer AIndiceMethode, IContexteSerialisation* AContexte,
                                                 const TBytes& AParametres, Integer AOptions,
                                                 IJournalInvocationsServices* AJournal) {
  if (!FService) throw Exception(SProxySansService, FInfoService ? FInfoService->GetNom() : String());
  // The slots of IInterface never run remotely; the index comes from the peer.
  if (!FInfoService || AIndiceMethode < 3 || AIndiceMethode >= FInfoService->GetNombreMethodes())
    throw ERangeError(SMethodeHorsInterface, AIndiceMethode, FInfoService ? FInfoService->GetNom() : String());
  TInfoMethodeServiceInvocable* M = FInfoService->GetMethode(AIndiceMethode);
  if (AJournal) AJournal->TracerInvocation(FInfoService->GetNom(), M->Nom);
  const Integer LAttendues = FInfoService->GetAutorisationsSpeciales() | M->AutorisationsSpeciales;
  if (((AOptions ^ LAttendues) & ~CY_MASQUE_AUTORISATIONS_IGNOREES) != 0) throw Exception(SAccesRefuseOptions);

  const Integer N = M->GetNombreParametres();
  std::vector<void*> LCadre(static_cast<std::size_t>(N) + 1, nullptr);
  TConteneursAppel C(M, true);
  TBytesStream LFlux(AParametres);
  TFormateurAppel F(&LFlux, AContexte);
  for (Integer I = 0; I < N; ++I) {
    auto* P = M->GetInfoParametre(I);
    if (P->Modes.Contains(mpEntrant)) P->DeserialiserValeur(C[I], F.get(), FFormat, false);
    LCadre[static_cast<std::size_t>(I)] = C[I]->AdresseValeur();
  }
  FConcentrateur->AppelerMethode(FService.get(), AIndiceMethode, LCadre.data());
  LFlux.SetSize(0);
  for (Integer I = N; I-- > 0;) {
    auto* P = M->GetInfoParametre(I);
    if (P->Modes.Contains(mpSortant)) P->SerialiserValeur(C[I], F.get(), FFormat, P->EstEntrantSortant());
  }
  return LFlux.Bytes();
}

void TProxyGeneriqueServiceInvocable::Serialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
  inherited::Serialiser(F, AFormat);
  AFormat->Serialiser(AFormat, FInfoService.get(), F);
}

void TProxyGeneriqueServiceInvocable::Deserialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
  inherited::Deserialiser(F, AFormat);
  auto* I = Construire<TInfoServiceInvocable>(0);
  IPtr<IInfoServiceInvocable> LInfo(I);
  AFormat->Deserialiser(AFormat, LInfo.get(), F);
  InstallerInfoService(LInfo.get());
  FFormat = AFormat;
}

void TProxyGeneriqueServiceInvocable::SerialiserPourTrace(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
  inherited::SerialiserPourTrace(F, AFormat);
  IPtr<IFSPourTrace> T;
  if (Supports<IFSPourTrace>(FInfoService.get(), T)) T->SerialiserPourTrace(F, AFormat);
}

// ---- Local proxy -------------------------------------------------------------------------------

TProxyServiceLocal::TProxyServiceLocal(const TGUID& AGuidService) {
  FGuidService = AGuidService;
  FTypeDeClient = 0x80000000u;
  FAsynchronePossible = false;
}

TBytes TProxyServiceLocal::Executer(Integer, IContexteSerialisation*, const TBytes&, Integer, IJournalInvocationsServices*) {
  throw Exception(SInvocationDistanteInterdite);
}

CY_ENREGISTRER_CLASSE(TProxyGeneriqueServiceInvocable);
CY_ENREGISTRER_CLASSE(TProxyServiceLocal);

namespace {
const bool sDeclarationProxies = [] {
  TSectionCritiqueMetaInfo LSection;
  TSingletonMetaInfo::GetMetaInfo(IProxyServiceInvocable::IID, u"IProxyServiceInvocable");
  TSingletonMetaInfo::GetMetaInfo(IInfoServiceInvocable::IID, u"IInfoServiceInvocable");
  TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&TProxyGeneriqueServiceInvocable::ClassInfo());
  TDeclarationsMetaInfo::DeclarerMetaInfoClasse(&TProxyServiceLocal::ClassInfo());
  return true;
}();
}  // namespace

}  // namespace cy
