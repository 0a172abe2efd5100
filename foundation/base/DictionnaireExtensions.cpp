#include "foundation/base/DictionnaireExtensions.h"

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <vector>

namespace cy {

namespace {

CY_RESOURCESTRING(DictionnaireExtensions, SExtensionNonRecensee, u"Extension non recensée %s");
CY_RESOURCESTRING(DictionnaireExtensions, SExtensionsPlusieursThreads,
                  u"On ne doit pas accéder aux extensions plusieurs threads.");

// The process dictionary and its owning thread. The pointer is only touched
// by the owning thread; the thread identifier is compared by every caller,
// hence atomic. Both are trivially destructible, so they stay valid while the
// process's end finalises the static classes.
TDictionnaireExtensions* sDictionnaireProcessus = nullptr;
std::atomic<Cardinal> sThreadProprietaire{0};

Cardinal ThreadCourantExtensions() { return static_cast<Cardinal>(gettid()); }

// A forked child goes on with the one thread that called fork, under a new
// thread identifier: when that thread owned the dictionary in the parent, the
// child's copy of it stays owned by the same thread, now known by its new id.
Cardinal sThreadForkExtensions = 0;
void ExtensionsAvantFork() { sThreadForkExtensions = ThreadCourantExtensions(); }
void ExtensionsApresForkEnfant() {
  Cardinal LAncien = sThreadForkExtensions;
  sThreadProprietaire.compare_exchange_strong(LAncien, ThreadCourantExtensions());
}
const int sForkExtensionsEnregistre = pthread_atfork(ExtensionsAvantFork, nullptr, ExtensionsApresForkEnfant);

}  // namespace

// ---- TDictionnaireExtensions -------------------------------------------------

TDictionnaireExtensions::TDictionnaireExtensions(bool /*AOrdreStrictSuppressions*/) {}

TDictionnaireExtensions::~TDictionnaireExtensions() { Vider(); }

void TDictionnaireExtensions::Vider() {
  // The extensions are released outside the dictionary: a destructor they run
  // may come back to this dictionary.
  std::unordered_map<TGUID, IPtr<IInterface>> LAnciennes;
  LAnciennes.swap(FExtensions);
}

void TDictionnaireExtensions::EnleverExtension(IInterface* AExtension) {
  std::vector<TGUID> LGuids;
  for (const auto& [LGuid, LExtension] : FExtensions)
    if (LExtension.get() == AExtension) LGuids.push_back(LGuid);
  // Keeps the extension alive until every entry is gone.
  IPtr<IInterface> LGarde(AExtension);
  for (const TGUID& LGuid : LGuids) FExtensions.erase(LGuid);
}

void TDictionnaireExtensions::AjouterExtension(const TGUID& AGuid, IInterface* AExtension) {
  if (!AExtension) return;
  if (FExtensions.count(AGuid)) throw EListError(SDuplicateItem);
  FExtensions.emplace(AGuid, IPtr<IInterface>(AExtension));
}

void TDictionnaireExtensions::AjouterExtensions(const TArray<TGUID>& AGuids, IInterface* AExtension) {
  for (const TGUID& LGuid : AGuids) AjouterExtension(LGuid, AExtension);
}

void TDictionnaireExtensions::SupprimerExtension(const TGUID& AGuid) {
  const auto It = FExtensions.find(AGuid);
  if (It == FExtensions.end()) return;
  IPtr<IInterface> LExtension = It->second;
  EnleverExtension(LExtension.get());
}

bool TDictionnaireExtensions::TryGetNonType(const TGUID& AGuid, IPtr<IInterface>& AExtension) const {
  AExtension.reset();
  const auto It = FExtensions.find(AGuid);
  if (It == FExtensions.end() || !It->second) return false;
  void* P = nullptr;
  if (It->second->QueryInterface(AGuid, &P) != S_OK || !P) return false;
  // The interface asked for was counted by QueryInterface; what we hand out is
  // the registered object, which answers it.
  AExtension = It->second;
  It->second->_Release();
  return true;
}

IPtr<IInterface> TDictionnaireExtensions::GetNonType(const TGUID& AGuid, bool AAutoriserNil) const {
  IPtr<IInterface> R;
  if (!TryGetNonType(AGuid, R) && !AAutoriserNil)
    throw EExtensionNonSupportee_GraveNePasIgnorer(SExtensionNonRecensee, GUIDToString(AGuid));
  return R;
}

bool TDictionnaireExtensions::GetInterface(const TGUID& AGuid, bool AAutoriserNil, void** AObj) const {
  *AObj = nullptr;
  const auto It = FExtensions.find(AGuid);
  if (It != FExtensions.end() && It->second && It->second->QueryInterface(AGuid, AObj) == S_OK && *AObj)
    return true;
  *AObj = nullptr;
  if (!AAutoriserNil) throw EExtensionNonSupportee_GraveNePasIgnorer(SExtensionNonRecensee, GUIDToString(AGuid));
  return false;
}

// ---- TSingletonDictionnaireExtensions ----------------------------------------

TDictionnaireExtensions* TSingletonDictionnaireExtensions::GetDictionnaireExtensions(bool AOrdreStrictSuppressions) {
  const Cardinal LThread = ThreadCourantExtensions();
  Cardinal LProprietaire = 0;
  if (!sThreadProprietaire.compare_exchange_strong(LProprietaire, LThread) && LProprietaire != LThread)
    throw Exception(SExtensionsPlusieursThreads);
  if (!sDictionnaireProcessus) {
    sDictionnaireProcessus = Construire<TDictionnaireExtensions>(AOrdreStrictSuppressions);
    Enregistrer(ClasseFinalisable(), cfFinalisationPrecoce);
  }
  return sDictionnaireProcessus;
}

void TSingletonDictionnaireExtensions::AjouterExtension(const TGUID& AGuid, IInterface* AExtension) {
  GetDictionnaireExtensions(false)->AjouterExtension(AGuid, AExtension);
}

void TSingletonDictionnaireExtensions::AjouterExtensions(const TArray<TGUID>& AGuids, IInterface* AExtension) {
  GetDictionnaireExtensions(false)->AjouterExtensions(AGuids, AExtension);
}

void TSingletonDictionnaireExtensions::SupprimerExtension(const TGUID& AGuid) {
  GetDictionnaireExtensions(false)->SupprimerExtension(AGuid);
}

bool TSingletonDictionnaireExtensions::Connait(const TGUID& AGuid) {
  return GetDictionnaireExtensions(false)->Connait(AGuid);
}

void TSingletonDictionnaireExtensions::Finaliser() { FreeAndNil(sDictionnaireProcessus); }

// ---- TObjetInterfacableExtensible --------------------------------------------

TObjetInterfacableExtensible::~TObjetInterfacableExtensible() {
  if (FExtensions) {
    // Each extension counts on this object, which is going: one reference
    // taken and dropped makes it see its count reach zero, and a free-at-zero
    // extension frees itself.
    std::vector<IAvecConteneur*> LExtensions;
    for (const auto& [LGuid, LExtension] : *FExtensions) LExtensions.push_back(LExtension.Extension);
    FExtensions->clear();
    for (IAvecConteneur* LExtension : LExtensions) {
      LExtension->_AddRef();
      LExtension->_Release();
    }
    FExtensions.reset();
  }
}

bool TObjetInterfacableExtensible::AjouterExtension(const TGUID& AGuid, IAvecConteneur* AExtension) {
  if (!FExtensions) FExtensions = std::make_unique<std::unordered_map<TGUID, TExtension>>();
  if (!AExtension) return false;
  void* LInterface = nullptr;
  if (AExtension->QueryInterface(AGuid, &LInterface) != S_OK || !LInterface) return false;
  // The reference QueryInterface took is dropped on every path: after
  // SetControleur it counts on this object, which balances it.
  struct TRelacheur {
    IAvecConteneur* E;
    ~TRelacheur() { E->_Release(); }
  } LRelacheur{AExtension};
  if (FExtensions->count(AGuid)) return false;
  if (!AExtension->SetControleur(static_cast<IInterfaceExtensible*>(this), true)) return false;
  FExtensions->emplace(AGuid, TExtension{LInterface, AExtension});
  return true;
}

bool TObjetInterfacableExtensible::ChercherInterface(const TGUID& AIID, void** AObj) {
  if (detail_interfaces::Chercher<TObjetInterfacableExtensible, IInterfaceExtensible>(this, AIID, AObj)) return true;
  if (inherited::ChercherInterface(AIID, AObj)) return true;
  if (FExtensions) {
    const auto It = FExtensions->find(AIID);
    if (It != FExtensions->end()) {
      It->second.Extension->_AddRef();
      *AObj = It->second.Interface;
      return true;
    }
  }
  *AObj = nullptr;
  return false;
}

CY_ENREGISTRER_CLASSE(EExtensionNonSupportee_GraveNePasIgnorer);

}  // namespace cy
