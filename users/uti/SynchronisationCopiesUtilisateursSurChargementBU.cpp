#include "users/uti/SynchronisationCopiesUtilisateursSurChargementBU.h"

#include "domain/base/CYBaseXi.h"
#include "tables/ressources/TableCY_CopieGroupeUtilisateur.h"
#include "tables/ressources/TableCY_CopieUtilisateur.h"

namespace cy {

namespace detail_SynchronisationCopiesUtilisateursSurChargementBU {
template <class T>
T& Table(TBaseXiCY& ABase) {
  T* L = ABase.GetTable<T>();
  if (!L) throw Exception(STableCopiesAbsente, T::ClassInfo().Nom);
  return *L;
}
}  // namespace detail_SynchronisationCopiesUtilisateursSurChargementBU

void TSynchronisationCopiesUtilisateursSurChargementBU::SurFinLectureBase() {
  using namespace detail_SynchronisationCopiesUtilisateursSurChargementBU;
  Table<TXiCopieUtilisateur>(*FBaseXiCY).SynchroniserNumerosOriginaux();
  Table<TXiCopieGroupeUtilisateur>(*FBaseXiCY).SynchroniserNumerosOriginaux();
}

TInstanciateurSynchronisationCopiesUtilisateursSurChargementBU::
    TInstanciateurSynchronisationCopiesUtilisateursSurChargementBU(TBaseXiCY* ABaseXiCY)
    : TCustomInstanciateurAbonneEvenementsBaseUtilisateurs(ABaseXiCY), FBaseXiCY(ABaseXiCY) {}

TCustomAbonneEvenementsBaseUtilisateurs* TInstanciateurSynchronisationCopiesUtilisateursSurChargementBU::CreerAbonne(
    TNetBase* ANetBaseUtilisateurs) {
  return Construire<TSynchronisationCopiesUtilisateursSurChargementBU>(ANetBaseUtilisateurs, FBaseXiCY);
}

TGestionSynchronisationCopiesUtilisateursSurChargementBU::TGestionSynchronisationCopiesUtilisateursSurChargementBU(
    IGestionNetBaseUtilisateurs* AGestionBaseUtilisateurs, TBaseXiCY* ABaseXiCY)
    : FAbonneCreationBaseUtilisateurs(std::make_unique<TGestionEvenementsBaseUtilisateurs>(
          AGestionBaseUtilisateurs,
          std::make_unique<TInstanciateurSynchronisationCopiesUtilisateursSurChargementBU>(ABaseXiCY))) {
  ABaseXiCY->EnregistrerObjet(&ClassInfo(), this, true);
}

TGestionSynchronisationCopiesUtilisateursSurChargementBU::~TGestionSynchronisationCopiesUtilisateursSurChargementBU() =
    default;

}  // namespace cy
