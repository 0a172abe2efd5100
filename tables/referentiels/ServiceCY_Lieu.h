// The service interface IServiceLieu (the places), its operations in slot order (the wire knows an
// operation by its slot); the ITA operations are those of the Italian edition. Proxy, dispatch and
// description in ExpansionServicesReferentiels.cpp.
#pragma once

#include "dataengine/ResultatBase.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"
#include "foundation/serialisation/Resultat.h"

namespace cy {

#define CY_SERVICE_IServiceLieu(M)                                                                          \
  M(3, Creer, void, (const, String, ALibelle), (val, Cardinal, ANumeroPays), (out, Cardinal, ANumeroCree))  \
  M(4, ModifierLibelle, void, (val, Cardinal, ANumeroLieu), (const, String, ALibelle))                      \
  M(5, ModifierCode, void, (val, Cardinal, ANumeroLieu), (const, String, ACode))                            \
  M(6, ModifierPays, void, (val, Cardinal, ANumeroLieu), (val, Cardinal, ANumeroPays))                      \
  M(7, ModifierPaysTableau, IPtr<IResultat>, (ouvert, Cardinal, ATableauLieux), (val, Cardinal, ANumeroPays), \
    (val, TypeOptionOperationTableau, AOption))                                                             \
  M(8, Supprimer, void, (val, Cardinal, ANumeroLieu))                                                       \
  M(9, SupprimerTableau, IPtr<IResultat>, (ouvert, Cardinal, ATableauLieu),                                 \
    (val, TypeOptionOperationTableau, AOption))                                                             \
  M(10, CreerITA, void, (const, String, ALibelle), (const, String, ACode), (val, Boolean, AModifiable),     \
    (out, Cardinal, ANumeroCree))                                                                           \
  M(11, ModifierITA, void, (val, Cardinal, ANumeroLieu), (const, String, ALibelle), (const, String, ACode),  \
    (val, Boolean, AModifiable))
CY_DECLARER_SERVICE(IServiceLieu, "{0563B111-8A78-4063-97FD-7126BEBDF7D4}");

}  // namespace cy
