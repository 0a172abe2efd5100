// The service interface IServiceRelationArchivageDocumentFichierCP, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesCommunProduits.cpp.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceRelationArchivageDocumentFichierCP(M)                                       \
  M(3, Creer, void, (val, Cardinal, ANumeroArchivageDocument), (val, Cardinal, ANumeroFichierExterne), \
    (out, Cardinal, ANumeroCree))
CY_DECLARER_SERVICE(IServiceRelationArchivageDocumentFichierCP, "{50158228-4D15-495A-B11D-7CDB7124A115}");

}  // namespace cy
