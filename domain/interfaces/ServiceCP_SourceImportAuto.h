// The service interface IServiceSourceImportAuto, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesCommunProduits.cpp.
#pragma once

#include "domain/vocabulaire/EnumerationsApplication.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"
#include "foundation/serialisation/Resultat.h"

namespace cy {

#define CY_SERVICE_IServiceSourceImportAuto(M)                                                              \
  M(3, Creer, IPtr<IResultat>, (const, String, ATypeDonnees), (const, TDateTime, ADateDImport),             \
    (val, Boolean, ASansErreur), (val, Integer, ALignesOK), (const, String, ACauseErreur),                  \
    (const, String, ACheminFichier), (const, String, ANomFichier), (const, TDateTime, ADateModifFichier),   \
    (const, TypeProduitsBrenva, AProduitsUtilisateurs), (out, Cardinal, ANumeroCree))                       \
  M(4, SupprimerAnciennes, IPtr<IResultat>, (const, String, ATypeDonnees), (const, TDateTime, ADateLimite)) \
  M(5, Supprimer, IPtr<IResultat>, (val, Cardinal, ANumeroSourceImportAuto))
CY_DECLARER_SERVICE(IServiceSourceImportAuto, "{7043D723-6B77-44BB-A771-99DF4D63C167}");

}  // namespace cy
