#include "users/uti/TableUTI_PaysBU.h"

namespace cy {

CY_DEFINIR_RECORD(TypePaysBU)
CY_DEFINIR_RECORD(TypeRegionBU)
CY_DEFINIR_RECORD(TypeVilleBU)
CY_DEFINIR_TABLE_CS(TXiPaysBU_Base)
CY_DEFINIR_TABLE_CS(TXiRegionBU_Base)
CY_DEFINIR_TABLE_CS(TXiVilleBU_Base)

namespace detail_TableUTI_PaysBU {

template <class TTable>
Cardinal NumeroDeNom(const TTable& ATable, const String& ANom) {
  typename TTable::TLigne L;
  L.Nom = TChainePartagee(ANom);
  return ATable.IndexNom->GetPremierNumero(L);
}

}  // namespace detail_TableUTI_PaysBU

Cardinal TXiPaysBU::NumeroDeNom(const String& ANom) const { return detail_TableUTI_PaysBU::NumeroDeNom(*this, ANom); }
Cardinal TXiRegionBU::NumeroDeNom(const String& ANom) const { return detail_TableUTI_PaysBU::NumeroDeNom(*this, ANom); }
Cardinal TXiVilleBU::NumeroDeNom(const String& ANom) const { return detail_TableUTI_PaysBU::NumeroDeNom(*this, ANom); }

}  // namespace cy
