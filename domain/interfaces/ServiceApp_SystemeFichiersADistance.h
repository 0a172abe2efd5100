// The remote file system: the records it answers with, the callbacks its answers
// come through, the worker that runs on the machine holding the files, and the
// service that relays the requests to the worker registered for a target.
#pragma once

#include "foundation/serialisation/DeclarationServiceInvocable.h"
#include "foundation/base/TypeInfo.h"
#include "foundation/runtime/CallbackAvecAttente.h"

namespace cy {

#define CY_CHAMPS_TypeDisqueOuPartage(C) C(String, Nom) C(String, Chemin)
CY_DECLARER_RECORD(TypeDisqueOuPartage);
using TDisqueOuPartageDynArray = TArray<TypeDisqueOuPartage>;

#define CY_CHAMPS_TypeFichierOuRepertoire(C) \
  C(Boolean, EstUnFichier, false) C(String, Nom) C(Int64, Taille, 0) C(TDateTime, DateModification)
CY_DECLARER_RECORD(TypeFichierOuRepertoire);
using TFichierOuRepertoireDynArray = TArray<TypeFichierOuRepertoire>;

// The machine that holds the files (the catalogue names it TypeInfosServeur in
// its own module; the name is taken here by the server information record).
#define CY_CHAMPS_TypeInfosServeurFichiers(C)                                               \
  C(String, NomUtilisateur) C(String, NomDomaine) C(String, NomMachineServeur)             \
  C(TDisqueOuPartageDynArray, DisquesLocaux) C(TDisqueOuPartageDynArray, PartagesMemorises)
CY_DECLARER_RECORD(TypeInfosServeurFichiers);

// Method references: passed by name, never looked up by GUID.
#define CY_SERVICE_ICallbackAccesChemin(M) M(3, Invoke, void, (val, Boolean, AEstAccessible))
CY_DECLARER_REFERENCE_METHODE(ICallbackAccesChemin);
#define CY_SERVICE_ICallbackContenuFichier(M) M(3, Invoke, void, (const, TBytes, AContenu))
CY_DECLARER_REFERENCE_METHODE(ICallbackContenuFichier);
#define CY_SERVICE_ICallbackListeRepertoiresEtFichiers(M) \
  M(3, Invoke, void, (const, TFichierOuRepertoireDynArray, AListFichierOuRepertoires))
CY_DECLARER_REFERENCE_METHODE(ICallbackListeRepertoiresEtFichiers);
#define CY_SERVICE_ICallbackListeRepertoire(M) M(3, Invoke, void, (ouvert, String, AListRepertoires))
CY_DECLARER_REFERENCE_METHODE(ICallbackListeRepertoire);
#define CY_SERVICE_ICallbackPartageMemorises(M) M(3, Invoke, void, (const, TDisqueOuPartageDynArray, APartagesMemorises))
CY_DECLARER_REFERENCE_METHODE(ICallbackPartageMemorises);
#define CY_SERVICE_ICallbackInfoServeur(M) M(3, Invoke, void, (constref, TypeInfosServeurFichiers, AInfos))
CY_DECLARER_REFERENCE_METHODE(ICallbackInfoServeur);

#define CY_SERVICE_ICallbackWorkerServiceSystemeFichiersADistance(M)                                            \
  M(3, GetInfosServeur, void, (const, IPtr<ICallbackInfoServeur>, ACallback),                                   \
    (const, IPtr<ICallbackStatutOperation>, ACallbackAttente))                                                  \
  M(4, GetPartageMemorises, void, (const, IPtr<ICallbackPartageMemorises>, ACallback),                          \
    (const, IPtr<ICallbackStatutOperation>, ACallbackAttente))                                                  \
  M(5, TestAccesChemin, void, (const, String, AChemin), (val, Boolean, ACheminEstUnFichier),                    \
    (val, Boolean, AVerifierDroitEcrire), (const, IPtr<ICallbackAccesChemin>, ACallback),                       \
    (const, IPtr<ICallbackStatutOperation>, ACallbackAttente))                                                  \
  M(6, GetRepertoiresFils, void, (const, String, ARepertoirePere), (val, Boolean, AFichiersCaches),             \
    (const, IPtr<ICallbackListeRepertoire>, ACallback), (const, IPtr<ICallbackStatutOperation>, ACallbackAttente)) \
  M(7, GetRepertoiresEtFichiers, void, (const, String, ARepertoirePere), (ouvert, String, AFiltres),            \
    (val, Boolean, AFichiersCaches), (const, IPtr<ICallbackListeRepertoiresEtFichiers>, ACallback),             \
    (const, IPtr<ICallbackStatutOperation>, ACallbackAttente))                                                  \
  M(8, CreerDossier, void, (const, String, ADossierPere), (const, String, ANouveauRepertoire),                  \
    (const, IPtr<ICallbackStatutOperation>, ACallback))                                                         \
  M(9, RenommerDossier, void, (const, String, ADossierPere), (const, String, AAncienNom),                        \
    (const, String, ANouveauNom), (const, IPtr<ICallbackStatutOperation>, ACallback))                           \
  M(10, EditerPartage, void, (const, String, ANomPartage), (const, Boolean, APartage),                          \
    (const, IPtr<ICallbackStatutOperation>, ACallback))                                                         \
  M(11, RecupererContenuFichier, void, (const, String, AChemin), (const, IPtr<ICallbackContenuFichier>, ACallback), \
    (const, IPtr<ICallbackStatutOperation>, ACallbackAttente))                                                  \
  M(12, EnregistrerContenuFichier, void, (const, String, AChemin), (const, TBytes, AContenu),                   \
    (const, IPtr<ICallbackStatutOperation>, ACallback))
CY_DECLARER_SERVICE(ICallbackWorkerServiceSystemeFichiersADistance, "{DA1A6ECD-9B07-43CF-8BB3-A675001098E1}");

#define CY_SERVICE_IServiceSystemeFichiersADistance(M)                                                          \
  M(3, EnregistrementCible, void, (const, String, ACible),                                                      \
    (const, IPtr<ICallbackWorkerServiceSystemeFichiersADistance>, AWorker))                                     \
  M(4, GetInfosServeur, void, (const, String, ACible), (const, IPtr<ICallbackInfoServeur>, ACallback),          \
    (const, IPtr<ICallbackStatutOperation>, ACallbackAttente))                                                  \
  M(5, GetPartageMemorises, void, (const, String, ACible), (const, IPtr<ICallbackPartageMemorises>, ACallback), \
    (const, IPtr<ICallbackStatutOperation>, ACallbackAttente))                                                  \
  M(6, TestAccesChemin, void, (const, String, ACible), (const, String, AChemin), (val, Boolean, ACheminEstUnFichier), \
    (val, Boolean, AVerifierDroitEcrire), (const, IPtr<ICallbackAccesChemin>, ACallback),                       \
    (const, IPtr<ICallbackStatutOperation>, ACallbackAttente))                                                  \
  M(7, GetRepertoiresFils, void, (const, String, ACible), (const, String, ARepertoirePere),                     \
    (val, Boolean, AFichiersCaches), (const, IPtr<ICallbackListeRepertoire>, ACallback),                        \
    (const, IPtr<ICallbackStatutOperation>, ACallbackAttente))                                                  \
  M(8, GetRepertoiresEtFichiers, void, (const, String, ACible), (const, String, ARepertoirePere),               \
    (ouvert, String, AFiltres), (val, Boolean, AFichiersCaches),                                                \
    (const, IPtr<ICallbackListeRepertoiresEtFichiers>, ACallback),                                              \
    (const, IPtr<ICallbackStatutOperation>, ACallbackAttente))                                                  \
  M(9, CreerDossier, void, (const, String, ACible), (const, String, ADossierPere),                              \
    (const, String, ANouveauRepertoire), (const, IPtr<ICallbackStatutOperation>, ACallback))                    \
  M(10, RenommerDossier, void, (const, String, ACible), (const, String, ADossierPere), (const, String, AAncienNom), \
    (const, String, ANouveauNom), (const, IPtr<ICallbackStatutOperation>, ACallback))                           \
  M(11, EditerPartage, void, (const, String, ACible), (const, String, ANomPartage), (const, Boolean, APartage), \
    (const, IPtr<ICallbackStatutOperation>, ACallback))                                                         \
  M(12, RecupererContenuFichier, void, (const, String, ACible), (const, String, AChemin),                       \
    (const, IPtr<ICallbackContenuFichier>, ACallback), (const, IPtr<ICallbackStatutOperation>, ACallbackAttente)) \
  M(13, EnregistrerContenuFichier, void, (const, String, ACible), (const, String, AChemin),                     \
    (const, TBytes, AContenu), (const, IPtr<ICallbackStatutOperation>, ACallback))
CY_DECLARER_SERVICE(IServiceSystemeFichiersADistance, "{A3D3C499-56E2-42F8-83B7-6D1A35AA2205}");

}  // namespace cy
