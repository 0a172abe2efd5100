#include "foundation/serialisation/ContexteSerialisation.h"

#include "foundation/base/Exception.h"

namespace cy {

namespace {
CY_RESOURCESTRING(ContexteSerialisation, SElementContexteIntrouvable, u"Élément introuvable");
}  // namespace

TContexteSerialisation::TContexteSerialisation(IContexteSerialisation* AParent)
    : TObjetInterfacable(true), FParent(AParent) {}

TContexteSerialisation::~TContexteSerialisation() = default;

TObject* TContexteSerialisation::GetValeur(const String& ANom) {
  TObject* R = nullptr;
  if (!ChercherValeur(ANom, R)) throw EListError(SElementContexteIntrouvable);
  return R;
}

void TContexteSerialisation::SetValeur(const String& ANom, TObject* AObjet) {
  if (AObjet) FObjets[ANom] = AObjet;
  else FObjets.erase(ANom);
}

IPtr<IInterface> TContexteSerialisation::GetValeurInterface(const String& ANom) {
  IPtr<IInterface> R;
  if (!ChercherValeurInterface(ANom, R)) throw EListError(SElementContexteIntrouvable);
  return R;
}

void TContexteSerialisation::SetValeurInterface(const String& ANom, IInterface* AInterface) {
  if (AInterface) {
    FInterfaces[ANom] = IPtr<IInterface>(AInterface);
  } else if (const auto It = FInterfaces.find(ANom); It != FInterfaces.end()) {
    // Released outside the dictionary: its destructor may come back here.
    IPtr<IInterface> LAncienne = std::move(It->second);
    FInterfaces.erase(It);
  }
}

bool TContexteSerialisation::ChercherValeur(const String& ANom, TObject*& AObjet) {
  if (const auto It = FObjets.find(ANom); It != FObjets.end()) {
    AObjet = It->second;
    return true;
  }
  if (FParent) return FParent->ChercherValeur(ANom, AObjet);
  AObjet = nullptr;
  return false;
}

bool TContexteSerialisation::ChercherValeurInterface(const String& ANom, IPtr<IInterface>& AInterface) {
  if (const auto It = FInterfaces.find(ANom); It != FInterfaces.end()) {
    AInterface = It->second;
    return true;
  }
  AInterface.reset();
  if (FParent) return FParent->ChercherValeurInterface(ANom, AInterface);
  return false;
}

}  // namespace cy
