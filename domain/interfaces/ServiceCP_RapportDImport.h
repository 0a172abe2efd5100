// The service interface IServiceRapportDImport, its operations in slot order (the wire knows an
// operation by its slot); proxy, dispatch and description in ExpansionServicesCommunProduits.cpp.
#pragma once

#include "domain/vocabulaire/EnumerationsApplication.h"
#include "domain/vocabulaire/EnumerationsDocuments.h"
#include "foundation/serialisation/DeclarationServiceInvocable.h"

namespace cy {

#define CY_SERVICE_IServiceRapportDImport(M)                                                                   \
  M(3, CreerRapportImport, void, (val, TypeSourceImport, AGenreImport), (val, Boolean, AModeAuto),             \
    (const, String, ALibelle), (const, TDateTime, ADateDebut), (const, TDateTime, ADateFin),                   \
    (val, Cardinal, ACreateur), (val, Boolean, AEnErreur), (const, String, ADescErreur),                       \
    (const, TypeProduitsBrenva, AProduitsUtilisateurs), (out, Cardinal, ANumeroCree))                          \
  M(4, CreerRapportImportDetaille, void, (const, String, ALibelle), (const, TDateTime, ADateDebut),            \
    (const, TDateTime, ADateFin), (val, Cardinal, ACreateur), (const, TBytes, AContenu),                       \
    (const, TypeProduitsBrenva, AProduitsUtilisateurs), (out, Cardinal, ANumeroCree))                          \
  M(5, CreerRapportImportArchive, void, (val, TypeSourceImport, AGenreImport), (val, Boolean, AModeAuto),      \
    (const, String, ALibelle), (const, TDateTime, ADateDebut), (const, TDateTime, ADateFin),                   \
    (val, Cardinal, ACreateur), (const, TBytes, AContenu), (val, Integer, ANbLignes),                          \
    (val, Integer, ANbLignesEnErreur), (const, TypeProduitsBrenva, AProduitsUtilisateurs),                     \
    (out, Cardinal, ANumeroCree))                                                                              \
  M(6, CreerRapportImportFichier, void, (val, TypeSourceImport, AGenreImport), (val, Boolean, AModeAuto),      \
    (const, String, ALibelle), (const, TDateTime, ADateDebut), (const, TDateTime, ADateFin),                   \
    (val, Cardinal, ACreateur), (const, TBytes, AContenu), (val, TypeGenreRapportImportExport, AGenreContenu), \
    (val, Integer, ANbLignes), (val, Integer, ANbLignesEnErreur),                                              \
    (const, TypeProduitsBrenva, AProduitsUtilisateurs), (out, Cardinal, ANumeroCree))                          \
  M(7, CreerRapportExport, void, (val, TypeGenreExport, AGenreExport), (val, Boolean, AModeAuto),              \
    (const, String, ALibelle), (const, TDateTime, ADateDebut), (const, TDateTime, ADateFin),                   \
    (val, Cardinal, ACreateur), (val, Boolean, AEnErreur), (const, String, ADescErreur),                       \
    (const, TypeProduitsBrenva, AProduitsUtilisateurs), (out, Cardinal, ANumeroCree))                          \
  M(8, CreerRapportExportAvecFichier, void, (val, TypeGenreExport, AGenreExport), (val, Boolean, AModeAuto),   \
    (const, String, ALibelle), (const, TDateTime, ADateDebut), (const, TDateTime, ADateFin),                   \
    (val, Cardinal, ACreateur), (const, TBytes, AContenu), (val, Boolean, AEnErreur),                          \
    (const, String, ADescErreur), (const, TypeProduitsBrenva, AProduitsUtilisateurs),                          \
    (out, Cardinal, ANumeroCree))                                                                              \
  M(9, Modifier, void, (val, Cardinal, ANumeroRapportDImport), (const, TDateTime, ADateDebut),                 \
    (const, TDateTime, ADateFin), (val, Cardinal, ACreateur), (const, TBytes, AContenu))                       \
  M(10, ModifierAvecEtat, void, (val, Cardinal, ANumeroRapportDImport), (const, TDateTime, ADateDebut),        \
    (const, TDateTime, ADateFin), (val, Cardinal, ACreateur), (const, TBytes, AContenu),                       \
    (val, Integer, ANbLignes), (val, Integer, ANbLignesEnErreur), (const, String, ADescErreur))                \
  M(11, ModifierDescriptionErreur, void, (val, Cardinal, ANumeroRapportDImport), (const, String, ADescErreur)) \
  M(12, Supprimer, void, (val, Cardinal, ANumeroRapportDImport))                                               \
  M(13, RecupererContenu, TBytes, (val, Cardinal, ANumeroRapportDImport))                                      \
  M(14, VerifierContenu, void, (val, Cardinal, ANumeroRapportDImport), (out, Boolean, AFichierSynchrone))
CY_DECLARER_SERVICE(IServiceRapportDImport, "{A6305D13-D851-4513-B915-07D0B56EDA45}");

}  // namespace cy
