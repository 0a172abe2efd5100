// The service interface IServiceAnneeHistorique (the former school years), its operations in slot
// order (the wire knows an operation by its slot); proxy, dispatch and description in
// ExpansionServicesHistorique.cpp.
#pragma once

#include "dataengine/ResultatBase.h"
#include "domain/vocabulaire/EnumerationsApplication.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"
#include "foundation/serialisation/Resultat.h"

namespace cy {

#define CY_SERVICE_IServiceAnneeHistorique(M)                                                                \
  M(3, Creer, void, (const, TDateTime, ADateDebut), (const, TDateTime, ADateFin), (out, Cardinal, ANumeroCree)) \
  M(4, ModifierDates, void, (val, Cardinal, ANumeroAnnee), (const, TDateTime, ADateDebut),                    \
    (const, TDateTime, ADateFin))                                                                           \
  M(5, SupprimerAffectationsEleveDAnneesHistoriques, IPtr<IResultat>,                                        \
    (ouvert, Cardinal, AListeAnneesHistoriques), (val, TypeOptionOperationTableau, AOption))                 \
  M(6, SupprimerNotationDePromotionEtAnnee, void, (val, Cardinal, ANumeroPromotion),                          \
    (val, TypeGenreTableHistorique, AGenrePromotion), (val, Cardinal, ANumeroAnnee))
CY_DECLARER_SERVICE(IServiceAnneeHistorique, "{4D5221FD-BA62-471E-AB5D-E919FAA7D765}");

}  // namespace cy
