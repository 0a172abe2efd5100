#include "dataengine/ContexteSerialisationNetBase.h"

#include <limits>

#include "dataengine/BaseXi.h"
#include "dataengine/ListeNetBases.h"
#include "dataengine/NetBase.h"
#include "dataengine/NetDonnee.h"

namespace cy {

TContexteSerialisationNetBase::TContexteSerialisationNetBase(IInterface* AGestionSessions, TNetBase* ANetBase)
    : FNetBase(ANetBase) {
  if (AGestionSessions) SetValeurInterface(cValeurContexteGestionSessions, AGestionSessions);
  SetValeur(cValeurContexteNetBase, ANetBase);
  SetValeur(cValeurContexteBaseXi, ANetBase ? static_cast<TObject*>(ANetBase->GetBaseXi()) : nullptr);
}

bool TContexteSerialisationNetBase::ChercherValeur(const String& ANom, TObject*& AObjet) {
  if (FNetBase)
    if (TCustomNetDonnee* N = FNetBase->ChercherNetDonnee(ANom)) {
      AObjet = N;
      return true;
    }
  return TContexteSerialisation::ChercherValeur(ANom, AObjet);
}

TFournisseurBaseProduitNetBase::TFournisseurBaseProduitNetBase(IPtr<IListeNetBases> AListe, Cardinal APosition)
    : FListe(std::move(AListe)), FPosition(APosition) {}

TNetBase* TFournisseurBaseProduitNetBase::GetBase() {
  if (!FListe || FPosition > static_cast<Cardinal>(std::numeric_limits<Integer>::max())) return nullptr;
  const Integer LRang = static_cast<Integer>(FPosition);
  return FListe->EstBaseChargee(LRang) ? FListe->GetNetBase(LRang) : nullptr;
}

TFournisseursBaseProduitNetBase::TFournisseursBaseProduitNetBase(IPtr<IListeNetBases> AListe)
    : FListe(std::move(AListe)) {}

IPtr<IFournisseurBaseProduit> TFournisseursBaseProduitNetBase::GetFournisseur(Cardinal APosition) {
  return IPtr<IFournisseurBaseProduit>(Construire<TFournisseurBaseProduitNetBase>(FListe, APosition));
}

}  // namespace cy
