// The service interface IServicePartitionHistorique, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesProduit.cpp.
#pragma once

#include "domain/vocabulaire/EnumerationsApplication.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServicePartitionHistorique(M)                                                            \
  M(3, Creer, void, (val, Cardinal, ANumeroAnnee), (const, String, ANom), (val, Cardinal, ANumeroPromotion), \
    (val, TypeGenreTableHistorique, AGenrePromotionHistorique), (out, Cardinal, ANumeroCree))                \
  M(4, AjouterTDOptionALaPartition, void, (val, Cardinal, ANumeroTDOption),                                  \
    (val, TypeGenreTableHistorique, AGenreTDOptionHistorique), (val, Cardinal, ANumeroPartitionHistorique),  \
    (out, Cardinal, ANumeroCree))
CY_DECLARER_SERVICE(IServicePartitionHistorique, "{247E34A3-BE9C-460F-A234-7C788F2950BB}");

}  // namespace cy
