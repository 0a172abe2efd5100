// The service interface IServiceMailType, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesVocabulaire.cpp.
#pragma once

#include "domain/vocabulaire/EnumerationsDocuments.h"
#include "domain/interfaces/ServiceCP_MailType.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"
#include "foundation/serialisation/Resultat.h"

namespace cy {

#define CY_SERVICE_IServiceMailType(M)                                                                        \
  CY_SERVICE_IServiceMailTypeCP(M)                                                                            \
      M(7, Creer, IPtr<IResultat>, (val, TypeOrigineCreationMailType, AOrigineCreation),                      \
        (val, TypeCategorieModeleMail, ACategorie), (const, String, ALibelle), (const, String, AObjet),       \
        (const, String, ATexte), (const, TypeOptionsVisibiliteMessage, AOptionsVisibilite),                   \
        (out, Cardinal, ANumeroCree))                                                                         \
          M(8, Modifier, IPtr<IResultat>, (val, Cardinal, ANumeroMailType),                                   \
            (val, TypeOrigineCreationMailType, AOrigineCreation), (val, TypeCategorieModeleMail, ACategorie), \
            (const, String, ALibelle), (const, String, AObjet), (const, String, ATexte),                      \
            (const, TypeOptionsVisibiliteMessage, AOptionsVisibilite))                                        \
              M(9, ModifierCategorie, IPtr<IResultat>, (val, Cardinal, ANumeroMailType),                      \
                (val, TypeCategorieModeleMail, ACategorie))
CY_DECLARER_SERVICE_DERIVE(IServiceMailType, IServiceMailTypeCP, "{38B59287-B966-51A9-ABB6-946D2AD68FE8}");

}  // namespace cy
