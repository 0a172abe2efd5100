// The service interface IServiceFormatImportExport, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesCommunProduits.cpp.
#pragma once

#include "domain/vocabulaire/EnumerationsDocuments.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceFormatImportExport(M)                                                              \
  M(3, Creer, void, (const, String, ALibelle), (val, Boolean, AFormatDImport),                                \
    (val, TypeParametreImportExport, AGenreParametre), (val, Boolean, AModeAuto), (const, TDateTime, ADate),  \
    (const, TBytes, AContenu), (out, Cardinal, ANumeroCree))                                                  \
  M(4, Dupliquer, void, (val, Cardinal, ANumeroOriginal), (const, String, ALibelleCopie),                     \
    (out, Cardinal, ANumeroCree))                                                                             \
  M(5, ModifierLibelle, void, (val, Cardinal, ANumeroFormatImportExport), (const, String, ALibelle))          \
  M(6, ModifierContenu, void, (val, Cardinal, ANumeroFormatImportExport), (const, TBytes, AContenu))          \
  M(7, ModifierNumeroFichierExterne, void, (val, Cardinal, ANumeroFormatImportExport),                        \
    (const, Cardinal, ANumeroFichierExterne))                                                                 \
  M(8, Supprimer, void, (val, Cardinal, ANumeroFormatImportExport))                                           \
  M(9, RecupererContenu, TBytes, (val, Cardinal, ANumeroFormatImportExport))                                  \
  M(10, VerifierContenu, void, (val, Cardinal, ANumeroFormatImportExport), (out, Boolean, AFichierSynchrone))
CY_DECLARER_SERVICE(IServiceFormatImportExport, "{E545F6A9-25DB-4438-8471-2C4EEB0F4261}");

}  // namespace cy
