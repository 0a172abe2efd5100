#include "dataengine/BaseXi.h"

#include <algorithm>

#include "dataengine/GestionnaireArticlesInitiaux.h"
#include "dataengine/Interlocuteur.h"
#include "dataengine/TransactionBase.h"
#include "dataengine/XiClientServeur.h"
#include "foundation/base/DictionnaireExtensions.h"
#include "foundation/base/ObjetTransactionnel.h"
#include "foundation/security/ChiffreurBase.h"
#include "foundation/serialisation/GestionGlobaleEvenements.h"
#include "foundation/serialisation/ListeProxies.h"

namespace cy {

namespace detail_BaseXi {

// Frees an object the base owns: now when nothing references it through an
// interface, otherwise at its last release.
void LibererPossede(TObjetInterfacable* AObjet) {
  if (!AObjet) return;
  if (AObjet->RefCount() == 0) AObjet->Free();
  else AObjet->Liberer();
}

}  // namespace detail_BaseXi

// ---- Publisher ------------------------------------------------------------------------------------

TPublisherBaseXi::TPublisherBaseXi(TBaseXi* ABaseXi) : FBaseXi(ABaseXi) {}
TPublisherBaseXi::~TPublisherBaseXi() = default;

Boolean TPublisherBaseXi::RelayerEvenement() {
  const IPtr<IBaseTrans>& L = FBaseXi->GetBaseTrans();
  return L ? L->TransactionEnCours() : false;
}

void TPublisherBaseXi::InhiberEvenementsBase() {
  TPublisherParametresBase::InhiberEvenementsBase();
  if (++FNombreInhibitions == 1) ActivationEvenement({CEvenementsXICS}, false);
}

void TPublisherBaseXi::DesinhiberEvenementsBase() {
  // An unbalanced call leaves the count at 0 rather than below it.
  if (FNombreInhibitions > 0 && --FNombreInhibitions == 0) ActivationEvenement({CEvenementsXICS}, true);
  TPublisherParametresBase::DesinhiberEvenementsBase();
}

void TPublisherBaseXi::NotifierParametreBase(TParametresBase* AParametreBase, TypeOperation AOperation,
                                             const String& ANomParametre, void* AArg) {
  if (RelayerEvenement()) return;
  try {
    TPublisherParametresBase::NotifierParametreBase(AParametreBase, AOperation, ANomParametre, AArg);
  } catch (const Exception&) {
    // A subscriber's failure does not undo the change already made.
  }
}

Boolean TPublisherBaseXi::Abonner(const TypeCallbackNotificationXi& ACallback, const TCustomXi* ATable) {
  std::vector<TypeCallbackNotificationXi>& L = FAbonnesParTable[ATable];
  if (std::find(L.begin(), L.end(), ACallback) != L.end()) return false;
  L.push_back(ACallback);
  return true;
}

Boolean TPublisherBaseXi::Desabonner(const TypeCallbackNotificationXi& ACallback, const TCustomXi* ATable) {
  auto It = FAbonnesParTable.find(ATable);
  if (It == FAbonnesParTable.end()) return false;
  auto Pos = std::find(It->second.begin(), It->second.end(), ACallback);
  if (Pos == It->second.end()) return false;
  It->second.erase(Pos);
  if (It->second.empty()) FAbonnesParTable.erase(It);
  return true;
}

Boolean TPublisherBaseXi::EstAbonne(const TypeCallbackNotificationXi& ACallback, const TCustomXi* ATable) const {
  auto It = FAbonnesParTable.find(ATable);
  return It != FAbonnesParTable.end() && std::find(It->second.begin(), It->second.end(), ACallback) != It->second.end();
}

void TPublisherBaseXi::NotifierOperationXi(TCustomXi* ATable, TypeOperation AOperation,
                                           const std::vector<Cardinal>& ANumeros,
                                           const std::vector<const void*>& AValeurs) {
  if (RelayerEvenement() || FNombreInhibitions > 0) return;
  TypeOperationXi LOperation{AOperation, ATable, ANumeros, AValeurs};
  // The lists are walked over copies: a callback may subscribe or unsubscribe
  // (itself or another) while it is called, which changes or frees the lists.
  for (const TCustomXi* LCle : {static_cast<const TCustomXi*>(ATable), static_cast<const TCustomXi*>(nullptr)}) {
    auto It = FAbonnesParTable.find(LCle);
    if (It == FAbonnesParTable.end()) continue;
    const std::vector<TypeCallbackNotificationXi> LCopie = It->second;
    for (const TypeCallbackNotificationXi& C : LCopie) {
      if (!EstAbonne(C, LCle)) continue;  // unsubscribed by an earlier callback of this walk
      try {
        C(LOperation);
      } catch (const Exception&) {
        // One subscriber's failure does not stop the others.
      }
    }
    if (!ATable) break;  // the every-table list was the table's own list
  }
}

// ---- Query objects --------------------------------------------------------------------------------

TRequetesXi::TRequetesXi() : TObjetInterfacable(false) {}
TRequetesXi::~TRequetesXi() = default;

void TRequetesXi::SetChiffreurBase(IPtr<IChiffreurBase> AChiffreurBase) { FChiffreurBase = std::move(AChiffreurBase); }

IPtr<IFournisseurChiffreurs> TRequetesXi::GetFournisseurChiffreurs() const {
  return InterfaceDe<IFournisseurChiffreurs>(FChiffreurBase);
}

String TRequetesXi::DechiffrerChaine(const TypeChaineChiffree& AValeur) const {
  IPtr<IFournisseurChiffreurs> L = GetFournisseurChiffreurs();
  if (!L) throw Exception(SChiffreurNonAssigne);
  return TypeChaineChiffree::EnClair(AValeur, *L);
}

String TRequetesXi::DechiffrerChaineSensible(const TypeChaineChiffreeSensible& AValeur) const {
  IPtr<IFournisseurChiffreurs> L = GetFournisseurChiffreurs();
  if (!L) throw Exception(SChiffreurNonAssigne);
  return TypeChaineChiffreeSensible::EnClair(AValeur, *L);
}

// ---- Initial articles during a read ---------------------------------------------------------------

std::vector<Cardinal> TGestionArticlesInitiauxEtCommandes::NoterNombresArticles() const {
  std::vector<Cardinal> L;
  L.reserve(FBase->Tables().size());
  for (TXiClientServeur_* T : FBase->Tables()) L.push_back(T->GetNombreArticles());
  return L;
}

void TGestionArticlesInitiauxEtCommandes::ComparerNombresArticles(const std::vector<Cardinal>& ANombres) {
  const std::vector<TXiClientServeur_*>& LTables = FBase->Tables();
  const std::size_t N = std::min(ANombres.size(), LTables.size());
  for (std::size_t I = 0; I < N; ++I) {
    if (LTables[I]->GetNombreArticles() <= ANombres[I]) continue;
    const TClass C = LTables[I]->ClassType();
    if (std::find(FClassesAvecArticlesInitiauxCrees.begin(), FClassesAvecArticlesInitiauxCrees.end(), C) ==
        FClassesAvecArticlesInitiauxCrees.end())
      FClassesAvecArticlesInitiauxCrees.push_back(C);
  }
}

Boolean TGestionArticlesInitiauxEtCommandes::EstSansArticlesInitiauxCrees(TClass AClasse) const {
  return std::find(FClassesAvecArticlesInitiauxCrees.begin(), FClassesAvecArticlesInitiauxCrees.end(), AClasse) ==
         FClassesAvecArticlesInitiauxCrees.end();
}

// ---- Base ---------------------------------------------------------------------------------------

TBaseXi::TBaseXi(Integer ARangBase)
    : FExtensions(std::make_unique<TDictionnaireExtensions>()),
      FObjetsParClasse(std::make_unique<TDictionnaireObjetParClasse>()),
      FRangBase(ARangBase),
      FObjetsTransactionnels(std::make_unique<TListeObjetsTransactionnels>()),
      FTablesXi(std::make_unique<TTablesXi>()),
      FPublisher(std::make_unique<TPublisherBaseXi>(this)),
      FChiffreurBase(static_cast<IChiffreurBase*>(Construire<TChiffreurBase>())) {}

void TBaseXi::AfterConstruction() {
  TObject::AfterConstruction();
  CreerParametres();
  CreerTables();
  DeclarerGenres();
  CreerRequetes();
  CreerRequetesVisu();
  DeclarerReferencements();
}

TBaseXi::~TBaseXi() {
  FExtensions->Vider();
  FExtensions.reset();
  // Emptied while still reachable: an object it frees may deregister another
  // (a per-base manager removes the subscriber it created).
  FObjetsParClasse->Vider();
  FObjetsParClasse.reset();
  FGestionnairesArticlesInitiaux.clear();
  FObjetsTransactionnels.reset();
  for (TRequetesXi* R : FRequetes) detail_BaseXi::LibererPossede(R);
  FRequetes.clear();
  FTablesParClasse.clear();
  FCacheTablesParClasse.clear();
  // References point at tables both ways: every table goes only once none of
  // them is used any more.
  for (TXiClientServeur_* T : FTables) detail_BaseXi::LibererPossede(T);
  FTables.clear();
  for (TParametresBase* P : FParametres) detail_BaseXi::LibererPossede(P);
  FParametres.clear();
  FPublisher.reset();
  FTablesXi.reset();
}

void TBaseXi::SupprimerArticlesNonReferences() {
  for (TClass C : TablesANettoyer()) {
    TXiClientServeur_* T = GetTable(C);
    if (!T) continue;
    for (Cardinal N : T->NumerosArticles()) {
      if (!T->ExisteArticle(N) || T->NombreArticlesReferencant(N) != 0) continue;
      try {
        T->Supprimer({N});
      } catch (const std::exception&) {
        // One article that cannot go does not keep the others.
      }
    }
  }
}

void TBaseXi::AjouterParametres(TParametresBase* AParametres) {
  FParametres.push_back(AParametres);
  AParametres->SetPublisher(FPublisher.get());
  AParametres->SetExtensions(FExtensions.get());
  AParametres->SetChiffreurBase(FChiffreurBase);
}

void TBaseXi::AjouterTable(TXiClientServeur_* ATable) {
  FTables.push_back(ATable);
  FTablesXi->Ajouter(ATable);
  FTablesParClasse[ATable->ClassType()] = ATable;
  ATable->SetExtensions(FExtensions.get());
  ATable->SetFournisseurChiffreurs(GetFournisseurChiffreurs());
}

void TBaseXi::AjouterRequetes(TRequetesXi* ARequetes) {
  FRequetes.push_back(ARequetes);
  ARequetes->SetExtensions(FExtensions.get());
  ARequetes->SetChiffreurBase(FChiffreurBase);
  for (TObjetTransactionnel* O : ARequetes->GetObjetsTransactionnels()) FObjetsTransactionnels->Ajouter(O);
}

TXiClientServeur_* TBaseXi::GetTableIndice(Integer AIndice) const {
  if (AIndice < 0 || AIndice >= GetNombreTables()) throw EArgumentOutOfRangeException(SArgumentHorsLimites);
  return FTables[static_cast<std::size_t>(AIndice)];
}

TXiClientServeur_* TBaseXi::GetTable(TClass AClasse) const {
  auto It = FTablesParClasse.find(AClasse);
  return It == FTablesParClasse.end() ? nullptr : It->second;
}

TXiClientServeur_* TBaseXi::ChercherTable(TClass AClasse) {
  if (TXiClientServeur_* T = GetTable(AClasse)) return T;
  auto It = FCacheTablesParClasse.find(AClasse);
  if (It != FCacheTablesParClasse.end()) return It->second;
  for (TXiClientServeur_* T : FTables)
    if (T->InheritsFrom(AClasse)) {
      FCacheTablesParClasse.emplace(AClasse, T);
      return T;
    }
  return nullptr;
}

void TBaseXi::EnregistrerObjet(TClass AClasse, TObject* AObjet, Boolean ATenirObjet) {
  FObjetsParClasse->EnregistrerObjet(AClasse, AObjet, ATenirObjet);
}

void TBaseXi::DeEnregistrerObjet(TClass AClasse, Boolean ALibererSiProprietaire) {
  FObjetsParClasse->DeEnregistrerObjet(AClasse, ALibererSiProprietaire);
}

TAssocParGenreValeurEtTable& TBaseXi::AssocGenres() const { return FTablesXi->Genres(); }

Boolean TBaseXi::ServiceRecense(const TGUID& AGuidService) const {
  return FInterlocuteur && FInterlocuteur->GetListeProxies().ProxyRecense(AGuidService);
}

Boolean TBaseXi::TryGetService(const TGUID& AGuidService, IPtr<IInterface>& AService) const {
  AService = nullptr;
  if (!FInterlocuteur) return false;
  return FInterlocuteur->GetListeProxies().TryGetServiceDeGuid(AGuidService, AService);
}

IPtr<IInterface> TBaseXi::GetService(const TGUID& AGuidService) const {
  IPtr<IInterface> L;
  if (!TryGetService(AGuidService, L))
    throw EProxyNonRecense_GraveNePasIgnorer(SServiceNonRecense, GUIDToString(AGuidService));
  return L;
}

IPtr<ITransactionBase> TBaseXi::DemarrerTransaction(Boolean ASimulation) {
  if (!FBaseTrans) throw EInvalidOperation(SBaseSansTransactions);
  return FBaseTrans->DemarrerTransaction(ASimulation);
}

Boolean TBaseXi::EstEnTransaction() const { return FBaseTrans && FBaseTrans->TransactionEnCours(); }

IPtr<IFournisseurChiffreurs> TBaseXi::GetFournisseurChiffreurs() const {
  return InterfaceDe<IFournisseurChiffreurs>(FChiffreurBase);
}

TypeChaineChiffree TBaseXi::ChiffrerChaine(const String& ATexte) const {
  return TypeChaineChiffree::DepuisClair(ATexte, *GetFournisseurChiffreurs());
}

String TBaseXi::DechiffrerChaine(const TypeChaineChiffree& AValeur) const {
  return TypeChaineChiffree::EnClair(AValeur, *GetFournisseurChiffreurs());
}

TypeChaineChiffreeSensible TBaseXi::ChiffrerChaineSensible(const String& ATexte) const {
  return TypeChaineChiffreeSensible::DepuisClair(ATexte, *GetFournisseurChiffreurs());
}

String TBaseXi::DechiffrerChaineSensible(const TypeChaineChiffreeSensible& AValeur) const {
  return TypeChaineChiffreeSensible::EnClair(AValeur, *GetFournisseurChiffreurs());
}

void TBaseXi::DeclarerGestionnaireArticlesInitiaux(TClass AClasse, IPtr<IGestionnaireArticlesInitiaux> AGestionnaire) {
  if (AGestionnaire) AGestionnaire->SetContexte(FContexteArticlesInitiaux.get());
  FGestionnairesArticlesInitiaux[AClasse] = std::move(AGestionnaire);
}

void TBaseXi::SetContexteArticlesInitiaux(IPtr<IContexteArticlesInitiaux> AContexte) {
  FContexteArticlesInitiaux = std::move(AContexte);
  for (auto& [C, G] : FGestionnairesArticlesInitiaux)
    if (G) G->SetContexte(FContexteArticlesInitiaux.get());
}

void TBaseXi::InitialiserArticlesInitiaux(TClass AClasse, Boolean ANouvelleBase) {
  if (!AClasse) {
    // A copy: a manager may register a table meanwhile.
    const std::vector<TXiClientServeur_*> LTables = FTables;
    for (TXiClientServeur_* T : LTables) InitialiserArticlesInitiaux(T->ClassType(), ANouvelleBase);
    return;
  }
  auto It = FGestionnairesArticlesInitiaux.find(AClasse);
  TXiClientServeur_* LTable = GetTable(AClasse);
  if (It == FGestionnairesArticlesInitiaux.end() || !It->second || !LTable) return;
  IPtr<IGestionnaireArticlesInitiaux> LGestionnaire = It->second;
  const Cardinal LNombreAvant = LTable->GetNombreArticles();
  TGestionArticlesInitiauxEtCommandes* LSuivi = nullptr;
  FObjetsParClasse->TryGet(LSuivi);
  std::vector<Cardinal> LNombres;
  if (LSuivi) LNombres = LSuivi->NoterNombresArticles();
  try {
    LGestionnaire->CreerArticlesInitiaux(ANouvelleBase);
    LGestionnaire->CompleterArticlesInitiaux(ANouvelleBase);
    if (!ANouvelleBase) LGestionnaire->ApresArticlesInitiaux(LNombreAvant);
  } catch (const std::exception&) {
    // A manager that fails must not stop the opening of the base.
  }
  if (LSuivi) LSuivi->ComparerNombresArticles(LNombres);
}

void TBaseXi::DeclarerReferencements() {
  // Genres first, then each table's references (so that a reference to a
  // table registered later finds it), then the query objects.
  FTablesXi->DeclarerReferencements();
  for (TRequetesXi* R : FRequetes) R->SetAssocGenres(&FTablesXi->Genres());
}

void TBaseXi::ViderValeursInterdites() {
  for (TXiClientServeur_* T : FTables) T->ViderValeursInterdites();
}

void TBaseXi::Vider() {
  for (TXiClientServeur_* T : FTables) T->Vider();
  FObjetsTransactionnels->Vider();
}

// ---- Wiring -------------------------------------------------------------------------------------

void TSetupBaseXi::SetBaseTrans(TBaseXi& ABase, IPtr<IBaseTrans> ABaseTrans) { ABase.FBaseTrans = std::move(ABaseTrans); }

void TSetupBaseXi::SetNom(TBaseXi& ABase, const String& ANom) { ABase.FNom = ANom; }

void TSetupBaseXi::SetInterlocuteur(TBaseXi& ABase, IPtr<IInterlocuteur> AInterlocuteur,
                                    TGestionnaireInvocateursMultiplesCS* AInvocateurs) {
  ABase.FInterlocuteur = std::move(AInterlocuteur);
  ABase.FInvocateurs = AInvocateurs;
}

TypeTransactionBaseXi TSetupBaseXi::DebuterTransaction(TBaseXi& ABase) {
  TypeTransactionBaseXi L;
  L.Tables.reserve(ABase.FTables.size());
  for (TXiClientServeur_* T : ABase.FTables) {
    T->DebuterTransaction();
    L.Tables.push_back(T);
  }
  L.ObjetsTransactionnels = ABase.FObjetsTransactionnels.get();
  L.ObjetsTransactionnels->DebuterTransaction();
  return L;
}

void TSetupBaseXi::ValiderTransaction(TypeTransactionBaseXi& ATransaction) {
  for (TCustomXi*& T : ATransaction.Tables)
    if (T) ValiderTransactionTable(T);
  ATransaction.Tables.clear();
  if (ATransaction.ObjetsTransactionnels) ATransaction.ObjetsTransactionnels->ValiderTransaction();
  ATransaction.ObjetsTransactionnels = nullptr;
}

void TSetupBaseXi::AnnulerTransaction(TypeTransactionBaseXi& ATransaction) {
  for (TCustomXi*& T : ATransaction.Tables)
    if (T) AnnulerTransactionTable(T);
  ATransaction.Tables.clear();
  if (ATransaction.ObjetsTransactionnels) ATransaction.ObjetsTransactionnels->AnnulerTransaction();
  ATransaction.ObjetsTransactionnels = nullptr;
}

void TSetupBaseXi::LibererTransaction(TypeTransactionBaseXi& ATransaction) {
  ATransaction.Tables.clear();
  ATransaction.ObjetsTransactionnels = nullptr;
}

}  // namespace cy
