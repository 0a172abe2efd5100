// The service interface IServiceArchivage, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesCommunProduits.cpp.
#pragma once

#include "domain/vocabulaire/EnumerationsApplication.h"
#include "foundation/security/ChaineChiffree.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceArchivage(M)                                                                    \
  M(3, ModifierArchivageActif, void, (val, Boolean, AMonoposte), (val, Boolean, AArchivageActif))          \
  M(4, ModifierOptionsArchivage, void, (val, Boolean, AMonoposte),                                         \
    (const, TypeOptionsArchivage, AOptionsArchivage))                                                      \
  M(5, ModifierHeureArchivage, void, (val, Boolean, AMonoposte), (const, TDateTime, AHeureArchivage))      \
  M(6, ModifierNombreArchivesMax, void, (val, Boolean, AMonoposte), (val, Integer, ANombreArchivesMax))    \
  M(7, ModifierRepertoireArchivage, void, (val, Boolean, AMonoposte),                                      \
    (const, TypeChaineChiffree, ARepertoireArchivage))                                                     \
  M(8, ModifierDateProchainArchivage, void, (val, Boolean, AMonoposte),                                    \
    (const, TDateTime, ADateProchainArchivage))                                                            \
  M(9, ModifierAvecPhoto, void, (val, Boolean, AMonoposte), (val, Boolean, AAvecPhoto))                    \
  M(10, ModifierAvecDocJoint, void, (val, Boolean, AMonoposte), (val, Boolean, AAvecDocJoint))             \
  M(11, ModifierAvecLettreEnvoyee, void, (val, Boolean, AMonoposte), (val, Boolean, AAvecLettreEnvoyee))   \
  M(12, ModifierParametres, void, (val, Boolean, AMonoposte), (val, Boolean, AArchivageActif),             \
    (const, TypeOptionsArchivage, AOptionsArchivage), (const, TDateTime, AHeureArchivage),                 \
    (val, Integer, ANombreArchivesMax), (const, TypeChaineChiffree, ARepertoireArchivage),                 \
    (const, TDateTime, ADateProchainArchivage), (val, Boolean, AAvecPhoto), (val, Boolean, AAvecDocJoint), \
    (val, Boolean, AAvecLettreEnvoyee))
CY_DECLARER_SERVICE(IServiceArchivage, "{9DF7E8D9-E303-4FB7-AA9E-FFE8091F342F}");

}  // namespace cy
