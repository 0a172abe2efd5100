// The service interface IServicePays (the countries), its operations in slot order (the wire knows
// an operation by its slot); the ITA operations are those of the Italian edition. Proxy, dispatch
// and description in ExpansionServicesReferentiels.cpp.
#pragma once

#include "dataengine/ResultatBase.h"
#include "domain/vocabulaire/EnumerationsEleves.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"
#include "foundation/serialisation/Resultat.h"

namespace cy {

#define CY_SERVICE_IServicePays(M)                                                                          \
  M(3, Creer, void, (const, String, ANom), (const, String, ANationalite), (const, String, ACode),           \
    (out, Cardinal, ANumeroCree))                                                                           \
  M(4, ModifierNom, void, (val, Cardinal, ANumeroPays), (const, String, ANomPays))                          \
  M(5, ModifierNationalite, void, (val, Cardinal, ANumeroPays), (const, String, ANationalitePays))          \
  M(6, ModifierNationaliteCerfa, void, (val, Cardinal, ANumeroPays),                                        \
    (const, TypeNationaliteCerfa, ANationaliteCerfa))                                                       \
  M(7, ModifierCode, void, (val, Cardinal, ANumeroPays), (const, String, ACodePays))                        \
  M(8, ModifierCodeNationalite, void, (val, Cardinal, ANumeroPays), (const, String, ACodeNationalite))      \
  M(9, Supprimer, void, (val, Cardinal, ANumeroPays))                                                       \
  M(10, SupprimerTableau, IPtr<IResultat>, (ouvert, Cardinal, ATableauPays),                                \
    (val, TypeOptionOperationTableau, AOption))                                                             \
  M(11, CreerITA, void, (const, String, ANom), (const, String, ACode), (val, Boolean, AModifiable),         \
    (out, Cardinal, ANumeroCree))                                                                           \
  M(12, ModifierITA, void, (val, Cardinal, ANumeroPays), (const, String, ANom), (const, String, ACode),     \
    (val, Boolean, AModifiable))
CY_DECLARER_SERVICE(IServicePays, "{15B164AB-976E-43F3-A412-CD2221F87899}");

}  // namespace cy
