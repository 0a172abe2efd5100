#include "dataengine/ListeNetBases.h"

#include "dataengine/BaseXi.h"
#include "dataengine/InstanciateurBase.h"
#include "dataengine/NetSessionDeTravail.h"
#include "dataengine/Xi.h"
#include "foundation/base/OptionsLibrairies.h"
#include "foundation/security/GestionSecretChiffrementSymetrique.h"
#include "foundation/serialisation/InvocateurMultiple.h"

namespace cy {

// ---- Publisher ------------------------------------------------------------------------------------

TArray<String> TPublisherListeBases::EvenementListeBases(TypeEvenementListeBase AEvenement) {
  return {TypeInfo<TypeEvenementListeBase>()->NomValeur(static_cast<Int64>(AEvenement))};
}

void TPublisherListeBases::NotifierEvenementListeBases(TypeEvenementListeBase AEvenement,
                                                       TypeEntreeListeNetBases* AEntree) {
  Notifier(EvenementListeBases(AEvenement), AEntree);
}

Boolean TPublisherListeBases::QuelEvenementListeBases(const String& AMorceau, TypeEvenementListeBase& AEvenement) {
  for (Integer I = 0; I <= MaxEnumeration(static_cast<const TypeEvenementListeBase*>(nullptr)); ++I)
    if (TypeInfo<TypeEvenementListeBase>()->NomValeur(I) == AMorceau) {
      AEvenement = static_cast<TypeEvenementListeBase>(I);
      return true;
    }
  return false;
}

// ---- List -----------------------------------------------------------------------------------------

TListeNetBases::TListeNetBases(IPtr<IGestionChiffrementAsymSecretChiffrementSymetrique> AGestionChiffrement)
    : FPublisher(std::make_unique<TPublisherListeBases>()), FGestionChiffrement(std::move(AGestionChiffrement)) {}

TListeNetBases::~TListeNetBases() {
  Vider();
  FPublisher.reset();
}

void TListeNetBases::SetInstanciateur(IInstanciateurBase* AInstanciateur) {
  FInstanciateur = IPtr<IInstanciateurBase>(AInstanciateur);
}

IPtr<IGestionChiffrementAsymSecretChiffrementSymetrique> TListeNetBases::GetGestionChiffrement() {
  return FGestionChiffrement;
}

TNetBase* TListeNetBases::GetNetBasePubliee() { return FInstanciateur ? FInstanciateur->GetNetBase() : nullptr; }

IPtr<IInstanciateurBase> TListeNetBases::GetInstanciateur() { return FInstanciateur; }

Boolean TListeNetBases::GetExtension(const TGUID& AGuid, IPtr<IInterface>& AInterface) {
  // The list answers the interface (one of its own or an attached extension):
  // the caller asks the object handed out for it.
  IPtr<IInterface> LSoi(static_cast<IListeNetBases*>(this));
  AInterface.reset();
  if (AGuid == GetGuidInterface<IListeNetBases>() || AGuid == GetGuidInterface<IInterface>() ||
      AGuid == GetGuidInterface<IInterfaceExtensible>()) {
    AInterface = LSoi;
    return true;
  }
  return false;
}

TypeEntreeListeNetBases* TListeNetBases::Entree(Integer ARang) {
  if (ARang < 0 || ARang >= static_cast<Integer>(FBases.size())) return nullptr;
  return FBases[static_cast<std::size_t>(ARang)].get();
}

TNetBase* TListeNetBases::CreerBase(Integer ARang, IInstanciateurBase* AInstanciateur) {
  if (ARang < 0) throw EArgumentOutOfRangeException(u"Rang de base invalide");
  if (OptionsLibrairies().xi.decalagenumeros == cDecalageFixe)
    CompteurDecalageNumeros() = static_cast<Cardinal>(ARang) * 100000u + 10000u;
  while (static_cast<Integer>(FBases.size()) < ARang + 1) FBases.push_back(std::make_unique<TypeEntreeListeNetBases>());
  TypeEntreeListeNetBases* E = Entree(ARang);
  IInstanciateurBase* I = AInstanciateur ? AInstanciateur : FInstanciateur.get();
  if (!I) throw EInvalidOperation(u"Aucun instanciateur de base");
  I->Instancier(ARang, E->BaseXi, E->NetBase);
  FPublisher->NotifierEvenementListeBases(ELB_AjoutCreation, E);
  return E->NetBase;
}

void TListeNetBases::AjouterBase(Integer ARang, TNetBase* ANetBase, TBaseXi* ABaseXi) {
  if (ARang < 0) throw EArgumentOutOfRangeException(u"Rang de base invalide");
  while (static_cast<Integer>(FBases.size()) < ARang + 1) FBases.push_back(std::make_unique<TypeEntreeListeNetBases>());
  TypeEntreeListeNetBases* E = Entree(ARang);
  if (E->NetBase || E->BaseXi) throw EInvalidOperation(u"Rang de base déjà occupé");
  E->NetBase = ANetBase;
  E->BaseXi = ABaseXi;
  FPublisher->NotifierEvenementListeBases(ELB_AjoutManuel, E);
}

TNetBase* TListeNetBases::GetNetBase(Integer ARang) {
  TypeEntreeListeNetBases* E = Entree(ARang);
  return E ? E->NetBase : nullptr;
}

TBaseXi* TListeNetBases::GetBaseXi(Integer ARang) {
  TypeEntreeListeNetBases* E = Entree(ARang);
  return E ? E->BaseXi : nullptr;
}

void TListeNetBases::LibererEntree(TypeEntreeListeNetBases& AEntree) {
  TNetBase* N = AEntree.NetBase;
  TBaseXi* B = AEntree.BaseXi;
  AEntree.NetBase = nullptr;
  AEntree.BaseXi = nullptr;
  try {
    if (N) N->Detruire();
  } catch (...) {
    if (B) B->Free();
    throw;
  }
  if (B) B->Free();
}

Boolean TListeNetBases::SupprimerBase(Integer ARang) {
  TypeEntreeListeNetBases* E = Entree(ARang);
  if (!E || (!E->NetBase && !E->BaseXi)) return false;
  // The subscribers still see both bases.
  FPublisher->NotifierEvenementListeBases(ELB_Suppression, E);
  LibererEntree(*E);
  return true;
}

Integer TListeNetBases::RangDeNetBase(TNetBase* ANetBase) {
  if (!ANetBase) return -1;
  for (std::size_t I = 0; I < FBases.size(); ++I)
    if (FBases[I]->NetBase == ANetBase) return static_cast<Integer>(I);
  return -1;
}

Boolean TListeNetBases::BaseExiste(Integer ARang) { return GetNetBase(ARang) != nullptr; }

Boolean TListeNetBases::EstBaseChargee(Integer ARang) {
  TNetBase* N = GetNetBase(ARang);
  return N && N->EstChargee();
}

Boolean TListeNetBases::InterrogerSignalModification(Integer ARang) {
  TNetBase* N = GetNetBase(ARang);
  return N && N->GetSignalModification() && N->GetSignalModification()->GetSessionActive();
}

namespace detail_ListeNetBases {

String SansDossier(const String& ANom) {
  const std::size_t P = ANom.find_last_of(u'/');
  return P == String::npos ? ANom : ANom.substr(P + 1);
}

}  // namespace detail_ListeNetBases

String TListeNetBases::GetNomFichierBase(Integer ARang) {
  if (!EstBaseChargee(ARang)) return String();
  return detail_ListeNetBases::SansDossier(GetNetBase(ARang)->GetNomFichier());
}

String TListeNetBases::GetNomBase(Integer ARang) {
  if (!EstBaseChargee(ARang)) return String();
  const String L = GetNetBase(ARang)->GetNomAffiche();
  return L.empty() ? GetNomFichierBase(ARang) : L;
}

String TListeNetBases::GetRepertoireBase(Integer ARang) {
  if (!EstBaseChargee(ARang)) return String();
  const String& N = GetNetBase(ARang)->GetNomFichier();
  const std::size_t P = N.find_last_of(u'/');
  return P == String::npos ? String() : N.substr(0, P + 1);
}

Integer TListeNetBases::RangLibre(Integer ARangExclu) {
  const Integer LTaille = static_cast<Integer>(FBases.size());
  for (Integer I = 0; I < LTaille; ++I)
    if (I != ARangExclu && !FBases[static_cast<std::size_t>(I)]->NetBase && !FBases[static_cast<std::size_t>(I)]->BaseXi)
      return I;
  return ARangExclu == LTaille ? LTaille + 1 : LTaille;
}

void TListeNetBases::Vider() {
  for (auto& E : FBases) LibererEntree(*E);
  FBases.clear();
}

// ---- Subscriber -----------------------------------------------------------------------------------

TAbonneurEvenementListeNetBase::TAbonneurEvenementListeNetBase(IPtr<IListeNetBases> AListeNetBases,
                                                               Integer ARangBase,
                                                               TEvenementNetBase AFctEvenementNetBase,
                                                               IPtr<INotifSessionDeTravailChange> AFctSessionTravail)
    : FListeNetBases(std::move(AListeNetBases)),
      FRangBase(ARangBase),
      FFctEvenementNetBase(AFctEvenementNetBase),
      FFctSessionTravail(std::move(AFctSessionTravail)) {
  if (FListeNetBases)
    FListeNetBases->GetPublisher()->AbonnerATout(
        TypeCallbackNotification::De<TAbonneurEvenementListeNetBase, &TAbonneurEvenementListeNetBase::SurEvenementListe>(
            this));
}

TAbonneurEvenementListeNetBase::~TAbonneurEvenementListeNetBase() {
  if (FListeNetBases && FListeNetBases->GetPublisher())
    FListeNetBases->GetPublisher()->Desabonner(
        TypeCallbackNotification::De<TAbonneurEvenementListeNetBase, &TAbonneurEvenementListeNetBase::SurEvenementListe>(
            this),
        {});
}

void TAbonneurEvenementListeNetBase::SurEvenementListe(TPublisher*, const TArray<String>& AEvenement, void* AArg) {
  auto* E = static_cast<TypeEntreeListeNetBases*>(AArg);
  TypeEvenementListeBase LEvenement;
  if (!E || !E->NetBase || AEvenement.empty() ||
      !TPublisherListeBases::QuelEvenementListeBases(AEvenement.back(), LEvenement))
    return;
  if (FRangBase != -1 && FRangBase != FListeNetBases->RangDeNetBase(E->NetBase)) return;
  IPtr<IInvocateurMultiple> LInvocateur;
  if (FFctSessionTravail) LInvocateur = E->NetBase->GetInvocateurs().GetInvocateur<INotifSessionDeTravailChange>();
  if (LEvenement == ELB_AjoutCreation || LEvenement == ELB_AjoutManuel) {
    if (FFctEvenementNetBase) E->NetBase->AjouterEvenement(FFctEvenementNetBase);
    if (LInvocateur) LInvocateur->Abonner(FFctSessionTravail.get(), false);
  } else if (LEvenement == ELB_Suppression) {
    if (LInvocateur) LInvocateur->Desabonner(FFctSessionTravail.get());
  }
}

}  // namespace cy
